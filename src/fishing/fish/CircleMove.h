#pragma once
// A move round a centre by a total angle (counter-clockwise for positive angles), with an optional
// growth of the radius scale every frame. CircleMove never turns its node; RotateCircleMove turns
// it toward its motion on every update, also when it did not move.
//
// A CircleMove started again (inside a repeat) starts from its first start point plus the drift it
// collected, with the radius scale it has reached.
#include "engine/actions/Action.h"
#include "engine/base/Types.h"

class CircleMove : public eng::ActionInterval {
public:
    static CircleMove* create(float duration, const eng::Vec2& centre, float radiusGrowth, float totalDegrees);
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    // A fresh plain CircleMove from the creation arguments (also for a RotateCircleMove).
    CircleMove* clone() const override;
    // The same motion, not reversed.
    CircleMove* reverse() const override;
    const char* typeName() const override { return "CircleMove"; }

protected:
    bool initWith(float duration, const eng::Vec2& centre, float radiusGrowth, float totalDegrees);

    float circleDuration_ = 0;
    eng::Vec2 centre_;
    float growth_ = 0;
    float scale_ = 1.0f;
    float degrees_ = 0;
    float radians_ = 0;
    eng::Vec2 drift_;
    eng::Vec2 previous_;
    eng::Vec2 origin_{-9999.99f, -9999.99f}; // not started yet
};

class RotateCircleMove : public CircleMove {
public:
    static RotateCircleMove* create(float duration, const eng::Vec2& centre, float radiusGrowth, float totalDegrees);
    void update(float t) override;
    const char* typeName() const override { return "RotateCircleMove"; }
};
