// The exchange shop, its order form and the order records over the hall session on loopback:
// which prizes show, the tap on a prize, the order of each prize type (the exact 44082 bytes) and
// its checks, the typed-digit filter, the replies of the order, and the records list with a
// hostile reply dropped.
#include "support/ScreenTest.h"

#include "data/ExchangeConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Settings.h"
#include "engine/graphics/Label.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "rewards/DHJLPanel.h"
#include "rewards/DJXQLayer.h"
#include "rewards/DuihuanLayer.h"

using namespace fh_test;

namespace {

// One row of the exchange list, cut to the values that decide whether a prize shows, where it
// stands and what it costs.
struct Prize {
    // forSale decides only for type 2, a price of 0 hides a row, and a pos of 0 or below counts as
    // unplaced.
    int id, type, price, forSale, pos;
};

class ExchangeTest : public ScreenTest {
protected:
    // The order frames expected below carry kUser, so the player takes that id before the hall
    // session is opened.
    void SetUp() override {
        ScreenTest::SetUp();
        Player::currentPlayer()->setUserId(static_cast<int>(kUser));
        connectHall();
    }
    static void prizes(const std::vector<Prize>& list) {
        for (const Prize& p : list) {
            auto* row = new ExchangeConfig;
            row->ExchangItemID = p.id;
            row->ExchangItemName = "奖品" + std::to_string(p.id);
            row->ExchangItemType = p.type;
            row->NeedPrizeNum = p.price;
            row->ForSale = p.forSale;
            row->PosID = p.pos;
            ExchangeList::getInstance()->adopt(row);
        }
        // Sorting comes after the last row is in, so a test may list its prizes in any order of
        // pos.
        ExchangeList::sortList();
    }
    // Reduces the rows the shop would show for this ticket count to their ids, in display order,
    // without opening a panel.
    static std::vector<int> shownIds(int tickets) {
        std::vector<int> ids;
        for (const ExchangeConfig* row : DuihuanLayer::shownRows(tickets)) ids.push_back(row->ExchangItemID);
        return ids;
    }
    // Sets the count before the panel opens, because the rows shown can depend on it.
    DuihuanLayer* openShop(int tickets) {
        Player::currentPlayer()->setJiangquanNum(tickets);
        auto* shop = ctr->openNewPanel<DuihuanLayer>(UILK_DuihuanLayer);
        EXPECT_NE(shop, nullptr);
        run(0.5f);
        return shop;
    }
    // Looks among the scene's direct children and returns the first form found, or null when none
    // is open. Tests use the null to prove that a form has closed, and a form left open would be
    // found in place of a newer one.
    DJXQLayer* form() const {
        for (eng::Node* child : scene->getChildren()) {
            if (auto* f = dynamic_cast<DJXQLayer*>(child)) return f;
        }
        return nullptr;
    }
    DHJLPanel* records() const {
        for (eng::Node* child : scene->getChildren()) {
            if (auto* r = dynamic_cast<DHJLPanel*>(child)) return r;
        }
        return nullptr;
    }
    // Goes the player's way: the shop opens with 1000 tickets, above every price used with it, and
    // a tap on the cell opens the form and hides the shop. Replies delivered afterwards are meant
    // for the form.
    DJXQLayer* openForm(int exchangeId) {
        DuihuanLayer* shop = openShop(1000);
        for (DuihuanCell* cell : shop->getCells()) {
            if (cell->getExchangeId() == exchangeId) cell->beTouched();
        }
        DJXQLayer* f = form();
        EXPECT_NE(f, nullptr);
        EXPECT_FALSE(shop->isVisible());
        deliverTo(f);
        return f;
    }
    // Puts the whole text in at once, so that a bad entry reaches the checks made by
    // exchangeTouched.
    static void type(DJXQLayer* f, DJXQLayer::Field field, const std::string& text) {
        f->getInput(field)->setTextWithoutDel(text.c_str());
    }
};

TEST_F(ExchangeTest, TheShopShowsPricedRowsByTheThresholdAndTypeTwoBySaleWithUnplacedRowsLast) {
    // Row 3 is of type 2 and not for sale, and row 4 costs nothing, so neither shows. Row 1 shows
    // although its forSale is 0. Positions 1, 3 and 5 give 2, 1, 7; the unplaced rows follow by
    // pos, -1 before 0, giving 6, 5.
    prizes({{1, 1, 100, 0, 3},
            {2, 2, 50, 1, 1},
            {3, 2, 50, 0, 2},
            {4, 3, 0, 1, 4},
            {5, 5, 10, 1, 0},
            {6, 3, 10, 1, -1},
            {7, 1, 10, 1, 5}});
    EXPECT_EQ(shownIds(0), (std::vector<int>{2, 1, 7, 6, 5})); // no switch: threshold 0
    // The leading digits count and the rest is ignored, so the threshold is 30. At 29 tickets only
    // the type 2 row on sale remains; at exactly 30 the others return.
    SCList::getConfigByName("exchangeItemShowByJQNum")->scValue = "30x";
    EXPECT_EQ(shownIds(29), (std::vector<int>{2}));
    EXPECT_EQ(shownIds(30), (std::vector<int>{2, 1, 7, 6, 5}));

    DuihuanLayer* shop = openShop(29);
    // With 29 tickets only prize 2 has a cell, yet the container keeps its width and the arrows
    // are there.
    EXPECT_EQ(shop->getCells().size(), 1u);
    EXPECT_FLOAT_EQ(shop->getContainer()->getContentSize().width, 880);
    EXPECT_TRUE(shop->hasArrows());
    ASSERT_TRUE(waitFor(HallMsg::BackpackList, 1));

    // The backpack list's ticket item sets the count; the label follows.
    NetCmd_BackpackListReply list;
    // Item 101 is the tickets, with its count in the third value. The 4 of item 211 must not be
    // taken for it.
    list.items = {{211, 0, 4, 1, 1}, {101, 0, 345, 0, 0}};
    deliverTo(shop);
    EXPECT_TRUE(deliver(list));
    EXPECT_EQ(Player::currentPlayer()->getJiangquanNum(), 345);
    EXPECT_EQ(shop->getTicketL()->getString(), "345");
    // A stock reply without an error code raises no box, whatever its bytes; with a code that has
    // no text of its own, the box shows the code.
    EXPECT_TRUE(deliver(HallMsg::ExchangeStock, fake::Bytes{1, 2, 3}));
    EXPECT_EQ(lastBoxText(), "");
    EXPECT_TRUE(deliver(HallMsg::ExchangeStock, fake::Bytes{}, 9001));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(9001)");
}

TEST_F(ExchangeTest, APrizeAboveTheTicketsSaysSoAndOneAtExactlyTheCountOpensItsForm) {
    // The price is 100, so 99 and 100 tickets test both sides of the limit. The cell still shows
    // at 99: a price out of reach stops the tap, not the display.
    prizes({{21, 1, 100, 1, 1}});
    DuihuanLayer* shop = openShop(99);
    ASSERT_EQ(shop->getCells().size(), 1u);
    shop->getCells()[0]->beTouched();
    EXPECT_EQ(boxText(), DuihuanLayer::kShortText);
    EXPECT_EQ(form(), nullptr);
    // The same cell now opens the form without the shop being reopened, so the count is read at
    // the tap.
    Player::currentPlayer()->setJiangquanNum(100);
    shop->getCells()[0]->beTouched();
    ASSERT_NE(form(), nullptr);
    EXPECT_FALSE(shop->isVisible());
    form()->closeTouched();
    EXPECT_EQ(form(), nullptr);
    EXPECT_TRUE(shop->isVisible());
}

// The e-mail form names the support's WeChat account of the server switch, or the setting's when
// the switch is missing or empty: the hint never ends without one.
TEST_F(ExchangeTest, TheMailFormsHintNamesTheSupportAccount) {
    Settings::shared()->set("rewards.serviceAccount", "fishhall_kefu");
    prizes({{25, 5, 10, 1, 1}});
    const std::string lead = "如有任何疑问，请联系客服微信: ";
    for (const auto& [value, shown] : {std::pair<const char*, const char*>{nullptr, "fishhall_kefu"},
                                       {"", "fishhall_kefu"},
                                       {"kf_weixin", "kf_weixin"}}) {
        SCOPED_TRACE(shown);
        // Null leaves the switch unset, so that case has to run first: a value set here stays for
        // the passes after it.
        if (value) SCList::getConfigByName("KFWX")->scValue = value;
        DJXQLayer* f = openForm(25);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(find<eng::Label>("formHint", f)->getString(), lead + shown);
        f->closeTouched();
    }
}

// Each prize type sends its fields at their offsets, zero-padded, cut to the field.
TEST_F(ExchangeTest, EachTypeSendsItsFieldsAtTheirOffsets) {
    prizes({{21, 1, 10, 1, 1}, {22, 2, 10, 1, 2}, {23, 3, 10, 1, 3}, {25, 5, 10, 1, 4}});
    const std::string address(120, 'a');
    const std::string name = "张三丰李四"; // five characters, 15 bytes
    // After the prize id come 11 bytes for the number, 15 for the name and 120 for the address,
    // 146 in all; with the 16 before them that makes 162. An e-mail goes in the address field,
    // behind 26 zeros.
    const struct {
        int id;
        std::vector<std::pair<DJXQLayer::Field, std::string>> typed;
        fake::Bytes frame;
    } cases[] = {
        {21,
         {{DJXQLayer::kMobile, "13812345678"}},
         fake::Frame(44082).user(kUser).u16(21).text("13812345678", 11).zeros(135)},
        {22, {{DJXQLayer::kQQ, "123456"}}, fake::Frame(44082).user(kUser).u16(22).text("123456", 11).zeros(135)},
        {23,
         {{DJXQLayer::kName, name}, {DJXQLayer::kPhone, "15900001111"}, {DJXQLayer::kAddress, address}},
         fake::Frame(44082).user(kUser).u16(23).text("15900001111", 11).text(name, 15).text(address, 120)},
        {25,
         {{DJXQLayer::kMail, "me@example.com"}},
         fake::Frame(44082).user(kUser).u16(25).zeros(26).text("me@example.com", 120)},
    };
    int sentSoFar = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        DJXQLayer* f = openForm(c.id);
        for (const auto& [field, text] : c.typed) type(f, field, text);
        f->exchangeTouched();
        // The server's count runs on across the cases, so each waits for one more order. Waiting
        // for 1 each time would let a later case compare the frame of an earlier one.
        ASSERT_TRUE(waitFor(HallMsg::ExchangeOrder, ++sentSoFar));
        EXPECT_EQ(server.last(HallMsg::ExchangeOrder).raw, c.frame);
        EXPECT_EQ(server.last(HallMsg::ExchangeOrder).raw.size(), 162u);
        f->closeTouched();
    }
}

TEST_F(ExchangeTest, BadEntriesAreRefusedBeforeAnythingIsSent) {
    prizes({{21, 1, 10, 1, 1}, {22, 2, 10, 1, 2}, {23, 3, 10, 1, 3}, {25, 5, 10, 1, 4}});
    // The first number has 11 digits but starts with 2, and the second has only 10. Five digits
    // are too few for a QQ number, where six pass above. Prize 23 has a good phone but neither
    // name nor address, and the name is asked for first.
    const struct {
        int id;
        DJXQLayer::Field field;
        std::string text;
        const char* box;
    } cases[] = {
        {21, DJXQLayer::kMobile, "23812345678", "请输入正确的11位手机号码"},
        {21, DJXQLayer::kMobile, "1381234567", "请输入正确的11位手机号码"},
        {21, DJXQLayer::kMobile, "1381234567a", "请输入正确的11位手机号码"}, // its last byte passed the filter
        {22, DJXQLayer::kQQ, "12345", "请输入正确的QQ号码"},
        {22, DJXQLayer::kQQ, "12345a", "请输入正确的QQ号码"},
        {23, DJXQLayer::kPhone, "15900001111", "请输入您的名字"},
        {25, DJXQLayer::kMail, "not-a-mail", "请输入有效的邮箱地址"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Several cases expect the same text, so a box left from the previous one could pass for
        // the new refusal.
        dropMessageBox();
        DJXQLayer* f = openForm(c.id);
        type(f, c.field, c.text);
        f->exchangeTouched();
        EXPECT_EQ(boxText(), c.box);
        f->closeTouched();
    }
    EXPECT_EQ(settledCount(HallMsg::ExchangeOrder), 0);

    // The typed filter refuses a non-digit before the last byte of an insertion only.
    DJXQLayer* f = openForm(21);
    // In "12a4" the letter is third of four bytes and is refused; in "123a" it is last and goes
    // unchecked, as does a single "a". The digits must therefore be checked again when the order
    // is sent.
    EXPECT_FALSE(f->onTextInserted(f->getInput(DJXQLayer::kMobile), "12a4", 4));
    EXPECT_TRUE(f->onTextInserted(f->getInput(DJXQLayer::kMobile), "123a", 4));
    EXPECT_TRUE(f->onTextInserted(f->getInput(DJXQLayer::kMobile), "a", 1));
}

TEST_F(ExchangeTest, AGoodOrderTakesTheTicketsClosesTheFormAndListsTheRecords) {
    prizes({{21, 1, 10, 1, 1}, {25, 5, 10, 1, 2}});
    DJXQLayer* f = openForm(21);
    // A refused order shows its reason and leaves the form open, so the player can try again.
    EXPECT_TRUE(deliver(HallMsg::ExchangeOrder, fake::Bytes{}, 9126));
    EXPECT_EQ(boxText(), "抱歉，您的奖券不足");
    EXPECT_EQ(form(), f);

    NetCmd_ExchangeOrderReply done;
    // The reply carries the tickets left, not the price: 1000 less 10 is 990, which becomes the
    // player's count and the shop's label.
    done.tickets = 990;
    EXPECT_TRUE(deliver(done));
    EXPECT_EQ(Player::currentPlayer()->getJiangquanNum(), 990);
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(ctr->find<DuihuanLayer>(UILK_DuihuanLayer)->getTicketL()->getString(), "990");
    DHJLPanel* list = records();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor(HallMsg::ExchangeRecords, 1));
    deliverTo(list);

    // A count past the bytes received is dropped whole: no list.
    fake::Bytes hostile(12 + 1 + 26, 0);
    // Byte 12 is the record count. It claims 200 records while only 26 bytes follow.
    hostile[12] = 200;
    EXPECT_TRUE(deliver(HallMsg::ExchangeRecords, hostile));
    EXPECT_EQ(list->getContainer(), nullptr);

    NetCmd_ExchangeRecordsReply reply;
    // No prize has id 99, so the second record is left out and the third becomes child 1. State 1
    // reads as success, while state 3 leaves the label empty. The e-mail prize's contact is shown
    // with dots after its 11 characters.
    reply.items = {{7, 1700000000, 1, 21, "13812345678"},
                   {8, 1700000000, 3, 99, "x"},
                   {9, 1700000000, 3, 25, "abcdefghijk"}};
    EXPECT_TRUE(deliver(reply));
    ASSERT_NE(list->getContainer(), nullptr);
    ASSERT_EQ(list->getContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(find<eng::Label>("state", list)->getString(), "兑换成功");
    EXPECT_EQ(find<eng::Label>("contact", list->getContainer()->getChildren().at(1))->getString(), "abcdefghijk...");
    EXPECT_EQ(find<eng::Label>("state", list->getContainer()->getChildren().at(1))->getString(), "");

    // Closing the records leads back to the shop, which the form had hidden.
    list->closeTouched();
    EXPECT_TRUE(ctr->find<DuihuanLayer>(UILK_DuihuanLayer)->isVisible());
}

} // namespace
