#pragma once
// Painters of pictures: sprites (sprite frames with their rectangle, trim offset and quarter-turn
// storage, flips and blending), nine-slice sprites, progress timers (bar and radial), particle
// systems, and the placeholder box that stands for a missing picture (and for a skeletal
// animation, whose pictures the engine does not read).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/graphics/Texture2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ShapePainter.h"

namespace eng {

class ArmatureDisplay;
class ParticleSystem;
class ProgressTimer;
class Scale9Sprite;
class Sprite;

// A picture inside a texture: its rectangle with the picture's own (unturned) size, stored a
// quarter turn clockwise when `rotated`, as atlases do.
struct Picture {
    const Texture2D* texture = nullptr;
    Rect rect;
    bool rotated = false;
};

// Where a part of a picture lands: `src` (picture coordinates, x from the left, y from the top)
// is stretched over `dst` (the node's space, y up), mirrored by the flips.
struct PicturePlacement {
    Rect dst;
    Rect src;
    bool flipX = false;
    bool flipY = false;
};

// The colour a picture is multiplied by: the node's displayed colour and opacity.
struct Tint {
    Color3B color;
    uint8_t opacity = 255;
};

// Draws the part `area` of the placement's `dst` (nearest texel, pixel centres), keeping the
// pixels for which keep(u, v) holds (u, v in the node's space).
template <typename Keep>
void drawPicture(const DrawContext& ctx, const Picture& pic, const PicturePlacement& at, const Rect& area,
                 const Tint& tint, BlendMode mode, Keep&& keep);

// Keeps every pixel (and lets drawPicture take its fast path).
struct KeepAll {
    bool operator()(float, float) const { return true; }
};

inline void drawPicture(const DrawContext& ctx, const Picture& pic, const PicturePlacement& at, const Tint& tint,
                        BlendMode mode) {
    drawPicture(ctx, pic, at, at.dst, tint, mode, KeepAll());
}

// The tint of a missing picture's box, the same for the same name.
Color3B placeholderTint(const std::string& name);
// A missing picture: a box over `box` tinted after its name, with an outline and the name.
// Only `area` of the box is filled, where keep(u, v) holds; the outline and name are whole.
template <typename Keep>
void drawPlaceholder(const DrawContext& ctx, const Rect& box, const std::string& name, const Tint& tint,
                     const Rect& area, Keep&& keep);
void drawPlaceholderFrame(const DrawContext& ctx, const Rect& box, const std::string& name, const Tint& tint);

void drawSprite(Sprite& sprite, const DrawContext& ctx);
void drawScale9Sprite(Scale9Sprite& sprite, const DrawContext& ctx);
void drawProgressTimer(ProgressTimer& timer, const DrawContext& ctx);
void drawParticleSystem(ParticleSystem& system, const DrawContext& ctx);
void drawArmature(ArmatureDisplay& armature, const DrawContext& ctx);

void registerPicturePainters(NodeRenderer& painters);

// --- implementation ------------------------------------------------------------------------------

namespace render_detail {
// One run of texels onto consecutive frame pixels, texel coordinates in 16.16 fixed point and
// known to stay inside the picture. A modulated run (tinted or less than fully opaque) reads the
// texture's straight texels and multiplies them by its colour and opacity and then by their alpha;
// any other run reads the premultiplied texels, whose products were taken once when the texture
// was made (the same bytes: x * a / 255 rounded either way).
struct Run {
    const uint8_t* texels;
    size_t stride; // texels per row
    uint8_t* out;
    int count;
    int32_t x, y, dx, dy;
    uint32_t r, g, b, opacity;
};

template <bool Modulated, bool Additive>
inline void blendRunPlain(const Run& run) {
    // Locals only: the byte stores below may alias anything reached through a reference.
    const uint8_t* const texels = run.texels;
    const size_t stride = run.stride;
    const int count = run.count;
    const int32_t dx = run.dx, dy = run.dy;
    const uint32_t cr = run.r, cg = run.g, cb = run.b, op = run.opacity;
    int32_t X = run.x, Y = run.y;
    uint8_t* d = run.out;
    for (int k = 0; k < count; ++k, X += dx, Y += dy, d += 4) {
        const uint8_t* t = texels + (static_cast<size_t>(Y >> 16) * stride + static_cast<size_t>(X >> 16)) * 4;
        uint32_t a = t[3], r = t[0], g = t[1], b = t[2];
        if (Modulated) {
            a = mul255(a, op);
            r = mul255(r, cr), g = mul255(g, cg), b = mul255(b, cb);
            if (a != 255) r = mul255(r, a), g = mul255(g, a), b = mul255(b, a);
        }
        // From here on the source is premultiplied.
        if (a == 0) continue;
        if (Additive) {
            uint32_t w;
            w = d[0] + r, d[0] = static_cast<uint8_t>(w > 255 ? 255 : w);
            w = d[1] + g, d[1] = static_cast<uint8_t>(w > 255 ? 255 : w);
            w = d[2] + b, d[2] = static_cast<uint8_t>(w > 255 ? 255 : w);
            w = d[3] + a, d[3] = static_cast<uint8_t>(w > 255 ? 255 : w);
        } else if (a == 255) {
            if (Modulated)
                d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g), d[2] = static_cast<uint8_t>(b),
                d[3] = 255;
            else
                std::memcpy(d, t, 4);
        } else {
            const uint32_t k2 = 255 - a;
            d[0] = static_cast<uint8_t>(r + mul255(d[0], k2));
            d[1] = static_cast<uint8_t>(g + mul255(d[1], k2));
            d[2] = static_cast<uint8_t>(b + mul255(d[2], k2));
            d[3] = static_cast<uint8_t>(a + mul255(d[3], k2));
        }
    }
}

#if FISHHALL_RENDER_SSE2
// mul255 on eight 16-bit lanes at once; exact, as every product and sum stays below 65536.
// (p + (p >> 8)) >> 8 is (p * 257) >> 16 for every p below 65536: one high multiply.
inline __m128i mul255x8(__m128i x, __m128i y) {
    const __m128i p = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_mulhi_epu16(p, _mm_set1_epi16(257));
}

// Each pixel's alpha lane spread over its four lanes, with its own alpha lane turned to 255 in
// `src` (so that mul255(src, a) puts a in the alpha lane, as the plain path does).
inline __m128i alphaOf(__m128i px) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xFF), 0xFF); }

// Two pixels in 16-bit lanes, blended the way blendRunPlain blends each one: the same formula
// for every alpha (a transparent texel leaves the pixel, an opaque one replaces it).
template <bool Modulated, bool Additive>
inline __m128i blendPair(__m128i t, __m128i d, __m128i tint) {
    __m128i s = t, a = alphaOf(t);
    if (Modulated) {
        const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
        t = mul255x8(t, tint);
        a = alphaOf(t);
        const __m128i src = _mm_or_si128(_mm_andnot_si128(_mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0), t), alphaLane);
        s = mul255x8(src, a);
    }
    if (Additive) return s;
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The plain path keeps the low byte of each sum; so does this one.
    return _mm_and_si128(_mm_add_epi16(s, mul255x8(d, k)), _mm_set1_epi16(0xFF));
}

// Four pixels a step: the texels are fetched one by one (they follow the run's turned and scaled
// path), or four in one load when the run steps one whole texel a pixel along a texel row; the
// blend works on all four at once. Four transparent texels leave the frame alone; four
// opaque ones at full opacity replace it (added onto it when additive) with no blend at all, as
// the plain path does for each. The last one to three pixels take one more such step.
// What all the runs of one picture share, in the form the four-pixel steps take: the same
// texels, step, tint and opacity (only where a run starts, how long it is and where it lands
// differ from row to row).
struct WideSteps {
    const uint8_t* texels;
    size_t stride;
    int32_t dx, dy;
    __m128i tint;    // r, g, b, opacity, twice
    __m128i toIndex; // column + row * stride by one multiply-add
    __m128i laneX, laneY, stepX, stepY;
    bool fullOpacity;
};

// The shared part of `run`; false when its texture is too wide for 16-bit lanes (its runs take
// the plain path).
inline bool wideSteps(const Run& run, WideSteps& w) {
    // The four texels' indices at once: each lane holds its texel column in its low half and its
    // row in its high half, and one multiply-add takes column + row * stride (the run stays inside
    // the picture, so both are below the stride, which fits a 16-bit lane).
    if (run.stride > 32767) return false;
    // Stepped in unsigned arithmetic: past the run's end the lanes are never used, and a wide step
    // must not overflow.
    auto times = [](int32_t step, uint32_t n) { return static_cast<int32_t>(static_cast<uint32_t>(step) * n); };
    const short r = static_cast<short>(run.r), g = static_cast<short>(run.g), b = static_cast<short>(run.b),
                o = static_cast<short>(run.opacity);
    w.texels = run.texels;
    w.stride = run.stride;
    w.dx = run.dx, w.dy = run.dy;
    w.tint = _mm_set_epi16(o, b, g, r, o, b, g, r);
    w.toIndex = _mm_set1_epi32(static_cast<int>((static_cast<uint32_t>(run.stride) << 16) | 1u));
    w.laneX = _mm_set_epi32(times(run.dx, 3), times(run.dx, 2), run.dx, 0);
    w.laneY = _mm_set_epi32(times(run.dy, 3), times(run.dy, 2), run.dy, 0);
    w.stepX = _mm_set1_epi32(times(run.dx, 4));
    w.stepY = _mm_set1_epi32(times(run.dy, 4));
    w.fullOpacity = run.opacity == 255;
    return true;
}

template <bool Modulated, bool Additive>
void blendStepsSse2(const WideSteps& w, int32_t X, int32_t Y, int count, uint8_t* d);

template <bool Modulated, bool Additive>
inline void blendRunSse2(const Run& run) {
    WideSteps w;
    if (!wideSteps(run, w)) {
        blendRunPlain<Modulated, Additive>(run);
        return;
    }
    blendStepsSse2<Modulated, Additive>(w, run.x, run.y, run.count, run.out);
}

// `count` pixels from `d` on, from texel (X, Y) on (16.16 fixed point).
template <bool Modulated, bool Additive>
void blendStepsSse2(const WideSteps& w, int32_t X, int32_t Y, int count, uint8_t* d) {
    const uint8_t* const texels = w.texels;
    const size_t stride = w.stride;
    const int32_t dx = w.dx, dy = w.dy;
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = w.tint;
    const __m128i opaque = _mm_set1_epi32(255);
    const bool fullOpacity = !Modulated || w.fullOpacity;
    const __m128i rowHalf = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
    const __m128i toIndex = w.toIndex;
    __m128i xs = _mm_add_epi32(_mm_set1_epi32(X), w.laneX);
    __m128i ys = _mm_add_epi32(_mm_set1_epi32(Y), w.laneY);
    const __m128i stepX = w.stepX, stepY = w.stepY;
    auto texel = [texels](int index) {
        int32_t w;
        std::memcpy(&w, texels + static_cast<size_t>(static_cast<uint32_t>(index)) * 4, 4);
        return _mm_cvtsi32_si128(w);
    };
    // The four texels at the indices in `at`.
    auto fetch = [&](__m128i at) {
        return _mm_unpacklo_epi64(_mm_unpacklo_epi32(texel(_mm_cvtsi128_si32(at)),
                                                     texel(_mm_cvtsi128_si32(_mm_shuffle_epi32(at, 1)))),
                                  _mm_unpacklo_epi32(texel(_mm_cvtsi128_si32(_mm_shuffle_epi32(at, 2))),
                                                     texel(_mm_cvtsi128_si32(_mm_shuffle_epi32(at, 3)))));
    };
    // The four pixels at `out` from the four texels `t`.
    auto four = [&](__m128i t, uint8_t* out) {
        const __m128i alphas = _mm_srli_epi32(t, 24);
        // All four transparent: nothing to do (the common case at a picture's corners).
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) return;
        if (fullOpacity && _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, opaque)) == 0xFFFF) {
            // All four opaque (a picture's inside): the texels, tinted, are the source as they are.
            __m128i src = t;
            if (Modulated)
                src = _mm_packus_epi16(mul255x8(_mm_unpacklo_epi8(t, zero), tint),
                                       mul255x8(_mm_unpackhi_epi8(t, zero), tint));
            if (Additive) src = _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(out)), src);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), src);
            return;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        if (!Modulated && Additive) {
            // Premultiplied texels add on as they are (a transparent one adds nothing).
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_adds_epu8(dst, t));
            return;
        }
        const __m128i lo = blendPair<Modulated, Additive>(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(dst, zero),
                                                          tint);
        const __m128i hi = blendPair<Modulated, Additive>(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(dst, zero),
                                                          tint);
        __m128i res = _mm_packus_epi16(lo, hi);
        if (Additive) res = _mm_adds_epu8(dst, res);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), res);
    };
    auto indices = [&] {
        return _mm_madd_epi16(_mm_or_si128(_mm_srli_epi32(xs, 16), _mm_and_si128(ys, rowHalf)), toIndex);
    };
    int k = 0;
    if (dy == 0 && (dx == 65536 || dx == -65536) && count >= 4) {
        // One whole texel a pixel along a texel row (a picture drawn at its own size, unturned,
        // mirrored or not): four texels are one load, taken in reverse when mirrored.
        const uint8_t* at = texels + (static_cast<size_t>(Y >> 16) * stride + static_cast<size_t>(X >> 16)) * 4;
        if (dx > 0)
            for (; k + 4 <= count; k += 4, d += 16, at += 16)
                four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), d);
        else
            for (; k + 4 <= count; k += 4, d += 16, at -= 16)
                four(_mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 12)), 0x1B), d);
        xs = _mm_add_epi32(xs,
                           _mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(dx) * static_cast<uint32_t>(k))));
    } else {
        for (; k + 4 <= count; k += 4, d += 16) {
            four(fetch(indices()), d);
            xs = _mm_add_epi32(xs, stepX);
            ys = _mm_add_epi32(ys, stepY);
        }
    }
    if (k < count) {
        // One to three pixels left: the lanes past the run's end read its first texel again (one
        // known to be inside the picture), and only the run's own pixels are copied back.
        const int left = count - k;
        const __m128i past = _mm_cmpgt_epi32(_mm_set_epi32(3, 2, 1, 0), _mm_set1_epi32(left - 1));
        const __m128i at = indices();
        const __m128i first = _mm_shuffle_epi32(at, 0);
        // One, two or three pixels in copies of fixed sizes (plain moves, no library call).
        auto copy = [left](uint8_t* to, const uint8_t* from) {
            if (left & 2) std::memcpy(to, from, 8), to += 8, from += 8;
            if (left & 1) std::memcpy(to, from, 4);
        };
        uint8_t rest[16] = {};
        copy(rest, d);
        four(fetch(_mm_or_si128(_mm_andnot_si128(past, at), _mm_and_si128(past, first))), rest);
        copy(d, rest);
    }
}
#endif

// The run through the widest path this build has; both give the same pixels.
template <bool Modulated, bool Additive>
inline void blendRun(const Run& run) {
#if FISHHALL_RENDER_SSE2
    blendRunSse2<Modulated, Additive>(run);
#else
    blendRunPlain<Modulated, Additive>(run);
#endif
}

// The run blends of a picture, chosen once for all its runs.
using RunFn = void (*)(const Run&);
inline RunFn runFor(bool modulated, bool additive) {
    if (additive) return modulated ? blendRun<true, true> : blendRun<false, true>;
    return modulated ? blendRun<true, false> : blendRun<false, false>;
}

#if FISHHALL_RENDER_SSE2
using StepsFn = void (*)(const WideSteps&, int32_t, int32_t, int, uint8_t*);
inline StepsFn stepsFor(bool modulated, bool additive) {
    if (additive) return modulated ? blendStepsSse2<true, true> : blendStepsSse2<false, true>;
    return modulated ? blendStepsSse2<true, false> : blendStepsSse2<false, false>;
}
#endif

} // namespace render_detail

template <typename Keep>
void drawPicture(const DrawContext& ctx, const Picture& pic, const PicturePlacement& at, const Rect& area,
                 const Tint& tint, BlendMode mode, Keep&& keep) {
    const Texture2D* tex = pic.texture;
    if (!tex || at.dst.size.width <= 0 || at.dst.size.height <= 0) return;
    {
        // Nothing to do in rows of the frame the picture does not reach (the renderer draws a
        // band of rows at a time).
        const Rect reach = ctx.toDevice.apply(at.dst);
        if (!(reach.getMaxY() >= static_cast<float>(ctx.canvas.rowBegin()) - 1) ||
            !(reach.getMinY() <= static_cast<float>(ctx.canvas.rowEnd()) + 1))
            return;
    }
    const int tw = tex->getPixelsWide(), th = tex->getPixelsHigh();
    const std::vector<uint8_t>& pixels = tex->getPixels();
    const std::vector<uint8_t>& premultiplied = tex->getPremultipliedPixels();
    if (tw <= 0 || th <= 0 || pixels.size() < static_cast<size_t>(tw) * static_cast<size_t>(th) * 4 ||
        premultiplied.size() != pixels.size())
        return;

    // The texels the picture may read: its rectangle (turned when rotated) inside the texture.
    const float regionW = pic.rotated ? pic.rect.size.height : pic.rect.size.width;
    const float regionH = pic.rotated ? pic.rect.size.width : pic.rect.size.height;
    const int lx = clampedInt(std::floor(pic.rect.origin.x), 0, tw),
              ly = clampedInt(std::floor(pic.rect.origin.y), 0, th);
    const int hx = clampedInt(std::ceil(pic.rect.origin.x + regionW), 0, tw) - 1;
    const int hy = clampedInt(std::ceil(pic.rect.origin.y + regionH), 0, th) - 1;
    if (lx > hx || ly > hy) return;

    // Node space to picture coordinates: px = pu * u + p0, py = qv * v + q0.
    float pu = at.src.size.width / at.dst.size.width;
    float p0 = at.src.origin.x - at.dst.origin.x * pu;
    if (at.flipX) {
        pu = -pu;
        p0 = at.src.origin.x + at.src.size.width - at.dst.origin.x * pu;
    }
    float qv = -at.src.size.height / at.dst.size.height;
    float q0 = at.src.origin.y + at.src.size.height - at.dst.origin.y * qv;
    if (at.flipY) {
        qv = -qv;
        q0 = at.src.origin.y - at.dst.origin.y * qv;
    }
    // Picture coordinates to texels: straight, or a quarter turn for rotated frames.
    float ax, bx, cx, ay, by, cy; // tx = ax*u + bx*v + cx, ty = ay*u + by*v + cy
    const float rx = pic.rect.origin.x, ry = pic.rect.origin.y;
    if (!pic.rotated) {
        ax = pu, bx = 0, cx = rx + p0;
        ay = 0, by = qv, cy = ry + q0;
    } else {
        // tx = rx + (height - py), ty = ry + px
        ax = 0, bx = -qv, cx = rx + pic.rect.size.height - q0;
        ay = pu, by = 0, cy = ry + p0;
    }

    Rect fill = area;
    {
        float x0 = std::max(area.getMinX(), at.dst.getMinX()), x1 = std::min(area.getMaxX(), at.dst.getMaxX());
        float y0 = std::max(area.getMinY(), at.dst.getMinY()), y1 = std::min(area.getMaxY(), at.dst.getMaxY());
        if (!(x1 > x0) || !(y1 > y0)) return;
        fill = Rect(x0, y0, x1 - x0, y1 - y0);
    }
    const uint32_t cr = tint.color.r, cg = tint.color.g, cb = tint.color.b, op = tint.opacity;
    const bool tinted = cr != 255 || cg != 255 || cb != 255;
    const uint8_t* data = pixels.data();
    const bool modulated = tinted || op != 255;
    const uint8_t* runTexels = modulated ? data : premultiplied.data();
    Canvas& canvas = ctx.canvas;
    constexpr bool keepsAll = std::is_same<std::decay_t<Keep>, KeepAll>::value;
    const bool straight = keepsAll && canvas.writesStraight() &&
                          (mode == BlendMode::NORMAL || mode == BlendMode::ADDITIVE);
    uint8_t* out = canvas.pixelData();
    // Captured by value: the stores into the frame may alias anything reached by reference, which
    // would make the compiler reload every setting for every pixel.
    const render_detail::RunFn blend = render_detail::runFor(modulated, mode == BlendMode::ADDITIVE);
#if FISHHALL_RENDER_SSE2
    // What the four-pixel steps of every run share, made once: every run of the picture steps
    // by the same texels per pixel (the rasterizer's pixel step, taken back through the same
    // inverse); a run that steps otherwise takes its own.
    render_detail::WideSteps wide{};
    bool wideUsable = false;
    if (straight && std::fabs(ctx.toDevice.a * ctx.toDevice.d - ctx.toDevice.b * ctx.toDevice.c) >= 1e-12f) {
        const AffineTransform inv = ctx.toDevice.inverse();
        const float sx = ax * inv.a + bx * inv.b, sy = ay * inv.a + by * inv.b;
        if (std::fabs(sx) < 16384.f && std::fabs(sy) < 16384.f)
            wideUsable = render_detail::wideSteps({runTexels, static_cast<size_t>(tw), nullptr, 0, 0, 0,
                                                   static_cast<int32_t>(sx * 65536.f),
                                                   static_cast<int32_t>(sy * 65536.f), cr, cg, cb, op},
                                                  wide);
    }
    const render_detail::StepsFn steps = render_detail::stepsFor(modulated, mode == BlendMode::ADDITIVE);
    const render_detail::WideSteps* const shared = wideUsable ? &wide : nullptr;
#endif
    Rasterizer::fillQuadSpans(
        canvas, ctx.toDevice, fill,
        [=, &canvas, &keep](size_t row, int x0, int x1, float u0, float v0, float du, float dv) {
            // Texel coordinates step linearly along the run.
            const float fx = ax * u0 + bx * v0 + cx, fy = ay * u0 + by * v0 + cy;
            const float sx = ax * du + bx * dv, sy = ay * du + by * dv;
            // Straight onto the frame: when a run reads inside the picture's region, step in 16.16
            // fixed point without clamping.
            auto fast = [&](int i0, int n, float gx, float gy) {
                const float ex = gx + sx * static_cast<float>(n - 1), ey = gy + sy * static_cast<float>(n - 1);
                const float margin = 0.01f + 0.0001f * static_cast<float>(n);
                if (!(std::fabs(sx) < 16384.f && std::fabs(sy) < 16384.f &&
                      std::min(gx, ex) >= static_cast<float>(lx) + margin &&
                      std::max(gx, ex) < static_cast<float>(hx + 1) - margin &&
                      std::min(gy, ey) >= static_cast<float>(ly) + margin &&
                      std::max(gy, ey) < static_cast<float>(hy + 1) - margin))
                    return false;
                const int32_t X = static_cast<int32_t>(gx * 65536.f), Y = static_cast<int32_t>(gy * 65536.f);
                const int32_t dx = static_cast<int32_t>(sx * 65536.f), dy = static_cast<int32_t>(sy * 65536.f);
                uint8_t* const to = out + (row + static_cast<size_t>(i0)) * 4;
#if FISHHALL_RENDER_SSE2
                if (shared && dx == shared->dx && dy == shared->dy) {
                    steps(*shared, X, Y, n, to);
                    return true;
                }
#endif
                blend({runTexels, static_cast<size_t>(tw), to, n, X, Y, dx, dy, cr, cg, cb, op});
                return true;
            };
            if (straight && fast(x0, x1 - x0, fx, fy)) return;
            // The pixels [i0, i1) one by one, from texel (gx, gy) and node point (u, v).
            auto pixels = [&](int i0, int i1, float gx, float gy, float u, float v) {
                for (int i = i0; i < i1; ++i, gx += sx, gy += sy, u += du, v += dv) {
                    if (!keepsAll && !keep(u, v)) continue;
                    // Clamped to the region as floats, so that no conversion can overflow; truncation is
                    // floor above the region's first texel.
                    const int ix = gx < static_cast<float>(lx)
                                       ? lx
                                       : (gx >= static_cast<float>(hx) ? hx : static_cast<int>(gx));
                    const int iy = gy < static_cast<float>(ly)
                                       ? ly
                                       : (gy >= static_cast<float>(hy) ? hy : static_cast<int>(gy));
                    const uint8_t* t =
                        data + (static_cast<size_t>(iy) * static_cast<size_t>(tw) + static_cast<size_t>(ix)) * 4;
                    uint32_t a = op == 255 ? t[3] : mul255(t[3], op);
                    uint32_t r = t[0], g = t[1], b = t[2];
                    if (tinted) r = mul255(r, cr), g = mul255(g, cg), b = mul255(b, cb);
                    if (a != 255) r = mul255(r, a), g = mul255(g, a), b = mul255(b, a);
                    const size_t index = row + static_cast<size_t>(i);
                    if (!straight) {
                        canvas.put(index, r, g, b, a, mode);
                        continue;
                    }
                    if (a == 0) continue;
                    uint8_t* d = out + index * 4;
                    if (mode == BlendMode::NORMAL) {
                        if (a == 255) {
                            d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g),
                            d[2] = static_cast<uint8_t>(b);
                            d[3] = 255;
                        } else {
                            const uint32_t k = 255 - a;
                            d[0] = static_cast<uint8_t>(r + mul255(d[0], k));
                            d[1] = static_cast<uint8_t>(g + mul255(d[1], k));
                            d[2] = static_cast<uint8_t>(b + mul255(d[2], k));
                            d[3] = static_cast<uint8_t>(a + mul255(d[3], k));
                        }
                    } else {
                        uint32_t w;
                        w = d[0] + r, d[0] = static_cast<uint8_t>(w > 255 ? 255 : w);
                        w = d[1] + g, d[1] = static_cast<uint8_t>(w > 255 ? 255 : w);
                        w = d[2] + b, d[2] = static_cast<uint8_t>(w > 255 ? 255 : w);
                        w = d[3] + a, d[3] = static_cast<uint8_t>(w > 255 ? 255 : w);
                    }
                }
            };
            if (straight) {
                const int n = x1 - x0;
                // Often only the run's two ends read at the region's very edge (a turned picture's
                // border): they take the clamped path below, the pixels between them the fast one.
                if (n > 2 && fast(x0 + 1, n - 2, fx + sx, fy + sy)) {
                    const float last = static_cast<float>(n - 1);
                    pixels(x0, x0 + 1, fx, fy, u0, v0);
                    pixels(x1 - 1, x1, fx + sx * last, fy + sy * last, u0 + du * last, v0 + dv * last);
                    return;
                }
            }
            pixels(x0, x1, fx, fy, u0, v0);
        });
}

template <typename Keep>
void drawPlaceholder(const DrawContext& ctx, const Rect& box, const std::string& name, const Tint& tint,
                     const Rect& area, Keep&& keep) {
    const Color3B hue = placeholderTint(name);
    const PremulColor fill = premultiply(Color4B(hue, 110), tint.color, tint.opacity);
    Rect part = area;
    float x0 = std::max(area.getMinX(), box.getMinX()), x1 = std::min(area.getMaxX(), box.getMaxX());
    float y0 = std::max(area.getMinY(), box.getMinY()), y1 = std::min(area.getMaxY(), box.getMaxY());
    Canvas& canvas = ctx.canvas;
    if (x1 > x0 && y1 > y0) {
        part = Rect(x0, y0, x1 - x0, y1 - y0);
        Rasterizer::fillQuad(canvas, ctx.toDevice, part, [&](size_t i, float u, float v) {
            if (keep(u, v)) canvas.put(i, fill.r, fill.g, fill.b, fill.a, BlendMode::NORMAL);
        });
    }
    drawPlaceholderFrame(ctx, box, name, tint);
}

} // namespace eng
