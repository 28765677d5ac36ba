#pragma once
// A frame animation: sprite frames, each shown for a number of delay units, one unit lasting
// `delayPerUnit` seconds, played `loops` times. Whether the sprite gets its original frame back
// at the end is the animation's `restoreOriginalFrame` flag (off by default).
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"

namespace eng {

class SpriteFrame;
class Texture2D;
struct Rect;

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo = ValueMap());
    ~AnimationFrame() override;
    AnimationFrame* clone() const;

    SpriteFrame* getSpriteFrame() const { return frame_; }
    void setSpriteFrame(SpriteFrame* frame);
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }
    const ValueMap& getUserInfo() const { return userInfo_; }
    void setUserInfo(const ValueMap& info) { userInfo_ = info; }

private:
    AnimationFrame() = default;
    SpriteFrame* frame_ = nullptr;
    float delayUnits_ = 1;
    ValueMap userInfo_;
};

class Animation : public Ref {
public:
    static Animation* create();
    // Each frame one unit of `delay` seconds.
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay = 0, unsigned loops = 1);
    static Animation* create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops = 1);

    Animation* clone() const;

    // Adds a frame of one delay unit. A null frame (a missing picture in strict mode) is skipped.
    void addSpriteFrame(SpriteFrame* frame);
    // A frame cut from a picture file (the whole picture) or from a texture rectangle.
    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);
    // Appends one frame with its own delay units.
    void addFrame(AnimationFrame* frame);
    void setFrames(const Vector<AnimationFrame*>& frames);
    const Vector<AnimationFrame*>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float d) { delayPerUnit_ = d; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    // One loop: total delay units x delay per unit.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }

private:
    Animation() = default;
    Vector<AnimationFrame*> frames_;
    float delayPerUnit_ = 0;
    float totalDelayUnits_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace eng
