// Leaving the fishing table by its exit button: an ordinary room goes back to the hall, through
// the reminder while a treasure draw waits unopened; a match room asks first. The reminder's
// buttons open the treasure, go back to the hall or keep the player at the table.
#include "TableFixture.h"

#include "data/CConfigDataMgr.h"
#include "data/MulLanguageCfg.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/graphics/Label.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/AudioEngine.h"
#include "fishing/table/GameFishingLayer.h"
#include "fishing/table/GameOverPanel.h"
#include "net/msg/HallIds.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMe = 7001;

class TableLeaveTest : public fh_test::HallTableFixture<> {
protected:
    TableLeaveTest() : HallTableFixture(kMe, fh_test::Store::Scratch) {}

    void SetUp() override {
        HallTableFixture::SetUp();
        connectHall();
        UICtr* ctr = UICtr::shareUICtr();
        scene->addChild(ctr->getUIScene()); // the panels' closing animations run
        lobby = ctr->panelAt<DRBasePanelDelegate>(UILK_ChooseRoomLayer);
        ASSERT_NE(lobby, nullptr);
        buildTable();
        ctr->insertLayerToMap(GameFishingLayer::kLayerKey, table);
    }
    void TearDown() override {
        Player::currentPlayer()->setIsJinxingFishCondition(false);
        Player::currentPlayer()->setIsJinxingGoldCondition(false);
        HallTableFixture::TearDown();
    }

    // An unopened treasure draw: both lucky conditions hold and the treasure's decorations show.
    void withUnopenedDraw() {
        Player::currentPlayer()->setIsJinxingFishCondition(true);
        Player::currentPlayer()->setIsJinxingGoldCondition(true);
        table->changeHaidaoshaItemStatus();
    }
    static void setSwitch(const char* value) {
        auto* row = new SCConfig();
        row->scName = "isOpenHDS";
        row->scValue = value;
        SCList::SharedSCList()->adopt(row);
    }
    void touchExit() {
        auto* exit = table->getSideMenu()->getChildByName<eng::MenuItem*>("BackBtn");
        ASSERT_NE(exit, nullptr);
        exit->activate();
    }
    static GameOverPanel* reminder() { return UICtr::shareUICtr()->find<GameOverPanel>(GameOverPanel::kLayerKey); }
    static void touch(GameOverPanel* panel, const char* button) {
        for (eng::Node* n : panel->getContentNode()->getChildren()) {
            if (auto* menu = dynamic_cast<eng::Menu*>(n)) {
                if (auto* b = menu->getChildByName<eng::MenuItem*>(button)) {
                    b->activate();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no button " << button;
    }
    // The table has left (closed, out of the map; it goes with the frame), the lobby is open and
    // the leave request was sent.
    void expectBackInTheHall(const char* what) {
        EXPECT_FALSE(table->isActivate()) << what;
        table = nullptr;
        EXPECT_EQ(UICtr::shareUICtr()->getLayerByKey(GameFishingLayer::kLayerKey), nullptr) << what;
        EXPECT_TRUE(lobby->isActivate()) << what;
        EXPECT_TRUE(waitFor(HallMsg::LeaveTable, ++leaves)) << what;
    }

    DRBasePanelDelegate* lobby = nullptr;
    int leaves = 0;
};

TEST_F(TableLeaveTest, AnOrdinaryRoomGoesStraightBackUnlessADrawWaitsAndTheTreasureIsOn) {
    struct Case {
        const char* what;
        bool unopenedDraw;
        const char* hds; // null: no such switch
        bool reminds;
    } cases[] = {
        {"nothing waits", false, "1", false},
        {"a draw waits, no switch", true, nullptr, false},
        {"a draw waits, treasure off", true, "0", false},
        {"a draw waits, treasure on", true, "01", true},
    };
    for (const Case& c : cases) {
        CConfigDataMgr::resetAll();
        if (c.hds) setSwitch(c.hds);
        buildTable();
        UICtr::shareUICtr()->insertLayerToMap(GameFishingLayer::kLayerKey, table);
        openAt(3, 1);
        if (c.unopenedDraw) withUnopenedDraw();
        lobby->deactivate();
        touchExit();
        if (c.reminds) {
            GameOverPanel* panel = reminder();
            ASSERT_NE(panel, nullptr) << c.what;
            EXPECT_TRUE(panel->isActivate()) << c.what;
            EXPECT_EQ(panel->getTextL()->getString(), GameOverPanel::kText);
            EXPECT_TRUE(table->isActivate()) << c.what;
            EXPECT_FALSE(lobby->isActivate()) << c.what;
            panel->closeTouched(nullptr);
        } else {
            EXPECT_EQ(reminder(), nullptr) << c.what;
            expectBackInTheHall(c.what);
        }
    }
}

TEST_F(TableLeaveTest, TheRemindersButtons) {
    setSwitch("1");
    UICtr* ctr = UICtr::shareUICtr();
    auto* audio = eng::AudioEngine::getInstance();

    // Close: the player stays at the table with its timers.
    openAt(3, 2);
    withUnopenedDraw();
    touchExit();
    GameOverPanel* panel = reminder();
    ASSERT_NE(panel, nullptr);
    panel->retain();
    touch(panel, "CloseBtn");
    EXPECT_EQ(reminder(), nullptr);
    step(10);
    EXPECT_FALSE(panel->isActivate());
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
    EXPECT_TRUE(table->isActivate());
    EXPECT_TRUE(table->isScheduled("checkCrash"));

    // Open the treasure: its lucky draw opens with its music over the table.
    touchExit();
    audio->clearCalls();
    touch(reminder(), "OpenBtn");
    EXPECT_EQ(reminder(), nullptr);
    EXPECT_TRUE(ctr->isLayerActive(UILK_LuckyDrawPanel));
    const auto music = audio->getCalls("playBackgroundMusic");
    ASSERT_FALSE(music.empty());
    EXPECT_NE(music.back().path.find("hdsBgm"), std::string::npos);
    EXPECT_TRUE(table->isActivate());

    // Back to the hall: the table leaves.
    touchExit();
    lobby->deactivate();
    touch(reminder(), "BackBtn");
    EXPECT_EQ(reminder(), nullptr);
    expectBackInTheHall("back");
}

// The idle countdown that runs out while the reminder is open closes the reminder and leaves.
TEST_F(TableLeaveTest, TheIdleCountdownReachingZeroClosesTheOpenReminderAndLeaves) {
    setSwitch("1");
    openAt(3, 2);
    withUnopenedDraw();
    lobby->deactivate();
    touchExit();
    GameOverPanel* panel = reminder();
    ASSERT_NE(panel, nullptr);
    eng::RefPtr<GameOverPanel> keep(panel);
    eng::RefPtr<GameFishingLayer> keepTable(table); // a table that leaves goes with the frame
    eng::Clock::advanceMillis(61000);
    step(2, 1.0f);
    ASSERT_TRUE(table->getLeftGameTipBg()->isVisible());
    EXPECT_TRUE(panel->isActivate());
    step(70, 1.0f);
    EXPECT_FALSE(panel->isActivate());
    step(10);
    EXPECT_EQ(reminder(), nullptr);
    expectBackInTheHall("the countdown ran out");
}

TEST_F(TableLeaveTest, AMatchRoomAsksFirstAndCancellingKeepsTheTable) {
    MulLanguageList::getConfigById(1041)->SimpleChinese = "确定退出比赛？";
    openAt(3, 21);
    withUnopenedDraw();
    setSwitch("1");
    touchExit();
    EXPECT_EQ(reminder(), nullptr);
    auto* box = ScreenTest::messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "确定退出比赛？");
    EXPECT_EQ(box->getTarget(), table);
    EXPECT_EQ(box->getTipPanelType(), static_cast<TipPanelType>(1));
    box->cancelTouched(nullptr);
    step(10);
    EXPECT_TRUE(table->isActivate());
    EXPECT_EQ(settledCount(HallMsg::LeaveTable), 0);
}

} // namespace
