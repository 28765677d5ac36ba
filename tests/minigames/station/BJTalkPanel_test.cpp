// The blackjack chat panel: typing with faces and its byte limit, deleting a whole face code,
// sending into the own list and the own seat's bubble, a new empty panel after closing, the face
// button keeping the keyboard, and no message of the blackjack session taken.
#include "minigames/station/BlackJackTest.h"

#include "data/FaceConfig.h"
#include "engine/ui/RichText.h"
#include "minigames/station/BJTalkPanel.h"
#include "minigames/station/ChatTalkRecordNode.h"
#include "minigames/station/PlayerInfoFrame.h"

namespace fh_test {
namespace {

class BJTalkPanelTest : public BlackJackTest {
protected:
    void SetUp() override {
        BlackJackTest::SetUp();
        auto* row = new FaceConfig();
        row->ID = 1003;
        row->IDText = "001003";
        row->FrameNum = 2;
        FaceList::getInstance()->adopt(row);
        ASSERT_NE(openTable(), nullptr);
        NetCmd_BJEnterRoomReply enter = enterReply(3);
        deliverToTable(enter);
        panel = open();
        ASSERT_NE(panel, nullptr);
    }
    BJTalkPanel* open() {
        ctr->openNewPanel(UILK_BJTalkPanel);
        return ctr->find<BJTalkPanel>(UILK_BJTalkPanel);
    }
    void type(const std::string& text) {
        panel->getInputFrame()->insertText(text.c_str(), static_cast<int>(text.size()));
    }
    std::string typed() const { return panel->getInputFrame()->getLabelText(); }
    size_t lines() const { return panel->getRecords()->getChildrenCount(); }

    BJTalkPanel* panel = nullptr;
};

TEST_F(BJTalkPanelTest, AFaceFitsOnlyWithinTheByteLimitAndGoesAtOnceWhenDeleted) {
    type(std::string(139, 'a'));
    panel->faceTouched("001003");
    EXPECT_EQ(typed().size(), 139u); // 139 + 12 > 150
    panel->getInputFrame()->deleteBackward();
    EXPECT_EQ(typed(), std::string(138, 'a'));
    panel->faceTouched("001003");
    EXPECT_EQ(typed(), std::string(138, 'a') + "[f]001003[f]");
    // The input line shows the text and the face.
    EXPECT_EQ(panel->getInputRichText()->getElements().size(), 3u);
    panel->getInputFrame()->deleteBackward();
    EXPECT_EQ(typed(), std::string(138, 'a'));
    EXPECT_EQ(panel->getInputRichText()->getElements().size(), 1u);
}

TEST_F(BJTalkPanelTest, ALineSentGoesToTheListAndTheOwnSeatAndAnEmptyInputSendsNothing) {
    audio()->clearCalls();
    panel->sendTouched(nullptr);
    EXPECT_EQ(lines(), 0u);
    EXPECT_EQ(effects(), std::vector<std::string>{writable("bj_click_button.ogg")});
    type("hi[f]001003[f]");
    panel->sendTouched(nullptr);
    ASSERT_EQ(lines(), 1u);
    auto* line = dynamic_cast<TalkRecordNode*>(panel->getRecords()->getChildren().at(0));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isOwn());
    EXPECT_EQ(line->getPositionX(), TalkRecordNode::kOwnPosX);
    EXPECT_EQ(line->getPositionY(), -50);
    EXPECT_EQ(panel->getYCursor(), -50 - line->getRecordHeight());
    EXPECT_TRUE(table->getPIFByPos(BJ::PlayerPos::P4)->getTalkBubble()->isVisible());
    EXPECT_EQ(typed(), "");
    EXPECT_FALSE(panel->getFacePanel()->isVisible());
    // Nothing was sent to the server, and the panel takes none of the session's messages.
    EXPECT_EQ(servers.server(Side::BlackJack).received().size(), 0u);
    MsgParam m{0, 0, nullptr, 0, bj};
    EXPECT_FALSE(panel->onMessage(BlackJackMsg::SeatLeft, m));
}

// The scroll bar: the thumb dragged to the top shows the oldest lines, a tap low on the bar goes
// back to the newest, and a drag that starts beside the thumb moves nothing until it ends.
TEST_F(BJTalkPanelTest, TheThumbCanBeDraggedAlongTheBarAndTheListFollows) {
    for (int i = 0; i < 40; ++i) panel->addRecord("line " + std::to_string(i));
    eng::Node* thumb = panel->getThumb();
    ASSERT_TRUE(thumb->isVisible());
    eng::Node* bar = panel->getScrollBar();
    const float span = panel->getContainer()->getContentSize().height - BJTalkPanel::kRecordViewH;
    ASSERT_GT(span, 0);
    const float low = thumb->getPositionY();
    EXPECT_FLOAT_EQ(panel->getContainer()->getPositionY(), 0.0f); // the newest lines at the bottom
    auto world = [&](float y) { return bar->convertToWorldSpace(eng::Vec2(15.5f, y)); };
    auto* events = director->getEventDispatcher();
    events->injectTouchBegan(1, world(low));
    events->injectTouchMoved(1, world(300));
    EXPECT_FLOAT_EQ(thumb->getPositionY(), 300.0f);
    events->injectTouchMoved(1, world(2000)); // past the bar's end: held at its highest
    events->injectTouchEnded(1, world(2000));
    const float high = thumb->getPositionY();
    EXPECT_GT(high, 300.0f);
    EXPECT_LT(high, bar->getContentSize().height);
    EXPECT_NEAR(panel->getContainer()->getPositionY(), -span, 0.5f); // the oldest lines at the top
    // A tap low on the bar: the thumb and the list go there.
    events->injectTap(1, world(0));
    EXPECT_FLOAT_EQ(thumb->getPositionY(), low);
    EXPECT_NEAR(panel->getContainer()->getPositionY(), 0.0f, 0.5f);
    // A drag that starts on the bar beside the thumb does not move it.
    events->injectTouchBegan(1, world(high));
    events->injectTouchMoved(1, world(high - 100));
    EXPECT_FLOAT_EQ(thumb->getPositionY(), low);
    events->injectTouchEnded(1, world(high - 100));
    EXPECT_FLOAT_EQ(thumb->getPositionY(), low);
    EXPECT_TRUE(panel->isActivate());
}

TEST_F(BJTalkPanelTest, ClosingByTheButtonLeavesTheNextOpeningEmpty) {
    for (const char* text : {"one", "two", "three"}) {
        type(text);
        panel->sendTouched(nullptr);
    }
    EXPECT_EQ(lines(), 3u);
    ASSERT_TRUE(tap("CloseBtn"));
    run(0.5f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_BJTalkPanel), nullptr);
    EXPECT_EQ(bj->getDelegateCount(), 2u); // the session and the table
    panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(lines(), 0u);
}

TEST_F(BJTalkPanelTest, TheFaceButtonKeepsTheKeyboardOpen) {
    eng::Touch onFaceButton;
    onFaceButton.setTouchInfo(1, panel->getContentNode()->convertToWorldSpace(eng::Vec2(40, 30)));
    EXPECT_FALSE(panel->detachWithIME(panel->getInputFrame(), &onFaceButton));
    eng::Touch elsewhere;
    elsewhere.setTouchInfo(1, panel->getContentNode()->convertToWorldSpace(eng::Vec2(600, 400)));
    EXPECT_TRUE(panel->detachWithIME(panel->getInputFrame(), &elsewhere));
}

} // namespace
} // namespace fh_test
