#pragma once
// The lobby's function buttons: one menu that holds the button of every hall panel, with the
// count badges, the free-gold button and the row of three buttons that folds out of it (sign-in,
// prize wheel, share and gift code), the shaking that says a reward waits, the free-gold and the
// prize wheel countdowns, and the two buttons that open web pages.
//
// Every button is one row of a table: its pictures, its place, the steps its handler takes before
// it opens its panel (the click sound, folding the row in, doing nothing while a touch of the
// lobby's own is under way), the analytics event it reports and the opener. Panels are opened
// through the UI controller's registry by their layer keys.
#include <string>
#include <vector>

#include "engine/base/Types.h"

class ChooseRoomLayer;

namespace eng {
class Label;
class Menu;
class MenuItem;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
} // namespace eng

class LobbyButtons {
public:
    // The menu tag of the exchange button, which the view shows by the tickets held.
    static constexpr int kExchangeTag = 3;
    // The fold-out row: the three buttons stand this far left of the free-gold button.
    static constexpr float kFoldOutSpan = 120;
    static constexpr float kFoldSeconds = 0.1f;
    static constexpr float kShakeDegrees = 30;

    // A count badge: the picture with its label, once on the button's normal picture and once on
    // its pressed one, so that it stays while the button is held.
    struct Badge {
        eng::Sprite* pictures[2] = {};
        eng::Label* labels[2] = {};
        // At 1 or more the count as "%d"; otherwise hidden with an empty text.
        void setCount(int count);
        void setText(const std::string& text);
        void setVisible(bool visible);
        bool isVisible() const;
        std::string text() const;
    };

    // The web page of the activities: the address of the switch "huodongDizhi" with the player's
    // id, a token and the device; empty when it is not to be opened (the address is not https, or
    // the signing secret is not set). The token is the MD5 of "user id,device id,secret".
    static std::string activitiesAddress(int userId, const std::string& deviceId, const std::string& version,
                                         const std::string& base, const std::string& secret);

    explicit LobbyButtons(ChooseRoomLayer& lobby) : lobby_(lobby) {}
    LobbyButtons(const LobbyButtons&) = delete;
    LobbyButtons& operator=(const LobbyButtons&) = delete;

    // Builds the menu and its buttons into the lobby at z order 5, in the wide or the narrow
    // arrangement, with the switches of the build read once.
    void build(const eng::Size& size, bool narrow);
    eng::Menu* getFuncMenu() const { return funcMenu_; }
    // The exchange button shows only with enough tickets; the bottom row closes up over it.
    void setExchangeVisible(bool visible);
    void setLHLBBtnVisible(bool visible);
    eng::MenuItem* button(const char* name) const;

    // --- badges --------------------------------------------------------------------------------
    void updateNewMsgNum(int count) { mailBadge_.setCount(count); }
    void updateFriendApplyNum(int count);
    int getFriendApplyNum() const { return friendApplyNum_; }
    void updateLibaoNum(int count) { libaoBadge_.setCount(count); }
    // The free-gold badge from the lobby's three reward counters; at 1 or more the button shakes.
    void updateChestNewNum();
    // The button shakes and shows its badge while a sign-in, a free spin or a share reward waits.
    void updateChestBtnState();
    void shakeChestBtn();
    // The free-gold button at rest: upright, not shaking.
    void stillChestBtn();
    const Badge& getMailBadge() const { return mailBadge_; }
    const Badge& getFriendBadge() const { return friendBadge_; }
    const Badge& getLibaoBadge() const { return libaoBadge_; }
    const Badge& getChestBadge() const { return chestBadge_; }
    const Badge& getShareBadge() const { return shareBadge_; }

    // --- the free-gold button and its countdown -----------------------------------------------
    void chestBtnTouched(eng::Ref* sender);
    bool getIsChestMenuOpen() const { return isChestMenuOpen_; }
    eng::MenuItemSprite* getChestBtn() const { return chestBtn_; }
    // Starts the countdown to the next free gold: `seconds`, ticked every second.
    void startChestCountdown(int seconds);
    void updateChestL();
    int getChestCountdown() const { return chestCountdown_; }

    // --- what waits: the sign-in, the free spin, the share reward -------------------------------
    // The sign-in is due: the pen on its button waves.
    void setQianDaoPending(bool pending);
    bool getIsQianDaoPending() const { return isQianDaoPending_; }
    // The prize wheel's state: 0 seconds, a spin is free now and the picture turns; otherwise the
    // countdown runs on the button, which is disabled meanwhile.
    void showWheelState(int secondsToFreeSpin);
    void updateXYZPDaoJiShi();
    bool getIsZhuanLunFree() const { return isZhuanLunFree_; }
    int getZhuanLunCountdown() const { return zhuanLunCountdown_; }
    eng::Label* getZhuanLunTimeL() const { return zhuanLunTimeL_; }
    void setSharePending(bool pending);
    bool getIsSharePending() const { return isSharePending_; }

    // --- handlers --------------------------------------------------------------------------------
    void avatarTouched(eng::Ref* sender);
    // The sign-in calendar opened, or shown again when it is registered but closed.
    void openSignInCalendar();

private:
    // The steps a handler takes before its opener.
    enum Step : unsigned {
        kSound = 1,      // plays "open_wnd.mp3"
        kFoldIn = 2,     // folds the row in when it is out
        kTouchCheck = 4, // does nothing more while a touch of the lobby's own is under way
        kCommon = kSound | kFoldIn | kTouchCheck,
    };
    struct Row;
    using Opener = void (LobbyButtons::*)();
    // Every function button, and the avatar of the header (an item of the same menu).
    static const Row kRows[];
    static const Row kAvatarRow;

    eng::MenuItemSprite* addButton(const Row& row);
    void press(const Row& row);
    // Places the bottom row's shown buttons side by side from the left.
    void layoutBottomRow();
    // Places the right column's shown buttons from the top.
    void layoutRightColumn();
    void addBadge(eng::MenuItemSprite* item, Badge& badge, const char* text);
    void foldIn();

    // The openers, one per button.
    void openVip();
    void openGiftPacks();
    void openMatches();
    void openExchange();
    void openMail();
    void openLikeUs();
    void openActivities();
    void openFriends();
    void openShop();
    void openRankings();
    void openSettings();
    void openBackpack();
    void openSignIn();
    void openWheel();
    void openShare();
    void openLaunchGiftPack();
    void topUpGold();
    void topUpDiamonds();
    void openProfile();

    ChooseRoomLayer& lobby_;
    eng::Menu* funcMenu_ = nullptr;
    std::vector<eng::MenuItemSprite*> bottomRow_;
    std::vector<eng::MenuItemSprite*> rightColumn_;
    float screenWidth_ = 0;
    eng::MenuItemSprite* chestBtn_ = nullptr;
    eng::MenuItemSprite* qianDaoBtn_ = nullptr;
    eng::MenuItemSprite* zhuanLunBtn_ = nullptr;
    eng::MenuItemSprite* shareBtn_ = nullptr;
    eng::MenuItemSprite* lhlbBtn_ = nullptr;
    eng::Label* zhuanLunTimeL_ = nullptr;
    eng::Sprite* qianDaoPen_ = nullptr;
    eng::Sprite* zhuanLunIcon_ = nullptr;
    Badge mailBadge_, friendBadge_, libaoBadge_, chestBadge_, shareBadge_;
    int friendApplyNum_ = 0;
    int chestCountdown_ = 0;
    int zhuanLunCountdown_ = 0;
    bool isChestMenuOpen_ = false;
    bool isQianDaoPending_ = false;
    bool isZhuanLunFree_ = false;
    bool isSharePending_ = false;
};
