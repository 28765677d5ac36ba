// The blackjack table on the blackjack session: seats converted for every own seat, the action
// menus each hand is offered, the deal, the banker reel and the settlement, the chips, the cards'
// values and badges, and hostile bodies dropped.
#include "minigames/station/BlackJackTest.h"

#include <algorithm>

#include "account/SetPanel.h"
#include "engine/graphics/Label.h"
#include "engine/menu/Menu.h"
#include "minigames/station/BJTipPanel.h"
#include "minigames/station/JieSuanPanel.h"
#include "minigames/station/PlayerInfoFrame.h"
#include "minigames/station/PokerSprite.h"
#include "minigames/station/XuanzhuangPanel.h"
#include "shell/CountDownClock.h"

namespace fh_test {
namespace {

using BJ::PlayerPos;
using Menus = std::vector<BlackJackGameLayer::MenuKind>;

// Drives one open table by handing it encoded server messages and reading back its seats, menus,
// chips, cards and sounds. Time passes in frames of 25 ms, so a deal, a reel or a run of voices is
// checked by stepping a counted number of frames. Messages name server seats, while lookups on the
// table take a client position, with the own seat at position 4. An enter reply comes before the
// pushes of a round, since it sets the own seat from which the positions are worked out.
class BlackJackTableTest : public BlackJackTest {
protected:
    // The base goes first because it makes the controller, the current player and the connected
    // session. A table that can't be opened stops the set-up here, as the tests use the pointer
    // without checking it.
    void SetUp() override {
        BlackJackTest::SetUp();
        ASSERT_NE(openTable(), nullptr);
    }
    // Me at server seat 3 between players at seats 1 and 4, all seated and in a round of bidding.
    void threeAtTheTable() {
        // With own seat 3, server seat 1 falls on position 2 and seat 4 on position 5, which is
        // where the tests then look for ann and bob.
        deliverToTable(enterReply(3, {seated(1, 20002, "ann"), seated(4, 20003, "bob")}));
        deliverToTable(statusPush(BJRS_Bidding, 8000));
    }
    // Fields not set here keep the record's defaults; a test that needs a banker, grabs or cards
    // fills them in on the returned record before sending it.
    static NetCmd_BJRoomStatus statusPush(uint16_t status, uint32_t ms = 0) {
        NetCmd_BJRoomStatus st;
        st.status = status;
        st.msLeft = ms;
        return st;
    }
    // Takes a client position, not a server seat: seat(P4) is my own frame whatever seat the
    // server gave me.
    PlayerInfoFrame* seat(PlayerPos pos) const { return table->getPIFByPos(pos); }
    std::vector<int> values(const eng::Vector<PokerSprite*>& hand) const {
        std::vector<int> out;
        for (PokerSprite* c : hand) out.push_back(c->getPokerValue());
        return out;
    }
    // Compares the end of the recorded name, because sounds are recorded with their full path. The
    // size check comes first, as the unsigned subtraction would wrap round for a name shorter than
    // the one sought.
    size_t effectCount(const std::string& name) const {
        const std::vector<std::string> all = effects();
        return static_cast<size_t>(std::count_if(all.begin(), all.end(), [&](const std::string& e) {
            return e.size() >= name.size() && e.compare(e.size() - name.size(), name.size(), name) == 0;
        }));
    }
};

TEST_F(BlackJackTableTest, EveryOwnSeatSitsAtTheBottomWithTheOthersClockwise) {
    for (uint8_t mine = 1; mine <= 5; ++mine) {
        std::vector<BJ_UserInfo> all;
        for (uint8_t s = 1; s <= 5; ++s) all.push_back(seated(s, 100u + s, "p" + std::to_string(s)));
        // The same table object is shown again and given a new enter reply, so a seat left over
        // from the previous own seat would show up as a wrong user id.
        table->activate();
        ASSERT_TRUE(deliverToTable(enterReply(mine, all)));
        EXPECT_EQ(table->getMySeat(), mine);
        // The expected position is worked out here apart from the table's own conversion. With own
        // seat 3, server seat 1 is (1 - 3 + 5) % 5 = 3 steps on from me, and (3 + 4 - 1) % 5 + 1
        // gives position 2; seat 5 is 2 steps on and gives position 1.
        for (int s = 1; s <= 5; ++s) {
            // Server seats and client positions both run clockwise; mine is position 4.
            const int expected = (s - mine + 5) % 5 == 0 ? 4 : ((s - mine + 5) % 5 + 4 - 1) % 5 + 1;
            const PlayerPos pos = table->posFromServerToClient(s);
            EXPECT_EQ(BJ::toInt(pos), expected) << "own seat " << int(mine) << ", server seat " << s;
            ASSERT_NE(seat(pos)->getPlayer(), nullptr);
            EXPECT_EQ(seat(pos)->getPlayer()->getUserId(), 100 + s);
            // The way back must be the exact inverse, since requests and pushes are matched to
            // frames through both conversions.
            EXPECT_EQ(table->posFromClientToServer(pos), s);
        }
    }
    // Seats just outside 1..5 must give None and not wrap round to a real position.
    EXPECT_EQ(table->posFromServerToClient(0), PlayerPos::None);
    EXPECT_EQ(table->posFromServerToClient(6), PlayerPos::None);
}

TEST_F(BlackJackTableTest, APlayersTurnOffersWhatTheOwnHandAllows) {
    threeAtTheTable();
    // A card is its rank times ten plus a suit digit, so 71 and 72 are two sevens, 53 is a five
    // and 131 is a king. Aces are rank 1, and 200 stands for a card whose face is not known.
    const struct {
        std::vector<uint8_t> cards;
        Menus menus;
    } cases[] = {
        {{71, 72}, {BlackJackGameLayer::FirstActionSplitMenu}}, // two sevens
        {{101, 131}, {BlackJackGameLayer::FirstActionMenu}},    // a ten and a king are no pair
        {{71, 72, 53}, {BlackJackGameLayer::SingleHandMenu}},   // 19 in three cards
        {{11, 131}, {}},                                        // blackjack
        {{101, 131, 24}, {}},                                   // 22: bust
        {{91, 131, 22}, {}},                                    // 21 in three cards
        {{101, 200}, {}},                                       // a face-down card
        {{}, {}},                                               // no cards: not in the round
    };
    // The cases share one table, and the menu list is compared whole, so a menu left showing from
    // the case before fails the next one. The blackjack case relies on this: it follows a hand
    // that was offered a menu.
    for (const auto& c : cases) {
        // Both arrays start as zeros, and a zero is an empty place. The case without cards
        // therefore passes two empty hands.
        uint8_t first[5] = {}, second[5] = {};
        std::copy(c.cards.begin(), c.cards.end(), first);
        // The hand has to be in place before the push, because the menus are chosen from it when
        // the players' turn begins.
        seat(PlayerPos::P4)->createHandPokers(first, second);
        deliverToTable(statusPush(BJRS_PlayersTurn, 15000));
        EXPECT_EQ(table->shownMenus(), c.menus) << "hand of " << c.cards.size() << " cards, first " << int(first[0]);
        EXPECT_TRUE(table->getBanner(BJRS_PlayersTurn)->isVisible());
    }
    // The banker waits for the banker's turn.
    NetCmd_BJRoomStatus decided = statusPush(BJRS_BankerDecided);
    decided.bankerSeat = 3;
    deliverToTable(decided);
    uint8_t first[5] = {71, 72}, second[5] = {};
    seat(PlayerPos::P4)->createHandPokers(first, second);
    deliverToTable(statusPush(BJRS_PlayersTurn, 15000));
    EXPECT_TRUE(table->shownMenus().empty());
    deliverToTable(statusPush(BJRS_BankersTurn, 15000));
    EXPECT_EQ(table->shownMenus(), Menus{BlackJackGameLayer::SingleHandMenu});
}

TEST_F(BlackJackTableTest, TheReplyToEachActionRebuildsTheHandsAndOffersTheNextStep) {
    threeAtTheTable();
    EXPECT_EQ(table->shownMenus(), Menus{BlackJackGameLayer::BidMenu});
    NetCmd_BJBidReply grab;
    // The reply to my own bid takes the bid menu away and puts the grab word at my seat.
    grab.choice = NetCmd_BJBid::kGrab;
    deliverToTable(grab);
    EXPECT_TRUE(table->shownMenus().empty());
    ASSERT_NE(seat(PlayerPos::P4)->getBidWord(), nullptr);
    EXPECT_EQ(seat(PlayerPos::P4)->getBidWord()->getName(), "qiangzhuang");

    NetCmd_BJSplitReply split;
    // After the split the hands count 7 + 10 = 17 and 7 + 10 + 5 = 22. Unused places stay 0 and
    // must not turn into cards, which the exact lists below check.
    const uint8_t left[5] = {71, 101}, right[5] = {72, 131, 53};
    std::copy(left, left + 5, split.firstCards);
    std::copy(right, right + 5, split.secondCards);
    split.gold = 4700;
    // The count is taken before the reply, as only the chips the split adds matter here.
    const size_t chips = table->getChips().size();
    deliverToTable(split);
    EXPECT_EQ(values(seat(PlayerPos::P4)->getFirstHand()), (std::vector<int>{71, 101}));
    EXPECT_EQ(values(seat(PlayerPos::P4)->getSecondHand()), (std::vector<int>{72, 131, 53}));
    // 17 may take another card, the second hand's 22 may not.
    EXPECT_EQ(table->shownMenus(), Menus{BlackJackGameLayer::LeftHandMenu});
    // The gold in the reply replaces the player's amount; it is not added to it.
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 4700);
    EXPECT_EQ(table->getChips().size(), chips + 2); // a stake of 150: 100 and 50

    NetCmd_BJHitReply hit;
    // The four brings the first hand to 7 + 10 + 4 = 21. The reply carries both hands, so the
    // unchanged second one has to be sent along or it would be rebuilt empty.
    const uint8_t more[5] = {71, 101, 44};
    std::copy(more, more + 5, hit.firstCards);
    std::copy(right, right + 5, hit.secondCards);
    hit.gold = 4700;
    deliverToTable(hit);
    EXPECT_TRUE(table->shownMenus().empty()); // 21 and 22 after a split: nothing more to take
    ASSERT_NE(seat(PlayerPos::P4)->getFirstBadge(), nullptr);

    NetCmd_BJStandReply stand;
    // The hit reply has already hidden this menu. It is shown again by hand so that the stand
    // reply has something to take away.
    table->getMenu(BlackJackGameLayer::LeftHandMenu)->setVisible(true);
    deliverToTable(stand);
    EXPECT_TRUE(table->shownMenus().empty());

    // The buttons send their requests to the server.
    table->hitBtnCB(2);
    // The argument is the number of the hand, 1 for the first and 2 for the second, and it travels
    // unchanged in the request.
    table->standBtnCB(1);
    table->qiangzhuangBtnCB(nullptr);
    table->fenpaiBtnCB(nullptr);
    // The split is the last of the four requests sent on this connection. Once the server has
    // counted it the other three have arrived too, so back() below finds a record.
    ASSERT_TRUE(until([&] { return servers.server(Side::BlackJack).count(BlackJackMsg::Split) == 1; }));
    EXPECT_EQ(sentToServer<NetCmd_BJHit>().back().hand, 2);
    EXPECT_EQ(sentToServer<NetCmd_BJStand>().back().hand, 1);
    EXPECT_EQ(sentToServer<NetCmd_BJBid>().back().choice, NetCmd_BJBid::kGrab);
}

TEST_F(BlackJackTableTest, TheDealGivesEveryPlayerTwoCardsBankerLastAndOnlyMySecondFaceUp) {
    threeAtTheTable();
    // Seats 1 (ann, the banker, position 2), 3 (me, 4) and 4 (bob, 5) play; one grab: no reel.
    NetCmd_BJRoomStatus decided = statusPush(BJRS_BankerDecided);
    decided.bankerSeat = 1;
    // The grab flags are indexed by server seat less one: index 0 is ann at seat 1. As the one who
    // grabbed she becomes banker at once and the mark shows without a reel.
    decided.grabbed[0] = 1;
    deliverToTable(decided);
    EXPECT_EQ(table->getZhuangPos(), PlayerPos::P2);
    EXPECT_TRUE(table->getBankerMark()->isVisible());
    EXPECT_EQ(ctr->getLayerByKey(UILK_XuanzhuangPanel), nullptr);

    // Drops the sounds recorded so far, so that the deal's count starts from zero.
    audio()->clearCalls();
    NetCmd_BJRoomStatus deal = statusPush(BJRS_Dealing);
    // First cards are indexed by server seat less one as well: 0 is ann, 2 is me and 3 is bob. The
    // seats left at zero get no cards.
    deal.firstCards[0] = 131;
    deal.firstCards[2] = 71;
    deal.firstCards[3] = 41;
    // Mine is the one second card the push names; the others' second cards are dealt as 200 and
    // lie face down.
    deal.ownSecondCard = 72;
    deliverToTable(deal);
    // The deck is whole when the deal begins and loses one card for each card dealt, so 3 players
    // x 2 cards leave 46.
    EXPECT_EQ(table->getDeck().size(), 52u);
    frames(39); // nothing before 1.0 s
    EXPECT_EQ(effectCount("bj_deal.ogg"), 0u);
    // The first card falls on frame 40, at 1.0 s, and the other five follow 4 frames (100 ms)
    // apart, the last on frame 60. Two frames are to spare.
    frames(1 + 4 * 5 + 2);
    EXPECT_EQ(effectCount("bj_deal.ogg"), 6u);
    // Another half second shows that no seventh card is dealt.
    frames(20);
    EXPECT_EQ(effectCount("bj_deal.ogg"), 6u);
    EXPECT_EQ(table->getDeck().size(), 46u);
    EXPECT_EQ(values(seat(PlayerPos::P4)->getFirstHand()), (std::vector<int>{71, 72}));
    EXPECT_EQ(values(seat(PlayerPos::P5)->getFirstHand()), (std::vector<int>{41, 200}));
    EXPECT_EQ(values(seat(PlayerPos::P2)->getFirstHand()), (std::vector<int>{131, 200}));
    EXPECT_TRUE(seat(PlayerPos::P2)->getFirstHand().at(1)->isBackShown());
    EXPECT_FALSE(seat(PlayerPos::P4)->getFirstHand().at(1)->isBackShown());
    // Position 4 lays out a row of two around x 640.
    EXPECT_EQ(seat(PlayerPos::P4)->getFirstHand().at(0)->getPosition(), eng::Vec2(585, 80));
    EXPECT_EQ(seat(PlayerPos::P4)->getFirstHand().at(1)->getPosition(), eng::Vec2(695, 80));
}

TEST_F(BlackJackTableTest, TheReelStopsOnTheBankerAndShowsHimOnlyOnAnOpenTable) {
    // The first pass lets the reel run out over an open table, the second closes the table while
    // the reel is still turning.
    for (bool leaveFirst : {false, true}) {
        table->activate();
        threeAtTheTable();
        NetCmd_BJRoomStatus decided = statusPush(BJRS_BankerDecided);
        decided.bankerSeat = 4; // bob, the second candidate of two
        decided.grabbed[0] = 1;
        // Two grabs, at indexes 0 and 3, are what brings up the reel; with a single grab the
        // banker is shown directly.
        decided.grabbed[3] = 1;
        deliverToTable(decided);
        auto* reel = ctr->find<XuanzhuangPanel>(UILK_XuanzhuangPanel);
        ASSERT_NE(reel, nullptr);
        // The mark must wait for the reel, or it would give the result away.
        EXPECT_FALSE(table->getBankerMark()->isVisible());
        const float offset = reel->getStopOffset();
        // Any of three stops is accepted, but whichever it is, the chosen row has to be the banker
        // the server named.
        EXPECT_TRUE(offset == 60 || offset == 180 || offset == 300) << offset;
        ASSERT_NE(reel->getChosenRow(), nullptr);
        EXPECT_EQ(reel->getChosenRow()->getUserId(), 20003);
        if (leaveFirst) {
            BlackJackGameLayer* gone = table;
            gone->deactivate();
            // The closed layer must not be used through the fixture's pointer any more, so the
            // pointer is cleared with it.
            table = nullptr;
        }
        // 9 s are 360 frames, enough for the reel to finish and close itself, also when its table
        // has gone.
        seconds(9);
        EXPECT_EQ(ctr->getLayerByKey(UILK_XuanzhuangPanel), nullptr);
        // The checks that follow read the table, which this pass no longer has.
        if (leaveFirst) break;
        EXPECT_TRUE(table->getBankerMark()->isVisible());
        EXPECT_EQ(table->getBankerMark()->getPosition(), eng::Vec2(190, 480)); // position 5
    }
}

TEST_F(BlackJackTableTest, TheSettlementListsTheBankerFirstAndEndsTheRound) {
    // The last argument marks ann, cid and bob as being in the round. Seat 2 lies 4 steps on from
    // my seat 3, which puts cid on position 3.
    deliverToTable(enterReply(3, {seated(1, 20002, "ann", 1), seated(2, 20004, "cid", 1), seated(4, 20003, "bob", 1)}));
    NetCmd_BJRoomStatus decided = statusPush(BJRS_BankerDecided);
    decided.bankerSeat = 1;
    decided.grabbed[0] = 1;
    deliverToTable(decided);
    NetCmd_BJRoomStatus end = statusPush(BJRS_Settlement);
    // Builds one result row. The first hand's outcome follows the sign of the amount: 3 for a
    // loss, 1 for a draw and 2 for a win, so my amount of 0 is a draw.
    auto row = [](int8_t seat, std::vector<uint8_t> first, std::vector<uint8_t> second, int32_t amount) {
        BJ_SettleInfo r;
        r.seat = seat;
        std::copy(first.begin(), first.end(), r.firstCards);
        std::copy(second.begin(), second.end(), r.secondCards);
        r.firstOutcome = amount < 0 ? 3 : amount == 0 ? 1 : 2;
        r.secondOutcome = 2;
        r.amount = amount;
        return r;
    };
    // The row for seat 9 names no seat and must be left out. It stands ahead of cid, so if it took
    // a place cid would move down from 235 to 170.
    end.rows = {row(1, {131, 91}, {}, -300), row(9, {11}, {}, 5), row(2, {11, 101}, {}, 250), row(3, {71, 101}, {}, 0),
                row(4, {72, 42}, {81, 131, 53}, 150)};
    uint8_t first[5] = {71, 101}, second[5] = {};
    // My hand is laid out beforehand, so that finding it empty at the end shows that the
    // settlement cleared it.
    seat(PlayerPos::P4)->createHandPokers(first, second);
    audio()->clearCalls();
    deliverToTable(end);
    JieSuanPanel* panel = nullptr;
    // The panel is picked out of the scene's children by its type.
    for (eng::Node* child : scene->getChildren()) {
        if (auto* p = dynamic_cast<JieSuanPanel*>(child)) panel = p;
    }
    ASSERT_NE(panel, nullptr);
    seconds(1);
    // Rows are named after the client position, so row2 is ann at server seat 1. The rows go down
    // in steps of 65 from the banker's 300.
    auto* banker = find<JieSuanItem>("row2", panel);
    ASSERT_NE(banker, nullptr);
    EXPECT_EQ(banker->getPosition().y, 300);
    EXPECT_NE(find("bankerMark", banker), nullptr);
    // The others in the order of the rows: positions 3 (cid), 4 (me), 5 (bob, split).
    EXPECT_EQ(find<JieSuanItem>("row3", panel)->getPosition().y, 235);
    EXPECT_EQ(find<JieSuanItem>("row4", panel)->getPosition().y, 170);
    EXPECT_EQ(find<JieSuanItem>("row5", panel)->getPosition().y, 105);
    // A second value appears only for a split: bob has 7 + 4 = 11 and 8 + 10 + 5 = 23, while my
    // second hand is empty.
    EXPECT_NE(find("value2", find<JieSuanItem>("row5", panel)), nullptr);
    EXPECT_EQ(find("value2", find<JieSuanItem>("row4", panel)), nullptr);
    EXPECT_EQ(effectCount("bj_draw.ogg"), 1u);
    EXPECT_EQ(find<eng::Label>("amount", find<JieSuanItem>("row4", panel))->getString(), "0");
    // The round is over: the table waits for the next one.
    EXPECT_EQ(table->getRoomStatus(), BJRS_Waiting);
    EXPECT_TRUE(table->getBanner(BJRS_Waiting)->isVisible());
    EXPECT_TRUE(seat(PlayerPos::P4)->getFirstHand().empty());
    EXPECT_TRUE(table->getChips().empty());
    EXPECT_EQ(table->getZhuangPos(), PlayerPos::None);
}

TEST_F(BlackJackTableTest, StakesBreakIntoChipsAndTheBankerStakesForTheOthers) {
    deliverToTable(enterReply(3));
    // Amounts are paid in the largest chips that fit. 185050 is 100000 + 50000 + 20000 + 10000 +
    // 5000 + 50, six chips; 149 is one 100, and the 49 left is below the smallest chip, so it is
    // dropped. The largest int would take over 21000 chips and stops at the limit for one throw.
    const struct {
        int amount;
        size_t chips;
    } cases[] = {{149, 1}, {49, 0}, {185050, 6}, {2147483647, BlackJackGameLayer::kMaxChipsPerThrow}};
    for (const auto& c : cases) {
        // Chips add up over throws, so the table is cleared before each amount to count that throw
        // alone.
        table->cleanTable();
        table->throwChouMaByValue(PlayerPos::P1, c.amount, true);
        EXPECT_EQ(table->getChips().size(), c.chips) << c.amount;
    }
    // Three seats in the round: (2 x 2 - 1.5) x 100 = 250, a 200 and a 50.
    table->cleanTable();
    // The banker's stake depends on how many seats are in the round, so the flags and the banker's
    // position are set before the stake is thrown.
    for (PlayerPos p : {PlayerPos::P1, PlayerPos::P4, PlayerPos::P5}) seat(p)->setIsInGame(true);
    table->setZhuangPos(PlayerPos::P1);
    table->showZhuangJia();
    ASSERT_EQ(table->getChips().size(), 2u);
    EXPECT_EQ(table->getChips().at(0)->getType(), CHOU_MA_200);
    EXPECT_EQ(table->getChips().at(1)->getType(), CHOU_MA_50);
    // A base stake no int holds one and a half times of: still a pile of chips.
    NetCmd_BJEnterRoomReply rich = enterReply(3);
    // One and a half times this is 3000000000 and the banker's two and a half times is 5000000000,
    // both past 2147483647. The sum must not turn negative, which would throw no chips at all.
    rich.baseStake = 2000000000;
    deliverToTable(rich);
    table->cleanTable();
    table->throwChouMaByValue(PlayerPos::P1, 0, true);
    // The seats are put in the round again, since a new enter reply came in between.
    for (PlayerPos p : {PlayerPos::P1, PlayerPos::P4, PlayerPos::P5}) seat(p)->setIsInGame(true);
    table->setZhuangPos(PlayerPos::P1);
    table->showZhuangJia();
    EXPECT_EQ(table->getChips().size(), static_cast<size_t>(BlackJackGameLayer::kMaxChipsPerThrow));
}

TEST_F(BlackJackTableTest, HandValuesAndBadgesFollowTheCards) {
    deliverToTable(enterReply(3));
    PlayerInfoFrame* me = seat(PlayerPos::P4);
    // The same cards go to both hands. Ace and king give 100 on the left, the mark of a blackjack,
    // but a plain 21 on the right. One ace counts 11 while the hand stays within 21, so two aces
    // make 11 + 1 = 12. A hidden card adds 200, so 10 + 200 = 210 can't be taken for a real total.
    const struct {
        std::vector<uint8_t> cards;
        int left, right;
    } hands[] = {
        {{11, 53}, 16, 16},     {{11, 131}, 100, 21}, {{11, 53, 54}, 21, 21}, {{131, 121, 22}, 22, 22},
        {{101, 200}, 210, 210}, {{160, 170}, 20, 20}, {{11, 12}, 12, 12},
    };
    for (const auto& h : hands) {
        uint8_t cards[5] = {};
        std::copy(h.cards.begin(), h.cards.end(), cards);
        me->createHandPokers(cards, cards);
        EXPECT_EQ(me->getPokersValue("left"), h.left) << int(cards[0]) << "," << int(cards[1]);
        EXPECT_EQ(me->getPokersValue("right"), h.right) << int(cards[0]) << "," << int(cards[1]);
    }
    // Ace and five: the badge shows 16, the voices say 6, "or", 16.
    const uint8_t soft[5] = {11, 53}, none[5] = {};
    me->createHandPokers(soft, none);
    audio()->clearCalls();
    me->showPokerResult("mid", -1, 0);
    // The voices are played one after another, so 100 frames are run before the list is compared
    // whole and in order.
    seconds(2.5f);
    EXPECT_EQ(find<eng::Label>("points", me)->getString(), "16");
    EXPECT_EQ(effects(),
              (std::vector<std::string>{writable("bj_card_6.ogg"), writable("bj_or.ogg"), writable("bj_card_16.ogg")}));
    // A blackjack badge only for an unsplit hand; a face-down card shows none.
    const uint8_t bj[5] = {11, 131};
    me->createHandPokers(bj, none);
    // "left" means the first of two split hands, where ace and king are no blackjack; "mid" is the
    // hand of a player who has not split.
    me->showPokerResult("left", -1, 0);
    EXPECT_EQ(me->getFirstBadge()->getName(), "pointsBadge"); // the previous badge stays
    me->showPokerResult("mid", -1, 0);
    EXPECT_EQ(me->getFirstBadge()->getName(), "blackjackBadge");
    me->showPokerResult("right", PlayerInfoFrame::kStood, 0);
    EXPECT_EQ(me->getSecondBadge()->getName(), "stoodBadge");
    const uint8_t hidden[5] = {101, 200};
    // Without this the blackjack badge from above would still be there and the last check could
    // not tell that the hidden hand got none.
    me->cleanStatus();
    me->createHandPokers(hidden, none);
    me->showPokerResult("mid", -1, 0);
    EXPECT_EQ(me->getFirstBadge(), nullptr);
}

TEST_F(BlackJackTableTest, CardsOutsideTheSheetDrawNothing) {
    const struct {
        int value;
        bool face;
    } cards[] = {{11, true}, {134, true}, {5, false}, {15, false}, {140, false}, {165, false}, {170, true}};
    // A card without a face is still created and keeps its value; 15, for one, has a fifth suit
    // that the sheet lacks. What is missing is just the number picture.
    for (const auto& c : cards) {
        PokerSprite* card = PokerSprite::createWithValue(c.value);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getNumberSprite() != nullptr, c.face) << c.value;
        EXPECT_EQ(card->getPokerValue(), c.value);
    }
    PokerSprite* card = PokerSprite::createWithValue(71);
    // Unlike the values above, 255 is refused: the card keeps 71 with its face, and the refusal is
    // reported in a tip box.
    card->setPokerValue(255);
    EXPECT_EQ(card->getPokerValue(), 71);
    EXPECT_NE(card->getNumberSprite(), nullptr);
    BJTipPanel* box = nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* b = dynamic_cast<BJTipPanel*>(child)) box = b;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "PokerSprite::setPokerValue invalid value 255");
}

TEST_F(BlackJackTableTest, HostileBodiesAreDroppedWholeAndConsumed) {
    // The table starts out valid, with me at seat 3 and ann at position 2, and this is what must
    // survive all the bodies below.
    deliverToTable(enterReply(3, {seated(1, 20002, "ann")}));
    ASSERT_NE(seat(PlayerPos::P2)->getPlayer(), nullptr);
    // An enter reply with a negative record count, a record size below 71, an own seat outside 1..5.
    fake::Bytes negative = bodyOf(enterReply(2, {seated(5, 7, "x")}));
    negative[23] = 0xFF;
    fake::Bytes small = bodyOf(enterReply(2, {seated(5, 7, "x")}));
    small[24] = 70;
    fake::Bytes seat0 = bodyOf(enterReply(2));
    seat0[7] = 0;
    fake::Bytes seat6 = bodyOf(enterReply(2));
    seat6[7] = 6;
    fake::Bytes cut = bodyOf(enterReply(2, {seated(5, 7, "x")}));
    // One byte short, the last seat record is no longer whole.
    cut.resize(cut.size() - 1);
    for (const fake::Bytes& body : {negative, small, seat0, seat6, cut}) {
        // True means the message was taken as the table's own, even though nothing in it was used.
        EXPECT_TRUE(deliverToTable(BlackJackMsg::EnterRoom, body));
        EXPECT_EQ(table->getMySeat(), 3);
    }
    // Pushes naming a seat outside 1..5 or too short for their fields.
    NetCmd_BJSeatLeft left;
    left.seat = 1;
    fake::Bytes noSeat = bodyOf(left);
    // In the seat pushes the seat is the first byte. In the room status the two-byte status comes
    // first, so the banker's seat is byte 2.
    noSeat[0] = 0;
    NetCmd_BJSeatPlayer sits;
    sits.seat = 1;
    sits.userId = 99;
    fake::Bytes sixth = bodyOf(sits);
    sixth[0] = 6;
    NetCmd_BJRoomStatus decided;
    decided.status = BJRS_BankerDecided;
    fake::Bytes badBanker = bodyOf(decided);
    badBanker[2] = 9;
    NetCmd_BJSeatSplit split;
    fake::Bytes shortSplit = bodyOf(split);
    shortSplit.resize(20);
    const struct {
        int id;
        fake::Bytes body;
    } pushes[] = {{BlackJackMsg::SeatLeft, noSeat},
                  {BlackJackMsg::SeatPlayer, sixth},
                  {BlackJackMsg::RoomStatus, badBanker},
                  {BlackJackMsg::SeatSplit, shortSplit},
                  {BlackJackMsg::SeatBid, fake::Bytes(4, 0)}};
    for (const auto& p : pushes) EXPECT_TRUE(deliverToTable(p.id, p.body)) << p.id;
    // Ann is still seated although a seat-left push was among them, and the status has not moved
    // to the banker's decision.
    EXPECT_EQ(seat(PlayerPos::P2)->getPlayer()->getUserId(), 20002);
    EXPECT_EQ(table->getRoomStatus(), BJRS_Waiting);
    // A refusal shows the error box and changes nothing; other ids are not the table's.
    EXPECT_TRUE(deliverToTable(BlackJackMsg::EnterRoom, bodyOf(enterReply(5)), 9001));
    EXPECT_EQ(table->getMySeat(), 3);
    EXPECT_NE(lastBoxText().find("9001"), std::string::npos);
    // False leaves the message to whoever else handles that id.
    EXPECT_FALSE(deliverToTable(45010, fake::Bytes(8, 0)));
}

TEST_F(BlackJackTableTest, ALeaveReplyEvenWithoutABodyClosesTheSessionForTheHall) {
    deliverToTable(enterReply(3));
    // Set to blackjack first, so that the return to the hall can be seen as a change.
    ctr->setConnectGameId(GAME_ID_BLACKJACK);
    table->backBtnCB(nullptr);
    ASSERT_TRUE(until([&] { return servers.server(Side::BlackJack).count(BlackJackMsg::LeaveRoom) == 1; }));
    // An empty body still counts as leave granted; were it dropped as too short, the player would
    // stay on the blackjack session.
    EXPECT_TRUE(deliverToTable(BlackJackMsg::LeaveRoom, fake::Bytes()));
    EXPECT_FALSE(bj->isConnected());
    EXPECT_EQ(ctr->getConnectGameId(), GAME_ID_HALL);
    NetCmd_BJLeaveRoomReply withGold;
    withGold.gold = 4321;
    // The flag tells a reply that carries gold from one that carries none.
    withGold.hasGold = true;
    deliverToTable(withGold);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 4321);
    // Gold past an int leaves the table as the most an int holds.
    withGold.gold = 0x80000000u;
    deliverToTable(withGold);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), INT32_MAX);
}

// The settings button opens the settings panel without its account switch; feedback stays.
TEST_F(BlackJackTableTest, TheSettingsPanelOpensWithoutTheAccountSwitch) {
    deliverToTable(enterReply(3));
    ASSERT_TRUE(tap("setIcon.png"));
    // Half a second of frames lets the panel finish opening before its buttons are read.
    frames(20);
    auto* settings = ctr->find<SetPanel>(UILK_SetPanel);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isActivate());
    EXPECT_FALSE(settings->getQhzhBtn()->isVisible());
    EXPECT_TRUE(settings->getFkyjBtn()->isVisible());
}

} // namespace
} // namespace fh_test
