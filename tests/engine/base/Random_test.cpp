// The engine's seedable random source: tests and replays rely on a seed giving one sequence, and
// on neighbouring seeds giving unrelated ones.
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(Random, ASeedGivesOneSequenceAndRangesStayInside) {
    std::vector<int> first;
    eng::Random::seed(99);
    for (int i = 0; i < 50; ++i) first.push_back(eng::Random::range(-3, 5));
    eng::Random::seed(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(eng::Random::range(-3, 5), first[i]) << i;
    for (int v : first) {
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 5);
    }
    EXPECT_EQ(eng::Random::range(4, 4), 4);
    EXPECT_EQ(eng::Random::range(4, 1), 4);
    for (int i = 0; i < 100; ++i) {
        const float u = eng::Random::unit();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
}

// Small neighbouring seeds (1, 2, 3...) once started xorshift in nearly the same state, so the
// first draw after each gave almost always the same small value.
TEST(Random, NeighbouringSeedsStartUnrelated) {
    std::set<int> firstDraws;
    for (uint32_t s = 0; s < 30; ++s) {
        eng::Random::seed(s);
        firstDraws.insert(eng::Random::range(0, 8));
    }
    EXPECT_GE(firstDraws.size(), 7u);
}

} // namespace
