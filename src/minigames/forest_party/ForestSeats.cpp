/*
 * Places the six player frames, fills them from the server's rows and moves them between the
 * table's edge, a place off the screen and the settlement show. Frames are looked up through the
 * host for each use and a null one is skipped, so a seat without a frame does no harm. The hidden
 * flag is the state the methods share: toggleHidden flips it, while showSettlement and
 * afterSettlement read it. A result runs showSettlement first, then afterSettlement for the places
 * and lower for the drawing order.
 */
#include "minigames/forest_party/ForestSeats.h"

#include <cstdint>

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "minigames/betting/PlayerFrame.h"
#include "shell/MediaKit.h"
#include "shell/UICtr.h"

namespace slwh {

using betting::PlayerFrame;

namespace {

constexpr int kSeats = 6;
constexpr int kSeatZ = 3;
// Higher than kSeatZ, so a frame showing its settlement is drawn over the seats at the usual order
// until lower() puts it back.
constexpr int kSettlementZ = 7;

void effect(const char* sound) { UICtr::playEffectAtWritePath(sound, false, false); }

bool leftSide(int seat) { return seat <= 3; }

} // namespace

PlayerFrame* ForestSeats::makeFrame(eng::Node& table, const betting::GameValues& game, int seat) {
    static const PlayerFrame::Look kLook{"slwh_playerFrameWhite.png",
                                         "slwh_playerFrameYellow.png",
                                         eng::Vec2(40, 160),
                                         eng::Vec2(102, 157),
                                         eng::Vec2(0, 0),
                                         0.6f,
                                         eng::Vec2(30, 32),
                                         0.65f,
                                         eng::Vec2(45, 32),
                                         "slwh_cm_chg.mp3",
                                         7,
                                         1.5f,
                                         2};
    PlayerFrame* frame = PlayerFrame::createWithPos(game, kLook, seat);
    if (!frame) return nullptr;
    const float w = table.getContentSize().width;
    const float seatY[3] = {471, 283, 95};
    // The anchor lies on the outer edge, so x 0 or w sets the frame flush with its side whatever
    // its width. Rows repeat every three seats: seat 5 gives (5 - 1) % 3 = 1, so it stands on the
    // right at y 283, level with seat 2.
    frame->setAnchorPoint(eng::Vec2(leftSide(seat) ? 0.0f : 1.0f, 0.5f));
    frame->setPosition(leftSide(seat) ? 0 : w, seatY[(seat - 1) % 3]);
    table.addChild(frame, kSeatZ);
    return frame;
}

void ForestSeats::fill(const std::vector<SLWHSeat>& seats, bool betting) {
    for (const SLWHSeat& seat : seats) {
        PlayerFrame* frame = host_.seatFrame(seat.row.seat);
        if (!frame) continue;
        // The own row keeps the local player in the own frame, so that bets and wins change its gold.
        Player* me = Player::currentPlayer();
        if (static_cast<int>(seat.row.userId) == me->getUserId()) {
            me->setGameGold(saturateToInt(seat.row.gold));
            if (frame->getPlayer() != me) frame->updatePlayer(me);
            if (betting && seat.hasBets)
                frame->updateYaFenVec(std::vector<uint32_t>(seat.bets.begin(), seat.bets.end()));
            continue;
        }
        // Each snapshot gives the seat a new player object, so nothing of a former occupant stays
        // behind.
        Player* p = Player::create();
        p->setUserId(static_cast<int>(seat.row.userId));
        p->setSex(seat.row.sex);
        p->setIsSetHeadIcon(seat.row.headPicture);
        p->setGameGold(saturateToInt(seat.row.gold));
        p->setUserType(seat.row.vipLevel);
        p->setLevel(seat.row.level);
        p->setLevelRatio(seat.row.levelRatio);
        p->setNickName(seat.row.nickName);
        frame->updatePlayer(p);
        if (betting && seat.hasBets) frame->updateYaFenVec(std::vector<uint32_t>(seat.bets.begin(), seat.bets.end()));
    }
}

void ForestSeats::toggleHidden(float w) {
    effect("slwh_button.mp3");
    hidden_ = !hidden_;
    if (hideIcon_) {
        if (eng::SpriteFrame* f = MediaKit::getSpriteFrameByName(hidden_ ? "slwh_pingbiOn.png" : "slwh_pingbiOff.png"))
            hideIcon_->setSpriteFrame(f);
    }
    for (int pos = 1; pos <= kSeats; ++pos) {
        PlayerFrame* frame = host_.seatFrame(pos);
        if (!frame) continue;
        // Ends a slide still under way, so two quick presses do not leave two moves pulling the
        // frame to opposite places.
        frame->stopAllActions();
        // On a table 1280 wide a right-hand frame goes to 1480 and returns to 1280, a left-hand
        // one goes to -200 and returns to 0.
        const float x = leftSide(pos) ? (hidden_ ? -200.0f : 0.0f) : (hidden_ ? w + 200 : w);
        frame->runAction(eng::MoveTo::create(0.2f, eng::Vec2(x, frame->getPositionY())));
    }
}

bool ForestSeats::showSettlement(const SLWHResult& result, float w) {
    bool shown = false;
    for (const SLWHSettleRow& row : result.settlements) {
        // The sound is chosen before the frame is checked, so the own result is heard even when
        // its frame is missing. A win of exactly 0 is silent.
        if (row.seat == host_.ownSeat()) {
            if (row.win > 0) effect("slwh_win.mp3");
            if (row.win < 0) effect("slwh_lose.mp3");
        }
        PlayerFrame* frame = host_.seatFrame(row.seat);
        // The row counts only while the seat still holds the user it was written for; otherwise a
        // newcomer would be shown someone else's win.
        if (!frame || !frame->getPlayer() || frame->getPlayer()->getUserId() != static_cast<int>(row.userId)) continue;
        frame->setLocalZOrder(kSettlementZ);
        frame->showWinInfo(row.win, row.tickets, row.experience);
        // Redraws the gold the player object already holds; the row's win is not added here.
        frame->updateGolds(frame->getPlayer()->getGameGold());
        if (hidden_) {
            // A slide off the screen may still be running and would carry the frame away again
            // during the show.
            frame->stopAllActions();
            frame->setPositionX(leftSide(row.seat) ? 0 : w);
        }
        shown = true;
    }
    return shown;
}

// Jumps without a slide and does nothing while the seats are visible. The flag is read now, so a
// press of the button during the show counts.
void ForestSeats::afterSettlement(float w) {
    for (int pos = 1; pos <= kSeats; ++pos) {
        PlayerFrame* frame = host_.seatFrame(pos);
        if (frame && hidden_) frame->setPositionX(leftSide(pos) ? -200 : w + 200);
    }
}

void ForestSeats::lower() {
    for (int pos = 1; pos <= kSeats; ++pos) {
        if (PlayerFrame* f = host_.seatFrame(pos)) f->setLocalZOrder(kSeatZ);
    }
}

// Like the other own methods, it does nothing when the own seat has no frame.
void ForestSeats::ownGolds(int gold) {
    if (PlayerFrame* frame = own()) frame->updateGolds(gold);
}

void ForestSeats::ownBet(int gold, int bet, int index) {
    if (PlayerFrame* frame = own()) {
        frame->updateGolds(gold);
        frame->updateYaFenByIndex(bet, index);
    }
}

void ForestSeats::ownBetEntry(int bet, int index) {
    if (PlayerFrame* frame = own()) frame->updateYaFenByIndex(bet, index);
}

void ForestSeats::ownRepeat() {
    if (PlayerFrame* frame = own()) frame->xuya();
}

void ForestSeats::ownClear() {
    if (PlayerFrame* frame = own()) frame->qingling();
}

} // namespace slwh
