/*
 * Records shapes as primitives instead of drawing them. Each draw call appends one entry to the
 * list, in call order, with the fields its kind needs filled in and the rest left at their
 * defaults. Filled shapes carry their colour in fillColor; segments, lines and outlines carry it
 * in borderColor. getDrawnBounds walks the same list to work out the area covered.
 */
#include "engine/graphics/DrawNode.h"

#include <algorithm>

namespace eng {

namespace {
// Takes the points by value and moves them in, so a caller's temporary list is not copied again.
DrawNode::Primitive primitive(DrawNode::Kind kind, std::vector<Vec2> points) {
    DrawNode::Primitive p;
    p.kind = kind;
    p.points = std::move(points);
    return p;
}
} // namespace

DrawNode* DrawNode::create() { return createNode<DrawNode>(); }

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
    Primitive p = primitive(Kind::DOT, {pos});
    p.radius = radius;
    p.filled = true;
    p.fillColor = color;
    primitives_.push_back(std::move(p));
}

// The colour goes into borderColor and filled stays false, though a segment has thickness: radius
// is half its width.
void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Primitive p = primitive(Kind::SEGMENT, {from, to});
    p.radius = radius;
    p.borderColor = color;
    primitives_.push_back(std::move(p));
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive p = primitive(Kind::LINE, {origin, destination});
    p.borderColor = color;
    primitives_.push_back(std::move(p));
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // A null array or a count below 1 adds nothing. Otherwise the vertices are copied, so the
    // caller's array may go away after the call.
    if (!verts || count <= 0) return;
    Primitive p = primitive(Kind::POLYGON, std::vector<Vec2>(verts, verts + count));
    p.filled = true;
    p.fillColor = fillColor;
    p.borderWidth = borderWidth;
    p.borderColor = borderColor;
    primitives_.push_back(std::move(p));
}

void DrawNode::drawPolygon(const std::vector<Vec2>& verts, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // An empty vector may give a null pointer here; the other overload returns early for it.
    drawPolygon(verts.data(), static_cast<int>(verts.size()), fillColor, borderWidth, borderColor);
}

void DrawNode::drawSolidPoly(const Vec2* verts, int count, const Color4F& color) {
    // Width 0 and a fully transparent colour stand for no border.
    drawPolygon(verts, count, color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawPoly(const Vec2* verts, int count, bool closePolygon, const Color4F& color) {
    if (!verts || count <= 0) return;
    Primitive p = primitive(Kind::POLYGON, std::vector<Vec2>(verts, verts + count));
    p.borderWidth = 1;
    p.borderColor = color;
    // Matters for outlines: with three vertices, true gives three edges and false gives two.
    p.closed = closePolygon;
    primitives_.push_back(std::move(p));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // The corners are stored as given, not sorted, so origin may lie right of or above
    // destination. getDrawnBounds copes with either order.
    Primitive p = primitive(Kind::RECT, {origin, destination});
    p.borderWidth = 1;
    p.borderColor = color;
    primitives_.push_back(std::move(p));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive p = primitive(Kind::RECT, {origin, destination});
    p.filled = true;
    p.fillColor = color;
    primitives_.push_back(std::move(p));
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                          const Color4F& color) {
    // Scale 1 on both axes keeps the circle round; the longer overload can make it an ellipse.
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1, 1, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                          float scaleX, float scaleY, const Color4F& color) {
    Primitive p = primitive(Kind::CIRCLE, {center});
    p.radius = radius;
    p.angle = angle;
    p.segments = segments;
    p.lineToCenter = drawLineToCenter;
    p.scaleX = scaleX;
    p.scaleY = scaleY;
    p.borderWidth = 1;
    p.borderColor = color;
    primitives_.push_back(std::move(p));
}

// Unlike drawCircle, this leaves borderWidth at 0, both scales at 1 and the line to the centre
// off.
void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color) {
    Primitive p = primitive(Kind::CIRCLE, {center});
    p.radius = radius;
    p.angle = angle;
    p.segments = segments;
    p.filled = true;
    p.fillColor = color;
    primitives_.push_back(std::move(p));
}

// Grows one box over the extents of all primitives. A dot at (10, 10) with radius 3 spans 7 to 13
// on both axes; with a line from (0, 0) to (5, 20) the result is origin (0, 0), size 13 by 20.
// Border widths are not counted.
Rect DrawNode::getDrawnBounds() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    auto add = [&](float x, float y) {
        // The first point sets all four limits. Starting from the zeros above would pull the
        // origin into the box of shapes that lie far from it.
        if (!any) {
            minX = maxX = x;
            minY = maxY = y;
            any = true;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    for (const Primitive& p : primitives_) {
        if (p.kind == Kind::DOT || p.kind == Kind::CIRCLE) {
            float rx = p.radius * (p.kind == Kind::CIRCLE ? p.scaleX : 1);
            float ry = p.radius * (p.kind == Kind::CIRCLE ? p.scaleY : 1);
            // Adding both opposite corners also handles a negative scale, since the minimum and
            // maximum sort them out.
            add(p.points[0].x - rx, p.points[0].y - ry);
            add(p.points[0].x + rx, p.points[0].y + ry);
        } else {
            // Only segments have thickness here: one from (0, 0) to (10, 0) with radius 2 gives
            // origin (-2, -2), size 14 by 4.
            float pad = p.kind == Kind::SEGMENT ? p.radius : 0;
            for (const Vec2& v : p.points) {
                add(v.x - pad, v.y - pad);
                add(v.x + pad, v.y + pad);
            }
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect::ZERO;
}

std::string DrawNode::describe() const { return "primitives=" + std::to_string(primitives_.size()); }

} // namespace eng
