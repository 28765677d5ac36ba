#include "minigames/station/TolvaneYiZhanPanel.h"

TolvaneYiZhanPanel* TolvaneYiZhanPanel::create() { return eng::createNode<TolvaneYiZhanPanel>(); }

bool TolvaneYiZhanPanel::init() { return BaseTouchPanel::init(); }
