#pragma once
// The fishing table (layer key 5): four seats, the fish the server spawns and the bullets of every
// seat. The table shows itself turned by half a circle when the server seats the local player at a
// top seat (server seat 1 or 2), so that the local player always sits at the bottom edge.
//
// While it is open the table is the hall session's message delegate (onMessage), the open table of
// the fish and the cannons (FishTableDelegate::setOpenTable), and runs two game timers: the bullet
// rebound every 0.02 s (updateGame) and the collision check every 0.05 s (checkCrash), which
// reports the local player's hits with NetCmd_HitFish (44005).
#include "data/Property.h"
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/FishGrid.h"
#include "net/CDrenakServerDelg.h"
#include "shell/TableScreen.h"

namespace eng {
class Action;
class ClippingNode;
class Event;
class Label;
class Menu;
class MenuItemSprite;
class ProgressTimer;
class Scale9Sprite;
class Touch;
class Sprite;
}
class TableItemButton;
class LoadingCircleLayer;
class SwimFish;

class BulletSprite;
class CannonSprite;
class FishSprite;
class Player;
struct CatchRecord;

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
                         public CDrenakServerDelg {
public:
    static constexpr int kLayerKey = 5;
    static constexpr int kShotRing = 50;

    static GameFishingLayer* create();
    GameFishingLayer() = default;
    ~GameFishingLayer() override;
    bool init() override;

    void activate() override;
    void deactivate() override;

    // --- properties ------------------------------------------------------------------------------
    FH_PROPERTY(bool, IsBcjbing, false)
    FH_PROPERTY_EX(int64_t, WaitSitDownTime, -1, override, override)
    FH_PROPERTY(int, ShotBulletNum, 0)
    FH_PROPERTY_EX(int64_t, LastShotTime, 0, , override)
    FH_PROPERTY_EX(int, TableId, 0, , override)
    FH_PROPERTY_EX(bool, IsAutoShotting, false, override, override)
    FH_PROPERTY_EX(bool, IsAutoShotStats, false, override, override)
    FH_PROPERTY_EX(bool, IsLSLZPCacShot, false, , override)
    FH_PROPERTY(bool, IsHJDTBeUse, false)
    FH_PROPERTY(bool, IsTGisVisible, true)
    FH_PROPERTY(bool, IsSCisVisible, true)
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
    // The screen edge or corner a point lies beyond, 0 inside.
    WallSide isRectOutWall(const eng::Vec2& p) const;
    // Seats a player (null empties the seat) at a server seat; a seat outside 1..4 changes nothing.
    void playerComeIn(Player* player, int serverSeat, int cannonLevel, CANNOT_TYPE type, int itemLevel, int extra) override;
    void hideAllCannons() override;
    // My cannon stops firing (a snapshot of the table that is already open).
    void endMyShot() override;
    // Fits the buttons and panels to the room type the table is entered with (room entry and
    // the match messages).
    void setRoomEnvironmentByRoomType(RoomType type) override;
    eng::Sprite* getWaitJoinMarker(int screenSeat) const;
    void updatePlayerRankByScore(int screenSeat, int score);
    const std::vector<Pos_Rank>& getRankList() const { return rankList; }

    // --- timers ----------------------------------------------------------------------------------
    void updateGame(float dt);
    void checkBulletRebound();
    void checkCrash(float dt);
    void updateNowTime(float dt);
    void updateGetGlobalMsg(float dt);
    void sendCheckBulletNum(float dt);
    void checkLeftGame(float dt);
    void schduleQueryRanking(float dt);
    void showLeftGameTip();
    // Whether the collision check runs.
    bool getIsCrashCheckOn() const { return isCrashCheckOn; }
    void setIsCrashCheckOn(bool on) { isCrashCheckOn = on; }

    // --- collision check and skill ends (GameFishingLayerCrash.cpp) -----------------------------
    // A scene change keeps the check's state aside and stops it; the restore brings it back.
    void saveCrashCheckAndStop();
    void restoreCrashCheck();
    // Action callback: takes a node off the table.
    void deleteNode(eng::Node* node);

    // --- leaving ---------------------------------------------------------------------------------
    void leftGameLayer() override;
    void onAppEnterFg();

    // --- fish ------------------------------------------------------------------------------------
    // Puts a fish on the table (z-order 3) at the end of the fish list.
    void addFish(FishSprite* fish);
    void clearFishVector();
    FishSprite* getFishById(int fishId) const;

    // --- touch and aiming ------------------------------------------------------------------------
    // The table takes a touch (true) unless it falls outside the screen, the table is inactive or
    // firing is off, or the cannon's own rules leave it alone.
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
    eng::Vec2 getSightPoint() const { return sightPoint; }
    // Shows or hides the gold top-up button by the price of one shot.
    void updateBcjbBtnVisible();

    // --- aiming aids, item menu, main menu and crit badge (GameFishingLayerTouch.cpp) -----------
    // The pulsing arrow over my cannon when the table opens (5 s, 2 s in room type 22).
    void pointMyCannon();
    // The treasure box's pirate-shark decorations show while both lucky conditions hold.
    void changeHaidaoshaItemStatus();
    // 0.1 s timer: the crit badge jitters above my cannon.
    void updateBaojiSPos(float dt);
    // Slides the open side menu back out and brings the button column back.
    void hideMainBtn();
    // Toggles the item column; with `closeOnly` it only closes it.
    void ssdwMenuBeTouched(bool closeOnly);
    void onSSDWBeTouched();
    void setSSDWIconByItemId(int itemId);
    void updateItemCount();
    // Network quality from the shot ring: a tip when replies are lost or slow (not scheduled).
    void checkShotDelay(float dt);
    // Kept for the auto-fire button's timer; it does nothing.
    void setAutoShotBtnEnable(float) {}
    // The full rules behind setSightingIconVisible, tuoguanBtnTouched, closeTuoguan and
    // setTuoGuanZMZXisVisible: the sight's pulse or shrink, the auto-fire switch (VIP check,
    // pictures, ring), and the auto-fire and precise-aim buttons' visibility.
    void runSightingIcon(bool show, bool centred);
    void autoFireTouched();
    void autoFireOff();
    void showAutoFireAndPreciseAim(bool autoFire, bool preciseAim);
    // The pulsing seat arrow while it shows, else null.
    eng::Sprite* getSeatArrow() const { return seatArrow; }
    eng::Sprite* getHjdtIcon() const { return HjdtIcon; }
    eng::Sprite* getSightingIcon() const { return SightingIcon; }

    // --- construction and life cycle (GameFishingLayerBuild.cpp, GameFishingLayerLife.cpp) -------
    // 60 s timer: the battery bar from the platform's charge level.
    void updateBatteryLevel(float dt);
    // Wi-Fi shows the Wi-Fi icon, any other network the mobile icon.
    void checkNetStatus();
    // 15 s timer: the next queued broadcast scrolls through the news banner (marquee not built: no-op).
    void updateShowMsgTip(float dt);
    // 0.5 s timer: rising bubbles in the water (not built: no-op).
    void updateAddPaoPao(float dt);
    // The table background of `backgroundIndex` (scene pictures not built: no-op).
    void changeLayerBg();
    // Fills the item menu with the items the room allows (item shots not built: no-op).
    void createSSDWMenu();
    // 1..5, from the scene id at activation.
    int getBackgroundIndex() const { return backgroundIndex; }
    int getMaxBulletNum() const { return maxBulletNum; }
    // The device back key while the table shows: asks whether to go back to the lobby.
    void onBackMenuTouched();
    void deactivateByTip(eng::Ref* sender);
    // Confirmation of the leave button in match rooms: back to the lobby or the match hall.
    void leftGameTouched(eng::Ref* sender);
    void reconnectOnline(float dt);
    void resetLayerFromBuy(float dt);
    // Match hooks: the match clock (every second), my rank "rank/total", the 3 s rank query.
    void updateMatchTime(float dt = 0);
    void updatePlayerRanking(int rank, int total);
    void queryRankingInMatchByState(bool on);
    int getMatchSeconds() const { return matchSeconds; }
    void setMatchSeconds(int seconds) { matchSeconds = seconds; }
    static bool sortByScore(const Pos_Rank& a, const Pos_Rank& b) { return a.score > b.score; }
    static bool sortByPlayer(const Pos_Rank& a, const Pos_Rank& b) { return a.hasPlayer && !b.hasPlayer; }
    // Button handlers of the side panel and the button column.
    void sideArrowTouched(eng::Ref* sender);
    void helpBtnTouched(eng::Ref* sender);
    void infoBtnTouched(eng::Ref* sender);
    void setBtnTouched(eng::Ref* sender);
    void backBtnTouched(eng::Ref* sender);
    void shopBtnTouched(eng::Ref* sender);
    void talkBtnTouched(eng::Ref* sender);
    void bcjbBtnTouched(eng::Ref* sender);
    void luckyBoxBtnTouched(eng::Ref* sender);
    void crabBtnTouched(eng::Ref* sender);
    void autoFireBtnTouched(eng::Ref* sender);
    // Nodes built by init, for the table's other parts and for tests.
    eng::Scale9Sprite* getSidePanelBg() const { return SidePanelBg; }
    eng::MenuItemSprite* getLuckyBoxBtn() const { return LuckyBoxBtn; }
    eng::MenuItemSprite* getCrabBtn() const { return CrabBtn; }
    eng::MenuItemSprite* getShopBtn() const { return ShopBtn; }
    eng::MenuItemSprite* getSideArrowBtn() const { return SideArrowBtn; }
    eng::MenuItemSprite* getTuoguanBtn() const { return TuoguanBtn; }
    eng::MenuItemSprite* getSsdwBtn() const { return SsdwBtn; }
    TableItemButton* getHjhlBtn() const { return HjhlBtn; }
    TableItemButton* getJmzbBtn() const { return JmzbBtn; }
    TableItemButton* getZmzxBtn() const { return ZmzxBtn; }
    eng::Sprite* getRemainBulletBg() const { return RemainBulletBg; }
    eng::Sprite* getWifiS() const { return WifiS; }
    eng::Sprite* getNetTypeS() const { return NetTypeS; }
    eng::ProgressTimer* getBatteryPT() const { return BatteryPT; }
    eng::Label* getCountdownL() const { return CountdownL; }
    eng::Label* getMatchRankL() const { return MatchRankL; }
    eng::Label* getMatchTimeL() const { return MatchTimeL; }
    LoadingCircleLayer* getBcjbLoading() const { return BcjbLoading; }
    LoadingCircleLayer* getWaitLoading() const { return WaitLoading; }

    // --- fish spawning and scenes ---------------------------------------------------------------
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

    // --- messages --------------------------------------------------------------------------------
    bool onMessage(int id, MsgParam& param) override;

    // --- catches, called fish, skill ends and their shows (GameFishingLayerMessages/Fish/Shows) --
    // Keeps the conch's call-fish data: u8 count, u16 record size, then the records (i32 fish id,
    // u16 fish type, u16 attach type, the rest of the record skipped). False when it does not hold.
    bool setCallFishData(const uint8_t* data, size_t len);
    // The stored call fish appear at `at`, swim out and circle; `at` is then removed.
    void showHJHLFish(eng::Node* at);
    eng::Action* getCallFishMove(FishSprite* fish);
    // Timer callback ending the freeze bomb.
    void resumeFishs(float dt);
    // End of one whirlwind piece of a hurricane skill, and end of a laser skill: the swept fish
    // are reported for my seat with the skill's bullet id.
    void endHurricanePiece(int piece, int seat, unsigned bulletId);
    void endLaser(int seat, unsigned bulletId);
    // The third end step of the skills: the swept ids sorted and deduplicated for my seat.
    void sortStatFishIds(int seat);
    std::vector<uint32_t>& getStatFishIds() { return statFishIds; }
    void setStatPieceCount(int n) { statPieceCount = n; }
    // Shows that the catch and the scene change start; each is a stand-in of its own feature.
    // Releases a seat's energy skill (hurricane, laser, electromagnetic): not built here.
    void freeTheCannonEnergy(int seat, int cannonType, int bulletId, const eng::Vec2& point);
    // Hit tests of the sweeping hurricane and laser skills (0.04 s timers): not built here.
    void statisticalFishBeShotByJFP(float dt);
    void statisticalFishBeShotByLSP(float dt);
    // The boss warning: red overlay and boss banner; here only its sound.
    void showBossComingAni(int fishType);
    // Items jumping out of a caught fish and flying to the seat; `delay` runs on per icon.
    void showDropIcons(FishSprite* from, int itemId, int count, CannonSprite* seat, float& delay);
    // The same-kind chain: lightning from the chain fish over its victims, then their settlement.
    void showChainLink(FishSprite* source, const std::vector<FishSprite*>& victims, int entries, int level,
                       CannonSprite* seat, int ratio, int kind, bool mine);
    // The lucky-box star and star dust flying from a caught fish to the treasure button.
    void showLuckyStar(FishSprite* from);
    eng::Sprite* getWaterWaveS() const { return WaterWaveS; }

    // --- what the fish and cannons ask of the table ---------------------------------------------
    eng::Node* getTableNode() override { return this; }
    bool isTableActive() const override { return active_; }
    bool isTableTurned() const override { return serverSeat_ == 1 || serverSeat_ == 2; }
    eng::Size getTableScreenSize() const override;
    int currentRoomBelongToRoomType() const override;
    void removeFish(FishSprite* fish) override;
    int getOnLineId() const override;
    // The remaining-shots bar: the count and its share of the room's maximum.
    void updateBulletNum() override;
    bool getIsShotEnabled() const override { return shootingEnabled; }
    void onCannonShot(unsigned bulletId, int64_t sendTime) override;
    void removeBullet(BulletSprite* bullet) override;
    const eng::Vector<FishSprite*>& getFishVector() const override { return fishVector; }
    void closeTuoguan() override;
    void tuoguanBtnTouched(eng::Ref* sender) override;
    // Enables or disables the auto-fire button.
    void setTuoguanEnable(bool enabled) override;
    bool getTuoguanEnable() const { return tuoguanEnabled; }
    void setTuoGuanZMZXisVisible(bool autoFire, bool preciseAim) override;
    void setSightingIconVisible(bool visible, bool pulsing) override;
    eng::Sprite* getStartS() override { return StartS; }
    void closeJiNengScreenEffect() override {}
    void showdcpZMZX(BulletSprite* bullet, FishSprite* goalFish) override;
    void showTipPanel(const std::string& text, int type, std::function<void()> onOk) override;
    std::string getMLWById(int id) override;
    void chooseTRFromGL() override {}
    void showPlayerInfoPanel(Player*) override {}

    // --- shown state (read by tests and the table's other parts) --------------------------------
    eng::Sprite* getPingS() const { return PingS; }
    eng::Label* getPingL() const { return PingL; }
    eng::MenuItemSprite* getBcjbBtn() const { return BcjbBtn; }
    eng::Sprite* getBaojiS() const { return BaojiS; }
    eng::Sprite* getLeftGameTipBg() const { return LeftGameTipBg; }
    eng::Label* getTimeL() const { return TimeL; }
    bool getLevelUpPending() const { return levelUpPending; }
    bool getLevelUpShown() const { return levelUpShown; }
    // The level of the last level-up panel opened, 0 when none.
    int getLastLevelUpPanel() const { return lastLevelUpPanel; }

    const char* typeName() const override { return "GameFishingLayer"; }

protected:
    CannonSprite* seatCannon(int seat) const override { return seatCannons[seat - 1]; }

    // Collision helpers.
    void chainSearch(BulletSprite* bullet, FishSprite* hit, std::vector<FishSprite*>& chain,
                     std::vector<FishSprite*>& candidates);
    void drawChainLightning(FishSprite* from, std::vector<FishSprite*>& chain);

    // Message handlers; each consumes its message.
    void onShotReply(MsgParam& param);
    void onPlayerSitDown(MsgParam& param);
    void onPlayerLeave(MsgParam& param);
    void onOtherShot(MsgParam& param);
    void onHitFishReply(MsgParam& param);
    void onOtherCatch(MsgParam& param);
    void runCatch(bool mine, CannonSprite* cannon, const CatchRecord& rec);
    void showBaoji();
    void sendLeaveTable();
    void onAddFish(MsgParam& param);
    void onSwitchScene(MsgParam& param);
    // The price of one of my shots in gold.
    int myShotCost() const;
    // Firing goes on for a new lock-on target, or stops when the touch found none.
    void lockOnTouch(CannonSprite* cannon, const eng::Vec2& p);
    void placeSceneFish(int elapsedMs, const uint8_t* alive, size_t aliveLen, bool filter);

    // --- aiming and items: helpers and nodes (GameFishingLayerTouch.cpp) -------------------------
    // A touch on the conch, lock-on or precise-aim button belongs to the button.
    bool isOnItemButton(const eng::Vec2& p) const;
    // Touch end while an item of the item menu waits for its point: uses it there (true).
    bool useWaitingItem(CannonSprite* cannon, const eng::Vec2& p);
    // The shot costs more gold than the player has: the recharge offer.
    void openRechargeTip();
    void setAutoFirePictures(const char* picture);
    eng::Sprite* seatArrow = nullptr;
    eng::Sprite* HjdtIcon = nullptr;

    eng::RefPtr<eng::EventListenerTouchOneByOne> touchListener;
    int64_t lastTouchShotTime = 0;
    bool startPending = false;
    eng::Vec2 sightPoint;
    bool savedShootingEnabled = true;

    CannonSprite* seatCannons[4] = {};
    eng::Sprite* waitJoinS[4] = {};
    int serverSeat_ = 0;
    eng::Vector<FishSprite*> fishVector;
    // The collision check's broad phase, kept to reuse its storage.
    FishGrid crashGrid;
    std::vector<Pos_Rank> rankList;
    bool isCrashCheckOn = true;
    bool savedCrashCheckOn = true;
    bool shootingEnabled = true;
    bool tuoguanEnabled = true;
    bool levelUpPending = false;
    bool levelUpShown = true;
    int lastLevelUpPanel = 0;
    eng::Vec2 tableCenter;
    eng::Vec2 savedSightPoint;
    unsigned pingBulletIds[kShotRing] = {};
    int64_t pingSendTimes[kShotRing] = {};
    int64_t pingReplyTimes[kShotRing] = {};
    std::vector<uint32_t> statFishIds;
    int statPieceCount = 0;

    eng::Scale9Sprite* PhoneInfoBg = nullptr;
    eng::Label* TimeL = nullptr;
    eng::Sprite* PingS = nullptr;
    eng::Label* PingL = nullptr;
    eng::MenuItemSprite* BcjbBtn = nullptr;
    eng::Sprite* BaojiS = nullptr;
    eng::Sprite* LeftGameTipBg = nullptr;
    eng::Label* LeftGameNumA = nullptr;
    eng::Label* CountdownL = nullptr;
    eng::Sprite* StartS = nullptr;
    eng::Sprite* SightingIcon = nullptr;
    eng::MenuItemSprite* LuckyBoxBtn = nullptr;

    // --- construction and life cycle: nodes and state ---------------------------------------------
    bool buildWaterAndSeats(float W, float H, bool narrow);
    void buildPhoneBox(float W, float H);
    void buildSidePanel();
    void buildMatchBoxes(float W, float H);
    void buildButtons(float W, float H);
    void buildButtonExtras(bool narrow);
    void buildBannersAndLabels(float W, float H, bool narrow);
    // The crab-catching screen (key 73) over the hidden table.
    void openCrabScreen();
    // My side's buttons and panels, once my seat is known.
    void layOutMySide();
    std::vector<eng::MenuItemSprite*> sideButtons;  // help, info, settings, back
    int backgroundIndex = 1;
    int maxBulletNum = 10000;
    unsigned soundId = 0;
    int matchSeconds = 0;
    bool sidePanelIn = false;  // the side panel slid into the screen
    eng::Sprite* WaterWaveS = nullptr;
    eng::ProgressTimer* BatteryPT = nullptr;
    eng::Sprite* WifiS = nullptr;
    eng::Sprite* NetTypeS = nullptr;
    eng::Scale9Sprite* SidePanelBg = nullptr;
    eng::Menu* SideMenu = nullptr;
    eng::Scale9Sprite* MatchInfoBg = nullptr;
    eng::Label* MatchNameL = nullptr;
    eng::Label* MatchRankL = nullptr;
    eng::Scale9Sprite* MatchTimeBg = nullptr;
    eng::Label* MatchTimeL = nullptr;
    eng::Sprite* RemainBulletBg = nullptr;
    eng::ProgressTimer* RemainBulletPT = nullptr;
    eng::Label* RemainBulletL = nullptr;
    eng::Menu* mainMenu = nullptr;  // the button column and the item buttons
    eng::MenuItemSprite* SideArrowBtn = nullptr;
    eng::MenuItemSprite* ShopBtn = nullptr;
    eng::MenuItemSprite* TalkBtn = nullptr;
    eng::MenuItemSprite* TuoguanBtn = nullptr;
    eng::Sprite* TuoguanCircleS = nullptr;
    TableItemButton* HjhlBtn = nullptr;
    TableItemButton* JmzbBtn = nullptr;
    TableItemButton* ZmzxBtn = nullptr;
    eng::MenuItemSprite* SsdwBtn = nullptr;
    eng::ProgressTimer* SsdwCdPT = nullptr;
    eng::Menu* SsdwMenu = nullptr;
    LoadingCircleLayer* BcjbLoading = nullptr;
    eng::Sprite* LuckyBoxBackS = nullptr;
    eng::Sprite* LuckyBoxFlashS = nullptr;
    eng::Scale9Sprite* LuckyBoxTipBg = nullptr;
    eng::Label* LuckyBoxTipL = nullptr;
    eng::MenuItemSprite* CrabBtn = nullptr;
    SwimFish* crabBody = nullptr;
    eng::Sprite* NewsTipBg = nullptr;
    eng::ClippingNode* NewsClip = nullptr;
    eng::Node* NewsTextNode = nullptr;
    eng::Label* BigTipL = nullptr;
    eng::Label* YellowTipL = nullptr;
    eng::Label* CyanTipL = nullptr;
    LoadingCircleLayer* WaitLoading = nullptr;

    // --- catches, called fish, skill ends and their shows ----------------------------------------
    struct CallFishRecord {
        int fishId;
        int fishType;
        int attachType;
    };
    std::vector<CallFishRecord> callFishRecords;
    // WaterWaveS, or a hidden stand-in wave when the table was built without one.
    eng::Sprite* ensureWaterWave();
    // The shared end of both skills for my seat; `armed` is the skill's next-shot kind.
    void endSkillForMe(NEXTSHOT_BULEET_TYPE armed, bool restartAutoFire, unsigned bulletId);
    void openLevelUpPanel(int level);
    void openRenewalPanel(CannonSprite* mine);
    // Catch steps shared by my catch and another seat's.
    void runCatchDrops(bool mine, CannonSprite* c, const CatchRecord& rec);
    void scheduleTicketCircle(CannonSprite* c, int count, float extraDelay);
};

