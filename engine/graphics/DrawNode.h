#pragma once
// Shapes drawn in the node's own space, kept as a list of primitives for a drawing backend (and
// for tests to read): dots, segments, lines, polygons, rectangles and circles.
#include <vector>

#include "engine/graphics/BlendFunc.h"
#include "engine/scene/Node.h"

namespace eng {

class DrawNode : public Node {
public:
    enum class Kind { DOT, SEGMENT, LINE, POLYGON, RECT, CIRCLE };

    struct Primitive {
        Kind kind = Kind::DOT;
        std::vector<Vec2> points;     // dot/circle: centre; segment/line: ends; rect: origin, dest; polygon: vertices
        float radius = 0;             // dot, circle; the half width of a segment
        float scaleX = 1, scaleY = 1; // circle
        float angle = 0;              // circle, radians
        unsigned segments = 0;        // circle
        bool lineToCenter = false;
        bool filled = false;
        bool closed = true; // polygon: the last vertex joins the first
        Color4F fillColor;
        float borderWidth = 0;
        Color4F borderColor;
    };

    static DrawNode* create();
    bool init() override { return true; }

    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const std::vector<Vec2>& verts, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* verts, int count, const Color4F& color);
    void drawPoly(const Vec2* verts, int count, bool closePolygon, const Color4F& color);
    // Corners `origin` and `destination`.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color);
    void clear() { primitives_.clear(); }

    const std::vector<Primitive>& getPrimitives() const { return primitives_; }
    // The box around every primitive, in the node's space (Rect::ZERO when empty).
    Rect getDrawnBounds() const;

    void setBlendFunc(const BlendFunc& f) { blendFunc_ = f; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    const char* typeName() const override { return "DrawNode"; }
    std::string describe() const override;

private:
    std::vector<Primitive> primitives_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace eng
