// The collision check's broad phase against a walk of every box, on random scenes.
#include "fishing/table/FishGrid.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Adds a fraction to a whole number, so edges made here seldom line up; the exact ties come from
// the multiples of 100 used for kind 2.
float coord(int lo, int hi) { return static_cast<float>(eng::Random::range(lo, hi)) + eng::Random::unit(); }

// Boxes of every kind a table holds: small and boss-sized, far off the screen, sharing edges
// exactly with a query, hidden, and one that is not a number.
std::vector<eng::Rect> randomBoxes(int n, std::vector<bool>& skip) {
    std::vector<eng::Rect> boxes;
    skip.clear();
    for (int i = 0; i < n; ++i) {
        const int kind = eng::Random::range(0, 19);
        if (kind == 0) {
            boxes.emplace_back(coord(-400, 1400), coord(-300, 900), coord(300, 700), coord(200, 500));
        } else if (kind == 1) {
            boxes.emplace_back(coord(-5000, -2000), coord(3000, 6000), 80, 50);
        } else if (kind == 2) {
            boxes.emplace_back(static_cast<float>(eng::Random::range(0, 12) * 100),
                               static_cast<float>(eng::Random::range(0, 7) * 100), 60, 40);
        } else {
            boxes.emplace_back(coord(-100, 1300), coord(-100, 800), coord(0, 150), coord(0, 100));
        }
        skip.push_back(eng::Random::range(0, 9) == 0);
    }
    return boxes;
}

// The reference answer: it tests each box with intersectsRect and returns indices in ascending
// order, so comparing whole vectors also catches a duplicate or a wrong order from the grid.
std::vector<int> walkAll(const std::vector<eng::Rect>& boxes, const std::vector<bool>& skip, const eng::Rect& area) {
    std::vector<int> out;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!skip[i] && area.intersectsRect(boxes[i])) out.push_back(static_cast<int>(i));
    }
    return out;
}

TEST(FishGrid, FindsExactlyTheBoxesAWalkFindsInListOrder) {
    eng::Random::seed(20261226);
    FishGrid grid;
    std::vector<int> got;
    for (int scene = 0; scene < 30; ++scene) {
        std::vector<bool> skip;
        std::vector<eng::Rect> boxes = randomBoxes(eng::Random::range(0, 250), skip);
        // Scenes 1, 6, 11 and so on get a NaN edge. Converting NaN to an integer is undefined in
        // C++, so a cell number must not be computed from it unchecked, yet the answer must still
        // agree with intersectsRect.
        if (scene % 5 == 1 && !boxes.empty()) boxes[0].origin.x = std::numeric_limits<float>::quiet_NaN();
        grid.build(boxes, skip);
        for (int q = 0; q < 200; ++q) {
            eng::Rect square(coord(-200, 1500), coord(-200, 900), 40, 40);
            // Makes query edges meet kind 2 boxes exactly. A box at (300, 200) spans x 300 to 360
            // and y 200 to 240; a square at (260, 240) ends at x 300 and starts at y 240, so they
            // share just a corner.
            if (q % 7 == 0)
                square.origin = eng::Vec2(static_cast<float>(eng::Random::range(0, 12) * 100 - 40),
                                          static_cast<float>(eng::Random::range(0, 7) * 100 + 40));
            if (q % 50 == 3) square.origin.y = std::numeric_limits<float>::infinity();
            grid.query(square, got);
            ASSERT_EQ(got, walkAll(boxes, skip, square)) << "scene " << scene << " query " << q;
        }
    }
}

TEST(FishGrid, EmptyAndRebuiltGridsForgetTheirOldBoxes) {
    FishGrid grid;
    // The stale 7 shows that query clears its output even on a grid that was never built.
    std::vector<int> got{7};
    grid.query(eng::Rect(0, 0, 40, 40), got);
    EXPECT_TRUE(got.empty());
    grid.build({eng::Rect(0, 0, 50, 50), eng::Rect(10, 10, 50, 50)});
    grid.query(eng::Rect(0, 0, 40, 40), got);
    EXPECT_EQ(got, (std::vector<int>{0, 1}));
    // The second build has one box, far from the query, so index 0 or 1 in the result would be
    // left over from the first build.
    grid.build({eng::Rect(500, 500, 50, 50)});
    grid.query(eng::Rect(0, 0, 40, 40), got);
    EXPECT_TRUE(got.empty());
}

} // namespace
