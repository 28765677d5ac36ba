#pragma once
// Painters of plain shapes: colour layers and draw nodes (dots, segments, lines, polygons,
// rectangles and circles), and the fills and strokes the other painters share.
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/Rasterizer.h"

namespace eng {

class DrawNode;
class LayerColor;

// A premultiplied colour ready for Canvas::put.
struct PremulColor {
    uint32_t r = 0, g = 0, b = 0, a = 0;
};
// A straight colour tinted by the node's displayed colour and opacity.
PremulColor premultiply(const Color4B& color, const Color3B& tint, uint8_t opacity);
PremulColor premultiply(const Color4F& color, const Color3B& tint, uint8_t opacity);

// Fills device-space outlines (their union) with one colour.
void fillContours(Canvas& canvas, const std::vector<Rasterizer::Contour>& contours, const PremulColor& color,
                  BlendMode mode);
// A closed or open line through device-space points, `width` pixels wide.
void strokeDevicePolyline(Canvas& canvas, const std::vector<Vec2>& points, bool closed, float width,
                          const PremulColor& color, BlendMode mode);

void drawLayerColor(LayerColor& layer, const DrawContext& ctx);
void drawDrawNode(DrawNode& node, const DrawContext& ctx);

void registerShapePainters(NodeRenderer& painters);

} // namespace eng
