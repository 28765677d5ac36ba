// The fishing table's construction, seats and coordinates. Every node the table later shows, hides,
// moves or refills is built once by init, in the order the screen stacks them: the table's own
// nodes and its parts' in turn, so that nodes of the same z-order keep their order.
#include "fishing/table/GameFishingLayer.h"

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/table/TableItemButton.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>

GameFishingLayer* GameFishingLayer::create() { return eng::createNode<GameFishingLayer>(); }

// Clears the open-table pointer only while it still names this table, so that destroying an old
// table leaves a newer one registered.
GameFishingLayer::~GameFishingLayer() {
    clearFishVector();
    if (FishTableDelegate::getOpenTable() == this) FishTableDelegate::setOpenTable(nullptr);
}

// --- construction --------------------------------------------------------------------------------

bool GameFishingLayer::init() {
    // 1. The layer: the screen's size, centred in the window.
    if (!eng::Layer::init()) return false;
    const eng::Size size = getTableScreenSize();
    const float W = size.width;
    const float H = size.height;
    const bool narrow = static_cast<int>(W) == 1080;
    setIgnoreAnchorPointForPosition(false);
    setContentSize(size);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);

    // 2. Initial values (the rest are the members' defaults).
    m_LastShotTime = eng::Clock::nowMillis();
    isCrashCheckOn = true;
    savedCrashCheckOn = true;
    tableCenter = eng::Vec2(W / 2, H / 2);
    UICtr::shareUICtr()->setInGameRoomTime(0);
    Player::currentPlayer()->setIsHurtBoss(false);

    // Apart from the base init, this is the one step that can fail init; it comes first, so none
    // of the parts below is built without the cannons.
    if (!buildWaterAndSeats(W, H, narrow)) return false;
    statusBox_.build(this, W, H);
    menus_.buildSidePanel();
    menus_.buildColumn(W, H);
    // itemMenu_ takes its menu from menus_, so menus_ has to be built first.
    itemMenu_.build(menus_.getButtonMenu(), W);
    menus_.buildTreasureAndCrab(W, narrow);
    news_.build(this, W);
    catchShows_.build();
    buildTipsAndLabels(W, H, narrow);
    matchBar_.build(this, W, H);
    aims_.build(W, H);

    // The full-table waiting spinner.
    WaitLoading = LoadingCircleLayer::createWithSize(eng::Size(W, H), eng::Color4B(0, 0, 0, 125));
    // Z-order 10 keeps the spinner above the water (6), the cannons (7) and the labels (8); a
    // failed create leaves the table without one.
    if (WaitLoading) {
        WaitLoading->setMsgTimeOut(180);
        WaitLoading->setIgnoreAnchorPointForPosition(false);
        WaitLoading->setAnchorPoint({0.5f, 0.5f});
        WaitLoading->setPosition(W / 2, H / 2);
        addChild(WaitLoading, 10);
        WaitLoading->setVisible(false);
    }

    // The match ranking: seats 1..4, nobody seated.
    rankList.clear();
    // updatePlayerRankByScore works only with exactly four entries, so each seat gets one even
    // while it is empty.
    for (int seat = 1; seat <= 4; ++seat) rankList.push_back({static_cast<PlayerPos>(seat), false, 0, 0});
    return true;
}

bool GameFishingLayer::buildWaterAndSeats(float W, float H, bool narrow) {
    // A 4 x 3 grid of half-transparent animated water.
    for (float y : {160.f, 480.f, 800.f}) {
        for (float x : {160.f, 480.f, 800.f, 1120.f}) {
            eng::Sprite* water = TableArt::sprite("water_0.png");
            water->setPosition(x, y);
            water->setScale(2.0f);
            water->setOpacity(128);
            addChild(water, 6);
            TableArt::runIf(water, TableArt::loopedFrames("water_%d.png", 0, 31, 0.15f));
        }
    }

    // The wave that sweeps over the table at a scene change, waiting beyond the right edge.
    WaterWaveS = TableArt::sprite("waterWave_0.png");
    // Half its own width past the edge: with W = 1280 a wave 200 wide has its centre at 1380 and
    // its left side at 1280.
    WaterWaveS->setPosition(W + WaterWaveS->getContentSize().width / 2, H / 2);
    TableArt::runIf(WaterWaveS, TableArt::loopedFrames("waterWave_%d.png", 0, 1, 0.2f));
    WaterWaveS->setVisible(false);
    addChild(WaterWaveS, 7);

    // Seats: cannons hidden until a player sits down, each with its pulsing empty-seat marker; a
    // 1080-wide screen moves them in and scales them.
    for (int seat = 1; seat <= 4; ++seat) {
        // Screen seats 1 and 2 are at the top, 3 and 4 at the bottom; odd ones are at the left.
        // That puts x at 265 or 1015 for W = 1280, and at 230 or 850 for the narrow 1080.
        const bool top = seat <= 2;
        const bool left = seat % 2 == 1;
        const float x = narrow ? (left ? W / 4 - 40 : 3 * W / 4 + 40) : (left ? 265 : W - 265);
        const auto pos = static_cast<PlayerPos>(seat);
        // These settings last until playerComeIn sets the player's level and type. A null cannon
        // ends init, so later code such as hideAllCannons uses seatCannons without a check.
        CannonSprite* cannon = CannonSprite::createCannon(pos, 2, BARREL_TWO, CANNON_NORMAL, 1, 0);
        if (!cannon) {
            eng::log("GameFishingLayer: the cannon of seat %d cannot be built", seat);
            return false;
        }
        cannon->setAnchorPoint({0.5f, 0});
        cannon->setPosition(x, top ? H : 0);
        if (narrow) cannon->setScale(0.85f);
        addChild(cannon, 7);
        cannon->setCannonStaticLAndName();
        cannon->setVisible(false);
        seatCannons[seat - 1] = cannon;

        eng::Sprite* marker = TableArt::sprite("waitJoin.png");
        // The anchor is on the outer side, so the whole marker stays 10 units inside the edge:
        // with H = 720 a top one hangs down from 710.
        marker->setAnchorPoint({0.5f, top ? 1.0f : 0.0f});
        marker->setPosition(x, top ? H - 10 : 10);
        addChild(marker, 7);
        marker->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(1, 210), eng::FadeTo::create(1, 100), nullptr)));
        waitJoinS[seat - 1] = marker;
    }
    return true;
}

void GameFishingLayer::buildTipsAndLabels(float W, float H, bool narrow) {
    // The idle-leave warning with its digits.
    LeftGameTipBg = TableArt::sprite("leftGameTipBg.png");
    LeftGameTipBg->setPosition(W / 2, H / 2);
    LeftGameTipBg->setVisible(false);
    if (narrow) LeftGameTipBg->setScale(0.85f);
    addChild(LeftGameTipBg, 8);
    LeftGameNumA = eng::Label::createWithCharMap("CatchNum.png", 48, 54, '0');
    // Falls back to a text label when the digit label cannot be made, so the calls below have an
    // object to work on.
    if (!LeftGameNumA) LeftGameNumA = TableArt::label("", 30);
    LeftGameNumA->setAnchorPoint({0.5f, 0.5f});
    LeftGameNumA->setScale(0.68f);
    LeftGameNumA->setPosition(619, 30);
    LeftGameTipBg->addChild(LeftGameNumA);

    // Labels for tips and countdowns.
    BigTipL = TableArt::label("", 35);
    BigTipL->setName("BigTipL");
    BigTipL->setAnchorPoint({0.5f, 0.5f});
    BigTipL->setPosition(W / 2, 150);
    // Hidden by opacity and not by setVisible like the two tips below: showing it means raising
    // the opacity.
    BigTipL->setOpacity(0);
    addChild(BigTipL, 8);
    CountdownL = TableArt::ttf("", 30);
    CountdownL->setTextColor(eng::Color4B(250, 80, 80, 255));
    CountdownL->enableOutline(eng::Color4B(50, 50, 50, 255), 2);
    CountdownL->setAnchorPoint({0.5f, 0.5f});
    // Just a starting x: layOutMySide replaces it with that of the button from getBcjbBtn.
    CountdownL->setPosition(265, 100);
    addChild(CountdownL, 8);
    YellowTipL = TableArt::ttf("", 30);
    YellowTipL->setTextColor(eng::Color4B(255, 238, 71, 255));
    YellowTipL->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    YellowTipL->setPosition(W / 2, 350);
    YellowTipL->setVisible(false);
    addChild(YellowTipL, 8);
    CyanTipL = TableArt::ttf(UICtr::getMLWById(1029), 30);
    CyanTipL->setTextColor(eng::Color4B(0, 255, 254, 255));
    CyanTipL->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    CyanTipL->setPosition(W / 2, 400);
    CyanTipL->setVisible(false);
    addChild(CyanTipL, 8);
}

// --- seats and coordinates ---------------------------------------------------------------------

eng::Size GameFishingLayer::getTableScreenSize() const {
    eng::Size s = UICtr::shareUICtr()->getMyScreenSize();
    // If either side is zero or negative both are replaced, so a half-known size is never mixed
    // with the default.
    if (s.width <= 0 || s.height <= 0) s = eng::Size(1280, 720);
    return s;
}

int GameFishingLayer::getOnLineId() const { return UICtr::shareUICtr()->getOnLineId(); }

int GameFishingLayer::currentRoomBelongToRoomType() const { return roomClassOf(m_RoomType); }

const NewRoomConfig* GameFishingLayer::getRoomTypeRow() const {
    // Looks the room up under the fixed id 1, not under getOnLineId.
    return NewRoomList::getConfigByRoomIdOnlineId(m_RoomType, 1);
}

void GameFishingLayer::setServerPostion(int serverSeat) {
    // An out-of-range number leaves both stored seats as they were: serverSeat_ holds the server's
    // number, m_MyPostion the screen seat derived from it.
    if (serverSeat < 1 || serverSeat > 4) {
        eng::log("GameFishingLayer: server seat %d ignored", serverSeat);
        return;
    }
    serverSeat_ = serverSeat;
    m_MyPostion = static_cast<PlayerPos>(getGamePosByServerPos(serverSeat));
}

// Mirrors a point through the centre when the open table is turned: on 1280 x 720, (100, 50)
// becomes (1180, 670). Applying it twice gives the point back; with no table found the point is
// unchanged.
eng::Vec2 GameFishingLayer::changePosByPos(const eng::Vec2& p) {
    auto* table = UICtr::shareUICtr()->find<GameFishingLayer>(kLayerKey);
    if (!table || !table->isTableTurned()) return p;
    const eng::Size s = table->getTableScreenSize();
    return eng::Vec2(s.width - p.x, s.height - p.y);
}

WallSide GameFishingLayer::isRectOutWall(const eng::Vec2& p) const {
    // Inclusive: a point on an edge is already beyond it.
    const eng::Size s = getTableScreenSize();
    // The corners are settled inside the two x tests, so the y tests further down see only points
    // strictly between left and right. On a height of 720, (0, 720) is top left and (5, 720) is
    // top.
    if (p.x <= 0) return p.y >= s.height ? WALL_TOP_LEFT : p.y <= 0 ? WALL_BOTTOM_LEFT : WALL_LEFT;
    if (p.x >= s.width) return p.y >= s.height ? WALL_TOP_RIGHT : p.y <= 0 ? WALL_BOTTOM_RIGHT : WALL_RIGHT;
    if (p.y <= 0) return WALL_BOTTOM;
    if (p.y >= s.height) return WALL_TOP;
    return WALL_INSIDE;
}

eng::Sprite* GameFishingLayer::getWaitJoinMarker(int screenSeat) const {
    return screenSeat >= 1 && screenSeat <= 4 ? waitJoinS[screenSeat - 1] : nullptr;
}

// Seats a player, or empties the seat when player is null. The seat arrives in server numbering
// and is turned into a screen seat first. For the local player it also lays out the buttons from
// m_MyPostion, so setServerPostion has to run before it.
void GameFishingLayer::playerComeIn(Player* player, int serverSeat, int cannonLevel, CANNOT_TYPE type, int itemLevel,
                                    int extra) {
    CountdownL->setString("");
    const int screenSeat = getGamePosByServerPos(serverSeat);
    CannonSprite* cannon = getCannonByPos(screenSeat);
    if (!cannon) return;
    cannon->setPlayer(player);
    cannon->showPlayerInfo();
    if (!player) {
        cannon->setVisible(false);
        waitJoinS[screenSeat - 1]->setVisible(true);
        return;
    }
    cannon->setLevel(cannonLevel);
    cannon->setVisible(true);
    waitJoinS[screenSeat - 1]->setVisible(false);
    cannon->setCannonType(type, itemLevel, false, extra);
    cannon->setCannonEnvironmentByRoomType(m_RoomType);
    cannon->forceStopGoldsStatistic();
    // Another player's arrival ends here with a sound; what follows concerns the local player's
    // own controls.
    if (player->getUserId() != Player::currentPlayer()->getUserId()) {
        UICtr::playEffect("cannon_change_kind.mp3", false, false);
        return;
    }
    // In a room of class 1 the cannon-change handler is run as if its button had been touched,
    // with no sender.
    if (serverSeat == serverSeat_ && currentRoomBelongToRoomType() == 1) cannon->changeCannonBtnTouched(nullptr);
    layOutMySide();
    updateBcjbBtnVisible();
}

void GameFishingLayer::layOutMySide() {
    const float W = getTableScreenSize().width;
    const bool narrow = static_cast<int>(W) == 1080;
    // Screen seat 3 has my cannon at the left: my buttons go to the right edge and back.
    const bool myCannonAtLeft = static_cast<int>(m_MyPostion) == 3;
    menus_.layOutFor(myCannonAtLeft, W, narrow);
    itemMenu_.layOutFor(myCannonAtLeft, W);
    // Read after both menus are laid out, because the button may just have changed sides.
    CountdownL->setPositionX(getBcjbBtn()->getPositionX());
}

void GameFishingLayer::hideAllCannons() {
    // Changes visibility only and does not take the players off the cannons.
    for (int i = 0; i < 4; ++i) {
        seatCannons[i]->setVisible(false);
        waitJoinS[i]->setVisible(true);
    }
}

void GameFishingLayer::showPlayerWealth() {
    CannonSprite* mine = getMyCannon();
    if (!mine) return;
    const Player* me = Player::currentPlayer();
    mine->updateGold(me->getGameGold());
    mine->updateZS(me->getDimondNum());
}

void GameFishingLayer::endMyShot() {
    if (CannonSprite* mine = getMyCannon()) mine->endShot();
}

void GameFishingLayer::setRoomEnvironmentByRoomType(RoomType type) { environment_.apply(static_cast<int>(type)); }

void GameFishingLayer::updatePlayerRankByScore(int screenSeat, int score) {
    // Ranks are given only in room types 61 to 64 and need the full list from init.
    if (rankList.size() != 4 || m_RoomType < 61 || m_RoomType > 64) return;
    for (auto& e : rankList) {
        if (static_cast<int>(e.seat) == screenSeat) e.score = score;
        CannonSprite* c = getCannonByPos(e.seat);
        e.hasPlayer = c && c->isHavePlayer();
    }
    std::stable_sort(rankList.begin(), rankList.end(), sortByScore);
    // Equal scores share a rank and the next one skips ahead: sorted scores 50, 50, 30 get ranks
    // 1, 1, 3.
    for (size_t i = 0; i < rankList.size(); ++i) {
        rankList[i].rank = (i > 0 && rankList[i].score == rankList[i - 1].score) ? rankList[i - 1].rank
                                                                                 : static_cast<int>(i + 1);
    }
    // The second sort comes after the ranks are given, so it reorders the list without changing
    // any rank; being stable, it keeps the score order among entries it treats as equal.
    std::stable_sort(rankList.begin(), rankList.end(), sortByPlayer);
    for (const auto& e : rankList) {
        if (CannonSprite* c = getCannonByPos(e.seat)) c->setRankingInDKSRoom(e.rank);
    }
}

// --- bullets and the shot ring -------------------------------------------------------------------

void GameFishingLayer::removeBullet(BulletSprite* bullet) {
    if (!bullet) return;
    // Leaving the seat's list and the parent can drop the last other references, so one is held
    // until both are done. Callers must not use the bullet afterwards unless they hold a reference
    // of their own.
    bullet->retain();
    // Bullet ids are only unique within a seat: only the bullet's own seat forgets it.
    if (CannonSprite* c = getCannonByPos(bullet->getPlayerPos())) c->getBullets().erase(bullet->getID());
    bullet->removeFromParent();
    bullet->release();
}

void GameFishingLayer::onCannonShot(unsigned bulletId, int64_t sendTime) {
    // The slot is the shot count modulo the ring size, taken before counting: shots 0 to kSize - 1
    // fill the ring and shot kSize overwrites slot 0.
    statusBox_.recordShot(m_ShotBulletNum % ShotRing::kSize, bulletId, sendTime);
    ++m_ShotBulletNum;
}

void GameFishingLayer::updateBulletNum() {
    // A negative count leaves the display as it is, while 0 is still shown.
    if (m_BulletNum < 0) return;
    statusBox_.showRemainingShots(m_BulletNum, maxBulletNum);
}

// --- the parts' rules that read the table's state ------------------------------------------------

void GameFishingLayer::setTuoGuanZMZXisVisible(bool autoFire, bool preciseAim) {
    m_IsTGisVisible = autoFire;
    menus_.showAutoFireButton(autoFire);
    itemMenu_.showPreciseAim(preciseAim);
}

// A tracking electromagnetic bullet reached its goal fish: the fish and the chain that jumps on
// from it are reported together, for my own bullets only (another seat's bullet ids are not
// mine to report), and the lightning hops along the chain.
void GameFishingLayer::showdcpZMZX(BulletSprite* bullet, FishSprite* goalFish) {
    if (!bullet || !goalFish) return;
    std::vector<uint32_t> ids{static_cast<uint32_t>(goalFish->getFishID())};
    std::vector<FishSprite*> chain;
    std::vector<FishSprite*> candidates;
    if (CannonTypes::familyOf(bullet->getCannonType()) == CannonFamily::ELECTRO && bullet->getIsCountSecondFish()) {
        chainSearch(bullet, goalFish, chain, candidates);
        for (FishSprite* f : chain) ids.push_back(static_cast<uint32_t>(f->getFishID()));
    }
    // Cleared only after the test above has read it: another call for the same bullet then reports
    // the goal fish alone.
    bullet->setIsCountSecondFish(false);
    if (bullet->getPlayerPos() == static_cast<int>(m_MyPostion)) CannonMessages::sendHitFish(bullet->getID(), ids);
    // Drawn for bullets of any seat; the test is on the fish's own kill type, not on the bullet's
    // family, and the chain may be empty.
    if (goalFish->getKillBulletType() == BARREL_ELECTRO) catchShows_.drawChainLightning(goalFish, chain, true);
}

void GameFishingLayer::changeBg(eng::Node* node) {
    shootingEnabled = true;
    deleteNode(node);
}

void GameFishingLayer::closeCannonStaticGolds() {
    for (const Pos_Rank& e : rankList) {
        CannonSprite* c = getCannonByPos(e.seat);
        if (c && c->isHavePlayer()) c->staticGoldsEnd();
    }
}

bool GameFishingLayer::isZmzxBtnVisible() const {
    TableItemButton* button = getZmzxBtn();
    return button && button->isVisible();
}

void GameFishingLayer::showTipPanel(const std::string& text, int type, std::function<void()> onOk) {
    // An empty function gets a panel without a handler; wrapped in the lambda below, it would
    // throw std::bad_function_call when called.
    if (!onOk) {
        TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, static_cast<TipPanelType>(type));
        return;
    }
    TipPanel::showTPNew(
        text.c_str(), [onOk](eng::Ref*) { onOk(); }, static_cast<TipPanelType>(type));
}

void GameFishingLayer::chooseTRFromGL() {
    // The lobby's own offer: the table closes, the hall is told, and a room that fits is taken.
    if (auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer)) {
        lobby->chooseTRFromGL(nullptr);
    } else {
        eng::log("GameFishingLayer: no lobby to move to a higher room");
    }
}

std::string GameFishingLayer::getMLWById(int id) { return UICtr::getMLWById(id); }
