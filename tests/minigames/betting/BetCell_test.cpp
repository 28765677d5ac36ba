// The bet cell of the betting games against a scripted game: the amount of one bet within the
// room's cap, the chip and the gold, the refusals and their tip, and the hold-to-repeat with the
// games' two ways of taking a refusal.
#include "support/ScreenTest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "minigames/betting/BetCell.h"
#include "shell/ScreenArt.h"

using namespace fh_test;

namespace {

// The game a cell bets against: its state as the test sets it, and the bets it is told of.
struct ScriptedGame : betting::BetCellGame {
    bool open = true;
    State state;
    struct Bet {
        int amount, myBet, goldLeft;
    };
    mutable std::vector<Bet> bets;

    bool betState(State& out) const override {
        out = state;
        return open;
    }
    void betPlaced(betting::BetCell&, int amount, int myBet, int goldLeft) const override {
        bets.push_back({amount, myBet, goldLeft});
    }
};

class Cell : public betting::BetCell {
public:
    static Cell* make(const ScriptedGame& game, bool refusalEndsHold) {
        auto* cell = new Cell();
        Look look;
        look.normal = ScreenArt::sprite("cell_n.png");
        look.selected = ScreenArt::sprite("cell_s.png");
        look.game = &game;
        look.errorSound = "error.mp3";
        look.refusalEndsHold = refusalEndsHold;
        if (!cell->initWithLook(look, 3, 0)) {
            delete cell;
            return nullptr;
        }
        cell->autorelease();
        return cell;
    }
};

class BetCellTest : public ScreenTest {
protected:
    Cell* cell(bool refusalEndsHold = true) {
        Cell* c = Cell::make(game, refusalEndsHold);
        scene->addChild(c);
        return c;
    }
    static int errors() {
        const std::vector<std::string> all = effects();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](const std::string& e) {
            return e.find("error") != std::string::npos;
        }));
    }
    ScriptedGame game;
};

TEST_F(BetCellTest, OneBetTakesTheChipWithinTheCapAndTheGold) {
    struct Case {
        const char* what;
        bool betting, capped;
        int cap, chip, mine, gold;
        int amount;   // -1: refused
        bool goldTip; // the refusal offers the gold top-up
    } cases[] = {
        {"the chip", true, true, 1000, 500, 0, 5000, 500, false},
        {"up to the cap", true, true, 1000, 500, 800, 5000, 200, false},
        {"at the cap", true, true, 1000, 500, 1000, 5000, -1, false},
        {"the fruit machine's cap", true, true, 2500, 1000, 2000, 5000, 500, false},
        {"gold below the chip", true, true, 2500, 1000, 0, 300, -1, true},
        {"outside betting", false, true, 1000, 10, 0, 5000, -1, false},
        {"no room row: no cap", true, false, 0, 500, 100000, 5000, 500, false},
        {"a chip of no value", true, true, 1000, 0, 0, 5000, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.state = {c.betting, c.capped, c.cap, c.chip};
        game.bets.clear();
        Player::currentPlayer()->setGameGold(c.gold);
        Cell* bet = cell();
        bet->setMyYaZhu(c.mine);
        bet->setTotalYaZhu(c.mine + 70);
        const int before = errors();
        bet->beTouched(0);
        if (c.amount < 0) {
            EXPECT_TRUE(game.bets.empty());
            EXPECT_EQ(bet->getMyYaZhuNum(), c.mine);
            EXPECT_EQ(errors(), before + 1);
            EXPECT_EQ(boxText(), c.goldTip ? UICtr::getMLWById(1003) : "");
        } else {
            ASSERT_EQ(game.bets.size(), 1u);
            EXPECT_EQ(game.bets[0].amount, c.amount);
            EXPECT_EQ(game.bets[0].myBet, c.mine + c.amount);
            EXPECT_EQ(game.bets[0].goldLeft, c.gold - c.amount);
            EXPECT_EQ(bet->getMyLabel()->getString(), std::to_string(c.mine + c.amount));
            EXPECT_EQ(bet->getTotalYaZhuNum(), c.mine + 70 + c.amount);
        }
        closeOpenBoxes();
    }
    // Without an open board or table nothing happens at all.
    game.open = false;
    game.state = {true, true, 1000, 10};
    const int before = errors();
    cell()->beTouched(0);
    EXPECT_TRUE(game.bets.empty());
    EXPECT_EQ(errors(), before);
}

TEST_F(BetCellTest, AHoldBetsAtOnceThenAfterHalfASecondThenTenASecond) {
    game.state = {true, true, 1000000, 10};
    Player::currentPlayer()->setGameGold(100000);
    Cell* held = cell();
    held->beHold();
    EXPECT_EQ(held->getMyYaZhuNum(), 10);
    run(0.475f);
    EXPECT_EQ(held->getMyYaZhuNum(), 10);
    run(0.05f); // the second at 0.5 s
    EXPECT_EQ(held->getMyYaZhuNum(), 20);
    run(0.5f); // then one every 0.1 s
    EXPECT_EQ(held->getMyYaZhuNum(), 70);
    held->unHold();
    run(0.5f);
    EXPECT_EQ(held->getMyYaZhuNum(), 70);
    EXPECT_FALSE(held->isSelected());
}

TEST_F(BetCellTest, ARefusalEndsTheHoldOnlyWhereTheGameSaysSo) {
    // Gold short at the first bet: the birds-and-beasts and forest cells stop at once (one error
    // sound, one tip); the fruit buttons stay held and each repeat is refused again.
    game.state = {true, true, 1000, 100};
    Player::currentPlayer()->setGameGold(50);
    for (bool ends : {true, false}) {
        SCOPED_TRACE(ends ? "the refusal ends the hold" : "the hold goes on");
        audio()->clearCalls();
        Cell* held = cell(ends);
        held->beHold();
        run(0.725f); // 0.5 s and two repeats later
        EXPECT_EQ(held->isHeld(), !ends);
        EXPECT_EQ(held->isSelected(), !ends);
        EXPECT_EQ(errors(), ends ? 1 : 4);
        EXPECT_TRUE(game.bets.empty());
        held->unHold();
        closeOpenBoxes();
    }
}

} // namespace
