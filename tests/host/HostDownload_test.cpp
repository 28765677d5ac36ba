// The station's download with the host's Java layer against the development HTTP server: a tap on
// a game that is not installed hands the pack's address to the Java layer, which fetches it with
// the engine's HTTP client and reports progress and completion through the native methods; the
// UI controller unpacks the pack, the station checks it, loads the game and opens its room choice.
#include "shell/ShellTest.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HostJava.h"
#include "data/MiniGameRoomCfg.h"
#include "data/SCConfig.h"
#include "data/Settings.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/UserDefault.h"
#include "minigames/station/TolvaneYiZhanPanel.h"
#include "support/JvmRunner.h"
#include "support/Workers.h"
#include "support/devservers/DevHttp.h"

using namespace fh_test;

namespace {

std::string devAssets() {
    const char* root = std::getenv("FISHHALL_SOURCE_DIR");
    return (std::filesystem::path(root && *root ? root : ".") / "devassets").string();
}

class HostDownloadTest : public ShellTest {
protected:
    void TearDown() override {
        HostJava::detach();
        ShellTest::TearDown();
    }
    bool frames(const std::function<bool()>& done, int n = 800) {
        return fake::runFrames(done, n, [] {
            finishBackgroundWork();
            HostJava::advance(0.025f);
        });
    }
};

TEST_F(HostDownloadTest, AGameNotInstalledIsDownloadedUnpackedLoadedAndItsRoomChoiceOpens) {
    if (!inJvmChild("HostDownloadTest.AGameNotInstalledIsDownloadedUnpackedLoadedAndItsRoomChoiceOpens")) return;
    fake::DevHttpOptions options;
    options.assets = devAssets();
    options.paceMs = 5; // the pack goes out in pieces, so that the progress shows
    fake::DevHttp http(options);
    ASSERT_TRUE(http.listening());
    Settings::shared()->set("update.smallGameDataUrl", http.url("/sg/"));
    SCList::getConfigByName("openSmallGames")->scValue = "12";
    for (int type = 1; type <= 4; ++type) {
        auto* row = new BJRoomCfg();
        row->RoomType = type;
        BJRoomList::getInstance()->adopt(row);
    }
    ASSERT_TRUE(HostJava::start(FISHHALL_HOST_JAVA_CLASSES, "purchase"));
    auto* station = ctr->openPanel<TolvaneYiZhanPanel>(UILK_TolvaneYiZhanPanel);
    ASSERT_NE(station, nullptr);
    run(0.5f);

    // The Java layer counts as Wi-Fi: the download starts without a question.
    station->tileTouched(TolvaneYiZhanPanel::kBlackJack);
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_FLOAT_EQ(station->getProgressBar(TolvaneYiZhanPanel::kBlackJack)->getPercentage(), 0);
    ASSERT_TRUE(frames([&] { return eng::UserDefault::getInstance()->getBoolForKey("is_down_BlackJack", false); }));
    // The progress reached the bar before the pack was unpacked and its bar hidden.
    EXPECT_FLOAT_EQ(station->getProgressBar(TolvaneYiZhanPanel::kBlackJack)->getPercentage(), 100);
    EXPECT_FALSE(station->getProgressBg(TolvaneYiZhanPanel::kBlackJack)->isVisible());
    EXPECT_EQ(http.count("/sg/bj/zip_bj_android_jianti.zip"), 1u);
    for (const char* file : {"bj_1.plist", "bj_3.pvr.ccz", "sg_1.plist"})
        EXPECT_TRUE(std::filesystem::exists(tmp.path() + file)) << file;
    ASSERT_TRUE(frames([&] { return ctr->isLayerActive(UILK_BJChooseRoomPanel); }));
    EXPECT_TRUE(station->isGameLoaded(TolvaneYiZhanPanel::kBlackJack));
}

} // namespace
