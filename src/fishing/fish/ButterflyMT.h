#pragma once
// Two polar curves, each turned by the row's angle coe4 and moved by (coe5, coe6): ButterflyMT
// draws the butterfly curve e^cos θ − 2 cos 4θ − sin⁵(θ/12) scaled by x0; HandMT a trembling
// spiral scaled by 5·x0.
#include "fishing/fish/CurveMotion.h"

class ButterflyMT : public CurveMotion {
public:
    // Null when the line has no row of kind 12.
    static ButterflyMT* create(float duration, int lineId, bool flip);
    ButterflyMT* clone() const override;
    const char* typeName() const override { return "ButterflyMT"; }

protected:
    bool initPolar(float duration, int lineId, bool flip, int kind, const char* motion, float scaleFactor);
    eng::Vec2 curvePoint(float T, float t) override;

    float rate_ = 0, phase_ = 0, offX_ = 0, offY_ = 0;
    float cosA_ = 1, sinA_ = 0, moveX_ = 0, moveY_ = 0;
    float scale_ = 0;
};

class HandMT : public ButterflyMT {
public:
    // Null when the line has no row of kind 13.
    static HandMT* create(float duration, int lineId, bool flip);
    HandMT* clone() const override;
    const char* typeName() const override { return "HandMT"; }

protected:
    eng::Vec2 curvePoint(float T, float t) override;
};
