// Formula curve motions: headings, bad formulas and values that leave the numbers.
#include "FishTest.h"

#include "fishing/fish/SelfMupMT.h"

using fh_test::FishTest;

using FormulaCurvesTest = FishTest;

namespace {
// Text for x goes in coe0Text and for y in coe1Text. The tests use kind 9 with SelfMupMT and kind
// 10 with SelfMupWithRTtMT.
SwimLine2Config* formulaRow(int lineId, int kind, const char* x, const char* y) {
    auto* row = new SwimLine2Config();
    row->lineId = lineId;
    row->lineType = kind;
    row->coe0Text = x;
    row->coe1Text = y;
    SwimLine2List::SharedSwimLine2List()->adopt(row);
    return row;
}
} // namespace

// Formula values are offsets from where the node stood, so paramT*100 takes x from 100 to 200 in
// one second. The heading is atan2(100, 0) / 3.14 * 180 = 90.0457, not exactly 90.
TEST_F(FormulaCurvesTest, StraightFormulaTurnsByThePathConstant) {
    formulaRow(1, 9, "paramT*100", "0");
    eng::Node* n = node({100, 100});
    n->runAction(SelfMupMT::create(2, 1, false));
    run(1.0f);
    EXPECT_NEAR(n->getPosition().x, 200, 0.01f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 100);
    EXPECT_FLOAT_EQ(n->getRotation(), 90.045654f);

    eng::Node* m = node({100, 100});
    // A rotation other than 0 beforehand proves that the motion itself sets the heading of 0. The
    // true flag swaps the axes, so the same formula now moves the node up.
    m->setRotation(45);
    m->runAction(SelfMupMT::create(2, 1, true));
    run(1.0f);
    EXPECT_NEAR(m->getPosition().y, 200, 0.01f);
    EXPECT_FLOAT_EQ(m->getRotation(), 0);
}

TEST_F(FormulaCurvesTest, FormulasThatDoNotParseMakeNoMotion) {
    const char* bad[][2] = {
        {"paramT*", "0"},         // does not parse
        {"speed*paramT", "0"},    // names another variable
        {"paramT", ""},           // empty
        {"paramT", "sin(paramT"}, // unbalanced
    };
    int id = 10;
    for (auto& f : bad) {
        // Every row takes a fresh ID, 11 to 18 over the loop, so no lookup can find the row of an
        // earlier case.
        formulaRow(++id, 9, f[0], f[1]);
        EXPECT_EQ(SelfMupMT::create(1, id, false), nullptr) << f[0] << " / " << f[1];
        SwimLine2Config* timed = formulaRow(++id, 10, f[0], f[1]);
        timed->coe2 = 1;
        EXPECT_EQ(SelfMupWithRTtMT::create(1, id), nullptr) << f[0] << " / " << f[1];
    }
    // The kind must match.
    formulaRow(40, 10, "paramT", "paramT");
    EXPECT_EQ(SelfMupMT::create(1, 40, false), nullptr);
    EXPECT_NE(SelfMupWithRTtMT::create(1, 40), nullptr);
}

TEST_F(FormulaCurvesTest, ANumberOutOfRangeEndsTheFishsPath) {
    // Finite for the first second, then the square root of a negative number.
    formulaRow(50, 9, "paramT*10", "paramT<1 ? paramT : sqrt(-1)");
    // At 0.9 s x is 300 + 0.9 * 10 = 309. The next 0.2 s cross the one-second mark, where y stops
    // being a number and the fish is removed.
    FishSprite* fish = plainFish(77, {300, 300});
    fish->swimByPosition({0, 0}, {0, 0}, {0, 0}, 5, 0, 50);
    run(0.9f);
    EXPECT_TRUE(table->removed.empty());
    EXPECT_NEAR(fish->getPositionX(), 309, 0.1f);
    run(0.2f);
    ASSERT_EQ(table->removed.size(), 1u);
    EXPECT_EQ(table->removed[0], 77);

    // A node that is no fish stops where it stands.
    formulaRow(51, 9, "1/(paramT-paramT)", "0");
    eng::Node* n = node({10, 10});
    n->runAction(SelfMupMT::create(1, 51, false));
    step(3);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
}

// No frame is stepped before the check: the removal has to happen inside swimByPosition itself.
TEST_F(FormulaCurvesTest, BadFormulaOnAServerPathRemovesTheFishAtOnce) {
    formulaRow(60, 9, "paramT*", "0");
    FishSprite* fish = plainFish(5);
    fish->swimByPosition({0, 0}, {0, 0}, {0, 0}, 5, 0, 60);
    ASSERT_EQ(table->removed.size(), 1u);
    EXPECT_EQ(table->removed[0], 5);
}
