#pragma once
// The free-gold centre (layer key 20): five pages of daily rewards (daily login with the VIP
// login reward and the month's login boxes, online time, sharing, gift codes, good review) over
// the hall's 44054 and 44065 to 44072. No screen of the game opens it; it is reached through its
// key. While open it consumes the replies it reads (44068 passes on; 44054 goes to the day tile
// being claimed) and counts the online time.
#include <string>

#include "net/CDrenakServerDelg.h"
#include "platform/JniHelpRira.h"
#include "shell/AppLifeScreen.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

struct NetCmd_GiftCodeExchangeReply;
struct NetCmd_GoodReviewRewardReply;
struct NetCmd_MonthLoginBoxesReply;
struct NetCmd_OnlineTimeRewardReply;
struct NetCmd_ShareGiftCodeReply;
struct NetCmd_UsedCodeRewardReply;
struct NetCmd_VipLoginRewardReply;

namespace eng {
class Label;
class MenuItemSprite;
class Sprite;
} // namespace eng
class DailyLoginItem;
class DRInputFrame;
class MRZXItem;

class FreeGoldPanel : public BaseTouchPanel,
                      public CDrenakServerDelg,
                      public JavaFreeGoldListener,
                      public AppLifeScreen {
public:
    enum Page { kDailyLogin, kOnlineTime, kSharing, kGiftCode, kGoodReview, kPages };
    static constexpr int kOnlineSteps[7] = {300, 600, 1800, 3600, 7200, 10800, 18000};
    static constexpr int kMonthBoxes = 5;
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
    // Back from the store page: the good-review reward is asked for.
    void onAppEnterBg() override {}
    void onAppEnterFg() override;

    void selectPage(int page);
    // The seven day tiles: days before `day` claimed, `day` claimable unless today's reward was
    // taken, the days after it not yet due.
    void setNeedGetDay(int day);
    void showVipDLItem();
    // Today's login reward, the VIP login reward, an online-time box (1..7, 100 the VIP reward),
    // a month box (1..5), the gift code in the input and the used-code rewards.
    void claimDay();
    void claimVipLogin();
    void claimOnline(int which);
    void claimMonthBox(int box);
    void exchangeCode(const std::string& code);
    void claimUsedCodes();
    // The buttons of the gift-code and good-review pages.
    void niantieBtnTouched();
    void duihuanTouched();
    void xzjqBtnTouched();
    // The share entries (no button of the centre is wired to them): they set the scene of the
    // next share and ask for a code to share (friend interaction 1, mood share 3); LINE reports
    // its share at once and opens LINE's share page.
    void fbBtnTouched();
    void hyhdBtnTouched();
    void xqfxBtnTouched();
    void lineBtnTouched();
    int getShareScene() const { return shareScene_; }

    int getPage() const { return page_; }
    int getDailyBadge() const { return dailyBadge_; }
    int getOnlineBadge() const { return onlineBadge_; }
    int getDaysThisMonth() const { return daysThisMonth_; }
    eng::Label* getOnlineL() const { return onlineL_; }
    eng::MenuItemSprite* getTab(int page) const { return page >= 0 && page < kPages ? tabs_[page] : nullptr; }
    DailyLoginItem* getDayItem(int day) const { return day >= 1 && day <= 7 ? days_[day - 1] : nullptr; }
    MRZXItem* getOnlineItem(int type) const { return type >= 1 && type <= 8 ? online_[type - 1] : nullptr; }
    eng::Node* getMonthBox(int box) const { return box >= 1 && box <= kMonthBoxes ? boxes_[box - 1] : nullptr; }
    eng::Node* getVipDLItem() const { return vipTile_; }
    DRInputFrame* getCodeInput() const { return codeInput_; }
    bool getWentToStore() const { return wentToStore_; }
    const char* typeName() const override { return "FreeGoldPanel"; }

private:
    void buildDailyPage();
    void buildOnlinePage();
    void buildSharingPage();
    void buildGiftCodePage();
    void buildReviewPage();
    eng::Node* page(int p) const { return pages_[p]; }
    bool onDailyLogin(MsgParam& param);
    void onVipLogin(const NetCmd_VipLoginRewardReply& reply);
    bool refusesVipLogin(uint32_t status);
    void onOnlineTime(const NetCmd_OnlineTimeRewardReply& reply);
    bool refusesOnlineTime(uint32_t status);
    void onShareCode(const NetCmd_ShareGiftCodeReply& reply);
    void onGiftCode(const NetCmd_GiftCodeExchangeReply& reply);
    bool refusesGiftCode(uint32_t status);
    void onUsedCodes(const NetCmd_UsedCodeRewardReply& reply);
    bool refusesUsedCodes(uint32_t status);
    void onGoodReview(const NetCmd_GoodReviewRewardReply& reply);
    bool refusesGoodReview(uint32_t status);
    void onMonthBoxes(const NetCmd_MonthLoginBoxesReply& reply);
    void showBoxCanGot(int box);
    void setMonthBox(int box, int status);
    void setBadge(int page, int count);
    void tickOnline();
    void showOnline();
    void flyGold(int gold, int coins, eng::Vec2 target);
    void setGold(uint32_t gold);
    void addAmount(uint8_t kind, uint32_t amount);
    void resetLipinNumL();

    int page_ = kDailyLogin;
    int dailyBadge_ = 0;
    int onlineBadge_ = 0;
    int daysThisMonth_ = 0;
    int usedCodes_ = 0;
    int shareScene_ = 1;
    bool wentToStore_ = false;
    std::string boardText_;
    eng::Node* pages_[kPages] = {};
    eng::MenuItemSprite* tabs_[kPages] = {};
    eng::Sprite* tabFaces_[kPages] = {};
    eng::Node* badges_[kPages] = {};
    DailyLoginItem* days_[7] = {};
    MRZXItem* online_[8] = {};
    eng::Node* boxes_[kMonthBoxes] = {};
    eng::Node* vipTile_ = nullptr;
    eng::Node* monthBar_ = nullptr;
    eng::Label* onlineL_ = nullptr;
    eng::Label* monthL_ = nullptr;
    eng::Label* usedCodesL_ = nullptr;
    eng::MenuItemSprite* topUpBtn_ = nullptr;
    eng::MenuItemSprite* reviewBtn_ = nullptr;
    eng::Sprite* reviewMark_ = nullptr;
    DRInputFrame* codeInput_ = nullptr;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
