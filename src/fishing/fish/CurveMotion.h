#pragma once
// The frame of every curve motion of the curve swim-line table: each update computes the curve's
// point at the elapsed time, swaps its coordinates when the flip flag is set, negates it on a
// turned table, puts the node at the carried start point plus that point and turns it toward its
// motion. A curve point is thus an offset in screen points from where the fish stood when the
// motion started. The coefficients are copied from the row when the motion is made.
#include "fishing/fish/CarriedMotion.h"

class SwimLine2Config;

class CurveMotion : public CarriedMotion {
public:
    void update(float t) override;

    int getLineId() const { return lineId_; }
    bool isFlipped() const { return flip_; }

protected:
    bool initCurve(float duration, int lineId, bool flip);
    // The curve point (cx, cy) at T = t × duration seconds.
    virtual eng::Vec2 curvePoint(float T, float t) = 0;
    // Called after the node was placed (the speed-driving kinds use it).
    virtual void afterPlace(float /*T*/) {}

    // The row of a line id, null (with one log line) when it is missing or, when `kind` is not 0,
    // of another kind.
    static const SwimLine2Config* rowOf(int lineId, int kind, const char* motion);

    int lineId_ = 0;
    bool flip_ = false;
};

// A point (px, py) turned by an angle (given by its cosine and sine) and moved by (mx, my).
inline eng::Vec2 turnAndMove(float px, float py, float cosA, float sinA, float mx, float my) {
    return {px * cosA - py * sinA + mx, px * sinA + py * cosA + my};
}
