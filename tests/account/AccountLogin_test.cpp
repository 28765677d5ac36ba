// The account road on loopback: the title's account button, the panel filled from a remembered
// account, the account login 103 as the login server receives it, the lobby after it and the
// account remembered; a wrong password refused with its text and the panel kept.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "account/AccountLoginPanel.h"
#include "account/AccountTest.h"
#include "account/RememberedAccounts.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/IMEDispatcher.h"
#include "lobby/ChooseRoomLayer.h"
#include "net/msg/LoginIds.h"
#include "net/msg/LoginMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/AppDelegate.h"
#include "shell/TipPanel.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/DevServers.h"
#include "support/LaunchFixture.h"

using namespace fh_test;

namespace {

using AccountLoginTest = AccountRoadTest;

TEST_F(AccountLoginTest, ARememberedAccountLogsInFromTheTitleWithTheDoubleDigest) {
    RememberedAccounts::loggedIn("tester02", false, "");
    RememberedAccounts::loggedIn("tester01", true, "secret1");
    openThePanel();
    AccountLoginPanel* p = panel();
    EXPECT_EQ(p->getAccountBox()->getText(), "tester01");
    EXPECT_EQ(p->getPasswordBox()->getText(), "secret1");
    EXPECT_TRUE(p->getIsRememberPassword());
    EXPECT_TRUE(p->getCheckMark()->isVisible());
    EXPECT_TRUE(p->getPullDownButton()->isVisible());

    tapNode(namedNode(p, "login"));
    ASSERT_TRUE(pump([&] { return servers.login().count(103) == 1; }, 400));
    const fake::Bytes sent = servers.login().last(103).raw;
    ASSERT_EQ(sent.size(), 755u);
    // The golden head of the record: length 755, id 103, no user, no status; the account and the
    // device id in 64-byte fields; the MD5 hex of the MD5 hex of "secret1" without a zero; the
    // channel 118 and 1.
    fake::Bytes head = {0xf3, 0x02, 0, 0, 0x67, 0x00, 0, 0, 0, 0, 0, 0, 0, 0};
    auto field = [&](const std::string& text, size_t width) {
        fake::Bytes f(width, 0);
        std::memcpy(f.data(), text.data(), std::min(text.size(), width));
        head.insert(head.end(), f.begin(), f.end());
    };
    field("tester01", 64);
    field(PlatformAPI::GetUDID(), 64);
    field("afd432a0f0df38c3847338a3862bc8d6", 32);
    head.insert(head.end(), {0x76, 0x00, 0x01, 0x00});
    EXPECT_EQ(fake::Bytes(sent.begin(), sent.begin() + 178), head);
    // Then the device tail, byte for byte the one the quick login ends with.
    const fake::Bytes quick = wire::frameOf(TitleLayer::quickLoginRecord());
    EXPECT_EQ(fake::Bytes(sent.begin() + 178, sent.end()), fake::Bytes(quick.begin() + 178, quick.end()));

    // The hall login follows; the lobby opens, the panel is gone and the account is on top.
    ASSERT_TRUE(pump([] { return lobby() && lobby()->isActivate(); }));
    fake::stepFrames(10);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(RememberedAccounts::accounts(), (std::vector<std::string>{"tester01", "tester02", ""}));
    std::string password;
    EXPECT_TRUE(RememberedAccounts::password("tester01", password));
    EXPECT_EQ(password, "secret1");
}

TEST_F(AccountLoginTest, AWrongPasswordIsRefusedWithItsTextAndThePanelKeepsTheInput) {
    servers.login().on(103).reply(
        [](const fake::Received&) { return wire::frameOf(NetCmd_AccountLoginReply(), 0, 5003); });
    openThePanel();
    AccountLoginPanel* p = panel();
    // No remembered account: nothing in the boxes, no list to pull down.
    EXPECT_EQ(p->getAccountBox()->getText(), "");
    EXPECT_FALSE(p->getPullDownButton()->isVisible());
    // Empty boxes send nothing.
    tapNode(namedNode(p, "login"));
    EXPECT_EQ(boxText(), "请输入账号名称。");
    closeBox();
    p->getAccountBox()->setText("tester01");
    tapNode(namedNode(p, "login"));
    EXPECT_EQ(boxText(), "请输入您的密码。");
    closeBox();
    fake::stepFrames(5);
    EXPECT_EQ(servers.login().accepted(), 0u);

    p->getPasswordBox()->setText("wrong-one");
    tapNode(namedNode(p, "login"));
    ASSERT_TRUE(pump([] { return boxText() == "对不起，您的账号或密码有误，请检查后再试。"; }, 400));
    EXPECT_EQ(servers.login().count(103), 1);
    EXPECT_EQ(panel(), p);
    EXPECT_EQ(p->getPasswordBox()->getText(), "wrong-one");
    EXPECT_EQ(servers.hall().count(40102), 0);
    EXPECT_EQ(RememberedAccounts::accounts()[0], "");
}

// A reply of status 0 that refuses the login by its result shows that result and keeps nothing
// of its header: the user id of the device stays the one it was.
TEST_F(AccountLoginTest, ALoginRefusedByItsResultShowsItAndKeepsNoUserId) {
    eng::UserDefault::getInstance()->setIntegerForKey("UserId", 555);
    servers.login().on(103).reply([](const fake::Received&) {
        NetCmd_AccountLoginReply reply;
        reply.result = 7;
        return wire::frameOf(reply, 9999, 0);
    });
    openThePanel();
    panel()->getAccountBox()->setText("tester01");
    panel()->getPasswordBox()->setText("secret1");
    tapNode(namedNode(panel(), "login"));
    const auto shown = [] {
        for (eng::Node* child : UICtr::shareUICtr()->getUIScene()->getChildren()) {
            auto* box = dynamic_cast<TipPanel*>(child);
            if (box && box->isActivate()) return box->getText();
        }
        return std::string();
    };
    ASSERT_TRUE(pump([&] { return !shown().empty(); }, 400));
    EXPECT_EQ(shown(), "系统繁忙，请联系客服!(7)");
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("UserId"), 555);
    EXPECT_NE(Player::currentPlayer()->getUserId(), 9999);
    EXPECT_EQ(servers.login().count(LoginMsg::GetOnlineAddr), 0);
}

} // namespace

namespace {

// What the player types goes through the keyboard into the box with the focus: the account keeps
// letters and digits up to the first other character, the password printable ASCII (32 of them
// whole).
TEST_F(AccountLoginTest, TheBoxesKeepWhatTheirRulesAllowAsThePlayerTypes) {
    openThePanel();
    AccountLoginPanel* p = panel();
    auto type = [&](eng::ui::EditBox* box, const std::string& keys) {
        box->setText("");
        tapNode(box);
        eng::ui::IMEDispatcher::getInstance()->dispatchInsertText(keys.data(), keys.size());
        return box->getText();
    };
    EXPECT_EQ(type(p->getAccountBox(), "ab_cd"), "ab");
    EXPECT_EQ(type(p->getAccountBox(),
                   "ab\xe4\xb8\xad"
                   "cd"),
              "ab");
    EXPECT_EQ(type(p->getAccountBox(), "Tester01"), "Tester01");
    EXPECT_EQ(type(p->getPasswordBox(),
                   "pa\xe4\xb8\xad"
                   "ss"),
              "pa");
    const std::string printable32 = " !\"#$%&'()*+,-./0123456789:;<=>?";
    EXPECT_EQ(type(p->getPasswordBox(), printable32), printable32);
}

// Six login sends without a reply: the seventh sends nothing and shows the data-error box.
TEST_F(AccountLoginTest, TheSeventhUnansweredLoginSendsNothing) {
    openThePanel();
    AccountLoginPanel* p = panel();
    p->getAccountBox()->setText("tester01");
    p->getPasswordBox()->setText("secret1");
    ctr()->setReLoginActServerTime(6);
    p->sendAccountLoginMsg();
    fake::stepFrames(5);
    EXPECT_EQ(servers.login().count(103), 0);
    EXPECT_NE(boxText(), "");
    EXPECT_EQ(ctr()->getReLoginActServerTime(), 0);
}

} // namespace
