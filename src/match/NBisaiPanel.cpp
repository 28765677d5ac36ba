#include "match/NBisaiPanel.h"

NBisaiPanel* NBisaiPanel::create() { return eng::createNode<NBisaiPanel>(); }

bool NBisaiPanel::init() { return BaseTouchPanel::init(); }

