// The backpack: the backpack list rebuilding the model and the lists (crab cannons at a table,
// counts of 128 and more, a short payload), the rows by item type, the arrows and the cannon
// paging, the item-use, equip and upgrade replies, the item icons, the items-received panel and
// the real-prize claim form.
#include "ShopTest.h"

#include <cctype>
#include <cstring>
#include <tuple>

#include "data/CannonTypes.h"
#include "data/CannonUpgradeConfig.h"
#include "data/MulLanguageCfg.h"
#include "data/NewRoomConfig.h"
#include "data/SCConfig.h"
#include "data/SensitiveWordsConfig.h"
#include "engine/graphics/Label.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "rewards/DaoJuUpgradePanel.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/ScreenInterfaces.h"
#include "shop/BatteryCellSprite.h"
#include "shop/PlayBackpackCellSprite.h"
#include "shop/PlayBackpackPanel.h"
#include "shop/PlayBackpackSprite.h"
#include "shop/PlayBackpackTipPanel.h"
#include "shop/SWDHPanel.h"
#include "shop/ShowCannonSprite.h"
#include "support/PictureFixtures.h"

using namespace fh_test;

namespace {

// A match panel with its bar of trophies.
class TrophyBar : public PlainScreen, public MatchBarScreen {
public:
    static TrophyBar* create() { return eng::createNode<TrophyBar>(); }
    // Counts the calls, so that a test can tell whether the open match panel was asked to refresh
    // its bar.
    void updateBarView() override { ++bars; }
    int bars = 0;
};

} // namespace

namespace {

using Item = NetCmd_BackpackListReply::Item;

// Fixture that registers the items the tests name, sets the player's level and opens the backpack
// before each test. Rows are mostly fed through listOf and deliverToPack, which hand the panel a
// complete reply frame, and the results are read back through backpack, row and tagsOf.
class BackpackTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (int id : {1, 2, 3}) addItem(id, 14);
        addItem(201, 11);
        addItem(202, 11);
        addItem(203, 11);
        addItem(205, 12);
        addItem(206, 13);
        ItemConfig* chest = addItem(401, 11);
        // The pair reads as item id, then count: opening chest 401 has to show one icon of item
        // 102 with the count 5000.
        chest->AppendageItems = {102, 5000};
        addItem(102, 0);
        addItem(104, 0);
        for (int id : {901, 905}) addItem(id, 11);
        fh_test::addFishKind(1, 2, 40, 40, 60, 40);
        // The two charm values lie on either side of the range 1 to 10 that a table test sets for
        // its room: 510 with 5 is kept there, 520 with 50 is not. The 5 also sets the gold that
        // using 510 takes, 5 * 180 = 900.
        addItem(510, 15)->CharmValue = 5;
        addItem(520, 15)->CharmValue = 50;
        for (ItemConfig* a : {ItemList::getItemById(510), ItemList::getItemById(520)}) a->ResName = "1,0";
        addItem(701, 18, "奖券");
        // Level 3 lies between the two level gifts: 901 is for level 1 and can be used, while 905
        // is above the player and cannot.
        Player::currentPlayer()->setLevel(3);
        ctr->openPlayerBackpack(nullptr);
        pack = ctr->find<PlayBackpackPanel>(UILK_PlayBackpackPanel);
        // A fatal failure in SetUp keeps the test body from running, so the tests use pack without
        // checking it again.
        ASSERT_NE(pack, nullptr);
        run(0.2f);
    }
    // Builds a list reply for this player. The default of -2 means that the count byte stays as
    // the encoder wrote it; another value replaces it, which lets a test announce more records
    // than the frame carries.
    static fake::Bytes listOf(const std::vector<Item>& items, int announced = -2) {
        NetCmd_BackpackListReply list;
        list.items = items;
        fake::Bytes frame = wire::frameOf(list, kMe);
        // The count sits at index 26, 12 bytes into the body. The cast keeps the low eight bits,
        // so 128 is stored as 0x80, which a signed reader takes as -128.
        if (announced != -2) frame[14 + 12] = static_cast<uint8_t>(announced);
        return frame;
    }
    // A frame for the backpack, as the hall session hands it over.
    bool deliverToPack(const fake::Bytes& frame, uint32_t status = 0) {
        // The receiver has to be set before the frame is delivered. The result tells whether the
        // panel took the message: false means it left it to others.
        deliverTo(pack);
        return deliverFrame(frame, status);
    }
    // Flattens the player's backpack to pairs of id and count in stored order, so a comparison
    // checks the order of the entries as well as their contents.
    static std::vector<std::pair<int, int>> backpack() {
        std::vector<std::pair<int, int>> out;
        for (const BackpackNews* b : Player::currentPlayer()->getBackpack()) out.emplace_back(b->item->ItemID, b->num);
        return out;
    }
    static std::vector<int> tagsOf(eng::Node* container) {
        std::vector<int> tags;
        for (eng::Node* n : container->getChildren()) tags.push_back(n->getTag());
        return tags;
    }
    // Finds a row by tag in the item list first, then among the assault cannons, and gives null
    // when neither has it. The tag is the item id, except for level gifts, whose shared row has
    // the tag 900.
    PlayBackpackCellSprite* row(int tag) const {
        auto* r = pack->getItemContainer()->getChildByTag<PlayBackpackCellSprite*>(tag);
        return r ? r : pack->getAssaultContainer()->getChildByTag<PlayBackpackCellSprite*>(tag);
    }
    static void text(int id, const char* s) { MulLanguageList::getConfigById(id)->SimpleChinese = s; }

    // Looked up in the controller's registry, not owned here. Closing the panel only hides it, so
    // the pointer stays good when a test closes and reopens the backpack.
    PlayBackpackPanel* pack = nullptr;
};

TEST_F(BackpackTest, TheSharedOpenerShowsEveryTabAndAsksForTheList) {
    EXPECT_TRUE(pack->isActivate());
    EXPECT_TRUE(pack->getTabButton(PlayBackpackPanel::TAB_ITEMS)->isVisible());
    ASSERT_TRUE(waitFor(44100, 1));
    // The request is the user id with no body, so the whole frame can be compared byte for byte.
    EXPECT_EQ(server.last(44100).raw, fake::Frame(44100).user(kMe).build());
    // Item 1 has the same type but gets no page. That makes two pages: index 0 shows cannon 2 and
    // index 1 shows cannon 3, which the paging and preview tests count on.
    EXPECT_EQ(pack->getCannonIds(), (std::vector<int>{2, 3}));
    // Closing only hides it: it stays registered and a delegate of the hall.
    pack->deactivate();
    run(0.3f);
    EXPECT_FALSE(pack->isVisible());
    EXPECT_EQ(ctr->getLayerByKey(UILK_PlayBackpackPanel), pack);
    EXPECT_TRUE(deliverToPack(fake::Frame(44101).user(kMe), 9161)); // equip replies reach it hidden
    EXPECT_EQ(boxText(), "装备等级错误！");
    EXPECT_FALSE(deliverToPack(listOf({}))); // the list and item uses it leaves to others then
    EXPECT_FALSE(deliverToPack(fake::Frame(44073).user(kMe).u32(201)));
    // The assault cannons alone, for the crab game.
    ctr->openPanel(UILK_PlayBackpackPanel);
    // With the other tab buttons hidden, the assault tab has to move to x 183 and become the
    // selected one, or the panel would open on a tab that has no button.
    pack->setGNPBtnAndXHPBtnIsVisible(false);
    run(0.3f);
    EXPECT_TRUE(pack->isVisible());
    EXPECT_FALSE(pack->getTabButton(PlayBackpackPanel::TAB_CANNONS)->isVisible());
    EXPECT_FLOAT_EQ(pack->getTabButton(PlayBackpackPanel::TAB_ASSAULT)->getPositionX(), 183);
    EXPECT_EQ(pack->getTab(), PlayBackpackPanel::TAB_ASSAULT);
}

TEST_F(BackpackTest, TheTicketPlateAndExchangeFollowTheSwitchUnlessItIsZero) {
    SCList::getConfigByName("LotteryTicketLimit")->scValue = "30";
    eng::Node* plate = pack->getTicketL()->getParent();
    // The exchange button is reached through tags alone, child 3 of child 41 of the content node,
    // so renumbering either tag breaks this lookup.
    eng::Node* exchange = pack->getContentNode()->getChildByTag(41)->getChildByTag(3);
    ASSERT_NE(exchange, nullptr);
    struct Case {
        const char* value;
        int tickets;
        bool plateShown, exchangeShown;
    };
    // The plate depends on the switch alone: "0" hides it, while an empty value counts as on. The
    // exchange needs the switch and also the limit of 30 tickets, so 29 tickets hide it and leave
    // the plate showing.
    for (const Case& c : {Case{"", 30, true, true}, Case{"0", 30, false, false}, Case{"2", 30, true, true},
                          Case{"1", 29, true, false}}) {
        SCOPED_TRACE(std::string("isOpenDuiHuan \"") + c.value + "\", tickets " + std::to_string(c.tickets));
        SCList::getConfigByName("isOpenDuiHuan")->scValue = c.value;
        Player::currentPlayer()->setJiangquanNum(c.tickets);
        // Activating the panel again makes it read the switch and the ticket count, so both have
        // to be set before this call.
        pack->activate();
        EXPECT_EQ(plate->isVisible(), c.plateShown);
        EXPECT_EQ(exchange->isVisible(), c.exchangeShown);
    }
}

TEST_F(BackpackTest, TheListRebuildsTheBackpackAndTheLists) {
    // 128 records: more than the signed count byte can say.
    std::vector<Item> many(127, Item{201, 0, 1, 1, 1});
    // The frame announces 128 but holds 127 records so far; the last one is appended by hand
    // below, so that the count and the bytes agree and only the sign of the count byte is under
    // test.
    fake::Bytes all = listOf(many, 128);
    const fake::Bytes one = listOf({{201, 0, 1, 1, 1}});
    // A record takes 16 bytes, so the tail of a frame with one record is exactly that record.
    all.insert(all.end(), one.end() - 16, one.end());
    // The first two bytes hold the frame length, low byte first. They have to be written again
    // because the frame grew after it was encoded.
    all[0] = static_cast<uint8_t>(all.size());
    all[1] = static_cast<uint8_t>(all.size() >> 8);
    const struct Case {
        const char* what;
        fake::Bytes frame;
        std::vector<std::pair<int, int>> kept;
        int itemRows;
        int tickets;
    } cases[] = {
        {"items by their rows, the cannon item's among them",
         listOf({{201, 0, 2, 1, 1}, {205, 0, 1, 1, 1}, {1, 60, 1, 3, 2}}),
         {{1, 1}, {201, 2}, {205, 1}},
         3,
         0},
        {"a count of 0 clears it", listOf({}), {}, 0, 0},
        {"128 records: the count byte reads negative, nothing is read", all, {}, 0, 0},
        {"tickets are a counter, not an entry", listOf({{101, 0, 7, 0, 0}, {202, 0, 1, 1, 1}}), {{202, 1}}, 1, 7},
        {"a count past the bytes keeps the whole records there",
         [] {
             // Three records are announced, but two and a half follow: 2 * 16 + 8 = 40 bytes where
             // 48 are needed. The half record must be ignored without losing the two before it.
             fake::Bytes f = listOf({{201, 0, 4, 1, 1}, {203, 0, 1, 1, 1}}, 3);
             f.resize(f.size() + 8, 0);
             return f;
         }(),
         {{201, 4}, {203, 1}},
         2,
         0},
    };
    // The cases share one panel and run in order, so each starts from what the one before left.
    // The empty list therefore has three entries to clear, and the refusal after the loop is
    // checked against the last case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter, the flag and the spinner are each put in the opposite state first, so the
        // checks below cannot pass on values left by an earlier case.
        Player::currentPlayer()->setJiangquanNum(0);
        ctr->setIsRecPropMsg(false);
        pack->getLoadingCL()->activate();
        EXPECT_TRUE(deliverToPack(c.frame));
        EXPECT_EQ(backpack(), c.kept);
        EXPECT_EQ(pack->getItemRowCount(), c.itemRows);
        EXPECT_EQ(pack->isItemListEmpty(), c.itemRows == 0);
        EXPECT_EQ(Player::currentPlayer()->getJiangquanNum(), c.tickets);
        EXPECT_TRUE(ctr->getIsRecPropMsg());
        EXPECT_FALSE(pack->getLoadingCL()->isActivate());
    }
    // The panel still reports the message as handled, although it ignores the list in it. Had it
    // been applied, the backpack would hold item 205 alone.
    EXPECT_TRUE(deliverToPack(listOf({{205, 0, 1, 1, 1}}), 5001)); // a refusal changes nothing
    EXPECT_EQ(backpack(), (std::vector<std::pair<int, int>>{{201, 4}, {203, 1}}));
}

TEST_F(BackpackTest, AtANormalTableOnlyTheAssaultCannonsOfTheRoomsRangeAreKept) {
    auto* room = new NewRoomConfig();
    room->RoomId = 1;
    room->OnlineId = 1;
    // The range is compared with the charm value of an assault cannon, not with its item id: 5
    // lies within 1 to 10, 50 does not.
    room->CrabCannon = {1, 10};
    NewRoomList::getInstance()->adopt(room);
    // The same frame is delivered at the table and away from it, so the table is the only thing
    // that can account for the different results.
    const fake::Bytes crabs = listOf({{510, 0, 1, 1, 1}, {520, 0, 1, 1, 1}});
    GameFishingLayer* table = openTable(1);
    ASSERT_NE(table, nullptr);
    ctr->openPanel(UILK_PlayBackpackPanel);
    EXPECT_TRUE(deliverToPack(crabs));
    EXPECT_EQ(backpack(), (std::vector<std::pair<int, int>>{{510, 1}}));
    // The use button of an assault cannon shows at the table.
    ASSERT_NE(row(510), nullptr);
    EXPECT_TRUE(row(510)->button("use")->isVisible());
    EXPECT_FALSE(row(510)->button("give")->isVisible());

    // Once the table is closed the room's range no longer applies: both cannons are kept, and the
    // rows offer giving in place of using.
    table->deactivate();
    ctr->openPanel(UILK_PlayBackpackPanel);
    EXPECT_TRUE(deliverToPack(crabs));
    EXPECT_EQ(backpack(), (std::vector<std::pair<int, int>>{{510, 1}, {520, 1}}));
    EXPECT_FALSE(row(510)->button("use")->isVisible());
    EXPECT_TRUE(row(510)->button("give")->isVisible());
    EXPECT_EQ(pack->getAssaultRowCount(), 2);
}

TEST_F(BackpackTest, RowsFollowTheirItemsAndTheLevelGiftsShareOneRow) {
    // The items arrive out of order on purpose, 206 first and the two level gifts apart, so the
    // expected order can only come from sorting by tag.
    deliverToPack(listOf({{206, 0, 1, 1, 1}, {901, 0, 1, 1, 1}, {201, 0, 1, 1, 1}, {905, 0, 1, 1, 1}}));
    // Ordered by tag; the level gifts all take tag 900, and only the first gift's row was made.
    EXPECT_EQ(tagsOf(pack->getItemContainer()), (std::vector<int>{201, 206, 900}));
    const std::vector<eng::Node*> rows(pack->getItemContainer()->getChildren().begin(),
                                       pack->getItemContainer()->getChildren().end());
    for (eng::Node* r : rows) {
        // Turns the tag into the expected place in the list: 201 is 0, 206 is 1 and the shared
        // gift row 900 is 2. With 294 points a row and a margin of 19, the rows stand at x 19, 313
        // and 607.
        const int k = r->getTag() == 201 ? 0 : r->getTag() == 206 ? 1 : 2;
        EXPECT_FLOAT_EQ(r->getPositionX(), 294.f * static_cast<float>(k) + 19);
    }
    EXPECT_NE(row(206)->button("use"), nullptr);
    EXPECT_NE(row(206)->button("give"), nullptr);
    // Rebuilt again: still one level-gift row.
    pack->updateBackpackSV();
    EXPECT_EQ(tagsOf(pack->getItemContainer()), (std::vector<int>{201, 206, 900}));
    // A level gift above the player's level offers no use.
    deliverToPack(listOf({{905, 0, 1, 1, 1}}));
    ASSERT_NE(row(900), nullptr);
    // The button is not made at all here, which differs from buttons that exist but are hidden:
    // code that looks it up has to expect null.
    EXPECT_EQ(row(900)->button("use"), nullptr);
    EXPECT_NE(row(900)->getChildByName("levelTooLow"), nullptr);
    // Gone from the backpack, gone from the list.
    deliverToPack(listOf({{201, 0, 1, 1, 1}}));
    EXPECT_EQ(tagsOf(pack->getItemContainer()), (std::vector<int>{201}));
}

// A cannon item owned has its row in the item list: its upgrade opens the upgrade panel on the
// item's level, and without a next level only the renewal stays.
TEST_F(BackpackTest, ACannonItemsRowOpensTheUpgradePanelOnItsLevel) {
    // An upgrade code is the item id times 100 plus the level, so 302 and 303 are levels 2 and 3
    // of cannon 3. No 304 is registered, which makes level 3 the last one.
    for (int code : {302, 303}) {
        auto* level = new CannonUpgradeConfig();
        level->ItemID = code;
        level->ItemDesc = "level " + std::to_string(code % 100);
        CannonUpgradeList::getInstance()->adopt(level);
    }
    deliverToPack(listOf({{3, 0, 1, 2, 2}, {201, 0, 1, 1, 1}}));
    EXPECT_EQ(tagsOf(pack->getItemContainer()), (std::vector<int>{3, 201}));
    ASSERT_NE(row(3), nullptr);
    ASSERT_NE(row(3)->button("upgrade"), nullptr);
    EXPECT_TRUE(row(3)->button("upgrade")->isVisible());
    EXPECT_NE(row(3)->button("renew"), nullptr);
    row(3)->button("upgrade")->activate();
    run(0.3f);
    auto* upgrade = ctr->find<UpgradeScreen>(UILK_DaoJuUpgradePanel);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(ctr->isLayerActive(UILK_DaoJuUpgradePanel));
    EXPECT_EQ(dynamic_cast<DaoJuUpgradePanel*>(upgrade)->getItemCode(), 302);
    // Opening the upgrade panel closes the backpack, so the test has to open it again before the
    // next part.
    EXPECT_FALSE(pack->isActivate());

    // At its last level the row offers no upgrade.
    ctr->openPanel(UILK_PlayBackpackPanel);
    // An empty list first removes the level 2 row, so the row checked next is built from the level
    // 3 record.
    deliverToPack(listOf({}));
    deliverToPack(listOf({{3, 0, 1, 3, 3}}));
    ASSERT_NE(row(3), nullptr);
    // At the last level the button still exists and is only hidden, so it is looked up first and
    // then asked whether it shows.
    EXPECT_FALSE(row(3)->button("upgrade")->isVisible());
}

TEST_F(BackpackTest, ArrowsShowOnlyWhereTheListGoesOn) {
    // Switches to the item tab, since the arrows follow the tab that is showing.
    pack->xhpBtnBeTouched();
    // Three rows fit in the view, so neither arrow has anything to point to. A fourth row makes
    // the list go on to the right.
    deliverToPack(listOf({{201, 0, 1, 1, 1}, {202, 0, 1, 1, 1}, {203, 0, 1, 1, 1}}));
    EXPECT_FALSE(pack->getLeftArrow()->isVisible());
    EXPECT_FALSE(pack->getRightArrow()->isVisible());
    deliverToPack(listOf({{201, 0, 1, 1, 1}, {202, 0, 1, 1, 1}, {203, 0, 1, 1, 1}, {205, 0, 1, 1, 1}}));
    EXPECT_FALSE(pack->getLeftArrow()->isVisible());
    EXPECT_TRUE(pack->getRightArrow()->isVisible());
    eng::ui::ScrollView* view = pack->getItemView();
    // The smallest offset is the far end of the list. The scroll callback is then called by hand
    // so that the arrows are worked out again for the new position.
    view->setContentOffset(view->minContainerOffset());
    pack->scrollViewDidScroll(view);
    EXPECT_TRUE(pack->getLeftArrow()->isVisible());
    EXPECT_FALSE(pack->getRightArrow()->isVisible());
    // The empty item tab says so.
    deliverToPack(listOf({}));
    EXPECT_TRUE(pack->getEmptyItemsL()->isVisible());
}

TEST_F(BackpackTest, ASwipeOfMoreThan25PointsTurnsTheCannonPage) {
    eng::ui::ScrollView* view = pack->getCannonView();
    // The touch starts well inside the cannon view, given in world coordinates because the
    // dispatcher takes touches in those.
    const eng::Vec2 centre = view->getParent()->convertToWorldSpace(view->getPosition() + eng::Vec2(450, 190));
    // Sends one complete touch, began, moved and ended with the same id, and gives the page index
    // afterwards. A negative distance moves to the left and so turns to the next page.
    auto swipe = [&](float dx) {
        director->getEventDispatcher()->injectTouchBegan(1, centre);
        director->getEventDispatcher()->injectTouchMoved(1, centre + eng::Vec2(dx, 0));
        director->getEventDispatcher()->injectTouchEnded(1, centre + eng::Vec2(dx, 0));
        return pack->getPageIndex();
    };
    EXPECT_EQ(swipe(30), 0); // towards the right on the first page
    // Exactly 25 points is not enough; 26 in the next call is. The two calls pin the limit from
    // both sides.
    EXPECT_EQ(swipe(-25), 0);
    EXPECT_EQ(swipe(-26), 1);
    EXPECT_TRUE(pack->getLeftArrow()->isVisible());
    EXPECT_FALSE(pack->getRightArrow()->isVisible()); // the last page
    EXPECT_EQ(swipe(-60), 1);
    EXPECT_EQ(swipe(26), 0);
    pack->showCannonItemById(3);
    EXPECT_EQ(pack->getPageIndex(), 1);
    // No cannon has the id 77, so the view falls back to the first page instead of staying on the
    // second.
    pack->showCannonItemById(77);
    EXPECT_EQ(pack->getPageIndex(), 0);
}

// Only the shown cannon page runs its live preview: the other cards' waves and shots wait, and
// all of them while the backpack is closed.
TEST_F(BackpackTest, OnlyTheShownCannonPageRunsItsPreview) {
    // The previews need fish to show whether they run. The kinds are registered before
    // updateBackpackSV is called below.
    for (int type : {3, 5, 7, 8, 16}) fh_test::addFishKind(type, 2, 80, 80, 80, 80);
    // Finds the card of an item among the pages and skips children of other types. It gives null
    // when there is none, so the cards are asserted before runs uses them.
    auto card = [&](int item) -> BatteryCellSprite* {
        for (eng::Node* n : pack->getCannonContainer()->getChildren()) {
            auto* c = dynamic_cast<BatteryCellSprite*>(n);
            if (c && c->getItemId() == item) return c;
        }
        return nullptr;
    };
    // Whether a preview moved its fish during a second of frames.
    auto runs = [&](int item) {
        ShowCannonSprite* preview = card(item)->getCard()->getPreview();
        std::vector<eng::Vec2> before;
        for (FishSprite* f : preview->getFishes()) before.push_back(f->getPosition());
        run(1);
        // Without fish a preview would look stopped and the checks for a still page would pass for
        // nothing, so this is reported as a failure.
        if (before.empty()) ADD_FAILURE() << "the preview of item " << item << " has no fish";
        // The list may shrink while the frames run, so the loop stops at the shorter of the two
        // lengths.
        for (size_t i = 0; i < before.size() && i < preview->getFishes().size(); ++i) {
            if (preview->getFishes().at(i)->getPosition() != before[i]) return true;
        }
        return false;
    };
    pack->updateBackpackSV();
    ASSERT_NE(card(2), nullptr);
    ASSERT_NE(card(3), nullptr);
    EXPECT_EQ(pack->getPageIndex(), 0);
    EXPECT_TRUE(card(2)->isPreviewPlaying());
    EXPECT_FALSE(card(3)->isPreviewPlaying());
    EXPECT_TRUE(runs(2));
    EXPECT_FALSE(runs(3));
    pack->showCannonItemById(3);
    EXPECT_FALSE(runs(2));
    EXPECT_TRUE(runs(3));
    // Another tab, and a closed backpack: nothing runs.
    pack->xhpBtnBeTouched();
    EXPECT_FALSE(runs(3));
    // Back on the cannon tab the page is still that of item 3, so its preview goes on and not that
    // of the first page.
    pack->gnpBtnBetouched();
    EXPECT_TRUE(runs(3));
    pack->deactivate();
    run(0.5f);
    EXPECT_FALSE(runs(2));
    EXPECT_FALSE(runs(3));
    // The previews must stop without the panel itself being paused in the scheduler.
    EXPECT_FALSE(director->getScheduler()->isTargetPaused(pack));
    // Opened again, the shown page runs again.
    ctr->openPlayerBackpack(nullptr);
    run(0.2f);
    EXPECT_TRUE(runs(3));
}

TEST_F(BackpackTest, AnItemUseTakesOnePieceAndAChestShowsWhatItHeld) {
    // Two pieces of 201 and one chest cover both outcomes: a count that drops from 2 to 1 and
    // keeps its entry, and a last piece whose row goes away.
    deliverToPack(listOf({{201, 0, 2, 1, 1}, {401, 0, 1, 1, 1}}));
    pack->setLoadingCLActive();
    EXPECT_TRUE(deliverToPack(fake::Frame(44073).user(kMe).u32(201)));
    EXPECT_FALSE(pack->getLoadingCL()->isActivate());
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(201), 1);
    EXPECT_TRUE(deliverToPack(fake::Frame(44073).user(kMe).u32(401)));
    EXPECT_EQ(row(401), nullptr);
    PlayBackpackTipPanel* tip = nullptr;
    // The panel with the chest's contents is added to the scene, not to the backpack, so it is
    // looked for there by type.
    for (eng::Node* n : scene->getChildren()) {
        if (auto* t = dynamic_cast<PlayBackpackTipPanel*>(n)) tip = t;
    }
    ASSERT_NE(tip, nullptr);
    int gold = 0;
    for (eng::Node* n : tip->getIconParent()->getChildren()) {
        if (auto* i = dynamic_cast<PlayBackpackSprite*>(n)) {
            // Adds one for each icon of item 102; the total of 1 below shows that the chest's item
            // appears once, with its count on the label and not as 5000 icons.
            gold += i->getItemId() == 102;
            EXPECT_EQ(i->getCntL()->getString(), "5000");
        }
    }
    EXPECT_EQ(gold, 1);
    // A refused use leaves the backpack as it was.
    EXPECT_TRUE(deliverToPack(fake::Frame(44073).user(kMe).u32(201), 9001));
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(201), 1);
}

TEST_F(BackpackTest, AnUpgradeReplyOutsideTheLevelsChangesNothingAndASuccessPaysWithDiamonds) {
    Player::currentPlayer()->setDimondNum(500);
    auto upgrade = [](uint32_t spent, uint32_t item, uint8_t level) {
        NetCmd_UpgradeCannonReply r;
        r.diamondsSpent = spent;
        r.itemId = item;
        r.newLevel = level;
        return wire::frameOf(r, kMe);
    };
    // Level 11 is out of range. The reply is handled, but no diamonds are taken, a message shows
    // and the backpack closes.
    EXPECT_TRUE(deliverToPack(upgrade(100, 3, 11)));
    EXPECT_EQ(boxText(), "升级数据异常！");
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 500);
    EXPECT_FALSE(pack->isActivate());

    // The backpack is closed by now, and the reply still has to take effect: 500 - 100 leaves 400
    // diamonds, and cannon 3 at level 4 gives the code 304.
    EXPECT_TRUE(deliverToPack(upgrade(100, 3, 4)));
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 400);
    EXPECT_EQ(pack->getUpgradedCode(), 304);
    dropMessageBox();
    EXPECT_TRUE(deliverToPack(fake::Frame(44086).user(kMe), 9124));
    EXPECT_EQ(messageBox()->getTipPanelType(), TipPanelType_OKAtOnce);
    dropAllBoxes();
    // Any other refusal shows its code; a body too short for the reply is dropped.
    fake::Bytes cut = upgrade(100, 3, 5);
    cut.resize(cut.size() - 1);
    // Both replies carry level 5 and a price of 100, so applying either would show as 300 diamonds
    // and the code 305. The refusal shows a box; the cut frame shows none but still counts as
    // handled.
    for (auto [frame, status, shown] :
         {std::tuple{upgrade(100, 3, 5), 9001u, "系统繁忙，请联系客服!(9001)"}, std::tuple{cut, 0u, ""}}) {
        SCOPED_TRACE(status);
        EXPECT_TRUE(deliverToPack(frame, status));
        EXPECT_EQ(lastBoxText(), shown);
        EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 400);
        EXPECT_EQ(pack->getUpgradedCode(), 304);
        dropAllBoxes();
    }
}

// At a table the upgrade shows the diamonds left on my seat and, for a cannon the backpack holds
// with time left, takes the upgraded cannon up at its new level.
TEST_F(BackpackTest, AnUpgradeSuccessAtATableUpdatesMySeatAndTakesUpTheUpgradedCannon) {
    Player* me = Player::currentPlayer();
    me->setDimondNum(500);
    // The cannon is put into the player's backpack directly, without a list reply, before the
    // table opens.
    me->addBackpackNewsToVec(3, 1, 3600, 10, 3);
    GameFishingLayer* table = openTable(1);
    ASSERT_NE(table, nullptr);
    CannonSprite* mine = table->getMyCannon();
    ASSERT_NE(mine, nullptr);
    ctr->openPanel(UILK_PlayBackpackPanel);
    NetCmd_UpgradeCannonReply r;
    r.diamondsSpent = 100;
    r.itemId = 3;
    r.newLevel = 4;
    EXPECT_TRUE(deliverToPack(wire::frameOf(r, kMe)));
    EXPECT_EQ(me->getDimondNum(), 400);
    // The seat is compared by cannon type, while the reply names an item id, so the item has to be
    // converted first.
    EXPECT_EQ(static_cast<int>(mine->getCannonType()), CannonTypes::typeOfItem(3));
    EXPECT_EQ(mine->getCannonlevel(), 4);
    EXPECT_EQ(pack->getUpgradedCode(), 304);
    table->deactivate();
}

TEST_F(BackpackTest, IconsAndTheItemsReceivedPanel) {
    PlayBackpackSprite* gift = PlayBackpackSprite::createWithItemId(901, true, false);
    ASSERT_NE(gift, nullptr);
    bool levelShown = false;
    // The level label is not a direct child of the icon but sits one node further down, so each
    // child is searched for it.
    for (eng::Node* n : gift->getChildren()) {
        if (auto* l = n->getChildByName<eng::Label*>("level")) levelShown = l->getString() == "等级 1";
    }
    EXPECT_TRUE(levelShown);
    PlayBackpackSprite* crab = PlayBackpackSprite::createWithItemId(510, false, false);
    ASSERT_NE(crab, nullptr);
    EXPECT_NE(crab->getChildByTag(PlayBackpackSprite::kFishTag), nullptr);
    // An id without a registered item gives null instead of an empty icon, so callers have to
    // check the result.
    EXPECT_EQ(PlayBackpackSprite::createWithItemId(999, true, false), nullptr);

    // Four or more in a scroll view, the special mark on the items that come twice.
    PlayBackpackTipPanel* four = PlayBackpackTipPanel::activateWithItemIds({1, 2, 1, 3}, {1, 1, 1, 1}, {});
    ASSERT_NE(four, nullptr);
    ASSERT_NE(four->getScrollView(), nullptr);
    std::vector<bool> marks;
    for (eng::Node* n : four->getIconParent()->getChildren()) {
        marks.push_back(dynamic_cast<PlayBackpackSprite*>(n)->getSpecialAwardsIcon()->isVisible());
    }
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true, false}));
    // Trophies received raise the player's count, with fewer than four items only, and the open
    // match panel's bar shows them.
    TrophyBar* bar = TrophyBar::create();
    scene->addChild(bar);
    ctr->insertLayerToMap(UILK_BiSaiChooseRoomPanel, bar);
    bar->activate();
    Player::currentPlayer()->setJiangBeiNum(1);
    // Item 104 raises the count by its amount, 1 + 5 = 6. The unknown item 999 beside it does not
    // keep the panel from opening.
    PlayBackpackTipPanel* trophies = PlayBackpackTipPanel::activateWithItemIds({104, 999}, {5, 1}, {1, 0});
    EXPECT_EQ(trophies->getScrollView(), nullptr);
    EXPECT_EQ(Player::currentPlayer()->getJiangBeiNum(), 6);
    EXPECT_EQ(bar->bars, 1);
    // Takes the bar out of the registry again before the next panel opens.
    ctr->deleteLayerFromMapByKey(UILK_BiSaiChooseRoomPanel);
    // The same five trophies among four items leave the count at 6, where counting them again
    // would give 11.
    PlayBackpackTipPanel::activateWithItemIds({104, 1, 2, 3}, {5, 1, 1, 1}, {});
    EXPECT_EQ(Player::currentPlayer()->getJiangBeiNum(), 6);
    // A touch anywhere leaves it open; its close button closes it.
    auto openPanels = [&] {
        int n = 0;
        for (eng::Node* node : scene->getChildren()) n += dynamic_cast<PlayBackpackTipPanel*>(node) != nullptr;
        return n;
    };
    // Each activateWithItemIds call adds a panel of its own and does not replace the one before:
    // the three calls above leave three open.
    EXPECT_EQ(openPanels(), 3);
    tap(5, 5);
    run(0.3f);
    EXPECT_EQ(openPanels(), 3);
    trophies->afterScale();
    run(0.3f);
    EXPECT_EQ(openPanels(), 2);
}

TEST_F(BackpackTest, AnAssaultCannonNeedsItsGoldAndTheSpinnerWaitsOnlyForASentUse) {
    text(1501, "金币不足");
    deliverToPack(listOf({{510, 0, 1, 1, 1}, {201, 0, 1, 1, 1}}));
    // One gold short: charm 5 * 180 = 900 is needed and the player has 899.
    Player::currentPlayer()->setGameGold(5 * 180 - 1);
    row(510)->useBtnTouched(nullptr);
    EXPECT_EQ(boxText(), "金币不足");
    EXPECT_EQ(messageBox()->getTipPanelType(), TipPanelType_OKAtOnce);
    EXPECT_FALSE(pack->getLoadingCL()->isActivate());
    // The refusal must happen before anything is sent. Checking that no request went out comes
    // first, because the next use does send one.
    EXPECT_EQ(settledCount(44073), 0);
    row(201)->useBtnTouched(nullptr);
    EXPECT_TRUE(pack->getLoadingCL()->isActivate());
    ASSERT_TRUE(waitFor(44073, 1));
    EXPECT_EQ(server.last(44073).raw, fake::Frame(44073).user(kMe).u32(201).build());
}

// --- the real-prize claim form -----------------------------------------------------------------------

class PrizeFormTest : public BackpackTest {
protected:
    void SetUp() override {
        BackpackTest::SetUp();
        // Each text is replaced by its own id, so a failed check names the message that was shown.
        for (int id : {34, 465, 11034, 11038, 11048, 11049}) text(id, ("text" + std::to_string(id)).c_str());
        auto* symbol = new SpecificSymbolConfig();
        // Makes "!" a forbidden symbol, which the claim test uses as a name that is not empty and
        // still refused.
        symbol->Words = "!";
        SpecificSymbolList::getInstance()->adopt(symbol);
        deliverToPack(listOf({{701, 0, 1, 1, 1}}));
        ASSERT_NE(row(701), nullptr);
        // The form is opened from the voucher's row, so the voucher has to be in the backpack
        // first and the claim later carries its id, 701.
        row(701)->duihuanBtnTouched(nullptr);
        form = ctr->find<SWDHPanel>(UILK_SWDHPanel);
        ASSERT_NE(form, nullptr);
        run(0.2f);
    }
    // Types into the name box as the soft keyboard would.
    void typeName(const std::string& s) {
        eng::ui::EditBox* box = form->getNameBox();
        // The box has to be attached to the keyboard before text is inserted, so that the text
        // goes in as typed input.
        box->attachWithIME();
        box->insertText(s.data(), s.size());
    }
    void fill(const std::string& name, const std::string& mobile, const std::string& mail) {
        form->getNameBox()->setText(name);
        form->getMobileField()->setTextWithoutDel(mobile.c_str());
        form->getMailField()->setTextWithoutDel(mail.c_str());
    }

    SWDHPanel* form = nullptr;
};

TEST_F(PrizeFormTest, TheNameKeepsAtMostFifteenBytesWhileTyping) {
    // Each of these characters takes three bytes in UTF-8, so five of them fill the 15 bytes
    // exactly. The sixth is refused whole, never cut in the middle.
    typeName("张三李四王");
    EXPECT_EQ(form->getNameBox()->getText(), "张三李四王");
    typeName("六"); // the sixth character makes 18 bytes
    EXPECT_EQ(form->getNameBox()->getText(), "张三李四王");
}

TEST_F(PrizeFormTest, EachCheckStopsTheClaimWithItsTextAndAValidClaimFitsItsFields) {
    // Each entry spoils one field and leaves the others valid, so the text shown belongs to that
    // check. The mobile number fails on a first digit of 2 and on ten digits instead of eleven;
    // the mail has one text for being empty and another for lacking the @ sign.
    const struct {
        const char* name;
        const char* mobile;
        const char* mail;
        const char* text;
        bool nameCleared;
    } refused[] = {
        {"", "13800138000", "a@b.c", "text11034", true},   {"!", "13800138000", "a@b.c", "text11034", true},
        {"张三", "23800138000", "a@b.c", "text34", false}, {"张三", "1380013800", "a@b.c", "text34", false},
        {"张三", "13800138000", "", "text11038", false},   {"张三", "13800138000", "ab.c", "text465", false},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        dropMessageBox();
        fill(r.name, r.mobile, r.mail);
        form->confirmTouched(nullptr);
        EXPECT_EQ(boxText(), r.text);
        // A refused name is wiped from its box, while a fault in the mobile number or the mail
        // leaves the name for the player to keep.
        EXPECT_EQ(form->getNameBox()->getText().empty(), r.nameCleared || std::strlen(r.name) == 0);
    }
    // None of the refused entries may have reached the server, so the first claim seen below is
    // the valid one.
    EXPECT_EQ(settledCount(44122), 0);

    dropMessageBox();
    fill("张三", "13800138000", "a@b.c");
    form->confirmTouched(nullptr);
    ASSERT_TRUE(waitFor(44122, 1));
    fake::Frame claim(44122);
    // The texts go out in fields of fixed width. The body is 4 + 4 + 32 + 15 + 192 = 247 bytes,
    // and with the 14 bytes ahead of it the frame comes to 261.
    claim.user(kMe).u32(701).u32(1).text("张三", 32).text("13800138000", 15).text("a@b.c", 192);
    EXPECT_EQ(server.last(44122).raw, claim.build());
    EXPECT_EQ(server.last(44122).raw.size(), 261u);

    // Refused by the server: the form stays for another try.
    MsgParam refusal{kMe, 9144, nullptr, 0, hall};
    EXPECT_TRUE(form->onMessage(44122, refusal));
    EXPECT_EQ(boxText(), "text11049");
    EXPECT_TRUE(form->isActivate());
    MsgParam busy{kMe, 9001, nullptr, 0, hall};
    EXPECT_TRUE(form->onMessage(44122, busy));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(9001)");
    EXPECT_TRUE(form->isActivate());
    dropAllBoxes();
    // Accepted: the voucher leaves the backpack and its row the list, and the form closes.
    MsgParam ok{kMe, 0, nullptr, 0, hall};
    EXPECT_TRUE(form->onMessage(44122, ok));
    EXPECT_EQ(boxText(), "text11048");
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(701), 0);
    EXPECT_EQ(row(701), nullptr);
    EXPECT_EQ(ctr->getLayerByKey(UILK_SWDHPanel), nullptr);
    MsgParam other{kMe, 0, nullptr, 0, hall};
    EXPECT_FALSE(form->onMessage(44073, other));
}

} // namespace

namespace {

// The backpack over a table pauses the table's leave countdown; closing it resumes the countdown
// from where it stood, not from 60.
TEST_F(BackpackTest, ClosingTheBackpackAtATableResumesTheLeaveCountdown) {
    // The fixture opened the backpack, so it is closed before the table opens; otherwise the
    // countdown would not start from a table left to itself.
    pack->deactivate();
    run(0.3f);
    GameFishingLayer* table = openTable(1);
    ASSERT_NE(table, nullptr);
    // Finds the seconds among the tip's labels as the one whose text starts with a digit, and
    // gives an empty string when there is none.
    auto countdown = [&] {
        for (eng::Node* n : table->getLeftGameTipBg()->getChildren()) {
            auto* l = dynamic_cast<eng::Label*>(n);
            // The cast matters because bytes of Chinese text can be negative as plain char, and
            // isdigit is undefined for such values.
            if (l && !l->getString().empty() && std::isdigit(static_cast<unsigned char>(l->getString()[0])))
                return l->getString();
        }
        return std::string();
    };
    // Only the clock is moved here; the tip comes up in the frames run after it.
    eng::Clock::advanceMillis(61000); // idle past a minute: the leave tip shows
    run(1.0f);
    ASSERT_TRUE(table->getLeftGameTipBg()->isVisible());
    ASSERT_EQ(countdown(), "60");
    run(10.0f);
    EXPECT_EQ(countdown(), "50");
    ctr->openPlayerBackpack(nullptr);
    // Five seconds pass under the open backpack and the countdown stays at 50. Three more after
    // closing give 47; without the pause it would read 42, and after a restart 57.
    run(5);
    EXPECT_EQ(countdown(), "50");
    pack->deactivate();
    run(3.0f);
    EXPECT_EQ(countdown(), "47");
}

} // namespace

namespace {

// Away from a table the go-crab button closes the backpack and starts a game through the lobby's
// quick start; the table it leads to opens the crab game.
TEST_F(BackpackTest, TheGoCrabButtonInTheLobbyStartsAGame) {
    ASSERT_NE(ctr->panelAt(UILK_ChooseRoomLayer), nullptr);
    // Requests of this kind may already have been sent, so the test waits for one more than the
    // count before the press.
    const int before = server.count(44063);
    pack->getCrabBtn()->activate();
    EXPECT_TRUE(ctr->getIsGoGameByBackpack());
    EXPECT_TRUE(waitFor(44063, before + 1));
    // Clears the flag that the button set, so that it does not stay on the controller after the
    // test.
    ctr->setIsGoGameByBackpack(false);
}

} // namespace
