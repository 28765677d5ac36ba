// The message box: which box a message lands in, when its callbacks run, and what its closing
// does to the panels around it. Buttons are pressed by taps at their places on the screen.
#include "shell/ShellTest.h"

#include "account/AddRegisterPanel.h"
#include "fishing/table/GameFishingLayer.h"
#include "rewards/LuckyDrawPanel.h"
#include "shell/TipPanel.h"
#include "shell/UILayerKey.h"

using namespace fh_test;

namespace {

class Receiver : public eng::Ref {
public:
    void confirm(eng::Ref*) { ++calls; }
    int calls = 0;
};

// Where the buttons of an open box are on a 1280x720 screen (the window's corner is at 340, 170).
const eng::Vec2 kOk(640, 230);
const eng::Vec2 kOkLeft(500, 230);     // type 1
const eng::Vec2 kCancel(780, 230);     // type 1
const eng::Vec2 kOkHigh(640, 255);     // type 3
const eng::Vec2 kWideButton(640, 245); // types 4, 5, 6
const eng::Vec2 kClose(903, 518);
const eng::Vec2 kOutside(100, 100);

class TipPanelTest : public ShellTest {
protected:
    void show(const char* text, Receiver* target, TipPanelType type) {
        TipPanel::showTipPanel(text, target, target ? callfuncO_selector(&Receiver::confirm) : nullptr, type);
        run(0.3f); // the open animation
    }
    void press(const eng::Vec2& where) {
        tap(where.x, where.y);
        run(0.3f);
    }
};

} // namespace

TEST_F(TipPanelTest, AnOpenBoxIsReusedUnlessExactlyOneSideIsOkCancel) {
    eng::RefPtr<Receiver> first(new Receiver), second(new Receiver);
    first->release(), second->release();

    show("a", first.get(), TipPanelType_OK);
    TipPanel* box = messageBox();
    show("b", nullptr, TipPanelType_OK);
    EXPECT_EQ(messageBox(), box);
    EXPECT_EQ(boxesInScene().size(), 1u);
    EXPECT_EQ(box->getText(), "b");
    EXPECT_EQ(box->getTarget(), first.get()); // no target given: the old one stays

    // A type 2 call reuses the type 0 box, which keeps its own rules.
    show("c", second.get(), TipPanelType_OKConfirmed);
    EXPECT_EQ(messageBox(), box);
    EXPECT_EQ(box->getTipPanelType(), TipPanelType_OK);

    // An OK/Cancel call replaces it at once.
    eng::RefPtr<TipPanel> old(box);
    TipPanel::showTipPanel("d", nullptr, nullptr, TipPanelType_OKCancel);
    EXPECT_FALSE(inScene(old.get()));
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_NE(messageBox(), old.get());
    EXPECT_EQ(messageBox()->getTipPanelType(), TipPanelType_OKCancel);
    EXPECT_EQ(boxesInScene().size(), 1u);
    EXPECT_EQ(first->calls + second->calls, 0); // the replaced box ran nothing
}

TEST_F(TipPanelTest, WhenTheConfirmRunsByTypeAndWayOfClosing) {
    const struct {
        TipPanelType type;
        eng::Vec2 press;
        int calls;
    } cases[] = {
        {TipPanelType_OK, kOk, 1},
        {TipPanelType_OK, kClose, 1},
        {TipPanelType_OK, kOutside, 1},
        {TipPanelType_OKConfirmed, kOk, 1},
        {TipPanelType_OKConfirmed, kClose, 0},
        {TipPanelType_OKConfirmed, kOutside, 0},
        {TipPanelType_OKCancel, kOkLeft, 1},
        {TipPanelType_OKCancel, kCancel, 0},
        {TipPanelType_OKCancel, kOutside, 0},
        {TipPanelType_OKAtOnce, kOkHigh, 1},
        {TipPanelType_OKAtOnce, kClose, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.press.x << "," << c.press.y);
        eng::RefPtr<Receiver> receiver(new Receiver);
        receiver->release();
        show("text", receiver.get(), c.type);
        TipPanel* box = messageBox();
        ASSERT_NE(box, nullptr);
        eng::RefPtr<TipPanel> keep(box);
        press(c.press);
        EXPECT_EQ(receiver->calls, c.calls);
        EXPECT_FALSE(inScene(box));
        EXPECT_EQ(messageBox(), nullptr);
    }
}

TEST_F(TipPanelTest, OkOfAnOkCancelBoxRunsBeforeClosingAndCancelRunsTheCloseCallback) {
    eng::RefPtr<Receiver> receiver(new Receiver);
    receiver->release();
    show("text", receiver.get(), TipPanelType_OKCancel);
    TipPanel* box = messageBox();
    int closes = 0;
    box->setCloseCallBack([&closes](eng::Ref*) { ++closes; });

    tap(kOkLeft.x, kOkLeft.y);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_TRUE(inScene(box)); // still closing
    run(0.3f);
    EXPECT_EQ(closes, 0);

    show("again", receiver.get(), TipPanelType_OKCancel);
    messageBox()->setCloseCallBack([&closes](eng::Ref*) { ++closes; });
    tap(kCancel.x, kCancel.y);
    EXPECT_EQ(closes, 1); // at once
    run(0.3f);
    EXPECT_EQ(receiver->calls, 1);

    // Closing everything clears the registered box's close callback first.
    show("third", receiver.get(), TipPanelType_OKCancel);
    messageBox()->setCloseCallBack([&closes](eng::Ref*) { ++closes; });
    ctr->deactivateAllLayer();
    run(0.3f);
    EXPECT_EQ(closes, 1);
}

TEST_F(TipPanelTest, ErrorCodeBoxesAreUnregisteredAndSilentForThreeCodes) {
    const struct {
        int code;
        bool shown;
    } cases[] = {{100099, true}, {100100, false}, {100101, false}, {100102, false}, {100103, true}};
    for (const auto& c : cases) {
        TipPanel::showTPWithErrNo(c.code, nullptr, nullptr, TipPanelType_OK);
        std::vector<TipPanel*> boxes = boxesInScene();
        ASSERT_EQ(boxes.size(), c.shown ? 1u : 0u) << c.code;
        if (!c.shown) continue;
        EXPECT_EQ(boxes[0]->getText(), "系统繁忙，请联系客服!(" + std::to_string(c.code) + ")");
        EXPECT_EQ(messageBox(), nullptr);
        boxes[0]->deactivate();
        run(0.3f);
    }

    // Closing an error box removes whatever box is registered.
    show("registered", nullptr, TipPanelType_OK);
    TipPanel::showTPWithErrNo(5001, nullptr, nullptr, TipPanelType_OK);
    run(0.3f);
    ASSERT_NE(messageBox(), nullptr);
    for (TipPanel* box : boxesInScene())
        if (box != messageBox()) box->deactivate();
    EXPECT_EQ(messageBox(), nullptr);
}

TEST_F(TipPanelTest, RegisterBoxIgnoresOutsideTapsAndOpensTheRegistration) {
    show("temporary account", nullptr, TipPanelType_Register);
    TipPanel* box = messageBox();
    eng::RefPtr<TipPanel> keep(box);
    press(kOutside);
    EXPECT_TRUE(box->isActivate());

    press(kWideButton);
    auto* registration = ctr->find<AddRegisterPanel>(UILK_AddRegisterPanel);
    ASSERT_NE(registration, nullptr);
    EXPECT_TRUE(registration->isActivate());
    EXPECT_EQ(registration->getLocalZOrder(), 3);
    EXPECT_FALSE(inScene(box));
    EXPECT_EQ(messageBox(), box); // closed without deactivate: the key stays until the next message
    EXPECT_EQ(effects().back(), writable("open_wnd.ogg"));

    show("next", nullptr, TipPanelType_OK);
    EXPECT_NE(messageBox(), box);
}

TEST_F(TipPanelTest, DisconnectMessagesAreCountedPerBox) {
    // One box showing the message however often: it counts once and leaves the count on closing.
    for (int i = 0; i < 6; ++i) show(TipPanel::kDisconnectText, nullptr, TipPanelType_OK);
    EXPECT_EQ(boxesInScene().size(), 1u);
    EXPECT_EQ(TipPanel::getDisconnectBoxCount(), 1);
    press(kOk);
    EXPECT_EQ(TipPanel::getDisconnectBoxCount(), 0);

    // At most four boxes show it at a time.
    for (int i = 0; i < 5; ++i) TipPanel::showTPNew(TipPanel::kDisconnectText, nullptr, TipPanelType_OK);
    run(0.3f);
    EXPECT_EQ(boxesInScene().size(), 4u);
    EXPECT_EQ(TipPanel::getDisconnectBoxCount(), 4);
    boxesInScene().front()->deactivate();
    run(0.3f);
    TipPanel::showTPNew(TipPanel::kDisconnectText, nullptr, TipPanelType_OK);
    EXPECT_EQ(boxesInScene().size(), 4u);

    // A box that moves on to another text leaves the count.
    show("something else", nullptr, TipPanelType_OK);
    EXPECT_EQ(TipPanel::getDisconnectBoxCount(), 3);
}

TEST_F(TipPanelTest, ClosingGivesBackTheLuckyDrawAndAdvancesTheAfterLoginChain) {
    LuckyDrawPanel* luckyDraw = LuckyDrawPanel::create();
    scene->addChild(luckyDraw);
    ctr->insertLayerToMap(UILK_LuckyDrawPanel, luckyDraw);
    luckyDraw->setBtnAndScrollStatus(false);
    addScreen(UILK_ChooseRoomLayer, true);
    // The digits of the new-player guide and the relief gold (2 and 3) are already done, so the
    // chain that the closing box advances leaves them alone.
    ctr->setIsPanelAppear("110011");

    show("register tip", nullptr, TipPanelType_OK);
    press(kOk);
    EXPECT_TRUE(luckyDraw->getBtnAndScrollStatus());
    EXPECT_EQ(ctr->getIsPanelAppear(), "110001");

    // With the sign-in calendar open the box clears the calendar's digit instead.
    addScreen(UILK_QiHangQianDaoPanel, true);
    show("sign-in", nullptr, TipPanelType_OK);
    press(kOk);
    EXPECT_EQ(ctr->getIsPanelAppear(), "100001");

    // A short digit text is left as it is.
    ctr->setIsPanelAppear("1");
    show("short", nullptr, TipPanelType_OK);
    press(kOk);
    EXPECT_EQ(ctr->getIsPanelAppear(), "1");
}

TEST_F(TipPanelTest, TheCannonTypeErrorTurnsTheTablesAutoFireOff) {
    auto* table = eng::createNode<GameFishingLayer>();
    scene->addChild(table);
    ctr->insertLayerToMap(UILK_GameFishingLayer, table);
    table->activate();
    table->setIsAutoShotting(true);
    table->setIsAutoShotStats(true);

    show("another text", nullptr, TipPanelType_OK);
    EXPECT_TRUE(table->getIsAutoShotting());
    show(TipPanel::kCannonTypeErrorText, nullptr, TipPanelType_OK);
    EXPECT_FALSE(table->getIsAutoShotting());
    EXPECT_FALSE(table->getIsAutoShotStats());
}
