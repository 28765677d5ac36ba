#pragma once
// A snake line that needs no row: x follows a tangent (far outside the screen at both ends, 500
// at half time) and y a sine wave round 350.
#include "fishing/fish/CurveMotion.h"

class SnakeMT : public CurveMotion {
public:
    static SnakeMT* create(float duration, bool flip);
    SnakeMT* clone() const override;
    const char* typeName() const override { return "SnakeMT"; }

protected:
    eng::Vec2 curvePoint(float T, float t) override;
};
