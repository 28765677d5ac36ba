#pragma once
// Pictures, animations, sounds and music by the names the art uses, as every screen asks for
// them. Pictures come from the frame cache, or else from a single picture file of that name.
// Sounds pass two filters that quieten the game while the lucky draw or the crab game is on, and
// looping music is kept going by a check on the title screen; both look at the layer map.
#include <string>
#include <vector>

#include "data/Property.h"

namespace eng {
class ActionInterval;
class Animation;
class ArmatureDisplay;
class Sprite;
class SpriteFrame;
class Texture2D;
namespace ui {
class Button;
class ImageView;
} // namespace ui
} // namespace eng

class LayerRegistry;

class MediaKit {
public:
    // The key of the music check on the title screen's node.
    static constexpr const char* kMusicCheckKey = "schduleMusic";
    static constexpr float kMusicCheckInterval = 2.0f;

    explicit MediaKit(const LayerRegistry& layers) : layers_(layers) {}
    MediaKit(const MediaKit&) = delete;
    MediaKit& operator=(const MediaKit&) = delete;
    virtual ~MediaKit() = default;

    // --- pictures ----------------------------------------------------------------------------
    // Loads the picture file and registers one frame covering it under its name, unless a frame
    // of that name is cached already.
    static void loadSingleTexture(const char* name);
    // The cached frame; on a miss the picture file is loaded and looked up again.
    static eng::SpriteFrame* getSpriteFrameByName(const char* name);
    // A new sprite of that frame; null, with a log line, for a null or empty name or a picture
    // that is missing.
    static eng::Sprite* createSpriteByName(const char* name);
    static eng::Texture2D* getTextureByFileName(const char* name);
    static void loadTextureByName(eng::ui::ImageView* view, const char* name);
    static void loadTexturesByName(eng::ui::Button* button, const char* normal, const char* selected,
                                   const char* disabled);

    // --- animations --------------------------------------------------------------------------
    // The name of a frame of a numbered series: `pattern` printf style with one integer.
    static std::string frameName(const char* pattern, int n);
    // An animation of the named frames, `delay` seconds each; a name without a frame is left out,
    // with a log line for `logAs` when one is given. Empty when none of them has a frame.
    static eng::Animation* animationOf(const std::vector<std::string>& names, float delay, const char* logAs = nullptr);
    // `count` frames named by `pattern` with start + i * step, each lasting 1 / fps seconds,
    // played once.
    static eng::ActionInterval* createAnimateAction(int fps, const char* pattern, int start, int count, int step);
    // Relative moves of `seconds` each that shake a node and end where it started.
    static eng::ActionInterval* getShakeAction(float distance, float seconds, int times);
    // A skeletal animation built from "<name>_ske.json" (and its "_tex.json" atlas) and started;
    // empty names pick the first armature or animation. Null when it cannot be built.
    static eng::ArmatureDisplay* getNormalDBAnimation(const char* skeletonFile, const char* atlasFile,
                                                      const char* armatureName, const char* animationName,
                                                      int playTimes);

    // --- sound -------------------------------------------------------------------------------
    // Plays an effect as ".ogg" from the writable folder; returns its id, 0 when the sound is
    // filtered out. While the lucky draw is registered (or `quietList` is set) only its own
    // sounds play; while the crab game is open only the crab sounds play.
    unsigned playEffect(const char* name, bool quietList, bool loop) const;
    unsigned playEffectAtWritePath(const char* name, bool quietList, bool loop) const;
    // Starts the music (as ".ogg") and, when `loop`, re-checks every 2 s on the title screen that
    // it still plays, starting it again when it ended.
    void playBackgroundMusic(const char* name, bool loop);
    void stopBackgroundMusic();
    // The music check: starts the remembered music again when nothing plays.
    void checkBackgroundMusic();

    // The music last asked for (as ".ogg") and whether it repeats.
    FH_PROPERTY_BY_REF(std::string, MusicName, std::string())
    FH_PROPERTY_BY_REF(bool, MusicIsLoop, false)

private:
    const LayerRegistry& layers_;
    bool inMusicCheck_ = false;
};
