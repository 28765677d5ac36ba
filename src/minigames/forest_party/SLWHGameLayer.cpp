/*
 * Runs the forest-party table: it builds the screen, takes the server's messages and hands the
 * work to its parts (wheel, bets, reel, run, preludes, show, history, seats). An entry snapshot
 * goes through onEnterReply. Later round states go through onRoundState, which checks the body
 * first and then starts betting or a result. A result is kept in lastResult_, which the run and
 * the show read back through the table, so it is stored before either starts. The parts reach the
 * table through small callbacks, such as onSpinStarts, onCongratulation and onShowEnd. clearRound
 * brings everything back to rest, at whatever point the last show stopped.
 */
#include "minigames/forest_party/SLWHGameLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/CUtility.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/FileUtils.h"
#include "minigames/forest_party/SLWHXiaZhuPanel.h"
#include "net/MessageRoutes.h"
#include "net/SLWHOnline.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MediaKit.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace slwh {

// Looks the table up by its layer key on each call, so no pointer is held after the table has
// gone; -1 means there is no table.
int tableSpecialKind() {
    auto* table = UICtr::shareUICtr()->find<SLWHGameLayer>(UILK_SLWHGameLayer);
    return table ? table->lastSpecialKind() : -1;
}

namespace {

constexpr const char* kPreludeKey = "slwhPrelude";
constexpr uint32_t kGoldShort = 9113;
constexpr uint32_t kRoomUnusable = 9114;
// The height the background is scaled to, with its proportions kept: a picture 1440 high gets
// scale 0.5.
constexpr float kLayoutHeight = 720;

// Guards indices that come from the server before they reach the ring: with 24 places, 0 to 23
// pass, and -1 and 24 do not.
bool validIndex(int i) { return i >= 0 && i < kRingSize; }

} // namespace

SLWHGameLayer* SLWHGameLayer::create() { return eng::createNode<SLWHGameLayer>(); }

// onDeactivated empties both references, so this removes listeners only when the table is
// destroyed while still active. Their callbacks capture this and must not outlive it.
SLWHGameLayer::~SLWHGameLayer() {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    if (tableListener_) events->removeEventListener(tableListener_.get());
    if (historyListener_) events->removeEventListener(historyListener_.get());
}

// The size and the starting state are set before build(), which lays everything out from
// getContentSize().
bool SLWHGameLayer::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size screen = UICtr::shareUICtr()->getMyScreenSize();
    setContentSize(screen);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    roomType_ = 1;
    myPos_ = 0;
    roomStatus_ = kBetting;
    countdown_ = 0;
    build();
    return true;
}

// --- building ---------------------------------------------------------------------------------------

void SLWHGameLayer::build() {
    const eng::Size size = getContentSize();
    const float w = size.width;
    background_ = ScreenArt::sprite("slwh_glBg.png");
    background_->setPosition(w / 2, size.height / 2);
    // A picture without a height would make this a division by zero, so it then keeps its own
    // scale.
    if (background_->getContentSize().height > 0)
        background_->setScale(kLayoutHeight / background_->getContentSize().height);
    addChild(background_);
    specialOverlay_ = ScreenArt::sprite("slwh_bgShare.png");
    specialOverlay_->setPosition(w / 2, size.height / 2);
    // Unlike the background, the overlay is stretched on each axis separately, so it covers the
    // whole screen even if its proportions change.
    const eng::Size overlay = specialOverlay_->getContentSize();
    if (overlay.width > 0 && overlay.height > 0)
        specialOverlay_->setScale(w / overlay.width, size.height / overlay.height);
    specialOverlay_->setVisible(false);
    // The pulse is started once here and repeats without end; prelude() and clearRound() just
    // switch the overlay's visibility.
    specialOverlay_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeIn::create(0.25f), eng::FadeOut::create(0.25f), nullptr)));
    addChild(specialOverlay_);
    const eng::Vec2 stars[5] = {
        {w / 2 - 410, 620}, {w / 2 - 375, 560}, {w / 2 + 410, 545}, {w / 2 - 395, 150}, {w / 2 + 380, 150}};
    for (const eng::Vec2& at : stars) {
        eng::Sprite* star = ScreenArt::sprite("slwh_bgStar.png");
        star->setPosition(at);
        star->setScale(0);
        addChild(star);
        // The three numbers are drawn once per star, so a star repeats one rhythm while its
        // neighbours differ. The first delay is part of the loop: with first 0.5 and rest 2 a
        // cycle lasts 0.5 + 1 + 1 + 1 + 2 = 5.5 seconds.
        const float first = static_cast<float>(ScreenArt::rnd(20)) / 10.0f;
        const float to = static_cast<float>(1 + ScreenArt::rnd(2));
        const float rest = static_cast<float>(1 + ScreenArt::rnd(4));
        star->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(first), eng::ScaleTo::create(1, to), eng::DelayTime::create(1),
                                  eng::ScaleTo::create(1, 0), eng::DelayTime::create(rest), nullptr)));
    }

    chatBar_ = ScreenArt::nine("s9_slwh_talkBg.png", eng::Rect(25, 13, 50, 11), eng::Size(w, 48));
    chatBar_->setAnchorPoint(eng::Vec2(0.5f, 1));
    chatBar_->setPosition(w / 2, size.height);
    chatBar_->setName("slwhChatBar");
    addChild(chatBar_, 4);

    wheel_.build(*this);
    buildBoards();
    buildMenu();
    // The seats, the grey overlay and the chat line of the table frame, on the screen's size.
    initFrame();
    // The size read at the top is set again after initFrame, so the parts built below measure the
    // same table as those built above.
    setContentSize(size);
    grayLayer_->setContentSize(size);
    grayLayer_->setOpacity(188);

    board_ = betting_.build(*this);

    history_.build(*this);
    historyBox_ = history_.box();

    show_.build(*this);

    // The banner is one half picture and its mirror image. The left half ends at the screen's
    // centre and the right half is its child, starting at the left half's width; the text sits on
    // that seam and so is centred on the screen.
    eng::Sprite* wait = ScreenArt::sprite("slwhTipPanelBg.png");
    wait->setAnchorPoint(eng::Vec2(1, 0.5f));
    wait->setPosition(w / 2, size.height / 2);
    const eng::Size half = wait->getContentSize();
    eng::Sprite* right = ScreenArt::sprite("slwhTipPanelBg.png");
    right->setFlippedX(true);
    right->setAnchorPoint(eng::Vec2(0, 0.5f));
    right->setPosition(half.width, half.height / 2);
    wait->addChild(right);
    eng::Label* waitText = ScreenArt::ttf(UICtr::getMLWById(3009), 40);
    waitText->setTextColor(eng::Color4B(0, 255, 254, 255));
    waitText->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    waitText->setPosition(half.width, half.height / 2);
    wait->addChild(waitText);
    wait->setVisible(false);
    wait->setName("slwhWaitBanner");
    // Shown when a player enters during a result, and hidden by the next round state that is
    // accepted.
    waitBanner_ = wait;
    addChild(waitBanner_, 5);
}

void SLWHGameLayer::buildBoards() {
    bonusBoard_ = ScreenArt::sprite("bonusYellow.png");
    bonusBoard_->setAnchorPoint(eng::Vec2(0, 1));
    // The board's place of rest. clearRound, stopBoundBoardMove and onShowEnd put it back to these
    // same numbers, so a change here has to be made there too.
    bonusBoard_->setPosition(0, 682);
    addChild(bonusBoard_, 3);
    bonusLabel_ = ScreenArt::digits("num_gold.png", 22, 33, "12345");
    bonusLabel_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bonusLabel_->setPosition(bonusBoard_->getContentSize().width / 2, 40);
    bonusBoard_->addChild(bonusLabel_);

    reel_.build(*this);
    // The label belongs to the reel; the table keeps a pointer to set its text and visibility.
    countdownLabel_ = reel_.countdown();
}

// All buttons of the table menu are made here. The picture is a child named "icon", the name by
// which buildMenu finds the hide-seats picture again, so renaming it breaks that lookup.
eng::MenuItemSprite* SLWHGameLayer::menuButton(const char* icon, const eng::MenuItem::Callback& callback,
                                               bool withDisabled) {
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(
        ScreenArt::sprite("slwh_btn_frame_n.png"), ScreenArt::sprite("slwh_btn_frame_s.png"),
        withDisabled ? ScreenArt::sprite("slwh_btn_frame_d.png") : nullptr, callback);
    eng::Sprite* picture = ScreenArt::sprite(icon);
    picture->setPosition(item->getContentSize().width / 2, 45);
    item->addChild(picture, 1, "icon");
    return item;
}

void SLWHGameLayer::buildMenu() {
    const float w = getContentSize().width;
    eng::MenuItemSprite* settings = menuButton(
        "slwh_setIcon.png",
        [](eng::Ref*) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            openSettings();
        },
        false);
    settings->setPosition(w - 50, 635);
    eng::MenuItemSprite* recharge = menuButton(
        "slwh_chargeIcon.png",
        [](eng::Ref*) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            UICtr::shareUICtr()->tipGoldNoEnough(nullptr);
        },
        false);
    recharge->setPosition(w - 140, 635);
    eng::Sprite* glow = ScreenArt::sprite("shop_gq_1.png");
    glow->setPosition(recharge->getContentSize().width / 2, 45);
    // Order 0 puts the glow below the button's icon, which menuButton adds at order 1.
    recharge->addChild(glow, 0);
    ScreenArt::runIf(glow, ScreenArt::loopedFrames("shop_gq_%d.png", 1, 10, 0.1f));
    hideSeatsBtn_ = menuButton(
        "slwh_pingbiOff.png", [this](eng::Ref*) { hideSeatsTouched(); }, false);
    // The seats get the icon of the hide button; a touch on the button goes to seats_.toggleHidden
    // through hideSeatsTouched.
    seats_.setHideIcon(hideSeatsBtn_->getChildByName<eng::Sprite*>("icon"));
    hideSeatsBtn_->setPosition(w - 230, 635);
    hideSeatsBtn_->setName("slwhHideSeats");
    eng::MenuItemSprite* back = menuButton(
        "slwh_backIcon.png", [this](eng::Ref* s) { closeBtnTouched(s); }, true);
    back->setPosition(w - 320, 635);
    back->setName("slwhBackBtn");
    backBtn_ = back;
    menu_ = eng::Menu::create(hideSeatsBtn_, recharge, settings, back, nullptr);
    menu_->setPosition(0, 0);
    addChild(menu_, 3);
    tableMenu_ = menu_;
}

eng::Vec2 SLWHGameLayer::ringCentre() const { return wheel_.ringCentre(); }

// --- what the wheel asks of the table -----------------------------------------------------------------

eng::Node& SLWHGameLayer::wheelTable() { return *this; }
// The wheel reports the end of a spin here, and the run decides what comes next.
void SLWHGameLayer::onSpinEnd() { onRunEnd(); }
void SLWHGameLayer::onRingSettles() { run_.playModelEffect(); }
void SLWHGameLayer::onPointerStops() { stopBoundBoardMove(); }

// --- life cycle -------------------------------------------------------------------------------------

void SLWHGameLayer::onActivated() {
    if (board_) board_->setRoomType(roomType_);
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    // Listeners are made once per activation. onDeactivated empties the references, so a second
    // activation makes new ones, while a repeated call without a deactivation adds none.
    if (!tableListener_) {
        tableListener_ = eng::RefPtr<eng::EventListenerTouchAllAtOnce>(eng::EventListenerTouchAllAtOnce::create());
        tableListener_->onTouchesBegan = [this](const std::vector<eng::Touch*>& t, eng::Event*) {
            onTableTouches(t, true);
        };
        tableListener_->onTouchesEnded = [this](const std::vector<eng::Touch*>& t, eng::Event*) {
            onTableTouches(t, false);
        };
        // A cancelled touch is handled as a lifted finger, so a press that the system interrupts
        // still gets its end.
        tableListener_->onTouchesCancelled = tableListener_->onTouchesEnded;
        events->addEventListenerWithSceneGraphPriority(tableListener_.get(), this);
        historyListener_ = eng::RefPtr<eng::EventListenerTouchOneByOne>(eng::EventListenerTouchOneByOne::create());
        // A touch that the history accepts is swallowed and goes no further; when
        // onKJJLFTouchBegan returns false it passes on to the other listeners.
        historyListener_->setSwallowTouches(true);
        historyListener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onKJJLFTouchBegan(t, e); };
        events->addEventListenerWithFixedPriority(historyListener_.get(), -2);
    }
    schedule(&SLWHGameLayer::meteorFlight, 20.0f);
    // The key is what stops this timer: onDeactivated and onJackpotShown unschedule it by the same
    // string.
    schedule([this](float dt) { setBonusRandomValue(dt); }, 1.0f, "setBonusRandomValue");
}

void SLWHGameLayer::onDeactivated() {
    unschedule(&SLWHGameLayer::meteorFlight);
    unschedule("countDownTime");
    unschedule("setBonusRandomValue");
    scheduleBets(false);
    if (board_) board_->deactivate();
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    if (tableListener_) events->removeEventListener(tableListener_.get());
    if (historyListener_) events->removeEventListener(historyListener_.get());
    // Without emptying these, onActivated would take the removed listeners for live ones and the
    // table would get no touches.
    tableListener_ = {};
    historyListener_ = {};
}

// Turns the once-a-second bet update on for betting and off for a result or when the table is
// deactivated.
void SLWHGameLayer::scheduleBets(bool on) {
    if (on) {
        schedule([this](float dt) { updateYaFenData(dt); }, 1.0f, "updateYaFenData");
    } else {
        unschedule("updateYaFenData");
    }
}

PlayerFrame* SLWHGameLayer::makeFrame(int seat) { return seats_.makeFrame(*this, game(), seat); }

PlayerFrame* SLWHGameLayer::seatFrame(int seat) const { return getPFByPos(seat); }

int SLWHGameLayer::ownSeat() const { return myPos_; }

bool SLWHGameLayer::onGameMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<SLWHGameLayer>;
    // Each reply handler is paired with a check of the status. A check that returns true has dealt
    // with the message itself, so the handler is not to run as well.
    static const Route kRoutes[] = {
        Route::reply<&SLWHGameLayer::onEnterReply, &SLWHGameLayer::refusesEntry>(),
        Route::reply<&SLWHGameLayer::onRoundState, &SLWHGameLayer::refusesRoundState>(SLWHMsg::RoundState),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void SLWHGameLayer::showCountdown(const std::string& text) {
    if (countdownLabel_) countdownLabel_->setString(text);
}

eng::Rect SLWHGameLayer::chatBarRect() const { return chatBar_ ? chatBar_->getBoundingBox() : eng::Rect(); }

// The line is centred by lastTalkPos, so taking 60 off the width leaves 30 free on each side: 1220
// on a screen 1280 wide.
eng::Size SLWHGameLayer::lastTalkSize() const { return eng::Size(getContentSize().width - 60, 28); }

eng::Vec2 SLWHGameLayer::lastTalkPos() const {
    // 24 below the top edge is the middle of the chat bar, which is 48 high.
    return eng::Vec2(getContentSize().width / 2, getContentSize().height - 24);
}

// Pairs of user id and win from the settlement rows of the last stored result, in the order the
// server sent them.
std::vector<std::pair<uint32_t, int>> SLWHGameLayer::roundWins() const {
    std::vector<std::pair<uint32_t, int>> wins;
    for (const SLWHSettleRow& row : lastResult_.settlements) wins.emplace_back(row.userId, row.win);
    return wins;
}

void SLWHGameLayer::effect(const char* sound) { UICtr::playEffectAtWritePath(sound, false, false); }

// --- the own seat -----------------------------------------------------------------------------------

void SLWHGameLayer::ownSeatGolds(int gold) { seats_.ownGolds(gold); }

void SLWHGameLayer::ownSeatBet(int gold, int bet, int index) { seats_.ownBet(gold, bet, index); }

void SLWHGameLayer::ownSeatBetEntry(int bet, int index) { seats_.ownBetEntry(bet, index); }

void SLWHGameLayer::ownSeatRepeat() { seats_.ownRepeat(); }

void SLWHGameLayer::ownSeatClear() { seats_.ownClear(); }

void SLWHGameLayer::enableOwnButtons(bool betting) { betting_.enableOwnButtons(betting, getPFByPos(myPos_)); }

// --- timers -----------------------------------------------------------------------------------------

void SLWHGameLayer::meteorFlight(float) {
    const eng::Size size = getContentSize();
    const unsigned count = 1 + ScreenArt::rnd(3);
    for (unsigned i = 0; i < count; ++i) {
        // A meteor starts at height 780 and moves by -850, so it ends at -70, below the table, and
        // then removes itself; without that last step the nodes would pile up with each flight.
        eng::Sprite* meteor = ScreenArt::sprite("slwh_meteor.png");
        meteor->setPosition(size.width / 4 + static_cast<float>(ScreenArt::rnd(static_cast<unsigned>(size.width))),
                            780);
        addChild(meteor, 1);
        meteor->runAction(eng::Sequence::create(eng::DelayTime::create(3.0f * static_cast<float>(ScreenArt::rnd(5))),
                                                eng::MoveBy::create(static_cast<float>(5 + ScreenArt::rnd(6)),
                                                                    eng::Vec2(-1105, -850)),
                                                eng::RemoveSelf::create(), nullptr));
    }
}

// --- the ring and the history -------------------------------------------------------------------------

void SLWHGameLayer::addKJRecord(AnimalSprite* figure) { history_.add(figure); }

void SLWHGameLayer::clearKJRecord() { history_.clear(); }

// The listener has a fixed priority and is not tied to the scene graph, so the method itself
// refuses touches while the table is hidden or the chat panel is open. The point is turned into
// table coordinates before the history tests it.
bool SLWHGameLayer::onKJJLFTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isVisibleInTree()) return false;
    if (auto* chat = UICtr::shareUICtr()->find<DRBasePanelDelegate>(UILK_SLWHTalkPanel)) {
        if (chat->isActivate()) return false;
    }
    return history_.touched(convertToNodeSpace(touch->getLocation()));
}

bool SLWHGameLayer::onTableTouches(const std::vector<eng::Touch*>& touches, bool began) {
    return betting_.touches(*this, touches, began);
}

void SLWHGameLayer::hideSeatsTouched() { seats_.toggleHidden(getContentSize().width); }

// True means that the entry was refused and the player told, so the snapshot is not applied; any
// other status returns false and lets it through.
bool SLWHGameLayer::refusesEntry(uint32_t status) {
    if (status == kGoldShort) {
        tipGoldNoEnough();
        return true;
    }
    if (status == kRoomUnusable) {
        roomUnusable();
        return true;
    }
    return false;
}

void SLWHGameLayer::onEnterReply(const NetCmd_SLWHEnterReply& reply) {
    std::vector<SLWHSeat> seats;
    // All checks come before the first change, so a dropped snapshot leaves the table as it was.
    // slwhSplitSeats also fills the seat rows used at the end.
    if (!validIndex(reply.currentFigure) || !validIndex(reply.pointerArrow) || !slwhSplitSeats(reply, seats)) {
        eng::log("forest party: a snapshot with a ring index or seat rows outside the ring or the body, dropped");
        return;
    }
    UICtr* ctr = UICtr::shareUICtr();
    ctr->getLoadingCircleLayer()->deactivate();
    ctr->playBackgroundMusic((eng::FileUtils::getInstance()->getWritablePath() + "slwh_wait.mp3").c_str(), true);
    // Every frame is emptied first, so nobody from an earlier snapshot stays seated; the own seat
    // is then taken from the local player, and the seat rows follow in seats_.fill.
    for (PlayerFrame* frame : frames_) {
        if (frame) frame->updatePlayer(nullptr);
    }
    myPos_ = reply.mySeat;
    if (PlayerFrame* mine = getPFByPos(myPos_)) mine->updatePlayer(Player::currentPlayer());
    // Must be set before clearRound below, which reads it to decide whether the board's data is
    // reset.
    roomStatus_ = reply.roomStatus;
    startCountdown(reply.remainMs);
    countdownLabel_->setVisible(true);
    clearRound();
    if (roomStatus_ == RS_Betting) {
        board_->setPanelUp(true);
        scheduleBets(true);
        board_->getEarBtn()->setEnabled(true);
    } else if (roomStatus_ == RS_Result) {
        // Someone who enters during a result does not see its show: the panel stays down and
        // locked under the waiting banner until the next round state.
        scheduleBets(false);
        waitBanner_->setVisible(true);
        board_->getEarBtn()->setEnabled(false);
        board_->setPanelUp(false);
    }
    run_.reset();
    board_->initBeiLv(reply.odds.data());
    // The history is emptied before it is filled, or a second snapshot would add its records to
    // the old ones.
    clearKJRecord();
    history_.fill(reply.history);
    wheel_.setRing(reply.currentFigure, reply.pointerArrow);
    wheel_.setArrowColours(reply.arrowColours);
    seats_.fill(seats, roomStatus_ == RS_Betting);
    enableOwnButtons(roomStatus_ == RS_Betting);
}

// A gold-short state still runs its round (the gold tip follows); an unusable room closes.
bool SLWHGameLayer::refusesRoundState(uint32_t status, const MsgParam& param) {
    if (status == kRoomUnusable) {
        roomUnusable();
        return true;
    }
    // The round is run from here and true is returned, which keeps it from being run a second time
    // by the router. The status travels on in param, and onBettingBegins gives the gold tip.
    if (status != kGoldShort) return false;
    onRoundState(param);
    return true;
}

void SLWHGameLayer::onRoundState(const MsgParam& param) {
    if (param.payloadLen <= 0) return;
    NetCmd_SLWHRoundState state;
    if (!readMessage(param, state)) return;
    SLWHBettingState betting;
    SLWHResult result;
    // The layout of the rest depends on the room status, so it is read as a betting state or as a
    // result. Both are read completely before the table changes, so a bad body cannot leave a
    // round half started.
    if (state.roomStatus == RS_Betting) {
        if (!wire::readBody(state.rest.data(), state.rest.size(), betting)) {
            logDroppedMessage(SLWHMsg::RoundState, param.payloadLen);
            return;
        }
        if (!validIndex(betting.currentFigure) || !validIndex(betting.pointerArrow)) {
            eng::log("forest party: a betting state with a ring index outside the ring, dropped");
            return;
        }
    } else if (state.roomStatus == RS_Result && !result.read(state.rest)) {
        logDroppedMessage(SLWHMsg::RoundState, param.payloadLen);
        return;
    }
    waitBanner_->setVisible(false);
    // A status that is neither betting nor result is stored too, but starts nothing: the two calls
    // below are both skipped.
    roomStatus_ = state.roomStatus;
    board_->getEarBtn()->setEnabled(true);
    if (roomStatus_ == RS_Betting) onBettingBegins(state, betting, param.status);
    if (roomStatus_ == RS_Result) onResult(state, result);
}

void SLWHGameLayer::onBettingBegins(const NetCmd_SLWHRoundState& state, const SLWHBettingState& betting,
                                    uint32_t status) {
    clearOneGameOverA();
    backBtn_->setEnabled(true);
    startCountdown(state.remainMs);
    countdownLabel_->setVisible(true);
    UICtr::shareUICtr()->playBackgroundMusic(
        (eng::FileUtils::getInstance()->getWritablePath() + "slwh_wait.mp3").c_str(), true);
    wheel_.setRing(betting.currentFigure, betting.pointerArrow);
    wheel_.setArrowColours(betting.arrowColours);
    clearRound();
    // Needed here because clearRound leaves the board alone while the status is betting, and the
    // status has already changed. The new odds are set after the reset.
    board_->resetData();
    board_->setPanelUp(true);
    board_->initBeiLv(betting.odds.data());
    beginBettingRound();
    enableOwnButtons(true);
    scheduleBets(true);
    run_.reset();
    if (status == kGoldShort) {
        tipGoldNoEnough();
    }
}

void SLWHGameLayer::clearRound() {
    // From here on clearRound undoes what prelude, dimTable, onCongratulation and onShowEnd may
    // have left behind. It may run in the middle of a show or with no show at all, so it does not
    // rely on any of them having finished.
    reel_.clear();
    waitBanner_->stopAllActions();
    grayLayer_->setVisible(false);
    menu_->setEnabled(true);
    backBtn_->setEnabled(true);
    preludes_.dropIcon();
    wheel_.clear(kHighlightTag);
    show_.clear();
    // A prelude still waiting for its 3.5 seconds would otherwise appear in the new round.
    unschedule(kPreludeKey);
    run_.stopTimers();
    removeChildByTag(kBadgeTag);
    seats_.lower();
    // The actions are stopped before the position is set, or a running move would carry the board
    // away again.
    bonusBoard_->stopAllActions();
    bonusBoard_->setLocalZOrder(3);
    bonusBoard_->setPosition(0, 682);
    if (eng::SpriteFrame* yellow = MediaKit::getSpriteFrameByName("bonusYellow.png"))
        bonusBoard_->setSpriteFrame(yellow);
    // A jackpot stops the changing number on the board, so the timer is started again for the new
    // round.
    schedule([this](float dt) { setBonusRandomValue(dt); }, 1.0f, "setBonusRandomValue");
    hideSeatsBtn_->setEnabled(true);
    // onShowEnd lowers the history box to 4 for the settlement; 7 is its normal order.
    historyBox_->setLocalZOrder(7);
    removeChildByTag(kLampRunIconTag);
    removeChildByTag(kCounterTag);
    clearSDResultAnimA();
    specialOverlay_->setVisible(false);
    // While betting, the board's data is kept, as a snapshot may arrive in the middle of a betting
    // phase. A new betting round resets it in onBettingBegins.
    if (board_ && roomStatus_ != RS_Betting) board_->resetData();
}

void SLWHGameLayer::onResult(const NetCmd_SLWHRoundState& state, const SLWHResult& result) {
    scheduleBets(false);
    // A leave confirmation opened during betting is closed before the show. The cast checks that
    // the node with this tag really is a tip panel.
    if (eng::Node* confirm = UICtr::shareUICtr()->getUIScene()->getChildByTag(kLeaveConfirmTag)) {
        if (auto* box = dynamic_cast<TipPanel*>(confirm)) {
            if (box->isActivate()) box->deactivate();
        }
    }
    board_->getXuyaBtn()->setEnabled(false);
    board_->getQinglingBtn()->setEnabled(false);
    // Stored before the prelude, the run and the show are started, because they read the result
    // through runResult and shownResult.
    lastResult_ = result;
    hasResult_ = true;
    if (PlayerFrame* mine = getPFByPos(myPos_))
        mine->updateYaFenVec(std::vector<uint32_t>(result.myBets.begin(), result.myBets.end()));
    board_->updateAllYaZhu(result.tableBets.data());
    UICtr::stopBackgroundMusic();
    startCountdown(state.remainMs);
    // The countdown has been started but stays out of sight during the show; onShowEnd makes it
    // visible again.
    countdownLabel_->setVisible(false);
    run_.reset();

    // Kinds 0, 1 and 4 need exactly one result, or the push stops here; every other kind ends the
    // round below. A show runs only with results whose figures and arrows lie in the ring.
    const size_t c = result.entries.size();
    const int kind = result.kind;
    if ((kind == SK_None || kind == SK_Lightning || kind == SK_Jackpot) && c != 1) return;
    // Starts as false for an empty list, so a result without entries counts as outside the ring.
    // One bad figure or arrow is enough to turn it false, and no later entry can turn it back.
    bool entriesInRing = c > 0;
    for (const SLWHResultEntry& e : result.entries)
        entriesInRing = entriesInRing && validIndex(e.figure) && validIndex(e.arrow);
    // Relies on SK_None being the lowest kind and SK_LampRun the highest; a kind added beyond them
    // would get no show.
    const bool knownKind = kind >= SK_None && kind <= SK_LampRun;
    if (knownKind && !entriesInRing) {
        eng::log("forest party: a result without results in the ring runs no show");
    } else if (kind == SK_None) {
        // A plain round starts the reel and the first spin at once. The special kinds give the
        // reel a delay of 8, because their first spin waits 8.5 seconds for the prelude.
        runZHXAnimate(result.side, 0);
        run_.spinNext();
    } else if (knownKind) {
        prelude(kind);
        runZHXAnimate(result.side, 8);
    }
    board_->setPanelUp(false);
    // The new gold goes to the players as soon as the result arrives, not when the show ends. A
    // row whose seat has no frame or no player is passed over.
    for (const SLWHSettleRow& row : result.settlements) {
        PlayerFrame* frame = getPFByPos(row.seat);
        if (frame && frame->getPlayer()) frame->getPlayer()->setGameGold(saturateToInt(row.gold));
    }
    for (PlayerFrame* frame : frames_) {
        if (frame) frame->initYafenData();
    }
    PlayerFrame* mine = getPFByPos(myPos_);
    // During a result, leaving depends on what the own frame allows; without an own frame the
    // button stays enabled.
    backBtn_->setEnabled(mine ? mine->isCanBack() : true);
}

// Opens a special round in steps: the flashing overlay and the sound at once, the prelude after
// 3.5 seconds and the first spin after 8.5, which gives the prelude 5 seconds.
void SLWHGameLayer::prelude(int kind) {
    specialOverlay_->setVisible(true);
    effect("slwh_bp_pdt.mp3");
    // The colour comes from the first entry and is copied into the timer's callback, so it stays
    // that of this round.
    const int colour = lastResult_.entries.empty() ? 0 : lastResult_.entries[0].colour;
    scheduleOnce([this, kind, colour](float) { preludes_.show(kind, colour); }, 3.5f, kPreludeKey);
    run_.scheduleNext(8.5f);
}

// --- the side-result reel ---------------------------------------------------------------------------

void SLWHGameLayer::runZHXAnimate(int side, int delay) { reel_.run(side, delay); }

// --- what the preludes ask of the table ------------------------------------------------------------

eng::Node& SLWHGameLayer::showTable() { return *this; }

// Darkens the table and locks its menu during a prelude; onSpinStarts undoes both.
void SLWHGameLayer::dimTable() {
    grayLayer_->setVisible(true);
    menu_->setEnabled(false);
}

void SLWHGameLayer::addShowNode(eng::Node* node, int z) {
    addChild(node, z);
    addEffect(node);
}

eng::Sprite* SLWHGameLayer::bonusBoard() { return bonusBoard_; }

void SLWHGameLayer::burst(const char* plist, const eng::Vec2& at) { preludes_.burst(plist, at); }

// --- the run ----------------------------------------------------------------------------------------

void SLWHGameLayer::runCircle(float) { run_.spinNext(); }

void SLWHGameLayer::onRunEnd() { run_.onSpinEnd(); }

// Stops the bobbing by its tag, which leaves other actions of the board running, and then puts the
// board back, as the bob can stop anywhere on its way.
void SLWHGameLayer::stopBoundBoardMove() {
    bonusBoard_->stopActionByTag(ForestPreludes::kBobTag);
    bonusBoard_->setPosition(0, 682);
}

void SLWHGameLayer::setAnimalBeSelected(eng::Node* node) { ForestRun::setAnimalBeSelected(node); }

void SLWHGameLayer::setAnimalNormal(eng::Node* node) { ForestRun::setAnimalNormal(node); }

eng::Node& SLWHGameLayer::runTable() { return *this; }

// A reference to the table's one stored result, which the next result overwrites; callers that
// need it beyond the round have to copy it.
const SLWHResult& SLWHGameLayer::runResult() const { return lastResult_; }

ForestWheel& SLWHGameLayer::runWheel() { return wheel_; }

eng::Node* SLWHGameLayer::preludeIcon() { return preludes_.icon(); }

// The handover from prelude to spin: the icon and the bonus board go to order 3, the darkening
// ends and the menu works again. A plain round has no prelude, so the icon may be null.
void SLWHGameLayer::onSpinStarts() {
    if (preludes_.icon()) preludes_.icon()->setLocalZOrder(3);
    grayLayer_->setVisible(false);
    menu_->setEnabled(true);
    bonusBoard_->setLocalZOrder(3);
}

void SLWHGameLayer::showWinner(eng::Node* winner) { showCongratulation(winner); }

// The random number timer is stopped first, or within a second it would replace the jackpot just
// written.
void SLWHGameLayer::onJackpotShown(int jackpot) {
    unschedule("setBonusRandomValue");
    bonusLabel_->setString(std::to_string(jackpot));
}

// --- the congratulation and the result display --------------------------------------------------------

void SLWHGameLayer::clearSDResultAnimA() { run_.clearCollected(); }

void SLWHGameLayer::showCongratulation(eng::Node* node) { show_.congratulate(node); }

// --- what the result show asks of the table ---------------------------------------------------------

eng::Node& SLWHGameLayer::resultTable() { return *this; }

const SLWHResult& SLWHGameLayer::shownResult() const { return lastResult_; }

// Prepares the table for the winner: collected figures, the prelude's icon and, after a lamp run,
// its icon and counter make room, and the winner loses its highlight. The table stays dark until
// onShowEnd or the settlement's end.
void SLWHGameLayer::onCongratulation(eng::Node* winner) {
    clearSDResultAnimA();
    effect("slwh_congratulation.mp3");
    grayLayer_->setVisible(true);
    menu_->setEnabled(false);
    preludes_.releaseIcon(winner);
    if (lastResult_.kind == SK_LampRun) {
        removeChildByTag(kLampRunIconTag);
        removeChildByTag(kCounterTag);
    }
    setAnimalNormal(winner);
    burst("baozha.plist", eng::Vec2(getContentSize().width / 2, 350));
}

// Odds come from the betting board, as set for this round by initBeiLv; -1 means that there is no
// board.
int SLWHGameLayer::oddsOf(int kind, int colour) const {
    return board_ ? board_->getBeiLvByTypeAndColor(static_cast<AnimalType>(kind), static_cast<AnimalColor>(colour))
                  : -1;
}

void SLWHGameLayer::toHistory(AnimalSprite* figure) { addKJRecord(figure); }

eng::Node* SLWHGameLayer::historyBox() { return historyBox_; }

// The history keeps its newest record at the front; null when it is empty.
AnimalSprite* SLWHGameLayer::newestRecord() {
    return history_.records().empty() ? nullptr : history_.records().front();
}

void SLWHGameLayer::markLampRun() {
    for (const SLWHResultEntry& e : lastResult_.entries) {
        if (AnimalSprite* f = wheel_.ringFigure(e.figure)) f->setDiZhuo(AnimalColor(100));
    }
}

void SLWHGameLayer::onShowEnd() {
    // The answer tells whether a settlement is on screen. If so, the table stays dark and the
    // hide-seats button locked until the 7-second timer fires; if not, the banner goes and the
    // menu is freed at once.
    const bool shown = seats_.showSettlement(lastResult_, getContentSize().width);
    if (shown) {
        hideSeatsBtn_->setEnabled(false);
        scheduleOnce([this](float dt) { hideJieSuanAnim(dt); }, 7.0f, "hideJieSuanAnim");
        historyBox_->setLocalZOrder(4);
    } else {
        show_.hideBanner();
        grayLayer_->setVisible(false);
        menu_->setEnabled(true);
    }
    // After a jackpot the board still shows the fixed amount, so its picture, its place and the
    // changing number are restored here without waiting for the next round.
    if (lastResult_.kind == SK_Jackpot) {
        bonusBoard_->stopAllActions();
        bonusBoard_->setPosition(0, 682);
        if (eng::SpriteFrame* yellow = MediaKit::getSpriteFrameByName("bonusYellow.png"))
            bonusBoard_->setSpriteFrame(yellow);
        schedule([this](float dt) { setBonusRandomValue(dt); }, 1.0f, "setBonusRandomValue");
    }
    countdownLabel_->setVisible(true);
    reel_.hideWords();
}

// Takes back the settlement branch of onShowEnd: the button, the history box's order and the
// seats. clearRound sets the first two as well, so a round that begins early also finds them
// right.
void SLWHGameLayer::restoreResultShow() {
    hideSeatsBtn_->setEnabled(true);
    historyBox_->setLocalZOrder(7);
    seats_.afterSettlement(getContentSize().width);
    show_.hideBanner();
}

} // namespace slwh
