/*
 * Sets a sprite's flip flag to a stored value on each update. It is not a toggle, so repeating the
 * action changes nothing more.
 */
#include "engine/graphics/FlipActions.h"

#include "engine/graphics/Sprite.h"

namespace eng {

FlipX* FlipX::create(bool flipped) {
    auto* a = new FlipX();
    a->flipped_ = flipped;
    a->autorelease();
    return a;
}

void FlipX::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flipped_);
}

FlipX* FlipX::clone() const { return create(flipped_); }
// Sets the opposite flag, not the state from before: the reverse of create(true) unflips even a
// sprite that was already flipped.
FlipX* FlipX::reverse() const { return create(!flipped_); }

FlipY* FlipY::create(bool flipped) {
    auto* a = new FlipY();
    a->flipped_ = flipped;
    a->autorelease();
    return a;
}

void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedY(flipped_);
}

FlipY* FlipY::clone() const { return create(flipped_); }
FlipY* FlipY::reverse() const { return create(!flipped_); }

} // namespace eng
