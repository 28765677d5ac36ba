#pragma once
// The fishing table (layer key 5): four seats, the fish the server spawns and the bullets of every
// seat. The table shows itself turned by half a circle when the server seats the local player at a
// top seat (server seat 1 or 2), so that the local player always sits at the bottom edge.
//
// While it is open the table is the hall session's message delegate (onMessage), the open table of
// the fish and the cannons (FishTableDelegate::setOpenTable), and runs two game timers: the bullet
// rebound every 0.02 s (updateGame) and the collision check every 0.05 s (checkCrash), which
// reports the local player's hits with NetCmd_HitFish (44005).
//
// The table keeps its seats and coordinates, its timers, the touch routing, the fish and bullet
// lists, the collision check, its message handlers and the tips of its own rules (idle leave,
// network quality, countdowns). Everything else it shows is a part that owns its nodes and state:
// the status box, the menus, the item menu, the aiming aids, the match bar, the table-wide
// effects, the effects of dying fish, the catch shows, the broadcast marquee, the seats' chat
// bubbles, the wealth messages, the room environment and the seats' cannon and item messages. The names other code
// knows the table by stay here as forwarders.
#include "data/Property.h"
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/FishGrid.h"
#include "fishing/table/TableAimingAids.h"
#include "fishing/table/TableCatchShows.h"
#include "fishing/table/TableChat.h"
#include "fishing/table/TableDeathEffects.h"
#include "fishing/table/TableEffects.h"
#include "fishing/table/TableEnvironment.h"
#include "fishing/table/TableItemMenu.h"
#include "fishing/table/TableMatchBar.h"
#include "fishing/table/TableMenus.h"
#include "fishing/table/TableNewsBanner.h"
#include "fishing/table/TableSeatItems.h"
#include "fishing/table/TableSkillShots.h"
#include "fishing/table/TableStatusBox.h"
#include "fishing/table/TableWealth.h"
#include "net/CDrenakServerDelg.h"
#include "shell/MatchTableScreen.h"
#include "shell/PlayerCardScreen.h"
#include "shell/Selectors.h"
#include "shell/SessionSubscription.h"
#include "shell/TableScreen.h"
#include "shell/WealthScreen.h"

namespace eng {
class Action;
class Event;
class Label;
class Menu;
class MenuItemSprite;
class ProgressTimer;
class Scale9Sprite;
class Touch;
class Sprite;
} // namespace eng
class TableItemButton;
struct NetCmd_MatchState;
struct NetCmd_PlayerSitDown;
struct NetCmd_PlayerLeave;
struct NetCmd_OtherShot;
struct NetCmd_OtherCatch;
struct NetCmd_AddFish;
struct NetCmd_SwitchScene;
class LoadingCircleLayer;

class BulletSprite;
class CannonSprite;
class FishSprite;
class Player;
struct CatchRecord;
class NewRoomConfig;

// The room kind of a fishing table (1-4 and 13 ordinary rooms, 21-24 and 31-34 the other classes).
enum RoomType : int;

// One seat of the match ranking.
struct Pos_Rank {
    PlayerPos seat;
    bool hasPlayer;
    int score;
    int rank;
};

class GameFishingLayer : public TableScreen,
                         public CannonTableDelegate,
                         public CDrenakServerDelg,
                         public TableAimingAidsHost,
                         public TableCatchShowsHost,
                         public TableChatHost,
                         public TableDeathEffectsHost,
                         public TableEffectsHost,
                         public TableEnvironmentHost,
                         public TableItemMenuHost,
                         public TableMenusHost,
                         public TableSeatItemsHost,
                         public TableSkillShotsHost,
                         public TableWealthHost,
                         public WealthScreen,
                         public MatchTableScreen {
public:
    static constexpr int kLayerKey = 5;

    static GameFishingLayer* create();
    GameFishingLayer() = default;
    ~GameFishingLayer() override;
    bool init() override;

    void activate() override;
    void deactivate() override;

    // --- properties ------------------------------------------------------------------------------
    FH_PROPERTY_EX(bool, IsBcjbing, false, override, override)
    FH_PROPERTY_EX(int64_t, WaitSitDownTime, -1, override, override)
    FH_PROPERTY(int, ShotBulletNum, 0)
    FH_PROPERTY_EX(int64_t, LastShotTime, 0, , override)
    FH_PROPERTY_EX(int, TableId, 0, , override)
    FH_PROPERTY_EX(bool, IsAutoShotting, false, override, override)
    FH_PROPERTY_EX(bool, IsAutoShotStats, false, override, override)
    FH_PROPERTY_EX(bool, IsLSLZPCacShot, false, , override)
    FH_PROPERTY_EX(bool, IsHJDTBeUse, false, , override)
    FH_PROPERTY_EX(bool, IsTGisVisible, true, override, override)
    FH_PROPERTY_EX(bool, IsSCisVisible, true, override, override)
    FH_PROPERTY_EX(int, BulletNum, 10000, override, override)
    FH_PROPERTY_EX(NEXTSHOT_BULEET_TYPE, BulletTpye, NEXTSHOT_ORDINARY, , override)
    FH_PROPERTY_EX(int, RoomType, 1, override, override)
    FH_PROPERTY_EX(int, RoomId, 0, override, override)
    FH_PROPERTY_EX(int, SceneID, 0, override, override)
    FH_PROPERTY_EX(PlayerPos, MyPostion, static_cast<PlayerPos>(3), override, )

public:
    // --- seats and coordinates -------------------------------------------------------------------
    // Stores my server seat and my screen seat (3 or 4); seats 1 and 2 turn the table.
    void setServerPostion(int serverSeat) override;
    int getServerPostion() const override { return serverSeat_; }
    // A screen point mirrored through the screen centre when the open table (key 5) is turned.
    static eng::Vec2 changePosByPos(const eng::Vec2& p);
    eng::Vec2 shownPoint(const eng::Vec2& p) const override { return changePosByPos(p); }
    // The screen edge or corner a point lies beyond, 0 inside.
    WallSide isRectOutWall(const eng::Vec2& p) const;
    // Seats a player (null empties the seat) at a server seat; a seat outside 1..4 changes nothing.
    void playerComeIn(Player* player, int serverSeat, int cannonLevel, CANNOT_TYPE type, int itemLevel,
                      int extra) override;
    void hideAllCannons() override;
    // My cannon stops firing (a snapshot of the table that is already open).
    void endMyShot() override;
    // A finger still held on the table since before a hall outage fires again, as a fresh touch
    // would (the hall up, the table open, a cannon that fires while the touch is held).
    void resumeHeldFiring() override;
    // Fits the buttons and panels to the room type the table is entered with (room entry and
    // the match messages).
    void setRoomEnvironmentByRoomType(RoomType type) override;
    eng::Sprite* getWaitJoinMarker(int screenSeat) const;
    void updatePlayerRankByScore(int screenSeat, int score) override;
    const std::vector<Pos_Rank>& getRankList() const { return rankList; }
    // My seat's cannon.
    CannonSprite* getMyCannon() const override { return getCannonByPos(m_MyPostion); }
    // The seat lookups of the cannons' view of the table, for the table's parts too.
    CannonSprite* getCannonByPos(int seat) const override { return CannonTableDelegate::getCannonByPos(seat); }
    int getGamePosByServerPos(int serverSeat) const override {
        return CannonTableDelegate::getGamePosByServerPos(serverSeat);
    }
    // WealthScreen: my seat's cannon shows the player's gold and diamonds.
    void showPlayerWealth() override;
    // The rule row of the room type (server line 1), null when the table has none.
    const NewRoomConfig* getRoomTypeRow() const override;

    // --- timers ----------------------------------------------------------------------------------
    void updateGame(float dt);
    void checkBulletRebound();
    void checkCrash(float dt);
    void updateNowTime(float dt);
    // 60 s timer: the battery bar from the platform's charge level.
    void updateBatteryLevel(float dt);
    void updateGetGlobalMsg(float dt);
    // 15 s timer: the turn of the next queued broadcast in the marquee.
    void updateShowMsgTip(float dt);
    // 0.5 s timer: one more bubble emitter rising in the water.
    void updateAddPaoPao(float) { effects_.addBubbles(); }
    // 0.1 s timer: the crit badge jitters above my cannon.
    void updateBaojiSPos(float dt);
    void sendCheckBulletNum(float dt);
    // The periodic shot check stops (no shots are left today).
    void stopBulletCheck() override;
    void checkLeftGame(float dt);
    void schduleQueryRanking(float dt);
    void showLeftGameTip();
    // The idle checks stop while the crab game covers the table, and come back when it is left
    // (the leave countdown too when its tip shows).
    void pauseLeaveChecks() override;
    void resumeLeaveChecks() override;
    // The leave countdown of a shown tip goes on from the number it shows (after a pause).
    void resumeLeftGameCountdown();
    // Wi-Fi shows the Wi-Fi icon, any other network the mobile icon.
    void checkNetStatus();
    // Network quality from the shot ring: a tip when replies are lost or slow (not scheduled).
    void checkShotDelay(float dt);
    // Kept for the auto-fire button's timer; it does nothing.
    void setAutoShotBtnEnable(float) {}
    // Whether the collision check runs.
    bool getIsCrashCheckOn() const { return isCrashCheckOn; }
    void setIsCrashCheckOn(bool on) override { isCrashCheckOn = on; }

    // --- collision check ---------------------------------------------------------------------------
    // A scene change keeps the check's state aside and stops it; the restore brings it back.
    void saveCrashCheckAndStop();
    void restoreCrashCheck();
    // Action callbacks: a node shown, a node taken off its parent (nothing for null).
    void showNode(eng::Node* node);
    void deleteNode(eng::Node* node) override;

    // --- life cycle and leaving ------------------------------------------------------------------
    void leftGameLayer() override;
    // Back to the hall: the lobby shows, and the table leaves when it is given and open.
    static void returnToHall(GameFishingLayer* table);
    void backToHall() override { returnToHall(this); }
    // The application leaves the foreground: the fish go and the hall connection closes; coming
    // back, the table waits under the shared spinner while the session logs in again and the
    // server sends the scene anew (a purchase under way keeps the scene unless it took long).
    void onAppEnterBg() override;
    void onAppEnterFg() override;
    // The table background with its decorations, built anew.
    void changeLayerBg() { effects_.changeBackground(); }
    // 1..5, from the scene id at activation and at a scene change.
    int getBackgroundIndex() const { return backgroundIndex; }
    int getMaxBulletNum() const { return maxBulletNum; }
    void setMaxBulletNum(int n) override { maxBulletNum = n; }
    // The device back key while the table shows: asks whether to go back to the lobby.
    void onBackMenuTouched() override;
    void deactivateByTip(eng::Ref* sender);
    // Confirmation of the leave button in match rooms: back to the lobby or the match hall.
    void leftGameTouched(eng::Ref* sender);
    SEL_CallFuncO leaveConfirmedSelector() const override {
        return callfuncO_selector(&GameFishingLayer::leftGameTouched);
    }
    void reconnectOnline(float dt);
    // 0.25 s timer: notes when the hall connection goes down and comes back; down for longer
    // than a reply may take, the player is told the connection is lost, as in the lobby.
    void watchHall(float dt);
    void resetLayerFromBuy(float dt);
    // Match hooks: the match clock (every second), my rank "rank/total", the 3 s rank query.
    void updateMatchTime(float dt = 0);
    void updatePlayerRanking(int rank, int total) { matchBar_.showRank(rank, total); }
    // The match clock from `seconds` (negative ones count as 0), shown unless `hideClock`, counting
    // down once a second.
    void setMatchTime(int seconds, bool hideClock) override;
    void queryRankingInMatchByState(bool on);
    int getMatchSeconds() const { return matchBar_.getMatchSeconds(); }
    void setMatchSeconds(int seconds) { matchBar_.setMatchSeconds(seconds); }
    // The match caption steps that the match messages place in their action sequences: the start
    // caption ready to scale up, the match running (firing allowed, the clock shown), the caption
    // fading away, and the result panel the step was given opened.
    void showMatchStartCaption() { matchBar_.readyStartCaption(); }
    void startMatchRunning();
    void fadeMatchCaption() { matchBar_.fadeCaption(); }
    static void openMatchResult(DRBasePanelDelegate* panel);
    static bool sortByScore(const Pos_Rank& a, const Pos_Rank& b) { return a.score > b.score; }
    static bool sortByPlayer(const Pos_Rank& a, const Pos_Rank& b) { return a.hasPlayer && !b.hasPlayer; }

    // --- fish ------------------------------------------------------------------------------------
    // The most fish one table holds: more than twice a busy table (about 200 fish), far more than
    // a scene or the server's waves put on it in play, so that the fish a server sends cannot
    // grow without bound, and few enough that a full table keeps its frame time.
    static constexpr size_t kMaxFish = 500;
    // Counts fish a message brought that found no room; one summary line a second at most, so
    // that a server streaming fish at a full table does not flood the log.
    void noteRefusedFish(int refused, const char* from);
    // Whether a fish with this id may join the table: it is not full, and no fish with the id
    // swims on it (the hits and catches name fish by id).
    bool hasRoomForFish(int fishId) const;
    // Puts a fish on the table (z-order 2 for crabs, 3 for the others) at the end of the fish
    // list; false, and nothing added, when hasRoomForFish says no.
    bool addFish(FishSprite* fish);
    void clearFishVector();
    FishSprite* getFishById(int fishId) const override;
    // One fish of the spawn push: created, placed at `start`, listed and set on its path.
    void addRandomFish(int fishId, int fishType, int attachType, const eng::Vec2& start, const eng::Vec2& p1,
                       const eng::Vec2& p2, const eng::Vec2& p3, int durationMs, int delayMs, int lineId);
    // The scene's fish still alive (ids in `alive`: u16 count, then u16 ids), `elapsedMs` into the scene.
    void addSceneFish(int elapsedMs, const uint8_t* alive, size_t aliveLen) override;
    // Every fish of the current scene from `elapsedMs` on.
    void showSceneFish(int elapsedMs);
    void resetSceneAnim();
    void showSceneAnim();
    // At a scene change: the listed fish leave, called fish keep swimming but are no longer listed.
    void clearFishNotCallFish();
    // The boss's circling path through the four corners.
    eng::Action* getBossAction();
    // The boss warning: its sound, the red overlay and the boss banner.
    void showBossComingAni(int fishType) { effects_.showBossWarning(fishType); }
    // Keeps the conch's call-fish data: u8 count, u16 record size, then the records (i32 fish id,
    // u16 fish type, u16 attach type, the rest of the record skipped). False when it does not hold.
    bool setCallFishData(const uint8_t* data, size_t len) override;
    // The stored call fish appear at `at`, swim out and circle; `at` is then removed.
    void showHJHLFish(eng::Node* at) override;
    eng::Action* getCallFishMove(FishSprite* fish);
    // Timer callback ending the freeze bomb.
    void resumeFishs(float dt);
    // The frozen fish swim again after `seconds` (a later freeze starts the time again).
    void resumeFishsAfter(float seconds) override;
    eng::Sprite* getWaterWaveS() const { return WaterWaveS; }

    // --- touch and aiming ------------------------------------------------------------------------
    // The table takes a touch (true) unless it falls outside the screen, the table is inactive,
    // firing is off or the hall connection is down, or the cannon's own rules leave it alone.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }
    // Turns my barrel towards the touch.
    void updateCannonDirection(eng::Touch* touch);
    // Timer callback: the delayed start of firing.
    void startShot(float dt);
    bool getStartPending() const { return startPending; }
    int64_t getLastTouchShotTime() const { return lastTouchShotTime; }

    // --- messages --------------------------------------------------------------------------------
    bool onMessage(int id, MsgParam& param) override;

    // --- energy skills and their ends (TableSkillShots) -----------------------------------------
    // Releases a seat's energy skill (electromagnetic 10, laser 14, hurricane 19) towards a point,
    // at the cannon's item level.
    void freeTheCannonEnergy(int seat, int cannonType, int level, const eng::Vec2& point) {
        skills_.release(seat, cannonType, level, point);
    }
    // Hit tests of the running hurricane and laser releases.
    void statisticalFishBeShotByJFP(float) { skills_.sweepHurricanes(); }
    void statisticalFishBeShotByLSP(float) { skills_.sweepLasers(); }
    // End of one satellite of a hurricane release (the last one ends it), and end of a laser
    // release: the touched fish are reported for my seat with the release's bullet id.
    void endHurricanePiece(int piece, int seat, unsigned bulletId) { skills_.endHurricanePiece(piece, seat, bulletId); }
    void endLaser(int seat, unsigned bulletId) { skills_.endLaser(seat, bulletId); }
    // A release's touched fish sorted and each once, for my seat.
    void sortStatFishIds(int seat, unsigned bulletId) { skills_.sortStatFishIds(seat, bulletId); }
    // The fish a running release has touched so far; null when none runs with that bullet id.
    std::vector<uint32_t>* getStatFishIds(unsigned bulletId) { return skills_.statFishIdsOf(bulletId); }
    TableSkillShots& getSkillShots() { return skills_; }

    // --- the parts' operations by the names the table is known by --------------------------------
    // The marquee: the broadcast queue (oldest first, the newest 50), one broadcast built and
    // scrolled, and the end of a scroll.
    const std::deque<std::string>& getBroadcastQueue() const { return news_.getQueue(); }
    void showMsgTip(const std::string& text) { news_.showMsgTip(text); }
    void resetTip() { news_.resetTip(); }
    // The chat bubbles at a screen seat: a text, an emoticon (nothing above face 15).
    void showFontTip(int screenSeat, const std::string& text) override { chat_.showFontTip(screenSeat, text); }
    void showFaceTip(int screenSeat, int face) override { chat_.showFaceTip(screenSeat, face); }
    // The status box: the remaining-shots bar (the count and its share of the room's maximum) and
    // the ring of my last shots behind the ping.
    void updateBulletNum() override;
    void onCannonShot(unsigned bulletId, int64_t sendTime) override;
    ShotRing& getShotRing() { return statusBox_.getShotRing(); }
    // The menus: the gold top-up button by the price of one shot, the open side panel sliding
    // back out, the treasure's pirate-shark decorations while both lucky conditions hold, and the
    // auto-fire button enabled or not.
    void updateBcjbBtnVisible() override;
    // The top-up bought with the gold top-up button is no longer waited for: its spinner closes
    // and the button shows as the price of a shot says.
    void endTopUpWait() override;
    void hideMainBtn() { menus_.closeSidePanel(); }
    void changeHaidaoshaItemStatus() override { menus_.showTreasureDecorations(); }
    void setTuoguanEnable(bool enabled) override { menus_.setAutoFireEnabled(enabled); }
    bool getTuoguanEnable() const { return menus_.getAutoFireEnabled(); }
    // The item menu: its column toggled (with `closeOnly` only closed), the drill's charge and
    // icon, the item buttons' counts, and its filling when the table opens (it adds no items).
    void ssdwMenuBeTouched(bool closeOnly) override { itemMenu_.toggleColumn(closeOnly); }
    void onSSDWBeTouched() override { itemMenu_.chargeDrill(); }
    void setSSDWIconByItemId(int itemId) override { itemMenu_.setDrillIcon(itemId); }
    void updateItemCount() { itemMenu_.updateItemCount(); }
    void createSSDWMenu() { itemMenu_.fill(); }
    // The aiming aids: the arrow over my cannon when the table opens (5 s, 2 s in room type 22),
    // the sight pulsing (centred, or at the last sight point) or shrinking away, and the auto-fire
    // switch (VIP players toggle auto-fire, the others get the VIP panel).
    void pointMyCannon() { aims_.pointMyCannon(); }
    void setSightingIconVisible(bool visible, bool pulsing) override { aims_.showSight(visible, pulsing); }
    void tuoguanBtnTouched(eng::Ref*) override { aims_.switchAutoFire(); }
    void closeTuoguan() override { aims_.stopAutoFire(); }
    eng::Vec2 getSightPoint() const { return aims_.getSightPoint(); }
    // The auto-fire and precise-aim buttons' visibility.
    void setTuoGuanZMZXisVisible(bool autoFire, bool preciseAim) override;
    // The catch shows: the crit badge above my cannon, and the part itself for the shows' ends.
    void showBaoji() { catchShows_.showBaoji(); }
    // The seats' items: the freeze bomb used from a screen seat, the alloy drill's vortex.
    void showDPZD(int screenSeat) { seatItems_.showDPZD(screenSeat); }
    void showAndKFSSDWS(const eng::Vec2& point, int itemId) override { seatItems_.showAndKFSSDWS(point, itemId); }
    void justShowSSDWS(const eng::Vec2& point, int itemOrBulletType) override {
        seatItems_.justShowSSDWS(point, itemOrBulletType);
    }
    TableCatchShows& getCatchShows() { return catchShows_; }
    eng::Sprite* getLuckyStarS() const { return catchShows_.getLuckyStarS(); }
    eng::Sprite* getLuckyDustS() const { return catchShows_.getLuckyDustS(); }
    // The table-wide effects: the skill overlay, the shakes (and the table back at the window's
    // centre), the end of the new background's wipe (firing allowed again, the wipe removed), and
    // the boss banner's caption and end.
    void showJiNengScreenEffect() override { effects_.showSkillOverlay(); }
    void closeJiNengScreenEffect() override { effects_.closeSkillOverlay(); }
    void shakeScreen() override { effects_.shake(); }
    void playDPZDEffect() override { effects_.shakeForFreeze(); }
    void resetPosition() { effects_.resetPosition(); }
    void changeBg(eng::Node* node) override;
    void showBossFont(eng::Node* banner) override { effects_.showBossFont(banner); }
    void endShowBossCome(eng::Node* banner) override { effects_.endBossWarning(banner); }
    // Every occupied seat ends its gold statistic.
    void closeCannonStaticGolds();
    // The effects a dying fish asks for.
    void showMiddeFishStatisticTXByParameter(int fishType, int attachType, const eng::Vec2& position,
                                             const eng::Vec2& target, int gold, float delay) override {
        deathEffects_.showMidFishBanner(fishType, attachType, position, target, gold, delay);
    }
    void showGoldNumRollTx(int gold, const eng::Vec2& from, const eng::Vec2& to, float seconds, int pulse) override {
        deathEffects_.showGoldNumberRoll(gold, from, to, seconds, pulse);
    }
    void showGoldTx2(int tag) override { deathEffects_.showCoinBurst(tag); }
    void showJBBombAnimation(const eng::Vec2& point) override { deathEffects_.showCoinExplosion(point); }
    void showExplosionEffect() override { deathEffects_.showFullScreenBomb(); }
    void showFishDieRedLightTx(const eng::Vec2& point) override { deathEffects_.showRedFlash(point); }
    void showFishDieRippleTx(const eng::Vec2& point) override { deathEffects_.showRipple(point); }

    // --- what the fish and cannons ask of the table ---------------------------------------------
    eng::Node* getTableNode() override { return this; }
    bool isTableActive() const override { return active_; }
    bool isTableTurned() const override { return serverSeat_ == 1 || serverSeat_ == 2; }
    eng::Size getTableScreenSize() const override;
    int currentRoomBelongToRoomType() const override;
    void removeFish(FishSprite* fish) override;
    int getOnLineId() const override;
    bool getIsShotEnabled() const override { return shootingEnabled; }
    // Once the hall session has been up while the table is open, it must be connected and
    // logged in for a shot to go out.
    bool isHallConnected() const override;
    void removeBullet(BulletSprite* bullet) override;
    const eng::Vector<FishSprite*>& getFishVector() const override { return fishVector; }
    eng::Sprite* getStartS() override { return matchBar_.getStartS(); }
    void showdcpZMZX(BulletSprite* bullet, FishSprite* goalFish) override;
    void showTipPanel(const std::string& text, int type, std::function<void()> onOk) override;
    std::string getMLWById(int id) override;
    void chooseTRFromGL() override;
    void showPlayerInfoPanel(Player* player) override { openPlayerCard(player); }

    // --- nodes by the names the table is known by ------------------------------------------------
    eng::Scale9Sprite* getPhoneInfoBg() const { return statusBox_.getPhoneInfoBg(); }
    eng::Label* getTimeL() const { return statusBox_.getTimeL(); }
    eng::ProgressTimer* getBatteryPT() const { return statusBox_.getBatteryPT(); }
    eng::Sprite* getWifiS() const { return statusBox_.getWifiS(); }
    eng::Sprite* getNetTypeS() const { return statusBox_.getNetTypeS(); }
    eng::Sprite* getPingS() const { return statusBox_.getPingS(); }
    eng::Label* getPingL() const { return statusBox_.getPingL(); }
    eng::Sprite* getRemainBulletBg() const override { return statusBox_.getRemainBulletBg(); }
    eng::ProgressTimer* getRemainBulletPT() const { return statusBox_.getRemainBulletPT(); }
    eng::Label* getRemainBulletL() const { return statusBox_.getRemainBulletL(); }
    eng::Scale9Sprite* getSidePanelBg() const { return menus_.getSidePanelBg(); }
    eng::Menu* getSideMenu() const { return menus_.getSideMenu(); }
    eng::MenuItemSprite* getSideArrowBtn() const { return menus_.getSideArrowBtn(); }
    eng::MenuItemSprite* getShopBtn() const override { return menus_.getShopBtn(); }
    eng::MenuItemSprite* getTalkBtn() const override { return menus_.getTalkBtn(); }
    eng::MenuItemSprite* getTuoguanBtn() const override { return menus_.getTuoguanBtn(); }
    eng::MenuItemSprite* getBcjbBtn() const override { return menus_.getBcjbBtn(); }
    LoadingCircleLayer* getBcjbLoading() const override { return menus_.getBcjbLoading(); }
    eng::MenuItemSprite* getLuckyBoxBtn() const override { return menus_.getLuckyBoxBtn(); }
    eng::Scale9Sprite* getLuckyBoxTipBg() const override { return menus_.getLuckyBoxTipBg(); }
    eng::Label* getLuckyBoxTipL() const override { return menus_.getLuckyBoxTipL(); }
    eng::MenuItemSprite* getCrabBtn() const override { return menus_.getCrabBtn(); }
    TableItemButton* getHjhlBtn() const override { return itemMenu_.getHjhlBtn(); }
    TableItemButton* getJmzbBtn() const override { return itemMenu_.getJmzbBtn(); }
    TableItemButton* getZmzxBtn() const override { return itemMenu_.getZmzxBtn(); }
    eng::MenuItemSprite* getSsdwBtn() const override { return itemMenu_.getSsdwBtn(); }
    eng::ProgressTimer* getSsdwCdPT() const { return itemMenu_.getSsdwCdPT(); }
    eng::Menu* getSsdwMenu() const override { return itemMenu_.getSsdwMenu(); }
    eng::Sprite* getHjdtIcon() const { return itemMenu_.getHjdtIcon(); }
    // The pulsing seat arrow while it shows, else null.
    eng::Sprite* getSeatArrow() const { return aims_.getSeatArrow(); }
    eng::Sprite* getSightingIcon() const { return aims_.getSightingIcon(); }
    eng::Sprite* getTuoguanCircleS() const { return aims_.getTuoguanCircleS(); }
    eng::Scale9Sprite* getMatchInfoBg() const override { return matchBar_.getMatchInfoBg(); }
    eng::Label* getMatchNameL() const override { return matchBar_.getMatchNameL(); }
    eng::Label* getMatchRankL() const { return matchBar_.getMatchRankL(); }
    eng::Scale9Sprite* getMatchTimeBg() const override { return matchBar_.getMatchTimeBg(); }
    eng::Label* getMatchTimeL() const { return matchBar_.getMatchTimeL(); }
    eng::Sprite* getBaojiS() const { return catchShows_.getBaojiS(); }
    eng::Sprite* getSkillOverlayLeft() const { return effects_.getSkillOverlayLeft(); }
    eng::Sprite* getSkillOverlayRight() const { return effects_.getSkillOverlayRight(); }
    eng::Sprite* getBackgroundSprite() const { return effects_.getBackgroundSprite(); }
    eng::Sprite* getBossWarningOverlay() const { return effects_.getBossWarningOverlay(); }
    // The sound of the boss warning, stopped when its banner ends and when the table closes.
    unsigned getSoundId() const override { return soundId; }
    void setSoundId(unsigned id) override { soundId = id; }
    eng::Sprite* getNewsTipBg() const { return news_.getNewsTipBg(); }
    eng::Node* getNewsTextNode() const { return news_.getNewsTextNode(); }
    eng::Sprite* getLeftGameTipBg() const { return LeftGameTipBg; }
    eng::Label* getCountdownL() const override { return CountdownL; }
    bool isZmzxBtnVisible() const override;
    void setZmzxBtnVisible(bool visible) override { itemMenu_.showPreciseAim(visible); }
    LoadingCircleLayer* getWaitLoading() const { return WaitLoading; }
    bool getLevelUpPending() const { return levelUpPending; }
    bool getLevelUpShown() const { return levelUpShown; }
    // The level of the last level-up panel opened, 0 when none.
    int getLastLevelUpPanel() const { return lastLevelUpPanel; }

    const char* typeName() const override { return "GameFishingLayer"; }

protected:
    CannonSprite* seatCannon(int seat) const override { return seatCannons[seat - 1]; }

    // --- construction (GameFishingLayer.cpp) -------------------------------------------------------
    bool buildWaterAndSeats(float W, float H, bool narrow);
    void buildTipsAndLabels(float W, float H, bool narrow);
    // My side's buttons and panels, once my seat is known.
    void layOutMySide();
    // The crab-catching screen (key 73) over the hidden table.
    void openCrabScreen();

    // --- touch helpers (GameFishingLayerTouch.cpp) -------------------------------------------------
    // The price of one of my shots in gold.
    int myShotCost() const;
    // Firing goes on for a new lock-on target, or stops when the touch found none.
    void lockOnTouch(CannonSprite* cannon, const eng::Vec2& p);
    // Touch end while an item of the item menu waits for its point: uses it there (true).
    bool useWaitingItem(CannonSprite* cannon, const eng::Vec2& p);
    // The shot costs more gold than the player has: the recharge offer.
    void openRechargeTip();

    // --- collision helpers (GameFishingLayerCrash.cpp) ---------------------------------------------
    void chainSearch(BulletSprite* bullet, FishSprite* hit, std::vector<FishSprite*>& chain,
                     std::vector<FishSprite*>& candidates);

    // --- message handlers (GameFishingLayerMessages.cpp); each consumes its message ----------------
    void onShotReply(MsgParam& param);
    void onPlayerSitDown(const NetCmd_PlayerSitDown& rec);
    void onPlayerLeave(const NetCmd_PlayerLeave& rec);
    void onOtherShot(const NetCmd_OtherShot& rec);
    void onHitFishReply(MsgParam& param);
    void onOtherCatch(const NetCmd_OtherCatch& rec);
    // A refusal of the other seats' shots and catches or of a fish push shows nothing while the
    // table is hidden.
    bool quietWhileHidden(uint32_t status) const;
    // 45012: the server sends this table's players back to the hall.
    void onForceLeaveTable(MsgParam& param);
    // The match messages (TableMatchMessages.cpp). A join is read by the match panel that sent
    // it, which then hands its body to the table (onMatchJoined); the pushes of the match phase
    // and clock are left to later listeners as well.
    bool onMatchState(MsgParam& param);
    bool onMatchTime(MsgParam& param);
    bool onMatchRanking(MsgParam& param);
    // The ready and start pictures; collision starts at their end (after 1 s more for a join).
    void playMatchStartShow(bool forJoin);
    // The waiting caption counts down once a second.
    void updateDDQTWJTime();
    void openMatchResultPanel(const NetCmd_MatchState& push);

public:
    void onMatchJoined(const MsgParam& param) override;

private:
    void runCatch(bool mine, CannonSprite* cannon, const CatchRecord& rec);
    // Catch steps shared by my catch and another seat's.
    void runCatchDrops(bool mine, CannonSprite* c, const CatchRecord& rec);
    void sendLeaveTable();
    void openLevelUpPanel(int level);
    void openRenewalPanel(CannonSprite* mine);

    // --- fish helpers (GameFishingLayerFish.cpp) ---------------------------------------------------
    void onAddFish(const NetCmd_AddFish& msg);
    void onSwitchScene(const NetCmd_SwitchScene& msg);
    void placeSceneFish(int elapsedMs, const uint8_t* alive, size_t aliveLen, bool filter);
    // WaterWaveS, or a hidden stand-in wave when the table was built without one.
    eng::Sprite* ensureWaterWave();

    // --- the parts -------------------------------------------------------------------------------
    TableStatusBox statusBox_;
    TableMenus menus_{*this};
    TableItemMenu itemMenu_{*this};
    TableAimingAids aims_{*this};
    TableMatchBar matchBar_;
    TableEffects effects_{*this};
    TableDeathEffects deathEffects_{*this};
    TableCatchShows catchShows_{*this};
    TableNewsBanner news_;
    TableSeatItems seatItems_{*this};
    TableChat chat_{*this};
    TableWealth wealth_{*this};
    TableEnvironment environment_{*this};
    TableSkillShots skills_{*this};

    // --- seats, touch and firing -----------------------------------------------------------------
    CannonSprite* seatCannons[4] = {};
    eng::Sprite* waitJoinS[4] = {};
    int serverSeat_ = 0;
    eng::RefPtr<eng::EventListenerTouchOneByOne> touchListener;
    int64_t lastTouchShotTime = 0;
    bool startPending = false;
    // A touch began the firing of my cannon and has not ended: it fires again after an outage.
    bool firingTouchHeld_ = false;
    bool shootingEnabled = true;
    bool savedShootingEnabled = true;
    std::vector<Pos_Rank> rankList;

    // --- fish, collision and skills --------------------------------------------------------------
    eng::Vector<FishSprite*> fishVector;
    // The collision check's broad phase, kept to reuse its storage.
    FishGrid crashGrid;
    bool isCrashCheckOn = true;
    bool savedCrashCheckOn = true;
    eng::Vec2 tableCenter;
    struct CallFishRecord {
        int fishId;
        int fishType;
        int attachType;
    };
    std::vector<CallFishRecord> callFishRecords;

    // --- the hall connection ---------------------------------------------------------------------
    // The table's place among the hall's delegates while it is open.
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
    bool hallSeenUp_ = false;
    int64_t hallDownSince_ = -1;
    bool hallLossTold_ = false;

    // --- life cycle and shot replies -------------------------------------------------------------
    bool levelUpPending = false;
    bool levelUpShown = true;
    int lastLevelUpPanel = 0;
    int backgroundIndex = 1;
    int maxBulletNum = 10000;
    unsigned soundId = 0;

    // --- the table's own nodes: the water's wave, the idle-leave tip, tips and spinners -----------
    eng::Sprite* WaterWaveS = nullptr;
    eng::Sprite* LeftGameTipBg = nullptr;
    eng::Label* LeftGameNumA = nullptr;
    eng::Label* CountdownL = nullptr;
    eng::Label* BigTipL = nullptr;
    eng::Label* YellowTipL = nullptr;
    eng::Label* CyanTipL = nullptr;
    int matchWaitSeconds_ = 0; // the waiting caption's countdown
    LoadingCircleLayer* WaitLoading = nullptr;
    int64_t refusedFishLoggedMs_ = -1;
    int refusedFishUnlogged_ = 0;
};
