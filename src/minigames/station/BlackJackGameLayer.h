#pragma once
// The blackjack table (layer key 52): five seats (4 the own, at the bottom), the cards of every
// hand, the thrown chips, the banker mark, the base stake, the banners and the clock of a round's
// phases, and the action menus (grab or pass the banker role, split, double, hit, stand). The game
// server runs the round: every button sends one request on the blackjack session, and the table
// shows what the replies and pushes say. The UI controller builds the table on an accepted room
// entry (44151), activates it and hands it the reply; the back button leaves (44152) and its reply
// takes the player back to the hall session.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "minigames/station/BlackJackTypes.h"
#include "minigames/station/PlayerInfoFrame.h"
#include "minigames/station/PokerSprite.h"
#include "net/CDrenakServerDelg.h"
#include "shell/ChouMaSprite.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/RoomScreen.h"
#include "shell/SessionSubscription.h"
#include "shell/TouchLayer.h"

struct BJ_UserInfo;
struct NetCmd_BJBidReply;
struct NetCmd_BJClock;
struct NetCmd_BJDoubleReply;
struct NetCmd_BJEnterRoomReply;
struct NetCmd_BJHitReply;
struct NetCmd_BJRoomStatus;
struct NetCmd_BJSeatBid;
struct NetCmd_BJSeatDouble;
struct NetCmd_BJSeatHit;
struct NetCmd_BJSeatLeft;
struct NetCmd_BJSeatPlayer;
struct NetCmd_BJSeatSplit;
struct NetCmd_BJSeatStand;
struct NetCmd_BJSplitReply;
struct NetCmd_BJStandReply;
class CountDownClock;
namespace eng {
class Event;
class Label;
class Menu;
class Sprite;
class Touch;
namespace ui {
class RichText;
}
} // namespace eng

class BlackJackGameLayer : public TouchLayer, public DRBasePanelDelegate, public CDrenakServerDelg, public RoomScreen {
public:
    // The name of the round's settlement panel in the scene (closed when the table goes).
    static constexpr const char* kSettlementName = "bjSettlement";
    // The action menus, in the order the table keeps them.
    enum MenuKind {
        BidMenu,
        FirstActionSplitMenu,
        FirstActionMenu,
        LeftHandMenu,
        RightHandMenu,
        SingleHandMenu,
        kMenus
    };
    // The highest hand value that is offered another card.
    static constexpr int kOfferLimit = 20;
    static constexpr int kDeckSize = 52;
    // The most chips one stake puts on the table.
    static constexpr int kMaxChipsPerThrow = 40;

    static BlackJackGameLayer* create();
    bool init() override;
    ~BlackJackGameLayer() override;

    void activate() override;
    void deactivate() override;
    // Every id of the table (44151 to 44157, 45100 to 45108) is consumed; others are not.
    bool onMessage(int id, MsgParam& param) override;

    virtual BJ::PlayerPos getZhuangPos() const { return zhuangPos_; }
    virtual void setZhuangPos(BJ::PlayerPos pos) { zhuangPos_ = pos; }
    int getRoomType() const override { return roomType_; }
    void setRoomType(int type) override { roomType_ = type; }

    // The seat of a client position, null for other values.
    PlayerInfoFrame* getPIFByPos(BJ::PlayerPos pos) const;
    // Seat conversions by the own server seat; both give None while it is unknown (0) and for
    // seats outside 1..5.
    BJ::PlayerPos posFromServerToClient(int serverSeat) const;
    int posFromClientToServer(BJ::PlayerPos pos) const;

    void hideAllMenu();
    void resetRoomStatus();
    void showRoomStatus(int status, int seconds);
    // The banker mark moves to the banker's seat and the banker's stake is thrown.
    void showZhuangJia();
    void throwChouMaByType(BJ::PlayerPos pos, CHOU_MA_TYPE type, bool animated);
    void throwChouMaByValue(BJ::PlayerPos pos, int amount, bool animated);
    // The 52 face-down cards of the deck; all of them gone.
    void initPaidui();
    void cleanPaidui();
    // One dealt card to the next seat in the round, clockwise from the deal cursor.
    void faPai(float dt);
    void sendPokerToPlayer(PokerSprite* card, BJ::PlayerPos pos, bool faceDown, bool secondHand);
    void showUserStatus(const BJ_UserInfo& info);
    // The text in the speech bubble of the seat at `pos` when it has a player.
    void pifSayWords(BJ::PlayerPos pos, const std::string& text);
    void cleanTable();

    // The buttons.
    void qiangzhuangBtnCB(eng::Ref* sender);
    void buqiangBtnCB(eng::Ref* sender);
    void fenpaiBtnCB(eng::Ref* sender);
    void jiabeiBtnCB(eng::Ref* sender);
    void hitBtnCB(int hand);
    void standBtnCB(int hand);
    void backBtnCB(eng::Ref* sender);
    // The chat panel: the registered one shown again, or a new one.
    void talkBtnCB(eng::Ref* sender);

    // A tap on a seated player's frame opens the player's card and asks for the player's details.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // What the table shows, for its tests.
    eng::Menu* getMenu(MenuKind kind) const { return menus_[kind]; }
    // The menus now shown.
    std::vector<MenuKind> shownMenus() const;
    int getRoomStatus() const { return roomStatus_; }
    int getMySeat() const { return mySeat_; }
    int getBaseStake() const { return baseStake_; }
    int getDealCursor() const { return dealCursor_; }
    const eng::Vector<PokerSprite*>& getDeck() const { return deck_; }
    const eng::Vector<ChouMaSprite*>& getChips() const { return chips_; }
    eng::Sprite* getBankerMark() const { return bankerMark_; }
    eng::Sprite* getBanner(int status) const;
    CountDownClock* getClock() const { return clock_; }
    eng::Label* getBaseStakeLabel() const { return baseStakeL_; }

    const char* typeName() const override { return "BlackJackGameLayer"; }

private:
    void buildScreen();
    void buildMenus();
    void showMenu(MenuKind kind);
    void send(uint16_t id);
    template <class Record>
    void sendRecord(const Record& rec);
    // The seat of a server seat (null outside 1..5 or before the own seat is known).
    PlayerInfoFrame* seatOfServer(int serverSeat) const;
    PlayerInfoFrame* mySeatFrame() const { return seats_[3]; }
    bool iAmBanker() const { return zhuangPos_ == BJ::PlayerPos::P4; }
    // The badges of a seat's hands worked out from the cards.
    void showResults(PlayerInfoFrame* seat);
    void throwStake(BJ::PlayerPos pos, bool animated);
    // The own two-card, other-card or split offers of a players' turn.
    void offerFirstActions();
    void offerByFinished(int firstDone, int secondDone);
    // The seat record's player on its seat: only the gold when the same player sits there.
    PlayerInfoFrame* seatPlayer(int serverSeat, uint32_t userId, int gold, const std::string& nick, int sex,
                                int ownAvatar, int userType, int level, int levelRatio);

    // The replies and pushes, read through the reply routes: a refusal shows the error box, and a
    // body too short for its record is dropped.
    void onEnterRoom(const NetCmd_BJEnterRoomReply& r);
    void onLeaveRoom(const MsgParam& p);
    void onBid(const NetCmd_BJBidReply& r);
    void onSplit(const NetCmd_BJSplitReply& r);
    void onDouble(const NetCmd_BJDoubleReply& r);
    void onHit(const NetCmd_BJHitReply& r);
    void onStand(const NetCmd_BJStandReply& r);
    void onSeatPlayer(const NetCmd_BJSeatPlayer& r);
    void onSeatLeft(const NetCmd_BJSeatLeft& r);
    void onRoomStatus(const NetCmd_BJRoomStatus& st);
    void onClock(const NetCmd_BJClock& r);
    void onSeatSplit(const NetCmd_BJSeatSplit& r);
    void onSeatDouble(const NetCmd_BJSeatDouble& r);
    void onSeatHit(const NetCmd_BJSeatHit& r);
    void onSeatStand(const NetCmd_BJSeatStand& r);
    void onSeatBid(const NetCmd_BJSeatBid& r);
    void bankerDecided(const NetCmd_BJRoomStatus& st);
    void dealing(const NetCmd_BJRoomStatus& st);
    void settlement(const NetCmd_BJRoomStatus& st);

    bool moved_ = false;
    eng::Menu* menus_[kMenus] = {};
    int dealCursor_ = 0;
    eng::Vector<PokerSprite*> deck_;
    eng::Vector<ChouMaSprite*> chips_;
    BJ::PlayerPos zhuangPos_ = BJ::PlayerPos::None;
    int roomType_ = 1;
    int roomStatus_ = BJRS_Waiting;
    PlayerInfoFrame* seats_[BJ::kSeats] = {};
    eng::Sprite* bankerMark_ = nullptr;
    // The banners of the phases 0, 5, 6 and 1.
    eng::Sprite* banners_[4] = {};
    eng::Vec2 touchStart_;
    eng::Label* baseStakeL_ = nullptr;
    CountDownClock* clock_ = nullptr;
    eng::ui::RichText* lastTalk_ = nullptr;
    int mySeat_ = 0;
    int baseStake_ = 0;
    SessionSubscription session_{this, &SessionSubscription::blackjack};
};
