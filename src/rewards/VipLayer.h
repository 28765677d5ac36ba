#pragma once
// The VIP privileges panel (layer key 50), made once and afterwards only shown and hidden: the
// player's VIP level (from the recharge sum, VipLevel::fromRecharge), the recharge still needed
// for the next level as a bar with its numbers and a hint line, and one page of privileges per
// level 1 to 13 in a strip seen through the pager's window, paged by swiping (more than 15 points)
// or shown from the player's level. The level is drawn in the digit sheet (";" below VIP 1, the
// three highest tiers by their pictures). The top-up button leads to the shop. It sends no message.
#include <string>
#include <vector>

#include "shell/BaseTouchPanel.h"

namespace eng {
class Label;
class MenuItem;
class ProgressTimer;
class Sprite;
namespace ui {
class ScrollView;
}
} // namespace eng

// What the bar shows for a level and recharge sum.
struct VipProgress {
    int level = 0;     // 0..13
    int page = 0;      // 0..12
    float percent = 0; // 0..100
    int have = 0;      // yuan reached past this level's threshold
    int need = 0;      // yuan between this level's threshold and the next
    std::string hint;
    bool topUpShown = true;
    bool markerShown = true;
};

class VipLayer : public BaseTouchPanel {
public:
    static constexpr int kPages = 13;
    static constexpr float kPageWidth = 920;
    static constexpr float kPageHeight = 375;

    // The bar of a player at `userType` with `rechargeFen`. Two levels that share a threshold
    // give a full bar (no division by zero); a level without its table row shows an empty bar
    // and no hint.
    static VipProgress progressFor(int userType, int rechargeFen);

    static VipLayer* create();
    bool init() override;
    // Recomputes the level, bar, texts and page, then shows the panel.
    void activate() override;
    // Hides the panel; it stays under its key.
    void deactivate() override;
    void afterScale() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    int getPage() const { return page_; }
    void showPage(int page, bool animated);
    const VipProgress& getProgress() const { return progress_; }
    eng::Node* getPageOf(int level) const;
    eng::Label* getProgressL() const { return progressL_; }
    eng::Label* getHintL() const { return hintL_; }
    eng::MenuItem* getTopUpBtn() const { return topUpBtn_; }
    eng::Sprite* getNextArrow() const { return nextArrow_; }
    eng::Sprite* getPrevArrow() const { return prevArrow_; }
    eng::ui::ScrollView* getPager() const { return pager_; }
    eng::Label* getLevelL() const { return levelL_; }
    eng::Sprite* getVipIcon() const { return vipIcon_; }
    eng::ProgressTimer* getBar() const { return bar_; }
    const char* typeName() const override { return "VipLayer"; }

private:
    eng::Node* makePage(int level);

    VipProgress progress_;
    int page_ = 0;
    bool closing_ = false;
    eng::Node* frame_ = nullptr;
    eng::Node* strip_ = nullptr;
    std::vector<eng::Node*> pages_;
    eng::ui::ScrollView* pager_ = nullptr;
    eng::ProgressTimer* bar_ = nullptr;
    eng::Node* barFrame_ = nullptr;
    eng::Sprite* marker_ = nullptr;
    eng::Label* progressL_ = nullptr;
    eng::Label* hintL_ = nullptr;
    eng::Label* levelL_ = nullptr;
    eng::Sprite* vipIcon_ = nullptr;
    eng::Sprite* tierMark_ = nullptr;
    eng::MenuItem* topUpBtn_ = nullptr;
    eng::Sprite* nextArrow_ = nullptr;
    eng::Sprite* prevArrow_ = nullptr;
    eng::Vec2 pagerStart_;
    bool pagerTouched_ = false;
};
