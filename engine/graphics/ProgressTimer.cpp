/*
 * Holds a retained sprite and works out which part of it a percentage reveals. The setters clamp
 * percentage, midpoint and change rate, and getVisibleRect relies on those ranges to keep its
 * result inside the content box.
 */
#include "engine/graphics/ProgressTimer.h"

#include <cstdio>

#include "engine/graphics/Sprite.h"

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return createNode<ProgressTimer>(sprite); }

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = clampf(percentage, 0, 100); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(clampf(midpoint.x, 0, 1), clampf(midpoint.y, 0, 1));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(clampf(rate.x, 0, 1), clampf(rate.y, 0, 1));
}

// Retains the new sprite before releasing the old. The content size is copied here, so passing the
// same sprite again does not refresh it.
void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite_ ? sprite_->getContentSize() : Size::ZERO);
}

Rect ProgressTimer::getVisibleRect() const {
    const Size s = contentSize_;
    if (type_ == Type::RADIAL) return Rect(Vec2::ZERO, s);
    // Along each axis the shown fraction is 1 - rate * (1 - p): a rate of 0 keeps that axis whole.
    const float p = percentage_ / 100.f;
    // At 25 percent with rate (1, 0), a 200 by 50 sprite shows 50 by 50.
    const float fx = 1 - barChangeRate_.x * (1 - p);
    const float fy = 1 - barChangeRate_.y * (1 - p);
    const float w = s.width * fx, h = s.height * fy;
    // The shown part grows out of the midpoint, staying inside the sprite.
    float x = (s.width - w) * midpoint_.x;
    // The hidden remainder is split by the midpoint: with 150 hidden across, midpoint x 0 puts the
    // left edge at 0, and 0.5 at 75.
    float y = (s.height - h) * midpoint_.y;
    return Rect(x, y, w, h);
}

std::string ProgressTimer::describe() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %g%%", type_ == Type::BAR ? "bar" : "radial", percentage_);
    std::string out = buf;
    if (sprite_) out += " \"" + sprite_->getPictureName() + "\"";
    if (reverse_) out += " reversed";
    return out;
}

} // namespace eng
