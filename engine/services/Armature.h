#pragma once
// Skeletal animations: a factory that reads skeleton files ("NAME_ske.json") and texture-atlas
// files ("NAME_tex.json"), keeps them by name and builds armature displays, nodes that play the
// named animations of one armature.
//
// Nothing is drawn: a display keeps the playing state the game reads (which animation, its time,
// the loops done) and sends start, loop-complete and complete events. Time advances with the
// director's frames while the display is in the running scene, like any node's timers.
//
// Play counts: n > 0 plays n times; 0 loops for ever; a negative count takes the animation's own
// "playTimes" from the file, and loops for ever when the file gives none.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {

struct ArmatureAnimationData {
    std::string name;
    float duration = 0; // seconds
    int playTimes = -1; // from the file; -1 when it gives none
};

struct ArmatureData {
    std::string name;
    float frameRate = 24;
    std::vector<ArmatureAnimationData> animations;
    const ArmatureAnimationData* getAnimation(const std::string& name) const;
    std::vector<std::string> getAnimationNames() const;
};

struct SkeletonData {
    std::string name;
    std::string path;
    std::vector<ArmatureData> armatures;
    const ArmatureData* getArmature(const std::string& name) const;
    std::vector<std::string> getArmatureNames() const;
};

struct TextureAtlasData {
    struct SubTexture {
        std::string name;
        float x = 0, y = 0, width = 0, height = 0;
    };
    std::string name;
    std::string path;
    std::string imagePath;
    float width = 0, height = 0;
    std::vector<SubTexture> subTextures;
};

enum class ArmatureEventType { START, LOOP_COMPLETE, COMPLETE };

class ArmatureDisplay;

struct ArmatureEvent {
    ArmatureEventType type;
    std::string animationName;
    ArmatureDisplay* display;
};

class ArmatureDisplay : public Node {
public:
    using Listener = std::function<void(const ArmatureEvent&)>;

    // A display of one armature of the skeleton; null when the skeleton has no such armature.
    static ArmatureDisplay* create(std::shared_ptr<const SkeletonData> skeleton, const std::string& armatureName);
    using Node::init;
    bool init(std::shared_ptr<const SkeletonData> skeleton, const std::string& armatureName);

    const std::string& getArmatureName() const { return armature_->name; }
    const std::string& getSkeletonName() const { return skeleton_->name; }
    std::vector<std::string> getAnimationNames() const { return armature_->getAnimationNames(); }
    bool hasAnimation(const std::string& name) const { return armature_->getAnimation(name) != nullptr; }

    // Starts the named animation from its beginning ("" = the first one); false when unknown.
    bool play(const std::string& animationName = "", int playTimes = -1);
    // Starts it at `seconds` into the animation (clamped to its length).
    bool gotoAndPlayByTime(const std::string& animationName, float seconds, int playTimes = -1);
    // Moves to `seconds` and holds there.
    bool gotoAndStopByTime(const std::string& animationName, float seconds);
    // Stops the named animation when it is the current one ("" = whatever plays).
    void stop(const std::string& animationName = "");

    bool isPlaying() const { return playing_; }
    bool isPlaying(const std::string& animationName) const {
        return playing_ && current_ && current_->name == animationName;
    }
    // Whether the current animation played all its loops.
    bool isCompleted() const { return completed_; }
    // The animation played last (it may have stopped since); "" before any.
    std::string getLastAnimationName() const { return current_ ? current_->name : std::string(); }
    float getCurrentTime() const { return time_; }
    int getCompletedLoops() const { return loopsDone_; }
    // The play count in force: 0 means for ever.
    int getPlayTimes() const { return playTimes_; }

    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float getTimeScale() const { return timeScale_; }

    int addEventListener(ArmatureEventType type, Listener listener);
    void removeEventListener(int id);
    void removeEventListeners(ArmatureEventType type);
    bool hasEventListener(ArmatureEventType type) const;

    void update(float dt) override;
    const char* typeName() const override { return "ArmatureDisplay"; }
    std::string describe() const override;

private:
    bool start(const std::string& animationName, float seconds, int playTimes, bool playing);
    void dispatch(ArmatureEventType type);

    std::shared_ptr<const SkeletonData> skeleton_;
    const ArmatureData* armature_ = nullptr;
    const ArmatureAnimationData* current_ = nullptr;
    float time_ = 0;
    float timeScale_ = 1;
    int playTimes_ = 0;
    int loopsDone_ = 0;
    bool playing_ = false;
    bool completed_ = false;
    bool startPending_ = false;
    unsigned generation_ = 0; // bumped by every play/stop, so a listener may restart safely

    struct ListenerEntry {
        int id;
        ArmatureEventType type;
        Listener fn;
    };
    std::vector<ListenerEntry> listeners_;
    int nextListenerId_ = 1;
};

class ArmatureFactory {
public:
    static ArmatureFactory* getInstance();
    static void destroyInstance();

    // Reads a skeleton file and keeps it under `name` (its own "name" field when empty). A name
    // already loaded returns the kept data without reading again. Null with one log line when the
    // file is missing or is not a skeleton file.
    const SkeletonData* loadSkeletonData(const std::string& path, const std::string& name = "");
    // The same for texture-atlas files.
    const TextureAtlasData* loadTextureAtlasData(const std::string& path, const std::string& name = "");

    const SkeletonData* getSkeletonData(const std::string& name) const;
    const TextureAtlasData* getTextureAtlasData(const std::string& name) const;
    std::vector<std::string> getArmatureNames(const std::string& skeletonName) const;
    void removeSkeletonData(const std::string& name);
    void removeTextureAtlasData(const std::string& name);
    void clear();

    // A display of the armature ("" = the first of the skeleton) from the skeleton kept under
    // `skeletonName` ("" = the first loaded skeleton that has such an armature); null when
    // either is unknown.
    ArmatureDisplay* buildArmatureDisplay(const std::string& armatureName, const std::string& skeletonName = "");

    // Parsers, exposed for tests and tools; null with one log line on bad input.
    static std::shared_ptr<SkeletonData> parseSkeleton(const std::string& json, const std::string& where);
    static std::shared_ptr<TextureAtlasData> parseTextureAtlas(const std::string& json, const std::string& where);

private:
    ArmatureFactory() = default;
    std::vector<std::pair<std::string, std::shared_ptr<const SkeletonData>>> skeletons_; // in load order
    std::map<std::string, std::shared_ptr<const TextureAtlasData>> atlases_;
};

} // namespace eng
