// Configured swim lines: fast-forward of late fish, waits for early ones, the removal time, the
// turned table, and the freeze and speed operations on the path wrapper.
#include "FishTest.h"

#include "engine/actions/Actions.h"
#include "fishing/fish/SwimFish.h"

#include <cmath>

using fh_test::FishTest;

namespace {
bool removed(const fh_test::FakeTable* t, int id) {
    return std::find(t->removed.begin(), t->removed.end(), id) != t->removed.end();
}
void expectAt(const eng::Node* n, float x, float y, float tol = 0.05f) {
    EXPECT_NEAR(n->getPositionX(), x, tol);
    EXPECT_NEAR(n->getPositionY(), y, tol);
}
} // namespace

class SwimLineTest : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        // 1000 config units across are 128 points, 1000 up are 72 points.
        addSwimAction(1, 1, {1000, 0}, 1, 1000);
        addSwimAction(2, 1, {0, 1000}, 1, 2000);
        addSwimAction(3, 1, {0, 0}, 1, 1000);
        addSwimAction(4, 2, {360}, 10000, 1000);
        addSwimAction(5, 4, {5000, 5000, 180}, 1, 2000);
        addSwimAction(6, 3, {0, 1000, 1000, 1000, 1000, 0}, 1, 2000);
    }
};

TEST_F(SwimLineTest, AnEarlyFishWaitsThenSwimsAndLeaves) {
    addSwimLine(10, {1});
    FishSprite* fish = plainFish(1, {400, 300});
    fish->swimAsLineCfg(10, 1, 12000, 10000);
    run(1.9f);
    expectAt(fish, 400, 300);
    run(0.6f);
    expectAt(fish, 464, 300);
    EXPECT_FLOAT_EQ(fish->getRotation(), 90.045654f);
    run(0.4f);
    EXPECT_FALSE(removed(table, 1));
    run(0.15f);
    EXPECT_TRUE(removed(table, 1));
}

TEST_F(SwimLineTest, ALateFishIsFastForwarded) {
    addSwimLine(11, {1, 2});
    struct Case {
        bool turned;
        float sign; // config offsets are negated on a turned table
    };
    for (const Case& c : {Case{false, 1}, Case{true, -1}}) {
        SCOPED_TRACE(c.turned ? "turned" : "unturned");
        table->turned = c.turned;
        table->removed.clear();
        FishSprite* fish = plainFish(2, {400, 300});
        fish->swimAsLineCfg(11, 1, 8500, 10000);
        // The first move is over; the second starts a quarter of the way.
        expectAt(fish, 400 + c.sign * 128, 300 + c.sign * 18);
        // Only the second move was built.
        auto* wrapper = dynamic_cast<eng::Speed*>(fish->getActionByTag(FishSprite::kPathTag));
        ASSERT_NE(wrapper, nullptr);
        EXPECT_NEAR(wrapper->getInnerAction()->getDuration(), 1.5f, 1e-4f);
        run(0.75f);
        expectAt(fish, 400 + c.sign * 128, 300 + c.sign * 45);
        EXPECT_FLOAT_EQ(fish->getRotation(), c.turned ? 180.09131f : 0.0f);
        run(0.8f);
        expectAt(fish, 400 + c.sign * 128, 300 + c.sign * 72);
        EXPECT_TRUE(removed(table, 2));
    }
}

TEST_F(SwimLineTest, PausesAndLongSpinsBesideTheMoves) {
    // Row one pauses 1 s then moves; row two spins beside it without lengthening the line.
    addSwimLine(12, {3, 1});
    addSwimLine(12, {4});
    FishSprite* fish = plainFish(3, {400, 300});
    fish->swimAsLineCfg(12, 1, 500, 0);
    run(1.0f);
    expectAt(fish, 400, 300);
    EXPECT_NEAR(fish->getRotation(), 180, 2);
    run(1.0f);
    expectAt(fish, 464, 300);
    // The line lasts 2 s after its start: the spin counts nothing.
    run(0.55f);
    EXPECT_TRUE(removed(table, 3));
}

TEST_F(SwimLineTest, RemovalFollowsRepeatAndLead) {
    addSwimLine(13, {1});
    struct Case {
        int repeat, start, now;
        float removedBy; // seconds; 0: at once; -1: never
    };
    const Case cases[] = {
        {0, 1000, 1000, 0},    // due now, repeat 0
        {0, 0, 800, 0},        // late, repeat 0
        {0, 1500, 1000, 0.5f}, // repeat 0 waits for its start
        {2, 1000, 1000, 2.0f}, // two runs of one second
        {-1, 5000, 0, 4.0f},   // for ever, yet the removal counts -1 x the longest row
        {-1, 0, 0, 0},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.repeat << " " << c.start << " " << c.now);
        FishSprite* fish = plainFish(++id, {400, 300});
        fish->swimAsLineCfg(13, c.repeat, c.start, c.now);
        if (c.removedBy == 0) {
            EXPECT_TRUE(removed(table, id));
            continue;
        }
        run(c.removedBy - 0.05f);
        EXPECT_FALSE(removed(table, id));
        run(0.1f);
        EXPECT_TRUE(removed(table, id));
    }
}

TEST_F(SwimLineTest, WithoutRowsOrTableNothingHappens) {
    FishSprite* fish = plainFish(20, {400, 300});
    fish->swimAsLineCfg(99, 1, 0, 0);
    run(5);
    expectAt(fish, 400, 300);
    EXPECT_FALSE(removed(table, 20));

    addSwimLine(14, {1});
    FishTableDelegate::setOpenTable(nullptr);
    fish->swimAsLineCfg(14, 1, 0, 0);
    EXPECT_EQ(fish->getNumberOfRunningActions(), 0u);
}

TEST_F(SwimLineTest, TheTurnedTableRunsTheLineHalfACircleRound) {
    // A move, then half a circle round the screen centre, then a Bézier.
    addSwimLine(15, {1, 5, 6});
    struct Case {
        bool turned;
        eng::Vec2 start, afterMove, afterCircle, end;
    };
    const Case cases[] = {
        {false, {400, 300}, {528, 300}, {752, 420}, {880, 420}},
        {true, {880, 420}, {752, 420}, {528, 300}, {400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turned ? "turned" : "unturned");
        table->turned = c.turned;
        FishSprite* fish = plainFish(c.turned ? 31 : 30, c.start);
        fish->swimAsLineCfg(15, 1, 0, 0);
        run(1.0f);
        expectAt(fish, c.afterMove.x, c.afterMove.y, 0.1f);
        run(2.0f);
        expectAt(fish, c.afterCircle.x, c.afterCircle.y, 0.1f);
        run(2.05f);
        expectAt(fish, c.end.x, c.end.y, 0.05f);
        fish->removeFromParent();
    }
}

TEST_F(SwimLineTest, LateIntoACircleStartsPartWay) {
    addSwimLine(16, {5});
    FishSprite* fish = plainFish(40, {640, 100});
    fish->swimAsLineCfg(16, 1, 0, 1000);
    // Half of the half circle is over: a quarter turn round (640, 360).
    expectAt(fish, 900, 360, 0.1f);
    run(1.0f);
    expectAt(fish, 640, 620, 0.1f);
}

TEST_F(SwimLineTest, FreezeAndSpeedReachThePathWrapper) {
    addSwimLine(17, {2});
    FishSprite* fish = plainFish(50, {400, 300});
    fish->swimAsLineCfg(17, 1, 0, 0);
    fish->setFishMoveSpeed(0.5f);
    run(1.0f);
    expectAt(fish, 400, 318);
    fish->setFishMoveSpeed(1.0f);

    // An ordinary fish is paused as a whole: its removal waits too.
    fish->stopByDPZD();
    run(2.0f);
    expectAt(fish, 400, 318);
    EXPECT_FALSE(removed(table, 50));
    fish->resumeFromDPZD();
    run(0.95f);
    EXPECT_FALSE(removed(table, 50));
    run(0.1f);
    EXPECT_TRUE(removed(table, 50));
    expectAt(fish, 400, 354, 0.5f);

    // A summoned fish stands still on its path, but its timers and body go on.
    FishSprite* called = plainFish(51, {400, 300});
    called->setIsCallFish(true);
    called->swimAsLineCfg(17, 1, 0, 0);
    called->stopByDPZD();
    run(1.5f);
    expectAt(called, 400, 300);
    auto* body = dynamic_cast<eng::Speed*>(called->getBody()->getActionByTag(SwimFish::kBodyAnimationTag));
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->getSpeed(), 1.0f);
    run(0.55f);
    EXPECT_TRUE(removed(table, 51));
}
