// The table's messages about the hall and the other players: the broadcast marquee and its queue,
// chat sent from the chat panel and received from another seat, the money push with the VIP level,
// the free gold, the shot check, the treasure progress and the forced leave; hostile broadcast
// lists and chat pushes are dropped.
#include "TableFixture.h"
#include "support/FakeServer.h"
#include "support/Records.h"

#include "data/ItemConfig.h"
#include "data/LotteryConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/SensitiveWordsConfig.h"
#include "data/VipLevelConfig.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "fishing/table/GameFishingLayer.h"
#include "fishing/table/TableNewsBanner.h"
#include "net/msg/LobbyMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/DRInputFrame.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/TalkPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace fh_test;

namespace {

constexpr int kMe = 7001;

class TableTalkTest : public HallTableFixture<> {
protected:
    TableTalkTest() : HallTableFixture(kMe, Store::Scratch) {}

    void SetUp() override {
        HallTableFixture::SetUp();
        UICtr* ctr = UICtr::shareUICtr();
        scene->addChild(ctr->getUIScene()); // the panels' animations run
        buildTable();
        // Under the UI scene at z-order 0 as room entry puts it, below the panels.
        ctr->insertLayerToMap(GameFishingLayer::kLayerKey, table);
        table->removeFromParent();
        ctr->getUIScene()->addChild(table, 0);
    }
    // A table that was never opened leaves the map here: the controller's end would close it.
    void TearDown() override {
        UICtr* ctr = UICtr::shareUICtr();
        if (table && !table->isActivate() && ctr->getLayerByKey(GameFishingLayer::kLayerKey) == table) {
            ctr->deleteLayerFromMapByKey(GameFishingLayer::kLayerKey);
        }
        HallTableFixture::TearDown();
    }

    static void setSwitch(const char* name, const char* value) { SCList::getConfigByName(name)->scValue = value; }
    static void addSensitiveWord(const char* word) {
        auto* row = new SensitiveWordsConfig();
        row->ID = static_cast<int>(SensitiveWordsList::getInstance()->size()) + 1;
        row->Words = word;
        SensitiveWordsList::getInstance()->adopt(row);
    }
    static NetCmd_GlobalMsgListReply broadcasts(const std::vector<std::string>& texts, uint32_t firstId = 1) {
        NetCmd_GlobalMsgListReply reply;
        uint32_t id = firstId;
        for (const std::string& t : texts) reply.broadcasts.push_back({id++, fake::Bytes(t.begin(), t.end())});
        reply.closing = id;
        return reply;
    }
    static NetCmd_TableChatPush chatPush(int serverSeat, uint16_t kind, const std::string& text) {
        NetCmd_TableChatPush push;
        push.seat = static_cast<int8_t>(serverSeat);
        push.kind = kind;
        push.text.assign(text.begin(), text.end());
        return push;
    }

    // The pieces of the marquee's line: their texts, yellow ones marked with a leading '*'.
    std::vector<std::string> line() const {
        std::vector<std::string> out;
        for (eng::Node* n : table->getNewsTextNode()->getChildren()) {
            auto* l = dynamic_cast<eng::Label*>(n);
            if (!l) continue;
            const bool yellow = l->getTextColor().r == 255 && l->getTextColor().g == 255 && l->getTextColor().b == 0;
            out.push_back((yellow ? "*" : "") + l->getString());
        }
        return out;
    }
    // The chat bubbles on the table and the text or picture each holds.
    std::vector<eng::Scale9Sprite*> bubbles() const {
        std::vector<eng::Scale9Sprite*> out;
        for (eng::Node* n : table->getChildren()) {
            if (n->getName() == "ChatBubble") out.push_back(dynamic_cast<eng::Scale9Sprite*>(n));
        }
        return out;
    }
    static std::string bubbleContent(eng::Node* bubble) {
        for (eng::Node* n : bubble->getChildren()) {
            if (auto* l = dynamic_cast<eng::Label*>(n)) return l->getString();
            if (auto* s = dynamic_cast<eng::Sprite*>(n)) return s->getPictureName();
        }
        return "";
    }
    // The text of the newest message box that is open.
    static std::string shownTip() {
        std::string text;
        for (eng::Node* child : UICtr::shareUICtr()->getUIScene()->getChildren()) {
            if (auto* box = dynamic_cast<TipPanel*>(child); box && box->isActivate()) text = box->getText();
        }
        return text;
    }
    // The chat panel opened by the table's chat button.
    TalkPanel* openChat() {
        auto* button = dynamic_cast<eng::MenuItem*>(table->getTalkBtn());
        if (!button) return nullptr;
        button->activate();
        step(10);
        return UICtr::shareUICtr()->find<TalkPanel>(TalkPanel::kLayerKey);
    }
};

// --- the marquee ---------------------------------------------------------------------------------

TEST_F(TableTalkTest, TheQueueDrainsInOrderSkippingKindsWithoutALayout) {
    openAt(3);
    ASSERT_TRUE(
        deliver(broadcasts({"1,Ann,2,15,800", "1,Bob,2,15", "12,Cy,1", "8,Dee,x,Shark,Pearl,2,Ring,3", "3,Eve,9,4"})));
    EXPECT_EQ(table->getBroadcastQueue().size(), 5u);
    EXPECT_FALSE(table->getNewsTipBg()->isVisible());

    step(15 * 40 + 2); // the first turn
    EXPECT_TRUE(table->getNewsTipBg()->isVisible());
    EXPECT_EQ(line(),
              (std::vector<std::string>{"恭喜", "*Ann", "在", "*金蟾戏鱼", "击败", "*大白鲨", "狂赚", "*800金币"}));
    // The pieces follow one another from x 0, and the line scrolls in from x 1000.
    float x = 0;
    for (eng::Node* n : table->getNewsTextNode()->getChildren()) {
        EXPECT_FLOAT_EQ(n->getPositionX(), x);
        x += n->getContentSize().width;
    }
    step(2);
    EXPECT_LT(table->getNewsTextNode()->getPositionX(), TableNewsBanner::kStartX);

    step(15 * 40 + 2); // the four-field kind 1 and kind 12 are skipped at once
    EXPECT_EQ(line(), (std::vector<std::string>{"*Dee", "人品爆炸，在", "*", "击败", "*Shark", "获得了", "*Pearl", "×",
                                                "2", "、", "*Ring", "×", "3", "。"}));
    EXPECT_EQ(table->getBroadcastQueue().size(), 1u);

    step(15 * 40 + 2); // a room number outside 1..5 leaves its piece empty
    EXPECT_EQ(line(), (std::vector<std::string>{"恭喜", "*Eve", "在", "*", "中获得", "*4奖券！"}));
    step(15 * 40 + 2); // nothing queued: the strip hides
    EXPECT_FALSE(table->getNewsTipBg()->isVisible());
    EXPECT_TRUE(line().empty());
}

// The turns taken by hand here: the table is not open, so its 15 s timer does not run.
TEST_F(TableTalkTest, AScrollThatEndsHidesTheStripAndTheNextTurnCutsALongOneShort) {
    table->showMsgTip("4,Ann,50");
    ASSERT_TRUE(table->getNewsTipBg()->isVisible());
    step(40 * 10); // some 1350 points at 150 a second
    EXPECT_FALSE(table->getNewsTipBg()->isVisible());
    EXPECT_TRUE(line().empty());

    const std::string longName(120, 'a'); // some 2100 points: longer than a turn
    ASSERT_TRUE(deliver(broadcasts({"4," + longName + ",50", "2,Bo,1,0"})));
    table->updateShowMsgTip(0);
    step(40 * 15);
    EXPECT_TRUE(table->getNewsTipBg()->isVisible());
    ASSERT_EQ(line().size(), 4u);
    table->updateShowMsgTip(0);
    EXPECT_TRUE(table->getNewsTipBg()->isVisible());
    EXPECT_EQ(line(), (std::vector<std::string>{"恭喜", "*Bo", "在", "*深海狂鲨", "中击败", "*飞鱼"}));
}

TEST_F(TableTalkTest, TheVipOfferShowsItsButtonOnlyToPlayersWhoAreNotVip) {
    struct Case {
        int vip;
        bool shown;
    } cases[] = {{0, true}, {2, false}};
    for (const Case& c : cases) {
        Player::currentPlayer()->setUserType(c.vip);
        table->resetTip();
        table->showMsgTip("5,Ann");
        EXPECT_EQ(table->getNewsTipBg()->isVisible(), c.shown) << c.vip;
        EXPECT_EQ(table->getNewsTipBg()->getChildByTag(TableNewsBanner::kButtonTag) != nullptr, c.shown) << c.vip;
    }
    Player::currentPlayer()->setUserType(0);
}

// A broadcast that cuts off the one still scrolling takes its button away: one button at most.
TEST_F(TableTalkTest, ABroadcastThatCutsOffAnotherLeavesOneButton) {
    Player::currentPlayer()->setUserType(0);
    for (int i = 0; i < 3; ++i) table->showMsgTip("5,Ann");
    int buttons = 0;
    for (eng::Node* n : table->getNewsTipBg()->getChildren()) buttons += n->getTag() == TableNewsBanner::kButtonTag;
    EXPECT_EQ(buttons, 1);
    table->showMsgTip("4,Ann,50"); // no button of its own
    EXPECT_EQ(table->getNewsTipBg()->getChildByTag(TableNewsBanner::kButtonTag), nullptr);
}

TEST_F(TableTalkTest, ItemBroadcastsNameTheItemAndTheirButtonsOpenTheirPanels) {
    auto* pearl = new ItemConfig();
    pearl->ItemID = 501;
    pearl->ItemName = "珍珠";
    ItemList::SharedItemList()->adopt(pearl);
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
        int opens; // the layer key the button opens, 0 without a button
    } cases[] = {
        {"6,Ann,Bo,3,501", {"太令人羡慕了，", "*Ann", "给", "*Bo", "赠送了", "*珍珠x3"}, 0},
        {"6,Ann,Bo,3,999", {"太令人羡慕了，", "*Ann", "给", "*Bo", "赠送了", "*x3"}, 0}, // no such item
        {"11,Ann,5,501,0", {"恭喜", "*Ann", "在", "*哪吒闹海", "渔场捕获了", "*珍珠"}, UILK_CrabXuanShangPanel},
        {"7,Ann,手表", {"太厉害了，", "*Ann", "在礼品商城成功兑换了", "*手表！"}, UILK_DuihuanLayer},
        {"5,Ann", {"恭喜", "*Ann", "开通VIP，永久享受特权福利！"}, UILK_VipLayer},
    };
    for (const Case& c : cases) {
        table->resetTip();
        table->showMsgTip(c.text);
        EXPECT_EQ(line(), c.pieces) << c.text;
        auto* menu = dynamic_cast<eng::Menu*>(table->getNewsTipBg()->getChildByTag(TableNewsBanner::kButtonTag));
        ASSERT_EQ(menu != nullptr, c.opens != 0) << c.text;
        if (!menu) continue;
        ASSERT_EQ(menu->getChildrenCount(), 1u);
        dynamic_cast<eng::MenuItem*>(menu->getChildren().at(0))->activate();
        EXPECT_TRUE(UICtr::shareUICtr()->isLayerActive(c.opens)) << c.text;
    }
}

TEST_F(TableTalkTest, TheBroadcastListKeepsTheNewest50AndTheHighestId) {
    openAt(3);
    UICtr::shareUICtr()->setMaxRGMId(3);
    std::vector<std::string> texts;
    for (int i = 1; i <= 51; ++i) texts.push_back("4,p" + std::to_string(i) + ",1");
    NetCmd_GlobalMsgListReply reply = broadcasts(texts, 100);
    reply.broadcasts[7].text.push_back(0); // a text ends at its first zero
    reply.broadcasts[7].text.push_back('x');
    EXPECT_TRUE(deliver(reply));
    ASSERT_EQ(table->getBroadcastQueue().size(), 50u);
    EXPECT_EQ(table->getBroadcastQueue().front(), "4,p2,1");
    EXPECT_EQ(table->getBroadcastQueue()[6], "4,p8,1");
    EXPECT_EQ(UICtr::shareUICtr()->getMaxRGMId(), 151);

    // Without the closing word the last record raises nothing; a lower id never lowers it.
    NetCmd_GlobalMsgListReply open = broadcasts({"4,q,1"}, 20);
    open.hasClosing = false;
    EXPECT_TRUE(deliver(open));
    EXPECT_EQ(UICtr::shareUICtr()->getMaxRGMId(), 151);
    EXPECT_EQ(table->getBroadcastQueue().back(), "4,q,1");
}

TEST_F(TableTalkTest, AHostileBroadcastListIsDroppedWhole) {
    openAt(3);
    const size_t before = table->getBroadcastQueue().size();
    const fake::Frame hostile[] = {
        // three records announced, one there
        fake::Frame(44053).u8(3).u32(1).u8(3).bytes("4,a", 3).u32(2),
        // a text length past the bytes
        fake::Frame(44053).u8(1).u32(1).u8(90).bytes("4,a", 3),
        // a text length of 128 or more
        fake::Frame(44053).u8(1).u32(1).u8(200).zeros(200).u32(2),
    };
    for (const fake::Frame& f : hostile) EXPECT_TRUE(deliver(HallMsg::GlobalMsgList, f));
    EXPECT_EQ(table->getBroadcastQueue().size(), before);
    EXPECT_EQ(UICtr::shareUICtr()->getMaxRGMId(), 0);
}

// --- chat -----------------------------------------------------------------------------------------

TEST_F(TableTalkTest, ATypedLineIsSentMaskedAndShownOverMySeat) {
    connectHall();
    addSensitiveWord("坏蛋");
    openAt(3);
    TalkPanel* panel = openChat();
    ASSERT_NE(panel, nullptr);
    panel->getInputFrame()->setText("hi坏蛋");
    panel->sendTouched();
    ASSERT_TRUE(waitFor(HallMsg::SendTableChat, 1));
    // 20 bytes of header, kind and length, then the masked text: one '*' per character.
    const fake::Bytes expected = fake::Frame(44009).user(kMe).u16(1).u32(4).bytes("hi**", 4);
    EXPECT_EQ(hall.last(HallMsg::SendTableChat).raw, expected);

    const std::vector<eng::Scale9Sprite*> shown = bubbles();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(bubbleContent(shown[0]), "hi**");
    EXPECT_EQ(shown[0]->getPosition(), eng::Vec2(5, 110)); // my screen seat 3
    step(40 * 1);
    EXPECT_EQ(UICtr::shareUICtr()->getLayerByKey(TalkPanel::kLayerKey), nullptr); // closed after the send
    step(40 * 3);
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(TableTalkTest, BelowTheChatVipLevelOnlyEmoticonsAreSent) {
    connectHall();
    setSwitch("socialLimitByVipLevel", "3");
    Player::currentPlayer()->setUserType(2);
    openAt(3);
    TalkPanel* panel = openChat();
    ASSERT_NE(panel, nullptr);
    panel->getInputFrame()->setText("hello");
    panel->sendTouched();
    EXPECT_EQ(shownTip(), "VIP3(含)以上才能使用聊天功能，现在就去升级VIP么？");
    EXPECT_EQ(settledCount(HallMsg::SendTableChat), 0);
    EXPECT_TRUE(bubbles().empty());

    panel = openChat();
    ASSERT_NE(panel, nullptr);
    TalkPicSprite* face15 = nullptr;
    for (eng::Node* n : panel->getFaceGrid()->getChildren()) {
        if (auto* tile = dynamic_cast<TalkPicSprite*>(n); tile && tile->getIndex() == 15) face15 = tile;
    }
    ASSERT_NE(face15, nullptr);
    face15->beTouched();
    ASSERT_TRUE(waitFor(HallMsg::SendTableChat, 1));
    const fake::Bytes expected = fake::Frame(44009).user(kMe).u16(11).u32(2).bytes("15", 2);
    EXPECT_EQ(hall.last(HallMsg::SendTableChat).raw, expected);
    ASSERT_EQ(bubbles().size(), 1u);
    EXPECT_EQ(bubbleContent(bubbles()[0]), "face_15.png");
    Player::currentPlayer()->setUserType(0);
}

TEST_F(TableTalkTest, AnEmptyLineSendsNothingAndKeepsThePanelOpen) {
    connectHall();
    openAt(3);
    TalkPanel* panel = openChat();
    ASSERT_NE(panel, nullptr);
    panel->sendTouched();
    step(40);
    EXPECT_EQ(settledCount(HallMsg::SendTableChat), 0);
    EXPECT_EQ(UICtr::shareUICtr()->getLayerByKey(TalkPanel::kLayerKey), panel);
}

TEST_F(TableTalkTest, ATapOnAnEmoticonSendsItAndATapBesideTheTilesKeepsThePanelOpen) {
    connectHall();
    openAt(3);
    TalkPanel* panel = openChat();
    ASSERT_NE(panel, nullptr);
    eng::EventDispatcher* events = director->getEventDispatcher();
    const auto tap = [&](const eng::Vec2& p) {
        events->injectTouchBegan(1, p);
        events->injectTouchEnded(1, p);
    };
    // Between the first two tiles of the top row (columns 141 apart, tiles 132 wide when scaled).
    tap(panel->getFaceGrid()->convertToWorldSpace(eng::Vec2(80 + 141 / 2.f, 320)));
    step(10);
    EXPECT_EQ(UICtr::shareUICtr()->getLayerByKey(TalkPanel::kLayerKey), panel);
    EXPECT_EQ(settledCount(HallMsg::SendTableChat), 0);

    tap(panel->getFaceGrid()->convertToWorldSpace(eng::Vec2(80, 320))); // face 1
    ASSERT_TRUE(waitFor(HallMsg::SendTableChat, 1));
    EXPECT_EQ(hall.last(HallMsg::SendTableChat).raw.size(), 21u);
    EXPECT_EQ(hall.last(HallMsg::SendTableChat).payload.back(), '1');
    step(10);
    EXPECT_EQ(UICtr::shareUICtr()->getLayerByKey(TalkPanel::kLayerKey), nullptr);
}

TEST_F(TableTalkTest, AnotherSeatsLineShowsMaskedAtItsSeatWhileTheSwitchAllowsIt) {
    addSensitiveWord("坏蛋");
    openAt(2); // turned: server seat 4 is screen seat 1
    setSwitch("isShowPlayerInfo", "1");
    EXPECT_TRUE(deliver(chatPush(4, 1, "你坏蛋")));
    ASSERT_EQ(bubbles().size(), 1u);
    EXPECT_EQ(bubbleContent(bubbles()[0]), "你**");
    EXPECT_EQ(bubbles()[0]->getPosition(), eng::Vec2(5, 720 - 208));
    EXPECT_EQ(bubbles()[0]->getContentSize(), eng::Size(270, 110));

    EXPECT_TRUE(deliver(chatPush(1, 11, "7"))); // server seat 1: screen seat 4
    ASSERT_EQ(bubbles().size(), 2u);
    EXPECT_EQ(bubbleContent(bubbles()[1]), "face_7.png");
    EXPECT_EQ(bubbles()[1]->getPosition(), eng::Vec2(760, 110));
    EXPECT_EQ(effectsNamed("effect_face_7"), 1);

    EXPECT_TRUE(deliver(chatPush(4, 11, "16"))); // no such emoticon: nothing, no sound
    EXPECT_EQ(effectsNamed("effect_face_16"), 0);
    setSwitch("isShowPlayerInfo", "0");
    EXPECT_TRUE(deliver(chatPush(4, 1, "hello")));
    EXPECT_EQ(bubbles().size(), 2u);
}

TEST_F(TableTalkTest, AChatPushIsReadByItsLayoutAndAHostileOneIsDropped) {
    openAt(3);
    setSwitch("isShowPlayerInfo", "1");
    const fake::Frame hostile[] = {
        fake::Frame(45009).u32(0).u8(7).u16(1).u32(2).bytes("hi", 2), // a seat outside 1..4
        fake::Frame(45009).u32(0).u8(2),                              // cut short
    };
    for (const fake::Frame& f : hostile) EXPECT_TRUE(deliver(HallMsg::TableChat, f));
    EXPECT_TRUE(bubbles().empty());

    // The four bytes before the text are no length: the text runs from byte 11 to its first zero
    // or the payload's end.
    const struct {
        fake::Frame push;
        const char* text;
    } lines[] = {
        {fake::Frame(45009).u32(0).u8(2).u16(1).u32(500).bytes("hi", 2), "hi"},
        {fake::Frame(45009).u32(0).u8(2).u16(1).u32(0xFFFFFFFF).bytes("yo\0junk", 7), "yo"},
    };
    for (const auto& l : lines) {
        EXPECT_TRUE(deliver(HallMsg::TableChat, l.push));
        ASSERT_EQ(bubbles().size(), 1u) << l.text;
        EXPECT_EQ(bubbleContent(bubbles()[0]), l.text);
        for (eng::Node* b : bubbles()) b->removeFromParent();
    }

    // A long line is cut to 60 bytes, never inside a character.
    std::string longLine = "a";
    for (int i = 0; i < 30; ++i) longLine += "海";
    EXPECT_TRUE(deliver(chatPush(2, 1, longLine)));
    ASSERT_EQ(bubbles().size(), 1u);
    EXPECT_EQ(bubbleContent(bubbles()[0]), longLine.substr(0, 58));
}

// --- wealth, shots, treasure and leaving ----------------------------------------------------------

TEST_F(TableTalkTest, TheMoneyPushSetsGoldDiamondsAndTheVipLevelAndIsLeftToLaterScreens) {
    for (int level : {1, 3}) {
        auto* row = new VipLevelConfig();
        row->VipLevel = level;
        row->Recharge = level == 1 ? 50 : 300;
        VipLevelList::getInstance()->adopt(row);
    }
    openAt(3);
    Player* me = Player::currentPlayer();
    struct Case {
        uint32_t recharge;
        int before, after;
    } cases[] = {{30000, 0, 3}, {5000, 0, 1}, {3000, 0, 1}, {2999, 2, 2}, {0, 0, 0}};
    for (const Case& c : cases) {
        me->setUserType(c.before);
        NetCmd_WealthUpdate push;
        push.gold = 4321;
        push.rechargeFen = c.recharge;
        push.diamonds = 12;
        EXPECT_FALSE(deliver(push));
        EXPECT_EQ(me->getUserType(), c.after) << c.recharge;
        EXPECT_EQ(me->getGameGold(), 4321);
        EXPECT_EQ(me->getDimondNum(), 12);
        EXPECT_EQ(me->getRechargeCom(), static_cast<int>(c.recharge));
    }
    me->setGameGold(7);
    EXPECT_FALSE(deliver(NetCmd_WealthUpdate(), 9001)); // an error changes nothing but tells it
    EXPECT_EQ(me->getGameGold(), 7);
    EXPECT_EQ(shownTip(), "系统繁忙，请联系客服!(9001)");
    me->setUserType(0);
}

TEST_F(TableTalkTest, FreeGoldSetsTheBalanceAndARichPlayerIsToldWhy) {
    openAt(3);
    NetCmd_GetFreeGold reply;
    reply.granted = 300;
    reply.goldAfter = 1300;
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 1300);
    EXPECT_TRUE(deliver(NetCmd_GetFreeGold(), 9115));
    EXPECT_EQ(shownTip(), "对不起，您已经有很多金币了，不能再领取免费金币。");
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 1300);
}

TEST_F(TableTalkTest, NoShotsLeftStopsThePeriodicCheck) {
    connectHall();
    openAt(3);
    NetCmd_CheckBulletNumReply reply;
    reply.shotsLeft = 40;
    reply.shotsAllowed = 200;
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(table->getBulletNum(), 40);
    EXPECT_EQ(table->getMaxBulletNum(), 200);
    step(61 * 40);
    ASSERT_TRUE(waitFor(HallMsg::CheckBulletNum, 1));
    reply.shotsLeft = 0;
    EXPECT_TRUE(deliver(reply));
    step(130 * 40);
    EXPECT_EQ(settledCount(HallMsg::CheckBulletNum), 1);
}

TEST_F(TableTalkTest, TreasureProgressSetsTheConditionsAndTellsTheChestReachedOnce) {
    const int needs[][3] = {{1, 10, 1000}, {3, 30, 3000}};
    for (const auto& n : needs) {
        auto* row = new LotteryConfig();
        row->LotteryID = n[0];
        row->NeedItemNums = {n[1], n[2]};
        LotteryList::getInstance()->adopt(row);
    }
    openAt(3);
    Player* me = Player::currentPlayer();
    eng::Scale9Sprite* bubble = table->getLuckyBoxTipBg();
    NetCmd_TreasureProgress push;
    push.fish = 12;
    push.gold = 900;
    EXPECT_TRUE(deliver(push));
    EXPECT_TRUE(me->getIsJinxingFishCondition());
    EXPECT_FALSE(me->getIsJinxingGoldCondition());
    EXPECT_EQ(me->getGameTipIndex(), 0);
    EXPECT_FALSE(bubble->isVisible());

    push.fish = 31;
    push.gold = 3500;
    EXPECT_TRUE(deliver(push));
    EXPECT_EQ(me->getGameTipIndex(), 3);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(table->getLuckyBoxTipL()->getString(), "[铜箱]");
    step(40 * 6);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_TRUE(deliver(push)); // the same chest again: not shown again
    EXPECT_FALSE(bubble->isVisible());

    // While the lucky draw is open it reads the push itself.
    UICtr::shareUICtr()->openPanel(UILK_LuckyDrawPanel);
    push.fish = 1;
    EXPECT_FALSE(deliver(push));
    EXPECT_EQ(me->getJinxingFishNum(), 31);
    me->setIsJinxingFishCondition(false);
    me->setIsJinxingGoldCondition(false);
}

TEST_F(TableTalkTest, AForcedLeaveOfThisTableGoesBackToTheLobby) {
    connectHall();
    UICtr* ctr = UICtr::shareUICtr();
    auto* lobby = ctr->panelAt<DRBasePanelDelegate>(UILK_ChooseRoomLayer);
    ASSERT_NE(lobby, nullptr);
    ctr->setGameRoomId(5);
    ctr->setGameTableId(9);
    openAt(3);
    NetCmd_ForceLeaveTable push;
    push.roomId = 5;
    push.tableId = 8; // another table
    EXPECT_TRUE(deliver(push));
    EXPECT_TRUE(table->isActivate());

    push.tableId = 9;
    table->retain();
    EXPECT_TRUE(deliver(push));
    EXPECT_FALSE(table->isActivate());
    EXPECT_TRUE(lobby->isActivate());
    EXPECT_EQ(ctr->getLayerByKey(GameFishingLayer::kLayerKey), nullptr);
    ASSERT_TRUE(waitFor(HallMsg::LeaveTable, 1));
    table->autorelease();
    table = nullptr;
    lobby->deactivate();
    ctr->setIsLeaveFishGameRoom(false);
}

} // namespace
