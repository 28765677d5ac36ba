/*
 * Moves a node to offsets from a start point that shifts with outside pushes, and turns it toward
 * each move. An update calls carry before placeAt, because carry compares the node with the
 * position the last placeAt stored.
 */
#include "fishing/fish/CarriedMotion.h"

#include "engine/scene/Node.h"

#include <cmath>

float headingDegrees(float dx, float dy) {
    const float radians = static_cast<float>(std::atan2(static_cast<double>(dx), static_cast<double>(dy)));
    // A move straight toward +x gives 1.5708 / 3.14 * 180, about 90.05 degrees.
    return static_cast<float>(static_cast<double>(radians) / 3.14 * 180.0);
}

void applyHeading(eng::Node* node, const eng::Vec2& from, const eng::Vec2& to, bool always) {
    if (!node) return;
    if (!always && to.x == from.x && to.y == from.y) return;
    node->setRotation(headingDegrees(to.x - from.x, to.y - from.y));
}

void CarriedMotion::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void CarriedMotion::carry() {
    if (!target_) return;
    start_ += target_->getPosition() - previous_;
}

void CarriedMotion::placeAt(const eng::Vec2& offset, bool heading) {
    if (!target_) return;
    const eng::Vec2 next = start_ + offset;
    target_->setPosition(next);
    if (heading) applyHeading(target_, previous_, next);
    previous_ = next;
}
