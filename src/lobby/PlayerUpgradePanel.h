#pragma once
// The level-up panel (layer key 57), opened by the fishing table when the player reaches a new
// level, beside the local cannon. Opened with activate() once added to the scene.
#include "engine/base/Types.h"
#include "shell/BaseTouchPanel.h"
#include "shell/ScreenInterfaces.h"

class PlayerUpgradePanel : public BaseTouchPanel, public LevelUpScreen {
public:
    // The panel for the level reached, pointing at `from` (the table's point beside the cannon).
    static PlayerUpgradePanel* createUpgradePanelWithLevel(int level, const eng::Vec2& from);
    // The panel before it is told the level (the layer registry builds it so).
    static PlayerUpgradePanel* create();
    using BaseTouchPanel::init;
    bool init(int level, const eng::Vec2& from);
    void setLevel(int level, const eng::Vec2& from) override;

    int getLevel() const { return level_; }
    const eng::Vec2& getFromPoint() const { return from_; }
    const char* typeName() const override { return "PlayerUpgradePanel"; }

private:
    int level_ = 0;
    eng::Vec2 from_;
};
