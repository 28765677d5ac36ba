/*
 * Checks reference counting with a probe object that counts its own destruction, then the 2D
 * geometry helpers against values worked out by hand. The counting tests run on the engine fixture
 * because the pool lets go of autoreleased references only when a frame is stepped. The geometry
 * tests need no engine.
 */
#include <gtest/gtest.h>

#include "engine/base/Map.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class Probe : public Ref {
public:
    // The counter belongs to the test and must outlive the probe, since the destructor writes
    // through this pointer.
    explicit Probe(int* deaths) : deaths_(deaths) {}
    ~Probe() override { ++*deaths_; }

private:
    int* deaths_;
};

using RefTest = fh_test::EngineTest;

TEST_F(RefTest, AutoreleasedObjectsDieAtFrameEndUnlessRetained) {
    int deaths = 0;
    (new Probe(&deaths))->autorelease();
    Probe* kept = new Probe(&deaths);
    kept->autorelease();
    // The count is now 2; the frame's end takes one away and the release below takes the last.
    kept->retain();
    EXPECT_EQ(deaths, 0);
    step(1);
    EXPECT_EQ(deaths, 1);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, ContainersRetainWhatTheyHold) {
    int deaths = 0;
    Probe* a = new Probe(&deaths);
    a->autorelease();
    {
        Vector<Probe*> v;
        Map<int, Probe*> m;
        v.pushBack(a);
        m.insert(1, a);
        // One reference from creation, still owed to the pool, and one from each container.
        EXPECT_EQ(a->getReferenceCount(), 3u);
        step(1); // the pool's reference goes; the containers keep it
        EXPECT_EQ(deaths, 0);
        Vector<Probe*> copy(v);
        // The vector, the map and the copy hold one each.
        EXPECT_EQ(a->getReferenceCount(), 3u);
        // Two references are left, and both vectors drop theirs at the closing brace.
        m.erase(1);
    }
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefTest, IndexSearchesFromEitherEndAgree) {
    int deaths = 0;
    Vector<Probe*> v;
    Probe* p[3];
    for (Probe*& x : p) {
        x = new Probe(&deaths);
        x->autorelease();
        v.pushBack(x);
    }
    Probe* absent = new Probe(&deaths);
    absent->autorelease();
    for (long i = 0; i < 3; ++i) {
        EXPECT_EQ(v.getIndex(p[i]), i);
        EXPECT_EQ(v.getLastIndex(p[i]), i);
    }
    EXPECT_EQ(v.getIndex(absent), -1);
    EXPECT_EQ(v.getLastIndex(absent), -1);
}

TEST(Geometry, SegmentIntersection) {
    struct Case {
        Vec2 a, b, c, d;
        bool crosses;
    } cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true}, // X
        {{0, 0}, {10, 0}, {5, 0}, {15, 0}, true},   // collinear overlap
        {{0, 0}, {10, 0}, {11, 0}, {15, 0}, false}, // collinear apart
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false},  // parallel
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, true},  // touching end points
        {{0, 0}, {4, 4}, {5, 0}, {5, 10}, false},   // lines cross beyond the segment
    };
    for (const auto& c : cases) EXPECT_EQ(Vec2::isSegmentIntersect(c.a, c.b, c.c, c.d), c.crosses);
    Vec2 p = Vec2::getIntersectPoint({0, 0}, {10, 10}, {0, 10}, {10, 0});
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
}

TEST(Geometry, RotationOfPointAboutPivotIsCounterClockwiseInRadians) {
    // The offset from the pivot is (1, 0); a quarter turn makes it (0, 1), and adding the pivot
    // gives (1, 2).
    Vec2 p = Vec2(2, 1).rotateByAngle(Vec2(1, 1), 3.14159265f / 2);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
}

TEST(Geometry, TransformInverseRoundTrips) {
    AffineTransform t = AffineTransform::IDENTITY.translate(10, -4).rotate(33).scale(2, 0.5f);
    Vec2 p(3, 7);
    Vec2 back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
}

} // namespace
