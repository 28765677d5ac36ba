#pragma once
// Scan conversion for the software renderer. A pixel is covered when its centre falls inside the
// shape, so shapes that share an edge never draw a pixel twice and a test can tell exactly which
// pixels a shape owns. Device space: x to the right, y down, in canvas pixels.
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Canvas.h"

namespace eng {

class Rasterizer {
public:
    // One closed outline in device space. A path is filled with the non-zero rule and every
    // outline counts with the same turn, so overlapping outlines fill their union once.
    using Contour = std::vector<Vec2>;

    // Every function covers only the canvas rows in its row window.

    // Calls span(rowStartIndex, x0, x1) for each run of covered pixels [x0, x1) of row y, with
    // rowStartIndex = y * width.
    static void fillPath(const Canvas& canvas, const std::vector<Contour>& contours,
                         const std::function<void(size_t rowStart, int x0, int x1)>& span);

    // Calls shade(index, u, v) for every pixel whose centre, taken back into the local space of
    // `toDevice`, falls in [local.minX, local.maxX) x [local.minY, local.maxY); (u, v) is that
    // local point.
    template <typename Shade>
    static void fillQuad(const Canvas& canvas, const AffineTransform& toDevice, const Rect& local, Shade&& shade);
    // The same pixels a run at a time: span(rowStart, x0, x1, u0, v0, du, dv) for the pixels
    // [x0, x1) of a row, (u0, v0) being the local point of pixel x0 and (du, dv) the step from one
    // pixel to the next.
    template <typename Span>
    static void fillQuadSpans(const Canvas& canvas, const AffineTransform& toDevice, const Rect& local, Span&& span);

    // A contour of the local rectangle mapped into device space.
    static Contour quad(const AffineTransform& toDevice, const Rect& local);
    // The outline of a segment `width` pixels wide (square ends), in device space.
    static Contour thickSegment(const Vec2& a, const Vec2& b, float width);
    // A regular polygon approximating an ellipse of device radii.
    static Contour ellipse(const Vec2& centre, float rx, float ry, int segments);
};

template <typename Span>
void Rasterizer::fillQuadSpans(const Canvas& canvas, const AffineTransform& m, const Rect& local, Span&& span) {
    const int width = canvas.width(), firstRow = canvas.rowBegin(), lastRow = canvas.rowEnd() - 1;
    const float x0 = local.getMinX(), x1 = local.getMaxX(), y0 = local.getMinY(), y1 = local.getMaxY();
    if (!(x1 > x0) || !(y1 > y0) || width <= 0 || lastRow < firstRow) return;
    const float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return;
    const AffineTransform inv = m.inverse();
    const Rect box = m.apply(local);
    // Clamped as floats first: a wild transform must not overflow the conversion.
    int rowA = clampedInt(std::floor(box.getMinY()) - 1, firstRow, lastRow);
    int rowB = clampedInt(std::ceil(box.getMaxY()) + 1, firstRow, lastRow);
    int colA = clampedInt(std::floor(box.getMinX()) - 1, 0, width - 1);
    int colB = clampedInt(std::ceil(box.getMaxX()) + 1, 0, width - 1);
    if (!(box.getMaxY() >= static_cast<float>(firstRow)) || !(box.getMinY() <= static_cast<float>(lastRow + 1)) ||
        !(box.getMaxX() >= 0) || !(box.getMinX() <= static_cast<float>(width)))
        return;
    if (rowA > rowB || colA > colB) return;

    // The pixels of a row inside the rectangle are one run: u and v move monotonically along the
    // row (float products and sums round monotonically). Each row's run ends are first estimated
    // from where u and v cross the rectangle's sides, then moved pixel by pixel until inside()
    // holds exactly at the run's ends and not one pixel beyond them; the estimate is right or
    // one pixel off almost always, so the checks rarely loop.
    const bool flatU = std::fabs(inv.a) < 1e-12f, flatV = std::fabs(inv.b) < 1e-12f;
    // Where u crosses the sides x0 and x1 along a row: t = (side - uBase) * reciprocal, the
    // nearer side first (the order depends only on the step's sign).
    const float stepU = flatU ? 0.f : 1.f / inv.a, stepV = flatV ? 0.f : 1.f / inv.b;
    const float uFirst = inv.a > 0 ? x0 : x1, uLast = inv.a > 0 ? x1 : x0;
    const float vFirst = inv.b > 0 ? y0 : y1, vLast = inv.b > 0 ? y1 : y0;
    const float colLo = static_cast<float>(colA), colHi = static_cast<float>(colB);
    // ceil of a value kept within a few pixels of the columns (no library call, no overflow).
    auto ceilNear = [colLo, colHi](float f) {
        f = std::min(std::max(f, colLo - 1), colHi + 2);
        int i = static_cast<int>(f);
        return static_cast<float>(i) < f ? i + 1 : i;
    };
    for (int j = rowA; j <= rowB; ++j) {
        const float py = static_cast<float>(j) + 0.5f;
        // u(i) = uBase + i * inv.a, v(i) = vBase + i * inv.b at pixel centres of this row.
        const float uBase = inv.a * 0.5f + inv.c * py + inv.tx;
        const float vBase = inv.b * 0.5f + inv.d * py + inv.ty;
        auto inside = [&](int i) {
            const float u = uBase + static_cast<float>(i) * inv.a, v = vBase + static_cast<float>(i) * inv.b;
            return u >= x0 && u < x1 && v >= y0 && v < y1;
        };
        float lo = colLo, hi = colHi + 1;
        if (flatU) {
            if (!(uBase >= x0 && uBase < x1)) continue;
        } else {
            lo = std::max(lo, (uFirst - uBase) * stepU);
            hi = std::min(hi, (uLast - uBase) * stepU);
        }
        if (flatV) {
            if (!(vBase >= y0 && vBase < y1)) continue;
        } else {
            lo = std::max(lo, (vFirst - vBase) * stepV);
            hi = std::min(hi, (vLast - vBase) * stepV);
        }
        if (!(lo <= hi + 1)) continue;
        // Estimates in [colA, colB + 1]: the first pixel at or past lo, the last before hi.
        int iA = std::min(std::max(ceilNear(lo), colA), colB + 1);
        int iB = std::min(std::max(ceilNear(hi), colA), colB + 1) - 1;
        bool exact = false;
        if (iA <= iB) {
            // The usual case, all four checks at once: the estimated ends are inside and the
            // pixels just beyond them are not (or are past the columns).
#if FISHHALL_RENDER_SSE2
            const __m128 at = _mm_set_ps(static_cast<float>(iB + 1), static_cast<float>(iB), static_cast<float>(iA),
                                         static_cast<float>(iA - 1));
            const __m128 u = _mm_add_ps(_mm_set1_ps(uBase), _mm_mul_ps(at, _mm_set1_ps(inv.a)));
            const __m128 v = _mm_add_ps(_mm_set1_ps(vBase), _mm_mul_ps(at, _mm_set1_ps(inv.b)));
            const __m128 in = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(u, _mm_set1_ps(x0)), _mm_cmplt_ps(u, _mm_set1_ps(x1))),
                                         _mm_and_ps(_mm_cmpge_ps(v, _mm_set1_ps(y0)),
                                                    _mm_cmplt_ps(v, _mm_set1_ps(y1))));
            const int mask = _mm_movemask_ps(in) | (iA > colA ? 0 : 1) | (iB < colB ? 0 : 8);
            const int wanted = (iA > colA ? 0 : 1) | 2 | 4 | (iB < colB ? 0 : 8);
            exact = mask == wanted;
#else
            exact = (iA == colA || !inside(iA - 1)) && inside(iA) && inside(iB) && (iB == colB || !inside(iB + 1));
#endif
        }
        if (!exact) {
            if (iA <= iB && inside(iA)) {
                while (iA > colA && inside(iA - 1)) --iA;
            } else {
                // The estimate missed: take the run from a pixel known to be inside, if any.
                const int guess = iA;
                while (iA <= colB && !inside(iA)) ++iA;
                if (iA > colB) {
                    iA = guess - 1;
                    while (iA >= colA && !inside(iA)) --iA;
                    if (iA < colA) continue;
                    iB = iA;
                    while (iA > colA && inside(iA - 1)) --iA;
                } else {
                    while (iA > colA && inside(iA - 1)) --iA;
                }
            }
            if (iB < iA) iB = iA;
            if (iB > colB) iB = colB;
            if (inside(iB)) {
                while (iB < colB && inside(iB + 1)) ++iB;
            } else {
                while (iB > iA && !inside(iB)) --iB;
            }
        }
        const float fa = static_cast<float>(iA);
        span(static_cast<size_t>(j) * static_cast<size_t>(width), iA, iB + 1, uBase + fa * inv.a, vBase + fa * inv.b,
             inv.a, inv.b);
    }
}

template <typename Shade>
void Rasterizer::fillQuad(const Canvas& canvas, const AffineTransform& m, const Rect& local, Shade&& shade) {
    fillQuadSpans(canvas, m, local, [&](size_t row, int x0, int x1, float u0, float v0, float du, float dv) {
        for (int i = x0; i < x1; ++i) {
            const float k = static_cast<float>(i - x0);
            shade(row + static_cast<size_t>(i), u0 + k * du, v0 + k * dv);
        }
    });
}

} // namespace eng
