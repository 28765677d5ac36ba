/*
 * Computes a fixed snake-shaped path from the elapsed time alone, passing line id 0 because no
 * config row is read.
 */
#include "fishing/fish/SnakeMT.h"

#include <cmath>

SnakeMT* SnakeMT::create(float duration, bool flip) {
    auto* m = new SnakeMT();
    m->initCurve(duration, 0, flip);
    m->autorelease();
    return m;
}

SnakeMT* SnakeMT::clone() const { return create(duration_, flip_); }

eng::Vec2 SnakeMT::curvePoint(float T, float t) {
    // a runs from 0 to π over the motion.
    const float a = duration_ > 0 ? T * static_cast<float>(M_PI / static_cast<double>(duration_))
                                  : t * static_cast<float>(M_PI);
    // A quarter of the way a is π/4, which gives x = 600 and y = 400; at half time a is π/2, which
    // gives x = 500 and y = 350.
    const float x = std::tan(static_cast<float>(1.5707963267948966 - static_cast<double>(a))) * 100.0f + 500.0f;
    const float y = std::sin(2.0f * a) * 50.0f + 350.0f;
    return {x, y};
}
