/*
 * Turns closed outlines into horizontal runs of covered pixels. fillPath gathers the edges of all
 * contours, intersects them with the centre line of each row and reports a run wherever the summed
 * winding is non-zero. The other functions build contours in the form fillPath takes, with the
 * last point joined to the first implicitly.
 */
#include "engine/render/Rasterizer.h"

#include "engine/render/Canvas.h"

#include <algorithm>

namespace eng {

namespace {
// Stored with y0 < y1; winding keeps the original direction, which the swap would otherwise lose.
struct Edge {
    float x0, y0, x1, y1;
    int winding;
};

struct Crossing {
    float x;
    int winding;
};
} // namespace

void Rasterizer::fillPath(const Canvas& canvas, const std::vector<Contour>& contours,
                          const std::function<void(size_t, int, int)>& span) {
    const int width = canvas.width(), firstRow = canvas.rowBegin(), lastRow = canvas.rowEnd() - 1;
    if (width <= 0 || lastRow < firstRow) return;
    std::vector<Edge> edges;
    float top = 0, bottom = 0;
    bool any = false;
    for (const Contour& c : contours) {
        if (c.size() < 3) continue;
        // Every outline counts with the same turn, so overlapping outlines fill their union.
        float area = 0;
        // The shoelace sum is twice the signed area, and its sign gives the direction of travel.
        // Multiplying the windings by it makes two overlapping squares drawn in opposite
        // directions add up to 2 instead of cancelling to 0. An inner outline therefore never cuts
        // a hole.
        for (size_t i = 0; i < c.size(); ++i) area += c[i].cross(c[(i + 1) % c.size()]);
        const int turn = area < 0 ? -1 : 1;
        for (size_t i = 0; i < c.size(); ++i) {
            const Vec2& a = c[i];
            const Vec2& b = c[(i + 1) % c.size()];
            // One non-finite point drops the whole path, before any span is reported.
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
            // A horizontal edge adds no crossing and would divide by zero in the slope below.
            if (a.y == b.y) continue;
            edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, turn} : Edge{b.x, b.y, a.x, a.y, -turn});
            float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
            if (!any) {
                top = lo;
                bottom = hi;
                any = true;
            }
            top = std::min(top, lo);
            bottom = std::max(bottom, hi);
        }
    }
    if (edges.empty()) return;
    if (bottom < static_cast<float>(firstRow) || top > static_cast<float>(lastRow + 1)) return;
    int rowA = clampedInt(std::floor(top), firstRow, lastRow);
    int rowB = clampedInt(std::ceil(bottom), firstRow, lastRow);
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    std::vector<Crossing> crossings;
    for (int j = rowA; j <= rowB; ++j) {
        const float yc = static_cast<float>(j) + 0.5f;
        crossings.clear();
        for (const Edge& e : edges) {
            if (e.y0 > yc) break; // sorted by top: no later edge starts above this row
            // An edge covers y0 <= yc < y1, so a vertex exactly on a row centre, where one edge
            // ends and the next begins, counts once.
            if (yc >= e.y1) continue;
            float x = e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
            crossings.push_back({x, e.winding});
        }
        if (crossings.size() < 2) continue;
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        const size_t row = static_cast<size_t>(j) * static_cast<size_t>(width);
        int winding = 0;
        float start = 0;
        for (const Crossing& c : crossings) {
            int before = winding;
            winding += c.winding;
            // Crossings inside a run, such as winding 1 to 2 and back, neither open nor close it.
            if (before == 0 && winding != 0) {
                start = c.x;
            } else if (before != 0 && winding == 0) {
                // Pixels whose centres lie in [start, c.x).
                int i0 = clampedInt(std::ceil(start - 0.5f), 0, width);
                // With start 1.2 and c.x 3.5 the run is [1, 3): centres 1.5 and 2.5 are in, while
                // 3.5 is left to a shape starting there.
                int i1 = clampedInt(std::ceil(c.x - 0.5f), 0, width);
                if (i1 > i0) span(row, i0, i1);
            }
        }
    }
}

Rasterizer::Contour Rasterizer::quad(const AffineTransform& m, const Rect& r) {
    return {m.apply(Vec2(r.getMinX(), r.getMinY())), m.apply(Vec2(r.getMaxX(), r.getMinY())),
            m.apply(Vec2(r.getMaxX(), r.getMaxY())), m.apply(Vec2(r.getMinX(), r.getMaxY()))};
}

Rasterizer::Contour Rasterizer::thickSegment(const Vec2& a, const Vec2& b, float width) {
    Vec2 d = b - a;
    float len = d.length();
    float h = width * 0.5f;
    Vec2 along = len > 0 ? d / len * h : Vec2(h, 0);
    Vec2 across(-along.y, along.x);
    // Both ends reach half the width past a and b: (0,0) to (10,0) at width 2 spans x -1 to 11 and
    // y -1 to 1.
    Contour c{a - along - across, b + along - across, b + along + across, a - along + across};
    if (len == 0) c = {a + Vec2(-h, -h), a + Vec2(h, -h), a + Vec2(h, h), a + Vec2(-h, h)};
    return c;
}

Rasterizer::Contour Rasterizer::ellipse(const Vec2& centre, float rx, float ry, int segments) {
    // fillPath skips contours with fewer than three points.
    segments = std::max(3, segments);
    Contour c;
    c.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        c.push_back(Vec2(centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)));
    }
    return c;
}

} // namespace eng
