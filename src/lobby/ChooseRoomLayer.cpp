/*
 * Runs the lobby screen: a ring of five room cards, the start and station buttons, the gold and
 * diamond counters and the way into a room. init() builds it; activate() and deactivate() switch
 * its listener, hall messages and timers on and off. A touch either drags the ring, which ends in
 * a snap slide, or counts as a tap that leads to sendEnterRoom() when the room's checks pass.
 * isRoomIdle_ is false during a slide and keeps new touches off the cards. Limits from the room
 * table steer the gold rooms' locks, the card shown first and the entry checks.
 */
#include "lobby/ChooseRoomLayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "fishing/fish/RotateMoveTo.h"
#include "fishing/fish/SwimFish.h"
#include "lobby/RoomSprite.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"
#include "shell/Selectors.h"
#include "shell/ShopScreen.h"
#include "shell/TipPanel.h"
#include "shell/TitleBackground.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr int kTooRichTextId = 7016;
constexpr int kTooPoorTextId = 1003;
const char* const kVipRefusedText = "VIP%d(含)以上才能进入，现在就去升级VIP么？";

// A card in the side look is touchable from within this distance of the centre line; beyond
// the second distance it is at its smallest.
constexpr float kTouchableDistance = 60;
// Between the two distances the scale falls evenly from 1 to kSideScale; checkRoomSpritePos() has
// the slope for these very numbers, so the three change together.
constexpr float kShrinkDistance = 100;
constexpr float kSideScale = 0.8f;
// A card beyond these x positions jumps round the ring.
constexpr float kRingLeft = -140;
constexpr float kRingRight = 1365;
// The snap after a drag takes the first card within this distance of the centre line.
constexpr float kSnapDistance = 153;
constexpr float kSlideSeconds = 0.3f;

// The carousel's place and scale, the narrow screens' smaller scale.
constexpr float kCarouselY = 350;
constexpr float kCarouselScale = 1.05f;
constexpr float kNarrowCarouselScale = 0.86f;
// The start and station buttons stand this far from the right edge.
constexpr float kStartFromRight = 110;
constexpr float kStartY = 90;
constexpr float kStationFromRight = 290;
constexpr float kStationY = 78;
constexpr float kStationScale = 0.75f;

// The lobby's timers while it is open: the decorative fish, the broadcast request, the three
// local tips and the ticker.
constexpr float kFishInterval = 8;
constexpr float kBroadcastInterval = 120;
constexpr float kTip101Interval = 1020;
constexpr float kTip102Interval = 300;
constexpr float kTip103Interval = 660;
constexpr float kTickerInterval = 25;
// The VIP card is locked below this level when the switch "vipRoomCondition" is empty.
constexpr int kDefaultVipRoomLevel = 7;

struct RoomKind {
    RoomType type;
    const char* centredSound;
};
// The index here is the card's index in rooms_. The loops over the first four cards rely on the
// gold rooms standing before the VIP room, and those that take the first fit rely on their order
// too.
const RoomKind kKinds[5] = {{NewbeeRoom, "room_shark.mp3"},
                            {BeginnerRoom, "room_toad.mp3"},
                            {MiddleRoom, "room_likui.mp3"},
                            {ExpertRoom, "room_goku.mp3"},
                            {VipRoom, "room_nezha.mp3"}};

void showText(const std::string& text, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type) {
    TipPanel::showTipPanel(text.c_str(), target, selector, type);
}

const std::string& switchText(const char* name) { return SCList::getConfigByName(name)->scValue; }

// A glow behind a button that loops its five frames; it shows and hides with the button.
void addGlowBehind(eng::Node* button) {
    eng::Sprite* glow = ScreenArt::sprite("kuaisuKS_tx1.png");
    glow->setPosition(ScreenArt::middleOf(button));
    ScreenArt::runIf(glow, ScreenArt::loopedFrames("kuaisuKS_tx%d.png", 1, 5, 0.15f));
    button->addChild(glow, -1);
}

// Two pictures in turn, `delay` each, forever; null when neither has a frame.
eng::Action* alternating(const std::vector<std::string>& names, float delay) {
    eng::Animation* animation = MediaKit::animationOf(names, delay);
    return animation ? eng::RepeatForever::create(eng::Animate::create(animation)) : nullptr;
}

} // namespace

ChooseRoomLayer* ChooseRoomLayer::create() { return eng::createNode<ChooseRoomLayer>(); }

// The release matches the retain in activate() and is due only when the lobby goes away while
// open, as deactivate() has already cleared the pointer otherwise. The director may be gone by
// then, hence the check.
ChooseRoomLayer::~ChooseRoomLayer() {
    if (touchListener_) {
        if (eng::Director* d = eng::Director::getInstance())
            d->getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
    }
}

// --- building -----------------------------------------------------------------------------------

bool ChooseRoomLayer::init() {
    if (!eng::Layer::init()) return false;
    placeAsScreen(this);
    const eng::Size size = getContentSize();
    const bool narrow = size.width == kNarrowWidth;
    buildBackground(size);
    ticker_.build(size);
    buildCarousel(size, narrow);
    // buildCarousel() stops at the first card it cannot make, so a last card in place means that
    // all five exist. Later code uses the cards without a null check.
    if (!rooms_[4]) return false;
    buttons_.build(size, narrow);
    // The header hangs on the function menu, so the buttons have to be built before it.
    header_.build(buttons_.getFuncMenu(), narrow);
    buildStartButtons(size);
    if (eng::MenuItem* backpack = buttons_.button("backpackBtn")) beibaoP_ = backpack->getPosition();
    confirmRoomSpritePos();
    return true;
}

void ChooseRoomLayer::buildBackground(const eng::Size&) {
    addTitleBackground(this);
    addTitleRaysAndWater(this, 0, 1.2f, 1);
}

void ChooseRoomLayer::buildCarousel(const eng::Size& size, bool narrow) {
    // The carousel window shows the cards inside its 860 x 452 rectangle.
    eng::DrawNode* window = eng::DrawNode::create();
    // The rectangle is the clip's stencil: it is not drawn itself, its area decides which parts of
    // the cards are seen.
    window->drawSolidRect(eng::Vec2::ZERO, eng::Vec2(kRoomWindowWidth, kRoomWindowHeight), eng::Color4F(1, 1, 1, 1));
    roomClip_ = eng::ClippingNode::create(window);
    roomClip_->setContentSize(eng::Size(kRoomWindowWidth, kRoomWindowHeight));
    roomClip_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    roomClip_->setScale(narrow ? kNarrowCarouselScale : kCarouselScale);
    roomClip_->setPosition(size.width / 2, kCarouselY);
    addChild(roomClip_, 3);
    roomContainer_ = eng::Node::create();
    // The container never moves; a drag shifts the cards inside it. Touch points converted to its
    // space therefore stay comparable during a drag.
    roomContainer_->setContentSize(eng::Size(kRoomWindowWidth, kRoomWindowHeight));
    roomClip_->addChild(roomContainer_);

    // The cards stand at the window's middle height (they are children of the window's container).
    const float y = kRoomWindowHeight / 2;
    for (int i = 0; i < 5; ++i) {
        rooms_[i] = RoomSprite::createWithType(kKinds[i].type);
        if (!rooms_[i]) {
            eng::log("ChooseRoomLayer: the card of room kind %d has no background picture", kKinds[i].type);
            return;
        }
        rooms_[i]->setPosition(125 + kCardSpacing * i, y);
        rooms_[i]->setSpritePositionY(static_cast<int>(y));
        roomContainer_->addChild(rooms_[i]);
        // The first check gives the card its scale and touch state for its starting place, and
        // moves it round the ring if it stands too far out.
        checkRoomSpritePos(rooms_[i]);
    }
}

void ChooseRoomLayer::buildStartButtons(const eng::Size& size) {
    const eng::Vec2 start(size.width - kStartFromRight, kStartY);
    startBtnSprite_ = ScreenArt::sprite("kaishiN.png");
    startBtnSprite_->setName("startBtn");
    startBtnSprite_->setPosition(start);
    addGlowBehind(startBtnSprite_);
    addChild(startBtnSprite_, 5);
    if (eng::ParticleSystemQuad* sparkle = eng::ParticleSystemQuad::create("kuaisukaishi.plist")) {
        sparkle->setPosition(start);
        addChild(sparkle, 6);
    }
    runStartLoop();

    const eng::Vec2 station(size.width - kStationFromRight, kStationY);
    stationBtnSprite_ = ScreenArt::sprite("qzBisanN.png");
    addGlowBehind(stationBtnSprite_);
    stationBtnSprite_->setName("stationBtn");
    stationBtnSprite_->setScale(kStationScale);
    stationBtnSprite_->setPosition(station);
    // Hidden until activate() has read the switch for it.
    stationBtnSprite_->setVisible(false);
    addChild(stationBtnSprite_, 5);
    runStationLoop();
}

// Used both for the first start and to resume after a press. The stop keeps two loops from running
// on the sprite at once.
void ChooseRoomLayer::runStartLoop() {
    startBtnSprite_->stopAllActions();
    ScreenArt::runIf(startBtnSprite_, alternating({"kaishiP.png", "kaishiN.png", "kaishiP.png", "kaishiN.png"}, 0.4f));
}

void ChooseRoomLayer::runStationLoop() {
    stationBtnSprite_->stopAllActions();
    ScreenArt::runIf(stationBtnSprite_, alternating({"qzBisanN.png", "qzBisanP.png"}, 0.6f));
}

std::string ChooseRoomLayer::describe() const { return active_ ? "open" : "closed"; }

// --- opening and closing --------------------------------------------------------------------------

void ChooseRoomLayer::activate() {
    active_ = true;
    setVisible(true);
    hallMessages_.add();
    confirmRSByGolds();
    updateView();
    if (!touchListener_) {
        touchListener_ = eng::EventListenerTouchOneByOne::create();
        // This reference is the layer's own, given back in deactivate() or in the destructor.
        touchListener_->retain();
        touchListener_->setSwallowTouches(true);
        touchListener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
        touchListener_->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
        touchListener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
        touchListener_->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    }
    messages_.sendWheelState();
    messages_.sendShareState();
    startTimers();
    UICtr* ctr = UICtr::shareUICtr();
    // The store purchases the hall server has not confirmed go again at every opening.
    if (auto* shop = ctr->panelAt<ShopScreen>(UILK_ShopPanel)) shop->zzbdBtnTouched();
    // Any other value leaves isStationOpen_ as it was. The button's visibility and its touches
    // follow that flag.
    if (switchText("isOpenQZYZ") == "1") isStationOpen_ = true;
    stationBtnSprite_->setVisible(isStationOpen_);
    ctr->lobbyShown();
    if (!hasStartedResLoad_) {
        if (auto* loading = ctr->find<LoadingToGameLayer>(UILK_LoadingToGameLayer)) {
            // The flag is set only once the loading layer is found, so an opening without it
            // leaves the start of the loading to a later one.
            hasStartedResLoad_ = true;
            loading->startLoadResInGame();
        }
    }
    if (ctr->getIsLeaveFishGameRoom()) {
        ctr->setIsLeaveRoomPanelAppear(Player::currentPlayer()->getIsHaoPing() == 0 ? "01" : "00");
        ctr->leaveGameAppearPanel();
    }
    eng::log("ChooseRoomLayer: the lobby is open");
}

// Undoes what activate() set up. A touch in progress loses its listener and will bring no end
// event, so the touch and drag flags are reset here; the two pressing flags are set anew by the
// next onTouchBegan(). isRoomIdle_ is put right at the next opening by confirmRSByGolds().
void ChooseRoomLayer::deactivate() {
    active_ = false;
    setVisible(false);
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
    }
    stopTimers();
    ticker_.resetTip();
    hallMessages_.remove();
    isTouchEnded_ = true;
    isDraggingRoom_ = false;
}

// The timers of an open lobby, in the order they start; each runs once at once and then at its
// interval: the broadcast request, the three tips (each put in front of the queue), the ticker, the
// decorative fish. The free-gold and prize-wheel countdowns are not among them: they go on while
// the lobby is closed.
const ChooseRoomLayer::Timer ChooseRoomLayer::kTimers[] = {
    {&ChooseRoomLayer::updateGetGlobalMsg, kBroadcastInterval}, {&ChooseRoomLayer::updateTipMsg101, kTip101Interval},
    {&ChooseRoomLayer::updateTipMsg102, kTip102Interval},       {&ChooseRoomLayer::updateTipMsg103, kTip103Interval},
    {&ChooseRoomLayer::updateShowMsgTip, kTickerInterval},      {&ChooseRoomLayer::addRandomFish, kFishInterval},
};

// Starting and stopping walk the same table, so a timer added to kTimers is covered by both. The
// direct call is needed because schedule() would let a whole interval pass before the first run,
// 1020 seconds for the first tip.
void ChooseRoomLayer::startTimers() {
    for (const Timer& t : kTimers) {
        (this->*t.tick)(0);
        schedule(t.tick, t.interval);
    }
}

void ChooseRoomLayer::stopTimers() {
    for (const Timer& t : kTimers) unschedule(t.tick);
}

// Gives a card the ids under which limitsOf() finds its row, so locks and entry checks of a gold
// room depend on it. An index outside 0..4 is ignored.
void ChooseRoomLayer::loadRoomView(int card, unsigned roomId, unsigned short onlineId) {
    if (card < 0 || card >= 5 || !rooms_[card]) return;
    rooms_[card]->loadView(roomId, onlineId);
}

void ChooseRoomLayer::backBtnTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    if (auto* title = UICtr::shareUICtr()->find<DRBasePanelDelegate>(UILK_TitleLayer)) title->activate();
}

unsigned ChooseRoomLayer::getRoomCardId(int card) const {
    return card >= 0 && card < 5 && rooms_[card] ? rooms_[card]->getRoomId() : 0;
}

// --- the view ------------------------------------------------------------------------------------

void ChooseRoomLayer::updateView() {
    header_.refresh();
    // Comes after header_.refresh(), so that the amount without the coins still flying is the one
    // that stays on the counter.
    showGoldLessInFlight();
    updateCardLocks();
    const Player* me = Player::currentPlayer();
    if (!SCList::exchangeOpen()) {
        buttons_.setExchangeVisible(false);
    } else {
        buttons_.setExchangeVisible(me->getJiangquanNum() >= SCList::getNumberByName("LotteryTicketLimit"));
    }
}

// The gold rooms are locked below their lower limit and marked above their upper one; the VIP
// room is locked below its VIP level.
void ChooseRoomLayer::updateCardLocks() {
    const Player* me = Player::currentPlayer();
    const int gold = me->getGameGold();
    for (int i = 0; i < 4; ++i) {
        const Limits l = limitsOf(rooms_[i]);
        // An upper limit of 0 or less means none. With limits of 1000 and 50000, a balance of 999
        // locks the card, 1000 to 50000 leaves it open and 50001 marks it. The mark rules out the
        // lock, so a card never wears both.
        const bool tooRich = l.busrtCoins > 0 && gold > l.busrtCoins;
        rooms_[i]->baoIsOrNoVisible(tooRich);
        rooms_[i]->suoIsOrNoVisible(!tooRich && gold < l.entryCoins);
    }
    RoomSprite* vip = rooms_[4];
    vip->baoIsOrNoVisible(false);
    const int needed = switchText("vipRoomCondition").empty() ? kDefaultVipRoomLevel
                                                              : SCList::getNumberByName("vipRoomCondition");
    vip->suoIsOrNoVisible(me->getUserType() < needed);
}

// Takes a change, not a balance, and adds it to the number on the counter, which may lag behind
// the model while coins fly: 4700 shown and 300 landing give 5000. The sum is made in 64 bits so
// it cannot overflow. While the table layer is active the model's gold is left alone and just the
// counter moves.
void ChooseRoomLayer::updateGoldnumL(int delta) {
    const int gold = saturateToInt(static_cast<int64_t>(delta) + header_.shownGold());
    if (!UICtr::shareUICtr()->isLayerActive(UILK_GameFishingLayer)) Player::currentPlayer()->setGameGold(gold);
    header_.showGold(gold);
}

// Unlike the gold method above, this one takes the new balance itself.
void ChooseRoomLayer::updateDiamondNumL(int diamonds) {
    header_.showDiamonds(diamonds);
    Player::currentPlayer()->setDimondNum(diamonds);
}

// --- reward shows and sequence ends --------------------------------------------------------------

void ChooseRoomLayer::deleteNode(eng::Node* node) {
    if (node) node->removeFromParent();
}

void ChooseRoomLayer::showGoldLessInFlight() {
    header_.showGold(
        saturateToInt(static_cast<int64_t>(Player::currentPlayer()->getGameGold()) - shows_.getGoldInFlight()));
}

// --- decorative fish -------------------------------------------------------------------------------

void ChooseRoomLayer::addRandomFish(float) {
    // Two fish a tick, each on three legs of 5 seconds. The x ranges of the four points do not
    // overlap and follow one another in the swimming direction, so a fish never doubles back. It
    // starts and ends outside the visible width, at x = -100 or 1380.
    for (int n = 0; n < 2; ++n) {
        SwimFish* fish = SwimFish::createWithType(static_cast<int>(eng::Random::next() % 9u), 0);
        if (!fish) continue;
        if (fish->getFishShadow()) fish->getFishShadow()->setVisible(false);
        fish->setVisible(false);
        fish->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        addChild(fish, 2);
        auto r = [] { return eng::Random::next(); };
        const bool leftToRight = (r() & 1u) != 0;
        eng::Vec2 path[4];
        if (leftToRight) {
            path[0] = eng::Vec2(-100, static_cast<float>((r() & 7u) * 100u));
            path[1] = eng::Vec2(static_cast<float>(r() % 200u + 200u), static_cast<float>(r() % 720u));
            path[2] = eng::Vec2(static_cast<float>(r() % 200u + 500u), static_cast<float>(r() % 720u));
            path[3] = eng::Vec2(1380, static_cast<float>(r() % 720u));
        } else {
            path[0] = eng::Vec2(1380, static_cast<float>((r() & 7u) * 100u));
            path[1] = eng::Vec2(static_cast<float>(r() % 200u + 700u), static_cast<float>(r() % 720u));
            path[2] = eng::Vec2(static_cast<float>(r() % 200u + 300u), static_cast<float>(r() % 720u));
            path[3] = eng::Vec2(-100, static_cast<float>(r() % 720u));
        }
        fish->setPosition(path[0]);
        // The heading of a leg in degrees (with pi as 3.14); a turn lasts heading / 60 s, a
        // negative heading turns at once.
        auto turnTo = [](const eng::Vec2& from, const eng::Vec2& to) {
            // The arguments are swapped against the usual atan2(y, x), so 0 degrees points up and
            // angles grow clockwise. A level leg to the right gives about 90 degrees and a turn of
            // 1.5 seconds; legs to the left give negative headings.
            const float heading = std::atan2(to.x - from.x, to.y - from.y) * 180.0f / 3.14f;
            return eng::RotateTo::create(heading / 60.0f, heading);
        };
        // The callback at the end removes the fish from the layer; without it each tick would
        // leave two more nodes behind.
        fish->runAction(eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(static_cast<float>(r() % 5u)),
                                              RotateMoveTo::create(5, path[1]), turnTo(path[1], path[2]),
                                              RotateMoveTo::create(5, path[2]), turnTo(path[2], path[3]),
                                              RotateMoveTo::create(5, path[3]),
                                              eng::CallFuncN::create([this](eng::Node* node) { deleteNode(node); }),
                                              nullptr));
    }
}

// --- carousel ---------------------------------------------------------------------------------

void ChooseRoomLayer::checkRoomSpritePos(RoomSprite* card) {
    if (!card) return;
    const float d = std::fabs(card->getPositionX() - kCentreX);
    if (d <= kTouchableDistance) {
        card->roomCanTouched();
        card->setScale(1.0f);
        return;
    }
    card->roomNotCanTouched();
    if (d <= kShrinkDistance) {
        // The slope joins both ends without a jump: 60 away gives 1.0, 80 gives 0.9 and 100 gives
        // 0.8, which is kSideScale.
        card->setScale(1.0f - (d - kTouchableDistance) * 0.2f / 40.0f);
        return;
    }
    card->setScale(kSideScale);
    if (card->getPositionX() < kRingLeft) {
        // A shift by one whole ring keeps the spacing to the neighbours, so the five cards look
        // like an endless row.
        card->setPositionX(card->getPositionX() + kRingWidth);
    } else if (card->getPositionX() > kRingRight) {
        card->setPositionX(card->getPositionX() - kRingWidth);
    }
}

// The cards are tried in array order, so with two in range the lower index wins, even if the other
// is nearer.
void ChooseRoomLayer::confirmRoomSpritePos() {
    for (RoomSprite* card : rooms_) {
        if (std::fabs(card->getPositionX() - kCentreX) <= kSnapDistance) {
            setShowRoomSprite(card);
            return;
        }
    }
}

// Slides the whole ring so that the given card ends at the centre. All cards get the same dx,
// which keeps their spacing: a card 40 left of the centre moves everything 40 to the right. Until
// afterRoomMove() runs, touches in the window are refused.
void ChooseRoomLayer::setShowRoomSprite(RoomSprite* card) {
    isRoomIdle_ = false;
    const float dx = kCentreX - card->getPositionX();
    const float y = kRoomWindowHeight / 2;
    for (int i = 0; i < 5; ++i) {
        RoomSprite* r = rooms_[i];
        // A slide still running would add its remaining way to the new one, as both move by an
        // offset.
        r->stopAllActions();
        r->setPositionY(y);
        eng::FiniteTimeAction* slide = eng::EaseInOut::create(eng::MoveBy::create(kSlideSeconds, eng::Vec2(dx, 0)), 1);
        // One card is enough to report the end, since the slides all last equally long. The ring
        // always holds this card, so the report comes once for each slide.
        if (r->getRoomType() == ExpertRoom) {
            r->runAction(
                eng::Sequence::create(slide, eng::CallFuncN::create([this](eng::Node* n) { afterRoomMove(n); })));
        } else {
            r->runAction(slide);
        }
        if (r == card) {
            const char* sound = kKinds[i].centredSound;
            r->runAction(
                eng::Sequence::create(eng::ScaleTo::create(kSlideSeconds, 1.0f), eng::CallFunc::create([this, sound] {
                                          // The snap that init() starts can end before the lobby
                                          // is open, and then it stays silent.
                                          if (active_) UICtr::playEffect(sound, false, false);
                                      })));
        }
    }
}

// The scales, touch states and ring places are worked out only now, at the final positions; during
// the slide they are not updated.
void ChooseRoomLayer::afterRoomMove(eng::Node*) {
    isRoomIdle_ = true;
    for (RoomSprite* card : rooms_) checkRoomSpritePos(card);
}

// A card whose ids match no row gets the default values of Limits.
ChooseRoomLayer::Limits ChooseRoomLayer::limitsOf(const RoomSprite* card) {
    Limits l;
    if (const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(static_cast<int>(card->getRoomId()),
                                                                          card->getOnlineId())) {
        l.entryCoins = row->EntryCoins;
        l.busrtCoins = row->BusrtCoins;
    }
    return l;
}

// A room with an upper limit fits any balance below it; its lower limit is not looked at. That
// works because callers go up from card 0 and take the first fit. With a limit of 50000, 49999
// fits and 50000 goes on to the next card. A negative limit means an open top, where the balance
// must exceed the entry amount; a limit of 0 never fits.
bool ChooseRoomLayer::fitsByGold(const RoomSprite* card, int gold) {
    const Limits l = limitsOf(card);
    return (gold < l.busrtCoins && l.busrtCoins > 0) || (l.busrtCoins < 0 && gold > l.entryCoins);
}

// Puts the first fitting gold room in the centre at once, without a slide, by shifting the ring as
// a whole. With no fit the cards stay where they are. The VIP card is never chosen here.
void ChooseRoomLayer::confirmRSByGolds() {
    const int gold = Player::currentPlayer()->getGameGold();
    for (int i = 0; i < 4; ++i) {
        if (!fitsByGold(rooms_[i], gold)) continue;
        const float dx = kCentreX - rooms_[i]->getPositionX();
        for (RoomSprite* card : rooms_) card->setPositionX(card->getPositionX() + dx);
        break;
    }
    // The cards' new looks stop any snap slide still running, and with it the slide's end that
    // would mark the carousel idle again: the carousel is at rest now, so it is idle.
    isRoomIdle_ = true;
    for (RoomSprite* card : rooms_) checkRoomSpritePos(card);
}

// --- touches ------------------------------------------------------------------------------------

bool ChooseRoomLayer::insideRoomWindow(eng::Touch* touch) const {
    // The conversion undoes the carousel's scale, so the plain window size serves on narrow and
    // wide screens alike.
    const eng::Vec2 p = roomClip_->convertTouchToNodeSpace(touch);
    return eng::Rect(0, 0, kRoomWindowWidth, kRoomWindowHeight).containsPoint(p);
}

bool ChooseRoomLayer::insideButton(const eng::Sprite* button, eng::Touch* touch) const {
    // The bounding box is in the parent's space, so this works just for buttons that are direct
    // children of the layer.
    return button->isVisible() && button->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

// The lobby's own listener takes touches that begin in the carousel window (while it is at rest)
// or on the start or station button; the function buttons are the menu's. A touch refused here
// leaves the function buttons working: only a touch the lobby took holds them.
bool ChooseRoomLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // Runs before the other tests, so a touch anywhere closes an open chest menu, even one refused
    // below.
    if (buttons_.getIsChestMenuOpen()) chestBtnTouched(nullptr);
    if (!active_) return false;
    touchInWindow_ = insideRoomWindow(touch);
    pressingStart_ = insideButton(startBtnSprite_, touch);
    pressingStation_ = insideButton(stationBtnSprite_, touch);
    if (!(touchInWindow_ && isRoomIdle_) && !pressingStart_ && !pressingStation_) return false;
    isTouchEnded_ = false;
    // Two starting points are kept: the one in the container's space measures the drag in card
    // units, the one in the layer's space measures how far a press strays.
    touchStart_ = roomContainer_->convertTouchToNodeSpace(touch);
    touchLast_ = touchStart_;
    touchStartInLayer_ = convertTouchToNodeSpace(touch);
    isDraggingRoom_ = false;
    if (pressingStart_) {
        startBtnSprite_->stopAllActions();
        if (eng::SpriteFrame* pressed = UICtr::shareUICtr()->getSpriteFrameByName("kaishiP.png"))
            startBtnSprite_->setSpriteFrame(pressed);
    }
    if (pressingStation_ && isStationOpen_) {
        stationBtnSprite_->stopAllActions();
        if (eng::SpriteFrame* pressed = UICtr::shareUICtr()->getSpriteFrameByName("qzBisanP.png"))
            stationBtnSprite_->setSpriteFrame(pressed);
    }
    return true;
}

void ChooseRoomLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    // A press that strays gives up its look (the button still works when the touch ends on it).
    const float strayed = convertTouchToNodeSpace(touch).distance(touchStartInLayer_);
    // A running action means that the loop is back already; without this test each further move
    // would start it from its first picture again.
    if (pressingStart_ && strayed > kPressSlack && !startBtnSprite_->getNumberOfRunningActions()) runStartLoop();
    if (pressingStation_ && isStationOpen_ && strayed > kPressSlack && !stationBtnSprite_->getNumberOfRunningActions())
        runStationLoop();

    const eng::Vec2 p = roomContainer_->convertTouchToNodeSpace(touch);
    if (!isDraggingRoom_) {
        // Small movements stay a tap. A touch that began on a button outside the window never
        // becomes a drag, however far it goes.
        if (p.distance(touchStart_) < kDragThreshold || !touchInWindow_) return;
        isDraggingRoom_ = true;
    }
    // On the first dragged move touchLast_ is still the starting point, so the cards catch up the
    // distance covered before the threshold and stay under the finger.
    const float dx = p.x - touchLast_.x;
    for (RoomSprite* card : rooms_) {
        card->setPositionX(card->getPositionX() + dx);
        checkRoomSpritePos(card);
    }
    touchLast_ = p;
}

void ChooseRoomLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    isTouchEnded_ = true;
    // A function button held by another finger blocks the start and station buttons, so two
    // screens do not open together.
    const bool menuBusy = buttons_.getFuncMenu()->isTrackingTouch();
    // A drag ends in a snap and nothing else: no button or card runs, even if the finger lifts on
    // one.
    if (isDraggingRoom_) {
        confirmRoomSpritePos();
    } else {
        if (pressingStart_) runStartLoop();
        if (pressingStation_ && isStationOpen_) runStationLoop();
        if (insideButton(startBtnSprite_, touch) && !menuBusy) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            quickStartGame();
        }
        if (insideButton(stationBtnSprite_, touch) && isStationOpen_ && !menuBusy) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            UICtr::shareUICtr()->openPanel(UILK_TolvaneYiZhanPanel);
            PlatformAPI::TDSDEvent("大厅-Tolvane驿站");
        }
        const eng::Vec2 p = roomContainer_->convertTouchToNodeSpace(touch);
        for (RoomSprite* card : rooms_) {
            // Cards at the side refuse taps, so a room is entered only from the centre.
            if (card->getIsCanTouch() && card->getBoundingBox().containsPoint(p)) {
                runEntryHandler(card);
                break;
            }
        }
    }
    isDraggingRoom_ = false;
    pressingStart_ = pressingStation_ = false;
}

// A cancelled touch opens nothing; the pressed buttons just return to their loops.
void ChooseRoomLayer::onTouchCancelled(eng::Touch*, eng::Event*) {
    isTouchEnded_ = true;
    if (pressingStart_) runStartLoop();
    if (pressingStation_ && isStationOpen_) runStationLoop();
    pressingStart_ = pressingStation_ = false;
}

// --- room entry ---------------------------------------------------------------------------------

void ChooseRoomLayer::runEntryHandler(RoomSprite* card) {
    switch (card->getRoomType()) {
    case NewbeeRoom: newbeeRoomTouched(); break;
    case BeginnerRoom: beginnerRoomTouched(); break;
    case MiddleRoom: middleRoomTouched(); break;
    case ExpertRoom: expertRoomTouched(); break;
    case VipRoom: vipRoomTouched(); break;
    }
}

void ChooseRoomLayer::sendEnterRoom(int roomKind) {
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    // The backpack request goes out ahead of the entry request on the same connection.
    hall->sendOnlineRecord(NetCmd_BackpackList());
    NetCmd_EnterRoom rec;
    rec.roomKind = static_cast<uint16_t>(roomKind);
    hall->sendOnlineRecord(rec);
    eng::log("ChooseRoomLayer: asking for a seat in room kind %d", roomKind);
}

// The gold rules of the beginner, middle and expert rooms: the lower limit, then the upper one.
void ChooseRoomLayer::enterRoom(RoomSprite* card) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const Limits l = limitsOf(card);
    const int gold = Player::currentPlayer()->getGameGold();
    // Both limits are inclusive: with 1000 and 50000 a balance of exactly 1000 or 50000 gets in. A
    // refused player sees a text and no request is sent.
    if (gold < l.entryCoins) {
        UICtr* ctr = UICtr::shareUICtr();
        showText(UICtr::getMLWById(kTooPoorTextId), ctr, callfuncO_selector(&UICtr::tipGoldNoEnough),
                 TipPanelType_OKAtOnce);
        return;
    }
    if (l.busrtCoins > 0 && gold > l.busrtCoins) {
        showText(UICtr::getMLWById(kTooRichTextId), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    sendEnterRoom(card->getEnterKind());
}

// Tests only the upper limit, so a player with too little gold for the other rooms is never turned
// away here.
void ChooseRoomLayer::newbeeRoomTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    RoomSprite* card = getNewbeeRoom();
    const Limits l = limitsOf(card);
    if (l.busrtCoins > 0 && Player::currentPlayer()->getGameGold() > l.busrtCoins) {
        showText(UICtr::getMLWById(kTooRichTextId), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    sendEnterRoom(card->getEnterKind());
}

void ChooseRoomLayer::beginnerRoomTouched() { enterRoom(getBeginnerRoom()); }
void ChooseRoomLayer::middleRoomTouched() { enterRoom(getMiddleRoom()); }
void ChooseRoomLayer::expertRoomTouched() { enterRoom(getExpertRoom()); }

// The VIP level alone decides; the gold limits of the room are not looked at.
void ChooseRoomLayer::vipRoomTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const int level = RoomSprite::vipRoomLevel();
    if (Player::currentPlayer()->getUserType() < level) {
        char text[160];
        std::snprintf(text, sizeof text, kVipRefusedText, level);
        UICtr* ctr = UICtr::shareUICtr();
        showText(text, ctr, callfuncO_selector(&UICtr::tipVipLevelNoEnough), TipPanelType_OKAtOnce);
        return;
    }
    sendEnterRoom(getVipRoom()->getEnterKind());
}

// Sends the first fitting gold room straight to sendEnterRoom(), past the handlers and their
// refusal texts. When none fits, the request still goes out with kind 0.
void ChooseRoomLayer::quickStartGame() {
    const int gold = Player::currentPlayer()->getGameGold();
    int kind = 0;
    for (int i = 0; i < 4; ++i) {
        if (fitsByGold(rooms_[i], gold)) {
            kind = rooms_[i]->getEnterKind();
            break;
        }
    }
    sendEnterRoom(kind);
}

// Looks upwards from the second card for a room whose upper limit still admits my gold. With
// limits of 50000, 500000 and -1 for cards 1 to 3, a balance of 60000 picks card 2. The choice
// goes through the card's handler, so the lower limit can still refuse it.
void ChooseRoomLayer::chooseTopperRoom(eng::Ref*) {
    const int gold = Player::currentPlayer()->getGameGold();
    for (int i = 1; i < 4; ++i) {
        const Limits l = limitsOf(rooms_[i]);
        if (l.busrtCoins >= gold || l.busrtCoins < 0) {
            runEntryHandler(rooms_[i]);
            return;
        }
    }
}

// The order matters: the table is closed and left before the lobby opens, so the leave message
// precedes the request for a new seat. Without a table layer it simply opens the lobby and
// chooses.
void ChooseRoomLayer::chooseTRFromGL(eng::Ref* sender) {
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* table = ctr->find<DRBasePanelDelegate>(UILK_GameFishingLayer)) {
        table->deactivate();
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_LeaveTable());
    }
    activate();
    chooseTopperRoom(sender);
}

void ChooseRoomLayer::chooseShorterRoom(eng::Ref*) {
    const int gold = Player::currentPlayer()->getGameGold();
    for (int i = 2; i >= 0; --i) {
        if (gold >= limitsOf(rooms_[i]).entryCoins) {
            runEntryHandler(rooms_[i]);
            return;
        }
    }
}
