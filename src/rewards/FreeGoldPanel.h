#pragma once
// The free-gold centre (layer key 20): five pages of daily rewards (daily login with the VIP
// login reward and the month's login boxes, online time, sharing, gift codes, good review) over
// the hall's 44054 and 44065 to 44072. No screen of the game opens it; it is reached through its
// key. While open it consumes the replies it reads (44068 passes on) and counts the online time.
#include <string>

#include "net/CDrenakServerDelg.h"
#include "platform/JniHelpRira.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
class MenuItemSprite;
}

class FreeGoldPanel : public BaseTouchPanel, public CDrenakServerDelg, public JavaFreeGoldListener {
public:
    enum Page { kDailyLogin, kOnlineTime, kSharing, kGiftCode, kGoodReview, kPages };
    static constexpr int kOnlineSteps[7] = {300, 600, 1800, 3600, 7200, 10800, 18000};
    static constexpr const char* kNothingOnBoard = "粘贴板中没有内容哦~";

    static FreeGoldPanel* create();
    bool init() override;
    void activate() override;
    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool onMessage(int id, MsgParam& param) override;

    // The Java layer's clipboard text, share result and empty clipboard.
    void onGetBoardInfo(const std::string& text) override;
    void wxShareSuccess() override;
    void nothingOnBoard() override;

    void selectPage(int page);
    // Today's login reward, the VIP login reward, an online-time box (1..7, 100 the VIP reward),
    // a month box (1..5), the gift code in the input and the used-code rewards.
    void claimDay();
    void claimVipLogin();
    void claimOnline(int which);
    void claimMonthBox(int box);
    void exchangeCode(const std::string& code);
    void claimUsedCodes();

    int getPage() const { return page_; }
    int getDailyBadge() const { return dailyBadge_; }
    int getOnlineBadge() const { return onlineBadge_; }
    int getDaysThisMonth() const { return daysThisMonth_; }
    eng::Label* getOnlineL() const { return onlineL_; }
    const char* typeName() const override { return "FreeGoldPanel"; }

private:
    bool onDailyLogin(MsgParam& param);
    bool onVipLogin(MsgParam& param);
    bool onOnlineTime(MsgParam& param);
    bool onShareCode(MsgParam& param);
    bool onGiftCode(MsgParam& param);
    bool onUsedCodes(MsgParam& param);
    bool onGoodReview(MsgParam& param);
    bool onMonthBoxes(MsgParam& param);
    void tickOnline();
    void showOnline();
    void setGold(uint32_t gold);
    void addAmount(uint8_t kind, uint32_t amount);

    int page_ = kDailyLogin;
    int dailyBadge_ = 0;
    int onlineBadge_ = 0;
    int daysThisMonth_ = 0;
    int usedCodes_ = 0;
    std::string boardText_;
    eng::Node* pages_[kPages] = {};
    eng::MenuItemSprite* tabs_[kPages] = {};
    eng::Label* onlineL_ = nullptr;
    eng::Label* monthL_ = nullptr;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
