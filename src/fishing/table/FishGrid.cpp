/*
 * Sorts boxes into square cells so that a query need not test them all. build measures the common
 * extent of the finite boxes, picks the cell size and packs the box indices by cell; query visits
 * the cells under its area and puts each candidate through the exact test. Boxes and areas go
 * through the same clamped, monotone mapping, so two that overlap share at least one cell. query
 * writes the stamps, so one grid cannot serve two threads at once.
 */
#include "fishing/table/FishGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Cells no smaller than a bullet's 40-pixel square, and no more than this many a side.
constexpr float kMinCell = 64;
constexpr int kMaxCellsPerSide = 64;

bool finiteBox(const eng::Rect& r) {
    return std::isfinite(r.getMinX()) && std::isfinite(r.getMaxX()) && std::isfinite(r.getMinY()) &&
           std::isfinite(r.getMaxY());
}

// The cell of a coordinate, clamped into 0..count-1 (anything beyond the edge lands in the edge
// cell, which keeps the grid conservative for far-off boxes and queries).
int clampedCell(float v, float origin, float cell, int count) {
    const float at = (v - origin) / cell;
    // Written as negations so that a NaN ends in cell 0 instead of reaching the integer cast. With
    // origin 0, cell 64 and 10 cells, 130 gives 2, -5 gives 0 and 900 gives 9.
    if (!(at > 0)) return 0;
    if (!(at < static_cast<float>(count))) return count - 1;
    return std::min(count - 1, static_cast<int>(at));
}

} // namespace

int FishGrid::cellX(float x) const { return clampedCell(x, originX_, cell_, columns_); }
int FishGrid::cellY(float y) const { return clampedCell(y, originY_, cell_, rows_); }

void FishGrid::build(const std::vector<eng::Rect>& boxes, const std::vector<bool>& skip) {
    boxes_ = boxes;
    skip_ = skip;
    // Boxes beyond the end of a short or empty list count as not skipped.
    skip_.resize(boxes_.size(), false);
    seen_.assign(boxes_.size(), 0);
    stamp_ = 0;
    everywhere_.clear();
    cellItems_.clear();

    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const eng::Rect& b = boxes_[i];
        if (skip_[i]) continue;
        if (!finiteBox(b)) {
            everywhere_.push_back(static_cast<int>(i));
            continue;
        }
        if (!any) {
            minX = b.getMinX(), maxX = b.getMaxX(), minY = b.getMinY(), maxY = b.getMaxY();
            any = true;
        } else {
            minX = std::min(minX, b.getMinX()), maxX = std::max(maxX, b.getMaxX());
            minY = std::min(minY, b.getMinY()), maxY = std::max(maxY, b.getMaxY());
        }
    }
    originX_ = minX, originY_ = minY;
    const float span = std::max(maxX - minX, maxY - minY);
    // A span of 6400 gives cells of 100; anything up to 4096 keeps 64.
    cell_ = std::max(kMinCell, span / static_cast<float>(kMaxCellsPerSide));
    // The difference of two finite edges can still overflow to infinity.
    if (!std::isfinite(cell_)) cell_ = std::numeric_limits<float>::max();
    // The +1 gives the far edge a cell: a width of 640 with cells of 64 makes 11 columns.
    columns_ = any ? clampedCell(maxX, minX, cell_, kMaxCellsPerSide) + 1 : 1;
    rows_ = any ? clampedCell(maxY, minY, cell_, kMaxCellsPerSide) + 1 : 1;

    // Two passes (count, then fill) keep each cell's boxes in one run, ascending by index. The
    // first keeps each box's cells for the second.
    cellStart_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    spans_.resize(boxes_.size());
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const eng::Rect& b = boxes_[i];
        Span& span = spans_[i];
        if (skip_[i] || !finiteBox(b)) {
            span.x0 = -1;
            continue;
        }
        span = {cellX(b.getMinX()), cellX(b.getMaxX()), cellY(b.getMinY()), cellY(b.getMaxY())};
        for (int y = span.y0; y <= span.y1; ++y)
            for (int x = span.x0; x <= span.x1; ++x) ++cellStart_[static_cast<size_t>(y * columns_ + x) + 1];
    }
    // Counts sit one place late, so the running sum turns them into starts: counts 2, 0, 1 become
    // 0, 2, 2, 3.
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellItems_.resize(static_cast<size_t>(cellStart_.back()));
    // A copy of the starts that the filling advances, leaving cellStart_ intact for queries.
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const Span& span = spans_[i];
        if (span.x0 < 0) continue;
        for (int y = span.y0; y <= span.y1; ++y) {
            for (int x = span.x0; x <= span.x1; ++x) {
                int& next = fill_[static_cast<size_t>(y * columns_ + x)];
                cellItems_[static_cast<size_t>(next++)] = static_cast<int>(i);
            }
        }
    }
}

void FishGrid::query(const eng::Rect& area, std::vector<int>& out) {
    out.clear();
    // Also covers a grid never built, which has no cells to look in.
    if (boxes_.empty()) return;
    if (!finiteBox(area)) {
        // Such an area may intersect any box: test them all.
        for (size_t i = 0; i < boxes_.size(); ++i) {
            if (!skip_[i] && area.intersectsRect(boxes_[i])) out.push_back(static_cast<int>(i));
        }
        return;
    }
    // A new stamp makes all earlier marks stale without clearing them; once the counter wraps to
    // 0, old marks could match again, so they are wiped.
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    auto consider = [&](int i) {
        if (seen_[static_cast<size_t>(i)] == stamp_) return;
        seen_[static_cast<size_t>(i)] = stamp_;
        if (area.intersectsRect(boxes_[static_cast<size_t>(i)])) out.push_back(i);
    };
    const int x0 = cellX(area.getMinX()), x1 = cellX(area.getMaxX());
    const int y0 = cellY(area.getMinY()), y1 = cellY(area.getMaxY());
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int c = y * columns_ + x;
            for (int k = cellStart_[static_cast<size_t>(c)]; k < cellStart_[static_cast<size_t>(c) + 1]; ++k) {
                consider(cellItems_[static_cast<size_t>(k)]);
            }
        }
    }
    for (int i : everywhere_) consider(i);
    // Cells are visited row by row, so the indices can arrive out of order.
    std::sort(out.begin(), out.end());
}
