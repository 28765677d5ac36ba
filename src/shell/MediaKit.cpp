// The media kit: pictures by name, frame and skeletal animations, sound effects behind their
// filters and the music that keeps looping.
#include "shell/MediaKit.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/Armature.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "shell/LayerRegistry.h"
#include "shell/UILayerKey.h"

namespace {

// Lets the entry points treat a null pointer and an empty string alike.
bool isEmpty(const char* text) { return !text || !*text; }

// "a.mp3" -> "a.ogg"; a name without a dot gets ".ogg" appended.
std::string asOgg(const std::string& name) {
    // Only the last dot counts, so "a.b.mp3" becomes "a.b.ogg". A name that already ends in ".ogg"
    // comes out unchanged, which lets a converted name pass through here again.
    const std::string::size_type dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".ogg";
}

// The writable folder in front of `name`, unless the name already holds it.
std::string inWritableFolder(const std::string& name) {
    const std::string writable = eng::FileUtils::getInstance()->getWritablePath();
    // This check keeps a full path built by playEffectAtWritePath from getting the folder twice
    // when playEffect passes it here.
    if (writable.size() <= name.size() && name.find(writable) != std::string::npos) return name;
    return writable + name;
}

// The sounds that play while the lucky draw is registered (or when a caller asks for them).
const char* const kQuietSounds[] = {
    "gainGoldOrDamind.ogg", "gainItem.ogg",  "gainJuangjuan.ogg",   "lagan.ogg",           "open_wnd.ogg",
    "ssdw_xuneng.ogg",      "close_wnd.ogg", "treasure1_shark.ogg", "treasure2_shark.ogg",
};
// The sounds that play while the crab game is open.
const char* const kCrabSounds[] = {
    "move_cannon.ogg", "launch_chain.ogg",   "choose_cannon.ogg", "pull_chain.ogg",
    "hit_chain.ogg",   "struggle_chain.ogg", "catch__chain.ogg",  "escape_chain.ogg",
    "open_wnd.ogg",    "fill_chain.ogg",     "close_wnd.ogg",
};

// Taking the array by reference lets N follow the list, so entries can be added without touching a
// count. The comparison is exact, extension and case included, so the name must already have been
// through asOgg.
template <size_t N>
bool listed(const char* const (&list)[N], const std::string& name) {
    // The lists name bare files; a name given with a folder is matched by its last part.
    const std::string::size_type slash = name.rfind('/');
    // For example, "snd/lagan.ogg" is looked up as "lagan.ogg".
    const std::string bare = slash == std::string::npos ? name : name.substr(slash + 1);
    return std::find(std::begin(list), std::end(list), bare) != std::end(list);
}

} // namespace

// --- pictures ------------------------------------------------------------------------------------

void MediaKit::loadSingleTexture(const char* name) {
    if (isEmpty(name)) return;
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // An existing frame wins over a loose file, so a picture from an atlas is not replaced by a
    // file of the same name.
    if (frames->hasSpriteFrame(name)) return;
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(name);
    // A file that cannot be loaded registers nothing and reports nothing; callers notice it when
    // they look the frame up afterwards.
    if (!texture) return;
    const eng::Size size = texture->getContentSize();
    if (eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture,
                                                                      eng::Rect(0, 0, size.width, size.height))) {
        frames->addSpriteFrame(frame, name);
    }
}

eng::SpriteFrame* MediaKit::getSpriteFrameByName(const char* name) {
    if (isEmpty(name)) return nullptr;
    const std::string key(name);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // The quiet lookup comes first, so the rule for missing pictures is applied only after loading
    // the single file has been tried as well.
    if (eng::SpriteFrame* found = frames->findSpriteFrame(key)) return found;
    loadSingleTexture(name);
    // Still missing: the frame cache's rule for missing pictures applies.
    return frames->getSpriteFrameByName(key);
}

eng::Sprite* MediaKit::createSpriteByName(const char* name) {
    if (isEmpty(name)) {
        eng::log("MediaKit::createSpriteByName: no picture name");
        return nullptr;
    }
    eng::SpriteFrame* frame = getSpriteFrameByName(name);
    if (!frame) {
        eng::log("MediaKit::createSpriteByName: picture %s not found", name);
        return nullptr;
    }
    // The sprite comes from a create function and is autoreleased, so a caller that keeps it must
    // add it to a node or retain it.
    return eng::Sprite::createWithSpriteFrame(frame);
}

eng::Texture2D* MediaKit::getTextureByFileName(const char* name) {
    if (isEmpty(name)) return nullptr;
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    if (eng::Texture2D* cached = textures->getTextureForKey(name)) return cached;
    return textures->addImage(name);
}

void MediaKit::loadTextureByName(eng::ui::ImageView* view, const char* name) {
    if (!view || isEmpty(name)) return;
    // The resource type tells the view where to look for the name: PLIST means the frame cache,
    // LOCAL a picture file. Nothing is added to the frame cache here.
    const bool framed = eng::SpriteFrameCache::getInstance()->hasSpriteFrame(name);
    view->loadTexture(name, framed ? eng::ui::TextureResType::PLIST : eng::ui::TextureResType::LOCAL);
}

void MediaKit::loadTexturesByName(eng::ui::Button* button, const char* normal, const char* selected,
                                  const char* disabled) {
    if (!button) return;
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // The button takes a single resource type for its three pictures, and it is PLIST. Loose files
    // therefore have to be registered as frames before loadTextures looks them up.
    for (const char* name : {normal, selected, disabled}) {
        if (!isEmpty(name) && !frames->hasSpriteFrame(name)) loadSingleTexture(name);
    }
    // A state without a picture is handed over as an empty name, since a null pointer must not
    // reach a string parameter.
    button->loadTextures(normal ? normal : "", selected ? selected : "", disabled ? disabled : "",
                         eng::ui::TextureResType::PLIST);
}

// --- animations ----------------------------------------------------------------------------------

std::string MediaKit::frameName(const char* pattern, int n) {
    // A longer name is cut to 127 characters plus the terminating zero, and would then not match
    // its frame.
    char name[128];
    // The patterns are the art's own literals, each with one integer.
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// Frames keep the order of the names. A skipped name leaves no gap in time, so five names with one
// missing at 0.1 s each play for 0.4 s.
eng::Animation* MediaKit::animationOf(const std::vector<std::string>& names, float delay, const char* logAs) {
    eng::Animation* animation = eng::Animation::create();
    for (const std::string& name : names) {
        eng::SpriteFrame* frame = getSpriteFrameByName(name.c_str());
        if (!frame) {
            if (logAs) eng::log("%s: frame %s not found, skipped", logAs, name.c_str());
            continue;
        }
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delay);
    return animation;
}

eng::ActionInterval* MediaKit::createAnimateAction(int fps, const char* pattern, int start, int count, int step) {
    // Refusing a rate of zero or less also protects the division below. Callers must be ready for
    // null.
    if (fps <= 0 || isEmpty(pattern)) {
        eng::log("MediaKit::createAnimateAction: no frame rate or no pattern");
        return nullptr;
    }
    std::vector<std::string> names;
    // With start 1, count 3 and step 2 the numbers are 1, 3 and 5; with start 5 and step -1 they
    // are 5, 4 and 3, which plays the series backwards. A count of zero or less gives an animation
    // without frames, not null.
    for (int i = 0; i < count; ++i) names.push_back(frameName(pattern, start + i * step));
    eng::Animation* animation = animationOf(names, 1.0f / static_cast<float>(fps), "MediaKit::createAnimateAction");
    animation->setLoops(1);
    return eng::Animate::create(animation);
}

// The path is a diamond around the start. With distance 10 the node goes to (0, 10), then each
// round visits (10, 0), (0, -10), (-10, 0) and (0, 10), and the last move brings it back to (0,
// 0). The four moves of a round add up to zero, so any number of rounds ends in place. There are 4
// * times + 2 moves, so 2 rounds at 0.05 s last 0.5 s.
eng::ActionInterval* MediaKit::getShakeAction(float distance, float seconds, int times) {
    const float d = distance;
    eng::Vector<eng::FiniteTimeAction*> moves;
    moves.pushBack(eng::MoveBy::create(seconds, eng::Vec2(0, d)));
    for (int i = 0; i < times; ++i) {
        moves.pushBack(eng::MoveBy::create(seconds, eng::Vec2(d, -d)));
        moves.pushBack(eng::MoveBy::create(seconds, eng::Vec2(-d, -d)));
        moves.pushBack(eng::MoveBy::create(seconds, eng::Vec2(-d, d)));
        moves.pushBack(eng::MoveBy::create(seconds, eng::Vec2(d, d)));
    }
    moves.pushBack(eng::MoveBy::create(seconds, eng::Vec2(0, -d)));
    return eng::Sequence::create(moves);
}

eng::ArmatureDisplay* MediaKit::getNormalDBAnimation(const char* skeletonFile, const char* atlasFile,
                                                     const char* armatureName, const char* animationName,
                                                     int playTimes) {
    if (isEmpty(skeletonFile)) return nullptr;
    static const std::string kSkeleton = "_ske.json";
    const std::string skeleton(skeletonFile);

    std::string dataName = skeleton;
    const std::string::size_type first = skeleton.find(kSkeleton);
    // "ui/fish_ske.json" gives the data name "ui/fish"; a file name without the marker serves as
    // its own data name.
    if (skeleton.size() > 8 && first != std::string::npos) dataName = skeleton.substr(0, first);

    eng::ArmatureFactory* factory = eng::ArmatureFactory::getInstance();
    const eng::SkeletonData* data = factory->loadSkeletonData(skeleton, dataName);
    if (!data) return nullptr;

    std::string atlas = atlasFile ? atlasFile : "";
    if (atlas.empty()) {
        const std::string::size_type last = skeleton.rfind(kSkeleton);
        // "ui/fish_ske.json" leads to "ui/fish_tex.json". A name without the marker gets the atlas
        // ending appended to the whole of it.
        atlas = (last == std::string::npos ? skeleton : skeleton.substr(0, last)) + "_tex.json";
    }
    // A missing atlas file does not end the build; the armature is still tried without loading one
    // here.
    if (eng::FileUtils::getInstance()->isFileExist(atlas)) factory->loadTextureAtlasData(atlas, dataName);

    std::string armature = armatureName ? armatureName : "";
    if (armature.empty()) {
        // The first armature can be chosen only now, because the names come from the loaded
        // skeleton data.
        const std::vector<std::string> names = data->getArmatureNames();
        if (!names.empty()) armature = names.front();
    }
    eng::ArmatureDisplay* display = factory->buildArmatureDisplay(armature, data->name);
    if (!display) return nullptr;

    std::string animation = animationName ? animationName : "";
    if (animation.empty()) {
        // Animation names are asked of the finished display, so this default has to wait until the
        // armature is built.
        const std::vector<std::string> names = display->getAnimationNames();
        if (!names.empty()) animation = names.front();
    }
    display->play(animation, playTimes);
    return display;
}

// --- sound ---------------------------------------------------------------------------------------

unsigned MediaKit::playEffect(const char* name, bool quietList, bool loop) const {
    if (isEmpty(name)) return 0;
    // The name is converted before the filters run because their lists hold ".ogg" names:
    // "lagan.mp3" passes the quiet list as "lagan.ogg".
    const std::string file = inWritableFolder(asOgg(name));
    // The quiet list takes precedence: while it applies, the crab list is not consulted, so
    // "move_cannon.ogg" stays silent even with the crab game open. The lucky draw counts as soon
    // as it is registered, whereas the crab layer has to be active.
    if (layers_.at(UILK_LuckyDrawPanel) || quietList) {
        if (!listed(kQuietSounds, file)) return 0;
    } else if (layers_.isActive(UILK_CatchCrabLayer)) {
        if (!listed(kCrabSounds, file)) return 0;
    }
    return eng::AudioEngine::getInstance()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

unsigned MediaKit::playEffectAtWritePath(const char* name, bool quietList, bool loop) const {
    // This test must come before the folder is added, because the joined path would no longer be
    // empty and playEffect could not tell.
    if (isEmpty(name)) return 0;
    const std::string file = eng::FileUtils::getInstance()->getWritablePath() + name;
    return playEffect(file.c_str(), quietList, loop);
}

void MediaKit::playBackgroundMusic(const char* name, bool loop) {
    if (isEmpty(name)) return;
    // The name is remembered without its folder and before playback starts, since
    // checkBackgroundMusic restarts whatever is stored here.
    setMusicName(asOgg(name));
    setMusicIsLoop(loop);
    // The engine is told not to loop even when the caller wants looping; the repeat comes from the
    // timer below, so up to one check interval of silence can fall between two runs.
    eng::AudioEngine::getInstance()->playBackgroundMusic(inWritableFolder(m_MusicName), false);
    eng::Node* title = layers_.at(UILK_TitleLayer);
    // Without a title screen there is no node to carry the timer, so the music plays once and is
    // not checked.
    if (!title) return;
    // Dropping the earlier timer first leaves at most one check under this key, and none when the
    // new music does not loop.
    title->unschedule(kMusicCheckKey);
    // Started again by the check itself: the next look is the timer's, not one at once.
    if (!inMusicCheck_) checkBackgroundMusic();
    if (m_MusicIsLoop) {
        title->schedule([this](float) { checkBackgroundMusic(); }, kMusicCheckInterval, kMusicCheckKey);
    }
}

void MediaKit::checkBackgroundMusic() {
    if (eng::AudioEngine::getInstance()->isBackgroundMusicPlaying()) return;
    // The flag breaks a recursion: playBackgroundMusic calls this check in turn, and if the music
    // failed to start the two would call each other without end. While it is set, the next attempt
    // waits for the timer.
    inMusicCheck_ = true;
    // A copy is passed on because playBackgroundMusic assigns m_MusicName while its argument would
    // otherwise point into that same string.
    const std::string name = m_MusicName;
    playBackgroundMusic(name.c_str(), m_MusicIsLoop);
    inMusicCheck_ = false;
}

void MediaKit::stopBackgroundMusic() {
    // The timer has to go as well, or its next tick would find nothing playing and start the music
    // again. The remembered name and loop setting stay, so a direct call of checkBackgroundMusic
    // can still resume it.
    if (eng::Node* title = layers_.at(UILK_TitleLayer)) title->unschedule(kMusicCheckKey);
    eng::AudioEngine::getInstance()->stopBackgroundMusic(false);
}
