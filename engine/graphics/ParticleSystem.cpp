/*
 * Reads an emitter's settings from a dictionary and simulates its particles as a list of remaining
 * lifetimes, with no positions or drawing. Loading runs from the file through the dictionary to
 * the texture, which the system retains until it is replaced or destroyed. Once the node has
 * entered the scene, each frame's update ages the lifetimes, emits new ones while active, checks
 * the duration and may finally remove the node. The reported particle count mirrors the size of
 * that list, so code that changes the list must keep both in step.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"

namespace eng {

namespace {
// A description has far fewer; this keeps a broken file from reserving gigabytes.
constexpr int kMaxParticles = 100000;

// An absent key yields the shared null value, so callers can convert the result directly or test
// isNull to keep a default. The reference points into the map and must not outlive it.
const Value& field(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? Value::Null : it->second;
}

// Descriptions already reported missing. Effects such as a net's bubble burst ask for the same
// file every time they are made; without the game's art that would fill the log every frame, so
// each missing name is reported once (until the engine is reset).
bool firstTimeMissing(const std::string& file) {
    // The set is created on first use and never deleted, so the hook, registered once with it, has
    // a valid set to clear at each reset. The insert reports true just for a name not yet in the
    // set.
    static std::set<std::string>* reported = nullptr;
    if (!reported) {
        reported = new std::set<std::string>();
        Director::addResetHook([] { reported->clear(); });
    }
    return reported->insert(file).second;
}
} // namespace

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

bool ParticleSystem::init() { return initWithTotalParticles(150); }

// Leaves the emission rate alone. It starts at 0, so a system made from a count alone emits
// nothing until a rate is set.
bool ParticleSystem::initWithTotalParticles(int count) {
    setTotalParticles(count);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    active_ = true;
    return true;
}

// The count is clamped, so -5 becomes 0. Lowering it below the live number drops the surplus from
// the back of the list at once; the emission rate does not follow.
void ParticleSystem::setTotalParticles(int count) {
    totalParticles_ = std::clamp(count, 0, kMaxParticles);
    if (static_cast<int>(lives_.size()) > totalParticles_) {
        lives_.resize(static_cast<size_t>(totalParticles_));
        particleCount_ = totalParticles_;
    }
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plistFile);
    // An absolute path comes back as given: a file that is not there is missing all the same.
    if (full.empty() || !FileUtils::getInstance()->isFileExist(full)) {
        if (firstTimeMissing(plistFile)) log("ParticleSystem: no description %s", plistFile.c_str());
        return false;
    }
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(full);
    if (dict.empty()) {
        log("ParticleSystem: empty description %s", plistFile.c_str());
        return false;
    }
    sourceFile_ = plistFile;
    // The directory keeps its trailing slash so that a file name can be appended: "fx/a.plist"
    // gives "fx/". Without a slash it is empty, and the lookup beside the description is skipped.
    size_t slash = full.find_last_of('/');
    return initWithDictionary(dict, slash == std::string::npos ? std::string() : full.substr(0, slash + 1));
}

bool ParticleSystem::initWithDictionary(const ValueMap& dict, const std::string& directory) {
    if (!initWithTotalParticles(field(dict, "maxParticles").asInt())) return false;
    duration_ = field(dict, "duration").asFloat();
    life_ = std::max(0.f, field(dict, "particleLifespan").asFloat());
    lifeVar_ = field(dict, "particleLifespanVariance").asFloat();
    // Needs the maximum and the lifespan read above. Without a given rate, 50 particles living 2
    // seconds give 25 per second; a zero lifespan gives rate 0 instead of a division by zero.
    const Value& rate = field(dict, "emissionRate");
    if (!rate.isNull())
        emissionRate_ = std::max(0.f, rate.asFloat());
    else
        emissionRate_ = life_ > 0 ? static_cast<float>(totalParticles_) / life_ : 0.f;
    switch (field(dict, "positionType").asInt()) {
    case 1: positionType_ = PositionType::RELATIVE; break;
    case 2: positionType_ = PositionType::GROUPED; break;
    default: positionType_ = PositionType::FREE; break;
    }
    mode_ = field(dict, "emitterType").asInt() == 1 ? Mode::RADIUS : Mode::GRAVITY;
    // An absent blend key keeps the factor the system already has.
    if (!field(dict, "blendFuncSource").isNull())
        blendFunc_.src = static_cast<unsigned>(field(dict, "blendFuncSource").asInt());
    if (!field(dict, "blendFuncDestination").isNull())
        blendFunc_.dst = static_cast<unsigned>(field(dict, "blendFuncDestination").asInt());

    textureFileName_ = field(dict, "textureFileName").asString();
    if (!textureFileName_.empty()) {
        // Beside the description first, then through the search paths. Without it the system
        // still runs; the game often gives it a frame afterwards.
        std::string beside = directory + textureFileName_;
        Texture2D* t = nullptr;
        if (!directory.empty() && FileUtils::getInstance()->isFileExist(beside))
            t = TextureCache::getInstance()->addImage(beside);
        if (!t &&
            FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->fullPathForFilename(textureFileName_)))
            t = TextureCache::getInstance()->addImage(textureFileName_);
        if (t) setTexture(t);
    }
    return true;
}

// The new texture is retained before the old one is released. Even when the texture is unchanged,
// the rectangle goes back to the whole picture.
void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture != texture_) {
        if (texture) texture->retain();
        if (texture_) texture_->release();
        texture_ = texture;
    }
    textureRect_ = texture_ ? Rect(Vec2::ZERO, texture_->getContentSize()) : Rect::ZERO;
}

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    // Must come before the rectangle is stored, because setTexture overwrites it.
    setTexture(texture);
    textureRect_ = rect;
}

void ParticleSystem::setDisplayFrame(SpriteFrame* frame) {
    if (frame) setTextureWithRect(frame->getTexture(), frame->getRect());
}

// Drops the live particles and starts emitting afresh. The seed is not rewound, so the lifetimes
// continue the sequence instead of repeating it.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    lives_.clear();
    particleCount_ = 0;
}

// Ends emission but leaves the live particles to age out in update, so isFinished turns true later
// if some remain.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

float ParticleSystem::nextLife() {
    // xorshift32: the system's own, repeatable spread.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The low 24 bits are scaled to -1..1, so a lifespan of 2 with variance 0.5 gives 1.5 to 2.5.
    // A variance larger than the lifespan could go negative, hence the floor at 0.
    float r = static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2.f - 1.f;
    return std::max(0.f, life_ + lifeVar_ * r);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Lifetimes are kept, so a system that enters again carries on where it paused.
void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    // Age the particles first: one emitted this frame lives its whole life from now.
    size_t kept = 0;
    // Survivors are packed to the front in place; the write index never passes the one being read.
    // A life that reaches exactly 0 is dropped.
    for (float life : lives_)
        if (life - dt > 0) lives_[kept++] = life - dt;
    lives_.resize(kept);

    if (active_) {
        if (emissionRate_ > 0) {
            const float interval = 1.f / emissionRate_;
            if (static_cast<int>(lives_.size()) < totalParticles_) emitCounter_ += dt;
            // Time is paid out in whole intervals and the rest carries over: at 25 per second the
            // interval is 0.04, so a 0.1 second step emits two and keeps about 0.02.
            while (static_cast<int>(lives_.size()) < totalParticles_ && emitCounter_ >= interval) {
                lives_.push_back(nextLife());
                emitCounter_ -= interval;
            }
            // A full system does not save up emissions for later.
            if (static_cast<int>(lives_.size()) >= totalParticles_) emitCounter_ = std::min(emitCounter_, interval);
        }
        elapsed_ += dt;
        // Tested after emission, so the step that reaches the duration still emits. A negative
        // duration never passes the test.
        if (duration_ >= 0 && elapsed_ >= duration_) stopSystem();
    }
    particleCount_ = static_cast<int>(lives_.size());

    if (!active_ && particleCount_ == 0 && autoRemoveOnFinish_ && parent_) {
        unscheduleUpdate();
        // Last statement: removal may delete this system.
        removeFromParentAndCleanup(true);
    }
}

std::string ParticleSystem::describe() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, " duration=%g particles=%d%s", duration_, particleCount_, active_ ? "" : " stopped");
    return "\"" + sourceFile_ + "\"" + buf;
}

ParticleSystemQuad* ParticleSystemQuad::create() { return createNode<ParticleSystemQuad>(); }

// The object joins the autorelease pool only after loading succeeds, so a failed one can be
// deleted here directly.
ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* p = new ParticleSystemQuad();
    if (p->initWithFile(plistFile)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
    auto* p = new ParticleSystemQuad();
    if (p->initWithTotalParticles(count)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

} // namespace eng
