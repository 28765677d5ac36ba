#pragma once
// The room choice of a betting game: four room tiles (room types 1 to 4), a ranking button and a
// close button. A tile tap shows the panel's spinner, remembers the room type and takes the
// player from the hall to the login server, after which the UI controller asks for the game's
// server, logs into its session and sends the room entry with the remembered type. While open the
// panel keeps the player's money and VIP level current from the balance push 45010 on the hall or
// the game's session, consuming none (VIP level by
// the shared helper) and marks each tile locked, open or over the limit. Each game gives its
// tiles and looks (Look, makeTile).
#include <array>
#include <string>

#include "engine/base/Types.h"
#include "engine/menu/MenuItem.h"
#include "minigames/betting/BettingGame.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/MiniGameRoomsScreen.h"
#include "shell/SessionSubscription.h"

class BettingRoomCfg;
class LoadingCircleLayer;
namespace eng {
class Label;
}
struct NetCmd_MoneyRefresh;

namespace betting {

// One room tile: its marks follow the player's gold. The frame every game's tile shares: the
// tile's room row, its bonus rate and lower limit, the over-the-limit and lock marks and the
// lottery-ticket icon; each game lays its own pictures and places into it.
class RoomSprite : public eng::MenuItemSprite {
public:
    // Where the marks and the ticket icon of a game's tiles stand.
    struct Marks {
        const char* bao;  // over the limit
        const char* lock; // below it, shown at 8/11 of its size at the same place
        eng::Vec2 at;
        eng::Vec2 ticketAt;
        float ticketRotation;
    };

    int getRoomType() const { return roomType_; }
    // Over the limit, open or locked, by the player's gold against the room's row.
    virtual void updateBaoOrLock();
    eng::Node* getBaoMark() const { return bao_; }
    eng::Node* getLockMark() const { return lock_; }
    // The open-room decoration (particles or an animated picture).
    eng::Node* getOpenDecoration() const { return open_; }
    // The lottery-ticket icon of rooms 2 to 4 (null when the tile has none).
    eng::Node* getTicketIcon() const { return ticket_; }

    // A tile picture: `icon` anchored at its lower left at `at` on a node of `size`, at `scale`
    // (the pressed picture is the icon 1.2 times as big).
    static eng::Node* iconPicture(const char* icon, const eng::Size& size, const eng::Vec2& at, float scale);

protected:
    // The menu item of the game's room `roomType` (1..4) with its pictures; false without the
    // room's row or for another type.
    bool initFrame(const GameValues& game, int roomType, eng::Node* normal, eng::Node* selected);
    // "<text 3008>X <bonus rate>" in yellow on `parent` at `at`.
    eng::Label* addBonusLabel(eng::Node* parent, float fontSize, const eng::Vec2& at);
    // The lower limit as "≥ n", or `noLimit` for a room without one, anchored at its left.
    eng::Label* limitLabel(float fontSize, const std::string& noLimit) const;
    // The limit with the gold item's icon before it, both centred round `centre` of `parent`.
    void addLimitWithGoldIcon(eng::Node* parent, float fontSize, const std::string& noLimit, const eng::Vec2& centre);
    // The marks and the ticket icon above the game's content, set by the player's gold.
    void finishFrame(const Marks& marks);
    // Rooms 2 to 4 show the ticket icon at `at` when the switch "isOpenDuiHuan" is "1".
    void addTicketIcon(const eng::Vec2& at, float rotation);

    const GameValues* game_ = nullptr;
    const BettingRoomCfg* room_ = nullptr;
    int roomType_ = 0;
    eng::Node* bao_ = nullptr;
    eng::Node* lock_ = nullptr;
    eng::Node* open_ = nullptr;
    eng::Node* ticket_ = nullptr;
};

class ChooseRoomPanel : public BaseTouchPanel, public CDrenakServerDelg, public MiniGameRoomsScreen {
public:
    struct Look {
        eng::Size showSize;
        const char* music; // on activate, from the writable folder, looped
        const char* closeSound;
        const char* tapSound; // from the writable folder
        const char* tapEvents[4];
        eng::Size spinnerSize;
        eng::Vec2 spinnerPos;
    };

    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    void onMoneyRefresh(const NetCmd_MoneyRefresh& money);
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    int getChooseType() const override { return chooseType_; }
    virtual void setChooseType(int type) { chooseType_ = type; }
    // The room for the player's gold: the first of rooms 1 to 3 whose limits hold it (a negative
    // upper limit is none), else room 4; then the same way to the login server as a tap.
    void chooseFitRoom(eng::Ref* sender) override;
    void closeBtnTouched(eng::Ref* sender);
    // A tap on the tile of `roomType` (`withEvent`: the analytics event of the room).
    void tileTapped(int roomType, bool withEvent);
    void rankBtnTouched(eng::Ref* sender);
    // The room-entry reply came: the panel's spinner goes.
    void closeSpinner() override;

    RoomSprite* getTile(int roomType) const;
    LoadingCircleLayer* getSpinner() const { return spinner_; }
    const GameValues& game() const { return *game_; }

protected:
    ChooseRoomPanel(const GameValues& game, const Look& look);
    // The base set-up, then the game's content, tiles (makeTile) and buttons.
    bool initPanel();
    virtual RoomSprite* makeTile(int roomType) = 0;
    // The game's background, title, buttons and tile places.
    virtual void buildContent(eng::Node* content) = 0;
    virtual eng::Vec2 tilePosition(int roomType) const = 0;
    // The open animation and the touch listener (the base panel's scale-in by default).
    virtual void runOpening();
    // Back to the hall unless the hall is the current connection.
    void backToHall();

    const GameValues* game_;
    Look look_;
    int chooseType_ = 1;
    std::array<RoomSprite*, 4> tiles_{};
    LoadingCircleLayer* spinner_ = nullptr;
    // The balance push may come on either connection while the panel is open.
    SessionSubscription hall_;
    SessionSubscription session_;
};

} // namespace betting
