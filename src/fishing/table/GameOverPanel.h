#pragma once
// The reminder shown when a player leaves an ordinary room with a treasure draw still unopened
// (layer key 32): open the treasure now, go back to the hall anyway, or stay at the table. The
// reminder stays until one of its three buttons is touched; a touch beside it does nothing.
#include "shell/BaseTouchPanel.h"

namespace eng {
class Label;
}

class GameOverPanel : public BaseTouchPanel {
public:
    static constexpr int kLayerKey = 32;
    // The reminder's text.
    static constexpr const char* kText =
        "您尚有未开启的海盗鲨秘宝，是否要前往打开?（每日23:59将清空当日积存的抽奖次数，请务必及时使用）";

    static GameOverPanel* createGameOverPanel();
    static GameOverPanel* create() { return createGameOverPanel(); }
    virtual bool initGameOverPanel();
    bool init() override { return initGameOverPanel(); }

    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // Leaves the layer map, then closes.
    void deactivate() override;

    // The buttons: the treasure's lucky draw, back to the hall, and staying at the table.
    void openTreasureTouched(eng::Ref* sender);
    void backToHallTouched(eng::Ref* sender);
    void closeTouched(eng::Ref* sender);

    eng::Label* getTextL() const { return textL_; }

    const char* typeName() const override { return "GameOverPanel"; }

private:
    eng::Label* textL_ = nullptr;
};
