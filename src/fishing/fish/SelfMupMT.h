#pragma once
// Paths written by the table's authors as two formulas in the variable `paramT`, one for x and one
// for y. SelfMupMT evaluates them at the elapsed time; SelfMupWithRTtMT first scales and shifts
// the time, then turns and moves the result.
//
// The formulas are parsed once, when the motion is made: a formula that does not parse, or that
// names another variable, makes no motion (create returns null). A formula that yields a value
// that is not finite ends the path: a fish is removed, any other node stops where it stands.
#include "fishing/fish/CurveMotion.h"

#include <memory>
#include <string>

namespace mu {
class Parser;
}

class SelfMupMT : public CurveMotion {
public:
    // Null when the line has no row of kind 9 or a formula does not parse.
    static SelfMupMT* create(float duration, int lineId, bool flip);
    ~SelfMupMT() override;
    void update(float t) override;
    SelfMupMT* clone() const override;
    const char* typeName() const override { return "SelfMupMT"; }

    // Formula evaluations since the process started (for the benchmark).
    static unsigned long long evaluations();

protected:
    SelfMupMT();
    bool initFormulas(float duration, int lineId, bool flip, int kind, const char* motion);
    eng::Vec2 curvePoint(float T, float t) override;
    // The formulas at paramT = p; false when either throws or is not finite.
    bool evaluate(double p, double& x, double& y);
    // Ends the path after a value that is not finite.
    void abandon();

    std::unique_ptr<mu::Parser> xParser_;
    std::unique_ptr<mu::Parser> yParser_;
    double paramT_ = 0;
    bool broken_ = false;
};

class SelfMupWithRTtMT : public SelfMupMT {
public:
    // Null when the line has no row of kind 10 or a formula does not parse.
    static SelfMupWithRTtMT* create(float duration, int lineId);
    SelfMupWithRTtMT* clone() const override;
    const char* typeName() const override { return "SelfMupWithRTtMT"; }

protected:
    eng::Vec2 curvePoint(float T, float t) override;

    float timeScale_ = 0, timeOffset_ = 0, shiftX_ = 0, shiftY_ = 0;
    float cosA_ = 1, sinA_ = 0, moveX_ = 0, moveY_ = 0;
};
