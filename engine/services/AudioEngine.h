#pragma once
// Sound effects and background music. There is no sound device here: the engine keeps the state a
// player would have (what plays, looping, paused, the volumes) and records the calls in order, so
// that tests read what the game asked for. Both stay bounded however long the game runs: the
// record keeps the newest calls, and, like a device with a fixed number of voices, at most
// kOneShotVoices effects without looping play at once (starting one more ends the oldest).
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace eng {

class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();

    static constexpr size_t kRecordedCalls = 4096;
    static constexpr size_t kOneShotVoices = 32;

    struct Call {
        std::string what; // the method: "playEffect", "stopEffect", "playBackgroundMusic", ...
        std::string path; // the file, for calls that name one
        unsigned id = 0;  // the effect id, for effect calls that have one
        bool loop = false;
        float pitch = 1.f, pan = 0.f, gain = 1.f;
        float volume = 0.f; // for the volume setters, as stored (clamped to 0..1)
    };

    // --- effects ---
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    // Returns the effect's id, always above 0.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.f, float pan = 0.f,
                        float gain = 1.f);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void stopAllEffects();
    // Whether the effect was started and not stopped since (a sound plays until stopped here).
    bool isEffectPlaying(unsigned id) const;
    std::vector<unsigned> getPlayingEffects() const;

    // --- background music ---
    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    // releaseData: drop the loaded track as well.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    const std::string& getBackgroundMusicPath() const { return musicPath_; }
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    // What a device does when a track without looping reaches its end (tests call it).
    void finishBackgroundMusic();

    // --- volumes, 0..1 ---
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // --- the record: the newest kRecordedCalls calls ---
    const std::deque<Call>& getCalls() const { return calls_; }
    // The calls of one method, in order.
    std::vector<Call> getCalls(const std::string& what) const;
    void clearCalls() { calls_.clear(); }

private:
    AudioEngine() = default;
    Call& record(const char* what, const std::string& path = std::string(), unsigned id = 0);

    struct Effect {
        unsigned id;
        std::string path;
        bool loop;
        bool paused;
    };
    std::deque<Call> calls_;
    // Removes the effects `gone` picks and counts the one-shots again.
    template <typename Pred>
    void forgetEffects(Pred gone);

    std::deque<Effect> effects_; // in the order they started
    size_t oneShots_ = 0;        // effects without looping among them
    unsigned nextEffectId_ = 1;
    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
};

} // namespace eng
