#include "engine/graphics/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
// Frame starts are sums of float fractions; a start this close to the current time has come.
constexpr float kSplitSlack = 1e-5f;
} // namespace

Animate* Animate::create(Animation* animation) {
    auto* a = new Animate();
    if (!a->initWithAnimation(animation)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

Animate::~Animate() {
    releaseOriginal();
    if (animation_) animation_->release();
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    setAnimation(animation);
    return true;
}

void Animate::setAnimation(Animation* animation) {
    if (!animation) return;
    if (animation != animation_) {
        animation->retain();
        if (animation_) animation_->release();
        animation_ = animation;
    }
    const unsigned loops = std::max(1u, animation_->getLoops());
    initWithDuration(animation_->getDuration() * static_cast<float>(loops));
    computeSplits();
}

void Animate::computeSplits() {
    splits_.clear();
    splits_.reserve(animation_->getFrames().size());
    const float total = animation_->getTotalDelayUnits();
    float accumulated = 0;
    for (AnimationFrame* f : animation_->getFrames()) {
        splits_.push_back(total > 0 ? accumulated / total : 0.f);
        accumulated += f->getDelayUnits();
    }
    splitsRise_ = std::is_sorted(splits_.begin(), splits_.end());
}

void Animate::releaseOriginal() {
    if (originalFrame_) originalFrame_->release();
    originalFrame_ = nullptr;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target && target == stoppedOn_ && Node::madeSoFar() == stoppedAtMade_) {
        sprite_ = stoppedSprite_;
    } else {
        sprite_ = dynamic_cast<Sprite*>(target);
    }
    stoppedOn_ = nullptr;
    releaseOriginal();
    if (sprite_ && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite_->getSpriteFrame();
        if (originalFrame_) originalFrame_->retain();
    }
    currentIndex_ = -1;
    currentLoop_ = -1;
}

void Animate::update(float t) {
    if (!sprite_ || splits_.empty()) return;
    const unsigned loops = std::max(1u, animation_->getLoops());
    long loop;
    int index;
    if (t >= 1) {
        loop = static_cast<long>(loops) - 1;
        index = static_cast<int>(splits_.size()) - 1;
    } else {
        const float position = std::max(0.f, t) * static_cast<float>(loops);
        loop = static_cast<long>(std::floor(position));
        const float local = position - static_cast<float>(loop);
        // The frame shown is the last one before the first start still to come.
        const float now = local + kSplitSlack;
        // Most animations have a few frames, where a plain scan costs less than halving; a long
        // list in order is halved.
        constexpr size_t kScannedFrames = 16;
        if (splitsRise_ && splits_.size() > kScannedFrames) {
            index = static_cast<int>(std::upper_bound(splits_.begin() + 1, splits_.end(), now) - splits_.begin()) - 1;
        } else {
            index = 0;
            while (static_cast<size_t>(index) + 1 < splits_.size() && splits_[static_cast<size_t>(index) + 1] <= now)
                ++index;
        }
    }
    if (index == currentIndex_ && loop == currentLoop_) return;
    currentIndex_ = index;
    currentLoop_ = loop;
    SpriteFrame* frame = animation_->getFrames().at(static_cast<size_t>(index))->getSpriteFrame();
    sprite_->setSpriteFrame(frame);
}

void Animate::stop() {
    if (sprite_ && originalFrame_ && animation_->getRestoreOriginalFrame()) sprite_->setSpriteFrame(originalFrame_);
    releaseOriginal();
    stoppedOn_ = target_;
    stoppedSprite_ = sprite_;
    stoppedAtMade_ = Node::madeSoFar();
    sprite_ = nullptr;
    ActionInterval::stop();
}

// An Animate only reads its animation, so its copy shares it, as two Animates of one cached
// animation do: a fish's shadow copies the body's loop, and copying every frame cost more than
// the copy's whole set-up.
Animate* Animate::clone() const { return create(animation_); }

Animate* Animate::reverse() const {
    Vector<AnimationFrame*> frames;
    const auto& source = animation_->getFrames();
    for (size_t i = source.size(); i-- > 0;) frames.pushBack(source.at(i)->clone());
    Animation* reversed = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

} // namespace eng
