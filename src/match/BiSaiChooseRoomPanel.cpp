#include "match/BiSaiChooseRoomPanel.h"

BiSaiChooseRoomPanel* BiSaiChooseRoomPanel::create() { return eng::createNode<BiSaiChooseRoomPanel>(); }

bool BiSaiChooseRoomPanel::init() { return BaseTouchPanel::init(); }
