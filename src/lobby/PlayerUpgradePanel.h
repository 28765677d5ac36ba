#pragma once
// The level-up panel (layer key 57), opened by the fishing table when the player reaches a new
// level, beside the local cannon: the screen flashes, a winged badge shows the new level, then a
// gift box falls into the middle of the screen and opens by itself: the hall is asked to use the
// level's gift box (item 900 + level, 44073) and its contents fly to the point beside the cannon.
// The panel closes by itself about 11 s after its show starts; touches never close it.
//
// It loads the guide's four sheets when it opens (GiftSheets) and drops them when it closes.
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "lobby/GiftBoxShow.h"
#include "shell/BaseTouchPanel.h"
#include "shell/LevelUpScreen.h"

namespace eng {
class Sprite;
}

class PlayerUpgradePanel : public BaseTouchPanel, public LevelUpScreen {
public:
    // The level gift box of level L is item kBoxBase + L.
    static constexpr int kBoxBase = 900;
    // When the show's parts come, in seconds from its start: the badge goes, the box falls, the
    // box opens.
    static constexpr float kBadgeGoes = 3.5f;
    static constexpr float kBoxFalls = 4.5f;
    static constexpr float kBoxOpens = kBoxFalls + 0.2f + 1.0f;

    // One digit label of the level number: its text, its x on the badge and its scale.
    struct DigitPlace {
        std::string text;
        float x;
        float scale;
    };
    // The level's digits on a badge `badgeWidth` wide: one label for levels up to 9, else the tens
    // and the units digit apart, drawn closer together around a narrow 1.
    static std::vector<DigitPlace> levelDigits(int level, float badgeWidth);

    // The panel for the level reached, its items flying to `to` (the table's point beside the cannon).
    static PlayerUpgradePanel* createUpgradePanelWithLevel(int level, const eng::Vec2& to);
    // The panel before it is told the level (the layer registry builds it so).
    static PlayerUpgradePanel* create();
    using BaseTouchPanel::init;
    bool init(int level, const eng::Vec2& to);
    bool initUpgradePanelWithLevel(int level, const eng::Vec2& to) { return init(level, to); }
    void setLevel(int level, const eng::Vec2& to) override;

    void activate() override;
    void deactivate() override;
    // Touches are taken and kept; none closes the panel.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void addAnimationToPanel();
    void openUpgradeBox();

    int getLevel() const { return level_; }
    const eng::Vec2& getFromPoint() const { return to_; }
    const eng::Vec2& getTargetPoint() const { return to_; }
    const GiftSheets& sheets() const { return sheets_; }
    const GiftBox& box() const { return box_; }
    eng::Sprite* getBadge() const { return badge_; }
    const char* typeName() const override { return "PlayerUpgradePanel"; }

private:
    void buildBadge(const eng::Size& screen);

    int level_ = 0;
    eng::Vec2 to_;
    GiftSheets sheets_;
    GiftBox box_;
    eng::Sprite* badge_ = nullptr;
    bool closing_ = false;
};
