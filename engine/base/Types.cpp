/*
 * Defines the shared geometry and colour constants and the longer maths behind the value types.
 * Segment tests and crossing points go through one line solver, and vector angles build on
 * normalised dot and cross products. The transform helpers each build a small matrix and hand it
 * to concat, which settles the multiplication order. Nothing here keeps changing state.
 */
#include "engine/base/Types.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>

namespace eng {

// The constexpr constructors let these constants be initialised at compile time, so static objects
// in other source files can read them during start-up.
const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0, 1);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1, 0);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0);
const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);

const Color3B Color3B::WHITE(255, 255, 255), Color3B::BLACK(0, 0, 0), Color3B::RED(255, 0, 0),
    Color3B::GREEN(0, 255, 0), Color3B::BLUE(0, 0, 255), Color3B::YELLOW(255, 255, 0), Color3B::ORANGE(255, 127, 0),
    Color3B::GRAY(166, 166, 166), Color3B::MAGENTA(255, 0, 255);
const Color4B Color4B::WHITE(255, 255, 255, 255), Color4B::BLACK(0, 0, 0, 255), Color4B::RED(255, 0, 0, 255),
    Color4B::GREEN(0, 255, 0, 255), Color4B::BLUE(0, 0, 255, 255), Color4B::YELLOW(255, 255, 0, 255),
    Color4B::ORANGE(255, 127, 0, 255), Color4B::GRAY(166, 166, 166, 255), Color4B::MAGENTA(255, 0, 255, 255);
const Color4F Color4F::WHITE(1, 1, 1, 1), Color4F::BLACK(0, 0, 0, 1), Color4F::RED(1, 0, 0, 1),
    Color4F::GREEN(0, 1, 0, 1), Color4F::BLUE(0, 0, 1, 1);
const AffineTransform AffineTransform::IDENTITY{};

Vec2 Vec2::getNormalized() const {
    float len = length();
    // Also catches vectors shorter than about 1.2e-7, which come back unchanged rather than at
    // unit length. Dividing by a zero length would give NaN.
    if (len < FLT_EPSILON) return *this;
    return {x / len, y / len};
}

float Vec2::getAngle(const Vec2& other) const {
    Vec2 a = getNormalized(), b = other.getNormalized();
    // cross carries the sine and dot the cosine, so atan2 yields the signed angle: from (1,0) to
    // (0,1) they are 1 and 0, giving +pi/2.
    float angle = std::atan2(a.cross(b), a.dot(b));
    if (std::fabs(angle) < FLT_EPSILON) return 0.f;
    return angle;
}

Vec2 Vec2::rotateByAngle(const Vec2& pivot, float radians) const {
    float s = std::sin(radians), c = std::cos(radians);
    Vec2 d = *this - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

bool Vec2::isLineIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D, float* S, float* T) {
    // Solve A + s(B-A) = C + t(D-C).
    Vec2 r = B - A, q = D - C;
    // Crossing both sides with q removes t, and crossing with r removes s, which leaves one
    // division by this value for each. It is zero for parallel lines, and S and T are then left
    // untouched.
    float denom = r.cross(q);
    if (std::fabs(denom) < FLT_EPSILON) return false;
    Vec2 ac = C - A;
    if (S) *S = ac.cross(q) / denom;
    if (T) *T = ac.cross(r) / denom;
    return true;
}

bool Vec2::isSegmentIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D) {
    float s = 0, t = 0;
    if (isLineIntersect(A, B, C, D, &s, &t)) return s >= 0 && s <= 1 && t >= 0 && t <= 1;
    // Parallel: they meet only when collinear and overlapping.
    Vec2 r = B - A;
    if (std::fabs(r.cross(C - A)) > FLT_EPSILON) return false;
    float len2 = r.lengthSquared();
    if (len2 < FLT_EPSILON) return A.fuzzyEquals(C, FLT_EPSILON) || A.fuzzyEquals(D, FLT_EPSILON);
    // Projects C and D onto A-B as fractions of its length. With A=(0,0), B=(4,0), C=(6,0),
    // D=(2,0) this gives 1.5 and 0.5, swapped to 0.5..1.5, which overlaps 0..1.
    float t0 = (C - A).dot(r) / len2, t1 = (D - A).dot(r) / len2;
    if (t0 > t1) std::swap(t0, t1);
    return t1 >= 0 && t0 <= 1;
}

Vec2 Vec2::getIntersectPoint(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D) {
    float s = 0, t = 0;
    if (isLineIntersect(A, B, C, D, &s, &t)) return A + (B - A) * s;
    return Vec2::ZERO;
}

// A zero-sized rectangle still counts as a point: joining Rect::ZERO with (10,10,5,5) gives
// (0,0,15,15).
Rect Rect::unionWithRect(const Rect& o) const {
    float minX = std::min(getMinX(), o.getMinX()), minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX()), maxY = std::max(getMaxY(), o.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed because a rotation can make any of them the extreme: (0,0,2,1)
    // turned 90 degrees clockwise becomes about (0,-2,1,2).
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return IDENTITY;
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The inverse must also undo the translation, so the old offset is passed through the inverted
    // matrix and negated.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

AffineTransform AffineTransform::translate(float x, float y) const {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    // concat runs the offset through this matrix: on a transform scaled by 2, translate(3,0) adds
    // 6 to tx.
    return concat(t);
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    AffineTransform s;
    s.a = sx;
    s.d = sy;
    return concat(s);
}

AffineTransform AffineTransform::rotate(float clockwiseDegrees) const {
    float rad = degreesToRadians(clockwiseDegrees);
    float cs = std::cos(rad), sn = std::sin(rad);
    AffineTransform r;
    r.a = cs;
    // With these signs 90 degrees takes (1,0) to (0,-1), which is clockwise with y up.
    r.b = -sn;
    r.c = sn;
    r.d = cs;
    return concat(r);
}

std::string toString(const Vec2& v) {
    char buf[64];
    // %g keeps six significant digits, so 1234567 prints as 1.23457e+06 and the text may not read
    // back exactly.
    std::snprintf(buf, sizeof buf, "(%g,%g)", v.x, v.y);
    return buf;
}

std::string toString(const Size& s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%gx%g", s.width, s.height);
    return buf;
}

std::string toString(const Rect& r) { return toString(r.origin) + " " + toString(r.size); }

} // namespace eng
