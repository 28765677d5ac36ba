#pragma once
// Plays an animation on a sprite: each frame is shown from its start time until the next one's,
// over all the animation's loops. The sprite keeps the last frame at the end; it gets back the
// frame it had before, when the action stops, only if the animation's restoreOriginalFrame flag
// is set.
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return animation_; }
    void setAnimation(Animation* animation);
    // The index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return currentIndex_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    // The frames in the opposite order.
    Animate* reverse() const override;
    const char* typeName() const override { return "Animate"; }

private:
    void computeSplits();
    void releaseOriginal();

    Animation* animation_ = nullptr;
    std::vector<float> splits_; // start of each frame within one loop, 0..1
    // The starts never go down (no frame has a negative delay): the frame shown is found by halving.
    bool splitsRise_ = true;
    Sprite* sprite_ = nullptr;
    // The node the action last stopped on and what it was as a sprite, while no node has been
    // made since (so no other node can have taken its place): a repeat that starts the action
    // again at once on the same node needs no new look at its type.
    const Node* stoppedOn_ = nullptr;
    Sprite* stoppedSprite_ = nullptr;
    uint64_t stoppedAtMade_ = 0;
    SpriteFrame* originalFrame_ = nullptr;
    int currentIndex_ = -1;
    long currentLoop_ = -1;
};

} // namespace eng
