// The lobby's news ticker: which texts make a line and of which labels, the button beside a line,
// how long a line scrolls on either screen width, the order of the local tips when the lobby opens,
// and the broadcasts of a reply as the ticker shows them.
#include "LobbyTest.h"

#include "data/ItemConfig.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Sprite.h"
#include "net/msg/TableMsgs.h"

using namespace fh_test;

namespace {

class LobbyTickerTest : public LobbyTest {
protected:
    // The texts of the line on show, yellow ones marked with a '*' before them.
    std::vector<std::string> shownLine() const {
        std::vector<std::string> out;
        for (eng::Node* n : lobby->ticker().getTipLineNode()->getChildren()) {
            auto* label = dynamic_cast<eng::Label*>(n);
            const bool yellow = label->getTextColor() == eng::Color4B(255, 255, 0, 255);
            out.push_back((yellow ? "*" : "") + label->getString());
        }
        return out;
    }
    eng::MenuItem* lineButton() const {
        eng::Node* menu = lobby->ticker().getTipHornSprite()->getChildByTag(LobbyTicker::kButtonMenuTag);
        return menu && !menu->getChildren().empty() ? dynamic_cast<eng::MenuItem*>(menu->getChildren().at(0)) : nullptr;
    }
};

std::vector<std::string> marked(const std::vector<LobbyTicker::Piece>& line) {
    std::vector<std::string> out;
    for (const LobbyTicker::Piece& p : line) out.push_back((p.yellow ? "*" : "") + p.text);
    return out;
}

TEST_F(LobbyTickerTest, EachKindMakesItsLineOrTheTextIsDropped) {
    auto* gift = new ItemConfig();
    gift->ItemID = 211;
    gift->ItemName = "冰冻";
    ItemList::SharedItemList()->adopt(gift);
    using V = std::vector<std::string>;
    const struct Case {
        int vip;
        const char* text;
        V line; // empty: dropped
        const char* button;
    } cases[] = {
        {0, "3,小明,2,30", {"恭喜", "*小明", "在", "*金蟾戏鱼", "中获得", "*30奖券！"}, ""},
        {0, "3,小明,7,30", {"恭喜", "*小明", "在", "*", "中获得", "*30奖券！"}, ""},
        {0, "3,小明,,30", {}, ""},
        {0, "4,小红,50", {"恭喜", "*小红", "成功兑换", "*50话费"}, ""},
        {0, "5,阿强", {"恭喜", "*阿强", "开通VIP，永久享受特权福利！"}, "开启VIP"},
        {1, "5,阿强", {}, ""},
        {0, "6,甲,乙,3,211", {"太令人羡慕了，", "*甲", "给", "*乙", "赠送了", "*冰冻x3"}, ""},
        {0, "6,甲,乙,3,999", {}, ""},
        {0, "7,丙,手机", {"太厉害了，", "*丙", "在礼品商城成功兑换了", "*手机！"}, "查看礼品"},
        {0,
         "8,丁,海域,鲨鱼,金币,100,钻石,5",
         {"*丁", "人品爆炸，在", "*海域", "击败", "*鲨鱼", "获得了", "*金币", "×", "100", "、", "*钻石", "×", "5",
          "。"},
         ""},
        {0, "8,丁,海域,鲨鱼", {"*丁", "人品爆炸，在", "*海域", "击败", "*鲨鱼", "获得了"}, ""},
        {0, "8,丁,海域,鲨鱼,金币", {}, ""},
        {0, "9,戊,宝石,2", {"恭喜", "*戊", "打开“海盗鲨的秘宝”获得了", "*宝石", "×", "*2"}, ""},
        {0, "101,a tip with spaces", {"a tip with spaces"}, ""},
        {0, "101,", {}, ""},
        {0, "102,充值", {"充值"}, "我要充值"},
        {0, "103,互动,more", {"互动"}, "好友互动"},
        {0, "1,x,y", {}, ""},
        {0, "2,x", {}, ""},
        {0, "42,x", {}, ""},
        {0, "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Player::currentPlayer()->setUserType(c.vip);
        std::string button = "?";
        EXPECT_EQ(marked(LobbyTicker::lineOf(c.text, &button)), c.line);
        EXPECT_EQ(button, c.button);
    }
}

TEST_F(LobbyTickerTest, ALineOfTouchingLabelsScrollsOutAtItsSpeedAndTakesItsButtonAlong) {
    open();
    lobby->unschedule(&ChooseRoomLayer::updateShowMsgTip);
    LobbyTicker& ticker = lobby->ticker();
    ticker.showMsgTip("102,abcdefghij"); // ten ASCII characters at 30 points: 150 wide
    ASSERT_EQ(shownLine(), (std::vector<std::string>{"abcdefghij"}));
    EXPECT_TRUE(ticker.getTipBarSprite()->isVisible());
    eng::Node* line = ticker.getTipLineNode();
    EXPECT_EQ(line->getPositionX(), LobbyTicker::kLineStartX);
    ASSERT_NE(lineButton(), nullptr);
    const eng::Vec2 buttonAt = lineButton()->getParent()->getPosition();
    EXPECT_EQ(buttonAt.x, 880);
    // (720 + 150) / 150 = 5.8 s; the button stays where it is while the labels move.
    run(5.7f);
    EXPECT_NEAR(line->getPositionX(), 720 - 150 * 5.7f, 1);
    EXPECT_EQ(lineButton()->getParent()->getPosition(), buttonAt);
    EXPECT_TRUE(ticker.getTipBarSprite()->isVisible());
    run(0.15f);
    EXPECT_FALSE(ticker.getTipBarSprite()->isVisible());
    EXPECT_TRUE(line->getChildren().empty());
    EXPECT_EQ(lineButton(), nullptr);

    // A line of several labels: each stands where the ones before it end.
    ticker.showMsgTip("4,ab,12");
    float x = 0;
    for (eng::Node* label : line->getChildren()) {
        EXPECT_EQ(label->getPositionX(), x);
        x += label->getContentSize().width;
    }
    EXPECT_EQ(x, 2 * 30 + 2 * 15 + 4 * 30 + 2 * 15 + 2 * 30);
    EXPECT_FLOAT_EQ(LobbyTicker::scrollSeconds(x), (720 + x) / 150);
    // A new line takes the place of one still moving, with its button.
    ticker.showMsgTip("5,vip");
    ticker.showMsgTip("3,a,1,5");
    EXPECT_EQ(shownLine().size(), 6u);
    EXPECT_EQ(lineButton(), nullptr);
    EXPECT_EQ(line->getNumberOfRunningActions(), 1u);
}

TEST_F(LobbyTickerTest, TheNarrowScreenHasTheNarrowWindowAndTheLinesTakeAsLong) {
    const struct Case {
        float width;
        float window, buttonX;
    } cases[] = {{1280, 870, 880}, {1080, 710, 720}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        director->setFrameSize(c.width, 720);
        ctr->setScreenSize();
        ASSERT_EQ(ctr->getMyScreenSize().width, c.width);
        eng::RefPtr<ChooseRoomLayer> layer(ChooseRoomLayer::create());
        ASSERT_NE(layer.get(), nullptr);
        scene->addChild(layer.get());
        LobbyTicker& ticker = layer->ticker();
        EXPECT_EQ(ticker.getTipWindow()->getContentSize().width, c.window);
        ticker.showMsgTip("103," + std::string(40, 'x')); // 600 wide: (720 + 600) / 150 = 8.8 s
        eng::Node* menu = ticker.getTipHornSprite()->getChildByTag(LobbyTicker::kButtonMenuTag);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getPositionX(), c.buttonX);
        run(8.7f);
        EXPECT_TRUE(ticker.getTipBarSprite()->isVisible());
        run(0.15f);
        EXPECT_FALSE(ticker.getTipBarSprite()->isVisible());
        layer->removeFromParent();
    }
}

TEST_F(LobbyTickerTest, OpeningShowsTheThreeTipsBeforeAnyBroadcastAndTheButtonsOpenTheirPanels) {
    setSwitch("CRTLIOS", "客服 QQ 12345");
    lobby->ticker().pushBack("3,old,1,2");
    open();
    EXPECT_EQ(shownLine(), (std::vector<std::string>{"亲，记得每天登录与好友互动，丰厚金币等你来拿！"}));
    // Its button opens a new share panel.
    ASSERT_NE(lineButton(), nullptr);
    lineButton()->activate();
    EXPECT_TRUE(ctr->isLayerActive(UILK_SendGift));
    run(25);
    EXPECT_EQ(shownLine(), (std::vector<std::string>{"累计充值30元就能成为VIP，专属樱花炮台，畅享自动射击！"}));
    run(25);
    EXPECT_EQ(shownLine(), (std::vector<std::string>{"客服 QQ 12345"}));
    run(25);
    EXPECT_EQ(shownLine().size(), 6u);
    // The queue outlives a closing; the next opening puts three more tips in front.
    lobby->deactivate();
    EXPECT_FALSE(lobby->ticker().getTipBarSprite()->isVisible());
    lobby->ticker().showMsgTip("5,someone");
    ASSERT_NE(lineButton(), nullptr);
    lineButton()->activate();
    EXPECT_TRUE(ctr->isLayerActive(UILK_VipLayer));
}

// Broadcasts of a reply go to the queue as they came (kinds 1 to 7 of the record); the ticker then
// shows the well-formed texts, drops the misshaped one at once, and shows a text as long as a
// record may carry.
TEST_F(LobbyTickerTest, TheBroadcastsOfAReplyAreShownDroppedOrRefusedWhole) {
    open();
    lobby->unschedule(&ChooseRoomLayer::updateShowMsgTip);
    LobbyTicker& ticker = lobby->ticker();
    while (!ticker.getMsgTipList().empty()) ticker.updateShowMsgTip();
    const std::string good = "4,ab,12";
    const std::string bad = "4,ab";
    const std::string longest = "101," + std::string(123, 'y');
    // Typed by hand: count 3, then (u32 kind, s8 length, text) records, then the closing id.
    fake::Frame body(44053);
    body.u8(3);
    body.u32(2).u8(static_cast<uint8_t>(good.size())).bytes(good.data(), good.size());
    body.u32(4).u8(static_cast<uint8_t>(bad.size())).bytes(bad.data(), bad.size());
    body.u32(7).u8(static_cast<uint8_t>(longest.size())).bytes(longest.data(), longest.size());
    body.u32(90);
    const fake::Bytes frame = body;
    const fake::Bytes payload(frame.begin() + 14, frame.end());
    ctr->setMaxRGMId(0);
    EXPECT_TRUE(deliver(44053, payload));
    EXPECT_EQ(ticker.getMsgTipList(), (std::deque<std::string>{good, bad, longest}));
    EXPECT_EQ(ctr->getMaxRGMId(), 90);
    ticker.updateShowMsgTip();
    EXPECT_EQ(shownLine(), (std::vector<std::string>{"恭喜", "*ab", "成功兑换", "*12话费"}));
    ticker.updateShowMsgTip();
    EXPECT_EQ(shownLine(), (std::vector<std::string>{std::string(123, 'y')}));
    EXPECT_TRUE(ticker.getMsgTipList().empty());

    // A text longer than the bytes that follow it, or a count beyond the records sent: the reply
    // is refused whole.
    const struct {
        const char* what;
        fake::Bytes payload;
    } refused[] = {
        {"a text running past the body", {1, 1, 0, 0, 0, 100, 'a', 'b', 'c', 9, 0, 0, 0}},
        {"more records counted than sent", {2, 1, 0, 0, 0, 1, 'a', 9, 0, 0, 0}},
        {"no closing id", {1, 1, 0, 0, 0, 1, 'a'}},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_TRUE(deliver(44053, r.payload));
        EXPECT_TRUE(ticker.getMsgTipList().empty());
        EXPECT_EQ(ctr->getMaxRGMId(), 90);
    }
}

} // namespace

// Each opening runs the three local tips once; tips still waiting from an earlier opening move to
// the front instead of piling up, and broadcasts beyond the cap drop the oldest.
TEST_F(LobbyTickerTest, TheQueueStaysBoundedAcrossOpeningsAndBroadcastFloods) {
    for (int i = 0; i < 100; ++i) {
        lobby->activate();
        lobby->deactivate();
    }
    open();
    const std::deque<std::string>& queue = lobby->ticker().getMsgTipList();
    EXPECT_LE(queue.size(), 3u);
    for (int i = 0; i < 200; ++i) lobby->ticker().pushBack("4,player" + std::to_string(i) + ",12");
    EXPECT_EQ(queue.size(), LobbyTicker::kMaxQueued);
    EXPECT_EQ(queue.back(), "4,player199,12");
    lobby->deactivate();
    lobby->activate();
    EXPECT_LE(queue.size(), LobbyTicker::kMaxQueued + 3);
}
