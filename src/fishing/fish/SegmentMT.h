#pragma once
// Straight segments of screen points. A SegmentMT places its node on the from-point and moves it
// toward the to-point at the speed that covers the segment in the travel time, for as long as the
// action lasts (past the to-point when the action is longer). getMulSegmentMT chains the points
// of a kind-3 curve line, with a half-second turn before every segment after the first.
#include "fishing/fish/CarriedMotion.h"

namespace eng {
class Sequence;
}

class SegmentMT : public CarriedMotion {
public:
    static SegmentMT* create(float duration, const eng::Vec2& from, const eng::Vec2& to, float travelTime);
    // The chain of the line's points from `startPosition`; null when the line has no row of kind 3
    // or its change list does not hold its points.
    static eng::Sequence* getMulSegmentMT(int lineId, const eng::Vec2& startPosition);

    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    SegmentMT* clone() const override;
    const char* typeName() const override { return "SegmentMT"; }

private:
    eng::Vec2 from_;
    eng::Vec2 to_;
    float travel_ = 0;
    eng::Vec2 velocity_;
};
