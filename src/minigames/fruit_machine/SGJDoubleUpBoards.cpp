/*
 * Builds the score board and the double-up board and runs one round of staking on them. After
 * build has made the nodes, offerDoubleUp writes the stake and pops up the score board, whose
 * action sequence then calls showBiBeiBoard to open the guesses. The touch handlers read and
 * rewrite the stake through the score label, and guessTouched locks the menu and sends it. A reply
 * either goes to refusesDoubleUp, which resets the arrows, or to onDoubleUpReply, which rolls the
 * dice and ends in doubleUpResult. Seats and room status are asked of host_ each time, so nothing
 * of the table is cached here.
 */
#include "minigames/fruit_machine/SGJDoubleUpBoards.h"

#include <cstdlib>
#include <string>

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "minigames/fruit_machine/SGJPlayerFrame.h"
#include "net/SGJOnline.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"

namespace sgj {

namespace {

constexpr uint32_t kGoldShort = 9105;
// The tag under which the roll runs on diceL_; onDoubleUpReply uses it to replace a roll that has
// not finished.
constexpr int kRollTag = 51;
const eng::Color4B kOutline(85, 17, 14, 255);

void effect(const char* name) { UICtr::playEffectAtWritePath(name, false, false); }

} // namespace

// Has to run before the other methods, because the node pointers they use are null until it does.
// The boards are added at scale 0 and stay invisible until an offer scales them up.
void SGJDoubleUpBoards::build(eng::Node* table) {
    scoreBoard_ = ScreenArt::sprite("sgj_defenBg.png");
    scoreBoard_->setPosition(503, 540);
    scoreBoard_->setScale(0);
    scoreBoard_->setName("scoreBoard");
    table->addChild(scoreBoard_, 7);
    const float sw = scoreBoard_->getContentSize().width;
    eng::Sprite* scoreTitle = ScreenArt::sprite("sgj_fontDefen.png");
    scoreTitle->setPosition(sw / 2, 86);
    scoreBoard_->addChild(scoreTitle);
    scoreL_ = ScreenArt::digits("sgj_defenNum.png", 28, 48, "000001235");
    // digits can return null, in which case a plain label takes its place; the lines after this
    // and setScore need some label to exist.
    if (!scoreL_) scoreL_ = ScreenArt::label("000001235", 40);
    scoreL_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    scoreL_->setPosition(sw / 2, 35);
    scoreL_->setName("score");
    scoreBoard_->addChild(scoreL_);

    doubleUpBoard_ = ScreenArt::sprite("sgj_bibeiBg.png");
    doubleUpBoard_->setPosition(503, 360);
    doubleUpBoard_->setScale(0);
    doubleUpBoard_->setName("doubleUpBoard");
    table->addChild(doubleUpBoard_, 7);
    const float dw = doubleUpBoard_->getContentSize().width;
    eng::Sprite* title = ScreenArt::sprite("sgj_font_bibei.png");
    title->setPosition(dw / 2, 170);
    doubleUpBoard_->addChild(title);
    eng::Sprite* frame = ScreenArt::sprite("sgj_bbFrame.png");
    frame->setPosition(dw / 2, 10);
    doubleUpBoard_->addChild(frame);
    diceL_ = ScreenArt::digits("sgj_bibeiNum.png", 28, 45, "");
    if (!diceL_) diceL_ = ScreenArt::label("", 40);
    diceL_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    diceL_->setPosition(52.5f, 37);
    diceL_->setName("dice");
    // The dice label hangs on the frame picture, so its position is counted from the frame's
    // corner and not from the board's.
    frame->addChild(diceL_);

    // Both arrows use the same three pictures; the doubling one is the mirror image.
    auto arrow = [](bool flipped, const eng::MenuItem::Callback& onTap) {
        eng::Sprite* images[3] = {ScreenArt::sprite("sgj_bbJiantou_n.png"), ScreenArt::sprite("sgj_bbJiantou_s.png"),
                                  ScreenArt::sprite("sgj_bbJiantou_d.png")};
        // All three states are mirrored, otherwise the arrow would turn round when pressed or
        // disabled.
        for (eng::Sprite* s : images) s->setFlippedX(flipped);
        return eng::MenuItemSprite::create(images[0], images[1], images[2], onTap);
    };
    halveArrow_ = arrow(false, [this](eng::Ref* s) { halveTouched(s); });
    halveArrow_->setPosition(60, 92);
    halveArrow_->setName("halveArrow");
    doubleArrow_ = arrow(true, [this](eng::Ref* s) { doubleTouched(s); });
    doubleArrow_->setPosition(170, 92);
    doubleArrow_->setName("doubleArrow");
    auto guess = [](const char* caption, const eng::MenuItem::Callback& onTap) {
        eng::MenuItemSprite* b = eng::MenuItemSprite::create(ScreenArt::sprite("sgj_bdxBtn_n.png"),
                                                             ScreenArt::sprite("sgj_bdxBtn_s.png"),
                                                             ScreenArt::sprite("sgj_bdxBtn_d.png"), onTap);
        eng::Label* l = ScreenArt::ttf(caption, 28);
        l->setTextColor(eng::Color4B(255, 0, 0, 255));
        l->enableOutline(kOutline, 2);
        l->setPosition(55, 45);
        b->addChild(l, 5);
        return b;
    };
    smallBtn_ = guess("1~6", [this](eng::Ref*) { guessTouched(NetCmd_SGJDoubleUp::kSmall); });
    smallBtn_->setPosition(290, 92);
    smallBtn_->setName("smallBtn");
    bigBtn_ = guess("8~13", [this](eng::Ref*) { guessTouched(NetCmd_SGJDoubleUp::kBig); });
    bigBtn_->setPosition(400, 92);
    bigBtn_->setName("bigBtn");
    doubleUpMenu_ = eng::Menu::create();
    // With the menu at the board's origin, the item positions above are board coordinates.
    doubleUpMenu_->setPosition(0, 0);
    doubleUpMenu_->setName("doubleUpMenu");
    for (eng::MenuItemSprite* item : {halveArrow_, doubleArrow_, smallBtn_, bigBtn_}) doubleUpMenu_->addChild(item);
    doubleUpBoard_->addChild(doubleUpMenu_);
}

// Stopping the score board's actions matters as much as the scale: an offer still popping up would
// otherwise call showBiBeiBoard and bring the second board out after the hiding.
void SGJDoubleUpBoards::hideBoards() {
    scoreBoard_->stopAllActions();
    scoreBoard_->setScale(0);
    doubleUpBoard_->stopAllActions();
    doubleUpBoard_->setScale(0);
}

// Parses the shown text back into a number, so nothing but a plain integer may be written to this
// label; other leading text would read as 0.
int SGJDoubleUpBoards::scoreValue() const { return std::atoi(scoreL_->getString().c_str()); }

void SGJDoubleUpBoards::setScore(int value) { scoreL_->setString(std::to_string(value)); }

// The position is set anew because showBiBeiBoard leaves the board 190 higher. The second board
// follows after 0.15 + 0.1 + 0.5 = 0.75 seconds.
void SGJDoubleUpBoards::offerDoubleUp(int stake) {
    scoreBoard_->stopAllActions();
    scoreBoard_->setPosition(503, 350);
    scoreBoard_->setScale(0);
    setScore(stake);
    diceL_->setString("0");
    scoreBoard_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.3f), eng::ScaleTo::create(0.1f, 1),
                                                 eng::DelayTime::create(0.5f),
                                                 eng::CallFunc::create([this] { showBiBeiBoard(); }), nullptr));
}

void SGJDoubleUpBoards::showBiBeiBoard() {
    doubleUpMenu_->setEnabled(true);
    // A fresh offer starts with doubling alone, so the first change of the stake can only be
    // upwards.
    halveArrow_->setEnabled(false);
    doubleArrow_->setEnabled(true);
    smallBtn_->setEnabled(true);
    bigBtn_->setEnabled(true);
    doubleUpBoard_->stopAllActions();
    doubleUpBoard_->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.4f), eng::ScaleTo::create(0.1f, 1), nullptr));
    scoreBoard_->runAction(eng::MoveBy::create(0.2f, eng::Vec2(0, 190)));
}

// Swapping the two arrows keeps the stake from being halved twice in a row: 100 goes to 50, and
// from there only doubling is open.
void SGJDoubleUpBoards::halveTouched(eng::Ref*) {
    halveArrow_->setEnabled(false);
    doubleArrow_->setEnabled(true);
    setScore(scoreValue() / 2);
}

void SGJDoubleUpBoards::doubleTouched(eng::Ref*) {
    const int stake = scoreValue();
    if (Player::currentPlayer()->getGameGold() < stake) {
        TipPanel::showTipPanel(UICtr::getMLWById(1003).c_str(), UICtr::shareUICtr(),
                               callfuncO_selector(&UICtr::tipGoldNoEnough), TipPanelType_OKAtOnce);
        // Leaves before the arrows are switched, so the stake and the choice of arrows stay as
        // they were.
        return;
    }
    halveArrow_->setEnabled(true);
    doubleArrow_->setEnabled(false);
    // The product is formed in 64 bits: a stake of 1,500,000,000 doubles to 3,000,000,000, which
    // no 32-bit int holds and which saturateToInt has to bring into range.
    setScore(saturateToInt(int64_t{stake} * 2));
}

void SGJDoubleUpBoards::guessTouched(uint8_t choice) {
    const int stake = scoreValue();
    // The boards may still take touches when the round has moved on, so the status is asked at the
    // moment of the guess. A stake halved down to 0 sends nothing.
    if (host_.roomStatus() != NetCmd_SGJRoomStatus::kDoubleUp || stake == 0) return;
    doubleUpMenu_->setEnabled(false);
    NetCmd_SGJDoubleUp guess;
    guess.choice = choice;
    guess.stake = static_cast<uint32_t>(stake);
    SGJOnline::getInstance()->sendOnlineRecord(guess);
}

void SGJDoubleUpBoards::enableGuesses() { doubleUpMenu_->setEnabled(true); }

// The return value tells the caller whether the box has been shown: true for the gold-short
// status, false for other refusals, whose message is left to the caller. The stake and the arrows
// are reset in both cases.
bool SGJDoubleUpBoards::refusesDoubleUp(uint32_t status, const MsgParam& param) {
    NetCmd_SGJDoubleUpReply reply;
    if (param.payloadLen > 0 && readMessage(param, reply)) setScore(reply.winnings);
    halveArrow_->setEnabled(false);
    doubleArrow_->setEnabled(true);
    if (status != kGoldShort) return false;
    TipPanel::showTipPanel(UICtr::getMLWById(1003).c_str(), UICtr::shareUICtr(),
                           callfuncO_selector(&UICtr::tipGoldNoEnough), TipPanelType_OKAtOnce);
    return true;
}

void SGJDoubleUpBoards::onDoubleUpReply(const MsgParam& param) {
    NetCmd_SGJDoubleUpReply reply;
    // An unreadable reply changes nothing here, so the guesses stay as enableGuesses left them.
    if (param.payloadLen <= 0 || !readMessage(param, reply)) return;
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
    const int number = reply.number;
    const int winnings = reply.winnings;
    // The result is a step of the roll itself, so the winnings cannot show before the last dice
    // number, and a roll stopped by its tag never reports its result.
    roll.pushBack(eng::CallFunc::create([this, number, winnings] { doubleUpResult(number, winnings); }));
    eng::Action* run = eng::Sequence::create(roll);
    run->setTag(kRollTag);
    diceL_->stopActionByTag(kRollTag);
    diceL_->runAction(run);
}

void SGJDoubleUpBoards::doubleUpResult(int number, int winnings) {
    diceL_->setString(std::to_string(number));
    effect("sgj_reward_type.mp3");
    doubleUpMenu_->setEnabled(true);
    SGJPlayerFrame* mine = host_.seatFrame(host_.mySeat());
    // Subtracting in 64 bits avoids overflow when the two figures lie far apart. With 80 in my
    // frame, winnings of 160 give a gain of 80 and winnings of 0 a loss of 80.
    const int d = saturateToInt(int64_t{winnings} - (mine ? mine->winLabelValue() : 0));
    if (d > 0) effect("sgj_contrast_win.mp3");
    if (d < 0) {
        effect("sgj_contrast_lose.mp3");
        // After a loss nothing may be staked again, although the menu as a whole is enabled above.
        for (eng::MenuItemSprite* item : {halveArrow_, doubleArrow_, smallBtn_, bigBtn_}) item->setEnabled(false);
    }
    if (d == 0) return;
    // Every gain, 7 included, updates the labels.
    if (mine) mine->getWinGoldsL()->setString(std::to_string(winnings));
    setScore(winnings);
    if (mine) mine->showAddWinGolds(d);
}

void SGJDoubleUpBoards::onSeatDoubleUp(const NetCmd_SGJSeatDoubleUp& msg) {
    SGJPlayerFrame* f = host_.seatFrame(msg.seat);
    Player* p = f ? f->getPlayer() : nullptr;
    // Compares the user and not just the seat, so a player who has since taken the seat does not
    // get another's figure.
    if (!p || static_cast<uint32_t>(p->getUserId()) != msg.userId) return;
    const int d = saturateToInt(int64_t{msg.winnings} - f->winLabelValue());
    effect(d > 0 ? "sgj_contrast_win.mp3" : "sgj_contrast_lose.mp3");
    if (d == 0) return;
    f->getWinGoldsL()->setString(std::to_string(msg.winnings));
    // Shows the change, while the label above it gets the total.
    f->showAddWinGolds(d);
}

} // namespace sgj
