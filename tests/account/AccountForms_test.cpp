// The account forms against the development hall: the password change and the registration of a
// guest, their records as the hall receives them, their refusals and what each leaves behind.
#include <gtest/gtest.h>

#include <cstring>

#include "account/AccountTest.h"
#include "account/AddRegisterPanel.h"
#include "account/ChangePwdPanel.h"
#include "account/RememberedAccounts.h"
#include "data/CUtility.h"
#include "engine/graphics/Label.h"
#include "net/msg/HallIds.h"
#include "support/LaunchFixture.h"

using namespace fh_test;

namespace {

using AccountFormsTest = AccountRoadTest;

// The header of a request as the hall receives it, typed by hand: length, id, user, status 0.
fake::Bytes headOf(uint32_t length, uint16_t id, uint32_t user) {
    fake::Bytes b(14, 0);
    std::memcpy(b.data(), &length, 4);
    std::memcpy(b.data() + 4, &id, 2);
    std::memcpy(b.data() + 6, &user, 4);
    return b;
}
void addField(fake::Bytes& b, const std::string& text, size_t width) {
    fake::Bytes f(width, 0);
    std::memcpy(f.data(), text.data(), std::min(width, text.size()));
    b.insert(b.end(), f.begin(), f.end());
}

TEST_F(AccountFormsTest, APasswordChangeSendsBothDigestsAndForgetsTheRememberedPassword) {
    accountLoginToLobby("tester01", "secret1", true);
    ASSERT_EQ(RememberedAccounts::accounts()[0], "tester01");
    auto* form = openForm<ChangePwdPanel>(UILK_ChangePwdPanel);
    ASSERT_NE(form, nullptr);
    eng::Node* confirm = namedNode(form, "confirm");

    // The rules first: every refusal of the new password empties its box, nothing is sent.
    form->getOldPasswordBox()->setText("secret1");
    form->getNewPasswordBox()->setText("123456");
    form->getConfirmationBox()->setText("123456");
    tapNode(confirm);
    EXPECT_EQ(boxText(), "密码不能过于简单");
    EXPECT_EQ(form->getNewPasswordBox()->getText(), "");
    EXPECT_EQ(form->getConfirmationBox()->getText(), "123456");
    closeBox();

    // A wrong current password (5003) keeps the form and its texts.
    servers.hall().on(44013).once().reply(
        [](const fake::Received& r) { return wire::frameOf(HallMsg::ChangePassword, wire::Empty(), r.userId, 5003); });
    form->getNewPasswordBox()->setText("n3wPass!");
    form->getConfirmationBox()->setText("n3wPass!");
    tapNode(confirm);
    ASSERT_TRUE(pump([] { return boxText() == "旧密码错误，请确认您的旧密码是否正确！"; }, 400));
    EXPECT_EQ(ctr()->getLayerByKey(UILK_ChangePwdPanel), form);
    EXPECT_EQ(form->getNewPasswordBox()->getText(), "n3wPass!");
    closeBox();

    // Accepted (the development hall's own answer again, which the refusal's script replaced):
    // the record holds the MD5 hex of each password; the form closes and the remembered
    // password, which is the old one, is gone while the account stays listed.
    servers.hall().on(44013).reply(
        [this](const fake::Received& r) { return fake::DevServers::passwordChange(servers, r).bytes; });
    tapNode(confirm);
    ASSERT_TRUE(pump([] { return boxText() == "恭喜密码修改成功！"; }, 400));
    fake::Bytes expected = headOf(78, 44013, servers.player().userId);
    addField(expected, "e52d98c459819a11775936d8dfbb7929", 32);
    addField(expected, CUtility::tranToMd5Str("n3wPass!"), 32);
    EXPECT_EQ(servers.hall().last(44013).raw, expected);
    fake::stepFrames(10);
    EXPECT_EQ(ctr()->getLayerByKey(UILK_ChangePwdPanel), nullptr);
    std::string password;
    EXPECT_FALSE(RememberedAccounts::password("tester01", password));
    EXPECT_EQ(RememberedAccounts::accounts()[0], "tester01");
}

TEST_F(AccountFormsTest, ARegistrationIsRefusedOrAcceptedAndTheReminderMasksThePassword) {
    quickLoginToLobby();
    auto* form = openForm<AddRegisterPanel>(UILK_AddRegisterPanel);
    ASSERT_NE(form, nullptr);
    eng::Node* confirm = namedNode(form, "confirm");
    auto fill = [&](const char* account, const char* password) {
        form->getAccountBox()->setText(account);
        form->getPasswordBox()->setText(password);
        form->getConfirmationBox()->setText(password);
    };
    // A taken name leaves every box filled; a refused one empties only the account box.
    const struct {
        uint32_t status;
        const char* text;
        const char* accountLeft;
    } refusals[] = {{9003, "该账号已被其它玩家注册，请重新输入一个账号", "player77"},
                    {9009, "您输入的账号不合法，请重新输入！", ""}};
    for (const auto& refusal : refusals) {
        const uint32_t status = refusal.status;
        servers.hall().on(44012).once().reply([status](const fake::Received& r) {
            return wire::frameOf(HallMsg::SupplementRegister, wire::Empty(), r.userId, status);
        });
        fill("player77", "goodPass1");
        tapNode(confirm);
        ASSERT_TRUE(pump([&] { return boxText() == refusal.text; }, 400)) << status;
        EXPECT_EQ(form->getAccountBox()->getText(), refusal.accountLeft);
        EXPECT_EQ(form->getPasswordBox()->getText(), "goodPass1");
        closeBox();
    }
    // Any other refusal shows its code and keeps the form.
    deliverTo(form);
    EXPECT_TRUE(deliver(HallMsg::SupplementRegister, fake::Bytes{}, 9001));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(9001)");
    EXPECT_TRUE(form->isActivate());
    dropAllBoxes();

    // Accepted (the development hall's own answer again, which the refusals' scripts replaced):
    // the record, the form gone and the reminder.
    servers.hall().on(44012).reply(
        [this](const fake::Received& r) { return fake::DevServers::registration(servers, r).bytes; });
    fill("player77", "goodPass1");
    tapNode(confirm);
    RegisterSucceedTipPanel* tip = nullptr;
    ASSERT_TRUE(pump(
        [&] {
            for (eng::Node* n : ctr()->getUIScene()->getChildren())
                if ((tip = dynamic_cast<RegisterSucceedTipPanel*>(n)) != nullptr && tip->isActivate()) return true;
            return false;
        },
        400));
    fake::Bytes expected = headOf(110, 44012, servers.player().userId);
    addField(expected, "player77", 64);
    addField(expected, CUtility::tranToMd5Str("goodPass1"), 32);
    EXPECT_EQ(servers.hall().last(44012).raw, expected);
    EXPECT_EQ(tip->getAccountLabel()->getString(), "player77");
    EXPECT_EQ(tip->getPasswordLabel()->getString(), "*********");
    fake::stepFrames(10);
    EXPECT_EQ(ctr()->getLayerByKey(UILK_AddRegisterPanel), nullptr);
}

} // namespace

namespace {

// Closing the registration without registering clears its digit of the panels due after login,
// and the chain goes on to the next one due: the real-name form.
TEST_F(AccountFormsTest, ClosingTheRegistrationHandsTheChainOn) {
    quickLoginToLobby();
    auto* form = openForm<AddRegisterPanel>(UILK_AddRegisterPanel);
    ASSERT_NE(form, nullptr);
    ctr()->setIsPanelAppear("000011");
    tapNode(namedNode(form, "cancel"));
    fake::stepFrames(10);
    EXPECT_EQ(ctr()->getIsPanelAppear().substr(0, 5), "00000");
    EXPECT_EQ(ctr()->getLayerByKey(UILK_AddRegisterPanel), nullptr);
    EXPECT_TRUE(ctr()->isLayerActive(UILK_RealNameAuthentication));
}

} // namespace

namespace {

// The new account's reminder and its picture tip hand the chain on however they close: a release
// outside them too, not only their close buttons. A reminder that gives way to its picture tip
// leaves the chain to the tip.
TEST_F(AccountFormsTest, TheReminderAndThePictureTipHandTheChainOnHoweverTheyClose) {
    quickLoginToLobby();
    const struct {
        const char* what;
        bool pictureTip;
    } cases[] = {{"the reminder", false}, {"the picture tip", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ctr()->setIsPanelAppear("000010");
        BaseTouchPanel* tip = nullptr;
        if (c.pictureTip) {
            tip = RegisterCaptureScreeTip::createCaptureScreeTipWithfile("none.png");
        } else {
            tip = RegisterSucceedTipPanel::createSucceedTip();
        }
        ASSERT_NE(tip, nullptr);
        eng::RefPtr<BaseTouchPanel> keep(tip); // a closed tip leaves the scene
        ctr()->getUIScene()->addChild(tip, 3);
        tip->activate();
        fake::stepFrames(20);
        eng::Director::getInstance()->getEventDispatcher()->injectTap(1, eng::Vec2(4, 4)); // outside the window
        fake::stepFrames(20);
        EXPECT_FALSE(tip->isActivate());
        EXPECT_EQ(ctr()->getIsPanelAppear().substr(0, 5), "00000");
    }
    // The capture's end closes the reminder and opens the picture tip: the chain waits for it.
    ctr()->setIsPanelAppear("000010");
    RegisterSucceedTipPanel* reminder = RegisterSucceedTipPanel::createSucceedTip();
    eng::RefPtr<RegisterSucceedTipPanel> keep(reminder);
    ctr()->getUIScene()->addChild(reminder, 3);
    reminder->activate();
    reminder->afterCapture(true, "none.png");
    fake::stepFrames(20);
    EXPECT_FALSE(reminder->isActivate());
    EXPECT_EQ(ctr()->getIsPanelAppear(), "000010");
}

} // namespace
