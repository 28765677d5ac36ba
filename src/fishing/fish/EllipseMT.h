#pragma once
// An elliptic swim: the node starts at the leftmost point of an ellipse with half-axes a and b
// whose centre lies a to the right of the start point, and runs round it counter-clockwise at
// 0.2 radians per second, whatever the duration. Mirrored through the start point on a turned
// table. Summoned fish swim this way.
#include "fishing/fish/CarriedMotion.h"

class EllipseMT : public CarriedMotion {
public:
    static EllipseMT* create(float duration, float a, float b);
    void update(float t) override;
    EllipseMT* clone() const override;
    const char* typeName() const override { return "EllipseMT"; }

private:
    float a_ = 0;
    float b_ = 0;
};
