/*
 * Reads four coefficients from the line's row once and then evaluates them at the elapsed time, so
 * x stays constant while y follows a parabola in time.
 */
#include "fishing/fish/VerticalUAMT.h"

#include "data/SwimLine2Config.h"

VerticalUAMT* VerticalUAMT::create(float duration, int lineId, bool flip) {
    auto* m = new VerticalUAMT();
    m->initCurve(duration, lineId, flip);
    const SwimLine2Config* row = rowOf(lineId, 11, "VerticalUAMT");
    if (!row) {
        // Not yet autoreleased, so it is deleted by hand.
        delete m;
        return nullptr;
    }
    m->speed_ = row->coe0;
    m->accel_ = row->coe1;
    m->x_ = row->coe2;
    m->y_ = row->coe3;
    m->autorelease();
    return m;
}

VerticalUAMT* VerticalUAMT::clone() const { return create(duration_, lineId_, flip_); }

eng::Vec2 VerticalUAMT::curvePoint(float T, float) { return {x_, y_ + speed_ * T + accel_ * T * T / 2.0f}; }
