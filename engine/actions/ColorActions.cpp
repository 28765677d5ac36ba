/*
 * Changes a node's opacity or colour over time, interpolating from a value captured in
 * startWithTarget. Each update(t) works from that captured value and not from the node's present
 * one, so rounding does not add up from frame to frame, and startWithTarget has to come before
 * update. The To actions store an end value and the By action stores signed differences; both go
 * through channel() for rounding and limits. Clones carry the settings only, not the captured
 * start.
 */
#include "engine/actions/ColorActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {

// One channel at progress t: from 200 with delta -100, t = 0.5 gives 150. From 0 with delta 255,
// an overshooting t = 1.2 gives 306, which is held at 255. The clamp comes before the cast because
// converting an out-of-range float to uint8_t is undefined.
uint8_t channel(float from, float delta, float t) {
    float v = std::round(from + delta * t);
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}
} // namespace

// --- FadeTo / FadeIn / FadeOut -----------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    return autoreleased(a, a->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    toOpacity_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(channel(fromOpacity_, float(toOpacity_) - float(fromOpacity_), t));
}

FadeTo* FadeTo::clone() const { return create(duration_, toOpacity_); }

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    return autoreleased(a, a->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const { return create(duration_); }

// Heads for the fixed value 0, not for the opacity the node had before the fade in: a node that
// went from 100 to 255 ends at 0.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    return autoreleased(a, a->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const { return create(duration_); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

// --- TintTo / TintBy ---------------------------------------------------------------------------

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* a = new TintTo();
    return autoreleased(a, a->initWithDuration(duration, color));
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) { return create(duration, Color3B(r, g, b)); }

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    to_ = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(channel(from_.r, float(to_.r) - float(from_.r), t),
                              channel(from_.g, float(to_.g) - float(from_.g), t),
                              channel(from_.b, float(to_.b) - float(from_.b), t)));
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

TintBy* TintBy::create(float duration, int16_t deltaR, int16_t deltaG, int16_t deltaB) {
    auto* a = new TintBy();
    return autoreleased(a, a->initWithDuration(duration, deltaR, deltaG, deltaB));
}

bool TintBy::initWithDuration(float duration, int16_t deltaR, int16_t deltaG, int16_t deltaB) {
    deltaR_ = deltaR;
    deltaG_ = deltaG;
    deltaB_ = deltaB;
    return ActionInterval::initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    target_->setColor(
        Color3B(channel(from_.r, deltaR_, t), channel(from_.g, deltaG_, t), channel(from_.b, deltaB_, t)));
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

// Undoes the tint only if no channel hit a limit: 200 plus 100 stops at 255, and the reverse then
// takes 100 off that and ends at 155.
TintBy* TintBy::reverse() const {
    return create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                  static_cast<int16_t>(-deltaB_));
}

} // namespace eng
