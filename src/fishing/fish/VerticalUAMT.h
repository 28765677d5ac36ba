#pragma once
// An accelerated move along y at a fixed x: (coe2, coe3 + coe0·T + coe1·T²/2).
#include "fishing/fish/CurveMotion.h"

class VerticalUAMT : public CurveMotion {
public:
    // Null when the line has no row of kind 11.
    static VerticalUAMT* create(float duration, int lineId, bool flip);
    VerticalUAMT* clone() const override;
    const char* typeName() const override { return "VerticalUAMT"; }

protected:
    eng::Vec2 curvePoint(float T, float t) override;

    float speed_ = 0, accel_ = 0, x_ = 0, y_ = 0;
};
