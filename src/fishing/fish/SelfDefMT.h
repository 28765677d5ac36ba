#pragma once
// Polynomial curves: x runs with a uniformly accelerated parameter s and y is a polynomial of
// degree 6 in s. The change-speed kinds switch to new speeds and accelerations at given times:
// one (OneChangeSpeedSDMT), two (TwoChangeSpeedSDMT) or three (ThreeChangeSpeedSDMT) changes,
// each taking three numbers (time, speed, acceleration) of the row's change list.
#include "fishing/fish/CurveMotion.h"

#include <vector>

class SelfDefMT : public CurveMotion {
public:
    // Null when the line has no row.
    static SelfDefMT* create(float duration, int lineId, bool flip);
    SelfDefMT* clone() const override;
    const char* typeName() const override { return "SelfDefMT"; }

    // The parameter s at T seconds.
    float paramAt(float T) const;

protected:
    struct Piece {
        float from; // seconds
        float speed;
        float accel;
        float start; // s at `from`
    };

    // Copies the row; `changes` speed changes are read from the change list (false when the row
    // is missing or the list is too short).
    bool initSelfDef(float duration, int lineId, bool flip, int changes, const char* motion);
    eng::Vec2 curvePoint(float T, float t) override;
    // The piece in force at T, or -1 before the first change.
    int pieceAt(float T) const;

    float x0_ = 0, vx0_ = 0, ax0_ = 0;
    float coe_[7] = {0, 0, 0, 0, 0, 0, 0};
    std::vector<Piece> pieces_;
};

class OneChangeSpeedSDMT : public SelfDefMT {
public:
    static OneChangeSpeedSDMT* create(float duration, int lineId, bool flip);
    OneChangeSpeedSDMT* clone() const override;
    const char* typeName() const override { return "OneChangeSpeedSDMT"; }

protected:
    // Drives the fish's animation at |v| / 300 of its speed.
    void afterPlace(float T) override;
};

class TwoChangeSpeedSDMT : public SelfDefMT {
public:
    static TwoChangeSpeedSDMT* create(float duration, int lineId, bool flip);
    TwoChangeSpeedSDMT* clone() const override;
    const char* typeName() const override { return "TwoChangeSpeedSDMT"; }
};

class ThreeChangeSpeedSDMT : public SelfDefMT {
public:
    static ThreeChangeSpeedSDMT* create(float duration, int lineId, bool flip);
    ThreeChangeSpeedSDMT* clone() const override;
    const char* typeName() const override { return "ThreeChangeSpeedSDMT"; }
};
