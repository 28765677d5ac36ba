/*
 * Runs the table that the betting games have in common: opening and leaving, the seat frames, the
 * shared messages, chat, timers and touches. initFrame builds nodes that other methods use without
 * checks, so it must come first; activate then registers with the session and adds the touch
 * listeners, and deactivate undoes both. Messages enter at onMessage, which tries the shared ones
 * and passes the rest to onGameMessage. Bets travel from the own seat's frame through sendYaFenVec
 * to the server. Layer keys, message ids and the number of bet targets come from game_.
 */
#include "minigames/betting/BettingGameLayer.h"

#include "data/CUtility.h"
#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "data/VipLevel.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/RichText.h"
#include "minigames/betting/BetBoard.h"
#include "minigames/betting/ChooseRoomPanel.h"
#include "minigames/betting/PlayerFrame.h"
#include "minigames/betting/TalkPanel.h"
#include "minigames/station/ChatText.h"
#include "minigames/station/FaceIcon.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "net/OnlineSession.h"
#include "net/Wire.h"
#include "net/msg/BettingMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/PlayerCardScreen.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/Selectors.h"
#include "shell/SettingsScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>

namespace betting {

namespace {

// The text of a chat message, at most 249 bytes and never ending inside a character; a length
// beyond the bytes received drops the message (false).
bool chatText(uint32_t length, const std::vector<uint8_t>& rest, std::string& text) {
    // The length is only the message's claim, so it is checked before it is used to step through
    // the bytes; a larger one would read past their end.
    if (length > rest.size()) {
        UICtr::MyLog(("betting chat: a text of " + std::to_string(length) + " bytes in " + std::to_string(rest.size()) +
                      " received, dropped")
                         .c_str());
        return false;
    }
    text.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
    text = CUtility::cutAtCharacter(text.substr(0, text.find('\0')), GameLayer::kMaxChatIn);
    return true;
}

// Builds the shown player from a seat message. The user id is narrowed to int here, so the
// comparison in onSharedMessage makes the same cast, and gold beyond the range of int is held at
// its limit.
Player* playerOf(const BettingPlayerBlock& block) {
    Player* p = Player::create();
    p->setUserId(static_cast<int>(block.userId));
    p->setSex(block.sex);
    p->setIsSetHeadIcon(block.hasHeadPicture);
    p->setGameGold(saturateToInt(block.gold));
    p->setUserType(block.vipLevel);
    p->setLevel(block.level);
    p->setLevelRatio(block.levelRatio);
    p->setNickName(block.nickName);
    return p;
}

// Seats count from 1, while frames_ counts from 0. Message handlers check a seat from the server
// with this before they use the frame from getPFByPos without a null check.
bool validSeat(int seat) { return seat >= 1 && seat <= GameLayer::kSeats; }

} // namespace

GameLayer::GameLayer(const GameValues& game) : game_(&game), session_(this, game.connection) {}

// The listeners' callbacks capture this, so they must be gone before the table is.
GameLayer::~GameLayer() { removeListeners(); }

bool GameLayer::initFrame() {
    const eng::Size size(1280, 720);
    setContentSize(size);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    for (int seat = 1; seat <= kSeats; ++seat) frames_[static_cast<size_t>(seat - 1)] = makeFrame(seat);

    // Z order 5 puts the dimming above the chat line at 3 and above the frames that
    // hideJieSuanAnim puts back to 3. It also takes touches while it shows
    // (onGrayLayerTouchBegan).
    grayLayer_ = eng::LayerColor::create(eng::Color4B(0, 0, 0, 125), size.width, size.height);
    grayLayer_->setName("grayLayer");
    grayLayer_->setVisible(false);
    addChild(grayLayer_, 5);

    const eng::Size box = lastTalkSize();
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(box.width, box.height), eng::Color4F(1, 1, 1, 1));
    lastTalkClip_ = eng::ClippingNode::create(stencil);
    lastTalkClip_->setContentSize(box);
    lastTalkClip_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    lastTalkClip_->setPosition(lastTalkPos());
    addChild(lastTalkClip_, 3);
    lastTalk_ = eng::ui::RichText::create();
    lastTalk_->setName("lastTalk");
    lastTalk_->setAnchorPoint(eng::Vec2(0, 0.5f));
    lastTalkClip_->addChild(lastTalk_);
    // 999 is no real sex but the mark for the hint line, which updateLastTalk opens with the
    // animated voice picture.
    updateLastTalk(999, "", 0, UICtr::getMLWById(3011));
    return true;
}

PlayerFrame* GameLayer::getPFByPos(int seat) const {
    return validSeat(seat) ? frames_[static_cast<size_t>(seat - 1)] : nullptr;
}

// --- opening and leaving -------------------------------------------------------------------------

void GameLayer::activate() {
    active_ = true;
    setVisible(true);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setIsInGameLayer(true);
    session_.add();
    if (OnlineSession* s = game_->session()) s->setIsAutoRelogin(true);
    // Activating a table that is already active must not add a second pair of listeners, or each
    // tap would be handled twice.
    if (listeners_.empty()) addListeners();
    onActivated();
    PlatformAPI::setMultiTouchEnabled(true);
    if (auto* signIn = ctr->find<DRBasePanelDelegate>(UILK_QiHangQianDaoPanel)) {
        if (signIn->isActivate()) signIn->deactivate();
    }
}

// Undoes activate and takes the table out of the layer map, the session and the scene. The chat
// panel is closed too and its records cleared, so the lines of this table do not show up at the
// next one.
void GameLayer::deactivate() {
    // Leaving may start inside this table's own handler: it lives on until the frame ends.
    retain();
    autorelease();
    active_ = false;
    setVisible(false);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setIsInGameLayer(false);
    if (LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer()) spinner->deactivate();
    onDeactivated();
    removeListeners();
    // The key is cleared only while it still names this table, so a table put there since is not
    // dropped with it.
    if (ctr->getLayerByKey(game_->tableKey) == this) ctr->deleteLayerFromMapByKey(game_->tableKey);
    session_.remove();
    if (OnlineSession* s = game_->session()) s->setIsAutoReconnect(false);
    unscheduleAllCallbacks();
    removeFromParent();
    ctr->playBackgroundMusic("music_chooseRoom.mp3", true);
    if (auto* chat = ctr->find<TalkPanel>(game_->chatKey)) {
        if (chat->isActivate()) chat->deactivate();
        chat->clearRecords();
    }
    PlatformAPI::setMultiTouchEnabled(false);
}

void GameLayer::closeBtnTouched(eng::Ref*) {
    if (!backBtn_ || !backBtn_->isEnabled()) return;
    UICtr::playEffect("open_wnd.mp3", false, false);
    TipPanel* box = TipPanel::createByType(TipPanelType_OKCancel);
    if (!box) return;
    UICtr* ctr = UICtr::shareUICtr();
    box->setTag(game_->leaveBoxTag);
    ctr->getUIScene()->addChild(box, TipPanel::kZOrder);
    ctr->insertLayerToMap(UILK_TipPanel, box);
    box->activateWithMethod(UICtr::getMLWById(1012).c_str(), this, callfuncO_selector(&GameLayer::backBtnTouched));
}

void GameLayer::backBtnTouched(eng::Ref*) {
    UICtr::playEffectAtWritePath("slwh_button.mp3", false, false);
    // The table drops its scene and map references here, yet game_ may be read below since
    // deactivate keeps the table alive until the frame ends.
    deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* lobby = ctr->find<DRBasePanelDelegate>(UILK_ChooseRoomLayer)) lobby->activate();
    if (auto* rooms = ctr->find<DRBasePanelDelegate>(game_->roomsKey)) rooms->activate();
}

// Leaves the table first, so that the room list is back before the box with its chooseFitRoom
// callback opens. If the room panel is not there, the box gets no callback.
void GameLayer::roomUnusable() {
    backBtnTouched(nullptr);
    const std::string text = UICtr::getMLWById(1013) + "\n" + UICtr::getMLWById(1014);
    auto* rooms = UICtr::shareUICtr()->find<ChooseRoomPanel>(game_->roomsKey);
    TipPanel::showTipPanel(text.c_str(), rooms, rooms ? callfuncO_selector(&ChooseRoomPanel::chooseFitRoom) : nullptr,
                           TipPanelType_OKCancel);
}

void GameLayer::tipGoldNoEnough() {
    TipPanel::showTipPanel(UICtr::getMLWById(1003).c_str(), UICtr::shareUICtr(),
                           callfuncO_selector(&UICtr::tipGoldNoEnough), TipPanelType_OKAtOnce);
}

// --- messages ------------------------------------------------------------------------------------

bool GameLayer::onMessage(int id, MsgParam& param) {
    // Messages of any other connection are left to other listeners before their ids are compared
    // with this game's.
    if (param.server != game_->connection()) return false;
    bool consumed = false;
    if (onSharedMessage(id, param, consumed)) return consumed;
    return onGameMessage(id, param);
}

// The return value says whether the id is one of the shared messages, and consumed says what
// onMessage shall return. They differ for the balance: it is handled here, yet other listeners
// still get it.
bool GameLayer::onSharedMessage(int id, MsgParam& param, bool& consumed) {
    // The shared replies of fixed ids; the balance passes on to later listeners.
    using Route = ScreenRoute<GameLayer>;
    static const Route kReplies[] = {
        Route::reply<&GameLayer::onMoneyRefresh>(HallMsg::MoneyRefresh, Route::kPassOn),
        Route::reply<&GameLayer::onGoodReviewReward, &GameLayer::refusesGoodReview>(HallMsg::GoodReviewReward),
        Route::reply<&GameLayer::onChatReply, &GameLayer::refusesChat>(BettingMsg::Chat),
        Route::reply<&GameLayer::onChatPush, &GameLayer::quietRefusal>(BettingMsg::ChatPush),
    };
    for (const Route& route : kReplies) {
        if (route.id != id) continue;
        consumed = route.dispatch(*this, param);
        return true;
    }

    const GameValues& g = *game_;
    consumed = true;
    const int status = static_cast<int>(param.status);
    if (id == g.ownBets) {
        onOwnBetsReply(param);
        return true;
    }
    if (id == g.otherBets) {
        // Refusals of another seat's bets are the server's business: consumed silently.
        if (status != 0 || roomStatus_ != kBetting || param.payloadLen <= 0) return true;
        // The record takes its length from the row, 15 amounts for the forest party and 12 for
        // birds and beasts, so g.bets must match what the game's server sends.
        BettingOtherBets bets(g.bets);
        if (!readMessage(param, bets, id) || !validSeat(bets.seat)) return true;
        PlayerFrame* frame = getPFByPos(bets.seat);
        frame->updateYaFenVec(bets.bets.bets);
        frame->updateGolds(saturateToInt(bets.gold));
        return true;
    }
    // The game's own ids of the shared messages: their records take their sizes from the game.
    const bool shared = id == g.leave || id == g.seatSits || id == g.seatLeaves || (g.countdown && id == g.countdown);
    if (!shared) return false;
    // refusal by hand: the game's own ids, taken from its table
    if (status != 0) {
        TipPanel::showTPWithErrNo(status, nullptr, nullptr, TipPanelType_OK);
        return true;
    }
    if (param.payloadLen <= 0) return true;

    if (id == g.leave) {
        BettingLeavePush leave;
        if (!readMessage(param, leave, id)) return true;
        Player::currentPlayer()->setGameGold(saturateToInt(leave.gold));
        OnlineSession* s = g.session();
        // Reconnecting is switched off before the connection is closed on purpose, and only then
        // does the client connect to the hall.
        if (s) s->setIsAutoReconnect(false);
        UICtr::shareUICtr()->setIsInGameLayer(false);
        if (s) s->closeConnect();
        UICtr::shareUICtr()->connectGameOnline(GAME_ID_HALL);
    } else if (id == g.seatSits) {
        BettingSeatSits sits;
        if (!readMessage(param, sits, id) || !validSeat(sits.seat)) return true;
        PlayerFrame* frame = getPFByPos(sits.seat);
        Player* shown = frame->getPlayer();
        // A player who is already shown keeps the Player object and gets only the new gold;
        // another user id, or an empty seat, gets a new one.
        if (!shown || shown->getUserId() != static_cast<int>(sits.player.userId)) {
            frame->updatePlayer(playerOf(sits.player));
        }
        frame->updateGolds(saturateToInt(sits.player.gold));
        onSeatTaken(frame);
    } else if (id == g.seatLeaves) {
        BettingSeatLeaves leaves;
        if (!readMessage(param, leaves, id) || !validSeat(leaves.seat)) return true;
        PlayerFrame* frame = getPFByPos(leaves.seat);
        frame->updateYaFenVec(std::vector<uint32_t>(g.bets, 0));
        frame->updatePlayer(nullptr);
    } else if (g.countdown && id == g.countdown) {
        BettingCountdown sync;
        if (!readMessage(param, sync, id)) return true;
        // A sync sent for another phase is ignored, since its seconds would not fit the countdown
        // now running. The new value shows at the next tick; 4999 ms become 4 whole seconds.
        if (sync.status == roomStatus_) countdown_ = static_cast<int>(sync.milliseconds / 1000);
    }
    return true;
}

void GameLayer::onMoneyRefresh(const NetCmd_MoneyRefresh& money) {
    Player* me = Player::currentPlayer();
    me->setGameGold(saturateToInt(money.gold));
    me->setRechargeCom(saturateToInt(money.rechargeFen));
    me->setDimondNum(saturateToInt(money.diamonds));
    me->setUserType(VipLevel::fromRecharge(money.rechargeFen, me->getUserType()));
    if (PlayerFrame* mine = myFrame()) mine->updateGolds(saturateToInt(money.gold));
    if (roomStatus_ == kBetting) sendYaFenVec();
}

// Returns true when the refusal has been dealt with here. 9132 means the reward was already taken,
// so the flag is set as after a successful reward, and hideJieSuanAnim stops opening
// UILK_HpylPanel for this player.
bool GameLayer::refusesGoodReview(uint32_t status) {
    if (status != 9132) return false;
    Player::currentPlayer()->setIsHaoPing(1);
    TipPanel::showTipPanel("抱歉，您已领取过好评奖励！", nullptr, nullptr, TipPanelType_OK);
    return true;
}

void GameLayer::onGoodReviewReward(const NetCmd_GoodReviewRewardReply& reward) {
    Player::currentPlayer()->setGameGold(saturateToInt(reward.goldAfter));
    if (PlayerFrame* mine = myFrame()) mine->updateGolds(saturateToInt(reward.goldAfter));
    Player::currentPlayer()->setIsHaoPing(1);
}

bool GameLayer::refusesChat(uint32_t status) {
    if (status != 9155) return false;
    TipPanel::showTipPanel(UICtr::getMLWById(2004).c_str(), UICtr::shareUICtr(),
                           callfuncO_selector(&UICtr::tipGoldNoEnough), TipPanelType_OKCancel);
    return true;
}

void GameLayer::onChatReply(const NetCmd_BettingChatReply& reply) {
    if (reply.kind != NetCmd_BettingChat::kKind) return;
    std::string text;
    if (chatText(reply.length, reply.rest, text)) takeChatLine(myPos_, text);
}

void GameLayer::onChatPush(const NetCmd_BettingChatPush& push) {
    if (!validSeat(push.seat)) return;
    std::string text;
    if (chatText(push.length, push.rest, text)) takeChatLine(push.seat, text);
}

void GameLayer::onOwnBetsReply(MsgParam& param) {
    const int status = static_cast<int>(param.status);
    // A confirmation while betting is older than the bets placed since.
    if (status == 0 && roomStatus_ == kBetting) return;
    PlayerFrame* mine = myFrame();
    switch (status) {
    case 0:
    case 9105: {
        BettingOwnBetsReply reply(game_->bets);
        // Applied only if the reply's gold is 0 or its flag is 1: gold 500 with flag 0 leaves bets
        // and gold as they are. 9105 comes through here too, so the server's figures are taken
        // over before the gold tip opens.
        if (param.payloadLen > 0 && readMessage(param, reply, game_->ownBets) && mine &&
            (reply.gold == 0 || reply.flag == 1)) {
            mine->updateYaFenVec(reply.bets.bets);
            mine->updateGolds(saturateToInt(reply.gold));
        }
        if (status == 9105) tipGoldNoEnough();
        break;
    }
    case 9113:
        clearOwnBets();
        if (mine) mine->updateLastUpdateYFVec();
        tipGoldNoEnough();
        break;
    case 9114: roomUnusable(); break;
    default: TipPanel::showTPWithErrNo(status, nullptr, nullptr, TipPanelType_OK); break;
    }
}

void GameLayer::clearOwnBets() {
    // The fruit machine's boardKey is 0, so its table is looked up as the board. If no board is
    // found there is nothing to clear.
    const int key = game_->boardKey ? game_->boardKey : game_->tableKey;
    if (auto* board = UICtr::shareUICtr()->find<BetBoard>(key)) board->qingling();
}

eng::Node* GameLayer::chatPanel(bool create) {
    UICtr* ctr = UICtr::shareUICtr();
    return create ? ctr->panelAt(game_->chatKey) : ctr->getLayerByKey(game_->chatKey);
}

// A seat can be empty when its line arrives. The text then still goes into the chat record with a
// null speaker and to the seat's frame, but the last-line bar is left alone, as it needs the name
// and sex.
void GameLayer::takeChatLine(int seat, const std::string& text) {
    auto* panel = dynamic_cast<TalkPanel*>(chatPanel(true));
    PlayerFrame* frame = getPFByPos(seat);
    Player* speaker = frame ? frame->getPlayer() : nullptr;
    if (panel) panel->addRecord(speaker, text);
    if (frame) frame->showTalkInfo(text);
    if (speaker) updateLastTalk(speaker->getSex(), speaker->getNickName(), speaker->getUserType(), text);
}

void GameLayer::openSettings() {
    UICtr::shareUICtr()->openNewPanel<SettingsScreen>(UILK_SetPanel,
                                                      [](SettingsScreen* panel) { panel->hideAccountButtons(true); });
}

// --- timers --------------------------------------------------------------------------------------

void GameLayer::startCountdown(uint32_t milliseconds) {
    countdown_ = static_cast<int>(milliseconds / 1000);
    unschedule("countDownTime");
    // The whole seconds show at once and stay for the first second; the first tick shows them
    // again (with its sound) and counts down.
    showCountdown(std::to_string(countdown_));
    schedule([this](float dt) { countDownTime(dt); }, 1.0f, "countDownTime");
}

void GameLayer::beginBettingRound() {
    for (PlayerFrame* frame : frames_) {
        if (frame) frame->beginRound();
    }
}

// One tick a second. From 3000 ms the display shows 3 at once, then 3, 2 and 1 at the ticks; the
// fourth tick finds 0, stops the timer and leaves 1 standing.
void GameLayer::countDownTime(float) {
    if (countdown_ < 1) {
        unschedule("countDownTime");
        showCountdown("1");
        return;
    }
    // With countdownFrom 5 the sound plays at the ticks for 5, 4, 3, 2 and 1, and only while bets
    // are open.
    if (roomStatus_ == kBetting && countdown_ <= game_->countdownFrom) {
        UICtr::playEffectAtWritePath(game_->countdownSound, false, false);
    }
    showCountdown(std::to_string(countdown_));
    --countdown_;
}

void GameLayer::updateYaFenData(float) {
    PlayerFrame* mine = myFrame();
    if (!mine || !mine->isNeedUpdateYaFenVec()) return;
    sendYaFenVec();
}

void GameLayer::sendYaFenVec() {
    PlayerFrame* mine = myFrame();
    OnlineSession* s = game_->session();
    // Without a login nothing is sent and, just as important, nothing is marked as sent, so a
    // later call can try again.
    if (!mine || !s || !isLoggedIn(*game_)) return;
    BettingOwnBets bets(game_->bets);
    const std::vector<int>& vec = mine->getYaFenVec();
    // Stops at the shorter of the two vectors, so a frame with fewer bets than the game has
    // targets is not read past its end.
    for (size_t i = 0; i < bets.bets.size() && i < vec.size(); ++i) bets.bets[i] = static_cast<uint32_t>(vec[i]);
    s->sendOnlineRecord(game_->ownBets, bets);
    mine->updateLastUpdateYFVec();
}

void GameLayer::setBonusRandomValue(float) {
    if (eng::Label* jackpot = jackpotLabel()) jackpot->setString(std::to_string(ScreenArt::rnd(6201) + 1300));
}

// Ends the result display: the menu works again, the dimming goes and the frames return to z order
// 3, below the gray layer's 5. It may then open UILK_HpylPanel after a big win.
void GameLayer::hideJieSuanAnim(float) {
    if (tableMenu_) tableMenu_->setEnabled(true);
    grayLayer_->setVisible(false);
    for (PlayerFrame* frame : frames_) {
        if (frame) frame->setLocalZOrder(3);
    }
    restoreResultShow();
    const BettingRoomCfg* room = game_->room(roomType_);
    Player* me = Player::currentPlayer();
    if (!room || me->getIsHaoPing() != 0) return;
    for (const auto& [userId, win] : roundWins()) {
        if (static_cast<int>(userId) != me->getUserId()) continue;
        // With UpperBets 5000, a win of 100000 or more opens the panel. The long long factor keeps
        // the product in 64 bits.
        if (static_cast<long long>(win) < 20LL * room->UpperBets) continue;
        UICtr::shareUICtr()->openPanel(UILK_HpylPanel);
        return;
    }
}

void GameLayer::clearOneGameOverA() {
    for (eng::Node* node : effects_) node->removeFromParent();
    effects_.clear();
}

void GameLayer::addEffect(eng::Node* node) {
    if (node) effects_.pushBack(node);
}

// --- the last chat line --------------------------------------------------------------------------

void GameLayer::updateLastTalk(int sex, const std::string& name, int userType, const std::string& text) {
    lastTalk_->removeAllElements();
    int tag = 1;
    if (sex == 999) {
        eng::Sprite* voice = ScreenArt::sprite("talkVoice_1.png");
        ScreenArt::runIf(voice, ScreenArt::loopedFrames("talkVoice_%d.png", 1, 3, 0.2f));
        lastTalk_->pushBackElement(eng::ui::RichElementCustomNode::create(tag++, eng::Color3B::WHITE, 255, voice));
    } else {
        lastTalk_->pushBackElement(eng::ui::RichElementImage::create(
            tag++, eng::Color3B::WHITE, 255, sex == 2 ? "small_room_nv.png" : "small_room_nan.png"));
    }
    const eng::Color4B c = chat::nameColour(userType);
    lastTalk_->pushBackElement(
        eng::ui::RichElementText::create(tag++, eng::Color3B(c.r, c.g, c.b), 255, " " + name + ": ", "Helvetica", 25));
    const std::vector<std::string> pieces = chat::splitFaces(text);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // splitFaces returns text and face ids by turns: in three pieces, 0 and 2 are text and 1
        // is a face id. An id for which no icon can be made is left out of the line.
        if (i % 2 == 0) {
            lastTalk_->pushBackElement(
                eng::ui::RichElementText::create(tag++, eng::Color3B::WHITE, 255, pieces[i], "Helvetica", 25));
        } else if (FaceIcon* face = FaceIcon::createWithFaceId(pieces[i])) {
            face->setScale(0.5f);
            const eng::Size full = face->getContentSize();
            // Scaling a node leaves its content size as it was, so the size is halved by hand to
            // keep the half-size face from taking the full width in the line.
            face->setContentSize(eng::Size(full.width / 2, full.height / 2));
            lastTalk_->pushBackElement(eng::ui::RichElementCustomNode::create(tag++, eng::Color3B::WHITE, 255, face));
        }
    }
    lastTalk_->formatText();
    const float width = lastTalk_->getContentSize().width;
    const eng::Size box = lastTalkSize();
    // In a box 600 wide, a line of 500 is centred at x 50, while one of 700 starts at x 10 and its
    // end is clipped. The anchor is on the left edge, so x is where the text begins.
    lastTalk_->setPosition(width < box.width - 60 ? (box.width - width) / 2 : 10, box.height / 2);
}

// --- touches -------------------------------------------------------------------------------------

bool GameLayer::onGrayLayerTouchBegan(eng::Touch*, eng::Event*) {
    if (auto* chat = UICtr::shareUICtr()->find<DRBasePanelDelegate>(game_->chatKey)) {
        if (chat->isActivate()) return false;
    }
    if (waitBanner_ && waitBanner_->isVisible()) return false;
    return grayLayer_->isVisible();
}

// Adds two listeners: one on the gray layer that swallows what it claims, and one on the table
// that only watches, so that other listeners still get the same touch.
void GameLayer::addListeners() {
    eng::EventDispatcher* events = getEventDispatcher();
    auto* gray = eng::EventListenerTouchOneByOne::create();
    gray->setSwallowTouches(true);
    gray->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onGrayLayerTouchBegan(t, e); };
    events->addEventListenerWithSceneGraphPriority(gray, grayLayer_);
    listeners_.emplace_back(gray);

    auto* table = eng::EventListenerTouchOneByOne::create();
    table->setSwallowTouches(false);
    table->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
        if (!isVisible() || !active_) return false;
        moved_ = false;
        touchStart_ = t->getLocation();
        return true;
    };
    table->onTouchMoved = [this](eng::Touch* t, eng::Event*) {
        // A finger that strays more than 15 points marks the touch as a drag, which onTouchEnded
        // ignores; coming back does not undo it.
        if (t->getLocation().distance(touchStart_) > 15.f) moved_ = true;
    };
    table->onTouchEnded = [this](eng::Touch* t, eng::Event*) { onTouchEnded(t); };
    events->addEventListenerWithSceneGraphPriority(table, this);
    listeners_.emplace_back(table);
}

void GameLayer::removeListeners() {
    for (const eng::RefPtr<eng::EventListener>& l : listeners_) {
        if (eng::EventDispatcher* events = getEventDispatcher()) events->removeEventListener(l.get());
    }
    listeners_.clear();
}

void GameLayer::onTouchEnded(eng::Touch* touch) {
    // Copied and cleared first, so that an early return cannot leave it set for the next touch.
    const bool moved = moved_;
    moved_ = false;
    if (moved || isBoardShown()) return;
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    UICtr* ctr = UICtr::shareUICtr();
    if (chatBarRect().containsPoint(p)) {
        ctr->openPanel(game_->chatKey);
        return;
    }
    for (PlayerFrame* frame : frames_) {
        Player* player = frame ? frame->getPlayer() : nullptr;
        if (!player || !frame->getBoundingBox().containsPoint(p)) continue;
        openPlayerCard(player);
        // The card opens at once with the data at hand; the request for the player's info goes out
        // afterwards.
        if (OnlineSession* s = game_->session()) s->sendMsg_GetPlayerInfo(player->getUserId());
        return;
    }
}

} // namespace betting
