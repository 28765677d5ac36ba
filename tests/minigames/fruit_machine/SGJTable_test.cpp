// The fruit-machine table end to end on loopback: the development server's round (betting, the
// draw, the double-up and the settlement), the lamp landing where the server says, the special
// prizes 5, 6 and 10, the double-up, and the messages the table must not act on.
#include "minigames/fruit_machine/FruitTest.h"

#include <climits>

#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "minigames/fruit_machine/SGJPanels.h"
#include "minigames/fruit_machine/SGJSGItem.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"
#include "net/msg/BettingMsgs.h"
#include "net/msg/PlayerMsgs.h"

namespace fh_test {
namespace {

using sgj::SGJGameLayer;

TEST_F(FruitTest, TheServersRoundRunsBettingDrawDoubleUpSettlementAndBettingAgain) {
    enterTable();
    // The snapshot: a round ending, so the waiting tip shows; the history keeps the snapshot's
    // order with the last entry on top.
    EXPECT_EQ(table->getRoomStatus(), 4);
    EXPECT_TRUE(table->getWaitingTip()->isVisible());
    EXPECT_EQ(table->historyPictures(), (std::vector<int>{22, 29, 12, 1}));

    ASSERT_TRUE(until([&] { return table->getRoomStatus() == 0; }));
    EXPECT_FALSE(table->getWaitingTip()->isVisible());
    EXPECT_EQ(table->getLitCell(), 7);
    // Two bets on the apple: 10 each, sent as one vector within the second.
    table->getBetButton(0)->beTouched(0);
    table->getBetButton(0)->beTouched(0);
    EXPECT_EQ(table->getBetButton(0)->getMyYaZhuNum(), 20);
    ASSERT_TRUE(until([&] { return received(SGJMsg::OwnBets) >= 1; }, 80));
    EXPECT_EQ(fruit().last(SGJMsg::OwnBets).length, 46u);
    EXPECT_EQ(sentBets()[0], 20u);

    // The draw lands on the server's cell 7 from the lit cell 7: five whole rounds, 120 steps.
    ASSERT_TRUE(until([&] { return table->getRoomStatus() == 2; }));
    EXPECT_TRUE(table->getBackBtn()->isEnabled() == false);
    seconds(8);
    EXPECT_EQ(table->getLampSteps(), 120);
    EXPECT_EQ(table->getLitCell(), 7);
    EXPECT_TRUE(table->getCell(7)->isLit());
    EXPECT_EQ(winLabel(1), "100");
    EXPECT_EQ(table->historyPictures().front(), 7);

    // The double-up offers my 100; the settlement hides the boards and shows my result.
    ASSERT_TRUE(until([&] { return table->getRoomStatus() == 3; }));
    seconds(1.5f);
    EXPECT_EQ(table->scoreValue(), 100);
    EXPECT_FLOAT_EQ(table->getDoubleUpBoard()->getScale(), 1);
    ASSERT_TRUE(until([&] { return table->getRoomStatus() == 4; }));
    EXPECT_FLOAT_EQ(table->getDoubleUpBoard()->getScale(), 0);
    EXPECT_TRUE(table->getGrayLayer()->isVisible());
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 100080);

    ASSERT_TRUE(until([&] { return table->getRoomStatus() == 0; }));
    EXPECT_FALSE(table->getGrayLayer()->isVisible());
    EXPECT_EQ(table->getBetButton(0)->getMyYaZhuNum(), 0);
    EXPECT_TRUE(table->getXuyaBtn()->isEnabled());
}

// A table in its betting status, the server's timer left out of it (the pushes are the test's).
class FruitDrawTest : public FruitTest {
protected:
    void SetUp() override {
        FruitTest::SetUp();
        openTable();
        pushSnapshot(0, 7);
    }
    // Frames until the draw has shown its result (the history got the round's entry).
    bool drawn(size_t before) {
        return until([&] { return table->getHistoryList()->getItems().size() > before; }, 2400);
    }
};

TEST_F(FruitDrawTest, CrossTheFourSeasRunsSixCellsAfterItsCornerAndSkipsTheLuckyCell) {
    const size_t before = table->getHistoryList()->getItems().size();
    pushDraw(5, {7, 9}, {0, 450});
    ASSERT_TRUE(drawn(before));
    EXPECT_EQ(table->historyPictures().front(), 23 + 5);
    // The corner copy, then cells 10, 11, 13, 14, 15 (12 is lucky: lit, no copy).
    std::vector<int> copies;
    for (eng::Node* n : table->getRoundSprites()) {
        if (auto* cell = dynamic_cast<sgj::SGJSGItem*>(n)) copies.push_back(cell->getIndex());
    }
    EXPECT_EQ(copies, (std::vector<int>{9, 10, 11, 13, 14, 15}));
    EXPECT_TRUE(table->getCell(12)->isLit());
    EXPECT_EQ(winLabel(1), "450");
}

TEST_F(FruitDrawTest, CrossTheFourSeasWithoutACornerShowsNoPrizePart) {
    const size_t before = table->getHistoryList()->getItems().size();
    pushDraw(5, {7, 8}, {30, 450});
    ASSERT_TRUE(drawn(before));
    EXPECT_TRUE(table->getRoundSprites().empty());
    EXPECT_EQ(winLabel(1), "30");
    EXPECT_EQ(table->getPrizeNode(5), nullptr);
}

TEST_F(FruitDrawTest, SixSixRunsSixLampsAlternatingBackAndForthWithCopiesOnTheGrid) {
    const size_t before = table->getHistoryList()->getItems().size();
    pushDraw(6, {7, 1, 4, 22, 17, 2, 10}, {35, 70, 150, 250, 350, 380, 410});
    ASSERT_TRUE(drawn(before));
    EXPECT_EQ(table->getLitCell(), 10);
    std::vector<int> copies;
    for (eng::Node* n : table->getRoundSprites()) {
        if (auto* cell = dynamic_cast<sgj::SGJSGItem*>(n)) {
            copies.push_back(cell->getIndex());
            if (cell->getIndex() == 10) {
                // Lamp 6's copy stands at grid place 6, the first of the second row.
                EXPECT_FLOAT_EQ(cell->getPositionX(), 315);
                EXPECT_FLOAT_EQ(cell->getPositionY(), 270);
            }
        }
    }
    EXPECT_EQ(copies, (std::vector<int>{1, 4, 22, 17, 2, 10}));
    EXPECT_EQ(winLabel(1), "410");
    EXPECT_EQ(table->historyPictures().front(), 29);
}

TEST_F(FruitDrawTest, TheKittenRollsAndShowsTheServersMultiplierAndMyWinnings) {
    const size_t before = table->getHistoryList()->getItems().size();
    pushDraw(10, {7, 19}, {0, 1200}, 12);
    ASSERT_TRUE(drawn(before));
    auto* copy = table->getChildByName("kittenCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<eng::Label*>(copy->getChildByName("kittenNumber"))->getString(), "12");
    EXPECT_EQ(winLabel(1), "1200");
    EXPECT_EQ(table->historyPictures().front(), 33);
}

// The displays of the special prizes: the lightning's and the stars' and lamps' flashes, the banner
// letters that drop in and grey the marks, the grand slam's confetti and ribbons, the treasure box.
TEST_F(FruitDrawTest, EachSpecialPrizeShowsItsDisplay) {
    auto named = [](eng::Node* parent, const std::string& name) {
        std::vector<eng::Node*> out;
        for (eng::Node* n : parent->getChildren()) {
            if (n->getName() == name) out.push_back(n);
        }
        return out;
    };
    const std::vector<uint8_t> ring = {7, 1, 4, 22, 17, 2, 10, 13, 16, 19};
    for (const uint8_t kind : {1, 2, 3, 4, 7, 8, 9, 11, 12}) {
        SCOPED_TRACE(static_cast<int>(kind));
        pushBetting(7);
        frames(3);
        // Lamp 0 and the kind's further lamps: 1, 3, 3, 4, 7, 8, 9, none, none.
        const size_t lamps = kind >= 11 ? 1 : kind == 1 ? 2 : kind <= 3 ? 4 : kind + 1u;
        pushDraw(kind, std::vector<uint8_t>(ring.begin(), ring.begin() + static_cast<long>(lamps)), {10});
        if (kind == 12) {
            ASSERT_TRUE(until([&] { return table->getChildByName("treasureBox") != nullptr; }, 1200));
            seconds(1.5f);
            EXPECT_EQ(table->getChildByName("treasureBox")->getChildren().size(), 4u);
            continue;
        }
        ASSERT_TRUE(
            until([&] { return table->getPrizeNode(kind) && table->getPrizeNode(kind)->getScale() > 0.5f; }, 1200));
        eng::Node* prize = table->getPrizeNode(kind);
        if (kind == 1 || kind == 7 || kind == 9) {
            EXPECT_EQ(named(table, "prizeFlash").size(), 1u);
        }
        if (kind >= 2 && kind <= 4) {
            const std::vector<eng::Node*> letters = named(prize, "prizeLetter");
            ASSERT_EQ(letters.size(), 3u);
            EXPECT_FALSE(letters[0]->isVisible()); // they wait above, hidden
            seconds(1.5f);
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_TRUE(letters[i]->isVisible());
                EXPECT_FLOAT_EQ(letters[i]->getPositionY(), i == 2 ? 38.0f : 40.0f);
            }
            EXPECT_EQ(named(prize, "markOff").size(), kind == 4 ? 4u : 3u);
        }
        if (kind == 11) {
            seconds(1.0f);
            EXPECT_EQ(named(prize, "confetti").size(), 4u);
            EXPECT_EQ(named(table, "ribbons").size(), 1u);
            seconds(2.0f); // the next burst takes the place of the last
            EXPECT_EQ(named(prize, "confetti").size(), 4u);
        }
    }
}

TEST_F(FruitDrawTest, AStatusChangeStopsTheDrawAndABrokenDrawIsDropped) {
    // A lamp outside the ring: the draw runs no lamp.
    pushDraw(0, {30}, {0});
    frames(10);
    EXPECT_EQ(table->getLampSteps(), 0);
    pushDraw(6, {7, 1, 4, 22, 17, 2, 10}, {0});
    seconds(2);
    pushDoubleUp(0);
    const int steps = table->getLampSteps();
    seconds(3);
    EXPECT_EQ(table->getLampSteps(), steps);
    EXPECT_TRUE(table->getNoWinTip()->isVisible());
}

// A draw whose first lamp is outside the ring runs no lamp, but the round still leaves betting and
// settles the seats' bets: the next betting phase's first bet vector holds only the new bet.
TEST_F(FruitDrawTest, ADrawWithoutALampInTheRingLeavesNoBetsForTheNextRound) {
    table->getBetButton(0)->beTouched(0);
    ASSERT_TRUE(until([&] { return received(SGJMsg::OwnBets) >= 1; }, 80));
    EXPECT_EQ(sentBets()[0], 10u);
    pushDraw(0, {30}, {0});
    frames(10);
    EXPECT_EQ(table->getRoomStatus(), NetCmd_SGJRoomStatus::kDraw);
    EXPECT_EQ(table->getLampSteps(), 0);
    EXPECT_FALSE(table->getPFByPos(1)->isCanQingLing());
    EXPECT_FALSE(table->getXuyaBtn()->isEnabled());
    const int sent = received(SGJMsg::OwnBets);
    seconds(1.5f);
    EXPECT_EQ(received(SGJMsg::OwnBets), sent);

    pushBetting(7);
    frames(3);
    table->getBetButton(0)->beTouched(0);
    ASSERT_TRUE(until([&] { return received(SGJMsg::OwnBets) > sent; }, 80));
    EXPECT_EQ(sentBets()[0], 10u);
}

// A betting phase after a round the table never saw end starts from no bets on any seat.
TEST_F(FruitDrawTest, EveryBettingStartBeginsFromNoBets) {
    table->getBetButton(0)->beTouched(0);
    ASSERT_TRUE(until([&] { return received(SGJMsg::OwnBets) >= 1; }, 80));
    pushSeatBets(2, {0, 0, 0, 500, 0, 0, 0, 0});
    frames(3);
    pushBetting(7);
    frames(3);
    EXPECT_FALSE(table->getPFByPos(1)->isCanQingLing());
    EXPECT_FALSE(table->getPFByPos(2)->isCanQingLing());
    const int sent = received(SGJMsg::OwnBets);
    table->getBetButton(0)->beTouched(0);
    ASSERT_TRUE(until([&] { return received(SGJMsg::OwnBets) > sent; }, 80));
    EXPECT_EQ(sentBets()[0], 10u);
}

TEST_F(FruitDrawTest, TheDoubleUpKeepsTheStakeAsAnIntegerAndShowsTheServersAnswer) {
    pushDraw(0, {7}, {7});
    frames(5);
    pushDoubleUp(7);
    seconds(1.5f);
    EXPECT_EQ(table->scoreValue(), 7);
    EXPECT_FALSE(table->getHalveArrow()->isEnabled());
    EXPECT_TRUE(table->getDoubleArrow()->isEnabled());
    // Halving an odd stake drops the half unit.
    table->halveTouched(nullptr);
    EXPECT_EQ(table->scoreValue(), 3);
    // Doubling needs the gold: with less than the stake the gold tip shows and the stake stays.
    Player::currentPlayer()->setGameGold(2);
    table->doubleTouched(nullptr);
    EXPECT_EQ(table->scoreValue(), 3);
    EXPECT_EQ(boxText(), UICtr::getMLWById(1003));
    Player::currentPlayer()->setGameGold(100000);
    table->doubleTouched(nullptr);
    EXPECT_EQ(table->scoreValue(), 6);
    EXPECT_TRUE(table->getHalveArrow()->isEnabled());
    EXPECT_FALSE(table->getDoubleArrow()->isEnabled());

    // A guess sends 19 bytes with the stake; the menu stays off through the roll. The server
    // draws 10: big doubles the 6 to 12, a gain of 5 over the 7 won.
    table->guessTouched(NetCmd_SGJDoubleUp::kBig);
    EXPECT_FALSE(table->getDoubleUpMenu()->isEnabled());
    ASSERT_TRUE(until([&] { return received(SGJMsg::DoubleUp) == 1; }, 80));
    EXPECT_EQ(fruit().last(SGJMsg::DoubleUp).length, 19u);
    const auto guess = requestOf<NetCmd_SGJDoubleUp>(fruit().last(SGJMsg::DoubleUp));
    EXPECT_EQ(guess.choice, 1);
    EXPECT_EQ(guess.stake, 6u);
    seconds(1);
    EXPECT_FALSE(table->getDoubleUpMenu()->isEnabled());
    seconds(1.5f);
    EXPECT_TRUE(table->getDoubleUpMenu()->isEnabled());
    EXPECT_EQ(table->getDiceLabel()->getString(), "10");
    EXPECT_EQ(winLabel(1), "12");
    EXPECT_EQ(table->scoreValue(), 12);
    EXPECT_EQ(soundCount("sgj_contrast_win"), 1);
    EXPECT_TRUE(table->getSmallBtn()->isEnabled());

    // Small loses it all: the labels show 0 and the offer ends.
    table->guessTouched(NetCmd_SGJDoubleUp::kSmall);
    seconds(2.5f);
    EXPECT_EQ(winLabel(1), "0");
    EXPECT_EQ(soundCount("sgj_contrast_lose"), 1);
    for (eng::MenuItemSprite* item :
         {table->getHalveArrow(), table->getDoubleArrow(), table->getSmallBtn(), table->getBigBtn()}) {
        EXPECT_FALSE(item->isEnabled());
    }
    // A stake of 0 sends nothing.
    table->guessTouched(NetCmd_SGJDoubleUp::kBig);
    frames(10);
    EXPECT_EQ(received(SGJMsg::DoubleUp), 2);

    // Another seat's push with the value it shows already plays the lose sound and changes nothing.
    NetCmd_SGJSeatDoubleUp other;
    other.userId = 20002;
    other.seat = 2;
    other.winnings = 0;
    push(other);
    frames(5);
    EXPECT_EQ(soundCount("sgj_contrast_lose"), 2);
    EXPECT_EQ(winLabel(2), "0");
}

// A refused snapshot shows the error box and keeps the table as it was; a refused or empty seat
// double-up push is dropped without a box.
TEST_F(FruitDrawTest, RefusedSnapshotsShowTheirCodeAndRefusedSeatPushesAreQuiet) {
    NetCmd_SGJEnterReply snap;
    snap.mySeat = 3;
    push(snap, 5);
    frames(3);
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(5)");
    EXPECT_EQ(table->getMyPos(), 1);
    EXPECT_NE(table->getPFByPos(2)->getPlayer(), nullptr);
    for (TipPanel* box : boxesInScene()) box->removeFromParent();
    frames(3);

    const std::string shown = winLabel(2);
    NetCmd_SGJSeatDoubleUp seat2;
    seat2.userId = 20002;
    seat2.seat = 2;
    seat2.winnings = 300;
    push(seat2, 5);
    fruit().send(wire::frameOf(SGJMsg::SeatDoubleUp, wire::Empty(), kMe));
    frames(3);
    EXPECT_EQ(lastBoxText(), "");
    EXPECT_EQ(winLabel(2), shown);
    push(seat2);
    frames(3);
    EXPECT_EQ(winLabel(2), "300");
}

TEST_F(FruitDrawTest, MessagesOutsideTheirStatusOrSeatChangeNothing) {
    // 45403 of another status leaves the countdown alone; of the current one it resets it.
    const int left = table->getCountDown();
    BettingCountdown other;
    other.status = 2;
    other.milliseconds = 3000;
    push(SGJMsg::Countdown, other);
    frames(2);
    EXPECT_EQ(table->getCountDown(), left);
    other.status = 0;
    push(SGJMsg::Countdown, other);
    frames(2);
    EXPECT_EQ(table->getCountDown(), 3);
    // A bets reply while betting is ignored.
    BettingOwnBetsReply reply(sgj::kBetCount);
    reply.flag = 1;
    reply.bets.bets[0] = 500;
    push(SGJMsg::OwnBets, reply);
    // A seat outside 1..6 is ignored.
    pushSeatBets(7, {100, 0, 0, 0, 0, 0, 0, 0});
    frames(5);
    EXPECT_EQ(table->getBetButton(0)->getMyYaZhuNum(), 0);
    EXPECT_EQ(table->getBetButton(0)->getTotalYaZhuNum(), 0);
    // Another seat's bets while betting add to the totals.
    pushSeatBets(2, {0, 300, 0, 0, 0, 0, 0, 0}, 79700);
    frames(5);
    EXPECT_EQ(table->getBetButton(1)->getTotalYaZhuNum(), 300);
    // The countdown never shows 0: used up, it keeps "1".
    seconds(4);
    EXPECT_EQ(table->getCountDownLabel()->getString(), "1");
}

TEST_F(FruitDrawTest, ARefusalTakesTheBetsBackWhileBettingAndALateSeatSitsTheRoundOut) {
    table->getBetButton(0)->beTouched(0);
    ASSERT_EQ(table->getBetButton(0)->getMyYaZhuNum(), 10);
    // The gold is short (9113): the bets leave the buttons at once, though the room still bets.
    push(SGJMsg::OwnBets, BettingOwnBetsReply(sgj::kBetCount), 9113);
    frames(3);
    EXPECT_EQ(table->getBetButton(0)->getMyYaZhuNum(), 0);
    EXPECT_EQ(table->getBetButton(0)->getTotalYaZhuNum(), 0);
    EXPECT_FALSE(table->getPFByPos(1)->isNeedUpdateYaFenVec());
    EXPECT_EQ(boxText(), UICtr::getMLWById(1003));

    // Sitting down while betting joins the round; after it, the seat is dimmed until the next.
    pushSitDown(3, 30003, 5000);
    frames(3);
    ASSERT_NE(table->getPFByPos(3)->getPlayer(), nullptr);
    EXPECT_FALSE(table->getPFByPos(3)->getBlackMask()->isVisible());
    pushDraw(0, {7}, {0});
    frames(3);
    pushSitDown(4, 40004, 5000);
    frames(3);
    ASSERT_NE(table->getPFByPos(4)->getPlayer(), nullptr);
    EXPECT_EQ(table->getPFByPos(4)->getGoldLabel()->getString(), "5000");
    EXPECT_TRUE(table->getPFByPos(4)->getBlackMask()->isVisible());
}

TEST_F(FruitDrawTest, AChatLineReachesTheChatPanelTheSeatAndTheTicker) {
    NetCmd_BettingChatPush line;
    line.seat = 2;
    const std::string text = "hello[f]001003[f]";
    line.rest.assign(text.begin(), text.end());
    line.length = static_cast<uint32_t>(text.size() + 1); // more than arrived: dropped
    push(line);
    frames(3);
    EXPECT_EQ(ctr->find<sgj::SGJTalkPanel>(UILK_SGJTalkPanel), nullptr);
    line.length = static_cast<uint32_t>(text.size());
    push(line);
    frames(3);
    auto* panel = ctr->find<sgj::SGJTalkPanel>(UILK_SGJTalkPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isActivate());
    bool inTicker = false;
    for (eng::ui::RichElement* e : table->getTicker()->getElements()) {
        if (auto* t = dynamic_cast<eng::ui::RichElementText*>(e)) inTicker |= t->getText() == "hello";
    }
    EXPECT_TRUE(inTicker);
    // A seat outside 1..6 is dropped.
    line.seat = 9;
    line.rest.assign({'x'});
    push(line);
    frames(3);
    for (eng::ui::RichElement* e : table->getTicker()->getElements()) {
        if (auto* t = dynamic_cast<eng::ui::RichElementText*>(e)) {
            EXPECT_NE(t->getText(), "x");
        }
    }
}

// Bets and winnings near the end of an int from a server are held to what an int keeps, and a
// huge bet throws a bounded number of chips.
TEST_F(FruitDrawTest, HugeServerValuesStayWithinAnInt) {
    sgj::BetVector huge;
    huge.fill(0xFFFFFFF0u);
    pushSeatBets(2, huge);
    frames(2);
    huge.fill(0x7FFFFFF0u);
    pushSeatBets(2, huge);
    frames(2);
    size_t chips = 0;
    for (eng::Node* n : table->getChildren()) chips += n->getName() == "thrownChip";
    EXPECT_LE(chips, 2 * 8 * 100u);
    // Held at the int's end first (0xFFFFFFF0 is no negative bet), then 15 below it.
    EXPECT_EQ(table->getBetButton(0)->getTotalYaZhuNum(), INT_MAX - 15);
    pushDraw(0, {7}, {0x7FFFFFFF});
    frames(5);
    pushDoubleUp(0x7FFFFFFF);
    seconds(1.5f);
    Player::currentPlayer()->setGameGold(INT_MAX);
    table->doubleTouched(nullptr);
    EXPECT_EQ(table->scoreValue(), INT_MAX);
}

} // namespace
} // namespace fh_test

namespace fh_test {
namespace {

// Amounts the server sends unsigned, at the edges of an int: the balance push, a new seat's block,
// a seat's bets, the betting start's and the settlement's gold and the double-up's winnings show
// them held to INT_MAX, never negative.
TEST_F(FruitDrawTest, UnsignedAmountsAtTheEdgesNeverShowNegative) {
    for (const uint32_t amount : {0u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(amount);
        const int shown = amount > 0x7FFFFFFFu ? INT32_MAX : static_cast<int>(amount);
        const std::string text = std::to_string(shown);
        SGJBettingStart start;
        start.litCell = 7;
        start.gold = {amount, amount, 0, 0, 0, 0};
        pushStatus(NetCmd_SGJRoomStatus::kBetting, 15000, bytesOf(start));
        frames(3);
        EXPECT_EQ(table->getPFByPos(1)->getGoldLabel()->getString(), text);
        EXPECT_EQ(table->getPFByPos(2)->getGoldLabel()->getString(), text);

        NetCmd_MoneyRefresh money;
        money.gold = amount;
        money.diamonds = amount;
        push(money);
        frames(3);
        EXPECT_EQ(Player::currentPlayer()->getGameGold(), shown);
        EXPECT_EQ(Player::currentPlayer()->getDimondNum(), shown);

        pushSitDown(3, 30003, amount);
        pushSeatBets(3, {0, 0, amount, 0, 0, 0, 0, 0}, amount);
        frames(3);
        EXPECT_EQ(table->getPFByPos(3)->getGoldLabel()->getString(), text);
        EXPECT_EQ(table->getBetButton(2)->getTotalYaZhuNum(), shown);

        pushDraw(0, {7}, {0});
        frames(3);
        pushDoubleUp(amount);
        frames(3);
        EXPECT_EQ(winLabel(1), text);
        SGJSettleEntry entry;
        entry.seat = 1;
        entry.userId = kMe;
        entry.gold = amount;
        SGJSettlement settlement;
        settlement.count = 1;
        settlement.raw = bytesOf(entry);
        pushStatus(NetCmd_SGJRoomStatus::kSettlement, 5000, bytesOf(settlement));
        frames(3);
        EXPECT_EQ(table->getPFByPos(1)->getGoldLabel()->getString(), text);
    }
}

// A refused guess gives the guesses back and still shows the winnings it carries, with the gold
// tip for too little gold and the code's box for any other refusal.
TEST_F(FruitDrawTest, ARefusedGuessShowsTheWinningsItCarriesAndItsBox) {
    pushDraw(0, {7}, {7});
    frames(5);
    pushDoubleUp(7);
    seconds(1.5f);
    const struct Case {
        uint32_t status;
        int winnings;
        std::string box;
    } cases[] = {
        {9105, 40, UICtr::getMLWById(1003)},
        {5, 30, "系统繁忙，请联系客服!(5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        table->getDoubleUpMenu()->setEnabled(false);
        table->getHalveArrow()->setEnabled(true);
        NetCmd_SGJDoubleUpReply reply;
        reply.winnings = c.winnings;
        push(reply, c.status);
        frames(3);
        EXPECT_TRUE(table->getDoubleUpMenu()->isEnabled());
        EXPECT_EQ(table->scoreValue(), c.winnings);
        EXPECT_FALSE(table->getHalveArrow()->isEnabled());
        EXPECT_TRUE(table->getDoubleArrow()->isEnabled());
        EXPECT_EQ(lastBoxText(), c.box);
        for (TipPanel* box : boxesInScene()) box->removeFromParent();
        frames(3);
    }
}

} // namespace
} // namespace fh_test
