/*
 * Moves a node round an ellipse at a fixed angular pace, through the carry and placeAt steps of
 * its base.
 */
#include "fishing/fish/EllipseMT.h"

#include "fishing/fish/FishTableDelegate.h"

#include <cmath>

namespace {
// The swim runs round the ellipse at this pace, whatever the duration.
constexpr double kRadiansPerSecond = 0.2;
} // namespace

EllipseMT* EllipseMT::create(float duration, float a, float b) {
    auto* m = new EllipseMT();
    m->initWithDuration(duration);
    m->a_ = a;
    m->b_ = b;
    m->autorelease();
    return m;
}

void EllipseMT::update(float t) {
    if (!target_) return;
    carry();
    // Starting at pi makes the first offset (-a_ + a_, 0), so the node does not jump; a full round
    // takes about 31.4 s.
    const float theta = static_cast<float>(kRadiansPerSecond * static_cast<double>(elapsedOf(t)) + M_PI);
    const eng::Vec2 offset(a_ * std::cos(theta) + a_, b_ * std::sin(theta));
    placeAt(FishTableDelegate::vec2FromLine2ToClient(offset), true);
}

EllipseMT* EllipseMT::clone() const { return create(duration_, a_, b_); }
