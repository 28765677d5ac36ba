// The loading screen's room-join road: the table's textures load at once, the sounds follow one
// step per 0.05 s tick, and the end hands over to the UI controller's snapshot request or to a
// one-shot callback set by a match screen.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/EngineFixture.h"
#include "support/Workers.h"

namespace {

constexpr float kTick = 0.05f;

class RoomLoadTest : public fh_test::EngineTest {
protected:
    void SetUp() override {
        fh_test::EngineTest::SetUp();
        UICtr* ctr = UICtr::shareUICtr();
        ctr->setScreenSize();
        scene->addChild(ctr->getUIScene());
        loading = LoadingToGameLayer::create();
        ASSERT_NE(loading, nullptr);
        ctr->getUIScene()->addChild(loading);
        ctr->insertLayerToMap(UILK_LoadingToGameLayer, loading);
        eng::AudioEngine::getInstance()->clearCalls();
    }

    // Steps empty frames until every join texture has completed (they come from the loader
    // thread, kept in step with the frames); no timer time passes meanwhile.
    bool waitForJoinTextures() {
        for (int i = 0; i < 5000; ++i) {
            director->mainLoop(0.f);
            if (loading->getJoinLoadedCount() >= static_cast<int>(loading->getJoinList().size())) return true;
            fh_test::finishBackgroundWork();
        }
        return false;
    }

    // The sound preloads since the last clear, as "effect:" / "music:" plus the bare file name.
    static std::vector<std::string> preloads() {
        const std::string dir = eng::FileUtils::getInstance()->getWritablePath();
        std::vector<std::string> out;
        for (const eng::AudioEngine::Call& c : eng::AudioEngine::getInstance()->getCalls()) {
            const char* kind = c.what == "preloadEffect"            ? "effect:"
                               : c.what == "preloadBackgroundMusic" ? "music:"
                                                                    : nullptr;
            if (!kind) continue;
            EXPECT_EQ(c.path.rfind(dir, 0), 0u) << c.path << " is not looked up in the writable folder";
            out.push_back(kind + c.path.substr(dir.size()));
        }
        return out;
    }

    // Ticks the join sound machine until it hands over; returns the number of ticks.
    int tickToTheEnd(const std::function<bool()>& handedOver) {
        int ticks = 0;
        while (!handedOver() && ticks < 200) {
            director->mainLoop(kTick);
            ++ticks;
        }
        return ticks;
    }

    static bool snapshotAsked() { return UICtr::shareUICtr()->getIsRoomJoinAsked(); }

    LoadingToGameLayer* loading = nullptr;
};

TEST_F(RoomLoadTest, JoinLoadsTheTexturesThenTheSoundsAndAsksForTheSnapshot) {
    loading->activate();
    loading->startLoadGameLayer();
    ASSERT_EQ(loading->getJoinList().size(), 43u);
    ASSERT_TRUE(waitForJoinTextures()); // missing pictures complete too
    EXPECT_FALSE(snapshotAsked());
    eng::AudioEngine::getInstance()->clearCalls();

    // Steps 15..52, then 67..81: 53 ticks, the last one hands over to the UI controller.
    int ticks = 0;
    std::vector<std::string> afterStep52;
    while (!snapshotAsked() && ticks < 200) {
        director->mainLoop(kTick);
        ++ticks;
        if (ticks == 38) {
            afterStep52 = preloads();
            EXPECT_EQ(loading->getJoinStep(), 67); // 53..66 are skipped
        }
    }
    EXPECT_EQ(ticks, 53);

    const std::vector<std::string> sounds = preloads();
    ASSERT_EQ(sounds.size(), 55u);
    EXPECT_EQ(sounds.front(), "effect:fish18.ogg");
    EXPECT_EQ(sounds[4], "effect:hit_bow_2.ogg"); // step 19; step 20 loads nothing
    EXPECT_EQ(sounds[5], "effect:coinBomb.ogg");
    ASSERT_EQ(afterStep52.size(), 37u);
    EXPECT_EQ(std::vector<std::string>(afterStep52.end() - 3, afterStep52.end()),
              (std::vector<std::string>{"music:bg_03.ogg", "music:music_catchCrabs.ogg", "music:hdsBgm.ogg"}));
    EXPECT_EQ(sounds[37], "effect:coins_jump_1.ogg"); // step 67 follows step 52 at once
    EXPECT_EQ(std::vector<std::string>(sounds.end() - 2, sounds.end()),
              (std::vector<std::string>{"effect:shoot_prepare_sound.ogg", "effect:shoot_prepare_word.ogg"}));

    // The timer stopped: nothing more is loaded or asked for.
    eng::AudioEngine::getInstance()->clearCalls();
    for (int i = 0; i < 20; ++i) director->mainLoop(kTick);
    EXPECT_TRUE(preloads().empty());
}

TEST_F(RoomLoadTest, LoadDoneCallbackReplacesTheSnapshotRequestOnceThenIsCleared) {
    int done = 0;
    loading->setLoadDoneGameLayerCallback([&] { ++done; });
    loading->startAsynLoadGameLayer(); // as a match screen does
    ASSERT_TRUE(waitForJoinTextures());
    EXPECT_EQ(tickToTheEnd([&] { return done > 0; }), 53);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(snapshotAsked());
    EXPECT_FALSE(loading->hasLoadDoneGameLayerCallback());
    for (int i = 0; i < 20; ++i) director->mainLoop(kTick);
    EXPECT_EQ(done, 1);

    // The next join falls back to the UI controller.
    loading->startLoadGameLayer();
    ASSERT_TRUE(waitForJoinTextures());
    EXPECT_EQ(tickToTheEnd(snapshotAsked), 53);
    EXPECT_EQ(done, 1);
}

TEST_F(RoomLoadTest, TheHintIsOneOfTheNineAndFollowsTheSeed) {
    const std::set<std::string> hints(LoadingToGameLayer::kJoinHints,
                                      LoadingToGameLayer::kJoinHints + LoadingToGameLayer::kHintCount);
    ASSERT_EQ(hints.size(), 9u);
    auto drawHints = [&](uint32_t seed) {
        eng::Random::seed(seed);
        std::vector<std::string> out;
        for (int i = 0; i < 30; ++i) {
            loading->startLoadGameLayer();
            out.push_back(loading->getProcessPercentL()->getString());
        }
        return out;
    };
    const std::vector<std::string> drawn = drawHints(7);
    for (const std::string& hint : drawn) EXPECT_EQ(hints.count(hint), 1u) << hint;
    EXPECT_EQ(drawHints(7), drawn); // the same seed shows the same hints
    const std::set<std::string> shown(drawn.begin(), drawn.end());
    EXPECT_GT(shown.size(), 3u); // drawn, not fixed
}

// The synchronous loader: steps 1..81 return 1, others 0; its sounds are the join step before it.
TEST_F(RoomLoadTest, SynchronousTableLoaderSteps) {
    struct Case {
        int step;
        int result;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {0, 0, {}},
        {82, 0, {}},
        {-3, 0, {}},
        {7, 1, {}},
        {21, 1, {}},
        {60, 1, {}},
        {16, 1, {"effect:fish18.ogg"}},
        {53, 1, {"music:hdsBgm.ogg"}},
        {68, 1, {"effect:coins_jump_1.ogg"}},
        {81, 1, {"effect:shoot_prepare_sound.ogg", "effect:shoot_prepare_word.ogg"}},
    };
    for (const Case& c : cases) {
        eng::AudioEngine::getInstance()->clearCalls();
        EXPECT_EQ(LoadingToGameLayer::loadToGameLayer(c.step), c.result) << "step " << c.step;
        EXPECT_EQ(preloads(), c.sounds) << "step " << c.step;
    }
}

} // namespace
