/*
 * Puts the server's figures for a round onto the seat frames, which it fetches from the host for
 * each call and does not store. Seats count from 1 while the server's arrays count from 0, hence
 * the s - 1 throughout. A round goes from takeBettingGold through startDraw, which sets the win
 * plates to 0, to the lamp wins, which count up from there, and on to settle. The win label itself
 * holds the running figure, so roundWins reads it back. Loops over the seats that use a frame
 * untested need the host to have one for every seat.
 */
#include "minigames/fruit_machine/SGJSeats.h"

#include <string>

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Layer.h"
#include "minigames/fruit_machine/SGJPlayerFrame.h"
#include "shell/UICtr.h"

namespace sgj {

namespace {

constexpr int kSeats = static_cast<int>(kSeatCount);

// The z order of a frame over the settlement's dimming, and its own.
constexpr int kOverDimming = 7;
constexpr int kFrameZ = 3;

// The server's figure replaces the label and is not added to it, so it must be the total so far:
// with 20 on the label and 50 coming in, the label shows 50 and the rise shown is 30. The old
// value has to be read before the label is overwritten, and the subtraction is done in 64 bits so
// that it can't overflow.
void showWin(SGJPlayerFrame* f, int now) {
    const int old = f->winLabelValue();
    f->getWinGoldsL()->setString(std::to_string(now));
    if (now != old) f->showAddWinGolds(saturateToInt(int64_t{now} - old));
}

} // namespace

// Seat 1 stands at y 635 and each further seat 85 lower, so seat 6 stands at 210.
SGJPlayerFrame* SGJSeats::makeFrame(int seat, eng::Node* table) {
    SGJPlayerFrame* frame = SGJPlayerFrame::createWithPos(seat);
    frame->setPosition(1038, 635.0f - 85.0f * static_cast<float>(seat - 1));
    table->addChild(frame, kFrameZ);
    return frame;
}

Player* SGJSeats::playerOf(const BettingPlayerBlock& rec) {
    Player* p = Player::create();
    p->setUserId(static_cast<int>(rec.userId));
    p->setSex(rec.sex);
    p->setIsSetHeadIcon(rec.hasHeadPicture);
    p->setGameGold(saturateToInt(rec.gold));
    p->setUserType(rec.vipLevel);
    p->setLevel(rec.level);
    p->setLevelRatio(rec.levelRatio);
    p->setNickName(rec.nickName);
    return p;
}

// A null frame or an empty seat gives false, so callers can pass what seatFrame returned. The id
// is compared as unsigned because the player keeps it as int: 3000000000 is stored as -1294967296
// and turns back into 3000000000 here.
bool SGJSeats::holds(SGJPlayerFrame* f, uint32_t userId) const {
    Player* p = f ? f->getPlayer() : nullptr;
    return p && static_cast<uint32_t>(p->getUserId()) == userId;
}

void SGJSeats::emptyAll() {
    for (int s = 1; s <= kSeats; ++s) {
        SGJPlayerFrame* f = host_.seatFrame(s);
        f->updatePlayer(nullptr);
        f->getBlackMask()->setVisible(false);
    }
}

void SGJSeats::seatMe() {
    if (SGJPlayerFrame* f = host_.seatFrame(host_.mySeat())) f->updatePlayer(Player::currentPlayer());
}

void SGJSeats::seatSnapshot(const std::vector<SGJSeatRecord>& seats, bool betting) {
    const int mine = host_.mySeat();
    for (const SGJSeatRecord& seat : seats) {
        SGJPlayerFrame* f = host_.seatFrame(seat.seat);
        if (!f) continue; // a seat the table has no frame for
        // My own seat shows the shared current player and not a copy, but only if both the id and
        // the seat match; any other record gets a new Player.
        f->updatePlayer(static_cast<int>(seat.player.userId) == Player::currentPlayer()->getUserId() &&
                                seat.seat == mine
                            ? Player::currentPlayer()
                            : playerOf(seat.player));
        // The current player is not filled from the record as the copies are, so my gold is set
        // separately.
        if (seat.seat == mine) f->updateGolds(saturateToInt(seat.player.gold));
        if (betting) f->updateYaFenVec(seat.bets);
    }
}

void SGJSeats::takeBettingGold(const std::array<uint32_t, kSeatCount>& gold) {
    for (int s = 1; s <= kSeats; ++s) {
        SGJPlayerFrame* f = host_.seatFrame(s);
        f->updateGolds(saturateToInt(gold[static_cast<size_t>(s - 1)]));
        f->getBlackMask()->setVisible(false);
    }
}

void SGJSeats::startDraw() {
    for (int s = 1; s <= kSeats; ++s) {
        SGJPlayerFrame* f = host_.seatFrame(s);
        if (f->isCanQingLing()) {
            // The win plate must start at 0, since showWin takes the first lamp's rise from what
            // the label shows.
            f->showGoldsInfoByType(1);
            f->getWinGoldsL()->setString("0");
        } else {
            f->getBlackMask()->setVisible(true);
        }
        f->initYafenData();
    }
}

void SGJSeats::showLampWins(const SGJLamp& lamp, const SeatIds& userIds) {
    for (int s = 1; s <= kSeats; ++s) {
        SGJPlayerFrame* f = host_.seatFrame(s);
        // A seat whose player is no longer the one the draw names keeps its figure, so nobody is
        // shown another player's winnings.
        if (!holds(f, userIds[static_cast<size_t>(s - 1)])) continue;
        showWin(f, lamp.wins[static_cast<size_t>(s - 1)]);
    }
}

void SGJSeats::showMyLampWin(const SGJLamp& lamp) {
    const int mine = host_.mySeat();
    SGJPlayerFrame* f = host_.seatFrame(mine);
    // This also guards the index below: the host has no frame outside seats 1..6, so mine - 1
    // stays within 0..5.
    if (!f) return;
    showWin(f, lamp.wins[static_cast<size_t>(mine - 1)]);
}

// Writes the labels directly, without showWin, so no rise is shown, and without comparing user
// ids.
void SGJSeats::showDoubleUpWins(const std::array<uint32_t, kSeatCount>& wins) {
    for (int s = 1; s <= kSeats; ++s) {
        host_.seatFrame(s)->getWinGoldsL()->setString(std::to_string(saturateToInt(wins[static_cast<size_t>(s - 1)])));
    }
}

bool SGJSeats::settle(const std::vector<SGJSettleEntry>& entries) {
    bool matched = false;
    for (const SGJSettleEntry& e : entries) {
        // The sound depends on the seat alone and comes before the player check, so it plays even
        // if the entry then matches no frame. A result of 0 is silent.
        if (e.seat == host_.mySeat()) {
            if (e.win > 0) UICtr::playEffectAtWritePath("fqzs_resultWinSound.mp3", false, false);
            if (e.win < 0) UICtr::playEffectAtWritePath("fqzs_resultLostSound.mp3", false, false);
        }
        SGJPlayerFrame* f = host_.seatFrame(e.seat);
        if (!holds(f, e.userId)) continue;
        // The frame stays raised until restoreOrder puts it back to kFrameZ.
        f->setLocalZOrder(kOverDimming);
        f->showWinInfo(e.win, saturateToInt(e.tickets), saturateToInt(e.experience));
        f->updateGolds(saturateToInt(e.gold));
        matched = true;
    }
    return matched;
}

void SGJSeats::showGoldPlates() {
    for (int s = 1; s <= kSeats; ++s) host_.seatFrame(s)->showGoldsInfoByType(0);
}

void SGJSeats::restoreOrder() {
    for (int s = 1; s <= kSeats; ++s) host_.seatFrame(s)->setLocalZOrder(kFrameZ);
}

// The figures come from the win labels, so this must be called before the next startDraw sets them
// to 0. Seats whose player has changed are left out, so the list can be shorter than the table and
// is read by user id, not by position.
std::vector<std::pair<uint32_t, int>> SGJSeats::roundWins(const SeatIds& userIds) const {
    std::vector<std::pair<uint32_t, int>> wins;
    for (int s = 1; s <= kSeats; ++s) {
        SGJPlayerFrame* f = host_.seatFrame(s);
        if (!holds(f, userIds[static_cast<size_t>(s - 1)])) continue;
        wins.emplace_back(userIds[static_cast<size_t>(s - 1)], f->winLabelValue());
    }
    return wins;
}

} // namespace sgj
