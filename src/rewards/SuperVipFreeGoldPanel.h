#pragma once
// The relief-gold notice (layer key 35), one of the panels due after login: the hall topped the
// player's gold up, and the notice says by how much, naming the player's tier when it is one of
// the three highest. It sends nothing and changes nothing; only its close button closes it, and
// closing hands the chain of panels on.
#include <string>

#include "shell/BaseTouchPanel.h"

namespace eng {
class Sprite;
}

class SuperVipFreeGoldPanel : public BaseTouchPanel {
public:
    // The chain's digit of this panel.
    static constexpr size_t kChainPosition = 3;

    static SuperVipFreeGoldPanel* createSVFGPanelWithVipLevelAndGoldNum(int vipLevel, int goldNum);
    bool initSVFGPanelWithVipLevelAndGoldNum(int vipLevel, int goldNum);

    // The name of a VIP tier of the three highest, empty for any other level.
    static std::string tierName(int vipLevel);
    // The notice's text for that level and relief gold (in units of ten thousand, cut down).
    static std::string noticeText(int vipLevel, int goldNum);

    void deactivate() override;
    // A touch ending outside the window never closes the notice.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    eng::Sprite* getBackground() const { return background_; }
    const char* typeName() const override { return "SuperVipFreeGoldPanel"; }

private:
    void buildIcon();

    eng::Sprite* background_ = nullptr;
    bool closing_ = false;
};
