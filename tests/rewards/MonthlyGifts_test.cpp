// The monthly gift packs over the real dispatch: the 44080 walk over the table (an owned pack not
// for sale makes it rebuild the strip and start over once), a claim matched by its gift id that
// lowers the badge and adds the pack's diamonds, and a purchase granted only for the pack this
// panel started buying.
#include "support/ScreenTest.h"

#include "data/CConfigDataMgr.h"
#include "data/GiftConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/menu/MenuItem.h"
#include "net/msg/GiftMsgs.h"
#include "rewards/MonthlyGiftPanel.h"

#include <tuple>

using namespace fh_test;

namespace {

class MonthlyGiftsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (auto [id, forSale] : {std::pair{951, 1}, std::pair{952, 1}, std::pair{953, 0}}) {
            auto* row = new GiftConfig();
            row->GiftID = id;
            row->ForSale = forSale;
            row->ItemIDs = {211, 103, 401};
            row->ItemNumsSingle = {1, 30, 2};
            GiftList::getInstance()->adopt(row);
        }
        connectHall();
    }
    MonthlyGiftPanel* open() {
        auto* panel = ctr->openNewPanel<MonthlyGiftPanel>(UILK_MonthlyGiftPanel);
        if (panel) deliverTo(panel);
        // The opening animation ends before the test taps.
        run(0.3f);
        return panel;
    }
    static NetCmd_MonthlyGiftReply answer(uint8_t kind, uint32_t id, uint8_t days, uint8_t claimed) {
        NetCmd_MonthlyGiftReply r;
        r.kind = kind;
        r.giftId = id;
        r.daysLeft = days;
        r.claimedToday = claimed;
        return r;
    }
    // The gift ids of the questions (kind 0) the hall got, in order.
    std::vector<uint32_t> asked() {
        settledIds();
        std::vector<uint32_t> out;
        for (const NetCmd_MonthlyGift& m : sent<NetCmd_MonthlyGift>()) {
            if (m.kind == 0) out.push_back(m.giftId);
        }
        return out;
    }
};

TEST_F(MonthlyGiftsTest, AnOwnedPackNotForSaleGetsATileAndTheWalkStartsOverOnce) {
    MonthlyGiftPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->tiles().size(), 2u);
    EXPECT_EQ(asked(), std::vector<uint32_t>{951});
    EXPECT_TRUE(deliver(44080, fake::Bytes{}, 9141));
    EXPECT_EQ(panel->tileOf(951)->getStatus(), GIFTREC_FOR_SALE);
    EXPECT_TRUE(deliver(answer(0, 952, 10, 0)));
    EXPECT_EQ(panel->tileOf(952)->getStatus(), GIFTREC_CLAIMABLE);
    EXPECT_EQ(asked(), (std::vector<uint32_t>{951, 952, 953}));
    // 953 is owned: the strip gets its tile and the walk starts again at the first row.
    EXPECT_TRUE(deliver(answer(0, 953, 5, 1)));
    ASSERT_EQ(panel->tiles().size(), 3u);
    EXPECT_EQ(asked(), (std::vector<uint32_t>{951, 952, 953, 951}));
    deliver(44080, fake::Bytes{}, 9141);
    deliver(answer(0, 952, 10, 0));
    deliver(answer(0, 953, 5, 1));
    EXPECT_EQ(panel->tileOf(953)->getStatus(), GIFTREC_CLAIMED);
    EXPECT_EQ(Player::currentPlayer()->getDayOfDYLB(), 5);
    // The second walk ends at the last row.
    EXPECT_EQ(asked(), (std::vector<uint32_t>{951, 952, 953, 951, 952, 953}));
    EXPECT_EQ(panel->tiles().size(), 3u);
    // Three tiles at 138, 415 and 692.
    EXPECT_FLOAT_EQ(panel->tileOf(952)->getPositionX(), 415);
}

TEST_F(MonthlyGiftsTest, AnyOtherRefusalShowsItsCodeAndNeitherItNorAShortAnswerMovesTheWalk) {
    MonthlyGiftPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    const int shown = panel->tileOf(951)->getStatus();
    fake::Bytes cut = bodyOf(answer(0, 951, 10, 0));
    cut.resize(3);
    for (auto [body, status, text] :
         {std::tuple{bodyOf(answer(0, 951, 10, 0)), 9001u, "系统繁忙，请联系客服!(9001)"}, std::tuple{cut, 0u, ""}}) {
        SCOPED_TRACE(status);
        EXPECT_TRUE(deliver(44080, body, status));
        EXPECT_EQ(lastBoxText(), text);
        EXPECT_EQ(panel->tileOf(951)->getStatus(), shown);
        EXPECT_EQ(asked(), std::vector<uint32_t>{951});
        dropAllBoxes();
    }
}

TEST_F(MonthlyGiftsTest, AClaimLowersTheBadgeAndAddsTheDiamondsOfThatPack) {
    Player* me = Player::currentPlayer();
    me->setDimondNum(100);
    ctr->setUndealLibaoNum(2);
    MonthlyGiftPanel* panel = open();
    deliver(44080, fake::Bytes{}, 9141);
    deliver(answer(0, 952, 10, 0));
    ASSERT_TRUE(panel->tileOf(952)->getClaimBtn()->isVisible());
    server.clearReceived();
    tap("claim952");
    ASSERT_TRUE(waitFor(44080, 1));
    EXPECT_EQ(sent<NetCmd_MonthlyGift>().back().kind, 1);
    EXPECT_EQ(sent<NetCmd_MonthlyGift>().back().giftId, 952u);
    const size_t questions = asked().size();
    // A claim answer for another pack, or one not yet claimed, changes nothing.
    deliver(answer(1, 951, 9, 1));
    deliver(answer(1, 952, 9, 0));
    EXPECT_EQ(me->getDimondNum(), 100);
    EXPECT_TRUE(deliver(answer(1, 952, 9, 1)));
    EXPECT_EQ(me->getDimondNum(), 130);
    EXPECT_EQ(ctr->getUndealLibaoNum(), 1);
    EXPECT_EQ(panel->tileOf(952)->getStatus(), GIFTREC_CLAIMED);
    EXPECT_EQ(panel->tileOf(952)->getDaysL()->getString(), "9");
    // A claim answer does not move the walk: the one question in flight stays the only one.
    EXPECT_EQ(asked().size(), questions);
    deliver(answer(1, 952, 9, 1));
    EXPECT_EQ(me->getDimondNum(), 130);
}

TEST_F(MonthlyGiftsTest, APurchaseGrantsOnlyThePackThisPanelStartedBuying) {
    ctr->setUndealLibaoNum(0);
    MonthlyGiftPanel* panel = open();
    // A confirmed purchase the panel did not start grants nothing.
    panel->buyLiBaoSuccess();
    EXPECT_EQ(ctr->getUndealLibaoNum(), 0);
    panel->setBuyingGiftId(951);
    panel->buyLiBaoSuccess();
    EXPECT_EQ(ctr->getUndealLibaoNum(), 1);
    EXPECT_EQ(panel->tileOf(951)->getStatus(), GIFTREC_CLAIMABLE);
    const std::vector<int>& types = Player::currentPlayer()->getCannonTypeList();
    EXPECT_NE(std::find(types.begin(), types.end(), 6), types.end());
    // Once: a second report is no second pack.
    panel->buyLiBaoSuccess();
    EXPECT_EQ(ctr->getUndealLibaoNum(), 1);
    EXPECT_EQ(MonthlyGiftPanel::productOf(955), "105");
    EXPECT_EQ(MonthlyGiftPanel::productOf(956), "");
}

TEST_F(MonthlyGiftsTest, ATapOnATileOpensItsContentThreeToARowAndOnlyItsCloseButtonClosesIt) {
    GiftConfig* row = GiftList::getGiftById(952);
    row->ItemShowPics = {"dcpg_w_0.png", "a.png", "b.png", "c.png"};
    row->ItemDescs = {"电磁炮", "a", "b", "c"};
    MonthlyGiftPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // Two tiles: no arrows.
    EXPECT_FALSE(panel->getLeftArrow()->isVisible());
    EXPECT_FALSE(panel->getRightArrow()->isVisible());
    ASSERT_TRUE(tap("tile952"));
    auto* cell = find<MonthlyGiftCell>("giftCell952");
    ASSERT_NE(cell, nullptr);
    run(0.3f);
    std::vector<MonthlyGiftSprite*> pics = cell->pictures();
    ASSERT_EQ(pics.size(), 4u);
    // The pack's own cannon picture gives way to the live cannon; the others show their picture.
    EXPECT_FALSE(find<eng::Node>("picture", pics[0])->isVisible());
    EXPECT_TRUE(find<eng::Node>("picture", pics[1])->isVisible());
    // Three to a row: the fourth starts the second row.
    EXPECT_EQ(pics[1]->getPosition(), eng::Vec2(114.5f, 107));
    EXPECT_EQ(pics[3]->getPosition(), eng::Vec2(11, 14));
    tap(5, 5);
    run(0.5f);
    EXPECT_EQ(find<MonthlyGiftCell>("giftCell952"), cell);
    ASSERT_TRUE(tap("giftCellClose"));
    run(0.5f);
    EXPECT_EQ(find<MonthlyGiftCell>("giftCell952"), nullptr);
    EXPECT_EQ(MonthlyGiftCell::createGiftCellWithGiftId(999), nullptr);
}

// Four tiles at 138, 415, 692 and 969 of the 832-wide strip: a drag moves them all with the
// finger, a tile that leaves one end comes round at the other, only tiles within 416 of the middle
// take presses, and the release snaps the tile nearest the middle onto it. A drag that begins
// outside the strip, or one shorter than 15 points, moves nothing.
TEST_F(MonthlyGiftsTest, TheStripDragsWrapsAndSnaps) {
    GiftList::getGiftById(953)->ForSale = 1;
    auto* row = new GiftConfig();
    row->GiftID = 954;
    row->ForSale = 1;
    row->ItemIDs = {211, 103, 401};
    row->ItemNumsSingle = {1, 30, 2};
    GiftList::getInstance()->adopt(row);
    MonthlyGiftPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->tiles().size(), 4u);
    EXPECT_TRUE(panel->getLeftArrow()->isVisible());
    eng::Node* strip = panel->getStrip();
    auto at = [&](float x, float y = 150) { return strip->convertToWorldSpace(eng::Vec2(x, y)); };
    auto xs = [&] {
        std::vector<float> out;
        for (int id : {951, 952, 953, 954}) out.push_back(panel->tileOf(id)->getPositionX());
        return out;
    };
    auto pressable = [&](int id) { return panel->tileOf(id)->getBuyBtn()->isEnabled(); };
    eng::EventDispatcher* touches = director->getEventDispatcher();
    const std::vector<float> rest = {138, 415, 692, 969};
    ASSERT_EQ(xs(), rest);

    // Outside the strip, then a short drag: nothing moves.
    touches->injectTouchBegan(1, at(416, -60));
    touches->injectTouchMoved(1, at(216, -60));
    touches->injectTouchEnded(1, at(216, -60));
    touches->injectTouchBegan(1, at(600));
    touches->injectTouchMoved(1, at(590));
    touches->injectTouchEnded(1, at(590));
    run(0.5f);
    ASSERT_EQ(find<MonthlyGiftCell>("giftCell953"), nullptr) << "the drags were taken for taps";
    EXPECT_EQ(xs(), rest);

    // 300 to the left in steps of 50: the first tile passes -138 and comes round at the right.
    touches->injectTouchBegan(1, at(700));
    for (int k = 1; k <= 6; ++k) touches->injectTouchMoved(1, at(700 - 50.f * static_cast<float>(k)));
    std::vector<float> dragged = xs();
    EXPECT_NEAR(dragged[0], 138 - 300 + 4 * 277, 0.5f);
    EXPECT_NEAR(dragged[1], 115, 0.5f);
    EXPECT_NEAR(dragged[3], 669, 0.5f);
    EXPECT_FALSE(pressable(951)); // 530 from the middle
    EXPECT_TRUE(pressable(952));
    // The release snaps the third tile (392) onto the middle: every tile moves 24.
    touches->injectTouchEnded(1, at(400));
    run(0.5f);
    const std::vector<float> snapped = xs();
    EXPECT_NEAR(snapped[2], 416, 0.5f);
    EXPECT_NEAR(snapped[0], 970, 0.5f);
    EXPECT_NEAR(snapped[1], 139, 0.5f);
    EXPECT_EQ(find<MonthlyGiftCell>("giftCell953"), nullptr);

    // Back to the right by 300: the tiles that pass 970 come round at the left.
    touches->injectTouchBegan(1, at(100));
    for (int k = 1; k <= 6; ++k) touches->injectTouchMoved(1, at(100 + 50.f * static_cast<float>(k)));
    EXPECT_NEAR(xs()[0], 970 + 300 - 4 * 277, 0.5f);
    EXPECT_NEAR(xs()[3], 693 + 300 - 4 * 277, 0.5f);
    EXPECT_NEAR(xs()[2], 716, 0.5f);
    EXPECT_FALSE(pressable(954));
    touches->injectTouchEnded(1, at(400));
    run(0.5f);
}

TEST_F(MonthlyGiftsTest, NoTableNoPanel) {
    CConfigDataMgr::resetAll();
    EXPECT_EQ(MonthlyGiftPanel::creatMonthlyGiftPanel(), nullptr);
}

} // namespace
