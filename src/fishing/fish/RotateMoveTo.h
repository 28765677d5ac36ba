#pragma once
// A straight move and a Bézier move that keep their node turned toward where it travels.
#include "engine/actions/MoveActions.h"

// Moves in a straight line to an absolute end point, as the engine's move-to does, and turns the
// node by the heading rule.
class RotateMoveTo : public eng::MoveTo {
public:
    static RotateMoveTo* create(float duration, const eng::Vec2& endPoint);
    void update(float t) override;
    RotateMoveTo* clone() const override;
    const char* typeName() const override { return "RotateMoveTo"; }

private:
    eng::Vec2 end_;
};

// Moves along a cubic Bézier curve of absolute points, as the engine's Bézier-to does, and turns
// the node by the heading rule.
class RotateBezierTo : public eng::BezierTo {
public:
    static RotateBezierTo* create(float duration, const eng::BezierConfig& config);
    void update(float t) override;
    RotateBezierTo* clone() const override;
    const char* typeName() const override { return "RotateBezierTo"; }

private:
    eng::BezierConfig absolute_;
};
