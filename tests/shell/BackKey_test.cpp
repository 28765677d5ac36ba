// The back key, pressed on the device: its router closes a message box first, then follows the
// first of its rules whose panel is open, in their order (the panels here record what they were
// told); at a fishing table it asks whether to leave; in the lobby it counts the scene's children
// to decide between the lobby and the title; on the title it ends the program.
#include "ShellTest.h"

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "shell/TableScreen.h"
#include "shell/TitleLayer.h"

using namespace fh_test;

namespace {

const char* const kLeaveTableText = "返回游戏大厅？";
const char* const kLeaveCrabText = "正在缉捕逃逸的螃蟹中，是否确定现在撤离？";

class BackKeyTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        title = ctr->panelAt<TitleLayer>(UILK_TitleLayer);
        ASSERT_NE(title, nullptr);
    }
    RecordingScreen* add(int key, bool open) { return addRecording(key, open, &log); }
    void pressBack() {
        log.clear();
        audio()->clearCalls();
        director->getEventDispatcher()->injectKey(eng::EventKeyboard::KeyCode::KEY_BACK, true);
        director->getEventDispatcher()->injectKey(eng::EventKeyboard::KeyCode::KEY_BACK, false);
    }
    // The fishing table, open, as room entry leaves it.
    void openTable() {
        auto* table = ctr->panelAt<TableScreen>(UILK_GameFishingLayer);
        ASSERT_NE(table, nullptr);
        table->activate();
        ASSERT_TRUE(ctr->getIsInGameLayer());
    }
    std::vector<std::string> music() const {
        std::vector<std::string> out;
        for (const auto& call : audio()->getCalls("playBackgroundMusic")) out.push_back(call.path);
        return out;
    }

    TitleLayer* title = nullptr;
    std::vector<std::string> log;
};

} // namespace

TEST_F(BackKeyTest, TheFirstOpenPanelOfTheRulesIsClosedItsOwnWay) {
    using Calls = std::vector<std::string>;
    const struct Case {
        const char* what;
        std::vector<int> open;   // registered and open, in this order
        std::vector<int> closed; // registered and closed
        Calls calls;             // what the panels were told, in order
        bool toStationMusic;     // the room-choice music starts again
    } cases[] = {
        {"the lucky draw closes", {26}, {}, {"26:deactivate"}, false},
        {"the crab bounty list closes", {74}, {}, {"74:deactivate"}, false},
        {"the mini-game rankings close", {106}, {}, {"106:deactivate"}, false},
        {"the fruit machine's rankings close", {306}, {}, {"306:deactivate"}, false},
        {"the backpack closes", {21}, {}, {"21:deactivate"}, false},
        {"the real-name form closes", {40}, {}, {"40:deactivate"}, false},
        {"the shop runs its own back handler", {8}, {}, {"8:onBackMenuTouched"}, false},
        {"the exchange shop closes to the lobby", {22}, {4}, {"22:deactivate", "4:activate"}, false},
        {"the rankings close to the lobby", {34}, {4}, {"34:deactivate", "4:activate"}, false},
        {"the VIP panel closes", {50}, {}, {"50:deactivate"}, false},
        {"a betting game's chat closes by its close button", {205}, {}, {"205:closeBtnTouched"}, false},
        {"a betting table closes by its close button", {101}, {}, {"101:closeBtnTouched"}, false},
        {"a betting game's rooms go back to the station", {303}, {49}, {"303:deactivate", "49:activate"}, true},
        {"the station closes to the lobby", {49}, {4}, {"49:deactivate", "4:activate"}, false},
        {"the match-type choice closes", {510}, {}, {"510:deactivate"}, false},
        {"the matchmaking room is left by its close button", {403}, {}, {"403:onButtonClicked btn_close"}, false},
        {"the match hall goes back to the choice", {511}, {510}, {"511:deactivate", "510:activate"}, false},
        {"the match hall without a choice to go back to", {511}, {}, {"511:deactivate"}, false},
        {"the match detail closes by its close button", {401}, {}, {"401:onButtonClicked btn_close"}, false},
        {"the rules close when the touch on the button ended",
         {402},
         {},
         {"402:onButtonClicked btn_close ended"},
         false},
        {"the account login closes while registered, open or not", {}, {3}, {"3:deactivate"}, false},
        {"the customer service closes while registered", {}, {15}, {"15:deactivate"}, false},
        // Only the first open panel in the router's order is touched.
        {"the lucky draw before the backpack", {21, 26}, {}, {"26:deactivate"}, false},
        {"the shop before the exchange shop and the station", {49, 22, 8}, {4}, {"8:onBackMenuTouched"}, false},
        {"the station before the match panels", {511, 49}, {4}, {"49:deactivate", "4:activate"}, false},
        {"a closed panel of an earlier rule is passed over", {50}, {26, 21}, {"50:deactivate"}, false},
        {"nothing open and no title: nothing happens", {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellTest::TearDown();
        ShellTest::SetUp();
        title = ctr->panelAt<TitleLayer>(UILK_TitleLayer);
        for (int key : c.closed) add(key, false);
        for (int key : c.open) add(key, true);
        pressBack();
        EXPECT_EQ(log, c.calls);
        EXPECT_EQ(effects(), std::vector<std::string>{writable("close_wnd.ogg")});
        EXPECT_EQ(music(), c.toStationMusic ? std::vector<std::string>{writable("music_chooseRoom.ogg")}
                                            : std::vector<std::string>{});
        EXPECT_EQ(messageBox(), nullptr);
        EXPECT_FALSE(director->isEnded());
    }
}

TEST_F(BackKeyTest, AtAFishingTableTheTableAsksWhetherToLeaveUnlessAnEarlierPanelIsOpen) {
    // The table's rule comes after the backpack's, the shop's and the station's, and before the
    // match panels'.
    add(UILK_BiSaiChooseRoomPanel, true);
    RecordingScreen* shop = add(UILK_ShopPanel, true);
    openTable();
    pressBack();
    EXPECT_EQ(log, std::vector<std::string>{"8:onBackMenuTouched"});
    EXPECT_EQ(messageBox(), nullptr);

    shop->deactivate();
    pressBack();
    EXPECT_EQ(log, std::vector<std::string>{});
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(boxText(), kLeaveTableText);
    EXPECT_EQ(messageBox()->getTipPanelType(), TipPanelType_OKCancel);

    // The question is a message box: the next back key closes it, and the table stays.
    pressBack();
    run(0.5f);
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_TRUE(ctr->isLayerActive(UILK_GameFishingLayer));
    EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(BackKeyTest, TheCrabScreenAsksFirstAndItsBackButtonLeaves) {
    add(UILK_CatchCrabLayer, true);
    pressBack();
    EXPECT_EQ(log, std::vector<std::string>{});
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(boxText(), kLeaveCrabText);
    EXPECT_EQ(std::string(ctr->getTextBuffer()), kLeaveCrabText);
    messageBox()->okTouched(nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"73:backBtnTouched"});
}

TEST_F(BackKeyTest, AMessageBoxClosesFirstAndSomePanelsTakeNoBackKey) {
    add(UILK_LuckyDrawPanel, true);
    TipPanel::showTipPanel("a question", nullptr, nullptr, TipPanelType_OKCancel);
    ASSERT_NE(messageBox(), nullptr);
    pressBack();
    run(0.5f);
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{});

    for (int key : {UILK_NewPlayerLeadPanel, UILK_PlayerUpgradePanel, UILK_CatchCrabRulePanel}) {
        SCOPED_TRACE(key);
        RecordingScreen* guard = add(key, true);
        TipPanel::showTipPanel("another question", nullptr, nullptr, TipPanelType_OKCancel);
        pressBack();
        run(0.5f);
        EXPECT_NE(messageBox(), nullptr) << "not even a message box closes";
        EXPECT_EQ(log, std::vector<std::string>{});
        EXPECT_EQ(effects(), std::vector<std::string>{writable("close_wnd.ogg")});
        guard->deactivate();
        dropMessageBox();
    }
    // Any other key does nothing.
    log.clear();
    audio()->clearCalls();
    director->getEventDispatcher()->injectKey(eng::EventKeyboard::KeyCode::KEY_MENU, false);
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_TRUE(effects().empty());
}

// In the lobby the router compares the scene's children with the long-lived layers it expects
// (8) plus the known panels registered but closed that count: with exactly those it goes back to
// the title, with more some panel it does not know is open and the lobby shows again alone.
TEST_F(BackKeyTest, InTheLobbyTheChildrenOfTheSceneDecideBetweenTheLobbyAndTheTitle) {
    const struct Case {
        const char* what;
        std::vector<int> closed;
        int unknownPanels;
        bool titleShows;
        bool lobbyShowsAgain;
    } cases[] = {
        {"the long-lived layers only: back to the title", {}, 0, true, false},
        {"an unknown panel open: everything closes, the lobby shows", {}, 1, false, true},
        {"a closed backpack is a known panel", {UILK_PlayBackpackPanel}, 0, true, false},
        {"a closed lucky draw is not counted", {UILK_LuckyDrawPanel}, 0, false, true},
        {"fewer children than expected: nothing", {}, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellTest::TearDown();
        ShellTest::SetUp();
        title = ctr->panelAt<TitleLayer>(UILK_TitleLayer);
        ctr->getLoadingCircleLayer();
        RecordingScreen* lobby = add(UILK_ChooseRoomLayer, true);
        add(UILK_ShopPanel, false);
        // The loading screen, the screen-edge frame and the touch blocker.
        for (int key : {UILK_LoadingToGameLayer, UILK_ScreenFrameLayer, UILK_LoadingLayer}) {
            eng::Node* layer = eng::Node::create();
            scene->addChild(layer);
            ctr->insertLayerToMap(key, layer);
        }
        ASSERT_EQ(scene->getChildrenCount(), 8u);
        if (c.unknownPanels < 0) ctr->getLayerByKey(UILK_LoadingLayer)->removeFromParent();
        for (int i = 0; i < c.unknownPanels; ++i) scene->addChild(eng::Node::create());
        for (int key : c.closed) add(key, false);

        pressBack();
        EXPECT_EQ(title->isActivate(), c.titleShows);
        EXPECT_EQ(lobby->isActivate(), !c.titleShows);
        const bool closedAll = c.titleShows || c.lobbyShowsAgain;
        EXPECT_EQ(log.empty(), !closedAll);
        if (closedAll) {
            EXPECT_EQ(log.front(), "4:deactivate") << "everything closes first";
        }
        EXPECT_EQ(!log.empty() && log.back() == "4:activate", c.lobbyShowsAgain);
    }
}

TEST_F(BackKeyTest, OnTheTitleScreenTheProgramEnds) {
    title->activate();
    pressBack();
    EXPECT_TRUE(director->isEnded());
}
