// The recording audio player, screen capture without and with a backend, and the texture key.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/ScreenCapture.h"
#include "engine/services/TextureKey.h"

using eng::AudioEngine;
using eng::Director;

namespace {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance(); }
    void TearDown() override {
        // The backend and the texture key are set through static calls, so they are put back by
        // hand. The backend a test installs also refers to that test's local variables, which no
        // longer exist here.
        eng::ScreenCapture::setCaptureBackend(nullptr);
        eng::TextureKey::reset();
        Director::destroyInstance();
        eng::FileUtils::destroyInstance();
    }
};

TEST_F(ServicesTest, EffectsGetDistinctIdsAboveZeroAndEveryCallIsRecorded) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->preloadEffect("/w/close_wnd.ogg");
    unsigned a = audio->playEffect("/w/close_wnd.ogg");
    unsigned b = audio->playEffect("/w/fish18.ogg", true, 1.2f, -0.5f, 0.7f);
    EXPECT_GT(a, 0u);
    EXPECT_GT(b, 0u);
    EXPECT_NE(a, b);
    // The ids are listed in the order the effects were started.
    EXPECT_EQ(audio->getPlayingEffects(), (std::vector<unsigned>{a, b}));

    audio->stopEffect(a);
    EXPECT_FALSE(audio->isEffectPlaying(a));
    EXPECT_TRUE(audio->isEffectPlaying(b));
    audio->stopAllEffects();
    EXPECT_TRUE(audio->getPlayingEffects().empty());

    // Filtered by call name, so index 1 is the second playEffect, the one given its own loop,
    // pitch, pan and gain.
    std::vector<AudioEngine::Call> plays = audio->getCalls("playEffect");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].path, "/w/fish18.ogg");
    EXPECT_EQ(plays[1].id, b);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.2f);
    EXPECT_FLOAT_EQ(plays[1].pan, -0.5f);
    EXPECT_FLOAT_EQ(plays[1].gain, 0.7f);
    std::vector<std::string> order;
    for (const auto& c : audio->getCalls()) order.push_back(c.what);
    // Only calls that act are recorded: the isEffectPlaying() and getPlayingEffects() queries made
    // above leave no trace.
    EXPECT_EQ(order,
              (std::vector<std::string>{"preloadEffect", "playEffect", "playEffect", "stopEffect", "stopAllEffects"}));
}

// Hours of firing keep the player bounded: the record holds the newest calls, and effects without
// looping end oldest first once every voice is busy, while a looping one plays on until stopped.
TEST_F(ServicesTest, TheRecordAndThePlayingEffectsStayBounded) {
    AudioEngine* audio = AudioEngine::getInstance();
    // Started before all the shots, so it would be the first to go if looping effects were ended
    // by age as well.
    const unsigned loop = audio->playEffect("/w/loop.ogg", true);
    unsigned first = 0, last = 0;
    for (int i = 0; i < 10000; ++i) {
        last = audio->playEffect("/w/shot.ogg");
        if (i == 0) first = last;
    }
    EXPECT_EQ(audio->getCalls().size(), AudioEngine::kRecordedCalls);
    EXPECT_EQ(audio->getCalls().back().id, last);
    // The extra one is the looping effect, which does not use up a one-shot voice.
    EXPECT_EQ(audio->getPlayingEffects().size(), AudioEngine::kOneShotVoices + 1);
    EXPECT_TRUE(audio->isEffectPlaying(loop));
    EXPECT_TRUE(audio->isEffectPlaying(last));
    EXPECT_FALSE(audio->isEffectPlaying(first));

    // Voices freed by a stop or an unload are free again: the oldest one-shot plays on until
    // every voice is busy once more.
    audio->stopAllEffects();
    // With N voices, N shots fill them all. Stopping shots[5] frees one and the first hit takes
    // it; unloading the hit's file ends that hit and frees the voice again for the second. The
    // third hit finds none free, so shots[0], the oldest, ends.
    std::vector<unsigned> shots;
    for (size_t i = 0; i < AudioEngine::kOneShotVoices; ++i) shots.push_back(audio->playEffect("/w/shot.ogg"));
    audio->stopEffect(shots[5]);
    audio->playEffect("/w/hit.ogg");
    audio->unloadEffect("/w/hit.ogg");
    audio->playEffect("/w/hit.ogg");
    EXPECT_TRUE(audio->isEffectPlaying(shots[0]));
    audio->playEffect("/w/hit.ogg");
    EXPECT_FALSE(audio->isEffectPlaying(shots[0]));
    EXPECT_TRUE(audio->isEffectPlaying(shots[1]));
    // No extra one this time, because stopAllEffects() ended the looping effect too.
    EXPECT_EQ(audio->getPlayingEffects().size(), AudioEngine::kOneShotVoices);
}

TEST_F(ServicesTest, BackgroundMusicKeepsItsStateAndVolumesStayInRange) {
    AudioEngine* audio = AudioEngine::getInstance();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("/w/bg.ogg", false);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Stands in for the track reaching its end. What follows depends on the loop flag given at the
    // start: this track stops, while the looping one further down plays on.
    audio->finishBackgroundMusic(); // the track ran out and does not loop
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Resuming works after a pause, but it must not restart a track that has ended.
    audio->resumeBackgroundMusic(); // nothing to resume
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    audio->playBackgroundMusic("/w/hall.ogg", true);
    audio->finishBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicPath(), "/w/hall.ogg"); // its data stays loaded

    audio->setBackgroundMusicVolume(1.5f);
    audio->setEffectsVolume(-1.f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.f);
    // The record holds the volume after clamping, 0, and not the -1 that was passed in.
    EXPECT_FLOAT_EQ(audio->getCalls("setEffectsVolume").back().volume, 0.f);

    // A fresh engine starts with a fresh player.
    Director::destroyInstance();
    // The player goes away with the director, so its record does not carry over.
    EXPECT_TRUE(AudioEngine::getInstance()->getCalls().empty());
}

TEST_F(ServicesTest, ScreenCaptureReportsOnTheNextFrameAndFailsWithoutABackend) {
    eng::FileUtils::getInstance()->setWritablePath("/tmp/w");
    std::vector<std::pair<bool, std::string>> results;
    // Only appends, so the size of `results` also shows whether a capture has reported yet.
    auto done = [&](bool ok, const std::string& path) { results.emplace_back(ok, path); };

    ::testing::internal::CaptureStderr();
    eng::ScreenCapture::captureScreen(done, "pelkScreenShot.png");
    // Even a capture that is bound to fail does not call back from inside captureScreen().
    EXPECT_TRUE(results.empty());
    Director::getInstance()->mainLoop(1.f / 40);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no drawing backend"), std::string::npos);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].first);
    // The callback gets the full path on failure too. The writable path was set without a closing
    // slash, and one is put in between.
    EXPECT_EQ(results[0].second, "/tmp/w/pelkScreenShot.png");

    std::vector<std::string> asked;
    eng::ScreenCapture::setCaptureBackend([&](const std::string& path) {
        asked.push_back(path);
        // Refuses a single path, so one capture succeeds and one fails within the same frame.
        return path != "/abs/fail.png";
    });
    eng::ScreenCapture::captureScreen(done, "shot.png");
    ::testing::internal::CaptureStderr();
    eng::ScreenCapture::captureScreen(done, "/abs/fail.png");
    Director::getInstance()->mainLoop(1.f / 40);
    ::testing::internal::GetCapturedStderr();
    // A relative name is placed under the writable path, an absolute one is used as it stands, and
    // both are served in the order asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"/tmp/w/shot.png", "/abs/fail.png"}));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[1].first);
    EXPECT_FALSE(results[2].first);
}

TEST_F(ServicesTest, TextureKeyKeepsAllFourWords) {
    // Holds whatever test ran before, because TearDown resets the key.
    EXPECT_FALSE(eng::TextureKey::isSet());
    eng::TextureKey::setKeyPart(0, 0xdeadbeef);
    eng::TextureKey::setKeyPart(4, 1); // out of range: ignored
    // Part 0 was accepted, but one word out of four does not yet make a key.
    EXPECT_FALSE(eng::TextureKey::isSet());
    eng::TextureKey::setKey(0x11111111, 0x22222222, 0x33333333, 0xffffffff);
    EXPECT_TRUE(eng::TextureKey::isSet());
    // setKey() replaces the part set earlier, and a last word with all its bits set comes back
    // unchanged.
    EXPECT_EQ(eng::TextureKey::getKey(), (std::array<uint32_t, 4>{0x11111111, 0x22222222, 0x33333333, 0xffffffff}));
}

} // namespace
