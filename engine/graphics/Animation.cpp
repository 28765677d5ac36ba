/*
 * Builds frame animations from sprite frames, picture files or texture rectangles, and copies
 * them. The routes that add a frame all end in addFrame, which skips unusable entries and keeps
 * the total of delay units that getDuration multiplies by the delay per unit. Objects from the
 * create functions are autoreleased, so a caller that keeps one has to retain it.
 */
#include "engine/graphics/Animation.h"

#include "engine/base/Types.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    if (!frame) return nullptr;
    auto* f = new AnimationFrame();
    f->setSpriteFrame(frame);
    f->delayUnits_ = delayUnits;
    f->userInfo_ = userInfo;
    f->autorelease();
    return f;
}

AnimationFrame::~AnimationFrame() {
    if (frame_) frame_->release();
}

// The new frame is retained before the old one is released, in case the old one held the last
// reference to it. Null is accepted and leaves the entry without a picture.
void AnimationFrame::setSpriteFrame(SpriteFrame* frame) {
    if (frame == frame_) return;
    if (frame) frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
}

AnimationFrame* AnimationFrame::clone() const { return create(frame_, delayUnits_, userInfo_); }

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay, unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delayPerUnit_ = delay;
    a->loops_ = loops;
    return a;
}

Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    a->setFrames(frames);
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

// Entries are cloned, so new delay units set in the copy leave the source alone; the SpriteFrame
// objects stay shared.
Animation* Animation::clone() const {
    Animation* a = create();
    for (AnimationFrame* f : frames_) a->addFrame(f->clone());
    a->delayPerUnit_ = delayPerUnit_;
    a->loops_ = loops_;
    a->restoreOriginalFrame_ = restoreOriginalFrame_;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) { addFrame(AnimationFrame::create(frame, 1)); }

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        // Null in strict mode (skipped), a placeholder otherwise.
        addSpriteFrame(SpriteFrameCache::getInstance()->missingPicture(filename));
        return;
    }
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    frame->setName(filename);
    addSpriteFrame(frame);
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

// The null test also catches what AnimationFrame::create returns for a null sprite frame. Entries
// of 1, 2 and 1 units at 0.1 seconds per unit total 4 units, a loop of 0.4 seconds.
void Animation::addFrame(AnimationFrame* frame) {
    if (!frame || !frame->getSpriteFrame()) return;
    frames_.pushBack(frame);
    totalDelayUnits_ += frame->getDelayUnits();
}

void Animation::setFrames(const Vector<AnimationFrame*>& frames) {
    frames_.clear();
    totalDelayUnits_ = 0;
    for (AnimationFrame* f : frames) addFrame(f);
}

} // namespace eng
