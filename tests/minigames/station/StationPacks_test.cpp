// A finished pack download through UICtr::onZIPLoaded: a known pack is unpacked through a staging
// folder of its own and its files moved into the writable folder; the station checks them a
// second later and marks the game installed. A pack with an entry leaving the folder, a damaged
// pack and a name that is no pack are refused, and nothing of them is kept or marked.
#include "support/ScreenTest.h"

#include <filesystem>
#include <functional>
#include <string>

#include "data/SCConfig.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/UserDefault.h"
#include "minigames/station/TolvaneYiZhanPanel.h"
#include "platform/MiniGamePack.h"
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
    EXPECT_TRUE(exists("bj_1.plist"));
    EXPECT_TRUE(exists("sub/bj_extra.png"));
    EXPECT_FALSE(fs::exists(MiniGamePack::stagingFolder(writable(), kBlackJackPack)));
    EXPECT_FALSE(station->getProgressBg(TolvaneYiZhanPanel::kBlackJack)->isVisible());
    EXPECT_TRUE(station->getTile(TolvaneYiZhanPanel::kBlackJack)->isEnabled());
    // The check comes a second later.
    run(0.9f);
    EXPECT_FALSE(installed("is_down_BlackJack"));
    run(0.2f);
    EXPECT_TRUE(installed("is_down_BlackJack"));
    EXPECT_EQ(station->getLoadType(), 0);
}

TEST_F(StationPacksTest, ARefusedOrBrokenPackKeepsNothingAndIsNotMarked) {
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> write;
    };
    const Case cases[] = {
        {"an entry leaving the folder",
         [this](const std::string& path) { return blackJackPack().file("../evil", "x").write(path); }},
        {"an absolute entry",
         [this](const std::string& path) { return blackJackPack().file("/tmp/evil", "x").write(path); }},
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
        dropAllBoxes();
        download(TolvaneYiZhanPanel::kBlackJack);
        ASSERT_TRUE(c.write(writable() + kBlackJackPack));
        ctr->onZIPLoaded(kBlackJackPack);
        EXPECT_FALSE(exists("bj_1.plist"));
        EXPECT_FALSE(fs::exists(fs::path(writable()).parent_path().parent_path() / "evil"));
        EXPECT_FALSE(fs::exists(MiniGamePack::stagingFolder(writable(), kBlackJackPack)));
        EXPECT_FALSE(station->getLoadingLayer()->isActivate());
        EXPECT_TRUE(station->getTile(TolvaneYiZhanPanel::kBlackJack)->isEnabled());
        EXPECT_FALSE(station->getProgressBg(TolvaneYiZhanPanel::kBlackJack)->isVisible());
        EXPECT_TRUE(messageBox() && messageBox()->isActivate()); // the game's failed-download text
        run(1.5f);
        EXPECT_FALSE(installed("is_down_BlackJack"));
    }
}

TEST_F(StationPacksTest, ANameThatIsNoPackIsNeitherUnpackedNorReported) {
    download(TolvaneYiZhanPanel::kBlackJack);
    for (const char* name : {"zip_evil.zip", "../zip_bj_android_jianti.zip", "ZIP_BJ_ANDROID_JIANTI.ZIP", ""}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(blackJackPack().write(writable() + "zip_evil.zip"));
        ctr->onZIPLoaded(name);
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
    EXPECT_TRUE(exists("bj_3.pvr.ccz"));
}

} // namespace
