// Server-given paths: Bézier fish with delays, curve lines and their flip flag, the crab walk, and
// the speed a path hands to the body animation.
#include "FishTest.h"

#include "engine/actions/Actions.h"
#include "fishing/fish/SwimFish.h"

#include <cmath>

using fh_test::FishTest;

namespace {
// Looks the fish up by ID in the table's record, so fish in one test need different IDs for the
// answer to mean anything.
bool removed(const fh_test::FakeTable* t, int id) {
    return std::find(t->removed.begin(), t->removed.end(), id) != t->removed.end();
}
// Gives -1 when the body has no tagged speed action, which keeps a missing animation apart from a
// stopped one at 0.
float bodySpeed(FishSprite* fish) {
    auto* s = dynamic_cast<eng::Speed*>(fish->getBody()->getActionByTag(SwimFish::kBodyAnimationTag));
    return s ? s->getSpeed() : -1;
}
} // namespace

class ServerPathTest : public FishTest {
protected:
    // Type 40 takes the crab walk in swimByPosition. As with plainFish, the row is added once and
    // the fish is kept alive for reading after its removal.
    FishSprite* crab(int id, const eng::Vec2& at) {
        if (!FishList::getFishConfigByTypeAndAFType(40, 0)) {
            addFishRow(40, 0, 4, {0, 0, 40, 40});
            addFrame("fish_40_0.png", 80, 80);
        }
        FishSprite* fish = FishSprite::createFish(40, 0, id);
        fish->setPosition(at);
        table->addChild(fish, 2);
        kept.emplace_back(fish);
        return fish;
    }
};

// The three points are offsets from the spawn point, so the end is (100 + 300, 100 + 0). A line ID
// of 0 selects the Bézier path. The fish is hidden for the 2 s delay and swims for 3 s, so 5.1 s
// in all is just past the end.
TEST_F(ServerPathTest, DelayedBezierFishAppearsOnItsSpawnPoint) {
    FishSprite* fish = plainFish(1, {100, 100});
    fish->swimByPosition({100, 0}, {200, 100}, {300, 0}, 3, 2, 0);
    run(1.9f);
    EXPECT_FALSE(fish->isVisible());
    EXPECT_EQ(fish->getPosition(), eng::Vec2(100, 100));
    run(0.2f);
    EXPECT_TRUE(fish->isVisible());
    run(3.0f);
    EXPECT_TRUE(removed(table, 1));
    EXPECT_NEAR(fish->getPositionX(), 400, 0.01f);
    EXPECT_NEAR(fish->getPositionY(), 100, 0.01f);
}

// Neither the 2 s delay nor the 9 s duration counts for a crab: its leg lengths alone set the
// time. The checks at 5.95 s and 6.05 s bracket the expected 6 s.
TEST_F(ServerPathTest, CrabWalksAtOnceWhateverTheDelay) {
    FishSprite* c = crab(2, {100, 100});
    c->swimByPosition({100, 0}, {200, 0}, {300, 0}, 9, 2, 0);
    EXPECT_TRUE(c->isVisible());
    run(0.5f);
    EXPECT_GT(c->getPositionX(), 100);
    // Three collinear legs of 100 points: 2 s each, no time to turn.
    run(5.45f);
    EXPECT_FALSE(removed(table, 2));
    run(0.1f);
    EXPECT_TRUE(removed(table, 2));
    EXPECT_NEAR(c->getPositionX(), 400, 0.01f);
}

TEST_F(ServerPathTest, CrabLegTimes) {
    struct Case {
        float length, seconds;
        size_t steps;
    };
    // Long legs spend 4 s on 500 points and cover the rest at 300 a second, so 800 takes 4 +
    // 300/300 = 5 s. Legs of 100 and less are a single step at 50 a second: 40/50 = 0.8 s. A leg
    // of length 0 still yields a sequence, not null.
    const Case cases[] = {{500, 4, 5}, {800, 5, 5}, {300, 3, 4}, {100, 2, 1}, {40, 0.8f, 1}, {0, 0, 1}};
    FishSprite* c = crab(3, {0, 0});
    for (const Case& k : cases) {
        eng::Sequence* leg = c->getPangxieMove({10, 10}, {10 + k.length, 10});
        ASSERT_NE(leg, nullptr);
        EXPECT_NEAR(leg->getDuration(), k.seconds, 1e-4f) << k.length;
        EXPECT_EQ(leg->getActions().size(), k.steps) << k.length;
    }
}

TEST_F(ServerPathTest, CrabLegDrivesTheLegsAtItsSpeed) {
    FishSprite* c = crab(4, {0, 0});
    c->runAction(c->getPangxieMove({0, 0}, {0, 600}));
    run(0.5f);
    // The first second creeps at 50 points a second: 50 / 300 of the animation speed.
    EXPECT_NEAR(bodySpeed(c), 50.0f / 300.0f, 1e-3f);
    // Moving straight up is heading 0.
    EXPECT_FLOAT_EQ(c->getRotation(), 0);
    run(1.5f);
    // Running at 300 points a second.
    EXPECT_NEAR(bodySpeed(c), 1.0f, 1e-3f);
    // 1 + 1 + 100 / 300 + 1 + 1 seconds in all.
    run(2.4f);
    EXPECT_NEAR(c->getPositionY(), 600, 0.01f);
}

TEST_F(ServerPathTest, CrabTurnsBetweenLegsAtFortyFiveDegreesASecond) {
    FishSprite* c = crab(5, {0, 0});
    // Up, then right: a turn of 90 degrees takes 2 s.
    c->swimByPosition({0, 100}, {100, 100}, {200, 100}, 1, 0, 0);
    // The first leg of 100 points takes 2 s although the call asks for 1. The turn then runs from
    // 2 s to 4 s, so 45 degrees at 3 s is its middle.
    run(2.0f);
    EXPECT_NEAR(c->getPositionY(), 100, 0.01f);
    run(1.0f);
    EXPECT_NEAR(c->getRotation(), 45, 1.5f);
    run(1.0f);
    EXPECT_NEAR(c->getRotation(), 90, 0.1f);
}

// On a curve line the y of the third point serves as a flag that swaps the axes, not as a
// position. Its sign does not matter: 5 and -5 both send the fish along x.
TEST_F(ServerPathTest, CurveLineFlipsOnAnyNonZeroY) {
    SwimLine2Config* row = addCurve(20, 11);
    row->coe0 = 100; // y speed
    struct Case {
        float p2y;
        eng::Vec2 end;
    };
    const Case cases[] = {{0, {300, 400}}, {5, {400, 300}}, {-5, {400, 300}}};
    int id = 10;
    for (const Case& c : cases) {
        FishSprite* fish = plainFish(++id, {300, 300});
        fish->swimByPosition({0, 0}, {0, 0}, {0, c.p2y}, 1, 0, 20);
        run(0.95f);
        // Checked at 0.95 s, before the path ends: the fish has gone 95 of its 100 points, so the
        // tolerance must cover the missing 5.
        EXPECT_NEAR(fish->getPositionX(), c.end.x, 5.1f) << c.p2y;
        EXPECT_NEAR(fish->getPositionY(), c.end.y, 5.1f) << c.p2y;
        run(0.1f);
        EXPECT_TRUE(removed(table, id));
    }
}

TEST_F(ServerPathTest, UnknownOrMissingCurveLines) {
    // No row: removed at once.
    FishSprite* gone = plainFish(30);
    gone->swimByPosition({0, 0}, {0, 0}, {0, 0}, 1, 0, 77);
    EXPECT_TRUE(removed(table, 30));

    // A kind outside 1 to 14: hidden through the delay, then left standing for good.
    addCurve(21, 15);
    FishSprite* stays = plainFish(31, {250, 250});
    stays->swimByPosition({0, 0}, {0, 0}, {0, 0}, 1, 1, 21);
    EXPECT_FALSE(stays->isVisible());
    run(1.1f);
    EXPECT_TRUE(stays->isVisible());
    run(10);
    EXPECT_FALSE(removed(table, 31));
    EXPECT_EQ(stays->getPosition(), eng::Vec2(250, 250));
}

TEST_F(ServerPathTest, PathSpeedAndFreezeReachCurvePaths) {
    SwimLine2Config* row = addCurve(22, 11);
    row->coe0 = 100;
    FishSprite* fish = plainFish(40, {300, 300});
    fish->swimByPosition({0, 0}, {0, 0}, {0, 0}, 4, 0, 22);
    ASSERT_NE(fish->getActionByTag(FishSprite::kPathTag), nullptr);
    // Speed 0 stops the path's own clock as well. After a second frozen and a second at normal
    // speed the fish has moved 100 points, not 200, and nothing is skipped on release.
    fish->setFishMoveSpeed(0);
    run(1);
    EXPECT_FLOAT_EQ(fish->getPositionY(), 300);
    EXPECT_FLOAT_EQ(bodySpeed(fish), 0);
    fish->setMoveSwimNormal(0);
    run(1);
    EXPECT_NEAR(fish->getPositionY(), 400, 0.05f);
    EXPECT_FLOAT_EQ(bodySpeed(fish), 1);
}

TEST_F(ServerPathTest, ChangeSpeedCurveDrivesTheAnimation) {
    // v = vx0 + ax0 T before the change at 1 s, then V1 + a1 (T - 1).
    SwimLine2Config* row = addCurve(23, 2);
    row->vx0 = 150;
    row->ax0 = -60;
    // The change comes at 1 s and sets the speed to -600 with no further acceleration. Before it,
    // at 0.5 s, the speed is 150 - 60 * 0.5 = 120.
    row->changeConfig = {1, -600, 0};
    FishSprite* fish = plainFish(41, {300, 300});
    fish->swimByPosition({0, 0}, {0, 0}, {0, 0}, 3, 0, 23);
    run(0.5f);
    EXPECT_NEAR(bodySpeed(fish), 120.0f / 300.0f, 1e-3f);
    run(1.0f);
    // The animation follows the size of the speed and not its sign: 600 / 300 = 2, although the
    // fish now swims backwards along x.
    EXPECT_NEAR(bodySpeed(fish), 2.0f, 1e-3f);
}
