// A finished pack download through UICtr::onZIPLoaded: a known pack is unpacked through a staging
// folder of its own and its files moved into the writable folder; the station checks them a
// second later and marks the game installed. A pack with an entry leaving the folder, a damaged
// pack and a name that is no pack are refused, and nothing of them is kept or marked.
#include "support/ScreenTest.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/SCConfig.h"
#include "engine/base/Log.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "minigames/station/TolvaneYiZhanPanel.h"
#include "support/ZipBuilder.h"

using namespace fh_test;

namespace {

namespace fs = std::filesystem;

const char* const kBlackJackPack = "zip_bj_android_jianti.zip";

class StationPacksTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SCList::getConfigByName("openSmallGames")->scValue = "1234";
        station = ctr->openPanel<TolvaneYiZhanPanel>(UILK_TolvaneYiZhanPanel);
        ASSERT_NE(station, nullptr);
        run(0.5f);
    }
    std::string writable() const { return tmp.path(); }
    bool exists(const std::string& name) const { return fs::exists(fs::path(writable()) / name); }
    // The temporary files an unpack left behind.
    int leftovers() const {
        int n = 0;
        for (const auto& entry : fs::recursive_directory_iterator(writable()))
            if (entry.path().extension() == ".part") ++n;
        return n;
    }
    static bool installed(const char* key) { return eng::UserDefault::getInstance()->getBoolForKey(key, false); }
    // The blackjack pack with every file its check names, plus `extra`.
    ZipBuilder blackJackPack() const {
        ZipBuilder zip;
        for (int n = 1; n <= 3; ++n) {
            zip.file("bj_" + std::to_string(n) + ".plist", "<plist/>");
            zip.file("bj_" + std::to_string(n) + ".pvr.ccz", "texture " + std::to_string(n));
        }
        return zip;
    }
    void download(int game) {
        station->downloadRes(game);
        ASSERT_TRUE(station->getLoadingLayer()->isActivate());
    }

    TolvaneYiZhanPanel* station = nullptr;
};

TEST_F(StationPacksTest, AWholePackIsMovedInCheckedAfterASecondAndMarksTheGameInstalled) {
    download(TolvaneYiZhanPanel::kBlackJack);
    EXPECT_FALSE(station->getTile(TolvaneYiZhanPanel::kBlackJack)->isEnabled());
    EXPECT_TRUE(station->getProgressBg(TolvaneYiZhanPanel::kBlackJack)->isVisible());
    station->showZIPLoadPercent(40, kBlackJackPack);
    station->showZIPLoadPercent(90, "zip_other.zip");
    EXPECT_FLOAT_EQ(station->getProgressBar(TolvaneYiZhanPanel::kBlackJack)->getPercentage(), 40);

    ASSERT_TRUE(blackJackPack().dir("sub/").file("sub/bj_extra.png", "x").write(writable() + kBlackJackPack));
    ctr->onZIPLoaded(kBlackJackPack);
    settleBackground();
    EXPECT_TRUE(exists("bj_1.plist"));
    EXPECT_TRUE(exists("sub/bj_extra.png"));
    EXPECT_EQ(leftovers(), 0);
    EXPECT_FALSE(station->getProgressBg(TolvaneYiZhanPanel::kBlackJack)->isVisible());
    EXPECT_TRUE(station->getTile(TolvaneYiZhanPanel::kBlackJack)->isEnabled());
    // The check comes a second later.
    run(0.9f);
    EXPECT_FALSE(installed("is_down_BlackJack"));
    run(0.2f);
    EXPECT_TRUE(installed("is_down_BlackJack"));
    EXPECT_EQ(station->getLoadType(), 0);
}

// The pack unpacks off the frame thread: the call that reports the download returns at once, and
// the station hears of the pack on a frame once its files are in place, with the unpack's lines
// logged on that frame.
TEST_F(StationPacksTest, ThePackUnpacksOffTheFrameAndTheStationHearsOnALaterFrame) {
    download(TolvaneYiZhanPanel::kBlackJack);
    ASSERT_TRUE(blackJackPack().write(writable() + kBlackJackPack));
    std::vector<std::string> lines;
    const eng::LogSink before = eng::setLogSink([&lines](const char* line) { lines.emplace_back(line); });
    ctr->onZIPLoaded(kBlackJackPack);
    EXPECT_FALSE(station->getTile(TolvaneYiZhanPanel::kBlackJack)->isEnabled()) << "told before a frame ran";
    EXPECT_TRUE(station->getProgressBg(TolvaneYiZhanPanel::kBlackJack)->isVisible());
    finishBackgroundWork();
    EXPECT_TRUE(exists("bj_1.plist"));
    EXPECT_TRUE(lines.empty()) << "the worker's lines wait for the frame";
    step(1, 0.0f);
    eng::setLogSink(before);
    EXPECT_TRUE(station->getTile(TolvaneYiZhanPanel::kBlackJack)->isEnabled());
    EXPECT_FALSE(station->getProgressBg(TolvaneYiZhanPanel::kBlackJack)->isVisible());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "6  entries in the zip file");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "unpack zip_bj_android_jianti.zip: done"), lines.end());
}

// A game that ends while its pack unpacks waits for the pack and tells nothing to the engine
// that follows.
TEST_F(StationPacksTest, AnEngineEndingWhileAPackUnpacksKeepsThePackAndTellsNoOne) {
    download(TolvaneYiZhanPanel::kBlackJack);
    ASSERT_TRUE(blackJackPack().write(writable() + kBlackJackPack));
    ctr->onZIPLoaded(kBlackJackPack);
    startEngine();
    EXPECT_TRUE(exists("bj_3.pvr.ccz"));
    EXPECT_EQ(leftovers(), 0);
    auto* fresh = ctr->openPanel<TolvaneYiZhanPanel>(UILK_TolvaneYiZhanPanel);
    ASSERT_NE(fresh, nullptr);
    run(1.5f);
    EXPECT_FALSE(installed("is_down_BlackJack")) << "the old engine's check reached the new one";
}

TEST_F(StationPacksTest, ARefusedOrBrokenPackKeepsNothingAndIsNotMarked) {
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> write;
    };
    const Case cases[] = {
        {"a damaged entry",
         [this](const std::string& path) {
             std::vector<uint8_t> bytes =
                 blackJackPack().dir("sub/").file("sub/a.png", std::string(300, 'a'), false).bytes();
             // The last entry's data, stored after its 30-byte header and name: one byte changed.
             const auto at = std::search(bytes.begin(), bytes.end(), std::begin("sub/a.png"),
                                         std::end("sub/a.png") - 1);
             if (at == bytes.end()) return false;
             at[9 + 20] ^= 0x5a;
             return eng::FileUtils::getInstance()->writeStringToFile(std::string(bytes.begin(), bytes.end()), path);
         }},
        {"a cut archive",
         [this](const std::string& path) {
             const std::vector<uint8_t> whole = blackJackPack().bytes();
             std::string half(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
             return eng::FileUtils::getInstance()->writeStringToFile(half, path);
         }},
        {"no archive at all", [](const std::string&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(fs::path(writable()) / kBlackJackPack);
        // A file of an earlier download that the pack would replace.
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("old", writable() + "bj_2.plist"));
        dropAllBoxes();
        download(TolvaneYiZhanPanel::kBlackJack);
        ASSERT_TRUE(c.write(writable() + kBlackJackPack));
        ctr->onZIPLoaded(kBlackJackPack);
        settleBackground();
        EXPECT_FALSE(exists("bj_1.plist"));
        EXPECT_EQ(eng::FileUtils::getInstance()->getStringFromFile(writable() + "bj_2.plist"), "old");
        EXPECT_FALSE(fs::exists(fs::path(writable()).parent_path().parent_path() / "evil"));
        EXPECT_EQ(leftovers(), 0);
        EXPECT_FALSE(exists("sub")); // the folder the refused pack made went with it
        EXPECT_FALSE(station->getLoadingLayer()->isActivate());
        EXPECT_TRUE(station->getTile(TolvaneYiZhanPanel::kBlackJack)->isEnabled());
        EXPECT_FALSE(station->getProgressBg(TolvaneYiZhanPanel::kBlackJack)->isVisible());
        EXPECT_TRUE(messageBox() && messageBox()->isActivate()); // the game's failed-download text
        run(1.5f);
        EXPECT_FALSE(installed("is_down_BlackJack"));
    }
}

// An entry that would leave the folder is skipped and reported; the rest of the pack is moved in.
TEST_F(StationPacksTest, EntriesLeavingTheFolderAreSkippedAndThePackStillInstalls) {
    download(TolvaneYiZhanPanel::kBlackJack);
    ASSERT_TRUE(
        blackJackPack().file("../evil", "x").file("/tmp/fishhall-evil", "x").write(writable() + kBlackJackPack));
    ctr->onZIPLoaded(kBlackJackPack);
    settleBackground();
    EXPECT_TRUE(exists("bj_1.plist"));
    EXPECT_FALSE(fs::exists(fs::path(writable()).parent_path().parent_path() / "evil"));
    EXPECT_FALSE(fs::exists("/tmp/fishhall-evil"));
    EXPECT_EQ(leftovers(), 0);
    run(1.1f);
    EXPECT_TRUE(installed("is_down_BlackJack"));
}

TEST_F(StationPacksTest, ANameThatIsNoPackIsNeitherUnpackedNorReported) {
    download(TolvaneYiZhanPanel::kBlackJack);
    for (const char* name : {"zip_evil.zip", "../zip_bj_android_jianti.zip", "ZIP_BJ_ANDROID_JIANTI.ZIP", ""}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(blackJackPack().write(writable() + "zip_evil.zip"));
        ctr->onZIPLoaded(name);
        settleBackground();
        EXPECT_FALSE(exists("bj_1.plist"));
        // The download still waits: only its own pack or the spinner's time-out ends it.
        EXPECT_TRUE(station->getLoadingLayer()->isActivate());
    }
}

TEST_F(StationPacksTest, AFileMissingAfterUnpackingIsNamedInCheckOrderAndTheGameStaysUninstalled) {
    // The fruit machine checks its textures first: a missing "sgj_5.pvr.ccz" is named before any
    // missing sheet.
    ZipBuilder zip;
    for (int n = 1; n <= 23; ++n) {
        if (n != 5) zip.file("sgj_" + std::to_string(n) + ".pvr.ccz", "t");
    }
    const std::string pack = "zip_sgj_android_jianti_1128_1538.zip";
    ASSERT_TRUE(zip.write(writable() + pack));
    download(TolvaneYiZhanPanel::kFruitMachine);
    ctr->onZIPLoaded(pack);
    settleBackground();
    run(1.1f);
    EXPECT_NE(boxText().find("(sgj_5.pvr.ccz)"), std::string::npos) << boxText();
    EXPECT_FALSE(installed("is_down_SGJ"));
    EXPECT_FALSE(station->getLoadingLayer()->isActivate());
}

TEST_F(StationPacksTest, APackFinishedWhileTheStationIsClosedIsStillUnpacked) {
    station->deactivate();
    run(0.5f);
    ASSERT_TRUE(blackJackPack().write(writable() + kBlackJackPack));
    ctr->onZIPLoaded(kBlackJackPack);
    settleBackground();
    EXPECT_TRUE(exists("bj_3.pvr.ccz"));
}

} // namespace
