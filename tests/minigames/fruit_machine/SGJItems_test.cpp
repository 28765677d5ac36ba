// The ring cells and the fruit bet buttons of the fruit machine: the multiples and the bet
// buttons of the cells, and one bet against the room's cap and the player's gold, by touch and
// by the hold-to-repeat.
#include "minigames/fruit_machine/FruitTest.h"

#include "minigames/fruit_machine/SGJSGItem.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"

namespace fh_test {
namespace {

using sgj::SGJSGItem;
using sgj::SGJXiaZhuItem;

TEST(SGJSGItem, MultiplesAndBetButtonsFollowTheRing) {
    struct Case {
        int index, beilv, bet;
    } cases[] = {{0, 0, -1}, {12, 0, -1}, {18, 100, 7}, {17, 50, 7}, {6, 40, 6},  {5, 3, 6},
                 {20, 3, 0}, {22, 20, 4}, {9, 15, 2},   {24, 0, -1}, {-1, 0, -1}, {35, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(SGJSGItem::getBeiLvByIndex(c.index), c.beilv) << c.index;
        EXPECT_EQ(SGJSGItem::betIndexOfCell(c.index), c.bet) << c.index;
    }
}

class FruitBetTest : public FruitTest {
protected:
    void SetUp() override {
        FruitTest::SetUp();
        openTable(3); // chips 1000, 2000, 5000, 10000
        pushSnapshot(0, 0);
    }
    SGJXiaZhuItem* apple() { return table->getBetButton(0); }
};

TEST_F(FruitBetTest, ABetStopsAtTheRoomsCapAndTheGoldLeft) {
    EXPECT_EQ(table->getAddYaZhuNum(), 1000);
    apple()->beTouched(0);
    apple()->beTouched(0);
    EXPECT_EQ(apple()->getMyYaZhuNum(), 2000);
    // The cap of 2500 leaves 500 for the third bet; a fourth is refused with the error sound.
    apple()->beTouched(0);
    EXPECT_EQ(apple()->getMyYaZhuNum(), 2500);
    EXPECT_EQ(apple()->getTotalYaZhuNum(), 2500);
    EXPECT_EQ(apple()->getMyYaZhuLabel()->getString(), "2500");
    apple()->beTouched(0);
    EXPECT_EQ(apple()->getMyYaZhuNum(), 2500);
    EXPECT_EQ(soundCount("fqzs_errorEffect"), 1);
    EXPECT_EQ(table->getPFByPos(1)->getYaFenVec()[0], 2500);
    EXPECT_TRUE(table->getQinglingBtn()->isEnabled());

    // With 300 gold left and a chip of 1000 the orange is refused with the gold tip.
    Player::currentPlayer()->setGameGold(300);
    table->getBetButton(1)->beTouched(0);
    EXPECT_EQ(table->getBetButton(1)->getMyYaZhuNum(), 0);
    EXPECT_EQ(soundCount("fqzs_errorEffect"), 2);
    EXPECT_EQ(boxText(), UICtr::getMLWById(1003));

    // Clearing gives the stakes back.
    Player::currentPlayer()->setGameGold(97500);
    table->qinglingTouched(nullptr);
    EXPECT_EQ(apple()->getMyYaZhuNum(), 0);
    EXPECT_EQ(apple()->getTotalYaZhuNum(), 0);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 100000);
    EXPECT_FALSE(table->getPFByPos(1)->isCanQingLing());
}

TEST_F(FruitBetTest, HoldingBetsNowThenAfterHalfASecondThenEveryTenthUntilReleased) {
    apple()->beHold();
    EXPECT_EQ(apple()->getMyYaZhuNum(), 1000);
    frames(19); // 0.475 s
    EXPECT_EQ(apple()->getMyYaZhuNum(), 1000);
    frames(2); // past 0.5 s: the second bet
    EXPECT_EQ(apple()->getMyYaZhuNum(), 2000);
    frames(4); // 0.6 s: the third, up to the cap
    EXPECT_EQ(apple()->getMyYaZhuNum(), 2500);
    frames(4); // every further repeat is refused
    EXPECT_EQ(soundCount("fqzs_errorEffect"), 1);
    apple()->unHold();
    frames(12);
    EXPECT_EQ(soundCount("fqzs_errorEffect"), 1);
}

TEST_F(FruitBetTest, BetsOutsideTheBettingStatusAreRefused) {
    pushDraw(0, {3}, {0});
    ASSERT_TRUE(until([&] { return table->getRoomStatus() == 2; }, 40));
    apple()->beTouched(0);
    table->xuyaTouched(nullptr);
    EXPECT_EQ(apple()->getMyYaZhuNum(), 0);
    EXPECT_EQ(soundCount("fqzs_errorEffect"), 2);
}

TEST_F(FruitBetTest, ChipsAreThrownLargestFirstAndARestBelowTheSmallestIsDropped) {
    table->setRoomType(1); // chips 10, 20, 50, 100
    table->throwChoumaByValue(1, 75, 0);
    std::vector<std::string> chips;
    for (eng::Node* n : table->getChildren()) {
        if (n->getName() == "thrownChip") chips.push_back(static_cast<eng::Sprite*>(n)->getPictureName());
    }
    EXPECT_EQ(chips, (std::vector<std::string>{"cm_50.png", "cm_20.png"}));
}

} // namespace
} // namespace fh_test
