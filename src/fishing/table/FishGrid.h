#pragma once
// The collision check's broad phase: a uniform grid over the fish's bounding boxes, built once per
// check, that answers "which boxes does this square touch" without walking every fish. The answer is
// exactly the boxes for which Rect::intersectsRect holds, in ascending box index (fish-list order),
// so the check reports the same fish in the same order as a walk of the whole list.
#include <cstdint>
#include <vector>

#include "engine/base/Types.h"

class FishGrid {
public:
    // Replaces the grid's contents with `boxes`; index i of a box is what query() hands back.
    // A box with `skip[i]` set (e.g. a hidden fish) is never returned; `skip` may be empty.
    void build(const std::vector<eng::Rect>& boxes, const std::vector<bool>& skip = {});

    // The indices of the boxes that `area` intersects, ascending, into `out` (cleared first).
    void query(const eng::Rect& area, std::vector<int>& out);

    size_t size() const { return boxes_.size(); }

private:
    int cellX(float x) const;
    int cellY(float y) const;

    std::vector<eng::Rect> boxes_;
    // Boxes with a coordinate that is not a finite number: Rect::intersectsRect may hold for them
    // anywhere, so every query tests them.
    std::vector<int> everywhere_;
    // Cells in rows; cellStart_[c]..cellStart_[c + 1] index cellItems_ (box indices, ascending).
    std::vector<int> cellStart_;
    std::vector<int> cellItems_;
    // Each box's cells (x0 < 0: the box is in none) and the next free place of each cell, kept
    // between builds.
    struct Span {
        int x0, x1, y0, y1;
    };
    std::vector<Span> spans_;
    std::vector<int> fill_;
    std::vector<bool> skip_;
    // The query that last listed a box, to list it once when it spans several cells.
    std::vector<uint32_t> seen_;
    uint32_t stamp_ = 0;
    float originX_ = 0, originY_ = 0, cell_ = 1;
    int columns_ = 0, rows_ = 0;
};
