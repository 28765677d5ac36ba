/*
 * Checks a list that stacks its items, scrolls them and keeps track of a selected one. Rows are
 * added to a 300x200 view, and the tests compare their order, the size and offset of the inner
 * container and the positions that follow from them. Taps and drags run through the UI fixture,
 * and a listener turns the selection events into a string. Positions count from the bottom, so the
 * first row of a vertical list has the highest y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

using namespace eng;
using namespace eng::ui;

namespace {

using Selection = ListView::EventType;

// A 300x200 vertical list with its corner at (100, 100).
class ListViewTest : public fh_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        list = ListView::create();
        list->setContentSize(Size(300, 200));
        list->setPosition(Vec2(100, 100));
        // The index is read from the list while the event is being told, so a text such as "start1
        // " also proves that the selection was updated before the listener ran.
        list->addEventListener([this](Ref*, Selection e) {
            events += e == Selection::ON_SELECTED_ITEM_START ? "start" : "end";
            events += std::to_string(list->getCurSelectedIndex()) + " ";
        });
        scene->addChild(list);
    }

    // A 300x`h` row named `name`, its anchor at its centre.
    static Layout* row(const std::string& name, float h = 50) {
        Layout* r = Layout::create();
        r->setContentSize(Size(300, h));
        // With the anchor in the middle, the positions checked below are the centres of the rows.
        r->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        r->setName(name);
        return r;
    }
    std::string order() const {
        // Joins the names without a separator, which stays readable because the tests that use it
        // give one-letter names.
        std::string out;
        for (Widget* w : list->getItems()) out += w->getName();
        return out;
    }

    ListView* list = nullptr;
    std::string events;
};

TEST_F(ListViewTest, InsertAndRemoveKeepTheOrderAsked) {
    list->pushBackCustomItem(row("a"));
    list->pushBackCustomItem(row("c"));
    list->insertCustomItem(row("b"), 1);
    list->insertCustomItem(row("0"), 0);
    list->insertCustomItem(row("z"), 99); // past the end: appended
    EXPECT_EQ(order(), "0abcz");

    // Index 2 of "0abcz" is "b".
    list->removeItem(2);
    EXPECT_EQ(order(), "0acz");
    list->removeLastItem();
    EXPECT_EQ(order(), "0ac");
    list->removeItem(7);
    list->removeItem(-1);
    EXPECT_EQ(order(), "0ac") << "indexes outside the list remove nothing";
    EXPECT_EQ(list->getItem(3), nullptr);
    // The removed rows must have left the container too, not only the list of items.
    EXPECT_EQ(list->getContainer()->getChildrenCount(), 3u);

    Widget* a = list->getItem(1);
    // Pushing a listed item leaves it where it is: "a" does not move to the end.
    list->pushBackCustomItem(a);
    EXPECT_EQ(order(), "0ac") << "an item is in the list once";

    list->removeAllItems();
    EXPECT_EQ(order(), "");
    EXPECT_EQ(list->getContainer()->getChildrenCount(), 0u);
}

TEST_F(ListViewTest, ItemsStackFromTheTopWithTheMarginAndTheTopStaysInView) {
    list->setItemsMargin(10);
    for (const char* n : {"a", "b", "c", "d"}) list->pushBackCustomItem(row(n, 60));
    // 4 x 60 + 3 x 10 = 270 high: the container grows past the view and keeps its top in view.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 270));
    // The offset is the view height less the container height, 200 - 270 = -70, which brings the
    // container's top edge to the top of the view.
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -70));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(150, 240)); // centre 30 below the top
    // One row and one margin lower than the first: 240 - 60 - 10 = 170.
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(150, 170));
    EXPECT_EQ(list->getItem(3)->getPosition(), Vec2(150, 30));

    list->jumpToBottom();
    EXPECT_EQ(list->getContentOffset(), Vec2(0, 0));
    list->removeItem(0);
    // The three rows left need 3 x 60 + 2 x 10 = 200, just the height of the view. The new first
    // row has its centre 30 below that top, at 170.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 200)) << "never lower than the view";
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(150, 170));
}

// Items inserted together end where inserting them one by one puts them, and the list shows the
// same part of itself; an item already listed (or none) is passed over.
TEST_F(ListViewTest, ABatchOfItemsIsLaidOutAsOneByOneInserts) {
    // A second list of the same size and margin, filled one by one, supplies the expected layout.
    ListView* single = ListView::create();
    single->setContentSize(Size(300, 200));
    scene->addChild(single);
    for (ListView* l : {list, single}) {
        l->setItemsMargin(10);
        l->pushBackCustomItem(row("a", 60));
        l->pushBackCustomItem(row("d", 60));
    }
    // The null and the item already listed use up no index, so "b" lands at 1 and "c" at 2, just
    // as in the two single inserts. The heights differ so that a wrong order would shift
    // positions.
    list->insertCustomItems({row("b", 40), nullptr, list->getItem(0), row("c", 80)}, 1);
    single->insertCustomItem(row("b", 40), 1);
    single->insertCustomItem(row("c", 80), 2);

    EXPECT_EQ(order(), "abcd");
    EXPECT_EQ(list->getInnerContainerSize(), single->getInnerContainerSize());
    EXPECT_EQ(list->getContentOffset(), single->getContentOffset());
    for (ssize_t i = 0; i < 4; ++i) EXPECT_EQ(list->getItem(i)->getPosition(), single->getItem(i)->getPosition()) << i;
}

TEST_F(ListViewTest, AHorizontalListLinesItemsUpFromTheLeft) {
    list->setDirection(ScrollView::Direction::HORIZONTAL);
    Layout* a = row("a", 40);
    a->setContentSize(Size(120, 40));
    Layout* b = row("b", 40);
    b->setContentSize(Size(200, 40));
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    // The widths add up to 120 + 200 = 320, while the height stays that of the view.
    EXPECT_EQ(list->getInnerContainerSize(), Size(320, 200));
    EXPECT_EQ(a->getPosition(), Vec2(60, 100));
    // The centre lies half its own width past the first item: 120 + 100 = 220.
    EXPECT_EQ(b->getPosition(), Vec2(220, 100));
    list->jumpToRight();
    // Scrolled fully right, the offset is 300 - 320 = -20.
    EXPECT_EQ(list->getContentOffset(), Vec2(-20, 0));
}

TEST_F(ListViewTest, DefaultItemsAreCopiesOfTheModel) {
    list->pushBackDefaultItem();
    EXPECT_EQ(list->getItemCount(), 0u) << "no model, no item";

    Layout* model = row("model", 54);
    // Changed on the model so that the copies can be seen to take over this setting as well as
    // name and size.
    model->setTouchEnabled(true);
    list->setItemModel(model);
    list->pushBackDefaultItem();
    list->insertDefaultItem(0);
    ASSERT_EQ(list->getItemCount(), 2u);
    // The model only serves as the pattern: the listed items are separate objects, different from
    // it and from one another.
    EXPECT_NE(list->getItem(0), model);
    EXPECT_NE(list->getItem(0), list->getItem(1));
    EXPECT_EQ(list->getItem(0)->getName(), "model");
    EXPECT_EQ(list->getItem(0)->getContentSize(), Size(300, 54));
    EXPECT_TRUE(list->getItem(0)->isTouchEnabled());
}

TEST_F(ListViewTest, ATapOnAnItemSelectsItFromStartToEnd) {
    for (const char* n : {"a", "b", "c"}) list->pushBackCustomItem(row(n, 50));
    // Rows on the screen: a at y 250..300, b at 200..250, c at 150..200.
    tap(Vec2(250, 225));
    EXPECT_EQ(events, "start1 end1 ");
    EXPECT_EQ(list->getCurSelectedIndex(), 1);

    events.clear();
    list->getItem(2)->setTouchEnabled(true); // a row that takes touches itself hands them on
    tap(Vec2(250, 175));
    EXPECT_EQ(events, "start2 end2 ");

    events.clear();
    // Still inside the list, which begins at y 100, but the rows end at 150. The earlier selection
    // stays.
    tap(Vec2(250, 120)); // below the last row
    EXPECT_EQ(events, "");
    EXPECT_EQ(list->getCurSelectedIndex(), 2);
}

TEST_F(ListViewTest, ADragStartsASelectionButDoesNotEndIt) {
    for (int i = 0; i < 6; ++i) list->pushBackCustomItem(row(std::to_string(i), 50));
    list->getItem(1)->setTouchEnabled(true);
    drag(Vec2(250, 225), Vec2(250, 265));
    EXPECT_EQ(events, "start1 ");
    // Six rows make 300, so the offset starts at 200 - 300 = -100; dragging up by 40 gives -60.
    // The touch became a scroll, and so no end event follows the start.
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -60)) << "the list scrolled instead";
}

TEST_F(ListViewTest, TheSelectionFollowsItsItemThroughInsertsAndRemovals) {
    for (const char* n : {"a", "b", "c"}) list->pushBackCustomItem(row(n));
    tap(Vec2(250, 175)); // "c"
    ASSERT_EQ(list->getCurSelectedIndex(), 2);
    // A row put in front pushes "c" from 2 to 3; removing "a" at index 1 brings it back to 2. The
    // index changes so that the selected item stays the same.
    list->insertCustomItem(row("x"), 0);
    EXPECT_EQ(list->getCurSelectedIndex(), 3);
    list->removeItem(1);
    EXPECT_EQ(list->getCurSelectedIndex(), 2);
    list->pushBackCustomItem(row("y"));
    EXPECT_EQ(list->getItem(list->getCurSelectedIndex())->getName(), "c");
    // The list is now x, b, c, y, so this removes the selected row itself, and the selection
    // becomes -1 instead of passing to "y".
    list->removeItem(2);
    EXPECT_EQ(list->getCurSelectedIndex(), -1) << "the selected item went";
}

} // namespace
