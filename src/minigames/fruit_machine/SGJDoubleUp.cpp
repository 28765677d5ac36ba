// The double-up of the fruit machine: after the draw a player who won may stake the winnings on
// small ("1~6") or big ("8~13"). The stake is kept as an integer (the score label shows it);
// halving and doubling alternate, a guess sends 44404 and the reply shows a short dice roll, the
// drawn number and the new winnings. Every seat's new winnings arrive with 45405.
#include <cstdlib>
#include <string>

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "minigames/fruit_machine/SGJGameLayer.h"
#include "minigames/fruit_machine/SGJPlayerFrame.h"
#include "net/SGJOnline.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"

namespace sgj {

namespace {

constexpr uint32_t kGoldShort = 9105;
// Marks the roll on diceL_, so that a new reply can stop an earlier roll without touching the
// label's other actions.
constexpr int kRollTag = 51;

void effect(const char* name) { UICtr::playEffectAtWritePath(name, false, false); }

} // namespace

// The stake lives in the label's text, so whatever the label shows is what gets halved, doubled or
// sent. Text that does not begin with a number reads as 0, which guessTouched does not send.
int SGJGameLayer::scoreValue() const { return std::atoi(scoreL_->getString().c_str()); }

void SGJGameLayer::setScore(int value) { scoreL_->setString(std::to_string(value)); }

void SGJGameLayer::offerDoubleUp(int stake) {
    // Also cancels the pending showBiBeiBoard call of an earlier offer, which sits in this same
    // sequence.
    scoreBoard_->stopAllActions();
    scoreBoard_->setPosition(503, 350);
    scoreBoard_->setScale(0);
    setScore(stake);
    diceL_->setString("0");
    scoreBoard_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.3f), eng::ScaleTo::create(0.1f, 1),
                                                 eng::DelayTime::create(0.5f),
                                                 eng::CallFunc::create([this] { showBiBeiBoard(); }), nullptr));
}

void SGJGameLayer::showBiBeiBoard() {
    doubleUpMenu_->setEnabled(true);
    halveArrow_->setEnabled(false);
    doubleArrow_->setEnabled(true);
    smallBtn_->setEnabled(true);
    bigBtn_->setEnabled(true);
    doubleUpBoard_->stopAllActions();
    doubleUpBoard_->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.4f), eng::ScaleTo::create(0.1f, 1), nullptr));
    // The move is relative: it counts on offerDoubleUp having put the board at y 350, and ends at
    // 350 + 190 = 540.
    scoreBoard_->runAction(eng::MoveBy::create(0.2f, eng::Vec2(0, 190)));
}

void SGJGameLayer::halveTouched(eng::Ref*) {
    halveArrow_->setEnabled(false);
    doubleArrow_->setEnabled(true);
    // Integer division drops the odd unit, so 7 becomes 3 and doubling afterwards gives 6, not 7.
    // A stake of 1 becomes 0.
    setScore(scoreValue() / 2);
}

void SGJGameLayer::doubleTouched(eng::Ref*) {
    const int stake = scoreValue();
    // The gold is held against the present stake, not the doubled one: at a stake of 60, having 60
    // passes and 59 brings the box.
    if (Player::currentPlayer()->getGameGold() < stake) {
        TipPanel::showTipPanel(UICtr::getMLWById(1003).c_str(), UICtr::shareUICtr(),
                               callfuncO_selector(&UICtr::tipGoldNoEnough), TipPanelType_OKAtOnce);
        return;
    }
    halveArrow_->setEnabled(true);
    doubleArrow_->setEnabled(false);
    // Widened to 64 bits before the multiplication, since doubling a large int would overflow
    // before saturateToInt could clamp it.
    setScore(saturateToInt(int64_t{stake} * 2));
}

void SGJGameLayer::guessTouched(uint8_t choice) {
    const int stake = scoreValue();
    if (roomStatus_ != NetCmd_SGJRoomStatus::kDoubleUp || stake == 0) return;
    // Blocks further touches while the guess is under way; onDoubleUpReply lifts this.
    doubleUpMenu_->setEnabled(false);
    NetCmd_SGJDoubleUp guess;
    guess.choice = choice;
    guess.stake = static_cast<uint32_t>(stake);
    SGJOnline::getInstance()->sendOnlineRecord(guess);
}

void SGJGameLayer::onDoubleUpReply(MsgParam& param) {
    doubleUpMenu_->setEnabled(true);
    NetCmd_SGJDoubleUpReply reply;
    // An empty payload is not parsed at all; a refusal may come without one, and then the score
    // stays as it is.
    const bool whole = param.payloadLen > 0 && readMessage(param, reply);
    if (param.status != 0) {
        if (whole) setScore(reply.winnings);
        halveArrow_->setEnabled(false);
        doubleArrow_->setEnabled(true);
        if (param.status == kGoldShort) {
            TipPanel::showTipPanel(UICtr::getMLWById(1003).c_str(), UICtr::shareUICtr(),
                                   callfuncO_selector(&UICtr::tipGoldNoEnough), TipPanelType_OKAtOnce);
        } else {
            TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
        }
        return;
    }
    if (!whole) return;
    // Locked again for the length of the roll; doubleUpResult, the roll's last step, unlocks the
    // menu.
    doubleUpMenu_->setEnabled(false);
    halveArrow_->setEnabled(false);
    doubleArrow_->setEnabled(true);
    eng::Vector<eng::FiniteTimeAction*> roll;
    for (int i = 0; i < 10; ++i) {
        roll.pushBack(eng::CallFunc::create([this] {
            diceL_->setString(std::to_string(1 + ScreenArt::rnd(13)));
            effect("sgj_contrast_score.mp3");
        }));
        roll.pushBack(eng::DelayTime::create(0.2f));
    }
    // Copied out by value because reply is a local that is gone when the callback runs, about 10 ×
    // 0.2 = 2 seconds later.
    const int number = reply.number;
    const int winnings = reply.winnings;
    roll.pushBack(eng::CallFunc::create([this, number, winnings] { doubleUpResult(number, winnings); }));
    eng::Action* run = eng::Sequence::create(roll);
    run->setTag(kRollTag);
    diceL_->stopActionByTag(kRollTag);
    diceL_->runAction(run);
}

void SGJGameLayer::doubleUpResult(int number, int winnings) {
    diceL_->setString(std::to_string(number));
    effect("sgj_reward_type.mp3");
    doubleUpMenu_->setEnabled(true);
    SGJPlayerFrame* mine = getPFByPos(myPos_);
    // The result is judged against the win figure my frame shows, not against the stake: 50 shown
    // and 0 won gives -50. Without a frame the old figure counts as 0.
    const int d = saturateToInt(int64_t{winnings} - (mine ? mine->winLabelValue() : 0));
    if (d > 0) effect("sgj_contrast_win.mp3");
    if (d < 0) {
        effect("sgj_contrast_lose.mp3");
        // The menu was just enabled, so a loss has to switch off the items themselves;
        // showBiBeiBoard sets them afresh at the next offer.
        for (eng::MenuItemSprite* item : {halveArrow_, doubleArrow_, smallBtn_, bigBtn_}) item->setEnabled(false);
    }
    if (d == 0) return;
    // Every gain, 7 included, updates the labels.
    if (mine) mine->getWinGoldsL()->setString(std::to_string(winnings));
    setScore(winnings);
    if (mine) mine->showAddWinGolds(d);
}

void SGJGameLayer::onSeatDoubleUp(const NetCmd_SGJSeatDoubleUp& msg) {
    SGJPlayerFrame* f = getPFByPos(msg.seat);
    Player* p = f ? f->getPlayer() : nullptr;
    // The seat may be empty or have a new player by now, and the figure belongs to the user named
    // in the message.
    if (!p || static_cast<uint32_t>(p->getUserId()) != msg.userId) return;
    const int d = saturateToInt(int64_t{msg.winnings} - f->winLabelValue());
    effect(d > 0 ? "sgj_contrast_win.mp3" : "sgj_contrast_lose.mp3");
    if (d == 0) return;
    f->getWinGoldsL()->setString(std::to_string(msg.winnings));
    f->showAddWinGolds(d);
}

} // namespace sgj
