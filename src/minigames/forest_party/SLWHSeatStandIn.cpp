/*
 * Holds one seat's player and bets and passes every bet change on to the bet board as a
 * difference. bets_ is what the seat shows now, last_ is the previous round's bets that xuya
 * copies back, and sent_ is the state the server is taken to know, so bets_ differing from sent_
 * means there is something to send. Without an open board the arrays are still updated.
 */
#include "minigames/forest_party/SLWHSeatStandIn.h"

#include "data/Saturate.h"
#include "minigames/forest_party/SLWHGameLayer.h"
#include "minigames/forest_party/SLWHXiaZhuPanel.h"

namespace slwh {

PlayerFrame* PlayerFrame::createWithPos(int pos) {
    PlayerFrame* frame = eng::createNode<PlayerFrame>();
    if (frame) {
        frame->pos_ = pos;
        frame->setContentSize(eng::Size(171, 180));
        frame->setName("slwhSeat" + std::to_string(pos));
    }
    return frame;
}

void PlayerFrame::updatePlayer(Player* player) {
    player_ = eng::RefPtr<Player>(player);
    bets_.fill(0);
    last_.fill(0);
    sent_.fill(0);
}

void PlayerFrame::updateGolds(int gold) {
    if (player_) player_->setGameGold(gold);
}

void PlayerFrame::updateYaFenVec(const uint32_t* bets) {
    SLWHXiaZhuPanel* board = openBoard();
    for (int i = 0; i < kSLWHBetCount; ++i) {
        // Taken before bets_ is overwritten, and in 64 bits because the server's values are
        // unsigned. A cell going from 300 to 500 adds 200 to the board.
        const int diff = saturateToInt(int64_t{bets[i]} - bets_[static_cast<size_t>(i)]);
        sent_[static_cast<size_t>(i)] = saturateToInt(int64_t{bets[i]});
        bets_[static_cast<size_t>(i)] = saturateToInt(int64_t{bets[i]});
        if (board && diff != 0) board->addYaFen(pos_, diff, i);
    }
}

void PlayerFrame::updateYaFenByIndex(int value, int index) {
    if (index >= 0 && index < kSLWHBetCount) bets_[static_cast<size_t>(index)] = value;
}

void PlayerFrame::initYafenData() {
    // Must precede the clearing, or there would be nothing to repeat.
    last_ = bets_;
    bets_.fill(0);
    sent_.fill(0);
}

bool PlayerFrame::isCanQingLing() const {
    for (int b : bets_) {
        if (b > 0) return true;
    }
    return false;
}

bool PlayerFrame::isCanXuYa() const {
    int64_t last = 0, now = 0;
    for (int b : last_) last += b > 0 ? b : 0;
    for (int b : bets_) now += b > 0 ? b : 0;
    // Present bets count as available money: repeating 500 with 200 already placed needs 300 gold.
    return last >= 1 && now + Player::currentPlayer()->getGameGold() >= last;
}

bool PlayerFrame::isCanBack() const {
    for (int b : last_) {
        if (b > 0) return false;
    }
    return true;
}

void PlayerFrame::xuya() {
    SLWHXiaZhuPanel* board = openBoard();
    for (int i = 0; i < kSLWHBetCount; ++i) {
        const int diff = saturateToInt(int64_t{last_[static_cast<size_t>(i)]} - bets_[static_cast<size_t>(i)]);
        // Chips fly only for an increase on a raised board; a negative difference just lowers the
        // total.
        if (diff > 0 && board && board->getIsPanelUp()) board->throwChoumaByValue(pos_, diff, i);
        bets_[static_cast<size_t>(i)] = last_[static_cast<size_t>(i)];
        if (board) board->addYaFen(pos_, diff, i);
    }
}

void PlayerFrame::qingling() {
    bets_.fill(0);
    if (SLWHXiaZhuPanel* board = openBoard()) board->qingling();
}

void PlayerFrame::showWinInfo(int win, int, int) {
    lastWin_ = win;
    ++winShows_;
}

} // namespace slwh
