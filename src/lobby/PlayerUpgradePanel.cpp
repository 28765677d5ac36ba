#include "lobby/PlayerUpgradePanel.h"

#include "engine/scene/Node.h"

PlayerUpgradePanel* PlayerUpgradePanel::createUpgradePanelWithLevel(int level, const eng::Vec2& from) {
    return eng::createNode<PlayerUpgradePanel>(level, from);
}

bool PlayerUpgradePanel::init(int level, const eng::Vec2& from) {
    if (!BaseTouchPanel::init()) return false;
    level_ = level;
    from_ = from;
    return true;
}
