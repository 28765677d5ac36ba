/*
 * Runs one slot-machine table: it builds the boards, menus and double-up panels, and moves the
 * table through betting, draw, double-up and settlement as messages arrive. A snapshot reply
 * rebuilds the whole table, while each later status push is read in full, stops the running draw
 * and goes to the handler for its phase. roomStatus_ holds the current phase and also decides
 * whether touches may hold bet buttons. The work itself is shared among the helpers board_,
 * betting_, prizes_, run_, seats_ and doubleUp_, with this layer setting the order of their calls.
 */
#include "minigames/fruit_machine/SGJGameLayer.h"

#include <string>

#include "data/Saturate.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/services/AudioEngine.h"
#include "minigames/fruit_machine/SGJPlayerFrame.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/ReplyRoute.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace sgj {

namespace {

// This code does not reject a status push: its payload is still applied, and the gold tip is shown
// as well.
constexpr uint32_t kGoldShort = 9113;
constexpr uint32_t kRoomUnusable = 9114;

// Seat numbers count from 1, so 0 and anything above kSeatCount fail. Check this before using seat
// - 1 as an array index.
bool validSeat(int seat) { return seat >= 1 && seat <= static_cast<int>(kSeatCount); }

} // namespace

SGJGameLayer::SGJGameLayer() : betting::GameLayer(betting::fruitMachine()) {}

SGJGameLayer* SGJGameLayer::create() { return eng::createNode<SGJGameLayer>(); }

SGJGameLayer::~SGJGameLayer() = default;

bool SGJGameLayer::init() {
    // Goes straight to the engine layer's init; the table frame's share of the setup comes from
    // initFrame() on the next line, which must precede the lines that restyle and reorder
    // grayLayer_.
    if (!eng::Layer::init()) return false;
    initFrame();
    // The fruit machine dims deeper, over its boards.
    grayLayer_->setOpacity(188);
    reorderChild(grayLayer_, 7);
    board_.build(this);
    prizes_.buildGlow();
    betting_.buildMenus(this);
    // The menu and back button can be fetched only after buildMenus() has run. Both pointers are
    // kept here because the phase handlers switch backBtn_ directly.
    tableMenu_ = betting_.menu();
    backBtn_ = betting_.backButton();
    doubleUp_.build(this);
    board_.buildTips(this);
    return true;
}

betting::PlayerFrame* SGJGameLayer::makeFrame(int seat) { return SGJSeats::makeFrame(seat, this); }

void SGJGameLayer::setRoomType(int type) {
    roomType_ = type;
    betting_.showChipSet(type);
}

void SGJGameLayer::onActivated() { listenToTouches(); }

void SGJGameLayer::onDeactivated() {
    // Clearing the pointer after removal is what lets the next activation register a listener
    // again, since listenToTouches() returns early while it is set.
    if (touchListener_) getEventDispatcher()->removeEventListener(touchListener_.get());
    touchListener_ = nullptr;
    run_.pauseNiDengEffect();
}

void SGJGameLayer::listenToTouches() {
    // A repeated activation must not register a second listener, or each touch would be handled
    // twice.
    if (touchListener_) return;
    eng::EventListenerTouchAllAtOnce* l = eng::EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesBegan(t, e); };
    l->onTouchesMoved = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesMoved(t, e); };
    l->onTouchesEnded = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesEnded(t, e); };
    l->onTouchesCancelled = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
    touchListener_ = l;
}

bool SGJGameLayer::onGrayLayerTouchBegan(eng::Touch*, eng::Event*) {
    // The waiting tip or an open talk panel makes the answer false even while the gray layer is
    // showing.
    if (board_.waitingTip()->isVisible() || UICtr::shareUICtr()->isLayerActive(UILK_SGJTalkPanel)) return false;
    return grayLayer_->isVisible();
}

void SGJGameLayer::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (!isActivate()) return;
    touchMoved_ = false;
    // The start point is recorded before the phase check, so movement is measured correctly even
    // when no button may be held.
    if (!touches.empty()) touchStart_ = touches.front()->getLocation();
    if (roomStatus_ != 0 || grayLayer_->isVisible()) return;
    board_.holdButtonsUnder(touches);
}

void SGJGameLayer::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (!isActivate() || touches.empty()) return;
    // The distance must exceed 15: a finger going from (100, 100) to (109, 112) has moved exactly
    // 15 and does not count, while (100, 116) does. Once set, the flag stays until the touch ends,
    // is cancelled or a new one begins.
    if (touches.front()->getLocation().distance(touchStart_) > 15) touchMoved_ = true;
}

// Taps on the chat bar and the seats are the table frame's; these touches hold the bet buttons.
void SGJGameLayer::onTouchesEnded(const std::vector<eng::Touch*>&, eng::Event*) {
    if (!isActivate()) return;
    board_.releaseButtons();
    touchMoved_ = false;
}

void SGJGameLayer::onTouchesCancelled(const std::vector<eng::Touch*>&, eng::Event*) {
    // Unlike the other touch handlers this one does not ask isActivate(), so a cancel that arrives
    // after deactivation still releases held buttons.
    board_.releaseButtons();
    touchMoved_ = false;
}

SGJPlayerFrame* SGJGameLayer::getPFByPos(PlayerPos pos) const {
    // The cast relies on the table's frames coming from makeFrame(). A null frame stays null, and
    // callers here test for it.
    return static_cast<SGJPlayerFrame*>(betting::GameLayer::getPFByPos(pos));
}

void SGJGameLayer::startCountDown(uint32_t millis, const char* title) {
    board_.titleCountdown(title);
    startCountdown(millis);
}

void SGJGameLayer::clearOneGameOverA() {
    // The nodes are detached first and the list emptied afterwards, so a second call finds nothing
    // to remove.
    for (eng::Node* n : roundSprites_) n->removeFromParent();
    roundSprites_.clear();
}

void SGJGameLayer::hideAnimateSprites() {
    prizes_.hideAll();
    doubleUp_.hideBoards();
    board_.noWinTip()->setVisible(false);
    // Also lifts the gray cover and enables the menu, which a settlement may have left covered and
    // disabled.
    restoreTable();
    seats_.showGoldPlates();
    run_.pauseNiDengEffect();
}

void SGJGameLayer::restoreTable() {
    betting_.menu()->setEnabled(true);
    grayLayer_->setVisible(false);
    seats_.restoreOrder();
}

void SGJGameLayer::showHpylpanel() { hideJieSuanAnim(0); }

std::vector<std::pair<uint32_t, int>> SGJGameLayer::roundWins() const {
    // The seats the round's result names, with what their win plates show after the double-up.
    return seats_.roundWins(run_.result().userIds);
}

// --- messages ------------------------------------------------------------------------------------

bool SGJGameLayer::onGameMessage(int id, MsgParam& param) {
    // A handler may lead to this layer being released, so the extra reference keeps it alive until
    // routing has returned.
    eng::RefPtr<SGJGameLayer> keep(this);
    using T = SGJGameLayer;
    using Route = ScreenRoute<T>;
    // The status push goes on with a refused status (9113) and a refused guess still shows the
    // reply's winnings: both read their status themselves.
    static const Route kRoutes[] = {
        Route::reply<&T::onSnapshot>(),
        {SGJMsg::State, &T::onRoomStatus},
        Route::replyIn<&T::doubleUp_, &SGJDoubleUpBoards::onDoubleUpReply, &SGJDoubleUpBoards::enableGuesses,
                       &SGJDoubleUpBoards::refusesDoubleUp>(SGJMsg::DoubleUp),
        Route::reply<&T::onSeatDoubleUp, &T::ignoresRefusal>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void SGJGameLayer::onSeatTaken(betting::PlayerFrame* frame) {
    // A player sitting down after the betting sits the round out.
    if (roomStatus_ != kBetting) static_cast<SGJPlayerFrame*>(frame)->getBlackMask()->setVisible(true);
}

void SGJGameLayer::setBackByFrame() {
    SGJPlayerFrame* mine = getPFByPos(myPos_);
    // Without a frame of one's own there is nothing to hold the player back, so the button stays
    // enabled.
    backBtn_->setEnabled(!mine || mine->isCanBack());
}

void SGJGameLayer::stopDraw() { run_.stop(); }

void SGJGameLayer::onSnapshot(const NetCmd_SGJEnterReply& snap) {
    UICtr* ctr = UICtr::shareUICtr();
    if (LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer()) spinner->deactivate();
    // The old draw is stopped and its sprites removed before any state is replaced, because a
    // snapshot can arrive in the middle of a round.
    stopDraw();
    clearOneGameOverA();
    UICtr::stopBackgroundMusic();
    // Emptied before seatMe() and seatSnapshot() fill the seats again from the reply.
    seats_.emptyAll();
    betting_.cleanYaFenData();
    myPos_ = snap.mySeat;
    seats_.seatMe();
    roomStatus_ = snap.status;
    startCountDown(snap.remainMillis, nullptr);
    board_.showCountdownPanel();
    grayLayer_->setVisible(false);
    betting_.menu()->setEnabled(true);
    backBtn_->setEnabled(true);
    board_.unlightAll();
    // A cell outside the ring falls back to 0: with kRingCells cells the last accepted index is
    // kRingCells - 1.
    run_.setLitCell(snap.litCell < SGJSGItem::kRingCells ? snap.litCell : 0);
    hideAnimateSprites();
    // Status 0 is the betting phase. Any other status means joining mid-round, so the totals are
    // hidden, bet buttons disabled and the waiting tip stays up until the next valid status push.
    if (roomStatus_ == 0) {
        board_.showTotals(true);
        board_.showMachineIcon(true);
        run_.pickLampSound();
        board_.setCountdownTitle("sgj_font_xiazhushijian.png");
        // Runs once a second under this key; the handlers of the later phases use the same key to
        // stop it.
        schedule([this](float dt) { updateYaFenData(dt); }, 1.0f, "updateYaFenData");
        board_.waitingTip()->setVisible(false);
    } else {
        board_.showTotals(false);
        board_.showMachineIcon(false);
        board_.setCountdownTitle("sgj_font_shengyushijian.png");
        unschedule("updateYaFenData");
        board_.waitingTip()->setVisible(true);
    }
    board_.setHistory(snap.history);
    seats_.seatSnapshot(snap.seats, roomStatus_ == 0);
    if (roomStatus_ == 0) {
        betting_.enableBetButtons();
    } else {
        betting_.disableBetButtons();
    }
}

void SGJGameLayer::onRoomStatus(MsgParam& param) {
    const uint32_t code = param.status;
    if (code == kRoomUnusable) {
        roomUnusable();
        return;
    }
    if (code != 0 && code != kGoldShort) {
        TipPanel::showTPWithErrNo(static_cast<int>(code), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    // A push without a payload changes no phase; at most it shows the gold tip.
    if (param.payloadLen <= 0) {
        if (code == kGoldShort) tipGoldNoEnough();
        return;
    }
    NetCmd_SGJRoomStatus msg;
    if (!readMessage(param, msg)) return;
    // The status's own part, read before anything changes.
    SGJBettingStart betting;
    SGJDrawResult draw;
    SGJDoubleUpStart doubleUp;
    SGJSettlement settlement;
    std::vector<SGJSettleEntry> entries;
    const uint8_t* rest = msg.rest.data();
    const size_t n = msg.rest.size();
    // Stays true for a status with no body to read here. For the others it turns false when the
    // body is too short, and a settlement must also yield its entries.
    bool whole = true;
    switch (msg.status) {
    case NetCmd_SGJRoomStatus::kBetting: whole = wire::readBody(rest, n, betting); break;
    case NetCmd_SGJRoomStatus::kDraw: whole = wire::readBody(rest, n, draw); break;
    case NetCmd_SGJRoomStatus::kDoubleUp: whole = wire::readBody(rest, n, doubleUp); break;
    case NetCmd_SGJRoomStatus::kSettlement:
        whole = wire::readBody(rest, n, settlement) && settlement.entries(entries);
        break;
    default: break;
    }
    // Returning here leaves the previous phase, its draw and its timers untouched, as nothing has
    // been changed yet.
    if (!whole) {
        UICtr::MyLog(
            ("sgj: status " + std::to_string(msg.status) + " too short (" + std::to_string(n) + " bytes)").c_str());
        return;
    }
    board_.waitingTip()->setVisible(false);
    roomStatus_ = msg.status;
    // Stopped before the handler runs, so that lamps of the previous phase cannot run on into the
    // new one.
    stopDraw();
    switch (msg.status) {
    case NetCmd_SGJRoomStatus::kBetting: onBetting(msg, betting, code); break;
    case NetCmd_SGJRoomStatus::kDraw: onDraw(msg, draw); break;
    case NetCmd_SGJRoomStatus::kDoubleUp: onDoubleUpStart(msg, doubleUp); break;
    case NetCmd_SGJRoomStatus::kSettlement: onSettlement(msg, entries); break;
    default: break;
    }
    // onBetting() receives the code and shows this tip itself, so betting is left out here to
    // avoid showing it twice. With code 9113 and a draw, onDraw() runs first and the tip follows.
    if (msg.status != NetCmd_SGJRoomStatus::kBetting && code == kGoldShort) tipGoldNoEnough();
}

void SGJGameLayer::onBetting(const NetCmd_SGJRoomStatus& msg, const SGJBettingStart& start, uint32_t code) {
    board_.showTotals(true);
    board_.bounceMachineIcon();
    run_.pickLampSound();
    UICtr::stopBackgroundMusic();
    clearOneGameOverA();
    // Has to come before the bet buttons are enabled and the new lit cell is set, since it clears
    // away what the last round left on the table.
    hideAnimateSprites();
    startCountDown(msg.remainMillis, "sgj_font_xiazhushijian.png");
    board_.unlightAll();
    betting_.cleanYaFenData();
    beginBettingRound();
    betting_.enableBetButtons();
    grayLayer_->setVisible(false);
    betting_.menu()->setEnabled(true);
    backBtn_->setEnabled(true);
    // An index outside the ring leaves the lit cell as it was, whereas the snapshot falls back to
    // cell 0.
    if (start.litCell < SGJSGItem::kRingCells) run_.setLitCell(start.litCell);
    seats_.takeBettingGold(start.gold);
    schedule([this](float dt) { updateYaFenData(dt); }, 1.0f, "updateYaFenData");
    if (code == kGoldShort) tipGoldNoEnough();
}

void SGJGameLayer::onDraw(const NetCmd_SGJRoomStatus& msg, const SGJDrawResult& draw) {
    board_.showTotals(false);
    board_.showMachineIcon(false);
    if (eng::Node* box = UICtr::shareUICtr()->getUIScene()->getChildByTag(kLeaveBoxTag)) {
        // The cast guards against another kind of node carrying the same tag; only a TipPanel is
        // closed.
        if (auto* tip = dynamic_cast<TipPanel*>(box)) tip->deactivate();
    }
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    unschedule("updateYaFenData");
    betting_.disableBetButtons();
    // The result must be stored before lamps() is tested and runCircle() started below, as both
    // work from it.
    run_.takeResult(draw);
    SGJPlayerFrame* mine = getPFByPos(myPos_);
    // There may be no frame at myPos_, in which case the bets from the message are not stored.
    if (mine) mine->setYaFenVec(draw.myBets);
    startCountDown(msg.remainMillis, nullptr);
    seats_.startDraw();
    setBackByFrame();
    // A draw whose first lamp lies outside the ring still ends the betting; it has no lamp to run.
    if (run_.lamps().empty()) {
        UICtr::MyLog("sgj: a draw whose first lamp is outside the ring runs no lamp");
        return;
    }
    run_.runCircle();
}

void SGJGameLayer::onDoubleUpStart(const NetCmd_SGJRoomStatus& msg, const SGJDoubleUpStart& start) {
    unschedule("updateYaFenData");
    setBackByFrame();
    prizes_.shrinkAll();
    betting_.disableBetButtons();
    removeChildByTag(kResultPictureTag);
    seats_.showDoubleUpWins(start.wins);
    startCountDown(msg.remainMillis, "sgj_font_bibeishijian.png");
    // Wins are indexed from 0 and seats from 1, so seat 3 reads wins[2]. An invalid seat counts as
    // a win of 0 and gets the no-win tip instead of the offer.
    const int mine = validSeat(myPos_) ? saturateToInt(start.wins[static_cast<size_t>(myPos_ - 1)]) : 0;
    if (mine != 0) {
        doubleUp_.offerDoubleUp(mine);
    } else {
        board_.noWinTip()->setVisible(true);
    }
}

void SGJGameLayer::onSettlement(const NetCmd_SGJRoomStatus& msg, const std::vector<SGJSettleEntry>& entries) {
    unschedule("updateYaFenData");
    setBackByFrame();
    betting_.disableBetButtons();
    board_.noWinTip()->setVisible(false);
    doubleUp_.hideBoards();
    startCountDown(msg.remainMillis, "sgj_font_shengyushijian.png");
    removeChildByTag(kResultPictureTag);
    seats_.showGoldPlates();
    // True decides three things together: the gray cover goes up, the menu is disabled, and a
    // timer calls hideJieSuanAnim() after 7 seconds. On false the table stays uncovered, the menu
    // enabled and no timer is started.
    const bool matched = seats_.settle(entries);
    grayLayer_->setVisible(matched);
    betting_.menu()->setEnabled(!matched);
    if (matched) scheduleOnce([this](float dt) { hideJieSuanAnim(dt); }, 7.0f, "hideJieSuanAnim");
}

} // namespace sgj
