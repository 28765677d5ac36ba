#pragma once
// Two spiral-like curves of the curve swim-line table, each turned by the row's angle coe2 and
// moved by (coe3, coe4): WoniuMT winds a snail-shell spiral inward as θ runs from 2π down to 0;
// DKEYXMT runs along a folium of Descartes.
#include "fishing/fish/CurveMotion.h"

class WoniuMT : public CurveMotion {
public:
    // Null when the line has no row of kind 4.
    static WoniuMT* create(float duration, int lineId, bool flip);
    WoniuMT* clone() const override;
    const char* typeName() const override { return "WoniuMT"; }

protected:
    bool initTurned(float duration, int lineId, bool flip, int kind, const char* motion);
    eng::Vec2 curvePoint(float T, float t) override;

    float coe0_ = 0, coe1_ = 0, cosA_ = 1, sinA_ = 0, coe3_ = 0, coe4_ = 0;
};

class DKEYXMT : public WoniuMT {
public:
    // Null when the line has no row of kind 5.
    static DKEYXMT* create(float duration, int lineId, bool flip);
    DKEYXMT* clone() const override;
    const char* typeName() const override { return "DKEYXMT"; }

protected:
    eng::Vec2 curvePoint(float T, float t) override;
};
