#include "social/PlayerInfoPanel_2.h"

PlayerInfoPanel_2* PlayerInfoPanel_2::create() { return eng::createNode<PlayerInfoPanel_2>(); }

bool PlayerInfoPanel_2::init() { return BaseTouchPanel::init(); }

void PlayerInfoPanel_2::activateWithPlayer(Player* player) {
    setShownPlayer(player);
    activate();
}
