/*
 * Runs the waiting room of a quick match: four seats fill as players arrive while a countdown
 * runs, and a formed match is handed over to the fishing table. Activating the room subscribes it
 * to the hall's messages and starts a one-second timer; replies then fill or empty seats, correct
 * the countdown or start the hand-over. During a hand-over the join body and the table's messages
 * are copied, and once the table's resources are ready the player is seated, the copies are
 * replayed and the room closes. A refusal or a countdown that stays at zero cancels the matching
 * and offers a limited number of retries. Box and loading callbacks look the room up by its layer
 * key instead of holding a pointer, because they can run after it has gone.
 */
#include "match/QMSaiShiMatchPlayerPanel.h"

#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/Armature.h"
#include "engine/ui/Layout.h"
#include "match/MatchJoin.h"
#include "match/QMSaiShiDetailPanel.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/PlayerMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/MatchHallScreen.h"
#include "shell/PlayerCardScreen.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdio>
#include <string>

namespace {

constexpr float kW = 1280;
constexpr float kH = 720;
// Tag of the delayed entry action that startHandOver runs, so that onEntryConditions can stop it
// before it fires.
constexpr int kEnterTag = 100;

UICtr* ctr() { return UICtr::shareUICtr(); }

// The avatar places of seats 1..4 around the centre.
eng::Vec2 seatPlace(int seat) {
    const float cx = kW / 2;
    const float cy = kH / 2;
    switch (seat) {
    case 1: return {cx - 253, cy + 112};
    case 2: return {cx + 318, cy + 89};
    case 3: return {cx - 307, cy - 111};
    default: return {cx + 325, cy - 124};
    }
}

// The countdown's language text with hours, minutes and seconds filled into its placeholders in
// order ("%d" or "%02d" style); the text is downloaded, so it is never used as a format. A text
// without placeholders is followed by the time.
std::string restText(int seconds) {
    // With "%02d:%02d:%02d" and 3725 seconds the values are 1, 2 and 5, and the result is
    // "01:02:05". Values left over when the placeholders run out are dropped.
    std::string out = UICtr::getMLWById(10047);
    if (out.find('%') == std::string::npos) return out + match::timeText(seconds);
    size_t from = 0;
    // Hours are not wrapped at 24; minutes are taken modulo 60 after the hours are split off.
    for (int v : {seconds / 3600, seconds / 60 % 60, seconds % 60}) {
        size_t at = out.find('%', from);
        while (at != std::string::npos) {
            size_t end = at + 1;
            while (end < out.size() && out[end] >= '0' && out[end] <= '9') ++end;
            // A percent sign counts as a placeholder only when nothing but digits stands between
            // it and a "d". Others stay in the text as they are, and the bounds check covers a
            // percent sign at the very end.
            if (end < out.size() && out[end] == 'd') break;
            at = out.find('%', at + 1);
        }
        if (at == std::string::npos) break;
        // The search above has proved that a "d" ends the digits, so reading the width needs no
        // bounds check.
        size_t end = at + 1;
        int width = 0;
        while (out[end] >= '0' && out[end] <= '9') width = width * 10 + (out[end++] - '0');
        std::string digits = std::to_string(v);
        // Zeros are added only up to the width: "%02d" turns 5 into "05", while a value longer
        // than the width is kept whole.
        if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
        out.replace(at, end + 1 - at, digits);
        // The next search starts behind the inserted digits, so a placeholder already filled is
        // not looked at again.
        from = at + digits.size();
    }
    return out;
}

// The own-seat flag's place beside each seat's avatar.
eng::Vec2 flagPlace(int seat) {
    const float cx = kW / 2;
    const float cy = kH / 2;
    switch (seat) {
    case 1: return {cx - 319, cy + 49};
    case 2: return {cx + 257, cy + 37};
    case 3: return {cx - 392, cy - 158};
    default: return {cx + 242, cy - 157};
    }
}

// Finds the room that is open now, or null. Box buttons go through this because the room that
// opened the box may be closed, or replaced, by the time they are pressed.
QMSaiShiMatchPlayerPanel* openRoom() { return ctr()->find<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel); }

} // namespace

QMSaiShiMatchPlayerPanel* QMSaiShiMatchPlayerPanel::create() { return eng::createNode<QMSaiShiMatchPlayerPanel>(); }

QMSaiShiMatchPlayerPanel::~QMSaiShiMatchPlayerPanel() = default;

// Builds the parts that do not depend on a match. The title and the seats are left to refreshUI,
// which creates them on first use.
bool QMSaiShiMatchPlayerPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setIsCloseTouchInOutsize(false);
    setShowSize(eng::Size(kW, kH));
    container_ = eng::Node::create();
    container_->setName("container_node");
    getContentNode()->addChild(container_);
    const float cx = kW / 2;
    const float cy = kH / 2;
    scenery_.initStaticUIShow(container_, kW, kH);

    auto* menu = eng::Menu::create();
    menu->setName("detail_menu_container");
    menu->setPosition(0, 0);
    container_->addChild(menu, 1);
    auto* close = match::addButton(menu, "byfish_bisai_closebtn1.png", "byfish_bisai_closebtn2.png", "", "btn_close",
                                   eng::Vec2(1128, 579), nullptr);
    // The callback captures the room itself, which holds because the button is a descendant of the
    // room.
    close->setCallback([this](eng::Ref* sender) { onButtonClicked(sender, true); });

    eng::Node* timeBg = ScreenArt::nine("byfish_bisaixq_titlebg.png", eng::Rect(30, 10, 21, 16), eng::Size(330, 44));
    timeBg->setPosition(cx, cy - 151);
    container_->addChild(timeBg, 0);
    eng::Label* rest = ScreenArt::ttf(restText(30), 24);
    rest->setName("rest_time_text");
    rest->setTextColor(eng::Color4B(75, 249, 255, 255));
    rest->setPosition(cx, cy - 151);
    container_->addChild(rest, 0);

    spinner_ = LoadingCircleLayer::createWithSize(eng::Size(kW, kH), eng::Color4B(0, 0, 0, 125));
    // The spinner may fail to be created, so its other uses in the room check for null as well.
    if (spinner_) {
        spinner_->setName("match_spinner");
        spinner_->setPosition(kW / 2, kH / 2);
        getContentNode()->addChild(spinner_, 2);
        // Shown only while the hand-over waits for the table.
        spinner_->deactivate();
    }
    return true;
}

// Stores the match and the key of the screen to go back to, then empties all four seats. Before
// init has built the container only the two values are kept; activate calls this again with them,
// so the drawing is made up for then.
void QMSaiShiMatchPlayerPanel::refreshUI(int matchId, int returnKey) {
    matchId_ = matchId;
    returnKey_ = returnKey;
    if (!container_) return;
    auto* title = dynamic_cast<eng::Label*>(container_->getChildByName("match_title_text"));
    // The title label is created once and found by name afterwards; later calls change only its
    // text.
    if (!title) {
        title = ScreenArt::ttf("", 62);
        title->setName("match_title_text");
        title->setTextColor(eng::Color4B(255, 251, 156, 255));
        title->setPosition(kW / 2, 593);
        container_->addChild(title, 2);
    }
    title->setString(match::matchName(matchId));
    scenery_.resetIdleCount();
    // A null player means an empty seat. The first pass also creates the placeholders and their
    // waiting animations, which activate then plays.
    for (int seat = 1; seat <= 4; ++seat) playerJoinInMatch(nullptr, seat);
}

// Starts a fresh wait with the countdown, the overtime and the number of retries reset. No
// matching request is sent from here; only enterPipei sends one.
void QMSaiShiMatchPlayerPanel::activate() {
    hallMessages_.add();
    // The base must be active before scheduleRestTime is called below, since that method returns
    // at once on an inactive panel.
    BaseTouchPanel::activate();
    overtimeTicks_ = 0;
    isReentering_ = false;
    refreshUI(matchId_, returnKey_);
    scenery_.start();
    for (eng::ArmatureDisplay* wait : seatWaits_) {
        if (wait && !wait->isPlaying()) wait->play("", 0);
    }
    enterCount_ = 0;
    // The direct call on the next line takes one second off at once, so the room opens showing 30
    // and not 29 after a first timer tick.
    restTime_ = 31;
    scheduleRestTime();
    schedule([this](float) { scheduleRestTime(); }, 1.0f, "scheduleRestTime");
    isMatching_ = true;
}

// Stops the timer, the animations and the message subscription. The server is not told, so a
// caller that gives up matching has to send the cancel itself.
void QMSaiShiMatchPlayerPanel::deactivate() {
    unschedule("scheduleRestTime");
    scenery_.stop();
    for (eng::ArmatureDisplay* wait : seatWaits_) {
        if (wait) wait->stop();
    }
    hallMessages_.remove();
    BaseTouchPanel::deactivate();
}

void QMSaiShiMatchPlayerPanel::afterScale() {
    BaseTouchPanel::afterScale();
    setVisible(false);
    // Removing the node from its parent may drop the last reference. The extra one keeps the room
    // alive through the map check below, and autorelease gives it back afterwards.
    retain();
    removeFromParent();
    // The map entry goes only if it still points to this room, so a newer room registered under
    // the same key keeps its place.
    if (ctr()->getLayerByKey(UILK_QMSaiShiMatchPlayerPanel) == this) {
        ctr()->deleteLayerFromMapByKey(UILK_QMSaiShiMatchPlayerPanel);
    }
    autorelease();
}

void QMSaiShiMatchPlayerPanel::showEnterInfo(const NetCmd_EnterMatchingReply& reply) {
    // The server's remaining time replaces the local countdown, cut to whole seconds: 12500 ms
    // becomes 12.
    restTime_ = static_cast<int>(reply.remainingMs / 1000);
    const Player* me = Player::currentPlayer();
    // The reply gives only my seat number, so my own record is put together from the local player
    // and then seated the same way as the others.
    MatchingSeatRecord mine;
    mine.seat = reply.mySeat;
    mine.userId = static_cast<uint32_t>(me->getUserId());
    mine.nickName = me->getNickName();
    mine.sexCode = static_cast<uint8_t>(me->getSexByNew());
    mine.vipLevel = static_cast<uint8_t>(me->getUserType());
    mine.ownHead = static_cast<uint8_t>(me->getIsSetHeadIcon());
    playerJoinInMatch(&mine, reply.mySeat);
    for (const MatchingSeatRecord& other : reply.seats) playerJoinInMatch(&other, other.seat);
}

// Shows a player in a seat, or empties the seat when the player is null. The nodes carry the seat
// number in their names ("player_node3") and are hidden and reused, not rebuilt, so repeated calls
// for one seat do not pile up avatars or placeholders.
void QMSaiShiMatchPlayerPanel::playerJoinInMatch(const MatchingSeatRecord* player, int seat) {
    // Seat numbers come from server messages and index arrays with seat - 1, so anything outside 1
    // to 4 has to stop here.
    if (seat < 1 || seat > 4 || !container_) {
        UICtr::MyLog(("Out of range(1 to 4), " + std::to_string(seat)).c_str());
        return;
    }
    const std::string n = std::to_string(seat);
    eng::Node* placeholder = container_->getChildByName("placeholder_node" + n);
    if (!placeholder) {
        // The empty seat: its frame and its waiting animation.
        placeholder = eng::Node::create();
        placeholder->setName("placeholder_node" + n);
        placeholder->setPosition(seatPlace(seat));
        container_->addChild(placeholder, 0);
        placeholder->addChild(ScreenArt::sprite("byfish_dkbisaip_photobg2.png"));
        if (eng::ArmatureDisplay* wait = match::skeleton("db_ddjr", 0)) {
            wait->setName("seat_wait_animation");
            wait->setPosition(0, -80);
            placeholder->addChild(wait, 1);
            // A plain pointer kept for play and stop. The placeholder owns the animation and is
            // only hidden, not removed, when somebody sits down.
            seatWaits_[seat - 1] = wait;
        }
    }
    eng::Node* node = container_->getChildByName("player_node" + n);
    if (!player) {
        // Clearing the entry also makes a touch on this seat do nothing, because avatarTouched
        // reads the player from here.
        seatPlayers_[seat - 1] = nullptr;
        placeholder->setVisible(true);
        if (node) node->setVisible(false);
        if (eng::Node* flag = container_->getChildByName("flag_sprite" + n)) flag->setVisible(false);
        return;
    }
    placeholder->setVisible(false);
    if (!node) {
        node = eng::Node::create();
        node->setName("player_node" + n);
        node->setPosition(seatPlace(seat));
        container_->addChild(node, 0);
    }
    node->setVisible(true);
    Player* shown = Player::create();
    shown->setUserId(static_cast<int>(player->userId));
    shown->setNickName(player->nickName);
    shown->setSexByNew(player->sexCode);
    shown->setUserType(player->vipLevel);
    shown->setIsSetHeadIcon(player->ownHead);
    // The touch listener is created once per seat and looks the player up here, so a new occupant
    // is picked up without changing the listener.
    seatPlayers_[seat - 1] = shown;
    auto* head = dynamic_cast<PlayerHeadItem*>(node->getChildByName("player_head_item_node"));
    if (!head) {
        head = PlayerHeadItem::createWithPlayer(nullptr, nullptr, true, true);
        if (head) {
            const float width = head->getContentSize().width;
            // Scales the avatar to a width of 100: one 125 wide gets the factor 0.8. A width of
            // zero is left alone because it would divide by zero.
            if (width > 0) head->setScale(100 / width);
            head->setName("player_head_item_node");
            node->addChild(head, 0);
            // The avatar's touch area: the player's card, or my own profile.
            auto* area = eng::ui::Layout::create();
            // Taken after the scaling, so the touch area has the size of the avatar as shown and
            // not of its unscaled content.
            const eng::Rect box = head->getBoundingBox();
            area->setContentSize(box.size);
            area->setAnchorPoint({0.5f, 0.5f});
            area->setTouchEnabled(true);
            area->setTag(100);
            area->setName("player_touch_area");
            area->addTouchEventListener([this, seat](eng::Ref*, eng::ui::Widget::TouchEventType type) {
                if (type == eng::ui::Widget::TouchEventType::ENDED) avatarTouched(seat);
            });
            node->addChild(area, 100);
        }
    }
    if (head) head->updatePlayer(shown);
    auto* nick = dynamic_cast<eng::Label*>(node->getChildByName("player_nick_text"));
    if (!nick) {
        nick = ScreenArt::label("", 24);
        nick->setName("player_nick_text");
        nick->setPosition(0, -72);
        node->addChild(nick, 1);
    }
    const int vip = player->vipLevel;
    // The name is white at level 0, red from 1 to 10 and orange above 10.
    nick->setTextColor(vip == 0 ? eng::Color4B(255, 255, 255, 255)
                                : (vip <= 10 ? eng::Color4B(255, 0, 0, 255) : eng::Color4B(255, 153, 0, 255)));
    nick->setString(player->nickName);
    const bool mine = static_cast<int>(player->userId) == Player::currentPlayer()->getUserId();
    eng::Node* flag = container_->getChildByName("flag_sprite" + n);
    // The flag is created only for my own seat. It stays in the container afterwards, so the line
    // that sets its visibility must also hide it when somebody else takes that seat.
    if (mine && !flag) {
        flag = ScreenArt::sprite("byfish_dksPp_flag_000.png");
        flag->setName("flag_sprite" + n);
        flag->setPosition(flagPlace(seat));
        container_->addChild(flag, 0);
        ScreenArt::runIf(flag, ScreenArt::loopedFrames("byfish_dksPp_flag_%03d.png", 0, 6, 0.1f));
    }
    if (flag) flag->setVisible(mine);
    // The arrival: a burst under the avatar and a light below it, each played once.
    const struct {
        const char* name;
        float dy;
        int z;
    } effects[] = {{"db_dks_tx_effect", 0, -1}, {"db_byfish_dks_ddjr_light", -72, 1}};
    for (const auto& e : effects) {
        eng::ArmatureDisplay* effect = match::skeleton(e.name, 1);
        if (!effect) continue;
        effect->setName("arrival_effect");
        effect->setPosition(seatPlace(seat) + eng::Vec2(0, e.dy));
        container_->addChild(effect, e.z);
        // The effect removes itself when its animation completes; otherwise every arrival would
        // leave two finished displays in the container. The listener captures only the effect, not
        // the room.
        effect->addEventListener(eng::ArmatureEventType::COMPLETE, [effect](const eng::ArmatureEvent&) {
            UICtr::MyLog("动画播放完并移除了111");
            effect->runAction(eng::RemoveSelf::create());
        });
    }
}

// One tick of the countdown. At zero the room goes on waiting while overtime is counted: the tick
// that reaches zero counts as 1, and the sixth cancels the matching. From 30 that makes 35 ticks
// in all.
void QMSaiShiMatchPlayerPanel::scheduleRestTime() {
    if (!isActivate()) return;
    restTime_ = restTime_ > 1 ? restTime_ - 1 : 0;
    if (restTime_ > 0) {
        // The server can raise the remaining time again through showEnterInfo or onPlayerOut, and
        // the overtime then starts from nothing.
        overtimeTicks_ = 0;
    } else if (++overtimeTicks_ > 5) {
        // From here a formed match or a join reply that is still under way is ignored, until
        // enterPipei clears the flag.
        isReentering_ = true;
        reEnterPipei();
    }
    if (!container_) return;
    auto* label = dynamic_cast<eng::Label*>(container_->getChildByName("rest_time_text"));
    if (!label) return;
    if (restTime_ > 0) {
        label->setString(restText(restTime_));
    } else {
        // Cycles through one, two and three dots: 0 gives 1, 1 gives 2, 2 gives 3 and 3 gives 1
        // again.
        dotCount_ = dotCount_ % 3 + 1;
        label->setString(UICtr::getMLWById(10126) + std::string(static_cast<size_t>(dotCount_), '.'));
    }
}

// Queues for the match again with a fresh countdown. Used by the retry button and on the return
// from the background, and both count towards the retry limit.
void QMSaiShiMatchPlayerPanel::enterPipei() {
    restTime_ = 30;
    ++enterCount_;
    isReentering_ = false;
    overtimeTicks_ = 0;
    // Dropping the old timer before scheduling a new one keeps a single countdown running and
    // gives the new wait a full first second.
    unschedule("scheduleRestTime");
    NetCmd_EnterMatching request;
    // The request carries the match id in one byte, so only ids up to 255 get through unchanged.
    request.matchId = static_cast<uint8_t>(matchId_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
    isMatching_ = true;
    schedule([this](float) { scheduleRestTime(); }, 1.0f, "scheduleRestTime");
}

// Gives up the current matching, empties the seats and asks whether to try again. The timer stays
// stopped while the box is open; enterPipei starts it again.
void QMSaiShiMatchPlayerPanel::reEnterPipei() {
    // An earlier box may have leaving the room as its close action. That is cleared first, so
    // giving way to the new box cannot trigger it.
    if (auto* box = ctr()->find<TipPanel>(UILK_TipPanel)) box->setCloseCallBack(nullptr);
    // With this off, coming back from the background does not queue again while the player is
    // still being asked.
    isMatching_ = false;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_CancelMatching());
    for (int seat = 1; seat <= 4; ++seat) playerJoinInMatch(nullptr, seat);
    unschedule("scheduleRestTime");
    // The count starts at 0 and grows by one with each enterPipei, so failures with counts 0 to 3
    // offer a retry: four in all. The fifth failure shows a box whose button leaves the room.
    const bool retry = enterCount_ <= 3;
    TipPanel::showTPNew(
        UICtr::getMLWById(retry ? 10127 : 10128).c_str(),
        [retry](eng::Ref*) {
            QMSaiShiMatchPlayerPanel* room = openRoom();
            if (!room) return;
            if (retry) {
                room->enterPipei();
            } else {
                room->exitUI();
            }
        },
        retry ? TipPanelType_OKCancel : TipPanelType_OKConfirmed);
    if (auto* box = ctr()->find<TipPanel>(UILK_TipPanel)) {
        box->setIsCloseTouchInOutsize(false);
        if (retry) {
            // Closing the retry box counts as a refusal to retry and leaves the room.
            box->setCloseCallBack([](eng::Ref*) {
                if (QMSaiShiMatchPlayerPanel* room = openRoom()) room->exitUI();
            });
        }
    }
}

// Closes the room and goes back where it was opened from: the hall at its versus list, a panel
// still present under the return key, or a newly opened detail panel. Any other key with no panel
// behind it opens nothing.
void QMSaiShiMatchPlayerPanel::exitUI() {
    // An open box may itself lead here when it closes; clearing its callback prevents a second
    // exit.
    if (auto* box = ctr()->find<TipPanel>(UILK_TipPanel)) box->setCloseCallBack(nullptr);
    if (isActivate()) deactivate();
    if (returnKey_ == UILK_NBisaiPanel) {
        ctr()->openPanel<MatchHallScreen>(UILK_NBisaiPanel,
                                          [](MatchHallScreen* hall) { hall->showCurrentNode(2, 61); });
    } else if (auto* back = ctr()->find<DRBasePanelDelegate>(returnKey_)) {
        back->activate();
    } else if (returnKey_ == UILK_QMSaiShiDetailPanel) {
        // The values are copied so that the opening callback does not depend on the room, which is
        // closing by then.
        const int id = matchId_;
        const int state = matchState_;
        ctr()->openPanel<QMSaiShiDetailPanel>(UILK_QMSaiShiDetailPanel, [id, state](QMSaiShiDetailPanel* detail) {
            // The detail panel opens in hall mode 2 and without a detail reply or live state, as
            // not coming from the table.
            detail->refreshUI(id, state, nullptr, 2, false, nullptr);
        });
    }
}

void QMSaiShiMatchPlayerPanel::onButtonClicked(eng::Ref* sender, bool) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node || node->getName() != "btn_close") return;
    exitUI();
    // exitUI only switches screens, so the place in the queue has to be given up here.
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_CancelMatching());
}

bool QMSaiShiMatchPlayerPanel::onMessage(int id, MsgParam& param) {
    using T = QMSaiShiMatchPlayerPanel;
    using Route = ScreenRoute<T>;
    static const Route kRoutes[] = {
        Route::deciding(HallMsg::EnterMatching, &T::onEnterMatchingReply),
        Route::reply<&T::onPlayerIn>(HallMsg::MatchingPlayerIn),
        Route::reply<&T::onPlayerOut>(HallMsg::MatchingPlayerOut),
        Route::deciding(HallMsg::MatchFormed, &T::onMatchFormed),
        Route::deciding(HallMsg::JoinMatch, &T::onJoinReply),
        Route::deciding(HallMsg::PlayerSitDown, &T::tableMessage<HallMsg::PlayerSitDown>),
        Route::deciding(HallMsg::OtherCannonType, &T::tableMessage<HallMsg::OtherCannonType>),
        Route::deciding(HallMsg::PlayerLeave, &T::tableMessage<HallMsg::PlayerLeave>),
        {HallMsg::MatchEntryConditions, &T::onEntryConditions, Route::kPassOn},
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Entry conditions with status 0 call off an entry that is still pending. Both ways into enterGame
// are cut: the callback at the end of loading and the delayed action. The loading itself is not
// stopped.
void QMSaiShiMatchPlayerPanel::onEntryConditions(const MsgParam& param) {
    if (param.status != 0) return;
    if (auto* loading = ctr()->find<LoadingToGameLayer>(UILK_LoadingToGameLayer)) {
        loading->setLoadDoneGameLayerCallback(nullptr);
    }
    stopActionByTag(kEnterTag);
    if (spinner_) spinner_->deactivate();
}

// A success fills the seats, and one with an empty body is only logged. 9156 goes to the refusal
// box for the unfinished match, 9175 can only lead out of the room, and any other code offers a
// retry.
bool QMSaiShiMatchPlayerPanel::onEnterMatchingReply(MsgParam& param) {
    if (param.status == 0) {
        NetCmd_EnterMatchingReply reply;
        if (param.payloadLen <= 0) {
            UICtr::MyLog("param.bodyLength == 0");
        } else if (readMessage(param, reply)) {
            showEnterInfo(reply);
        }
        return true;
    }
    if (param.status == 9156) {
        refused(param);
        return true;
    }
    if (param.status == 9175) {
        showRefusalBox(UICtr::getMLWById(10153), TipPanelType_OK, &QMSaiShiMatchPlayerPanel::exitUI, true);
        return true;
    }
    reEnterPipei();
    return true;
}

void QMSaiShiMatchPlayerPanel::onPlayerIn(const NetCmd_MatchingPlayerIn& in) {
    UICtr::MyLog(("OTHER IN, " + in.nickName).c_str());
    playerJoinInMatch(&in, in.seat);
}

void QMSaiShiMatchPlayerPanel::onPlayerOut(const NetCmd_MatchingPlayerOut& out) {
    // The server sends a new remaining time when somebody leaves, which may lengthen the wait.
    restTime_ = static_cast<int>(out.remainingMs / 1000);
    playerJoinInMatch(nullptr, out.seat);
}

// A formed match or a join of the room's own: the body is kept whole, the table's messages are
// cached from now on, and the hand-over waits for the table's resources. A formed match waits half
// a second more and replays every kept kind; a join of the room's own goes to a loaded table at
// once and replays only the sit-downs that came while the table loaded.
void QMSaiShiMatchPlayerPanel::startHandOver(const MsgParam& param, bool formed) {
    // The payload belongs to the message being handled, while enterGame may run much later, so the
    // bytes are copied.
    joinBody_.assign(param.payload, param.payload + param.payloadLen);
    sitDowns_.clear();
    if (formed) {
        cannonTypes_.clear();
        leaves_.clear();
    }
    replayAll_ = formed;
    // Set before any waiting starts, so table messages that arrive during the load or the delay
    // are kept.
    caching_ = true;
    if (ctr()->getIsLoadGLRes() != 0) {
        if (!formed) {
            enterGame();
            return;
        }
        // The action belongs to the room's node and ends with it, which is why it may capture the
        // room directly, unlike the loading callback below.
        eng::Action* enter = eng::Sequence::create(eng::DelayTime::create(0.5f),
                                                   eng::CallFunc::create([this] { enterGame(); }), nullptr);
        enter->setTag(kEnterTag);
        runAction(enter);
        return;
    }
    auto* loading = ctr()->find<LoadingToGameLayer>(UILK_LoadingToGameLayer);
    if (!loading) return;
    // The load may end after the room went: the room is looked up when it ends.
    loading->setLoadDoneGameLayerCallback([] {
        // Recorded even when the room is gone, because the resources are loaded all the same and a
        // later hand-over can then skip the load.
        ctr()->setIsLoadGLRes(1);
        if (auto* room = ctr()->find<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel)) room->enterGame();
    });
    loading->startAsynLoadGameLayer();
}

bool QMSaiShiMatchPlayerPanel::onMatchFormed(MsgParam& param) {
    // This matching has already been cancelled, so a match formed at the last moment must not pull
    // the player to a table.
    if (isReentering_) return true;
    if (param.status != 0) {
        refused(param);
        return true;
    }
    if (param.payloadLen <= 0) return true;
    // A body that cannot seat anybody is dropped before anything changes.
    NetCmd_MatchFormed formed;
    // The parsed record only proves that the body can be read; the hand-over works with the raw
    // bytes.
    if (!readMessage(param, formed)) return true;
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(10211).c_str());
    startHandOver(param, true);
    return true;
}

bool QMSaiShiMatchPlayerPanel::onJoinReply(MsgParam& param) {
    // Runs ahead of the checks, so the shared spinner disappears on success, on refusal and on an
    // ignored reply alike.
    if (LoadingCircleLayer* shared = ctr()->getLoadingCircleLayer()) shared->deactivate();
    if (isReentering_) return true;
    if (param.status != 0) {
        refused(param);
        return true;
    }
    if (param.payloadLen <= 0) return true;
    NetCmd_JoinMatchReply join;
    if (!readMessage(param, join)) return true;
    startHandOver(param, false);
    return true;
}

// A refused join or match (47006, 46007 codes): the box of the code, whose OK does what the
// code's row says; closing any box but the unfinished match's leaves the room. A code without a
// row of its own cancels matching and offers to retry.
void QMSaiShiMatchPlayerPanel::refused(const MsgParam& param) {
    if (spinner_) spinner_->deactivate();
    match::closeMatchTable();
    using T = QMSaiShiMatchPlayerPanel;
    struct Row {
        uint32_t code;
        void (T::*onOk)();
    };
    static const Row kRows[] = {
        {9113, &T::tipNoGold}, {9105, &T::tipNoGold},        {9124, &T::tipNoGem}, {9159, &T::reEnterPipei},
        {9144, &T::exitUI},    {9156, &T::joinNotOverMatch}, {9158, &T::exitUI},
    };
    const uint32_t status = param.status;
    const Row* row = nullptr;
    // The codes in the table differ, so at most one row matches. 9113, for example, finds
    // tipNoGold, which shows the gold tip and leaves the room.
    for (const Row& r : kRows) {
        if (r.code == status) row = &r;
    }
    const match::JoinRefusal refusal = row ? match::joinRefusalOf(status, param, matchId_) : match::JoinRefusal{};
    // A code with a row can still be turned down by joinRefusalOf; it is then handled like an
    // unknown one.
    if (!row || !refusal.ownRow) {
        reEnterPipei();
        return;
    }
    showRefusalBox(refusal.text, refusal.type, row->onOk, status != 9156);
}

void QMSaiShiMatchPlayerPanel::showRefusalBox(const std::string& text, TipPanelType type,
                                              void (QMSaiShiMatchPlayerPanel::*onOk)(), bool closeLeaves) {
    // The box may outlive the room (the back key closes it under the box): its buttons act on
    // the room that is open when they are pressed.
    TipPanel::showTPNew(
        text.c_str(),
        [onOk](eng::Ref*) {
            if (QMSaiShiMatchPlayerPanel* room = openRoom()) (room->*onOk)();
        },
        type);
    // For 9156 the method ends here: closing the box keeps the room open, and only OK joins the
    // unfinished match.
    if (!closeLeaves) return;
    if (auto* box = ctr()->find<TipPanel>(UILK_TipPanel)) {
        box->setIsCloseTouchInOutsize(false);
        box->setCloseCallBack([](eng::Ref*) {
            if (QMSaiShiMatchPlayerPanel* room = openRoom()) room->exitUI();
        });
    }
}

void QMSaiShiMatchPlayerPanel::tipNoGold() {
    ctr()->tipGoldNoEnough(nullptr);
    exitUI();
}

void QMSaiShiMatchPlayerPanel::tipNoGem() {
    ctr()->tipDiamondNoEnough(nullptr);
    exitUI();
}

// The OK of an unfinished match: it is joined (the table's resources loaded first when they are
// not), and its reply comes back to the room.
void QMSaiShiMatchPlayerPanel::joinNotOverMatch() {
    // The id is that of the unfinished match, not of the room's own. It is read now and copied, so
    // the callback after the load needs nothing from the room.
    const int id = match::notOverMatchId();
    if (ctr()->getIsLoadGLRes() != 0) {
        match::sendJoin(id);
        return;
    }
    auto* loading = ctr()->find<LoadingToGameLayer>(UILK_LoadingToGameLayer);
    if (!loading) return;
    loading->setLoadDoneGameLayerCallback([id] { match::sendJoin(id); });
    loading->startAsynLoadGameLayer();
}

// Picks the store for a kind of table message. Any id other than the cannon and leave kinds lands
// among the sit-downs, so a new kind needs a line of its own here.
std::vector<QMSaiShiMatchPlayerPanel::CachedMessage>& QMSaiShiMatchPlayerPanel::cacheOfMutable(int id) {
    if (id == HallMsg::OtherCannonType) return cannonTypes_;
    if (id == HallMsg::PlayerLeave) return leaves_;
    return sitDowns_;
}

const std::vector<QMSaiShiMatchPlayerPanel::CachedMessage>& QMSaiShiMatchPlayerPanel::cacheOf(int id) const {
    return const_cast<QMSaiShiMatchPlayerPanel*>(this)->cacheOfMutable(id);
}

// Copies a table message during a hand-over. It returns false whether or not a copy was made, so
// caching does not claim the message.
bool QMSaiShiMatchPlayerPanel::onTableMessage(MsgParam& param, int id) {
    if (!caching_) return false;
    // Failed cannon changes and leaves are dropped, but a sit-down is kept together with its
    // status and replayed with it.
    if (id != HallMsg::PlayerSitDown && param.status != 0) return false;
    CachedMessage copy;
    copy.id = id;
    copy.userId = param.userId;
    copy.status = param.status;
    // The body is copied because the replay happens long after this message has been handled.
    if (param.payloadLen > 0) copy.body.assign(param.payload, param.payload + param.payloadLen);
    cacheOfMutable(id).push_back(std::move(copy));
    return false;
}

// Seats the player with the kept join body, replays the cached messages and closes the room. The
// seating must come first, since the replay looks for the table layer; if it fails, nothing is
// replayed and the room stays.
void QMSaiShiMatchPlayerPanel::enterGame() {
    // The flag is on only from startHandOver until the first entry, so a second call changes
    // nothing.
    if (!caching_) return;
    caching_ = false;
    isMatching_ = false;
    // The record only points into joinBody_, which must stay unchanged until the seating has
    // returned.
    MsgParam record{static_cast<uint32_t>(Player::currentPlayer()->getUserId()), 0, joinBody_.data(),
                    static_cast<int>(joinBody_.size()), COnlineServer::sharedOnlineServer()};
    if (!match::seatAtMatchTable(record)) return;
    dealCacheInfo();
    hallMessages_.remove();
    overtimeTicks_ = 0;
    if (spinner_) spinner_->deactivate();
    if (isActivate()) deactivate();
}

void QMSaiShiMatchPlayerPanel::dealCacheInfo() {
    auto* table = ctr()->find<CDrenakServerDelg>(UILK_GameFishingLayer);
    if (!table) return;
    // The replay goes by kind and not by arrival: a player who sat down, changed cannon and left
    // is seated, gets the cannon and is then removed. A cannon change or a leave thus finds its
    // player already seated.
    for (int id : {static_cast<int>(HallMsg::PlayerSitDown), static_cast<int>(HallMsg::OtherCannonType),
                   static_cast<int>(HallMsg::PlayerLeave)}) {
        // A join of the room's own does not clear the other two stores, so they may hold messages
        // from an earlier hand-over and must be skipped.
        if (!replayAll_ && id != HallMsg::PlayerSitDown) continue;
        for (CachedMessage& m : cacheOfMutable(id)) {
            MsgParam copy{m.userId, m.status, m.body.data(), static_cast<int>(m.body.size()),
                          COnlineServer::sharedOnlineServer()};
            table->onMessage(m.id, copy);
        }
    }
}

void QMSaiShiMatchPlayerPanel::avatarTouched(int seat) {
    if (seat < 1 || seat > 4) return;
    // The seat may have been emptied since the avatar was drawn, in which case there is nobody to
    // show.
    Player* player = seatPlayers_[seat - 1].get();
    if (!player) return;
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (player->getUserId() == Player::currentPlayer()->getUserId()) {
        UICtr::MyLog("MYSELF");
        ctr()->openNewPanel(UILK_MyInfoLayer);
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_GetMyInfo());
        return;
    }
    UICtr::MyLog("OTHERS");
    // The card opens at once with what the seat record holds; the full data is requested
    // afterwards.
    openPlayerCard(player);
    COnlineServer::sharedOnlineServer()->sendMsg_GetPlayerInfo(player->getUserId());
}

// Without a connection no matching messages arrive in the background, so onAppEnterFg cannot
// resume the old wait and starts a new one.
void QMSaiShiMatchPlayerPanel::onAppEnterBg() { COnlineServer::sharedOnlineServer()->closeConnect(); }

void QMSaiShiMatchPlayerPanel::onAppEnterFg() {
    // Only a room that was still matching queues again; one that is asking about a retry, or has
    // already entered the table, is left as it is.
    if (!isMatching_) return;
    isMatching_ = false;
    // The players shown belong to the wait that was broken off; the reply to the new request fills
    // the seats again.
    for (int seat = 1; seat <= 4; ++seat) playerJoinInMatch(nullptr, seat);
    enterPipei();
}
