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
#include "shell/DRBasePanelDelegate.h"

namespace eng {
class Action;
class Event;
class Label;
class Touch;
class Sprite;
}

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

class GameFishingLayer : public eng::Layer,
                         public DRBasePanelDelegate,
                         public CannonTableDelegate,
                         public CDrenakServerDelg {
public:
    static constexpr int kLayerKey = 5;
    static constexpr int kShotRing = 50;
    // Requests of the table.
    static constexpr uint16_t kLeaveTable = 44003;
    static constexpr uint16_t kGetGlobalMsg = 44053;
    static constexpr uint16_t kCheckBulletNum = 44097;
    static constexpr uint16_t kQueryMatchRanking = 46010;

    static GameFishingLayer* create();
    GameFishingLayer() = default;
    ~GameFishingLayer() override;
    bool init() override;

    void activate() override;
    void deactivate() override;

    // --- properties ------------------------------------------------------------------------------
    FH_PROPERTY(bool, IsBcjbing, false)
    FH_PROPERTY(int64_t, WaitSitDownTime, -1)
    FH_PROPERTY(int, ShotBulletNum, 0)
    FH_PROPERTY_EX(int64_t, LastShotTime, 0, , override)
    FH_PROPERTY(int, TableId, 0)
    FH_PROPERTY_EX(bool, IsAutoShotting, false, override, override)
    FH_PROPERTY_EX(bool, IsAutoShotStats, false, override, )
    FH_PROPERTY_EX(bool, IsLSLZPCacShot, false, , override)
    FH_PROPERTY(bool, IsHJDTBeUse, false)
    FH_PROPERTY(bool, IsTGisVisible, true)
    FH_PROPERTY(bool, IsSCisVisible, true)
    FH_PROPERTY_EX(int, BulletNum, 10000, override, override)
    FH_PROPERTY_EX(NEXTSHOT_BULEET_TYPE, BulletTpye, NEXTSHOT_ORDINARY, , override)
    FH_PROPERTY_EX(int, RoomType, 1, override, )
    FH_PROPERTY_EX(int, RoomId, 0, override, )
    FH_PROPERTY(int, SceneID, 0)
    FH_PROPERTY_EX(PlayerPos, MyPostion, static_cast<PlayerPos>(3), override, )

public:
    // --- seats and coordinates -------------------------------------------------------------------
    // Stores my server seat and my screen seat (3 or 4); seats 1 and 2 turn the table.
    void setServerPostion(int serverSeat);
    int getServerPostion() const override { return serverSeat_; }
    // A point mirrored through the screen centre when the table is turned.
    eng::Vec2 changePosByPos(const eng::Vec2& p) const;
    // The screen edge or corner a point lies beyond, 0 inside.
    WallSide isRectOutWall(const eng::Vec2& p) const;
    // Seats a player (null empties the seat) at a server seat; a seat outside 1..4 changes nothing.
    void playerComeIn(Player* player, int serverSeat, int cannonLevel, CANNOT_TYPE type, int itemLevel, int extra);
    void hideAllCannons();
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

    // --- leaving ---------------------------------------------------------------------------------
    void leftGameLayer();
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

    // --- fish spawning and scenes ---------------------------------------------------------------
    // One fish of the spawn push: created, placed at `start`, listed and set on its path.
    void addRandomFish(int fishId, int fishType, int attachType, const eng::Vec2& start, const eng::Vec2& p1,
                       const eng::Vec2& p2, const eng::Vec2& p3, int durationMs, int delayMs, int lineId);
    // The scene's fish still alive (ids in `alive`: u16 count, then u16 ids), `elapsedMs` into the scene.
    void addSceneFish(int elapsedMs, const uint8_t* alive, size_t aliveLen);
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

    // --- what the fish and cannons ask of the table ---------------------------------------------
    eng::Node* getTableNode() override { return this; }
    bool isTableActive() const override { return active_; }
    bool isTableTurned() const override { return serverSeat_ == 1 || serverSeat_ == 2; }
    eng::Size getTableScreenSize() const override;
    int currentRoomBelongToRoomType() const override;
    void removeFish(FishSprite* fish) override;
    void showFishDieRippleTx(const eng::Vec2&) override {}
    void showFishDieRedLightTx(const eng::Vec2&) override {}
    void showJBBombAnimation(const eng::Vec2&) override {}
    void shakeScreen() override {}
    void showExplosionEffect() override {}
    void showMiddeFishStatisticTXByParameter(int, int, const eng::Vec2&, const eng::Vec2&, int, float) override {}
    void showGoldNumRollTx(int, const eng::Vec2&, const eng::Vec2&, float, int) override {}
    void showGoldTx2(int) override {}
    int getOnLineId() const override;
    void updateBulletNum() override {}
    bool getIsShotEnabled() const override { return shootingEnabled; }
    void onCannonShot(unsigned bulletId, int64_t sendTime) override;
    void removeBullet(BulletSprite* bullet) override;
    const eng::Vector<FishSprite*>& getFishVector() const override { return fishVector; }
    void closeTuoguan() override;
    void tuoguanBtnTouched(eng::Ref* sender) override;
    void setTuoguanEnable(bool enabled) override { tuoguanEnabled = enabled; }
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
    eng::Sprite* getBcjbBtn() const { return BcjbBtn; }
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
    void onCatch(int id, MsgParam& param);
    void runCatch(bool mine, CannonSprite* cannon, const CatchRecord& rec);
    void showBaoji();
    void sendPlain(uint16_t id);
    void sendWithWord(uint16_t id, uint32_t word, int width);
    void onAddFish(MsgParam& param);
    void onSwitchScene(MsgParam& param);
    // The price of one of my shots in gold.
    int myShotCost() const;
    // Firing goes on for a new lock-on target, or stops when the touch found none.
    void lockOnTouch(CannonSprite* cannon, const eng::Vec2& p);
    void placeSceneFish(int elapsedMs, const uint8_t* alive, size_t aliveLen, bool filter);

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

    eng::Sprite* PhoneInfoBg = nullptr;
    eng::Label* TimeL = nullptr;
    eng::Sprite* PingS = nullptr;
    eng::Label* PingL = nullptr;
    eng::Sprite* BcjbBtn = nullptr;
    eng::Sprite* BaojiS = nullptr;
    eng::Sprite* LeftGameTipBg = nullptr;
    eng::Label* LeftGameNumA = nullptr;
    eng::Label* CountdownL = nullptr;
    eng::Sprite* StartS = nullptr;
    eng::Sprite* SightingIcon = nullptr;
    eng::Sprite* LuckyBoxBtn = nullptr;
};

