#include "social/TalkPanel.h"

TalkPanel* TalkPanel::create() { return eng::createNode<TalkPanel>(); }

bool TalkPanel::init() { return BaseTouchPanel::init(); }
