/*
 * Models a sound player without a device: it tracks which effects and which music track would be
 * sounding, and notes the requests it receives. Methods that take a request first or last go
 * through record, then change the effect list or the music flags that the query methods read.
 * Effects end only when they are stopped, unloaded or pushed out by a newer one-shot, as no time
 * passes here. The effect list and oneShots_ must change together, since the voice limit relies on
 * the count.
 */
#include "engine/services/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Director.h"

namespace eng {

namespace {
std::unique_ptr<AudioEngine>& instanceSlot() {
    static std::unique_ptr<AudioEngine> instance;
    return instance;
}

// Gives 1 for 1.5, and 0 for -0.2 or NaN.
float clampVolume(float v) {
    if (std::isnan(v)) return 0.f;
    return std::min(1.f, std::max(0.f, v));
}
} // namespace

// The hook is registered once for the whole program, because hooked stays set when the instance is
// destroyed and built again.
AudioEngine* AudioEngine::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        static bool hooked = false;
        if (!hooked) {
            // A fresh engine starts with a silent player and an empty record.
            Director::addResetHook([] { AudioEngine::destroyInstance(); });
            hooked = true;
        }
        slot.reset(new AudioEngine());
    }
    return slot.get();
}

void AudioEngine::destroyInstance() { instanceSlot().reset(); }

// Returns the new entry so that the caller can fill in further fields. Use the reference at once:
// it dies when its entry is dropped from the front or the record is cleared.
AudioEngine::Call& AudioEngine::record(const char* what, const std::string& path, unsigned id) {
    Call c;
    c.what = what;
    c.path = path;
    c.id = id;
    if (calls_.size() == kRecordedCalls) calls_.pop_front();
    calls_.push_back(std::move(c));
    return calls_.back();
}

// Recounting the one-shots after the removal keeps oneShots_ right whatever mix of looping and
// single effects the predicate picked.
template <typename Pred>
void AudioEngine::forgetEffects(Pred gone) {
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(), gone), effects_.end());
    oneShots_ = static_cast<size_t>(
        std::count_if(effects_.begin(), effects_.end(), [](const Effect& e) { return !e.loop; }));
}

std::vector<AudioEngine::Call> AudioEngine::getCalls(const std::string& what) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.what == what) out.push_back(c);
    return out;
}

void AudioEngine::preloadEffect(const std::string& path) { record("preloadEffect", path); }

// Effects playing from this file end too, looping or paused ones included.
void AudioEngine::unloadEffect(const std::string& path) {
    record("unloadEffect", path);
    forgetEffects([&](const Effect& e) { return e.path == path; });
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    unsigned id = nextEffectId_++;
    // The id after the largest unsigned value would be 0, which is skipped.
    if (nextEffectId_ == 0) nextEffectId_ = 1; // ids stay above 0 even after wrapping
    Call& c = record("playEffect", path, id);
    c.loop = loop;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    if (!loop) {
        // All voices busy: the oldest effect without looping ends. The effects are kept in the
        // order they started, so it is the first one-shot from the front, and the deque gives it
        // up without moving the newer ones.
        if (oneShots_ == kOneShotVoices) {
            // The search cannot fail, as the count says there are 32 one-shots. One leaves and one
            // is added below, so oneShots_ stays the same. A paused one-shot holds a voice and can
            // be the one that ends.
            effects_.erase(std::find_if(effects_.begin(), effects_.end(), [](const Effect& e) { return !e.loop; }));
        } else {
            ++oneShots_;
        }
    }
    effects_.push_back({id, path, loop, false});
    return id;
}

// The call is recorded even when the id is unknown or already ended; only the state is then left
// alone.
void AudioEngine::pauseEffect(unsigned id) {
    record("pauseEffect", std::string(), id);
    for (Effect& e : effects_)
        if (e.id == id) e.paused = true;
}

void AudioEngine::resumeEffect(unsigned id) {
    record("resumeEffect", std::string(), id);
    for (Effect& e : effects_)
        if (e.id == id) e.paused = false;
}

void AudioEngine::stopEffect(unsigned id) {
    record("stopEffect", std::string(), id);
    forgetEffects([&](const Effect& e) { return e.id == id; });
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
    oneShots_ = 0;
}

// A paused effect counts as not playing, though it is still kept and can be resumed.
bool AudioEngine::isEffectPlaying(unsigned id) const {
    return std::any_of(effects_.begin(), effects_.end(), [&](const Effect& e) { return e.id == id && !e.paused; });
}

std::vector<unsigned> AudioEngine::getPlayingEffects() const {
    std::vector<unsigned> ids;
    for (const Effect& e : effects_)
        if (!e.paused) ids.push_back(e.id);
    return ids;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) { record("preloadBackgroundMusic", path); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic", path).loop = loop;
    musicPath_ = path;
    musicLoop_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
}

// The path stays readable after a plain stop and is cleared only with releaseData; the loop flag
// is left as it was.
void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic").loop = false;
    musicPlaying_ = false;
    musicPaused_ = false;
    if (releaseData) musicPath_.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // Pausing with no music leaves the flag clear.
    if (musicPlaying_) musicPaused_ = true;
}

// Only lifts a pause: music that was stopped does not start again.
void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    musicPaused_ = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }

// A looping track has no end, so nothing changes for it. The path is kept, and the call is not
// recorded.
void AudioEngine::finishBackgroundMusic() {
    if (!musicLoop_) {
        musicPlaying_ = false;
        musicPaused_ = false;
    }
}

// The record receives the clamped value, not the one passed in.
void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    record("setBackgroundMusicVolume").volume = musicVolume_;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    record("setEffectsVolume").volume = effectsVolume_;
}

} // namespace eng
