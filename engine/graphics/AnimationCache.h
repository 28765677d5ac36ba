#pragma once
// Animations by name, added in code or from a property list: "animations" maps each name to
// either {"frames": [frame names], "delay": seconds} (the first format) or {"frames":
// [{"spriteframe", "delayUnits", "notification"}], "delayPerUnit", "loops",
// "restoreOriginalFrame"} (format 2, with "properties" {"format": 2, "spritesheets": [atlases
// to load first]}). Frames are looked up in the sprite frame cache.
#include <string>

#include "engine/base/Map.h"
#include "engine/base/Value.h"
#include "engine/graphics/Animation.h"

namespace eng {

class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when there is none of that name.
    Animation* getAnimation(const std::string& name) const { return animations_.at(name); }
    void removeAnimation(const std::string& name) { animations_.erase(name); }
    size_t getAnimationCount() const { return animations_.size(); }

    // False when the file cannot be read or holds no animations.
    bool addAnimationsWithFile(const std::string& plist);
    bool addAnimationsWithDictionary(const ValueMap& dict, const std::string& plist);

private:
    AnimationCache() = default;
    HashMap<std::string, Animation*> animations_;
};

} // namespace eng
