// The road from launch to the lobby on real loopback sockets: the application launches on a fresh
// writable folder, unpacks its start archive once, shows the title screen, and a tap logs in
// through the development login and hall servers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/Player.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/NewPlayerLeadPanel.h"
#include "lobby/RoomSprite.h"
#include "net/CLoginServer.h"
#include "net/SocketCtr.h"
#include "net/msg/LobbyMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/TableMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/AppDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/PlayerHeadItem.h"
#include "shell/TipPanel.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/DevServers.h"
#include "support/FakeServer.h"
#include "support/LaunchScreenTest.h"
#include "support/TempDir.h"
#include "support/Workers.h"
#include "support/ZipBuilder.h"

using namespace fh_test;

namespace {

const char* const kPassword = LaunchScreenTest::kArchivePassword;

// The launched game; its message boxes are read through the fixture's openBox() and lastBoxText().
class StartupTest : public LaunchScreenTest {
protected:
    void useServers(fake::DevServers& servers) {
        ASSERT_TRUE(servers.listening());
        Settings::shared()->set("net.loginPort", servers.loginPort());
    }

    static UICtr* ctr() { return UICtr::shareUICtr(); }
    static TitleLayer* title() { return ctr()->find<TitleLayer>(UILK_TitleLayer); }
    static ChooseRoomLayer* lobby() { return ctr()->find<ChooseRoomLayer>(UILK_ChooseRoomLayer); }
    static LoadingToGameLayer* loading() { return ctr()->find<LoadingToGameLayer>(UILK_LoadingToGameLayer); }

    // Launches and steps frames until the title screen is shown.
    void launchToTitle() {
        ASSERT_TRUE(launch());
        // The update check's failures come back from the HTTP worker: each frame waits for its
        // transfers, so that a test without servers to pump does not outrun it.
        ASSERT_TRUE(fake::runFrames([] { return title() && title()->isActivate(); }, 3000,
                                    [] { fh_test::finishBackgroundWork(); }));
    }
    void tapTitle() { eng::Director::getInstance()->getEventDispatcher()->injectTap(1, eng::Vec2(640, 360)); }
};

TEST_F(StartupTest, LaunchTapAndLoginReachTheLobby) {
    fake::DevServers servers;
    useServers(servers);
    launchToTitle();

    // The start archive was copied and unpacked once, and the launch remembered it.
    EXPECT_EQ(device.read("from_start_archive.txt"), "first run");
    eng::UserDefault* store = eng::UserDefault::getInstance();
    EXPECT_TRUE(store->getBoolForKey("hasLoadedStartRes", false));
    EXPECT_EQ(store->getIntegerForKey("hasLoadedVersion", 0), PlatformAPI::GetVersion());
    EXPECT_TRUE(eng::FileUtils::getInstance()->isDirectoryExist(device.path() + "hi/"));
    // The loading screen went through its 18 ticks and hid; the long-lived screens exist.
    EXPECT_EQ(loading()->getPrepareTick(), LoadingToGameLayer::kTitleTick);
    EXPECT_FALSE(loading()->isActivate());
    EXPECT_EQ(loading()->getMainList().size(), 102u);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_FALSE(lobby()->isActivate());
    EXPECT_NE(ctr()->getLayerByKey(UILK_LoadingLayer), nullptr);
    EXPECT_NE(ctr()->getLayerByKey(UILK_ShopPanel), nullptr);

    tapTitle();
    ASSERT_TRUE(fake::runFrames([&] { return servers.hall().count(44107) == 1; }, 3000));

    // The quick login: exactly the bytes the title screen builds, with its fixed fields.
    const fake::Received quick = servers.login().last(112);
    ASSERT_EQ(quick.raw.size(), 755u);
    EXPECT_EQ(quick.raw, wire::frameOf(TitleLayer::quickLoginRecord()));
    EXPECT_EQ(quick.raw[78] | quick.raw[79] << 8, 118);
    EXPECT_EQ(quick.raw[215], 2);
    EXPECT_EQ(quick.userId, 0u);
    // The hall address request names the screen class of a 1280-wide box.
    const fake::Received address = servers.login().last(110);
    ASSERT_EQ(address.raw.size(), 15u);
    EXPECT_EQ(address.raw[14], 3);
    EXPECT_EQ(address.userId, servers.player().userId);

    // The hall login carries the session key the login server handed out.
    const fake::Received hallLogin = servers.hall().last(40102);
    ASSERT_EQ(hallLogin.raw.size(), 168u);
    EXPECT_EQ(hallLogin.userId, servers.player().userId);
    EXPECT_EQ(0, std::memcmp(hallLogin.raw.data() + 14, servers.sessionKey().data(), 16));
    EXPECT_EQ(0, std::memcmp(ctr()->getSessionKey(), servers.sessionKey().data(), 16));

    // The player model and the lobby are filled from the reply; the lobby replaced the title.
    Player* p = Player::currentPlayer();
    EXPECT_EQ(p->getUserId(), static_cast<int>(servers.player().userId));
    EXPECT_EQ(p->getNickName(), servers.player().nickName);
    EXPECT_EQ(p->getGameGold(), static_cast<int>(servers.player().gold));
    EXPECT_EQ(p->getLevel(), servers.player().level);
    EXPECT_EQ(p->getIsGuest(), 0);
    EXPECT_EQ(lobby()->getVipRoom()->getRoomId(), servers.player().vipRoom);
    EXPECT_TRUE(lobby()->isActivate());
    EXPECT_FALSE(title()->isActivate());
    EXPECT_EQ(store->getIntegerForKey("UserId", 0), static_cast<int>(servers.player().userId));

    // The requests that follow the login, in order: the lobby's as it opens (the prize wheel, the
    // share state, the broadcasts), then the login's; the sign-in calendar's digit is consumed.
    std::vector<uint16_t> after;
    for (uint16_t id : servers.hall().receivedIds()) {
        if (id != 40102) after.push_back(id);
    }
    EXPECT_EQ(after, (std::vector<uint16_t>{44105, 44112, 44053, 44100, 44078, 44107}));
    const uint32_t user = servers.player().userId;
    EXPECT_EQ(servers.hall().last(44105).raw, wire::frameOf(NetCmd_WheelState(), user));
    EXPECT_EQ(servers.hall().last(44112).raw, wire::frameOf(NetCmd_GetShareState(), user));
    EXPECT_EQ(servers.hall().last(44053).raw, wire::frameOf(NetCmd_GlobalMsgList(), user));
    EXPECT_EQ(ctr()->getIsPanelAppear(), "000000");
    EXPECT_FALSE(CLoginServer::sharedLoginServer()->isConnected());
}

TEST_F(StartupTest, TheStartArchiveIsUnpackedOnlyOnTheFirstLaunch) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(device.read("from_start_archive.txt"), "first run");
    // A second launch with a newer packaged archive unpacks nothing.
    eng::Director::destroyInstance();
    eng::UserDefault::destroyInstance();
    fh_test::ZipBuilder().password(kPassword).file("from_start_archive.txt", "second").write(package.path() + "h");
    eng::Director::getInstance()->setFrameSize(1280, 720);
    AppDelegate again;
    ASSERT_TRUE(again.applicationDidFinishLaunching());
    EXPECT_EQ(device.read("from_start_archive.txt"), "first run");
}

// A launch after a kill in the middle of a write finds no temporary copies left in the device folder.
TEST_F(StartupTest, ALaunchRemovesTheTemporariesOfAnInterruptedRun) {
    device.write("UserDefault.xml.tmp31337-0", "half a settings file");
    device.write("hi/10001.png.tmp31337-1", "half a picture");
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(device.path() + "UserDefault.xml.tmp31337-0"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(device.path() + "hi/10001.png.tmp31337-1"));
}

TEST_F(StartupTest, AnUnpackedVersionAtTheCurrentOneIsNotUnpackedAgain) {
    eng::UserDefault::getInstance()->setIntegerForKey("hasLoadedVersion", PlatformAPI::GetVersion());
    eng::UserDefault::getInstance()->flush();
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(device.read("from_start_archive.txt"), "");
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("hasLoadedStartRes", false));
}

TEST_F(StartupTest, AStartArchiveThatFailsToUnpackIsTriedAgainOnTheNextLaunch) {
    fh_test::ZipBuilder()
        .password("another password")
        .file("from_start_archive.txt", "wrong")
        .write(package.path() + "h");
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(device.read("from_start_archive.txt"), "");
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("hasLoadedStartRes", false));
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("hasLoadedVersion", 0), 0);

    eng::Director::destroyInstance();
    eng::UserDefault::destroyInstance();
    fh_test::ZipBuilder().password(kPassword).file("from_start_archive.txt", "second try").write(package.path() + "h");
    eng::Director::getInstance()->setFrameSize(1280, 720);
    AppDelegate again;
    ASSERT_TRUE(again.applicationDidFinishLaunching());
    EXPECT_EQ(device.read("from_start_archive.txt"), "second try");
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("hasLoadedStartRes", false));
}

// A start archive with an entry that would leave the device folder: the entry is skipped, the
// rest unpacked with modes no other user may write, and the archive counts as unpacked, so the
// next launch does not unpack it again.
TEST_F(StartupTest, AStartArchiveWithAnEscapingEntryCountsAsUnpacked) {
    fh_test::ZipBuilder()
        .password(kPassword)
        .file("../outside.txt", "escaped")
        .file("ui/from_start_archive.txt", "first run")
        .write(package.path() + "h");
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(device.read("ui/from_start_archive.txt"), "first run");
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(device.path() + "../outside.txt"));
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("hasLoadedStartRes", false));
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("hasLoadedVersion", 0), PlatformAPI::GetVersion());
    struct stat file {
    }, folder{};
    ASSERT_EQ(stat((device.path() + "ui/from_start_archive.txt").c_str(), &file), 0);
    ASSERT_EQ(stat((device.path() + "ui").c_str(), &folder), 0);
    EXPECT_EQ(file.st_mode & 0022, 0u);
    EXPECT_EQ(folder.st_mode & 0022, 0u);
}

// Going to the background stops the frames and writes the avatar dictionary; coming back
// restarts them. A return without a preceding move to the background forwards nothing.
TEST_F(StartupTest, BackgroundAndForegroundCallbacks) {
    launchToTitle();
    eng::Director* director = eng::Director::getInstance();
    const std::string dictionary = device.path() + PlayerHeadItem::kDictionaryFile;
    PlayerHeadItem::markHIFresh("42_sm");
    ASSERT_FALSE(eng::FileUtils::getInstance()->isFileExist(dictionary));

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(ctr()->getOnWindowFocusChanged());
    const eng::ValueMap saved = eng::FileUtils::getInstance()->getValueMapFromFile(dictionary);
    ASSERT_EQ(saved.count("42_sm"), 1u);
    EXPECT_GT(saved.at("42_sm").asDouble(), 0);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_FALSE(ctr()->getOnWindowFocusChanged());

    app.applicationWillEnterForeground();
    EXPECT_FALSE(ctr()->getOnWindowFocusChanged());
    EXPECT_TRUE(director->isAnimating());
}

// The panels due after the hall login open one at a time in their order: the guide (which waits
// for its box to be opened and uses the player's level boxes), the VIP relief gold (which waits
// for its close button), then the register message box, then the real-name form; the sign-in
// calendar's request goes out only once those are done.
TEST_F(StartupTest, ThePanelsDueAfterLoginOpenInTheirOrder) {
    fake::DevServersOptions options;
    options.player.guest = 1;
    options.player.guideDue = 1;
    options.player.vipReliefGold = 5000;
    options.player.realNameDone = 0;
    fake::DevServers servers(options);
    useServers(servers);
    launchToTitle();
    tapTitle();
    ASSERT_TRUE(fake::runFrames([] { return lobby() && lobby()->isActivate(); }, 3000));
    auto* guide = ctr()->find<NewPlayerLeadPanel>(UILK_NewPlayerLeadPanel);
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(fake::runFrames([&] { return guide->getHandSprite() && guide->getHandSprite()->isVisible(); }, 1000));
    EXPECT_EQ(lastBoxText(), "");
    eng::Director::getInstance()->getEventDispatcher()->injectTap(1, eng::Vec2(640, 360));
    // The development player is at level 5 and owns no level box: boxes 901 to 905.
    ASSERT_TRUE(fake::runFrames([&] { return servers.hall().count(44073) == 5; }, 400));
    ASSERT_TRUE(fake::runFrames([] { return ctr()->isLayerActive(UILK_SuperVipFreeGoldPanel); }, 400));
    EXPECT_EQ(ctr()->getLayerByKey(UILK_NewPlayerLeadPanel), nullptr);
    EXPECT_EQ(ctr()->getIsPanelAppear(), "010111");
    ctr()->find<DRBasePanelDelegate>(UILK_SuperVipFreeGoldPanel)->deactivate();
    fake::stepFrames(20);
    EXPECT_EQ(lastBoxText(), "您现在使用的是临时账号，为免数据丢失，建议您立即注册账号。");
    EXPECT_EQ(ctr()->getIsPanelAppear(), "010011");
    EXPECT_EQ(ctr()->getLayerByKey(UILK_RealNameAuthentication), nullptr);

    closeOpenBoxes();
    EXPECT_EQ(ctr()->getIsPanelAppear(), "010001");
    ASSERT_TRUE(ctr()->isLayerActive(UILK_RealNameAuthentication));
    fake::stepFrames(20);
    EXPECT_EQ(servers.hall().count(44107), 0);

    // The form closed, the chain goes on to the sign-in state.
    ctr()->find<DRBasePanelDelegate>(UILK_RealNameAuthentication)->deactivate();
    ASSERT_TRUE(fake::runFrames([&] { return servers.hall().count(44107) == 1; }, 400));
    EXPECT_EQ(ctr()->getIsPanelAppear(), "000000");
}

TEST_F(StartupTest, AGuestWithNothingElseDueGetsTheRegisterBoxThenTheSignInRequest) {
    fake::DevServersOptions options;
    options.player.guest = 1;
    fake::DevServers servers(options);
    useServers(servers);
    launchToTitle();
    tapTitle();
    ASSERT_TRUE(fake::runFrames([] { return lobby() && lobby()->isActivate(); }, 3000));
    fake::stepFrames(20);
    EXPECT_EQ(lastBoxText(), "您现在使用的是临时账号，为免数据丢失，建议您立即注册账号。");
    EXPECT_EQ(servers.hall().count(44107), 0);

    closeOpenBoxes();
    ASSERT_TRUE(fake::runFrames([&] { return servers.hall().count(44107) == 1; }, 400));
    EXPECT_EQ(ctr()->getIsPanelAppear(), "000000");
    EXPECT_EQ(ctr()->getLayerByKey(UILK_RealNameAuthentication), nullptr);
}

// Refused quick logins: each status with what the player is told; the spinner closes always.
TEST_F(StartupTest, RefusedQuickLoginsShowTheirTexts) {
    struct Case {
        uint32_t status;
        std::string text;
    };
    const Case cases[] = {
        {5001, "系统繁忙，请联系客服!(5001)"},
        {100000, "系统繁忙，请联系客服!(100000)"},
        {5002, "对不起，您的账号已被封，请联系客服。"},
        {5003, ""},
        {10002, ""},
    };
    fake::FakeServer login;
    Settings::shared()->set("net.loginPort", login.port());
    launchToTitle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        closeOpenBoxes();
        ASSERT_EQ(openBox(), nullptr);
        login.on(112).reply(fake::Frame(112).status(c.status));
        ctr()->setReLoginActServerTime(0);
        const int before = login.count(112);
        title()->quickLoginTouched(nullptr);
        ASSERT_TRUE(fake::runFrames([&] { return login.count(112) == before + 1; }, 400));
        fake::stepFrames(20);
        EXPECT_EQ(lastBoxText(), c.text);
        EXPECT_FALSE(ctr()->getLoadingCircleLayer()->isActivate());
        EXPECT_EQ(ctr()->getReLoginActServerTime(), 0);
        CLoginServer::sharedLoginServer()->closeConnect();
    }
}

TEST_F(StartupTest, AHallLoginReplyTooShortIsDroppedAndTheTitleStays) {
    fake::DevServersOptions options;
    fake::DevServers servers(options);
    useServers(servers);
    servers.hall().on(40102).reply(fake::Frame(40102).zeros(40));
    launchToTitle();
    tapTitle();
    ASSERT_TRUE(fake::runFrames([&] { return servers.hall().count(40102) == 1; }, 3000));
    fake::stepFrames(30);
    EXPECT_TRUE(title()->isActivate());
    EXPECT_FALSE(lobby()->isActivate());
    EXPECT_EQ(servers.hall().count(44100), 0);
}

// The development hall's login reply with its status turned into 9165, over the open lobby: the
// language table of this launch has no text 1507, and the box says the status instead of opening
// empty.
TEST_F(StartupTest, AHallLoginRefusalWhoseTextIsMissingShowsItsStatus) {
    fake::DevServers servers;
    useServers(servers);
    launchToTitle();
    tapTitle();
    ASSERT_TRUE(fake::runFrames([&] { return servers.hall().count(44107) == 1; }, 3000));
    ASSERT_TRUE(lobby()->isActivate());
    closeOpenBoxes();

    fake::Bytes refused = fake::DevServers::hallLogin(servers, servers.hall().last(40102)).bytes;
    ASSERT_GE(refused.size(), 14u);
    refused[10] = 9165 & 0xFF;
    refused[11] = 9165 >> 8;
    servers.hall().send(refused);
    ASSERT_TRUE(fake::runFrames([] { return openBox() != nullptr; }, 400));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(9165)");
    EXPECT_FALSE(COnlineServer::sharedOnlineServer()->isConnected());
}

TEST_F(StartupTest, ALostLoginConnectionLeadsBackToTheTitle) {
    fake::FakeServer login;
    login.on(112).close();
    Settings::shared()->set("net.loginPort", login.port());
    launchToTitle();
    // The login connection reports its loss to no one: the spinner's own time-out is what ends
    // the wait, with its message that leads back to the title screen.
    tapTitle();
    ASSERT_TRUE(fake::runFrames([&] { return login.count(112) == 1; }, 400));
    ASSERT_TRUE(ctr()->getLoadingCircleLayer()->isActivate());
    ASSERT_TRUE(fake::runFrames([] { return !lastBoxText().empty(); }, 4000));
    EXPECT_EQ(lastBoxText(), LoadingCircleLayer::kSpinnerTimeOutText);
    EXPECT_FALSE(ctr()->getLoadingCircleLayer()->isActivate());
    EXPECT_FALSE(CLoginServer::sharedLoginServer()->isConnected());
    // Its OK closes everything and shows the title screen again, ready for another tap.
    closeOpenBoxes();
    EXPECT_TRUE(title()->isActivate());
    EXPECT_FALSE(lobby()->isActivate());
}

// A hall that never answers its login: the spinner and the session's login time-out both give up
// around the same time, and the player is told once.
TEST_F(StartupTest, AHallThatNeverAnswersItsLoginShowsOneTimeOutBox) {
    fake::DevServers servers;
    useServers(servers);
    servers.hall().on(40102).reply(fake::Bytes());
    launchToTitle();
    eng::Clock::setMillis(1700000000000);
    tapTitle();
    ASSERT_TRUE(fake::runFrames([&] { return servers.hall().count(40102) == 1; }, 3000, [&] { servers.poll(0); }));
    // Fifty seconds of frames; every message box that opens is counted, and its OK is taken at once
    // (back to the title screen).
    std::vector<TipPanel*> seen;
    std::vector<std::string> shown;
    for (int i = 0; i < 2000; ++i) {
        eng::Clock::advanceMillis(25);
        servers.poll(0);
        fake::stepFrames(1);
        for (eng::Node* child : ctr()->getUIScene()->getChildren()) {
            auto* box = dynamic_cast<TipPanel*>(child);
            if (!box || !box->isActivate() || std::find(seen.begin(), seen.end(), box) != seen.end()) continue;
            seen.push_back(box);
            shown.push_back(box->getText());
            box->okTouched(nullptr);
        }
    }
    ASSERT_EQ(shown.size(), 1u) << shown.front() << " / " << shown.back();
    EXPECT_FALSE(COnlineServer::sharedOnlineServer()->isLoginAwaited());
    EXPECT_TRUE(title()->isActivate());
}

// A login reply that never comes: the login connection's reply time-out is reported to no one,
// so nothing is sent again by itself; the spinner's time-out leads back to the title screen.
TEST_F(StartupTest, ALoginReplyThatNeverComesEndsInTheSpinnersTimeOut) {
    fake::FakeServer login; // answers nothing
    Settings::shared()->set("net.loginPort", login.port());
    launchToTitle();
    eng::Clock::setMillis(1700000000000);
    tapTitle();
    ASSERT_TRUE(fake::runFrames([&] { return login.count(112) == 1; }, 400));
    eng::Clock::advanceMillis(CLoginServer::kLoginReplyTimeoutMs + 100);
    fake::stepFrames(40);
    EXPECT_EQ(login.count(112), 1);
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_TRUE(ctr()->getLoadingCircleLayer()->isActivate());

    ASSERT_TRUE(fake::runFrames([] { return !lastBoxText().empty(); }, 4000));
    EXPECT_EQ(lastBoxText(), LoadingCircleLayer::kSpinnerTimeOutText);
    EXPECT_EQ(login.count(112), 1);
    closeOpenBoxes();
    EXPECT_TRUE(title()->isActivate());
    EXPECT_EQ(ctr()->getReLoginActServerTime(), 1);
}

// Unanswered login requests are counted: six go out, the next attempt shows the data error
// instead of sending and starts the count again.
TEST_F(StartupTest, MoreThanSixUnansweredLoginsShowTheDataError) {
    fake::FakeServer login; // answers nothing
    Settings::shared()->set("net.loginPort", login.port());
    launchToTitle();
    for (int sent = 1; sent <= TitleLayer::kMaxLoginRequests + 1; ++sent) {
        SCOPED_TRACE(sent);
        title()->quickLoginTouched(nullptr);
        ASSERT_TRUE(fake::runFrames([&] { return login.count(112) == sent; }, 400));
        EXPECT_EQ(ctr()->getReLoginActServerTime(), sent);
        EXPECT_EQ(openBox(), nullptr);
    }
    title()->quickLoginTouched(nullptr);
    ASSERT_TRUE(fake::runFrames([] { return !lastBoxText().empty(); }, 400));
    EXPECT_EQ(lastBoxText(), "对不起，网络数据发生异常，请稍后再试。");
    fake::stepFrames(20);
    EXPECT_EQ(login.count(112), TitleLayer::kMaxLoginRequests + 1);
    EXPECT_EQ(ctr()->getReLoginActServerTime(), 0);
    EXPECT_FALSE(ctr()->getLoadingCircleLayer()->isActivate());
    EXPECT_FALSE(CLoginServer::sharedLoginServer()->isConnected());
}

} // namespace
