#pragma once
// A particle emitter read from a description property list. The simulation is what the game's
// timing depends on: particles are emitted at the emission rate (maximum particles / lifespan
// unless given) up to the maximum, each lives its lifespan (spread by its variance with a
// generator of the system's own, so runs repeat exactly and the game's random source is left
// alone), and a system with a finite duration stops emitting once it has run that long. A
// duration of -1 emits for ever. With auto-remove, a system that has stopped and has no
// particles left removes itself from its parent. Everything advances with the frame steps while
// the system is in the running scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/scene/Node.h"

namespace eng {

class SpriteFrame;
class Texture2D;

class ParticleSystem : public Node {
public:
    static constexpr float DURATION_INFINITY = -1;

    // FREE: particles stay where they were emitted in the world; RELATIVE: they follow the
    // system's parent; GROUPED: they move with the system itself.
    enum class PositionType { FREE, RELATIVE, GROUPED };
    enum class Mode { GRAVITY, RADIUS };

    ~ParticleSystem() override;
    bool init() override;
    bool initWithTotalParticles(int count);
    // False when the file is missing or holds no description.
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const ValueMap& dict, const std::string& directory);

    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    // No longer emitting and no particle left.
    bool isFinished() const { return !active_ && particleCount_ == 0; }
    int getParticleCount() const { return particleCount_; }

    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    float getElapsed() const { return elapsed_; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    int getTotalParticles() const { return totalParticles_; }
    void setTotalParticles(int count);
    float getLife() const { return life_; }
    void setLife(float life) { life_ = life; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    Mode getEmitterMode() const { return mode_; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool v) { autoRemoveOnFinish_ = v; }

    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    // Draws each particle with a frame's picture.
    void setDisplayFrame(SpriteFrame* frame);
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }
    // The texture file the description names ("" when none).
    const std::string& getTextureFileName() const { return textureFileName_; }
    const std::string& getSourceFile() const { return sourceFile_; }
    void setBlendFunc(const BlendFunc& f) { blendFunc_ = f; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    bool isBlendAdditive() const { return blendFunc_.isAdditive(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    const char* typeName() const override { return "ParticleSystem"; }
    std::string describe() const override;

protected:
    float nextLife();

    std::string sourceFile_;
    std::string textureFileName_;
    Texture2D* texture_ = nullptr;
    Rect textureRect_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;

    float duration_ = DURATION_INFINITY;
    float elapsed_ = 0;
    float emissionRate_ = 0;
    float emitCounter_ = 0;
    int totalParticles_ = 0;
    float life_ = 1;
    float lifeVar_ = 0;
    PositionType positionType_ = PositionType::FREE;
    Mode mode_ = Mode::GRAVITY;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;

    // Time left for each live particle.
    std::vector<float> lives_;
    int particleCount_ = 0;
    uint32_t seed_ = 0x9E3779B9u;
};

class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create();
    // Null when the description cannot be read.
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int count);
    const char* typeName() const override { return "ParticleSystemQuad"; }
};

} // namespace eng
