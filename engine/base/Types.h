/*
 * Small value types for points, sizes, rectangles, colours and 2D transforms, copied freely and
 * owning no resources. Simple arithmetic is inline here, while the longer operations and the named
 * constants are defined in Types.cpp. A rectangle derives its edges from its origin and size, and
 * a transform maps points or whole rectangles. Vec2's angle methods use radians counter-clockwise,
 * whereas AffineTransform::rotate takes clockwise degrees, so convert and flip the sign when
 * passing an angle between them.
 */
#pragma once
// Geometry and colour value types. Coordinates: origin bottom-left, y up; angles in degrees,
// rotation clockwise.
#include <cmath>
#include <cstdint>
#include <string>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked; zero gives infinities or NaN with IEEE floats.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison, so values reached by different arithmetic can differ in the last bit;
    // fuzzyEquals allows a tolerance.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when `o` lies counter-clockwise of this vector, negative when clockwise, zero when
    // parallel: (1,0) with (0,1) gives 1.
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Unit vector; the zero vector stays zero.
    Vec2 getNormalized() const;
    void normalize() { *this = getNormalized(); }
    // Angle of the vector in radians, counter-clockwise from +x (atan2).
    float getAngle() const { return std::atan2(y, x); }
    // Signed angle in radians from this vector to another.
    float getAngle(const Vec2& other) const;
    Vec2 getMidpoint(const Vec2& o) const { return {(x + o.x) * 0.5f, (y + o.y) * 0.5f}; }
    // `t` is not clamped: from (0,0) to (10,20), 0.25 gives (2.5,5) and 1.5 overshoots to (15,30).
    Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }
    // This point rotated about `pivot` by `radians` counter-clockwise.
    Vec2 rotateByAngle(const Vec2& pivot, float radians) const;
    // Each axis is tested on its own, limit included, so with variance 1 an offset of (1,1) passes
    // although its length is about 1.41.
    bool fuzzyEquals(const Vec2& o, float variance) const {
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }
    static Vec2 forAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }

    // Segment intersection: whether segments A-B and C-D cross (end points included).
    static bool isSegmentIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D);
    // The crossing point of lines A-B and C-D, or (0,0) when they are parallel.
    static Vec2 getIntersectPoint(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D);
    // Line A-B against line C-D: writes the parameters along each; false when parallel.
    static bool isLineIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D, float* S = nullptr,
                                float* T = nullptr);

    // Vec2 is incomplete inside its own body, so constants of its type can only be declared here
    // and need a definition in a source file.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    static const Size ZERO;
};

// Stores the bottom-left corner and the extent; the edges are computed on each call. The tests
// below expect non-negative sizes: with a width of -5 the right edge falls left of the origin and
// containsPoint rejects every point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }
    bool equals(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator==(const Rect& o) const { return equals(o); }
    // Edges included.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& o) const {
        // Looks for a gap on either axis. Shared edges count as meeting: (0,0,10,10) and
        // (10,0,5,5) intersect because 10 < 10 is false.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& o) const;
    static const Rect ZERO;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY, MAGENTA;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Explicit, so gaining an alpha has to be spelled out and cannot happen in a silent
    // conversion.
    explicit constexpr Color4B(const Color3B& c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY, MAGENTA;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0..255 onto 0..1, so 255 becomes exactly 1 and 127 about 0.498. Components given
    // directly as floats are not range-checked.
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    explicit Color4F(const Color3B& c, float a_ = 1) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(a_) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static const Color4F WHITE, BLACK, RED, GREEN, BLUE;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct AffineTransform {
    // The defaults form the identity, which the builder methods rely on when they set only some
    // fields. Before translation, (a,b) is where the x unit vector lands and (c,d) where the y one
    // does.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static const AffineTransform IDENTITY;

    // Includes the translation, so it suits positions; a direction would pick up tx and ty.
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // `this` applied after `other`: result(p) = this(other(p)).
    AffineTransform concat(const AffineTransform& other) const;
    // A determinant smaller than 1e-12 in magnitude, as with a scale of 0 on one axis, gives
    // IDENTITY, which the caller cannot tell from a real result.
    AffineTransform inverse() const;
    // These builders return a new transform and leave this one as it was.
    AffineTransform translate(float x, float y) const;    // translation applied first
    AffineTransform scale(float sx, float sy) const;      // scale applied first
    AffineTransform rotate(float clockwiseDegrees) const; // rotation applied first
    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

inline float degreesToRadians(float deg) { return deg * 0.01745329252f; }
inline float radiansToDegrees(float rad) { return rad * 57.29577951f; }
// `lo` must not exceed `hi`. NaN fails both comparisons and is returned as it is.
inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

std::string toString(const Vec2& v);
std::string toString(const Size& s);
std::string toString(const Rect& r);

} // namespace eng
