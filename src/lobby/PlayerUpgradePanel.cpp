#include "lobby/PlayerUpgradePanel.h"

#include "engine/scene/Node.h"

PlayerUpgradePanel* PlayerUpgradePanel::createUpgradePanelWithLevel(int level, const eng::Vec2& from) {
    return eng::createNode<PlayerUpgradePanel>(level, from);
}

PlayerUpgradePanel* PlayerUpgradePanel::create() { return createUpgradePanelWithLevel(0, eng::Vec2()); }

bool PlayerUpgradePanel::init(int level, const eng::Vec2& from) {
    if (!BaseTouchPanel::init()) return false;
    setLevel(level, from);
    return true;
}

void PlayerUpgradePanel::setLevel(int level, const eng::Vec2& from) {
    level_ = level;
    from_ = from;
}
