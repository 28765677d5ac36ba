#pragma once
// The lobby (layer key 4): made at start-up, shown after the hall login and after a fishing table.
// Its middle is a carousel of the five room cards; the card at rest in the centre is the only
// touchable one, and a touch on it applies the room's entry rules and asks the hall for a seat
// (44100, then 44063). Around it: the header with the player's avatar, name and counters, the
// function buttons that open every other hall panel, the start and station buttons, the news
// ticker and a few decorative fish. While it is open it is a message delegate of the hall session.
//
// The screen grows by parts that own their nodes and state: the header (LobbyHeader), the
// function buttons with their badges and the free-gold row (LobbyButtons), the messages it sends
// and reads (LobbyMessages), the ticker (LobbyTicker) and the reward shows (LobbyRewardShows). The lobby keeps the
// carousel, the room entry, its touches, the start and station buttons and the decorative fish, and forwards the
// operations other screens know it by.
#include <string>
#include <vector>

#include "lobby/LobbyButtons.h"
#include "lobby/LobbyHeader.h"
#include "lobby/LobbyMessages.h"
#include "lobby/LobbyRewardShows.h"
#include "lobby/LobbyTicker.h"
#include "net/CDrenakServerDelg.h"
#include "shell/LobbyScreen.h"
#include "shell/SessionSubscription.h"

class RoomSprite;

namespace eng {
class Action;
class ClippingNode;
class EventListenerTouchOneByOne;
class Event;
class Label;
class Sprite;
class Touch;
} // namespace eng

class ChooseRoomLayer : public LobbyScreen, public CDrenakServerDelg {
public:
    // Carousel geometry: the window, its centre line, the card spacing and the ring's width.
    static constexpr float kRoomWindowWidth = 860;
    static constexpr float kRoomWindowHeight = 452;
    static constexpr float kCentreX = 430;
    static constexpr float kCardSpacing = 305;
    static constexpr float kRingWidth = 5 * kCardSpacing;
    // A touch that moves less than this is a tap, not a drag.
    static constexpr float kDragThreshold = 15;
    // A press of the start or station button that moves further than this gives up its look.
    static constexpr float kPressSlack = 50;
    // The width of the narrow screens, which take the narrow arrangement.
    static constexpr float kNarrowWidth = 1080;

    static ChooseRoomLayer* create();
    bool init() override;
    ~ChooseRoomLayer() override;

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    void activate() override;
    void deactivate() override;
    // The lobby's own replies and pushes of the hall (LobbyMessages).
    bool onMessage(int id, MsgParam& param) override { return messages_.onMessage(id, param); }

    // --- properties ----------------------------------------------------------------------------
    RoomSprite* getNewbeeRoom() const { return rooms_[0]; }
    RoomSprite* getBeginnerRoom() const { return rooms_[1]; }
    RoomSprite* getMiddleRoom() const { return rooms_[2]; }
    RoomSprite* getExpertRoom() const { return rooms_[3]; }
    RoomSprite* getVipRoom() const { return rooms_[4]; }
    // Where the backpack button stands: the reward shows fly items there.
    const eng::Vec2& getBeibaoP() const { return beibaoP_; }
    void setBeibaoP(const eng::Vec2& p) { beibaoP_ = p; }
    eng::Label* getDjNumL() const { return header_.getDjNumL(); }
    int getUndelSysMsgNum() const override { return undelSysMsgNum_; }
    void setUndelSysMsgNum(int count) override { undelSysMsgNum_ = count; }
    int getUndelFriPriMsgNum() const override { return undelFriPriMsgNum_; }
    void setUndelFriPriMsgNum(int count) override { undelFriPriMsgNum_ = count; }
    // Unclaimed rewards of the online-time centre, of the login boxes and daily gifts, and the
    // share rewards left; the free-gold badge shows their sum.
    int getMrzxNewNum() const { return mrzxNewNum_; }
    void setMrzxNewNum(int n) override { mrzxNewNum_ = n; }
    int getMrdlNewNum() const { return mrdlNewNum_; }
    void setMrdlNewNum(int n) override { mrdlNewNum_ = n; }
    int getHdfxNewNum() const { return hdfxNewNum_; }
    void setHdfxNewNum(int n) override { hdfxNewNum_ = n; }
    int getQianDaoGroup() const { return qianDaoGroup_; }
    void setQianDaoGroup(int group) { qianDaoGroup_ = group; }

    // --- the parts -----------------------------------------------------------------------------
    LobbyHeader& header() { return header_; }
    LobbyButtons& buttons() { return buttons_; }
    LobbyMessages& messages() { return messages_; }
    LobbyTicker& ticker() { return ticker_; }
    LobbyRewardShows& shows() { return shows_; }

    // --- the view ------------------------------------------------------------------------------
    // Header, card locks and the exchange button from the player model.
    void updateView() override;
    // Adds `delta` to the number the gold counter shows; with no open fishing table the player's
    // gold follows.
    void updateGoldnumL(int delta);
    // Shows `diamonds` and stores it as the player's diamond count.
    void updateDiamondNumL(int diamonds);
    void updateHeadItem() override { header_.updateHeadItem(); }

    // --- badges and the free-gold button (LobbyButtons) ---------------------------------------
    void updateFriendApplyNum(int count) override { buttons_.updateFriendApplyNum(count); }
    void updateNewMsgNum() override { buttons_.updateNewMsgNum(undelSysMsgNum_ + undelFriPriMsgNum_); }
    void updateLibaoNum(int count) override { buttons_.updateLibaoNum(count); }
    void updateChestNewNum() override { buttons_.updateChestNewNum(); }
    void updateChestBtnState() { buttons_.updateChestBtnState(); }
    void shakeChestBtn() { buttons_.shakeChestBtn(); }
    // Does nothing: the free-gold button keeps its state over a new login.
    void resetChest() override {}
    // The per-second tick of the free-gold countdown.
    void updateChestL(float) { buttons_.updateChestL(); }
    void stopChestCountdown() override { unschedule(&ChooseRoomLayer::updateChestL); }
    // The per-second tick of the prize wheel's countdown.
    void updateXYZPDaoJiShi(float) { buttons_.updateXYZPDaoJiShi(); }
    void setLHLBBtnVisible(bool visible) override { buttons_.setLHLBBtnVisible(visible); }
    // The free-gold button; a null sender folds the row back in.
    void chestBtnTouched(eng::Ref* sender) { buttons_.chestBtnTouched(sender); }
    // Bound to no control: back to the title screen.
    void backBtnTouched(eng::Ref* sender);
    bool getIsTouchEnded() const { return isTouchEnded_; }
    bool getIsStationOpen() const { return isStationOpen_; }

    // --- the ticker (LobbyTicker) and the messages (LobbyMessages) -----------------------------
    void updateShowMsgTip(float) { ticker_.updateShowMsgTip(); }
    void updateTipMsg101(float) { ticker_.updateTipMsg101(); }
    void updateTipMsg102(float) { ticker_.updateTipMsg102(); }
    void updateTipMsg103(float) { ticker_.updateTipMsg103(); }
    void resetTip() { ticker_.resetTip(); }
    // The broadcast request with the newest broadcast id received.
    void updateGetGlobalMsg(float) { messages_.sendBroadcastRequest(); }

    // --- reward shows (LobbyRewardShows) ------------------------------------------------------
    // Gold that flies to the gold counter at `target`; the caller has set the player's gold from
    // the server already, the coins move only the counter.
    void addFlyGoldA(int gold, int coins, const eng::Vec2& target) override { shows_.addFlyGoldA(gold, coins, target); }
    void openLiBaoAnimate(const eng::Vec2& from, const eng::Vec2& to, const std::vector<int>& boxIds) {
        shows_.openLiBaoAnimate(from, to, boxIds);
    }
    void showGotZLPrise(int itemId, int count, int source) override { shows_.showGotZLPrise(itemId, count, source); }
    void showGetNewPlayerGift(const std::vector<int>& itemIds, const std::vector<int>& counts) override {
        shows_.showGetNewPlayerGift(itemIds, counts);
    }
    void showBuyNewPlayerGift(int packType) override { shows_.showBuyNewPlayerGift(packType); }
    // Ends of action sequences: a node removed; a coin shown; a coin landed on the gold counter.
    void deleteNode(eng::Node* node);
    void showCoin(eng::Node* coin) { shows_.showCoin(coin); }
    void deleteCoin(eng::Node* coin) { shows_.deleteCoin(coin); }
    // The gold counter shows the player's gold less the gold of the coins still flying.
    void showGoldLessInFlight();

    // --- decorative fish -----------------------------------------------------------------------
    // Two fish swim across the lobby behind the carousel.
    void addRandomFish(float dt);

    // --- carousel and room entry ---------------------------------------------------------------
    eng::Node* getRoomContainer() const { return roomContainer_; }
    bool getIsRoomIdle() const { return isRoomIdle_; }
    bool getIsDraggingRoom() const { return isDraggingRoom_; }
    // The look and scale of a card by its distance from the centre line (and its jump round the
    // ring), the snap after a drag, the slide that centres one card.
    void checkRoomSpritePos(RoomSprite* card);
    void confirmRoomSpritePos();
    void setShowRoomSprite(RoomSprite* card);
    void afterRoomMove(eng::Node* node);
    // Centres the first room that fits the player's gold, at once.
    void confirmRSByGolds() override;
    // The entry handlers of the five cards.
    void newbeeRoomTouched();
    void beginnerRoomTouched();
    void middleRoomTouched();
    void expertRoomTouched();
    void vipRoomTouched();
    // The start button: the first room that fits the gold, or kind 0, with no rule checked.
    void quickStartGame() override;
    // Enters the first higher room that admits the player's gold.
    void chooseTopperRoom(eng::Ref* sender);
    // The fishing table's "too rich for this room" confirm: leaves the table and moves up.
    void chooseTRFromGL(eng::Ref* sender) override;
    // Enters the first of middle, beginner, newbee whose lower limit the gold reaches.
    void chooseShorterRoom(eng::Ref* sender);
    void loadRoomView(int card, unsigned roomId, unsigned short onlineId) override;
    unsigned getRoomCardId(int card) const override;

    eng::Sprite* getStartBtnSprite() const { return startBtnSprite_; }
    eng::Sprite* getStationBtnSprite() const { return stationBtnSprite_; }

    const char* typeName() const override { return "ChooseRoomLayer"; }
    std::string describe() const override;

private:
    // The room table limits of a card; a card without a row has none.
    struct Limits {
        int entryCoins = 0;
        int busrtCoins = 0;
    };
    static Limits limitsOf(const RoomSprite* card);
    static bool fitsByGold(const RoomSprite* card, int gold);
    void enterRoom(RoomSprite* card);
    void runEntryHandler(RoomSprite* card);
    static void sendEnterRoom(int roomKind);
    bool insideRoomWindow(eng::Touch* touch) const;
    bool insideButton(const eng::Sprite* button, eng::Touch* touch) const;

    void buildBackground(const eng::Size& size);
    void buildCarousel(const eng::Size& size, bool narrow);
    void buildStartButtons(const eng::Size& size);
    // The idle loops of the start and station buttons, started afresh.
    void runStartLoop();
    void runStationLoop();
    void updateCardLocks();
    // The timers of an open lobby.
    struct Timer {
        void (ChooseRoomLayer::*tick)(float);
        float interval;
    };
    static const Timer kTimers[];
    void startTimers();
    void stopTimers();

    LobbyHeader header_{*this};
    LobbyButtons buttons_{*this};
    LobbyMessages messages_{*this};
    LobbyTicker ticker_{*this};
    LobbyRewardShows shows_{*this};

    RoomSprite* rooms_[5] = {};
    eng::ClippingNode* roomClip_ = nullptr;
    eng::Node* roomContainer_ = nullptr;
    eng::Sprite* startBtnSprite_ = nullptr;
    eng::Sprite* stationBtnSprite_ = nullptr;
    eng::EventListenerTouchOneByOne* touchListener_ = nullptr;
    bool isDraggingRoom_ = false;
    bool isRoomIdle_ = true;
    bool isTouchEnded_ = true;
    bool isStationOpen_ = false;
    bool hasStartedResLoad_ = false;
    // The lobby's place among the hall's delegates while it is open.
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
    // Where the lobby's own touch began, in carousel and in layer coordinates, and what it pressed.
    eng::Vec2 touchStart_;
    eng::Vec2 touchLast_;
    eng::Vec2 touchStartInLayer_;
    bool touchInWindow_ = false;
    bool pressingStart_ = false;
    bool pressingStation_ = false;

    eng::Vec2 beibaoP_;
    int undelSysMsgNum_ = 0;
    int undelFriPriMsgNum_ = 0;
    int mrzxNewNum_ = 0;
    int mrdlNewNum_ = 0;
    int hdfxNewNum_ = 0;
    int qianDaoGroup_ = 0;
};
