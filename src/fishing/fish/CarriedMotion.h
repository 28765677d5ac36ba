#pragma once
// The common ground of the swim motions: the heading rule that turns a node toward where it moves,
// and the carried start point that lets another action push the whole path along.
#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {
class Node;
}

// Turns `node` toward the move from `from` to `to`: atan2(dx, dy) / 3.14 * 180 degrees, 0 toward +y,
// 90 toward +x. The constant 3.14 is what the paths have always used; the small excess over 90
// degrees is part of how fish are drawn. A node that did not move keeps its rotation unless
// `always` is set, which then turns it to 0.
void applyHeading(eng::Node* node, const eng::Vec2& from, const eng::Vec2& to, bool always = false);
// The heading angle of a move by (dx, dy), as applyHeading computes it.
float headingDegrees(float dx, float dy);

// An interval action that moves its node to start point + offset(t). The start point and the
// previous position are the node's position when the action starts; every update first adds to
// the start point whatever moved the node since the last update.
class CarriedMotion : public eng::ActionInterval {
public:
    void startWithTarget(eng::Node* target) override;

protected:
    // start point += node position - previous position.
    void carry();
    // Node to start point + offset; heading from the previous position when `heading` is set;
    // the new position becomes the previous position.
    void placeAt(const eng::Vec2& offset, bool heading);
    // Elapsed seconds of normalized time t.
    float elapsedOf(float t) const { return t * duration_; }

    eng::Vec2 start_;
    eng::Vec2 previous_;
};
