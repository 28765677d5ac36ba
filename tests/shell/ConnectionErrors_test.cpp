// What a broken connection leads to: which of the six connections the UI controller closes, the
// message it shows (and whether that message leads back to the title screen), and the title
// screen's avatar connection, whose failures leave the game's connections alone.
#include "ShellTest.h"

#include <functional>

#include "data/MulLanguageCfg.h"
#include "engine/graphics/Label.h"
#include "net/CLoginServer.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingLayer.h"
#include "shell/TipPanel.h"
#include "shell/TitleLayer.h"
#include "shell/UILayerKey.h"
#include "support/FakeServer.h"

using namespace fh_test;

namespace {

const char* const kConnectFailed = "网络连接失败,请检查网络然后重试！";
const char* const kConnectTimeout = "网络连接超时,请检查网络然后重试！";
const char* const kMaintain = "对不起，服务器正在维护，请稍后再试。";
const char* const kDataErr = "对不起，网络数据发生异常，请稍后再试。";
const char* const kAvatarFailed = "连接头像服务器失败，请检查网络后重试！";
const char* const kAvatarTimeout = "连接头像服务器超时，请检查网络然后重试！";

class ConnectionErrorsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        connections = {CLoginServer::sharedLoginServer(), COnlineServer::sharedOnlineServer(),
                       BlackJackOnline::getInstance(),    SLWHOnline::getInstance(),
                       FQZSOnline::getInstance(),         SGJOnline::getInstance()};
    }
    // Every connection that is not connected connects to the fake server.
    bool connectAll() {
        for (CDrenakServer* c : connections)
            if (!c->isConnected()) c->connect("127.0.0.1", server.port(), false);
        return fake::runFrames(
            [&] {
                for (CDrenakServer* c : connections)
                    if (!c->isConnected()) return false;
                return true;
            },
            400,
            [&] {
                for (CDrenakServer* c : connections) c->updateNetEvent();
            });
    }
    // Which of the six are still connected, login server first.
    std::vector<bool> open() const {
        std::vector<bool> out;
        for (const CDrenakServer* c : connections) out.push_back(c->isConnected());
        return out;
    }

    fake::FakeServer server;
    std::vector<CDrenakServer*> connections;
};

} // namespace

TEST_F(ConnectionErrorsTest, EachBreakClosesItsConnectionsAndShowsItsMessage) {
    const std::vector<bool> none(6, false), all(6, true);
    const std::vector<bool> fruitMachineOnly{false, false, false, false, false, true};
    UICtr* c = ctr;
    CDrenakServer* hall = COnlineServer::sharedOnlineServer();
    const struct Case {
        const char* what;
        std::function<void()> act;
        bool inGame;
        std::vector<bool> open;
        const char* text; // null: no message
    } cases[] = {
        {"the network error", [c] { c->getNetErr(); }, false, none, TipPanel::kDisconnectText},
        {"maintenance", [c] { c->tipServerIsMaintain(); }, false, fruitMachineOnly, kMaintain},
        {"a broken exchange", [c] { c->tipServerDataErr(); }, false, fruitMachineOnly, kDataErr},
        {"a failed connection", [c, hall] { c->onConnectFailed(hall); }, false, none, kConnectFailed},
        {"a failed connection at a table", [c] { c->onConnectFailed(BlackJackOnline::getInstance()); }, true, none,
         TipPanel::kDisconnectText},
        {"a time-out at a table", [c, hall] { c->onConnectOuttime(hall); }, true, none, kConnectTimeout},
        {"a reply that did not come", [c] { c->onMessageOuttime(SLWHOnline::getInstance()); }, false, none,
         kConnectTimeout},
        {"a login that did not answer", [c] { c->onOnlineLoginOuttime(FQZSOnline::getInstance()); }, false, none,
         kConnectTimeout},
        {"the hall lost while the shop is open",
         [this, c, hall] {
             addScreen(UILK_ShopPanel, true);
             c->onConnectLost(hall, CONNECT_LOST_SOCKET_ERROR);
         },
         false, none, TipPanel::kDisconnectText},
        {"the hall lost in the lobby",
         [this, c, hall] {
             addScreen(UILK_ShopPanel, false);
             c->onConnectLost(hall, CONNECT_LOST_SOCKET_ERROR);
         },
         false, all, nullptr},
        {"the hall cut for a flood without auto-reconnect", [c, hall] { c->onConnectLost(hall, CONNECT_LOST_FLOOD); },
         false, none, TipPanel::kDisconnectText},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(connectAll());
        dropMessageBox();
        ctr->deleteLayerFromMapByKey(UILK_LoadingLayer);
        ctr->setIsInGameLayer(k.inGame);
        ctr->setReLoginActServerTime(4);
        LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer();
        spinner->activate();

        k.act();

        EXPECT_EQ(open(), k.open);
        if (!k.text) {
            EXPECT_EQ(messageBox(), nullptr);
            EXPECT_TRUE(spinner->isActivate());
            continue;
        }
        EXPECT_FALSE(spinner->isActivate());
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_EQ(messageBox()->getText(), k.text);
        EXPECT_EQ(messageBox()->getTarget(), ctr);
        EXPECT_EQ(messageBox()->getSelector(), callfuncO_selector(&UICtr::justShowTitleLayer)) << "back to the title";
        EXPECT_EQ(ctr->getReLoginActServerTime(), k.text == kDataErr ? 0 : 4);
        // Only the network error makes the touch blocker when there is none, to close it.
        auto* blocker = ctr->find<LoadingLayer>(UILK_LoadingLayer);
        EXPECT_EQ(blocker != nullptr, k.text == TipPanel::kDisconnectText);
        if (blocker) {
            EXPECT_FALSE(blocker->isActivate());
        }
    }
}

// With auto-reconnect on (at a table) the session opens the cut connection again: the player sees
// the reconnect spinner, which the login's acceptance closes, and no message.
TEST_F(ConnectionErrorsTest, AHallCutForAFloodWithAutoReconnectShowsTheReconnectSpinner) {
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    hall->connect("127.0.0.1", server.port(), true);
    ASSERT_TRUE(fake::runFrames([&] { return hall->isConnected(); }, 400, [&] { hall->updateNetEvent(); }));
    LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer();
    spinner->deactivate();
    ctr->onConnectLost(hall, CONNECT_LOST_FLOOD);
    EXPECT_TRUE(spinner->isActivate());
    EXPECT_EQ(spinner->getInfoL()->getString(), LoadingCircleLayer::kReconnectText);
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_TRUE(hall->getIsAutoReconnect());
    hall->closeConnect();
}

TEST_F(ConnectionErrorsTest, TheAvatarConnectionFailsAloneAndStartsAfresh) {
    auto* title = ctr->panelAt<TitleLayer>(UILK_TitleLayer);
    ASSERT_NE(title, nullptr);
    tmp.write("hi/test_100_100.png", "small");
    tmp.write("hi/test_180_240.png", "large");
    const struct {
        bool timedOut;
        const char* text;
    } cases[] = {{false, kAvatarFailed}, {true, kAvatarTimeout}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        ASSERT_TRUE(connectAll());
        dropMessageBox();
        ctr->setIsInGameLayer(true); // a table is open: the avatar failure still ends the handling
        title->checkUploadHI(0);
        CDrenakServer* avatar = title->getHiNetwork();
        ASSERT_NE(avatar, nullptr);
        LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer();
        spinner->activate();

        k.timedOut ? ctr->onConnectOuttime(avatar) : ctr->onConnectFailed(avatar);

        EXPECT_EQ(open(), std::vector<bool>(6, true));
        EXPECT_EQ(avatar->getState(), CDrenakServer::kClosed);
        EXPECT_FALSE(spinner->isActivate());
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_EQ(messageBox()->getText(), k.text);
        EXPECT_EQ(messageBox()->getSelector(), nullptr);
    }
}

// The pushes that end a session, from the hall or a mini-game session: every game session closes
// and the login server's connection stays; another device's login shows the title at once with
// its reason, a session closed by the server says so and leads back to the title.
TEST_F(ConnectionErrorsTest, TheSessionEndingPushesCloseTheGameSessionsAndLeadToTheTitle) {
    auto* title = ctr->panelAt<TitleLayer>(UILK_TitleLayer);
    ASSERT_NE(title, nullptr);
    const std::vector<bool> loginOnly{true, false, false, false, false, false};
    const struct Case {
        const char* what;
        uint16_t id;
        CDrenakServer* from;
        const char* text;
        bool titleAtOnce;
    } cases[] = {
        {"logged in elsewhere, from the hall", 45008, COnlineServer::sharedOnlineServer(),
         "对不起，您的账号在其它设备登录了，您已被迫下线。", true},
        {"logged in elsewhere, from a betting game", 45008, FQZSOnline::getInstance(),
         "对不起，您的账号在其它设备登录了，您已被迫下线。", true},
        {"closed by the server", 45011, COnlineServer::sharedOnlineServer(), "对不起，您的网络连接已断开，请重新登录。",
         false},
        {"closed by the blackjack server", 45011, BlackJackOnline::getInstance(),
         "对不起，您的网络连接已断开，请重新登录。", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(connectAll());
        dropMessageBox();
        title->deactivate();
        PlainScreen* lobby = addScreen(UILK_ChooseRoomLayer, true);

        MsgParam push{7, 0, nullptr, 0, c.from};
        EXPECT_TRUE(ctr->onMessage(c.id, push));
        EXPECT_EQ(open(), loginOnly);
        EXPECT_EQ(title->isActivate(), c.titleAtOnce);
        EXPECT_EQ(lobby->isActivate(), !c.titleAtOnce);
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_EQ(messageBox()->getText(), c.text);
        if (c.titleAtOnce) {
            EXPECT_EQ(messageBox()->getSelector(), nullptr);
        } else {
            EXPECT_EQ(messageBox()->getTarget(), ctr);
            EXPECT_EQ(messageBox()->getSelector(), callfuncO_selector(&UICtr::justShowTitleLayer));
        }
        lobby->removeFromParent();
        ctr->deleteLayerFromMapByKey(UILK_ChooseRoomLayer);
    }
    // From the login server they are not the session's to end.
    ASSERT_TRUE(connectAll());
    MsgParam fromLogin{7, 0, nullptr, 0, CLoginServer::sharedLoginServer()};
    EXPECT_FALSE(ctr->onMessage(45008, fromLogin));
    EXPECT_EQ(open(), std::vector<bool>(6, true));
}

// A session login refused: the spinner and that session close, and the status is explained; the
// hall and the mini-games word the old-client text apart, and only the hall has a text of its own
// for 9165. A network error (9004) closes everything.
TEST_F(ConnectionErrorsTest, RefusedSessionLoginsCloseTheSessionAndExplainTheStatus) {
    MulLanguageList::getConfigById(1507)->SimpleChinese = "text 1507";
    const char* const kOldHall = "对不起，您的游戏版本过旧，无法正常游戏，点击【确定】下载最新版本";
    const char* const kOldGame = "对不起，您的游戏版本过旧，无法正常游戏，点击确定下载最新版本。";
    UICtr* c = ctr;
    std::vector<bool> hallClosed(6, true), slwhClosed(6, true), none(6, false);
    hallClosed[1] = false;
    slwhClosed[3] = false;
    const struct Case {
        const char* what;
        std::function<void()> refuse;
        std::vector<bool> open;
        std::string text;
        bool toDownload; // the confirm opens the newest client's page
        bool toTitle;    // the confirm goes back to the title
    } cases[] = {
        {"an old client at the hall", [c] { c->onOnlineLoginFailed(COnlineServer::sharedOnlineServer(), 9005); },
         hallClosed, kOldHall, true, false},
        {"an old client at a mini-game", [c] { c->onOnlineLoginFailed(SLWHOnline::getInstance(), 9005); }, slwhClosed,
         kOldGame, true, false},
        {"a network error", [c] { c->onOnlineLoginFailed(COnlineServer::sharedOnlineServer(), 9004); }, none,
         TipPanel::kDisconnectText, false, true},
        {"a network error at a mini-game", [c] { c->onOnlineLoginFailed(SLWHOnline::getInstance(), 9004); }, none,
         TipPanel::kDisconnectText, false, true},
        {"9165 at the hall: the language table's text",
         [c] { c->onOnlineLoginFailed(COnlineServer::sharedOnlineServer(), 9165); }, hallClosed, "text 1507", false,
         false},
        {"9165 at a mini-game: the generic text", [c] { c->onOnlineLoginFailed(SLWHOnline::getInstance(), 9165); },
         slwhClosed, "系统繁忙，请联系客服!(9165)", false, false},
        {"any other status", [c] { c->onOnlineLoginFailed(COnlineServer::sharedOnlineServer(), 9002); }, hallClosed,
         "系统繁忙，请联系客服!(9002)", false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(connectAll());
        dropMessageBox();
        for (TipPanel* box : boxesInScene()) box->removeFromParent();
        LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer();
        spinner->activate();

        k.refuse();

        EXPECT_EQ(open(), k.open);
        EXPECT_FALSE(spinner->isActivate());
        const std::vector<TipPanel*> boxes = boxesInScene();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->getText(), k.text);
        EXPECT_EQ(boxes[0]->getSelector() == callfuncO_selector(&UICtr::downloadLastClient), k.toDownload);
        EXPECT_EQ(boxes[0]->getSelector() == callfuncO_selector(&UICtr::justShowTitleLayer), k.toTitle);
    }
}
