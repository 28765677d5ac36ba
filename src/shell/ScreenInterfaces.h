#pragma once
// What the layers below the screens ask of a screen they find under its layer key (UICtr::panelAt
// and openPanel). Each screen implements the small interface of what it is asked; the caller
// never names the screen's class, so the shell and the fishing table include no screen header.
// The fishing table's and the lobby's wider faces are shell/TableScreen.h and shell/LobbyScreen.h.
#include <string>

namespace eng {
class HttpClient;
class HttpResponse;
class Ref;
struct Vec2;
}
class LoadingCircleLayer;
class Player;
struct Rece_GetShareState;

// A screen of one room kind: the fishing table, the crab game over a fishing room, the betting
// tables of the mini-games.
class RoomScreen {
public:
    virtual int getRoomType() const = 0;
    virtual void setRoomType(int roomType) = 0;

protected:
    ~RoomScreen() = default;
};

class LoadingCircleLayer;

// The shop (layer key 8): its top-up pages and the store purchases of its catalogue.
class ShopScreen {
public:
    // The gold and the diamond top-up page.
    virtual void yxscJBCZTouched() = 0;
    virtual void yxscZSCZTouched() = 0;
    // Starts the store purchase of a product of the catalogue (a decimal id).
    virtual void buyProduct(const std::string& productId) = 0;
    // The first-purchase states arrived: the shop's list spinner and its top-up lists.
    virtual LoadingCircleLayer* getLoadingLayer() const = 0;
    virtual void updateGoldAndDimondView() = 0;
    // The end of a purchase attempt: the shop's and the fishing table's purchase spinners close.
    virtual void getRechargeFeedback(float dt) = 0;
    // Sends the receipts of the current player's purchases that the hall server has not confirmed.
    virtual void zzbdBtnTouched() = 0;
    // The back key while the shop shows.
    virtual void onBackMenuTouched() = 0;

protected:
    ~ShopScreen() = default;
};

// The gift-pack panel (layer key 25): told when the hall server confirmed the pack it sold, and
// when a purchase it started ran out of time.
class GiftPackScreen {
public:
    virtual void buyLiBaoSuccess() = 0;
    virtual void stopBuyingSpinner() = 0;

protected:
    ~GiftPackScreen() = default;
};

// The backpack (layer key 21), opened by the shared opener.
class BackpackScreen {
public:
    // true: the function-cannon and item tabs with the counters; false: the assault cannons alone.
    virtual void setGNPBtnAndXHPBtnIsVisible(bool show) = 0;
    // Pages the function-cannon tab to that cannon item.
    virtual void showCannonItemById(int itemId) = 0;

protected:
    ~BackpackScreen() = default;
};

// The card panel of a player (layer key 13).
class PlayerCardScreen {
public:
    // The player the card shows when it opens (kept while the panel lives).
    virtual void setShownPlayer(Player* player) = 0;
    virtual Player* getShownPlayer() const = 0;
    // The reply to the card's request for its player's large picture.
    virtual void OnBHICompleted(eng::HttpClient* client, eng::HttpResponse* response) = 0;

protected:
    ~PlayerCardScreen() = default;
};

// The level-up panel (layer key 57).
class LevelUpScreen {
public:
    // The level reached and the point beside the local cannon that the panel comes from.
    virtual void setLevel(int level, const eng::Vec2& from) = 0;

protected:
    ~LevelUpScreen() = default;
};

// The renewal panel of an expired timed cannon (layer key 27).
class RenewalScreen {
public:
    // The cannon's item id times 100 plus its level in use.
    virtual void setItemCode(int itemCode) = 0;

protected:
    ~RenewalScreen() = default;
};

// The item upgrade panel (layer key 31).
class UpgradeScreen {
public:
    // The item id times 100 plus its highest level.
    virtual void setItemCode(int itemCode) = 0;

protected:
    ~UpgradeScreen() = default;
};

// The level-up show of an upgraded cannon (layer key 33).
class UpgradeShowScreen {
public:
    // The cannon item and the level it reached.
    virtual void setCannon(int itemId, int level) = 0;
    // The end of the show: it closes and the upgraded tip of the cannon opens, for the item id
    // times 100 plus the level it had before.
    virtual void closeWithUpgradedTip(int itemCodeBefore) = 0;

protected:
    ~UpgradeShowScreen() = default;
};

// The match hall (layer key 511).
class MatchHallScreen {
public:
    // Shows the hall's page `page` with the match kind `kind` selected.
    virtual void showCurrentNode(int page, int kind) = 0;

protected:
    ~MatchHallScreen() = default;
};

// The lucky draw (layer key 26): a message box over it takes its controls while it shows.
class LuckyDrawScreen {
public:
    // Enables (true) or disables the panel's buttons and its scrolling.
    virtual void setBtnAndScrollStatus(bool enabled) = 0;
    // Back to the idle state: no draw under way.
    virtual void ResetLuckyDrawPanelStatus() = 0;

protected:
    ~LuckyDrawScreen() = default;
};

// The own-profile panel (layer key 10): its busy spinner shows while a new avatar goes up, and it
// tells the game server when the upload is done. The platform's date picker starts from its
// birthday text.
class ProfileScreen {
public:
    virtual LoadingCircleLayer* getLoadingLayer() = 0;
    virtual void uploadHISuccess() = 0;
    // The birthday as shown, "" when none is shown.
    virtual std::string getShengriLabel() const { return std::string(); }

protected:
    ~ProfileScreen() = default;
};

// The account-login panel (layer key 3): it sends its login record once the login server is
// connected, and remembers the account when the hall login that followed has succeeded.
class AccountLoginScreen {
public:
    virtual void sendAccountLoginMsg() = 0;
    virtual void loginSuccess() = 0;

protected:
    ~AccountLoginScreen() = default;
};

// A screen that the back key closes through its own close button: the chat panels and the tables
// of the betting games.
class CloseButtonScreen {
public:
    virtual void closeBtnTouched(eng::Ref* sender) = 0;

protected:
    ~CloseButtonScreen() = default;
};

// The crab-catching screen (layer key 73): its back button closes it and shows the fishing table.
// Every way into the crab game goes through the openers below: the table entered from the
// backpack, the backpack's crab button, the bounty panel's go-catch button; the table's crab
// button and the crab broadcast open the bounty panel.
class CrabScreen {
public:
    virtual void backBtnTouched(eng::Ref* sender) = 0;
    // Writes the player's diamonds into the screen's diamond label.
    virtual void updateDiamondL(int diamonds) { (void)diamonds; }

    // Hides the fishing table and opens the crab game over a room of that type: the first time
    // the crab screen's sprite sheet "sg_1.plist" is loaded before the screen is built (under key
    // 73, never removed); every time it is given the room type and activated. Null when the
    // screen cannot be built.
    static CrabScreen* openOverTable(int roomType);
    // The same over the fishing table's own room (type 1 without a table).
    static CrabScreen* openOverTable();
    // Opens the crab bounty panel (key 74), built once and then shown again.
    static void openBounty();

protected:
    ~CrabScreen() = default;
};

// The match panels that close through a button named "btn_close": the match detail (key 401),
// the rules (key 402) and the matchmaking room (key 403). `touchEnded` tells the rules panel that
// the touch on the button ended.
class MatchButtonScreen {
public:
    virtual void onButtonClicked(eng::Ref* sender, bool touchEnded) = 0;

protected:
    ~MatchButtonScreen() = default;
};

// A screen told when the application leaves the foreground and comes back: the game tables and
// the matchmaking room (key 403).
class AppLifeScreen {
public:
    virtual void onAppEnterBg() = 0;
    virtual void onAppEnterFg() = 0;

protected:
    ~AppLifeScreen() = default;
};

// The friends window (layer key 11): the badge of its requests tab.
class FriendsScreen {
public:
    virtual void updateApplyCount(int count) = 0;

protected:
    ~FriendsScreen() = default;
};

// The mailbox (layer key 12): the unread system and private message counts it opens with, and
// its own busy spinner.
class MailScreen {
public:
    virtual void updateNewXTXXNum(int count) = 0;
    virtual void updateNewHYSXNum(int count) = 0;
    virtual LoadingCircleLayer* getLoadingLayer() = 0;

protected:
    ~MailScreen() = default;
};

// The share and gift-code panel (layer key 77): shows the three counters of a share state.
class ShareScreen {
public:
    virtual void refreshLayer(const Rece_GetShareState* state) = 0;

protected:
    ~ShareScreen() = default;
};

// The match screens with the player's bar of trophies (layer keys 510 and 511).
class MatchBarScreen {
public:
    virtual void updateBarView() = 0;

protected:
    ~MatchBarScreen() = default;
};
