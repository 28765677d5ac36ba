/*
 * Turns skeleton and texture-atlas JSON into plain data, keeps that data by name, and runs the
 * playing state of displays built from it. A load goes from file text through parseJson and a
 * parser into the factory's lists; buildArmatureDisplay then hands a display shared ownership of
 * one skeleton. Play and goto calls go through start, which sets up the state that update later
 * advances, sending events through dispatch. Listeners may call back into the display in the
 * middle of an update, so generation_ is compared after a dispatch to notice that the state was
 * replaced.
 */
#include "engine/services/Armature.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace eng {

// ---- data ----

const ArmatureAnimationData* ArmatureData::getAnimation(const std::string& n) const {
    // The result points into the animations vector, so it holds only while this data is alive and
    // unchanged. Of two animations with the same name, the first is found.
    for (const ArmatureAnimationData& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

std::vector<std::string> ArmatureData::getAnimationNames() const {
    std::vector<std::string> names;
    for (const ArmatureAnimationData& a : animations) names.push_back(a.name);
    return names;
}

const ArmatureData* SkeletonData::getArmature(const std::string& n) const {
    for (const ArmatureData& a : armatures)
        if (a.name == n) return &a;
    return nullptr;
}

std::vector<std::string> SkeletonData::getArmatureNames() const {
    std::vector<std::string> names;
    for (const ArmatureData& a : armatures) names.push_back(a.name);
    return names;
}

// ---- display ----

ArmatureDisplay* ArmatureDisplay::create(std::shared_ptr<const SkeletonData> skeleton,
                                         const std::string& armatureName) {
    return createNode<ArmatureDisplay>(std::move(skeleton), armatureName);
}

// Fails on a null skeleton or an unknown armature, before any update is scheduled. The armature_
// pointer aims into the skeleton's own vector, so skeleton_ must be held as long as the display
// lives; that is also what lets the factory drop its entry while displays still use it.
bool ArmatureDisplay::init(std::shared_ptr<const SkeletonData> skeleton, const std::string& armatureName) {
    if (!skeleton) return false;
    armature_ = skeleton->getArmature(armatureName);
    if (!armature_) return false;
    skeleton_ = std::move(skeleton);
    scheduleUpdate();
    return true;
}

bool ArmatureDisplay::play(const std::string& animationName, int playTimes) {
    return start(animationName, 0, playTimes, true);
}

bool ArmatureDisplay::gotoAndPlayByTime(const std::string& animationName, float seconds, int playTimes) {
    return start(animationName, seconds, playTimes, true);
}

bool ArmatureDisplay::gotoAndStopByTime(const std::string& animationName, float seconds) {
    return start(animationName, seconds, -1, false);
}

// Play, goto-and-play and goto-and-stop all end here. An unknown name returns before any field
// changes, so whatever was playing goes on undisturbed.
bool ArmatureDisplay::start(const std::string& animationName, float seconds, int playTimes, bool playing) {
    const ArmatureAnimationData* anim = nullptr;
    if (animationName.empty())
        anim = armature_->animations.empty() ? nullptr : &armature_->animations.front();
    else
        anim = armature_->getAnimation(animationName);
    if (!anim) {
        log("ArmatureDisplay: %s has no animation \"%s\"", armature_->name.c_str(), animationName.c_str());
        return false;
    }
    // Tells an update that is waiting on a listener that its animation, time and loop count are no
    // longer the ones it was working with.
    ++generation_;
    current_ = anim;
    // With a file value of 3, a request of 2 plays twice, 0 loops for ever and -1 plays three
    // times. With no file value the stored -1 becomes 0, so playTimes_ is never negative.
    if (playTimes > 0)
        playTimes_ = playTimes;
    else if (playTimes == 0)
        playTimes_ = 0;
    else
        playTimes_ = anim->playTimes >= 0 ? anim->playTimes : 0;
    // A NaN would pass through std::min into time_, and as it compares false with everything, the
    // loop test in update would never succeed.
    if (std::isnan(seconds) || seconds < 0) seconds = 0;
    // Starting exactly at the end is allowed: time_ equals the duration, and the next update
    // counts a finished loop at once.
    time_ = std::min(seconds, anim->duration);
    loopsDone_ = 0;
    completed_ = false;
    playing_ = playing;
    // START is left for the next update, so a listener added just after play still hears it. A
    // goto-and-stop clears the mark and sends no START.
    startPending_ = playing;
    return true;
}

// Does nothing before the first play or when another animation is current. Otherwise current_ and
// time_ stay as they are, so the last name and the held position can still be read; no event is
// sent, and a START still waiting is dropped.
void ArmatureDisplay::stop(const std::string& animationName) {
    if (!current_ || (!animationName.empty() && current_->name != animationName)) return;
    ++generation_;
    playing_ = false;
    startPending_ = false;
}

// Ids count up from 1 and are not handed out again after a removal, so a stale id cannot remove
// somebody else's listener.
int ArmatureDisplay::addEventListener(ArmatureEventType type, Listener listener) {
    int id = nextListenerId_++;
    listeners_.push_back({id, type, std::move(listener)});
    return id;
}

void ArmatureDisplay::removeEventListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const ListenerEntry& e) { return e.id == id; }),
                     listeners_.end());
}

void ArmatureDisplay::removeEventListeners(ArmatureEventType type) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [type](const ListenerEntry& e) { return e.type == type; }),
                     listeners_.end());
}

bool ArmatureDisplay::hasEventListener(ArmatureEventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [type](const ListenerEntry& e) { return e.type == type; });
}

// Works from a list of ids taken up front, because a listener may change listeners_ and so
// invalidate iterators into it. A listener added during the event is not called for it, and one
// removed before its turn is skipped.
void ArmatureDisplay::dispatch(ArmatureEventType type) {
    ArmatureEvent event{type, current_ ? current_->name : std::string(), this};
    // Listeners may add or remove listeners, restart the animation or drop the display.
    RefPtr<ArmatureDisplay> keep(this);
    std::vector<int> ids;
    for (const ListenerEntry& e : listeners_)
        if (e.type == type) ids.push_back(e.id);
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const ListenerEntry& e) { return e.id == id; });
        if (it == listeners_.end()) continue;
        // The copy keeps the function alive while it runs: a listener that removes itself, or adds
        // others so that the vector reallocates, would otherwise destroy the object being called.
        Listener fn = it->fn;
        fn(event);
    }
}

// Sends a waiting START first, then adds the time and reports each loop it completes. One long
// frame may complete several loops.
void ArmatureDisplay::update(float dt) {
    if (!playing_ || !current_) return;
    // A listener may release the last outside reference; this one keeps the members readable until
    // update returns.
    RefPtr<ArmatureDisplay> keep(this);
    const unsigned gen = generation_;
    if (startPending_) {
        startPending_ = false;
        dispatch(ArmatureEventType::START);
        // A START listener that stopped or restarted the display owns the state now, so this frame
        // adds no time to it.
        if (gen != generation_) return;
    }
    const float duration = current_->duration;
    // Handled apart because the loop below subtracts the duration on each pass, and subtracting
    // zero would never bring time_ under it.
    if (duration <= 0) {
        // A zero-length animation completes one loop per frame.
        ++loopsDone_;
        bool last = playTimes_ > 0 && loopsDone_ >= playTimes_;
        // The final state is set before the events go out, so listeners already see isPlaying
        // false and isCompleted true, and a restart made by one of them is not overwritten
        // afterwards.
        if (last) {
            playing_ = false;
            completed_ = true;
        }
        dispatch(ArmatureEventType::LOOP_COMPLETE);
        // A LOOP_COMPLETE listener that stopped or restarted the display has changed generation_,
        // and COMPLETE is then not sent.
        if (last && gen == generation_) dispatch(ArmatureEventType::COMPLETE);
        return;
    }
    time_ += dt * timeScale_;
    // The remainder carries over, so no time is lost between loops. With duration 0.5, time_ 0.4
    // and a step of 0.7, time_ becomes 1.1, two loops are reported and 0.1 is left. With a play
    // count of 2, the second pass is the last one and time_ is held at 0.5.
    while (time_ >= duration) {
        bool last = playTimes_ > 0 && loopsDone_ + 1 >= playTimes_;
        ++loopsDone_;
        if (last) {
            time_ = duration;
            playing_ = false;
            completed_ = true;
            dispatch(ArmatureEventType::LOOP_COMPLETE);
            if (gen == generation_) dispatch(ArmatureEventType::COMPLETE);
            return;
        }
        time_ -= duration;
        dispatch(ArmatureEventType::LOOP_COMPLETE);
        if (gen != generation_) return;
    }
}

// Gives, for example, "armature=hero animation=walk playing"; the animation part is left out until
// something has been started.
std::string ArmatureDisplay::describe() const {
    std::string s = "armature=" + armature_->name;
    if (current_) s += " animation=" + current_->name + (playing_ ? " playing" : " stopped");
    return s;
}

// ---- parsing ----

namespace {

// Returns false after one log line, whether jsoncpp reported the error or threw it.
bool parseJson(const std::string& text, const std::string& where, Json::Value& root) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool ok = false;
    try {
        ok = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception& e) { // jsoncpp reports nesting beyond its limit this way
        errors = e.what();
        ok = false;
    }
    if (!ok) {
        // The jsoncpp message can span several lines; the first is enough for the log. Without a
        // line break, find gives npos and substr takes the whole text.
        std::string first = errors.substr(0, errors.find('\n'));
        log("ArmatureFactory: %s is not valid JSON: %s", where.c_str(), first.c_str());
    }
    return ok;
}

// Typed reads that never throw: a field of another type gives the default.
double numberField(const Json::Value& obj, const char* key, double def) {
    // The jsoncpp operator[] with a key fails on arrays, strings and numbers, so the type is
    // tested before the lookup.
    if (!obj.isObject()) return def;
    const Json::Value& v = obj[key];
    if (!v.isNumeric()) return def;
    double d = v.asDouble();
    return std::isfinite(d) ? d : def;
}

std::string stringField(const Json::Value& obj, const char* key, const std::string& def = std::string()) {
    if (!obj.isObject()) return def;
    const Json::Value& v = obj[key];
    return v.isString() ? v.asString() : def;
}

// Missing, mistyped and negative values all become -1, the mark for "none given", while 0 is kept
// and means for ever. Fractions are cut, so 2.7 gives 2. Large values are capped before the cast,
// since converting a double outside the range of int is undefined.
int playTimesField(const Json::Value& obj) {
    double d = numberField(obj, "playTimes", -1);
    if (d < 0) return -1;
    return d > 1e9 ? 1000000000 : static_cast<int>(d);
}

// Makes a fallback name: "ui/hero_ske.json" with the suffix "_ske.json" gives "hero". A file name
// without the suffix is returned whole, extension included.
std::string fileStem(const std::string& path, const char* suffix) {
    std::string base = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    size_t at = base.rfind(suffix);
    return at == std::string::npos ? base : base.substr(0, at);
}

} // namespace

// Needs an "armature" list at the top; inside it, bad entries are skipped or given defaults
// instead of failing the whole file.
std::shared_ptr<SkeletonData> ArmatureFactory::parseSkeleton(const std::string& json, const std::string& where) {
    Json::Value root;
    if (!parseJson(json, where, root)) return nullptr;
    if (!root.isObject() || !root["armature"].isArray()) {
        log("ArmatureFactory: %s is not a skeleton file (no \"armature\" list)", where.c_str());
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name = stringField(root, "name");
    data->path = where;
    double globalRate = numberField(root, "frameRate", 24);
    // Rates are forced above zero here and per armature below, because frame counts are divided by
    // them.
    if (globalRate <= 0) globalRate = 24;
    for (const Json::Value& a : root["armature"]) {
        std::string name = stringField(a, "name");
        if (name.empty()) continue; // an armature nobody can ask for
        ArmatureData armature;
        armature.name = name;
        double rate = numberField(a, "frameRate", globalRate);
        if (rate <= 0) rate = globalRate;
        armature.frameRate = static_cast<float>(rate);
        // The lookup is fine here: an entry that is not an object gave an empty name and was
        // skipped above.
        const Json::Value& anims = a["animation"];
        if (anims.isArray()) {
            for (const Json::Value& an : anims) {
                std::string animName = stringField(an, "name");
                if (animName.empty()) continue;
                ArmatureAnimationData anim;
                anim.name = animName;
                double frames = numberField(an, "duration", 0);
                // Lengths are stored in frames and kept in seconds: 36 frames at a rate of 24 give
                // 1.5. A missing or negative length becomes 0, which update treats as a
                // zero-length animation.
                anim.duration = frames > 0 ? static_cast<float>(frames / rate) : 0.f;
                anim.playTimes = playTimesField(an);
                armature.animations.push_back(std::move(anim));
            }
        }
        data->armatures.push_back(std::move(armature));
    }
    return data;
}

std::shared_ptr<TextureAtlasData> ArmatureFactory::parseTextureAtlas(const std::string& json,
                                                                     const std::string& where) {
    Json::Value root;
    if (!parseJson(json, where, root)) return nullptr;
    // Either an image path or a region list is enough, so an atlas may end up with no regions or
    // with an empty image path.
    if (!root.isObject() || (!root["SubTexture"].isArray() && !root["imagePath"].isString())) {
        log("ArmatureFactory: %s is not a texture-atlas file", where.c_str());
        return nullptr;
    }
    auto atlas = std::make_shared<TextureAtlasData>();
    atlas->name = stringField(root, "name");
    atlas->path = where;
    atlas->imagePath = stringField(root, "imagePath");
    atlas->width = static_cast<float>(numberField(root, "width", 0));
    atlas->height = static_cast<float>(numberField(root, "height", 0));
    const Json::Value& subs = root["SubTexture"];
    if (subs.isArray()) {
        for (const Json::Value& s : subs) {
            TextureAtlasData::SubTexture sub;
            sub.name = stringField(s, "name");
            if (sub.name.empty()) continue;
            sub.x = static_cast<float>(numberField(s, "x", 0));
            sub.y = static_cast<float>(numberField(s, "y", 0));
            sub.width = static_cast<float>(numberField(s, "width", 0));
            sub.height = static_cast<float>(numberField(s, "height", 0));
            atlas->subTextures.push_back(std::move(sub));
        }
    }
    return atlas;
}

// ---- factory ----

namespace {
std::unique_ptr<ArmatureFactory>& factorySlot() {
    static std::unique_ptr<ArmatureFactory> instance;
    return instance;
}
} // namespace

// Builds the factory on first use. The hooked flag outlives the instance, so a factory rebuilt
// after destroyInstance does not register the reset hook again.
ArmatureFactory* ArmatureFactory::getInstance() {
    auto& slot = factorySlot();
    if (!slot) {
        static bool hooked = false;
        if (!hooked) {
            Director::addResetHook([] { ArmatureFactory::destroyInstance(); });
            hooked = true;
        }
        // The constructor is private, so std::make_unique could not call it.
        slot.reset(new ArmatureFactory());
    }
    return slot.get();
}

void ArmatureFactory::destroyInstance() { factorySlot().reset(); }

// With a name given, a kept entry is returned before the path is even looked at, so the same name
// with another path gives the data loaded first. The pointer stays owned by the factory and should
// not be held past a removal or clear.
const SkeletonData* ArmatureFactory::loadSkeletonData(const std::string& path, const std::string& name) {
    if (!name.empty())
        if (const SkeletonData* kept = getSkeletonData(name)) return kept;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        log("ArmatureFactory: skeleton file %s not found", path.c_str());
        return nullptr;
    }
    std::shared_ptr<SkeletonData> data = parseSkeleton(files->getStringFromFile(path), path);
    if (!data) return nullptr;
    // The caller's name wins, then the file's own, then the file stem.
    std::string key = !name.empty() ? name : !data->name.empty() ? data->name : fileStem(path, "_ske.json");
    // Without a given name the key is known only after parsing, so duplicates are checked again.
    // The earlier entry is kept and the new data dropped, which leaves pointers already handed out
    // valid.
    if (const SkeletonData* kept = getSkeletonData(key)) return kept;
    // The data takes the name it is kept under, so a display's getSkeletonName can be passed back
    // to the factory.
    data->name = key;
    skeletons_.emplace_back(key, data);
    return data.get();
}

const TextureAtlasData* ArmatureFactory::loadTextureAtlasData(const std::string& path, const std::string& name) {
    if (!name.empty())
        if (const TextureAtlasData* kept = getTextureAtlasData(name)) return kept;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        log("ArmatureFactory: texture-atlas file %s not found", path.c_str());
        return nullptr;
    }
    std::shared_ptr<TextureAtlasData> atlas = parseTextureAtlas(files->getStringFromFile(path), path);
    if (!atlas) return nullptr;
    std::string key = !name.empty() ? name : !atlas->name.empty() ? atlas->name : fileStem(path, "_tex.json");
    if (const TextureAtlasData* kept = getTextureAtlasData(key)) return kept;
    atlas->name = key;
    atlases_[key] = atlas;
    return atlas.get();
}

const SkeletonData* ArmatureFactory::getSkeletonData(const std::string& name) const {
    for (const auto& entry : skeletons_)
        if (entry.first == name) return entry.second.get();
    return nullptr;
}

const TextureAtlasData* ArmatureFactory::getTextureAtlasData(const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ArmatureFactory::getArmatureNames(const std::string& skeletonName) const {
    const SkeletonData* data = getSkeletonData(skeletonName);
    return data ? data->getArmatureNames() : std::vector<std::string>();
}

// Drops only the factory's share: displays already built go on with theirs. An unknown name does
// nothing.
void ArmatureFactory::removeSkeletonData(const std::string& name) {
    skeletons_.erase(std::remove_if(skeletons_.begin(), skeletons_.end(),
                                    [&](const auto& entry) { return entry.first == name; }),
                     skeletons_.end());
}

void ArmatureFactory::removeTextureAtlasData(const std::string& name) { atlases_.erase(name); }

void ArmatureFactory::clear() {
    skeletons_.clear();
    atlases_.clear();
}

// Searches in load order. An empty armature name accepts the first skeleton that has an armature
// at all.
ArmatureDisplay* ArmatureFactory::buildArmatureDisplay(const std::string& armatureName,
                                                       const std::string& skeletonName) {
    std::shared_ptr<const SkeletonData> skeleton;
    for (const auto& entry : skeletons_) {
        if (!skeletonName.empty() && entry.first != skeletonName) continue;
        if (armatureName.empty() ? !entry.second->armatures.empty()
                                 : entry.second->getArmature(armatureName) != nullptr) {
            skeleton = entry.second;
            break;
        }
        // Keys are unique, so once the named skeleton turned out not to match there is nothing
        // further to look at.
        if (!skeletonName.empty()) break;
    }
    if (!skeleton) {
        log("ArmatureFactory: no armature \"%s\" in skeleton \"%s\"", armatureName.c_str(), skeletonName.c_str());
        return nullptr;
    }
    // The display looks its armature up by name, so "" is replaced by a real one. The search above
    // made sure that front() exists.
    std::string armature = armatureName.empty() ? skeleton->armatures.front().name : armatureName;
    return ArmatureDisplay::create(skeleton, armature);
}

} // namespace eng
