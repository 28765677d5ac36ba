#pragma once
// The cannon of one seat of the fishing table together with what the seat shows around it: the
// player's plate (head button, name, level and experience bar), the counters of the room kind,
// the platform with its barrel, the level buttons and the switch button. The table creates one per
// screen seat and keeps it for its whole life; an empty seat keeps its cannon with empty texts.
//
// The cannon fires the local player's shots (startShot / shot / endShot), replays other players'
// shots (showShot), keeps its bullets in flight in a map by bullet id and bounces them off the
// screen edges when the table asks (changeBulletDirection). Its node is rebuilt on every change of
// cannon kind and keeps the barrel's angle across rebuilds.
#include "data/Property.h"
#include "engine/base/Map.h"
#include "engine/base/Types.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonEnergyGauge.h"
#include "fishing/cannon/CannonGoldShows.h"
#include "fishing/cannon/CannonKinds.h"
#include "fishing/cannon/CannonMotion.h"
#include "fishing/cannon/CannonSeatPlate.h"
#include "fishing/cannon/CannonSwitcher.h"
#include "fishing/fish/FishCannonDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Animation;
class Label;
class Menu;
class MenuItem;
class ProgressTimer;
class Ref;
} // namespace eng

class CannonTableDelegate;
class FishSprite;
class NewRoomConfig;
class Player;
class PlayerHeadItem;
enum WallSide : int;

class CannonSprite : public eng::Sprite, public FishCannonDelegate, protected CannonSeatPlate, private CannonPlateHost {
public:
    // No aimed point of the bomb cannon: far outside any screen.
    static const eng::Vec2 ERROR_GL_TOUCH_POINT;
    // Length in points of a bullet's straight flight (5 seconds for most kinds: 800 points a second).
    static constexpr int kBulletSpeed = CannonTypes::kBulletSpeed;
    // A local shot is refused while more bullets than this are in flight.
    static constexpr int kBulletMaxCount = CannonTypes::kBulletCap;
    // A replayed shot is dropped while more bullets than this are in flight.
    static constexpr int kReplayMaxCount = 40;
    // Replayed shots of one seat closer together than this are dropped (ms).
    static constexpr int64_t kReplayMinGapMs = 250;
    // The level menu's items, the energy button, the bomb's muzzle fire, the vortex aiming beam.
    static constexpr int kAddTag = 1;
    static constexpr int kMinusTag = 2;
    static constexpr int kSwitchTag = 3;
    static constexpr int kEnergyButtonTag = CannonEnergyGauge::kButtonTag;
    static constexpr int kMuzzleFireTag = 887;
    static constexpr int kVortexBeamTag = 1001;
    // The laser's aiming line on the table while its skill is armed (the vortex beam's place).
    static constexpr int kLaserAimTag = 1001;
    // The mark of an armed skill on the energy button, and the charge particles on the barrel of
    // the laser and the hurricane cannon.
    static constexpr int kArmedMarkTag = CannonMotion::kMarkTag;
    static constexpr int kLaserParticlesTag = 200;
    static constexpr int kHurricaneParticlesTag = 201;
    // The table's icon of a caught full-screen bomb fish, which the bomb settlement moves.
    static constexpr int kBombIconTag = 1112;
    // The gauge's fill action on the energy bar.
    static constexpr int kGaugeFillTag = CannonEnergyGauge::kFillTag;
    // The speed wrappers of the vortex cannon's idle effect sprites.
    static constexpr int kIdleSpeedTag = CannonMotion::kIdleSpeedTag;
    // Effect-sprite slots 1..11 of the special cannons; slot 6 is the gauge's surface line.
    static constexpr int kEffectSlots = CannonMotion::kSlots;
    // The 60 s hold of another seat's timed cannon.
    static constexpr int kTimedHoldTag = 7101;
    // The golden conch's data kept for the table: the buffer and the most a message fills of it.
    static constexpr size_t kConchBufferSize = 120;
    static constexpr size_t kConchCopyLimit = 100;
    // Seconds a timed cannon lasts on the local seat before its countdown, and the countdown's
    // steps of 0.05 s.
    static constexpr float kTimedHoldSeconds = 50;
    static constexpr int kCountdownSteps = 200;
    // At most this many coins stand in one coin post.
    static constexpr int kCoinPostMaxCoins = CannonGoldShows::kCoinPostMaxCoins;

    static CannonSprite* createCannon(PlayerPos seat, int level, BarrelNum barrels, CANNOT_TYPE type, int itemLevel,
                                      int energyPercent);
    ~CannonSprite() override;

    using eng::Sprite::init;
    virtual bool init(PlayerPos seat, int level, BarrelNum barrels, CANNOT_TYPE type, int itemLevel, int energyPercent);

    FH_PROPERTY(BarrelNum, BarrelNum, BARREL_TWO)
    FH_PROPERTY_EX(PlayerPos, TypeByPos, static_cast<PlayerPos>(3), override, )
    FH_PROPERTY(FishSprite*, GoalFish, nullptr)

public:
    virtual Player* getPlayer() const { return m_Player; }
    // Retains the new player and releases the old one.
    virtual void setPlayer(Player* player);

protected:
    Player* m_Player = nullptr;

    FH_PROPERTY_EX(eng::Vec2, ItemUseTouch, eng::Vec2(), override, )
    FH_PROPERTY(bool, CtMenuIsExist, false)
    FH_PROPERTY(int, Cannonlevel, 1)
    FH_PROPERTY(int, CannonEnergyPer, 0)
    FH_PROPERTY(int, ZmzxFishId, 0)
    FH_PROPERTY(PlayerHeadItem*, PlayerHI, nullptr)
    FH_PROPERTY(eng::Sprite*, CannonName, nullptr)
    FH_PROPERTY(eng::Sprite*, CannonBarrel, nullptr)
    FH_PROPERTY(bool, IsAcceptTouchLogic, true)
    FH_PROPERTY(eng::Vec2, GLTouchPos, ERROR_GL_TOUCH_POINT)
    FH_PROPERTY(int, ZDPShotInterval, 0)
    FH_PROPERTY(bool, IsCanStatisticsGoldNum, false)
    FH_PROPERTY(int, StatisticBulletId, -1)
    FH_PROPERTY(int, StatisticAllGold, 0)
    FH_PROPERTY(int, StatisticGold, 0)
    FH_PROPERTY(int, QPZDearnGold, 0)
    FH_PROPERTY(int, GoldCoinNum, 0)
    FH_PROPERTY_EX(int, SilverCoinNum, 0, override, override)
    FH_PROPERTY(int, RemainBulletByIconNum, 0)
    FH_PROPERTY(int, RemainBulletNum, 0)
    FH_PROPERTY(int, RemainShotNum, 0)
    FH_PROPERTY(int, RemainZTPShotNum, -1)
    FH_PROPERTY(bool, IsCannonSwitch, true)
    FH_PROPERTY(bool, IsRobotUsed, false)
    FH_PROPERTY(FishSprite*, LockFish, nullptr)
    FH_PROPERTY(int, AiSearchLvl, 1)
    FH_PROPERTY(int, MatchScore, 0)
    FH_PROPERTY(bool, IsJihuoGZItem, false)
    FH_PROPERTY(int, EffectId, 0)

public:
    // --- seat ------------------------------------------------------------------------------------
    // The current cannon kind and the bullet level (the gold one shot costs).
    CANNOT_TYPE getCannonType() const { return cannonType; }
    int getLevel() const { return level; }
    // Rebuilds the cannon node for the current kind.
    void setCannonNode();
    // The bullets in flight by bullet id (retained).
    eng::Map<unsigned int, BulletSprite*>& getBullets() { return bullets; }
    // Removes every bullet in the map from its parent and empties the map.
    void clearBullets();
    bool isHavePlayer() const { return m_Player != nullptr; }
    void setHeadItemEnable(bool enabled);
    // Action callbacks: removes a node from its parent; turns a node by a further 40 degrees.
    void deleteNode(eng::Node* node);
    void setRotation(eng::Node* node);
    using eng::Sprite::setRotation;
    // Timer callback: hides the precise-aim effect.
    void hideZMZXSBySche(float dt);
    // The head button: opens another player's card and asks for the player's info.
    void headItemTouched(eng::Ref* sender);

    // --- levels, barrels and aim ---------------------------------------------------------------
    void addBtnTouched(eng::Ref* sender);
    void minusBtnTouched(eng::Ref* sender);
    // Level and label, and for the normal cannon its barrels (the callers send the level).
    virtual void setLevel(int level);
    void sendLevelChangeMsg(int level);
    // Back to the level held before a skill when the room allows it (sent when it changes).
    virtual void setLevelBeforeCannonSwitch();
    // The normal cannon's barrel for 2 or 3 barrels; anything else changes nothing.
    void updateBarrelNum(BarrelNum barrels);
    // Turns the barrel towards a point given relative to the cannon.
    virtual void updateBarrelDirection(const eng::Vec2& point);
    // The barrel a shot at `angle` leaves from: 0 none, 1 the middle (or only) one, 2 and 3 the sides.
    int getBulletPosByCannonAngle(float angle) const;
    bool checkIsCanShot() const;
    // -1 after a local shot, else the server's count: the gold or the remaining ammunition.
    virtual void updatePlayerAboutShotParameter(int value);
    // Muzzle flash and fire sound of one shot.
    void cannonFire();
    void setCannonLevelVisible(bool visible);
    void setCannonLevelIsSwitch(bool levelButtonsOnly);
    // The gold one shot costs; the scatter cannon's threefold price counts only for the check.
    int shotCost(bool withScatterFactor) const;

    // --- firing --------------------------------------------------------------------------------
    // Fires at once and then every `interval` seconds (single-shot kinds fire once).
    virtual void startShot(float interval);
    // One shot; the firing timer's callback.
    virtual void shot(float dt);
    // Stops firing and brings back the idle animation.
    virtual void endShot();
    // Replays another seat's shot: barrel turn, the bullets, then the idle animation.
    virtual void showShot(float angle, int bulletId, CANNOT_TYPE type);
    virtual void otherShot(int bulletId);

    // --- bullets -------------------------------------------------------------------------------
    // Bounces a bullet of this seat off the edge it crossed.
    virtual void changeBulletDirection(BulletSprite* bullet, WallSide side);
    // End of a bullet's flight to a locked fish: its net, and the hit report.
    virtual void gzBulletStop(BulletSprite* bullet);

    // --- cannon kinds --------------------------------------------------------------------------
    // Switches to `type` at `itemLevel` (1..10, the sakura cannon 1..7; other values change
    // nothing), remembering what to return to after a skill, and rebuilds the node.
    virtual void setCannonType(CANNOT_TYPE type, int itemLevel, bool startTimer, int energyPercent);
    bool playerIsHaveCannonFromType(CANNOT_TYPE type) const;
    bool isHaveCannonById(int itemId) const;
    // Removes every 5 and 22 from the local player's owned cannon kinds.
    void removeCannonTypeFromPlayerCannonTypeVec();
    // Removes every `type` from the local player's owned cannon kinds, clearing the skill-item
    // kind in use for each.
    static void removeOwnedType(int type);
    // The renewal panel of an expired cannon item, at the item's level in use.
    static void openRenewalPanel(int itemId);
    // Back from the drill cannon after its shot.
    virtual void afterZuanTouPaoShot();
    virtual void changeCannonBtnTouched(eng::Ref* sender);
    virtual void cancelChooseCAnnon();
    virtual void setUseCannonByType(CANNOT_TYPE type);
    virtual void cannonSwithInBackpackByItemIdAndLevel(int itemId, int itemLevel);
    virtual void usePangXieItemById(int itemId);
    virtual void buyCannonByCannonId(int itemId);
    virtual void setCannonCountdown();

    // --- seat display --------------------------------------------------------------------------
    virtual void showPlayerInfo();
    virtual void updateAfterShot();
    // Shows the gold (negative as 0) and stores it in the seat's player.
    virtual void updateGold(int gold);
    virtual void updateZS(int diamonds);
    void updateJQ(int tickets) override;
    virtual void updateMatchScore(int score);
    virtual void setRankingInDKSRoom(int rank);
    virtual void setCannonEnvironmentByRoomType(int roomType);
    virtual void updateBulletNumIcon(int n);
    virtual void updateBulletNumLabel(int n);
    virtual void updateShotsNumLabel(int n);
    virtual void updateZTPShotsShow(int n);
    virtual void showJMZBS();
    void showJiangquanDead(const eng::Vec2& point) override;
    virtual void removeCostPost1();
    virtual void minusCoinPost(float dt);

    // --- energy gauge, skill names, gold statistics --------------------------------------------
    // The statistic label, the skill name and the bomb label, on the table (z 9), hidden.
    virtual void setCannonStaticLAndName();
    virtual void setCannonEnergyPro(float percent, bool showButton);
    virtual void resetCannonEnergyState(CANNOT_TYPE type);
    virtual void showCannonNameIsNeedMove(CANNOT_TYPE type, bool flag);
    virtual void otherShowCannonNameByBulletType(int bulletType);
    virtual void updateStaticGold(CANNOT_TYPE type, int gold);
    virtual void changGoldLabel(float dt);
    virtual void staticGoldsEnd();
    virtual void resetStaticGold();
    virtual void forceStopGoldsStatistic();
    virtual void qpzdJiesuan();
    virtual void changQPZDLabel(float dt);
    virtual void QPZDStaticGoldsEnd();
    virtual void energyBtnBetouched(eng::Ref* sender);
    eng::Label* getStatisticLabel() const { return statisticLabel; }
    eng::Label* getBombLabel() const { return bombLabel; }
    eng::ProgressTimer* getEnergyBar() const { return gauge_.bar(); }
    eng::Menu* getEnergyMenu() const { return gauge_.menu(); }
    // Effect slot 1..11 of the special cannons (slot 6 is the gauge's surface line), or null.
    eng::Sprite* getEffectSprite(int slot) const { return motion_.slot(slot); }
    eng::Sprite* getPedestalSprite() const { return pedestalSprite; }

    // --- idle, recoil and beam animations ------------------------------------------------------
    // The idle loop of the current kind's family, from its row (also the timer callback that
    // brings it back after firing; a kind changed in between plays no idle of its own then).
    virtual void playIdle(float dt);
    // The recoil of one shot, from the current kind's row.
    virtual void cannonShake();
    virtual void setLeisheShotByEnergy(SHOT_STATUE state);

    // --- item shots and seat item effects ------------------------------------------------------
    virtual void onSSDWXuNeng();
    virtual void shotHJDTByItemIdOrBulletTyoe(bool isMine, int itemOrType);
    virtual void shotHJDTNet(eng::Node* projectile, int itemOrType);
    virtual void showHJDTNet(eng::Node* projectile, int itemOrType);
    virtual void showZMZX(bool hideLater);
    virtual void resetGZItem(float dt);
    virtual void throwHailuoAni(PlayerPos seat);
    virtual void showMusic(eng::Node* conch);
    virtual void showHJHLFish(eng::Node* conch);
    // Clears the conch buffer and copies the conch data of a message into it (at most
    // kConchCopyLimit bytes). False, with the buffer left clear, when the called-fish list in the
    // copied bytes does not hold (a record size below 8, or records past the copy).
    bool setConchPayload(const uint8_t* data, size_t len);
    const uint8_t* getConchPayload() const { return conchPayload; }

    // --- gold effects at the seat --------------------------------------------------------------
    virtual void addCoinPost(int gold, int coins);
    virtual void showJiangquanCircle(eng::Node* node, eng::Ref* data);
    void showGoldsEndTx(int goldCoins, int silverCoins) override;
    virtual void playShootPrepareSound(float dt);
    virtual void playScoreTurnSound(float dt);

    // --- what the fish's death show asks of the seat (the seat, item point and silver coins are
    // the properties above) ---------------------------------------------------------------------
    eng::Vec2 getCannonPosition() const override { return getPosition(); }

    const char* typeName() const override { return "CannonSprite"; }
    std::string describe() const override;

protected:
    const CannonGoldShows& goldShows() const { return goldShows_; }
    // The switch popup while it is open, or null.
    eng::Menu* switchPopup() const { return switcher_.menu(); }

    // The skill introduction banner of a kind (shown over the whole screen).
    virtual void showCannonAnimation(CANNOT_TYPE type, bool showBackground);

    // Energy and statistics helpers. A point of the cannon's or of the barrel base's space in the
    // table's space; the sign of the turned seats; the skill-name and label points.
    eng::Vec2 toTable(const eng::Vec2& cannonPoint) const;
    eng::Vec2 barrelBaseToTable(const eng::Vec2& point) const;
    float seatSign() const { return isTurnedSeat() ? -1.0f : 1.0f; }
    eng::Vec2 skillNamePoint() const;
    // Where both labels rest; `byScreenWidth` takes the cannon's own position on a 1280-wide screen.
    eng::Vec2 labelPoint(bool byScreenWidth) const;
    eng::Node* bombIcon() const;
    // The digits' prefix glyphs: ":;<", or "=>?" in room kind 22.
    std::string goldPrefix() const;
    // The tier of an amount for tiers of `perTier` gold (a level from the server times a step, so
    // wider than an int); -1 when a level of 0 leaves no tiers.
    static int tierOf(int amount, int64_t perTier);
    // A new tier of a counter: its sound and the label's pop.
    void announceTier(eng::Label* label, int tier);
    void showSkillName(int type, float delay);
    // The energy gauge of an energy cannon on the barrel, with its bar picture (once), filled to
    // the cannon's energy.
    void buildEnergyGauge(const char* barPicture);
    eng::Sprite* slot(int n) const { return getEffectSprite(n); }
    // The bomb cannon's reload after its recoil (the local seat only).
    void reloadBomb();
    // The end steps of the laser beam on the local seat.
    void laserBeamEndA();
    void laserBeamEndB();

    // The row of the current kind in the cannon table.
    const CannonTypeRow& kind() const { return CannonTypes::row(cannonType); }
    CannonFamily family() const { return kind().family; }
    // The idle loop and its end of tracking and energy gauge, as the kind's row says.
    void idle();

    // The open table, or null.
    static CannonTableDelegate* table();
    // The table's node that bullets and effects go to: the open table, else the cannon's parent.
    eng::Node* effectLayer() const;
    int roomType() const;
    // The room's rule row: normal rooms by room id and line id, others by room kind and line 1.
    const NewRoomConfig* roomRow() const;
    // The local player's seat (the table's own seat), and the local player sitting here.
    bool isLocalSeat() const;
    bool isLocalPlayer() const;
    bool isTurnedSeat() const;
    // 2 or 3 by the 0.7 rule of the room's largest level; 0 when the room gives no rule.
    int barrelsForLevel(int level) const;
    void buildSeat();
    void buildNormalBarrel(BarrelNum barrels, float rotation);
    void buildPlatform(const CannonNodeArt& node);
    void buildSpecialNode();
    void buildLevelMenu(const eng::Vec2& add, const eng::Vec2& minus, const eng::Vec2& sw);
    void startIdleAnimation();
    // Plays the idle animation of the kind after `delay` seconds (replacing a pending one): the
    // one that returns after the local seat stops firing, or after a replayed shot.
    void scheduleIdle(float delay, bool replay);
    void turnBarrelParts(float rotation);
    void chooseLevel(bool up);

    // Firing.
    float muzzleDistance(bool replay) const;
    // Places a bullet `distance` from the cannon in direction `directionDeg` (the upright form).
    void placeBullet(BulletSprite* bullet, float rotation, float distance, float directionDeg) const;
    BulletSprite* makeBullet(float rotation, float distance, float directionDeg) const;
    void flyStraight(BulletSprite* bullet, float seconds, bool intoMap);
    void flyToGoalFish(BulletSprite* bullet, bool replay);
    void addDrillTail(BulletSprite* bullet, bool withSound);
    void trackingShot(bool replay);
    void drawTrackingBolt(FishSprite* fish);
    void vortexShot(BulletSprite* bullet, float r);
    // The vortex bullet's one-second animation.
    static eng::Animation* vortexBulletAnimation();
    void bombShot(BulletSprite* bullet, bool locked, bool replay);
    void bombExplosion(BulletSprite* bullet);
    // Scatter and combo bullets beyond the first; `first` flies here for the combo cannons unless
    // it was launched already. Replayed scatter bullets take the ids after the server's id.
    void extraBullets(BulletSprite* first, float r, bool firstLaunched, bool replay, int replayBulletId);
    bool lockedBarrel(int barrel) const;
    // Whether a bullet fired from the locked barrel flies at the tracking item's fish: not for
    // the one-shot skill items nor the owned combo cannon.
    bool flightLocksOn() const;
    void returnFromItemShot(BulletSprite* bullet);
    void returnFromItemShotOfOtherSeat(BulletSprite* bullet);
    void drillExplosion(BulletSprite* bullet);
    void shakeTableForDrill();
    void rescheduleShot(float interval);

    // Switching.
    // The local seat's countdown of a timed cannon, or another seat's 60 s hold.
    void startTimedHold(bool local);
    void playChangeAnimation();
    // A popup entry touched: the checks of its kind, then the switch.
    void chooseSwitchEntry(CANNOT_TYPE type);
    void openBackpackFromPopup();
    // Tells the server of a switch and makes it: the kind at an item level.
    void switchAndSend(CANNOT_TYPE type, int itemLevel);
    // If the open table's auto-fire is on, it starts again for the new cannon.
    void restartAutoFire();

    // Seat display.
    // The match-room waiting banner on the table's start banner.
    void showWaitingBanner();
    CANNOT_TYPE cannonType = CANNON_NORMAL;
    CANNOT_TYPE typeBeforeSkill = CANNON_NORMAL;
    int itemLevelBeforeSkill = 1;
    CANNOT_TYPE statisticType = CANNON_NORMAL;
    int level = 1;
    int levelBeforeSkill = 1;
    // The last computed barrel angle before clamping (degrees).
    float aimAngle = 0;
    // Time of the last replayed shot (ms).
    int64_t lastReplayTime = 0;

    eng::Map<unsigned int, BulletSprite*> bullets;

    eng::Node* barrelBase = nullptr;
    eng::Sprite* pedestalSprite = nullptr;
    eng::Label* levelLabel = nullptr;
    eng::Menu* levelMenu = nullptr;
    // CannonPlateHost
    void headTouched(eng::Ref* sender) override { headItemTouched(sender); }

    // The pieces the motion moves, and the motion with the effect slots.
    struct Pieces final : CannonPieces {
        explicit Pieces(const CannonSprite& c) : cannon(c) {}
        eng::Sprite* barrel() const override { return cannon.m_CannonBarrel; }
        eng::Sprite* pedestal() const override { return cannon.pedestalSprite; }
        eng::Node* barrelBase() const override { return cannon.barrelBase; }
        const CannonSprite& cannon;
    };
    Pieces pieces{*this};
    CannonMotion motion_{pieces};
    // What the energy gauge asks of the cannon, and the gauge.
    struct GaugeHost final : CannonGaugeHost {
        explicit GaugeHost(CannonSprite& c) : cannon(c) {}
        eng::Node* buttonParent() override { return &cannon; }
        bool mayShowEnergyButton() const override;
        void energyButtonTouched(eng::Ref* sender) override { cannon.energyBtnBetouched(sender); }
        CannonSprite& cannon;
    };
    GaugeHost gaugeHost{*this};
    CannonEnergyGauge gauge_{pieces, motion_, gaugeHost};
    // What the gold shows ask of the seat, and the shows.
    struct ShowHost final : CannonShowHost {
        explicit ShowHost(CannonSprite& c) : cannon(c) {}
        eng::Node* seatNode() override { return &cannon; }
        eng::Node* showerNode() override { return cannon.barrelBase; }
        eng::Node* effectLayer() const override { return cannon.effectLayer(); }
        bool isTurnedSeat() const override { return cannon.isTurnedSeat(); }
        CannonSprite& cannon;
    };
    ShowHost showHost{*this};
    CannonGoldShows goldShows_{showHost};
    // What the switch popup asks of the cannon, and the popup.
    struct SwitchHost final : CannonSwitchHost {
        explicit SwitchHost(CannonSprite& c) : cannon(c) {}
        eng::Node* popupParent() override { return &cannon; }
        bool holdsItem(int itemId) const override;
        void switchEntryChosen(CANNOT_TYPE type) override { cannon.chooseSwitchEntry(type); }
        void backpackEntryChosen() override { cannon.openBackpackFromPopup(); }
        CannonSprite& cannon;
    };
    SwitchHost switchHost{*this};
    CannonSwitcher switcher_{switchHost};
    // The family whose idle the timer brings back.
    CannonFamily pendingIdle = CannonFamily::NONE;
    eng::Sprite* drillChargeSprite = nullptr;
    eng::Sprite* aimEffectSprite = nullptr;

    eng::Sprite* critIcon = nullptr;
    eng::Node* upgradeArmature = nullptr;
    eng::Label* statisticLabel = nullptr;
    eng::Label* bombLabel = nullptr;

    uint8_t conchPayload[kConchBufferSize] = {};
    size_t conchLength = 0;
    eng::Sprite* jmzbBanner = nullptr;
    int countdownCentis = 1000;
    int skillItemId = 0;
    unsigned int soundId = 0;
    int statisticStep = 1;
    int statisticTier = 0;
    int qpzdStep = 1;
    int qpzdShown = 0;
    int qpzdTier = 0;
    // Whether the precise-aim button was shown before an item cannon hid it.
    bool zmzxVisibleBeforeSkill = true;
    // The table's position while the drill does not shake it.
    eng::Vec2 tableRestPosition;
};
