/*
 * Keeps animations by name in one shared cache and fills it from property lists. A file is
 * resolved to a full path, read into a dictionary and handed to addAnimationsWithDictionary, which
 * loads the listed atlases first and then builds each animation from frames found in the sprite
 * frame cache. The cache is created on first use and destroyed by a Director reset hook, after
 * which the next getInstance starts an empty one.
 */
#include "engine/graphics/AnimationCache.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/services/FileUtils.h"

namespace eng {

namespace {
AnimationCache* g_animationCache = nullptr;

// Returns a reference, either into the map or to the shared Value::Null, so the map has to outlive
// the result. A missing key therefore needs no separate check before the value is converted.
const Value& field(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? Value::Null : it->second;
}
} // namespace

AnimationCache* AnimationCache::getInstance() {
    if (!g_animationCache) {
        static bool hooked = false;
        if (!hooked) {
            // The flag outlives the cache itself, so a cache created again after a reset does not
            // register a second hook.
            hooked = true;
            Director::addResetHook([] { AnimationCache::destroyInstance(); });
        }
        g_animationCache = new AnimationCache();
    }
    return g_animationCache;
}

void AnimationCache::destroyInstance() {
    AnimationCache* cache = g_animationCache;
    // Cleared before the delete, so getInstance can't hand out a cache that is being destroyed.
    g_animationCache = nullptr;
    delete cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation && !name.empty()) animations_.insert(name, animation);
}

bool AnimationCache::addAnimationsWithFile(const std::string& plist) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty()) {
        log("AnimationCache: no file %s", plist.c_str());
        return false;
    }
    return addAnimationsWithDictionary(FileUtils::getInstance()->getValueMapFromFile(full), plist);
}

bool AnimationCache::addAnimationsWithDictionary(const ValueMap& dict, const std::string& plist) {
    const ValueMap& animations = field(dict, "animations").asValueMap();
    if (animations.empty()) {
        log("AnimationCache: %s has no animations", plist.c_str());
        return false;
    }
    const ValueMap& properties = field(dict, "properties").asValueMap();
    const int format = properties.empty() ? 1 : field(properties, "format").asInt();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // Has to come before the loop below, which looks frames up by name; atlases already loaded are
    // not read again.
    for (const Value& sheet : field(properties, "spritesheets").asValueVector())
        if (!frames->isSpriteFramesWithFileLoaded(sheet.asString())) frames->addSpriteFramesWithFile(sheet.asString());

    size_t added = 0;
    for (const auto& kv : animations) {
        const ValueMap& a = kv.second.asValueMap();
        Animation* animation = Animation::create();
        if (format >= 2) {
            for (const Value& entry : field(a, "frames").asValueVector()) {
                const ValueMap& f = entry.asValueMap();
                SpriteFrame* frame = frames->getSpriteFrameByName(field(f, "spriteframe").asString());
                if (!frame) continue; // strict mode: a missing picture is left out
                const Value& units = field(f, "delayUnits");
                // A missing delayUnits counts as 1, while an explicit 0 is kept.
                animation->addFrame(AnimationFrame::create(frame, units.isNull() ? 1.f : units.asFloat(),
                                                           field(f, "notification").asValueMap()));
            }
            animation->setDelayPerUnit(field(a, "delayPerUnit").asFloat());
            const Value& loops = field(a, "loops");
            // Missing, zero and negative counts become 1, and the test precedes the cast because
            // -1 as unsigned would be a huge count.
            animation->setLoops(loops.isNull() || loops.asInt() < 1 ? 1u : static_cast<unsigned>(loops.asInt()));
            animation->setRestoreOriginalFrame(field(a, "restoreOriginalFrame").asBool());
        } else {
            for (const Value& name : field(a, "frames").asValueVector())
                animation->addSpriteFrame(frames->getSpriteFrameByName(name.asString()));
            animation->setDelayPerUnit(field(a, "delay").asFloat());
        }
        // Covers an empty list as well as one whose frames were all left out. The other animations
        // still load, and the result is true if at least one was added.
        if (animation->getFrames().empty()) {
            log("AnimationCache: %s: animation %s has no frames", plist.c_str(), kv.first.c_str());
            continue;
        }
        addAnimation(animation, kv.first);
        ++added;
    }
    return added > 0;
}

} // namespace eng
