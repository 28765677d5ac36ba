// The match messages of the fishing table: the join handed over by the match panel (46007), the
// match phase (47007), the clock (47002) and my rank (46010). A match table moves from joined to
// waiting (collision off, the waiting countdown), to the start (the ready and start pictures, then
// collision), to running (the clock kept right) and to its end (collision off, the seats' gold
// statistics closed, the result panel).
#include "fishing/table/GameFishingLayer.h"

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "net/PayloadReader.h"
#include "net/msg/MatchMsgs.h"
#include "net/msg/MiniGameMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MatchResultScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A fee lowers a balance, never below 0; a negative fee counts as 0.
int lowered(int balance, int32_t fee) {
    // A balance of 500 with a fee of 200 leaves 300, while a fee of 800 leaves 0.
    if (fee <= 0) return balance;
    return balance > fee ? balance - fee : 0;
}

// The division drops the fraction, so 59999 ms count as 59 seconds. The join compares this whole
// number with the room's EntryTime.
int secondsOf(uint32_t ms) { return static_cast<int>(ms / 1000); }

// The live state's fields before its player records, and before its entry cost: what a record
// cut short still gives.
struct LiveStateHead {
    uint32_t timeMs = 0;
    uint8_t phase = 0;
    // Stays -1 when the record is too short to give a count, which keeps "unknown" apart from a
    // real 0.
    int32_t entriesLeft = -1;
    int32_t participants = 0;
    std::vector<BS_ConditionItem> conditions;
    // Cleared for the second attempt, so that a record cut inside its condition list still yields
    // the two counts before it.
    bool withConditions = true;

    // The visiting order is the byte order of the record: time, phase, entries left, participants,
    // then the conditions. Reordering these calls would shift each value that follows.
    template <class V>
    void fields(V& v) {
        v.u32(timeMs);
        v.u8(phase);
        v.i32(entriesLeft);
        v.i32(participants);
        if (withConditions) v.list8(conditions);
    }
};

// The live state as far as the record holds it: a cut list of players counts as none, a cut
// entry cost as none, and a record cut before its counts keeps only the time and the phase.
BS_New_State_2 readLiveState(const std::vector<uint8_t>& record) {
    // Reads in steps from most to least: the whole state, then the head with conditions, then the
    // head without them. Each retry starts from a fresh object, because a failed read may already
    // have filled some fields.
    BS_New_State_2 live;
    if (wire::readBody(record.data(), record.size(), live)) return live;
    live = BS_New_State_2();
    LiveStateHead head;
    bool read = wire::readBody(record.data(), record.size(), head);
    if (!read) {
        head = LiveStateHead();
        head.withConditions = false;
        read = wire::readBody(record.data(), record.size(), head);
    }
    if (read) {
        live.entriesLeft = head.entriesLeft;
        live.participants = head.participants;
        live.conditions = head.conditions;
    }
    // Time and phase are read on their own, so they survive even when both head attempts fail. The
    // caller always supplies at least these five bytes.
    PayloadReader r(record.data(), record.size());
    live.timeMs = r.u32();
    live.phase = r.u8();
    UICtr::MyLog("GameFishingLayer: the match state at the end is cut short; the result shows what it holds");
    return live;
}

} // namespace

// Takes over a join in a fixed order: the fees, my seat and cannon, the other seats' scores, the
// room's surroundings and the clock. Only then does it decide whether the match is just starting
// or already running. A failed or empty reply, or one that arrives while the result panel is
// active, is dropped before anything changes.
void GameFishingLayer::onMatchJoined(const MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->isLayerActive(UILK_QMPWSaiShiOverPanel)) return;
    NetCmd_JoinMatchReply join;
    if (!readMessage(param, join)) return;
    if (LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer()) spinner->deactivate();

    Player* me = Player::currentPlayer();
    // The balances are lowered on the client from the fees in the reply. Each kind touches one
    // balance, and several fees of the same kind add up.
    for (const BS_ConditionItem& fee : join.fees) {
        if (fee.kind == BS_ConditionItem::kGold) me->setGameGold(lowered(me->getGameGold(), fee.amount));
        if (fee.kind == BS_ConditionItem::kDiamonds) me->setDimondNum(lowered(me->getDimondNum(), fee.amount));
        if (fee.kind == BS_ConditionItem::kTrophies) me->setJiangBeiNum(lowered(me->getJiangBeiNum(), fee.amount));
    }
    // Seats count from 1 to 4. Any other number leaves my cannon unplaced, but the rest of the
    // join is still handled.
    if (join.mySeat >= 1 && join.mySeat <= 4) {
        setServerPostion(join.mySeat);
        playerComeIn(me, join.mySeat, static_cast<int>(join.cannonLevel), static_cast<CANNOT_TYPE>(join.cannonType),
                     join.itemLevel, join.energy);
        if (CannonSprite* mine = getMyCannon()) {
            mine->updateMatchScore(static_cast<int>(join.matchScore));
            mine->updatePlayerAboutShotParameter(static_cast<int>(join.shotParameter));
        }
    }
    eng::Sprite* caption = matchBar_.getStartS();
    if (join.roomType == 64 && join.shotParameter == 0 && caption) {
        caption->stopAllActions();
        caption->setSpriteFrame(std::string("font_match_waiteOther.png"));
        caption->setVisible(true);
        caption->setScale(0);
        caption->setOpacity(255);
        caption->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.2f), eng::ScaleTo::create(0.1f, 1.0f), nullptr));
    }
    // The records carry server seats, which are turned into table positions before the cannon is
    // looked up. Positions without a cannon are skipped.
    for (const MatchSeatRecord& seat : join.seats) {
        if (seat.seat < 1 || seat.seat > 4) continue;
        if (CannonSprite* c = getCannonByPos(getGamePosByServerPos(seat.seat))) {
            c->updateMatchScore(static_cast<int>(seat.matchScore));
            c->updatePlayerAboutShotParameter(static_cast<int>(seat.gold));
        }
    }
    setRoomEnvironmentByRoomType(static_cast<RoomType>(join.roomType));
    const int seconds = secondsOf(join.remainingMs);
    setMatchTime(seconds, false);
    queryRankingInMatchByState(true);

    // The rest applies only to a room of group 2 whose match is in state 1; other joins keep the
    // clock that setMatchTime has just shown.
    if (currentRoomBelongToRoomType() != 2 || join.matchState != 1) return;
    YellowTipL->setVisible(false);
    CyanTipL->setVisible(false);
    matchBar_.getMatchTimeBg()->setVisible(false);
    const NewRoomConfig* row = getRoomTypeRow();
    // With the full EntryTime left the match has only begun, so the start show plays and collision
    // waits for its end. With an EntryTime of 300, a join at 300 seconds gets the show and one at
    // 299 goes straight into play. A missing room row also counts as running.
    if (row && seconds == row->EntryTime) {
        isCrashCheckOn = false;
        playMatchStartShow(true);
    } else {
        isCrashCheckOn = true;
        matchBar_.getMatchTimeBg()->setVisible(true);
    }
}

void GameFishingLayer::playMatchStartShow(bool forJoin) {
    eng::Sprite* caption = matchBar_.getStartS();
    if (!caption) return;
    const float t1 = forJoin ? 0.15f : 0.3f;
    const float t2 = forJoin ? 0.05f : 0.1f;
    // This also cancels the callbacks of an earlier show, so a restarted show starts the match
    // once.
    caption->stopAllActions();
    caption->setSpriteFrame(std::string("font_match_ready.png"));
    caption->setVisible(true);
    caption->setScale(0);
    caption->setOpacity(255);
    eng::Vector<eng::FiniteTimeAction*> steps;
    steps.pushBack(eng::ScaleTo::create(t1, 1.2f));
    steps.pushBack(eng::ScaleTo::create(t2, 1.0f));
    steps.pushBack(eng::DelayTime::create(1.0f));
    steps.pushBack(eng::FadeOut::create(0.3f));
    // Runs while the ready picture is completely faded out, so the change of picture is not seen.
    steps.pushBack(eng::CallFunc::create([this] { showMatchStartCaption(); }));
    steps.pushBack(eng::ScaleTo::create(t1, 1.2f));
    steps.pushBack(eng::ScaleTo::create(t2, 1.0f));
    if (forJoin) steps.pushBack(eng::DelayTime::create(1.0f));
    steps.pushBack(eng::CallFunc::create([this] {
        isCrashCheckOn = true;
        startMatchRunning();
    }));
    steps.pushBack(eng::FadeOut::create(0.3f));
    caption->runAction(eng::Sequence::create(steps));
}

void GameFishingLayer::updateDDQTWJTime() {
    // Stops at 0, so a late extra step cannot show a negative number.
    if (matchWaitSeconds_ > 0) --matchWaitSeconds_;
    YellowTipL->setString(std::to_string(matchWaitSeconds_));
}

bool GameFishingLayer::onMatchState(MsgParam& param) {
    if (param.payloadLen <= 0) return true;
    NetCmd_MatchState push;
    // After a failed read the message is cleared and read again field by field. Each value is
    // taken over only while the reader is still ok, so missing bytes leave the defaults. Kinds
    // other than the end are given up here.
    if (!readMessage(param, push)) {
        // An end cut short still ends the match, with what the bytes give (the time and the
        // state's phase when they are there).
        PayloadReader r(param.payload, static_cast<size_t>(param.payloadLen));
        push = NetCmd_MatchState();
        push.kind = r.u16();
        if (!r.ok() || push.kind != NetCmd_MatchState::kEnd) return false;
        const uint32_t ms = r.u32();
        if (r.ok()) push.timeMs = ms;
        const uint8_t phase = r.u8();
        if (r.ok()) push.statePhase = phase;
    }
    const int seconds = secondsOf(push.timeMs);
    switch (push.kind) {
    case NetCmd_MatchState::kWaiting: {
        YellowTipL->setVisible(true);
        CyanTipL->setVisible(true);
        matchWaitSeconds_ = seconds;
        YellowTipL->setString(std::to_string(seconds));
        // Drops the countdown of an earlier waiting message; two running together would lower the
        // number twice a second.
        YellowTipL->stopAllActions();
        // With 3 seconds the label shows 3, waits a second, then steps through 2, 1 and 0. A wait
        // of 0 needs no countdown.
        if (seconds > 0) {
            YellowTipL->runAction(eng::Sequence::create(
                eng::DelayTime::create(1.0f),
                eng::Repeat::create(eng::Sequence::create(eng::CallFunc::create([this] { updateDDQTWJTime(); }),
                                                          eng::DelayTime::create(1.0f), nullptr),
                                    static_cast<unsigned>(seconds)),
                nullptr));
        }
        isCrashCheckOn = false;
        break;
    }
    case NetCmd_MatchState::kStart:
        YellowTipL->stopAllActions();
        YellowTipL->setVisible(false);
        CyanTipL->setVisible(false);
        matchBar_.getMatchTimeL()->setString(std::to_string(seconds));
        setMatchTime(seconds, false);
        playMatchStartShow(false);
        break;
    case NetCmd_MatchState::kEnd:
        YellowTipL->stopAllActions();
        YellowTipL->setVisible(false);
        CyanTipL->setVisible(false);
        isCrashCheckOn = false;
        closeCannonStaticGolds();
        openMatchResultPanel(push);
        break;
    default: break;
    }
    return false;
}

// Picks the panel by room number, 61 to 64 for one and 21 to 34 for the other, and does nothing
// for other rooms. The panel is filled at once but opened only after the caption has faded.
void GameFishingLayer::openMatchResultPanel(const NetCmd_MatchState& push) {
    const int room = m_RoomType;
    int key = 0;
    int state = 0;
    if (room >= 61 && room <= 64) {
        key = UILK_QMSaiShiDetailPanel;
        state = push.statePhase == 2 ? 3 : 5;
    } else if (room >= 21 && room <= 34) {
        key = UILK_QMPWSaiShiOverPanel;
        state = push.statePhase == 2 ? 3 : 5;
    } else {
        return;
    }
    // The live state follows the phase: the time, the state phase and the rest of the record.
    std::vector<uint8_t> record(5 + push.rest.size());
    // Writes the time low byte first: 5000 ms is 0x1388 and becomes 88 13 00 00, followed by the
    // phase byte and the rest. This puts back the two fields that were already taken off the
    // message.
    for (size_t i = 0; i < 4; ++i) record[i] = static_cast<uint8_t>(push.timeMs >> (8 * i));
    record[4] = push.statePhase;
    std::copy(push.rest.begin(), push.rest.end(), record.begin() + 5);
    const BS_New_State_2 live = readLiveState(record);
    UICtr* ctr = UICtr::shareUICtr();
    auto* panel = ctr->panelAt<MatchResultScreen>(key);
    if (!panel) return;
    UICtr::MyLog(key == UILK_QMSaiShiDetailPanel ? "打开结算界面 DKS" : "打开结算界面");
    panel->showMatchResult(room, state, live);
    auto* shown = dynamic_cast<DRBasePanelDelegate*>(panel);
    eng::Sprite* caption = matchBar_.getStartS();
    if (!caption) {
        openMatchResult(shown);
        return;
    }
    // Opens the panel after 1.8 seconds (1.0 + 0.3 + 0.5). The callback keeps the key instead of
    // the pointer and looks the panel up again, because it may be gone by then.
    caption->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::FadeOut::create(0.3f),
                                             eng::DelayTime::create(0.5f), eng::CallFunc::create([key] {
                                                 UICtr* c = UICtr::shareUICtr();
                                                 if (auto* p = c->find<DRBasePanelDelegate>(key)) openMatchResult(p);
                                             }),
                                             nullptr));
}

bool GameFishingLayer::onMatchTime(MsgParam& param) {
    if (param.payloadLen <= 0) return true;
    NetCmd_MatchTime push;
    if (!readMessage(param, push)) return false;
    // Only corrects a clock that is already set. While it stands at 0 the message is ignored, so
    // it cannot start a match clock by itself.
    if (push.flag == 1 && matchBar_.getMatchSeconds() != 0) setMatchTime(secondsOf(push.remainingMs), false);
    return false;
}

bool GameFishingLayer::onMatchRanking(MsgParam& param) {
    if (param.status != 0) return false;
    if (param.payloadLen <= 0) return true;
    NetCmd_MatchRankingReply reply;
    // An unreadable reply leaves the old rank on the label but still returns true.
    if (readMessage(param, reply)) updatePlayerRanking(reply.rank, reply.total);
    return true;
}
