// The real-name form: its identity filter and checks case by case, the record the hall receives
// and the answers, and a check held back while the hall is gone that never goes out once its wait
// has timed out.
#include <gtest/gtest.h>

#include <cstring>

#include "account/AccountTest.h"
#include "account/RealNameAuthentication.h"
#include "data/Player.h"
#include "net/COnlineServer.h"
#include "net/msg/HallIds.h"
#include "net/msg/LoginIds.h"
#include "shell/LoadingCircleLayer.h"
#include "support/LaunchFixture.h"

using namespace fh_test;

namespace {

using RealNameFormTest = AccountRoadTest;

class RealNameChecks : public AccountRoadTest {
protected:
    void SetUp() override {
        AccountRoadTest::SetUp();
        ctr()->setScreenSize();
        eng::Director::getInstance()->runWithScene(ctr()->getUIScene());
        form = openForm<RealNameAuthentication>(UILK_RealNameAuthentication);
        ASSERT_NE(form, nullptr);
    }
    // The message of the first failing check, "" when all three pass.
    std::string verdict(const char* name, const char* id, const std::string& code) {
        form->getNameBox()->setText(name);
        form->getIdBox()->setText(id);
        form->getCodeBox()->setText(code);
        const bool ok = form->checkNickInput() && form->checkIDNumberInput() && form->checkYZMInput();
        const std::string text = ok ? std::string() : boxText();
        closeBox();
        return text;
    }
    RealNameAuthentication* form = nullptr;
};

TEST_F(RealNameChecks, TheIdentityBoxKeepsDigitsAndACapitalXAtTheEnd) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"11010519491231002x", "11010519491231002X"},
        {"11010519491231002X", "11010519491231002X"},
        {"1101x0519491231002", "1101"},
        {"110105 19", "110105"},
        {"12345678901234567", "12345678901234567"},
    };
    for (const auto& c : cases) {
        form->getIdBox()->setText(c.typed);
        form->editBoxTextChanged(form->getIdBox(), c.typed);
        EXPECT_EQ(form->getIdBox()->getText(), c.kept) << c.typed;
    }
}

TEST_F(RealNameChecks, NameNumberAndCodeAreCheckedInOrder) {
    const std::string code = form->getCode();
    ASSERT_EQ(code.size(), 4u);
    std::string upper = code;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const char* const kId18 = "110105194912310021";
    const struct {
        const char* name;
        const char* id;
        std::string code;
        const char* message;
    } cases[] = {
        {"", "", "", "请输入您的真实姓名!"},
        {"\xe5\xbc\xa0", kId18, code, ""},             // one character, 3 bytes
        {"\xe5\xbc\xa0\xe4\xb8\x89", kId18, code, ""}, // two, 6 bytes
        {"ab", kId18, code, "您输入的真实姓名不合法，请重新输入!"},
        {"\xe5\xbc\xa0\xe5\xbc\xa0\xe5\xbc\xa0\xe5\xbc\xa0\xe5\xbc\xa0\xe5\xbc\xa0", kId18, code,
         "您输入的真实姓名不合法，请重新输入!"}, // six, 18 bytes
        {"Zhang San", "", code, "请输入您身份证号!"},
        {"Zhang San", "12345678901234567", code, "请输入有效的身份证号码!"},
        {"Zhang San", "123456789012345", "", "请输入验证码!"},
        {"Zhang San", "123456789012345", upper, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(verdict(c.name, c.id, c.code), c.message) << c.name << " " << c.id;
    // A wrong code empties its box and draws a new code.
    EXPECT_EQ(verdict("Zhang San", kId18, code == "1111" ? "2222" : "1111"), "验证码有误，请重新输入!");
    EXPECT_EQ(form->getCodeBox()->getText(), "");
    // The record cuts a typed code at a character boundary to its field of 10 bytes.
    form->getCodeBox()->setText("\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80");
    EXPECT_EQ(form->realNameRecord().code, "\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80");
}

TEST_F(RealNameChecks, EachRefusalSaysItsTextAndTheNoticeShowsOnlyAnErrorCodeAndPassesOn) {
    deliverTo(form);
    const std::string busy = "系统繁忙，请联系客服!(9001)";
    const struct {
        int id;
        uint32_t status;
        std::string shown;
        bool consumed;
        const char* nameLeft;
    } cases[] = {
        {HallMsg::RealNameCheck, 9151, "你输入的姓名不合法，请确认后再输入!", true, ""},
        {HallMsg::RealNameCheck, 9001, busy, true, "Zhang San"},
        {LoginMsg::StatusNotice, 9001, busy, false, "Zhang San"},
        {LoginMsg::StatusNotice, 0, "", false, "Zhang San"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        form->getNameBox()->setText("Zhang San");
        EXPECT_EQ(deliver(c.id, fake::Bytes{}, c.status), c.consumed);
        EXPECT_EQ(lastBoxText(), c.shown);
        EXPECT_EQ(form->getNameBox()->getText(), c.nameLeft);
        EXPECT_TRUE(form->isActivate());
        dropAllBoxes();
    }
    // A checked account says so and the form closes.
    EXPECT_TRUE(deliver(HallMsg::RealNameCheck, fake::Bytes{}, 9153));
    EXPECT_EQ(lastBoxText(), "该游戏账号已被实名注册!");
    fake::stepFrames(10);
    EXPECT_EQ(ctr()->getLayerByKey(UILK_RealNameAuthentication), nullptr);
}

TEST_F(RealNameFormTest, ACheckGoesToTheHallAndItsAnswersAreShown) {
    quickLoginToLobby();
    auto* form = openForm<RealNameAuthentication>(UILK_RealNameAuthentication);
    ASSERT_NE(form, nullptr);
    auto fillAndSubmit = [&] {
        form->getNameBox()->setText("Zhang San");
        form->getIdBox()->setText("110105194912310021");
        form->getCodeBox()->setText(form->getCode());
        tapNode(namedNode(form, "submit"));
    };
    // A refused number empties its box and the code's and draws a new code; the form stays.
    servers.hall().on(44096).once().reply(
        [](const fake::Received& r) { return wire::frameOf(HallMsg::RealNameCheck, wire::Empty(), r.userId, 9152); });
    const std::string firstCode = form->getCode();
    fillAndSubmit();
    ASSERT_TRUE(pump([] { return boxText() == "你输入的身份证号不合法，请确认后再输入!"; }, 400));
    EXPECT_EQ(form->getIdBox()->getText(), "");
    EXPECT_EQ(form->getNameBox()->getText(), "Zhang San");
    fake::Bytes expected(14, 0);
    const uint32_t length = 76, user = servers.player().userId;
    const uint16_t id = 44096;
    std::memcpy(expected.data(), &length, 4);
    std::memcpy(expected.data() + 4, &id, 2);
    std::memcpy(expected.data() + 6, &user, 4);
    auto field = [&](const std::string& text, size_t width) {
        fake::Bytes f(width, 0);
        std::memcpy(f.data(), text.data(), text.size());
        expected.insert(expected.end(), f.begin(), f.end());
    };
    field(firstCode, 10);
    field("Zhang San", 32);
    field("110105194912310021", 20);
    EXPECT_EQ(servers.hall().last(44096).raw, expected);
    closeBox();

    // Accepted: the player is checked and the form closes.
    servers.hall().on(44096).reply(
        [this](const fake::Received& r) { return fake::DevServers::realNameCheck(servers, r).bytes; });
    fillAndSubmit();
    ASSERT_TRUE(pump([] { return boxText() == "实名认证成功，敬请畅享游戏乐趣！"; }, 400));
    EXPECT_EQ(Player::currentPlayer()->getIsRealNameCheak(), 1);
    fake::stepFrames(10);
    EXPECT_EQ(ctr()->getLayerByKey(UILK_RealNameAuthentication), nullptr);
}

TEST_F(RealNameFormTest, ACheckHeldBackWhileTheHallIsGoneNeverGoesOutAfterItsWaitTimedOut) {
    quickLoginToLobby();
    fake::FakeServer& hall = servers.hall();
    hall.setListening(false);
    hall.closeClients();
    ASSERT_TRUE(pump([] { return !COnlineServer::sharedOnlineServer()->isConnected(); }, 200));
    auto* form = openForm<RealNameAuthentication>(UILK_RealNameAuthentication);
    ASSERT_NE(form, nullptr);
    form->getNameBox()->setText("Zhang San");
    form->getIdBox()->setText("110105194912310021");
    form->getCodeBox()->setText(form->getCode());
    tapNode(namedNode(form, "submit"));
    ASSERT_GT(COnlineServer::sharedOnlineServer()->getPendingLength(), 0);

    // The spinner gives up: the held-back check is dropped with it.
    ASSERT_TRUE(pump([] { return boxText() == LoadingCircleLayer::kTimeOutText; }, 2000));
    EXPECT_EQ(COnlineServer::sharedOnlineServer()->getPendingLength(), 0);
    // The hall is back and the session logs in again (nothing held back asks for it, so the
    // test does, as the next request would): the login arrives, and the check is not sent.
    hall.setListening(true);
    COnlineServer::sharedOnlineServer()->reLoginOnlineServer();
    ASSERT_TRUE(pump([&] { return hall.count(40102) >= 2; }, 2000));
    fake::stepFrames(20);
    EXPECT_EQ(hall.count(44096), 0);
}

} // namespace
