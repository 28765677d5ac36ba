/*
 * Turns colour layers and draw nodes into fills of one premultiplied colour on the canvas.
 * Outlines are built in node space, mapped to device pixels by the context's transform and handed
 * to the rasterizer as contours; strokes take the same path, as thick segments filled together.
 * Pixels are blended through Canvas::put, except for an opaque layer on an unmasked canvas, whose
 * rows are copied directly. The painters keep no state between calls, so the renderer may run them
 * for several bands at once.
 */
#include "engine/render/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/graphics/DrawNode.h"
#include "engine/scene/Layer.h"

namespace eng {

namespace {
uint32_t toByte(float f) { return static_cast<uint32_t>(std::lround(clampf(f, 0, 1) * 255.f)); }

// How finely a circle of `radiusPx` pixels is cut into a polygon.
int circleSegments(float radiusPx) { return clampedInt(radiusPx * 1.5f, 12, 180); }

// The device scale of a transform (the length one node unit takes on screen, on average).
float deviceScale(const AffineTransform& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

std::vector<Vec2> toDevice(const AffineTransform& m, const std::vector<Vec2>& pts) {
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (const Vec2& p : pts) out.push_back(m.apply(p));
    return out;
}

// The vertices of a draw-node circle: `segments` points from `angle`, stretched by the scales.
std::vector<Vec2> circlePoints(const DrawNode::Primitive& p, float radiusPx) {
    // Fewer than 3 segments enclose no area, so the count then comes from the size on screen: a
    // radius of 40 pixels gives 60 points. The cap bounds the work for a huge requested count.
    unsigned n = p.segments >= 3 ? p.segments : static_cast<unsigned>(circleSegments(radiusPx));
    n = std::min(n, 4096u);
    std::vector<Vec2> pts;
    pts.reserve(n);
    const Vec2 c = p.points[0];
    for (unsigned i = 0; i < n; ++i) {
        // The last point stops one step short of the full turn, so the first vertex is not
        // repeated when the contour closes.
        float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(n) + p.angle;
        pts.push_back(Vec2(c.x + p.radius * std::cos(t) * p.scaleX, c.y + p.radius * std::sin(t) * p.scaleY));
    }
    return pts;
}
} // namespace

PremulColor premultiply(const Color4B& c, const Color3B& tint, uint8_t opacity) {
    PremulColor p;
    // Alpha comes first because the colour channels are scaled by the final alpha, opacity
    // included. White at alpha 128, tinted 128 and at full opacity, ends with a = 128 and channels
    // of about 64.
    p.a = mul255(c.a, opacity);
    p.r = mul255(mul255(c.r, tint.r), p.a);
    p.g = mul255(mul255(c.g, tint.g), p.a);
    p.b = mul255(mul255(c.b, tint.b), p.a);
    return p;
}

PremulColor premultiply(const Color4F& c, const Color3B& tint, uint8_t opacity) {
    return premultiply(Color4B(static_cast<uint8_t>(toByte(c.r)), static_cast<uint8_t>(toByte(c.g)),
                               static_cast<uint8_t>(toByte(c.b)), static_cast<uint8_t>(toByte(c.a))),
                       tint, opacity);
}

void fillContours(Canvas& canvas, const std::vector<Rasterizer::Contour>& contours, const PremulColor& c,
                  BlendMode mode) {
    // One fillPath call takes all the contours, so a pixel under several of them is blended once.
    // `row` is the index of the row's first pixel, and x1 is exclusive.
    Rasterizer::fillPath(canvas, contours, [&](size_t row, int x0, int x1) {
        for (int x = x0; x < x1; ++x) canvas.put(row + static_cast<size_t>(x), c.r, c.g, c.b, c.a, mode);
    });
}

void strokeDevicePolyline(Canvas& canvas, const std::vector<Vec2>& pts, bool closed, float width,
                          const PremulColor& color, BlendMode mode) {
    if (pts.empty()) return;
    std::vector<Rasterizer::Contour> strokes;
    // A lone point has no edge for the loop below, so it goes in as a segment of zero length.
    if (pts.size() == 1) strokes.push_back(Rasterizer::thickSegment(pts[0], pts[0], width));
    for (size_t i = 0; i + 1 < pts.size(); ++i) strokes.push_back(Rasterizer::thickSegment(pts[i], pts[i + 1], width));
    // With two points the closing edge would only retrace the first one.
    if (closed && pts.size() > 2) strokes.push_back(Rasterizer::thickSegment(pts.back(), pts.front(), width));
    fillContours(canvas, strokes, color, mode);
}

void drawLayerColor(LayerColor& layer, const DrawContext& ctx) {
    const Size s = layer.getContentSize();
    // The layer's colour is the node's own: white tinted by the displayed colour.
    PremulColor c = premultiply(Color4B::WHITE, ctx.color, ctx.opacity);
    BlendMode mode = layer.isBlendAdditive() ? BlendMode::ADDITIVE : BlendMode::NORMAL;
    Canvas& canvas = ctx.canvas;
    // Copying is right only when the source replaces the pixel outright: full alpha, normal
    // blending, and no clip mask or stencil that put() must honour.
    const bool opaqueFill = c.a == 255 && mode == BlendMode::NORMAL && canvas.writesStraight();
    uint8_t* out = canvas.pixelData();
    // An opaque fill copies a row of its colour a block at a time.
    constexpr int kBlock = 64;
    uint8_t block[kBlock * 4];
    // Alpha is fixed at 255 because the block is read only when opaqueFill holds.
    for (int k = 0; k < kBlock; ++k) {
        block[k * 4] = static_cast<uint8_t>(c.r), block[k * 4 + 1] = static_cast<uint8_t>(c.g);
        block[k * 4 + 2] = static_cast<uint8_t>(c.b), block[k * 4 + 3] = 255;
    }
    Rasterizer::fillQuadSpans(canvas, ctx.toDevice, Rect(0, 0, s.width, s.height),
                              [&](size_t row, int x0, int x1, float, float, float, float) {
                                  if (opaqueFill) {
                                      // The last copy is cut to what remains: a span of 150 pixels
                                      // is copied as 64, 64 and 22. Nothing here checks bounds, so
                                      // the spans must already lie within the canvas and its row
                                      // window.
                                      for (int x = x0; x < x1; x += kBlock)
                                          std::memcpy(out + (row + static_cast<size_t>(x)) * 4, block,
                                                      static_cast<size_t>(std::min(kBlock, x1 - x)) * 4);
                                      return;
                                  }
                                  for (int x = x0; x < x1; ++x)
                                      canvas.put(row + static_cast<size_t>(x), c.r, c.g, c.b, c.a, mode);
                              });
}

void drawDrawNode(DrawNode& node, const DrawContext& ctx) {
    const AffineTransform& m = ctx.toDevice;
    // An average for uneven scales (2 by 8 gives 4), used just for circle fineness and border
    // width; the points go through the full transform.
    const float scale = deviceScale(m);
    const BlendMode mode = blendModeFor(node.getBlendFunc());
    Canvas& canvas = ctx.canvas;
    for (const DrawNode::Primitive& p : node.getPrimitives()) {
        // The cases below read points[0] without checking.
        if (p.points.empty()) continue;
        const PremulColor fill = premultiply(p.fillColor, ctx.color, ctx.opacity);
        const PremulColor line = premultiply(p.borderColor, ctx.color, ctx.opacity);
        switch (p.kind) {
        case DrawNode::Kind::DOT: {
            int n = circleSegments(p.radius * scale);
            // The ellipse is made in node space and then mapped, so an uneven scale or skew
            // distorts the dot with its node.
            fillContours(canvas, {toDevice(m, Rasterizer::ellipse(p.points[0], p.radius, p.radius, n))}, fill, mode);
            break;
        }
        case DrawNode::Kind::SEGMENT: {
            if (p.points.size() < 2) break;
            // A band of the segment's width with round ends, in the node's own space.
            const Vec2 a = p.points[0], b = p.points[1];
            std::vector<Rasterizer::Contour> parts;
            Vec2 d = b - a;
            float len = d.length();
            // Equal ends would divide by zero; without the band, the two round ends coincide and
            // leave a dot. From (0, 0) to (10, 0) with radius 2, `across` is (0, 2), so the band
            // spans y from -2 to 2.
            if (len > 0) {
                Vec2 across = Vec2(-d.y, d.x) / len * p.radius;
                parts.push_back(toDevice(m, {a - across, b - across, b + across, a + across}));
            }
            int n = circleSegments(p.radius * scale);
            for (const Vec2& end : {a, b})
                parts.push_back(toDevice(m, Rasterizer::ellipse(end, p.radius, p.radius, n)));
            // Band and ends are filled together, so a translucent segment is not blended twice
            // where they overlap.
            fillContours(canvas, parts, line, mode);
            break;
        }
        case DrawNode::Kind::LINE:
            // The width is in device pixels, so the line stays 1 pixel wide at any node scale.
            if (p.points.size() >= 2) strokeDevicePolyline(canvas, toDevice(m, p.points), false, 1, line, mode);
            break;
        case DrawNode::Kind::POLYGON: {
            std::vector<Vec2> dev = toDevice(m, p.points);
            if (p.filled) {
                fillContours(canvas, {dev}, fill, mode);
                // Drawn after the fill to lie over its edge. A borderWidth of 1.5 at scale 2
                // strokes 6 pixels, and the floor of 1 keeps a shrunken border from thinning away.
                if (p.borderWidth > 0 && p.borderColor.a > 0) {
                    // The border is centred on the edges, its width on each side.
                    strokeDevicePolyline(canvas, dev, p.closed, std::max(1.f, 2 * p.borderWidth * scale), line, mode);
                }
            } else {
                strokeDevicePolyline(canvas, dev, p.closed, 1, line, mode);
            }
            break;
        }
        case DrawNode::Kind::RECT: {
            if (p.points.size() < 2) break;
            const Vec2 o = p.points[0], e = p.points[1];
            // All four corners are mapped, in order around the outline, so a rotated node gets a
            // tilted rectangle.
            std::vector<Vec2> dev = toDevice(m, {o, Vec2(e.x, o.y), e, Vec2(o.x, e.y)});
            if (p.filled)
                fillContours(canvas, {dev}, fill, mode);
            else
                strokeDevicePolyline(canvas, dev, true, 1, line, mode);
            break;
        }
        case DrawNode::Kind::CIRCLE: {
            std::vector<Vec2> dev = toDevice(m, circlePoints(p, p.radius * scale));
            if (p.filled) {
                fillContours(canvas, {dev}, fill, mode);
            } else {
                strokeDevicePolyline(canvas, dev, true, 1, line, mode);
                // dev[0] is the vertex at the primitive's own angle, so this radius turns with it.
                if (p.lineToCenter && !dev.empty())
                    strokeDevicePolyline(canvas, {dev[0], m.apply(p.points[0])}, false, 1, line, mode);
            }
            break;
        }
        }
    }
}

void registerShapePainters(NodeRenderer& painters) {
    // The second argument lets these calls be replayed on several threads; a painter without it
    // makes the renderer replay the whole frame on one.
    painters.add<LayerColor>(drawLayerColor, NodeRenderer::always<LayerColor>);
    painters.add<DrawNode>(drawDrawNode, NodeRenderer::always<DrawNode>);
}

} // namespace eng
