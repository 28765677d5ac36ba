#pragma once
// The animated body of a fish: its frames for any (fish type, attach type) pair, the combo marks
// and star particles, a second animated part (the fin body of fish type 0 or a crab's chain), a
// black half-transparent shadow that copies every animation, and the caught-crab shows. Every
// frame animation runs inside a speed wrapper tagged kBodyAnimationTag so that freezes and speed
// changes reach it. Also used alone as a fish picture outside the table.
#include "engine/graphics/Sprite.h"

#include <functional>
#include <string>

class FishTypeConfig;

namespace eng {
class ActionInterval;
class ParticleSystem;
class Speed;
}

class SwimFish : public eng::Sprite {
public:
    // Speed wrapper of a frame animation (body, shadow, other body and the shadow's copy of it).
    static constexpr int kBodyAnimationTag = 888;
    // The other body among the body's children.
    static constexpr int kOtherBodyTag = 1000;
    // The shadow's copy of the other body.
    static constexpr int kShadowOtherBodyTag = 818;

    // Null when the pair has no type row or its first frame is missing.
    static SwimFish* createWithType(int fishType, int attachType);
    virtual bool initWithType(int fishType, int attachType);

    virtual eng::Sprite* getFishShadow() const { return shadow_; }
    virtual void setFishShadow(eng::Sprite* shadow) { shadow_ = shadow; }
    virtual eng::Sprite* getOtherBodyS() const { return otherBody_; }
    virtual void setOtherBodyS(eng::Sprite* body) { otherBody_ = body; }

    // Speed of the body's and the shadow's animations; then, when there is an other body, of its
    // animation and of the shadow's copy of it.
    void setSwimSpeed(float speed);
    // Stops every action of the body and of its other body.
    void fishStopAllAciton();

    // Crabs only: the struggle in the chain (caught) or the calm chain again.
    void beCatched(bool caught);
    // Crabs only: an emoticon bubble over the crab; "-1" hides it.
    void showFace(const std::string& faceId);

    // Makes the emoticon of a face id for the bubble, with its own background and caption
    // hidden (the chat widgets provide it; without one the bubble shows empty).
    using FaceMaker = std::function<eng::Node*(const std::string& faceId)>;
    static void setFaceMaker(FaceMaker maker);

    float getNormalSpeed() const { return normalSpeed_; }
    float getSpeedFactor() const { return speedFactor_; }
    FishTypeConfig* getTypeRow() const { return row_; }
    int getFishType() const { return fishType_; }
    int getAttachType() const { return attachType_; }
    eng::Sprite* getSmoke() const { return smoke_; }
    eng::Node* getFaceBubble() const { return faceBubble_; }
    eng::Node* getFace() const { return face_; }

    // Seconds per body frame of the pair, for a body that shows every `step`-th frame.
    static float frameTimeOf(int fishType, int attachType, int step);

    const char* typeName() const override { return "SwimFish"; }

    // Crab types 39 to 46.
    static bool isCrabType(int fishType) { return fishType >= 39 && fishType <= 46; }
    // Attach types 128 to 131: crabs 41 to 44 in a chain on the fishing table.
    static bool isTableCrabAttach(int attachType) { return attachType >= 128 && attachType <= 131; }
    // Attach types 101, 105, 106, 107: a flower body.
    static bool isFlowerAttach(int attachType) { return attachType == 101 || (attachType >= 105 && attachType <= 107); }

private:
    // The crab kind 41..44 that places the chain, or 0.
    int crabKind() const;
    // Runs `animation` forever on `node` inside a speed wrapper of speed 1 with tag 888.
    static eng::Speed* runWrapped(eng::Node* node, eng::ActionInterval* forever);
    void buildBodyAnimation(const std::string& firstFrame);
    void addStarParticles();
    void buildShadow(const std::string& firstFrame);
    // Stops the tag-888 wrappers of the chain, the body, the shadow and the shadow's chain copy.
    void stopCrabAnimations();
    // Runs the body's and the chain's crab animations, with copies on the shadow.
    void runCrabAnimations(eng::ActionInterval* bodyForever, eng::ActionInterval* chainForever);

    float normalSpeed_ = 1.0f;
    float speedFactor_ = 1.0f;
    FishTypeConfig* row_ = nullptr;
    eng::Sprite* shadow_ = nullptr;
    eng::Sprite* otherBody_ = nullptr;
    eng::Sprite* smoke_ = nullptr;
    int fishType_ = 0;
    int attachType_ = 0;
    eng::Node* faceBubble_ = nullptr;
    eng::Node* face_ = nullptr;
    eng::ParticleSystem* stars_[2] = {nullptr, nullptr}; // the latest star pair
};
