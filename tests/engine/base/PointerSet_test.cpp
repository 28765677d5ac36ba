#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "engine/base/PointerSet.h"

using eng::PointerSet;

namespace {

const void* ptr(uintptr_t v) { return reinterpret_cast<const void*>(v); }

// Random insertions and removals over a small pool of addresses (so that clusters form, wrap
// round the array's end and are broken up by removals) agree with an ordered set at every step.
TEST(PointerSetTest, AgreesWithAnOrderedSetThroughGrowthAndRemovals) {
    std::mt19937 random(99);
    std::vector<const void*> pool;
    for (uintptr_t i = 1; i <= 300; ++i) pool.push_back(ptr(i * 16));
    PointerSet set;
    std::set<const void*> model;
    for (int n = 0; n < 20000; ++n) {
        const void* p = pool[random() % pool.size()];
        if (random() % 3 == 0) {
            ASSERT_EQ(set.erase(p), model.erase(p) == 1) << n;
        } else {
            ASSERT_EQ(set.insert(p), model.insert(p).second) << n;
        }
        ASSERT_EQ(set.size(), model.size());
        if (n % 97 == 0) {
            for (const void* q : pool) ASSERT_EQ(set.contains(q), model.count(q) == 1) << n;
        }
    }
    set.clear();
    EXPECT_TRUE(set.empty());
    for (const void* q : pool) EXPECT_FALSE(set.contains(q));
}

TEST(PointerSetTest, HoldsTheNullPointerLikeAnyOther) {
    PointerSet set;
    EXPECT_FALSE(set.contains(nullptr));
    EXPECT_FALSE(set.erase(nullptr));
    EXPECT_TRUE(set.insert(nullptr));
    EXPECT_FALSE(set.insert(nullptr));
    EXPECT_TRUE(set.insert(ptr(64)));
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(set.erase(nullptr));
    EXPECT_FALSE(set.contains(nullptr));
    EXPECT_TRUE(set.contains(ptr(64)));
}

} // namespace
