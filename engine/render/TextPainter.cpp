#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Label.h"
#include "engine/graphics/TextMetrics.h"
#include "engine/render/FontLibrary.h"
#include "engine/services/FileUtils.h"

namespace eng {

namespace {
const KeepAll kKeepAll;

float deviceScale(const AffineTransform& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (!(x1 > x0) || !(y1 > y0)) return Rect::ZERO;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// One face at one size on screen: what every glyph of a text is drawn with.
struct TextStyle {
    int face = -1;
    float fontSize = 0;  // node units
    float scale = 1;     // device pixels per node unit
    int pixelSize = 1;   // the size glyphs are rendered at
    float ascender = 0;  // node units
    float descender = 0; // node units, negative
};

TextStyle makeStyle(FontLibrary& fonts, int face, float fontSize, float scale) {
    TextStyle s;
    s.face = face;
    s.fontSize = fontSize;
    s.scale = scale > 0 ? scale : 1;
    s.pixelSize = clampedInt(std::round(fontSize * s.scale), 1, FontLibrary::kMaxPixelSize);
    FontLibrary::VerticalMetrics m = fonts.metrics(face, s.pixelSize);
    // Glyphs are rendered at a whole pixel size; map their pixels back at that size's scale.
    s.scale = static_cast<float>(s.pixelSize) / fontSize;
    s.ascender = m.ascender / s.scale;
    s.descender = m.descender / s.scale;
    return s;
}

// The baseline of a line whose top is `lineTop`: the face's ascent and descent centred in the
// line height.
float baselineFor(const TextStyle& s, float lineTop, float lineHeight) {
    return lineTop - (lineHeight - (s.ascender - s.descender)) / 2 - s.ascender;
}

// The pixels of one row of a glyph's box: each takes the colour of its bitmap pixel's coverage.
struct GlyphSpan {
    Canvas& canvas;
    uint8_t* frame;
    const uint16_t (*shades)[4]; // the premultiplied colour at each coverage
    const uint8_t* cov;
    int w, h;
    bool straight;  // blended straight onto the frame (no clip mask or stencil in the way)
    bool recording; // a stencil is being recorded

    // Straight onto the frame, as put() blends a normal source.
    void blend(size_t index, uint32_t c) const {
        const uint16_t* px = shades[c];
        const uint32_t a = px[3];
        if (a == 0) return;
        uint8_t* d = frame + index * 4;
        if (a == 255) {
            d[0] = static_cast<uint8_t>(px[0]), d[1] = static_cast<uint8_t>(px[1]);
            d[2] = static_cast<uint8_t>(px[2]), d[3] = 255;
            return;
        }
        const uint32_t keep = 255 - a;
        d[0] = static_cast<uint8_t>(px[0] + mul255(d[0], keep));
        d[1] = static_cast<uint8_t>(px[1] + mul255(d[1], keep));
        d[2] = static_cast<uint8_t>(px[2] + mul255(d[2], keep));
        d[3] = static_cast<uint8_t>(a + mul255(d[3], keep));
    }

    void operator()(size_t row, int x0, int x1, float u0, float v0, float du, float dv) const {
        int i = x0;
#if FISHHALL_RENDER_SSE2
        // Four pixels' bitmap positions a step, by the same float products and sums as one
        // pixel's below; four pixels without coverage (most of a glyph's box) are passed over at
        // once.
        if (straight && w < 32768 && h < 32768) {
            const __m128i wLast = _mm_set1_epi32(w - 1), hLast = _mm_set1_epi32(h - 1);
            const __m128i toIndex = _mm_set1_epi32(static_cast<int>((static_cast<uint32_t>(w) << 16) | 1u));
            const __m128 lanes = _mm_set_ps(3, 2, 1, 0);
            const __m128 vdu = _mm_set1_ps(du), vdv = _mm_set1_ps(dv), vu0 = _mm_set1_ps(u0), vv0 = _mm_set1_ps(v0);
            // Clamped to [0, last] as std::clamp does (a position too large for an int converts to
            // the lowest int, as the scalar conversion does here).
            auto clampTo = [](__m128i x, __m128i last) {
                x = _mm_and_si128(x, _mm_cmpgt_epi32(x, _mm_set1_epi32(-1)));
                const __m128i over = _mm_cmpgt_epi32(x, last);
                return _mm_or_si128(_mm_and_si128(over, last), _mm_andnot_si128(over, x));
            };
            auto lane = [](__m128i v, int n) {
                return static_cast<uint32_t>(_mm_cvtsi128_si32(n == 0   ? v
                                                               : n == 1 ? _mm_shuffle_epi32(v, 1)
                                                               : n == 2 ? _mm_shuffle_epi32(v, 2)
                                                                        : _mm_shuffle_epi32(v, 3)));
            };
            for (; i + 4 <= x1; i += 4) {
                const __m128 k = _mm_add_ps(_mm_set1_ps(static_cast<float>(i - x0)), lanes);
                const __m128i ix = clampTo(_mm_cvttps_epi32(_mm_add_ps(vu0, _mm_mul_ps(k, vdu))), wLast);
                const __m128i iy = clampTo(_mm_cvttps_epi32(_mm_add_ps(vv0, _mm_mul_ps(k, vdv))), hLast);
                // Both below 32768: one multiply-add takes ix + iy * w.
                const __m128i at = _mm_madd_epi16(_mm_or_si128(ix, _mm_slli_epi32(iy, 16)), toIndex);
                const uint32_t c0 = cov[lane(at, 0)], c1 = cov[lane(at, 1)], c2 = cov[lane(at, 2)],
                               c3 = cov[lane(at, 3)];
                if ((c0 | c1 | c2 | c3) == 0) continue;
                // The four blended at once with no branch: a shade adds onto the pixel kept by what
                // its alpha leaves (all of it at no coverage, none of it when opaque), as blend() does.
                uint8_t* d = frame + (row + static_cast<size_t>(i)) * 4;
                const __m128i zero = _mm_setzero_si128();
                const __m128i src01 = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(shades[c0])),
                                                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(shades[c1])));
                const __m128i src23 = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(shades[c2])),
                                                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(shades[c3])));
                const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
                auto over = [&](__m128i src, __m128i under) {
                    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255),
                                                       _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF));
                    return _mm_add_epi16(src, render_detail::mul255x8(under, keep));
                };
                const __m128i lo = over(src01, _mm_unpacklo_epi8(dst, zero));
                const __m128i hi = over(src23, _mm_unpackhi_epi8(dst, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));
            }
        }
#endif
        for (; i < x1; ++i) {
            const float k = static_cast<float>(i - x0);
            const float u = u0 + k * du, v = v0 + k * dv;
            const int ix = std::clamp(static_cast<int>(u), 0, w - 1);
            const int iy = std::clamp(static_cast<int>(v), 0, h - 1);
            const uint32_t c = cov[static_cast<size_t>(iy) * w + ix];
            const size_t index = row + static_cast<size_t>(i);
            if (straight) {
                blend(index, c);
                continue;
            }
            // No coverage changes no colour (most of a glyph's box); a stencil still counts it.
            const uint16_t* px = shades[c];
            if (c != 0 || recording) canvas.put(index, px[0], px[1], px[2], px[3], BlendMode::NORMAL);
        }
    }
};

// Draws one line of text from pen position x on `baseline`, each character centred in its
// metric cell, widened by `outline` pixels, keeping to `clip` (node space).
void drawGlyphRun(const DrawContext& ctx, const TextStyle& style, const std::string& text, float x, float baseline,
                  int outline, const PremulColor& color, const Rect& clip) {
    if (color.a == 0 && !ctx.canvas.isRecordingStencil()) return;
    Canvas& canvas = ctx.canvas;
    const bool recording = canvas.isRecordingStencil();
    const float ds = style.scale;
    // The colour at every coverage, premultiplied: what one glyph pixel puts.
    alignas(16) uint16_t shades[256][4];
#if FISHHALL_RENDER_SSE2
    {
        // Two coverages a step, as mul255 takes each product.
        const __m128i rgba = _mm_set_epi16(static_cast<short>(color.a), static_cast<short>(color.b),
                                           static_cast<short>(color.g), static_cast<short>(color.r),
                                           static_cast<short>(color.a), static_cast<short>(color.b),
                                           static_cast<short>(color.g), static_cast<short>(color.r));
        __m128i cov = _mm_set_epi16(1, 1, 1, 1, 0, 0, 0, 0);
        for (int c = 0; c < 256; c += 2, cov = _mm_add_epi16(cov, _mm_set1_epi16(2)))
            _mm_store_si128(reinterpret_cast<__m128i*>(shades[c]), render_detail::mul255x8(rgba, cov));
    }
#else
    for (uint32_t c = 0; c < 256; ++c) {
        shades[c][0] = static_cast<uint16_t>(mul255(color.r, c)),
        shades[c][1] = static_cast<uint16_t>(mul255(color.g, c));
        shades[c][2] = static_cast<uint16_t>(mul255(color.b, c)),
        shades[c][3] = static_cast<uint16_t>(mul255(color.a, c));
    }
#endif
    uint8_t* const frame = canvas.pixelData();
    for (const TextMetrics::Glyph& g : TextMetrics::decode(text)) {
        const float cell = TextMetrics::advance(g.codePoint, style.fontSize);
        const float cellX = x;
        x += cell;
        if (g.codePoint == ' ' || g.codePoint == '\t') continue;
        // The font's own advance decides whether the glyph must be narrowed to fit its cell.
        const GlyphBitmap* plain = ctx.fonts.glyph(style.face, g.codePoint, style.pixelSize);
        if (!plain) continue;
        int squeeze = FontLibrary::kSqueezeSteps;
        if (plain->advance / ds > cell && plain->advance > 0)
            squeeze = std::max(1, static_cast<int>(cell * ds / plain->advance * FontLibrary::kSqueezeSteps));
        const GlyphBitmap* bm = ctx.fonts.glyph(style.face, g.codePoint, style.pixelSize, outline, squeeze);
        if (!bm || bm->width <= 0 || bm->height <= 0) continue;
        const float adv = bm->advance / ds;
        const float pen = cellX + (cell - adv) / 2;
        // Bitmap pixels (x right, y down) to the node's space.
        AffineTransform toNode;
        toNode.a = 1 / ds;
        toNode.d = -1 / ds;
        toNode.tx = pen + static_cast<float>(bm->left) / ds;
        toNode.ty = baseline + static_cast<float>(bm->top) / ds;
        // The clip box in bitmap pixels.
        Rect local(0, 0, static_cast<float>(bm->width), static_cast<float>(bm->height));
        Rect clipLocal((clip.getMinX() - toNode.tx) / toNode.a, (toNode.ty - clip.getMaxY()) * ds,
                       clip.size.width / toNode.a, clip.size.height * ds);
        local = intersect(local, clipLocal);
        if (local.size.width <= 0) continue;
        const int w = bm->width, h = bm->height;
        const uint8_t* cov = bm->coverage.data();
        const bool straight = canvas.writesStraight();
        Rasterizer::fillQuadSpans(canvas, ctx.toDevice.concat(toNode), local,
                                  GlyphSpan{canvas, frame, shades, cov, w, h, straight, recording});
    }
}

void drawCharMap(Label& label, const DrawContext& ctx, float yTop) {
    Texture2D* tex = label.getCharMapTexture();
    if (!tex) return;
    const Size cs = label.getContentSize();
    const Tint tint{ctx.color, ctx.opacity};
    if (tex->isPlaceholder()) {
        Rect box(0, 0, cs.width, cs.height);
        drawPlaceholder(ctx, box, label.getFontName(), tint, box, kKeepAll);
        return;
    }
    const Size cell = label.getCharMapCell();
    const int cw = static_cast<int>(cell.width), ch = static_cast<int>(cell.height);
    if (cw <= 0 || ch <= 0) return;
    const int cols = tex->getPixelsWide() / cw, rows = tex->getPixelsHigh() / ch;
    if (cols <= 0 || rows <= 0) return;
    const Picture pic{tex,
                      Rect(0, 0, static_cast<float>(tex->getPixelsWide()), static_cast<float>(tex->getPixelsHigh())),
                      false};
    const float lh = label.getLineHeight();
    float lineTop = yTop;
    for (const Label::Line& line : label.getLines()) {
        float x = line.x;
        for (const TextMetrics::Glyph& g : TextMetrics::decode(line.text)) {
            const long index = static_cast<long>(g.codePoint) - label.getCharMapStart();
            if (index >= 0 && index < static_cast<long>(cols) * rows) {
                PicturePlacement at;
                at.src = Rect(static_cast<float>((index % cols) * cw), static_cast<float>((index / cols) * ch),
                              static_cast<float>(cw), static_cast<float>(ch));
                at.dst = Rect(x, lineTop - static_cast<float>(ch), static_cast<float>(cw), static_cast<float>(ch));
                drawPicture(ctx, pic, at, tint, BlendMode::NORMAL);
            }
            x += static_cast<float>(cw);
        }
        lineTop -= lh;
    }
}
} // namespace

void drawLabel(Label& label, const DrawContext& ctx) {
    const std::vector<Label::Line>& lines = label.getLines();
    if (lines.empty()) return;
    const Size cs = label.getContentSize();
    const float lh = label.getLineHeight();
    const float block = lh * static_cast<float>(lines.size());
    float yTop = cs.height;
    if (label.getVerticalAlignment() == TextVAlignment::CENTER) yTop = (cs.height + block) / 2;
    if (label.getVerticalAlignment() == TextVAlignment::BOTTOM) yTop = block;

    if (label.getFontKind() == Label::FontKind::CHAR_MAP) {
        drawCharMap(label, ctx, yTop);
        return;
    }
    const float fontSize = label.getFontSize();
    if (!(fontSize > 0)) return;
    int face = ctx.fonts.defaultFace();
    if (label.getFontKind() == Label::FontKind::TTF && !label.getFontName().empty()) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(label.getFontName());
        if (!path.empty()) face = ctx.fonts.faceFor(path);
    }
    if (face < 0) return;
    const TextStyle style = makeStyle(ctx.fonts, face, fontSize, deviceScale(ctx.toDevice));
    const float ds = style.scale;

    // Effects reach a little past the box; plain text stays inside it.
    const int outlinePx = label.isOutlineEnabled()
                              ? clampedInt(std::round(static_cast<float>(label.getOutlineSize()) * ds), 0, 32)
                              : 0;
    const int glowPx = label.isGlowEnabled() ? clampedInt(std::round(3 * ds), 1, 32) : 0;
    const Size shadow = label.isShadowEnabled() ? label.getShadowOffset() : Size::ZERO;
    float margin = static_cast<float>(std::max(outlinePx, glowPx)) / ds;
    margin += std::max(std::fabs(shadow.width), std::fabs(shadow.height));
    const Rect clip(-margin, -margin, cs.width + 2 * margin, cs.height + 2 * margin);
    // Nothing is drawn outside `clip`: rows of the frame it does not reach (the renderer draws
    // band by band) need neither the glyphs nor their look-ups.
    const Rect reach = ctx.toDevice.apply(clip);
    if (!(reach.getMaxY() >= static_cast<float>(ctx.canvas.rowBegin()) - 1) ||
        !(reach.getMinY() <= static_cast<float>(ctx.canvas.rowEnd()) + 1))
        return;

    struct Pass {
        Color4B color;
        Vec2 offset;
        int outline;
    };
    std::vector<Pass> passes;
    if (label.isShadowEnabled())
        passes.push_back({label.getShadowColor(), Vec2(shadow.width, shadow.height), outlinePx});
    if (label.isGlowEnabled()) {
        Color4B glow = label.getGlowColor();
        glow.a = static_cast<uint8_t>(glow.a / 2);
        passes.push_back({glow, Vec2::ZERO, glowPx});
    }
    if (outlinePx > 0) passes.push_back({label.getOutlineColor(), Vec2::ZERO, outlinePx});
    passes.push_back({label.getTextColor(), Vec2::ZERO, 0});

    for (const Pass& pass : passes) {
        const PremulColor color = premultiply(pass.color, ctx.color, ctx.opacity);
        float lineTop = yTop;
        for (const Label::Line& line : lines) {
            drawGlyphRun(ctx, style, line.text, line.x + pass.offset.x, baselineFor(style, lineTop, lh) + pass.offset.y,
                         pass.outline, color, clip);
            lineTop -= lh;
        }
    }
}

void drawCaption(const DrawContext& ctx, const std::string& text, const Rect& box, const Color4B& color,
                 const Tint& tint) {
    if (text.empty() || box.size.width <= 0 || box.size.height <= 0) return;
    const int face = ctx.fonts.defaultFace();
    if (face < 0) return;
    const float ds = deviceScale(ctx.toDevice);
    if (!(ds > 0)) return;
    // Sizes in device pixels: readable on screen whatever the node's scale, wrapped to the box
    // and made smaller until the lines fit its height.
    const float inset = 3 / ds;
    const Rect inner(box.getMinX() + inset, box.getMinY() + inset, box.size.width - 2 * inset,
                     box.size.height - 2 * inset);
    if (inner.size.width <= 0 || inner.size.height <= 0) return;
    float px = 12;
    std::vector<TextLine> lines;
    for (;; px -= 1) {
        float size = px / ds;
        lines = TextMetrics::layout(text, size, inner.size.width);
        if (TextMetrics::lineHeight(size) * static_cast<float>(lines.size()) <= inner.size.height || px <= 7) break;
    }
    const float size = px / ds;
    const float lh = TextMetrics::lineHeight(size);
    const TextStyle style = makeStyle(ctx.fonts, face, size, ds);
    const PremulColor c = premultiply(color, tint.color, tint.opacity);
    float lineTop = inner.getMidY() + lh * static_cast<float>(lines.size()) / 2;
    for (const TextLine& line : lines) {
        const float x = inner.getMidX() - line.width / 2;
        drawGlyphRun(ctx, style, line.text, x, baselineFor(style, lineTop, lh), 0, c, inner);
        lineTop -= lh;
    }
}

void registerTextPainters(NodeRenderer& painters) { painters.add<Label>(drawLabel, NodeRenderer::always<Label>); }

} // namespace eng
