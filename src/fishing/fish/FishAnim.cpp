/*
 * Turns picture name patterns into frames, animations and textures, and keeps the shared ones for
 * reuse. names, names2, animate and forever build something new on each call, while shared,
 * shared2, picture and sheet look in a cache first and fill it on a miss. There is one cache for
 * each kind of result, all emptied by forgetShared or an engine reset.
 */
#include "fishing/fish/FishAnim.h"

#include "engine/actions/CompositeActions.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "fishing/fish/FishShell.h"

#include <cstdio>
#include <functional>
#include <unordered_map>

namespace fishanim {

std::vector<std::string> names(const char* fmt, const std::vector<int>& numbers) {
    std::vector<std::string> out;
    out.reserve(numbers.size());
    char buf[128];
    for (int n : numbers) {
        // A name longer than 127 characters is cut off to fit the buffer.
        std::snprintf(buf, sizeof buf, fmt, n);
        out.emplace_back(buf);
    }
    return out;
}

std::vector<std::string> names2(const char* fmt, int a, const std::vector<int>& numbers) {
    std::vector<std::string> out;
    out.reserve(numbers.size());
    char buf[128];
    for (int n : numbers) {
        std::snprintf(buf, sizeof buf, fmt, a, n);
        out.emplace_back(buf);
    }
    return out;
}

std::vector<int> range(int begin, int end, int step) {
    std::vector<int> out;
    // A step of 0 would never reach the end, so it gives an empty list, as a negative one does.
    if (step <= 0) return out;
    for (int i = begin; i < end; i += step) out.push_back(i);
    return out;
}

eng::Animate* animate(const std::vector<std::string>& frameNames, float delay, unsigned loops) {
    eng::Vector<eng::SpriteFrame*> frames;
    for (const std::string& name : frameNames) {
        if (eng::SpriteFrame* f = FishShell::getSpriteFrameByName(name)) frames.pushBack(f);
    }
    return eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, delay, loops));
}

eng::ActionInterval* forever(const std::vector<std::string>& frameNames, float delay) {
    return eng::RepeatForever::create(animate(frameNames, delay));
}

namespace {

// Which animation or picture: the pattern's address (the patterns are literals), its first
// number, and the frame delay and loops.
struct Key {
    // Compared and hashed by address, not by text, so a pattern built in a reused buffer could
    // find another pattern's entry.
    const char* fmt;
    int a;
    float delay;
    unsigned loops;
    bool operator==(const Key& o) const { return fmt == o.fmt && a == o.a && delay == o.delay && loops == o.loops; }
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        return std::hash<const void*>()(k.fmt) ^ (static_cast<size_t>(k.a) * 0x9E3779B9u) ^
               (std::hash<float>()(k.delay) << 1) ^ (static_cast<size_t>(k.loops) << 7);
    }
};

struct Built {
    // The numbers are not part of the key, so they are kept here to tell whether a found animation
    // has the frames now asked for.
    std::vector<int> numbers;
    eng::RefPtr<eng::Animation> animation;
};

template <class V>
std::unordered_map<Key, V, KeyHash>& cache() {
    // Each value type gets its own map, so a picture and a texture with equal keys cannot meet.
    // The map is made on first use together with its reset hook, which is thus added once.
    static auto* kept = [] {
        auto* m = new std::unordered_map<Key, V, KeyHash>();
        eng::Director::addResetHook([m] { m->clear(); });
        return m;
    }();
    return *kept;
}

eng::Animation* sharedOf(const Key& key, bool twoNumbers, const std::vector<int>& numbers) {
    auto& built = cache<Built>();
    auto found = built.find(key);
    // The same key with another number list counts as a miss; the new animation then replaces the
    // old entry if all its frames were found.
    if (found != built.end() && found->second.numbers == numbers) return found->second.animation.get();
    eng::Vector<eng::SpriteFrame*> frames;
    char name[128];
    for (int n : numbers) {
        if (twoNumbers)
            std::snprintf(name, sizeof name, key.fmt, key.a, n);
        else
            std::snprintf(name, sizeof name, key.fmt, n);
        if (eng::SpriteFrame* f = FishShell::getSpriteFrameByName(name)) frames.pushBack(f);
    }
    eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, key.delay, key.loops);
    if (frames.size() == numbers.size()) built[key] = Built{numbers, animation};
    return animation;
}

} // namespace

eng::Animation* shared2(const char* fmt, int a, const std::vector<int>& numbers, float delay, unsigned loops) {
    return sharedOf(Key{fmt, a, delay, loops}, true, numbers);
}

eng::Animation* shared(const char* fmt, const std::vector<int>& numbers, float delay, unsigned loops) {
    // A pattern with one number has no first number, so the key holds 0 in its place.
    return sharedOf(Key{fmt, 0, delay, loops}, false, numbers);
}

eng::Texture2D* sheet(const char* file) {
    auto& found = cache<eng::RefPtr<eng::Texture2D>>();
    const Key key{file, 0, 0, 0};
    auto at = found.find(key);
    if (at != found.end()) return at->second.get();
    eng::Texture2D* texture = FishShell::getTextureByFileName(file);
    // Only a found texture is kept, so a missing file is looked for again on the next call.
    if (texture) found.emplace(key, texture);
    return texture;
}

size_t frameAt(const eng::Animation& animation, float within) {
    const eng::Vector<eng::AnimationFrame*>& frames = animation.getFrames();
    const float total = animation.getTotalDelayUnits();
    size_t index = 0;
    float units = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        // units / total is the point in the loop where frame i starts. With four equal frames and
        // within = 0.5 the starts are 0, 0.25, 0.5 and 0.75, so the loop stops at the last one and
        // returns 2. The small margin lets a frame count as started despite rounding.
        if (i > 0 && (total > 0 ? units / total : 0) > within + 1e-5f) break;
        index = i;
        units += frames.at(i)->getDelayUnits();
    }
    // An animation without frames also gives 0, so a caller must check for frames before using the
    // index.
    return index;
}

void forgetShared() {
    cache<Built>().clear();
    cache<eng::RefPtr<eng::SpriteFrame>>().clear();
    cache<eng::RefPtr<eng::Texture2D>>().clear();
}

eng::SpriteFrame* picture(const char* fmt, int a) {
    auto& found = cache<eng::RefPtr<eng::SpriteFrame>>();
    const Key key{fmt, a, 0, 0};
    auto at = found.find(key);
    if (at != found.end()) return at->second.get();
    char name[128];
    std::snprintf(name, sizeof name, fmt, a);
    eng::SpriteFrame* frame = FishShell::getSpriteFrameByName(name);
    // A missing picture is not stored, so a frame loaded later can still be found.
    if (frame) found.emplace(key, frame);
    return frame;
}

} // namespace fishanim
