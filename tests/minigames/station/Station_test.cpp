// The station's strip by the switch "openSmallGames", its touches, the download question, the
// spinner's time-out and the loading of an installed game up to its room choice.
#include "support/ScreenTest.h"

#include <string>
#include <vector>

#include "data/MiniGameRoomCfg.h"
#include "data/MulLanguageCfg.h"
#include "data/SCConfig.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "minigames/station/BJChooseRoomPanel.h"
#include "minigames/station/TolvaneYiZhanPanel.h"
#include "shell/LoadingCircleLayer.h"
#include "support/Workers.h"

using namespace fh_test;

namespace {

class StationTest : public ScreenTest {
protected:
    TolvaneYiZhanPanel* open(const std::string& games) {
        SCList::getConfigByName("openSmallGames")->scValue = games;
        station = ctr->openPanel<TolvaneYiZhanPanel>(UILK_TolvaneYiZhanPanel);
        run(0.5f);
        return station;
    }
    // What the strip holds, left to right: a tile's digit, "soon" for a coming-soon tile.
    std::vector<std::pair<std::string, float>> strip() const {
        std::vector<std::pair<std::string, float>> out;
        for (eng::Node* child : station->getStripContainer()->getChildren()) {
            const std::string name = child->getName();
            out.emplace_back(name == "stationComingSoon" ? "soon" : name.substr(name.size() - 1),
                             child->getPosition().x);
        }
        return out;
    }
    eng::Vec2 worldOf(eng::Node* node) const { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    void addRooms() {
        for (int type = 1; type <= 4; ++type) {
            auto* row = new BJRoomCfg();
            row->RoomType = type;
            BJRoomList::getInstance()->adopt(row);
        }
    }

    TolvaneYiZhanPanel* station = nullptr;
};

TEST_F(StationTest, TheStripPlacesEachDigitsGameAndFillsUpToFourWithComingSoonTiles) {
    using Strip = std::vector<std::pair<std::string, float>>;
    struct Case {
        const char* value;
        Strip tiles;
        float width;
    };
    const Case cases[] = {
        {"", {{"soon", 100}, {"soon", 297}, {"soon", 494}, {"soon", 691}}, 794},
        {"31", {{"3", 100}, {"1", 297}, {"soon", 494}, {"soon", 691}}, 794},
        {"1x4", {{"1", 100}, {"4", 494}, {"soon", 691}}, 794},
        {"12345", {{"1", 100}, {"2", 297}, {"3", 494}, {"4", 691}}, 991},
        // A game named twice has its one tile at its first place.
        {"11", {{"1", 100}, {"soon", 494}, {"soon", 691}}, 794},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("openSmallGames \"") + c.value + "\"");
        ctr->deleteLayerFromMapByKey(UILK_TolvaneYiZhanPanel);
        ASSERT_NE(open(c.value), nullptr);
        Strip got = strip();
        EXPECT_EQ(got, c.tiles);
        EXPECT_FLOAT_EQ(station->getStripContainer()->getContentSize().width, c.width);
        station->removeFromParent();
    }
}

TEST_F(StationTest, ADragScrollsWithoutATapAndATapWhileTheSpinnerIsUpDoesNothing) {
    open("12345");
    eng::EventDispatcher* events = director->getEventDispatcher();
    eng::MenuItemSprite* tile = station->getTile(TolvaneYiZhanPanel::kForestParty);
    const eng::Vec2 at = worldOf(tile);
    events->injectTouchBegan(1, at);
    EXPECT_TRUE(tile->isSelected());
    events->injectTouchMoved(1, at + eng::Vec2(-40, 0));
    events->injectTouchEnded(1, at + eng::Vec2(-40, 0));
    EXPECT_FALSE(tile->isSelected());
    EXPECT_EQ(messageBox(), nullptr); // no download question: the drag tapped nothing

    // No Java layer: the network type is 0, so the tap asks first; Cancel leaves all as it was.
    tap(worldOf(tile));
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getTipPanelType(), TipPanelType_OKCancel);
    closeBox();
    EXPECT_TRUE(tile->isEnabled());
    EXPECT_FALSE(station->getLoadingLayer()->isActivate());

    station->downloadSLWHRes(nullptr);
    EXPECT_FALSE(tile->isEnabled());
    dropAllBoxes();
    tap(worldOf(station->getTile(TolvaneYiZhanPanel::kBlackJack)));
    EXPECT_EQ(messageBox(), nullptr);
    // The close button above the spinner still closes the station.
    tap("stationClose");
    run(0.5f);
    EXPECT_FALSE(station->isActivate());
    EXPECT_FALSE(station->isVisible());
    EXPECT_EQ(ctr->getLayerByKey(UILK_TolvaneYiZhanPanel), station); // only hidden
}

TEST_F(StationTest, ADownloadThatNeverEndsFailsWhenTheSpinnerGivesUp) {
    open("12");
    station->downLoadBJRes(nullptr);
    run(39.f);
    EXPECT_TRUE(station->getProgressBg(TolvaneYiZhanPanel::kBlackJack)->isVisible());
    run(1.5f);
    EXPECT_FALSE(station->getLoadingLayer()->isActivate());
    EXPECT_FALSE(station->getProgressBg(TolvaneYiZhanPanel::kBlackJack)->isVisible());
    EXPECT_TRUE(station->getTile(TolvaneYiZhanPanel::kBlackJack)->isEnabled());
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_TRUE(messageBox()->isActivate());
    // Without the two language texts the box still says what failed.
    EXPECT_EQ(messageBox()->getText(), "21点资源下载失败，请检查网络后重试");

    // With them, the box shows the table's texts.
    dropMessageBox();
    MulLanguageList::getConfigById(1009)->SimpleChinese = "21点下载失败";
    MulLanguageList::getConfigById(1011)->SimpleChinese = "，请重试";
    station->downLoadBJRes(nullptr);
    run(41.f);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getText(), "21点下载失败，请重试");
}

TEST_F(StationTest, AnInstalledGameLoadsOnceAndThenOpensAtOnceWithANewBlackjackRoomChoice) {
    addRooms();
    open("1");
    eng::UserDefault::getInstance()->setBoolForKey("is_down_BlackJack", true);
    station->tileTouched(TolvaneYiZhanPanel::kBlackJack);
    EXPECT_TRUE(station->getLoadingLayer()->isActivate());
    ASSERT_EQ(station->getLoadList().size(), 4u);
    EXPECT_EQ(station->getLoadList()[0], tmp.path() + "bj_1.pvr.ccz");
    // The textures (missing here: each completes without one), then eleven sound steps 0.1 s apart.
    for (int i = 0; i < 60; ++i) {
        finishBackgroundWork();
        step();
    }
    ASSERT_TRUE(ctr->isLayerActive(UILK_BJChooseRoomPanel));
    EXPECT_TRUE(station->isGameLoaded(TolvaneYiZhanPanel::kBlackJack));
    run(0.5f);
    EXPECT_FALSE(station->isActivate());
    eng::Node* firstRooms = ctr->getLayerByKey(UILK_BJChooseRoomPanel);

    ctr->openPanel(UILK_TolvaneYiZhanPanel);
    run(0.5f);
    station->tileTouched(TolvaneYiZhanPanel::kBlackJack);
    EXPECT_FALSE(station->getLoadingLayer()->isActivate());
    EXPECT_NE(ctr->getLayerByKey(UILK_BJChooseRoomPanel), firstRooms);
    EXPECT_TRUE(ctr->isLayerActive(UILK_BJChooseRoomPanel));
}

TEST_F(StationTest, ClosingTheStationWhileAGameLoadsStopsItAndTheNextTapLoadsAgain) {
    addRooms();
    open("1");
    eng::UserDefault::getInstance()->setBoolForKey("is_down_BlackJack", true);
    station->tileTouched(TolvaneYiZhanPanel::kBlackJack);
    station->deactivate();
    for (int i = 0; i < 30; ++i) {
        finishBackgroundWork();
        step();
    }
    EXPECT_FALSE(station->isGameLoaded(TolvaneYiZhanPanel::kBlackJack));
    EXPECT_EQ(ctr->getLayerByKey(UILK_BJChooseRoomPanel), nullptr);
    EXPECT_FALSE(station->getLoadingLayer()->isActivate());

    // A game whose room choice has no screen yet opens nothing and leaves the station as it was.
    ctr->openPanel(UILK_TolvaneYiZhanPanel);
    run(0.5f);
    eng::UserDefault::getInstance()->setBoolForKey("is_down_SGJ", true);
    station->tileTouched(TolvaneYiZhanPanel::kFruitMachine);
    for (int i = 0; i < 100; ++i) {
        finishBackgroundWork();
        step();
    }
    EXPECT_TRUE(station->isGameLoaded(TolvaneYiZhanPanel::kFruitMachine));
    EXPECT_EQ(ctr->getLayerByKey(UILK_SGJChooseRoomPanel) != nullptr,
              LayerRegistry::entryOf(UILK_SGJChooseRoomPanel) != nullptr);
}

} // namespace
