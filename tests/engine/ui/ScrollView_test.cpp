#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace eng;
using namespace eng::ui;

namespace {

using Scroll = ScrollView::EventType;

// Counts the delegate's notices and keeps the listener's events with the offset at each.
struct Watcher : ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView* view) override {
        ++didScroll;
        seen.push_back(view->getContentOffset());
    }
    int didScroll = 0;
    std::vector<Vec2> seen;
    std::vector<Scroll> events;
    int count(Scroll e) const {
        int n = 0;
        for (Scroll x : events) n += x == e;
        return n;
    }
};

// A 200x100 vertical view with its corner at (100, 100) over a 200x400 container: the top of the
// container shows at offset (0, -300), its bottom at (0, 0).
class ScrollViewTest : public fh_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = ScrollView::create(Size(200, 100));
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setInnerContainerSize(Size(200, 400));
        view->setPosition(Vec2(100, 100));
        view->setDelegate(&watcher);
        view->addEventListener([this](Ref*, Scroll e) { watcher.events.push_back(e); });
        scene->addChild(view);
    }
    void TearDown() override {
        view->setDelegate(nullptr);
        UiTest::TearDown();
    }
    void forget() {
        watcher.didScroll = 0;
        watcher.seen.clear();
        watcher.events.clear();
    }

    ScrollView* view = nullptr;
    Watcher watcher;
};

TEST_F(ScrollViewTest, EverySetOffsetSendsTheNoticeAndArrivingAtAnEndSaysWhich) {
    view->setContentOffset(Vec2(0, -50));
    view->setContentOffset(Vec2(0, -50)); // the same offset again: still a notice
    EXPECT_EQ(watcher.didScroll, 2);
    EXPECT_EQ(watcher.count(Scroll::SCROLLING), 2);

    forget();
    view->setContentOffset(Vec2(0, -300));
    view->setContentOffset(Vec2(0, -300));
    EXPECT_EQ(watcher.events, (std::vector<Scroll>{Scroll::SCROLLING, Scroll::SCROLL_TO_TOP, Scroll::SCROLLING}))
        << "the top is reported on arrival only";
    forget();
    view->jumpToBottom();
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(watcher.events, (std::vector<Scroll>{Scroll::SCROLLING, Scroll::SCROLL_TO_BOTTOM}));
    view->jumpToTop();
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetMovesOverFramesWithANoticeEachFrame) {
    view->setContentOffset(Vec2(0, -300), true);
    EXPECT_EQ(watcher.didScroll, 0) << "nothing moves before the next frame";
    EXPECT_TRUE(view->isAnimating());

    const int frames = static_cast<int>(ScrollView::kAnimationDuration / 0.025f + 0.5f); // 6
    step(frames);
    ASSERT_EQ(watcher.didScroll, frames);
    for (int i = 1; i < frames; ++i) EXPECT_LT(watcher.seen[i].y, watcher.seen[i - 1].y) << "frame " << i;
    EXPECT_GT(watcher.seen[0].y, -300);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(watcher.count(Scroll::SCROLL_TO_TOP), 1);

    step(5);
    EXPECT_EQ(watcher.didScroll, frames) << "the animation is over";

    forget();
    view->setContentOffset(Vec2(0, -100), true);
    step(2);
    view->setContentOffset(Vec2(0, -20)); // a set offset stops the animation
    step(5);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -20));
    EXPECT_EQ(watcher.didScroll, 3);
}

TEST_F(ScrollViewTest, WithoutBounceOffsetsStayBetweenTheMinimumAndMaximum) {
    struct Case {
        Size container;
        Vec2 asked, kept;
    };
    const Case cases[] = {
        {{200, 400}, {0, 50}, {0, 0}},
        {{200, 400}, {0, -500}, {0, -300}},
        {{200, 400}, {30, -100}, {0, -100}}, // no room sideways
        {{500, 400}, {-400, 0}, {-300, 0}},
        // A container lower than the view moves between its top and bottom places.
        {{200, 60}, {0, 100}, {0, 40}},
        {{200, 60}, {0, -10}, {0, 0}},
    };
    view->setBounceEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(toString(c.container) + " " + toString(c.asked));
        view->setInnerContainerSize(c.container);
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.kept);
    }
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, 40)) << "the top place of a low container is above 0";

    view->setInnerContainerSize(Size(200, 400));
    view->setContentOffset(Vec2(0, -1000), true);
    step(10);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300)) << "an animated target is kept inside too";

    view->setBounceEnabled(true);
    view->setContentOffset(Vec2(0, 50));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 50)) << "with bounce code may set any offset";
}

TEST_F(ScrollViewTest, ADragMovesTheContainerAlongTheDirectionPastTheThreshold) {
    view->jumpToTop();
    forget();
    touches()->injectTouchBegan(1, Vec2(150, 150));
    touches()->injectTouchMoved(1, Vec2(152, 156)); // within the threshold
    EXPECT_EQ(watcher.didScroll, 0);
    EXPECT_FALSE(view->isDragging());
    touches()->injectTouchMoved(1, Vec2(170, 180));
    touches()->injectTouchMoved(1, Vec2(190, 210));
    touches()->injectTouchEnded(1, Vec2(190, 210));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -240)) << "the content follows the finger up, not sideways";
    EXPECT_EQ(watcher.didScroll, 2);
    step(10);
    EXPECT_EQ(watcher.didScroll, 2) << "inside the ends nothing slides afterwards";
}

TEST_F(ScrollViewTest, ADragPastAnEndSlidesBackOverFrames) {
    drag(Vec2(150, 150), Vec2(150, 200)); // at the bottom: pulls the content 50 points up, past the end
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 50));
    forget();
    step(6);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(watcher.didScroll, 6);
    EXPECT_EQ(watcher.count(Scroll::SCROLL_TO_BOTTOM), 1);

    view->setBounceEnabled(false);
    forget();
    drag(Vec2(150, 150), Vec2(150, 200));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0)) << "without bounce the drag stops at the end";
    step(6);
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(ScrollViewTest, AWidgetUnderADraggingFingerLetsGoWithoutAClick) {
    addFrame("row.png", 200, 50);
    Button* row = Button::create("row.png", "", "", TextureResType::PLIST);
    row->setPosition(Vec2(100, 375)); // the top row: on the screen at y 150..200 when at the top
    view->getContainer()->addChild(row);
    view->jumpToTop();
    std::string log;
    row->addTouchEventListener([&](Ref*, Widget::TouchEventType t) {
        log += t == Widget::TouchEventType::ENDED ? "ended " : t == Widget::TouchEventType::CANCELED ? "canceled " : "";
    });
    row->addClickEventListener([&](Ref*) { log += "click "; });

    tap(Vec2(200, 175));
    EXPECT_EQ(log, "ended click ");

    log.clear();
    drag(Vec2(200, 155), Vec2(200, 195)); // the row moves with the finger, which stays on it
    EXPECT_EQ(log, "canceled ") << "the view took the finger over";
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -260));
    view->jumpToTop();

    log.clear();
    view->setTouchEnabled(false);
    drag(Vec2(200, 190), Vec2(200, 160));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300)) << "touch off: a drag on a row scrolls nothing";
    EXPECT_EQ(log, "ended click ");
}

TEST_F(ScrollViewTest, TheScreenBelowStillSeesTapsOnTheView) {
    Node* panel = Node::create();
    scene->addChild(panel, -1);
    int seen = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++seen;
        return true;
    };
    touches()->addEventListenerWithSceneGraphPriority(l, panel);
    tap(Vec2(150, 150));
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(view->isTracking());
}

// Rows of 100x40 at container heights 50, 105, 150 and 250, each a menu item or a button, over a
// panel that takes every touch no row takes. At offset (0, -100) the window shows container y
// 100..200 at screen y 100..200: the first row lies below the window, the second straddles its
// bottom edge (screen y 85..125), the third is inside and the fourth above.
TEST_F(ScrollViewTest, OnlyTheWindowsPartOfARowTakesTouches) {
    struct Tap {
        float y;
        const char* taken; // the row's name, or "panel"
    };
    const Tap taps[] = {
        // screen y
        {50, "panel"},   // a row below the window
        {95, "panel"},   // the straddling row's part under the window's edge
        {115, "edge"},   // its part in the window
        {150, "inside"}, // a row in the window
        {250, "panel"},  // a row above the window
    };
    const struct {
        float y;
        const char* name;
    } rows[] = {{50, "below"}, {105, "edge"}, {150, "inside"}, {250, "above"}};

    std::string log;
    Node* panel = Node::create();
    scene->addChild(panel, -1);
    auto* under = EventListenerTouchOneByOne::create();
    under->onTouchBegan = [&](Touch*, Event*) { return true; };
    under->onTouchEnded = [&](Touch*, Event*) { log += "panel"; };
    touches()->addEventListenerWithSceneGraphPriority(under, panel);

    for (bool menus : {true, false}) {
        SCOPED_TRACE(menus ? "menu items" : "buttons");
        view->getContainer()->removeAllChildren();
        for (const auto& row : rows) {
            const std::string name = row.name;
            if (menus) {
                auto box = [] {
                    Node* n = Node::create();
                    n->setContentSize(Size(100, 40));
                    return n;
                };
                auto* item = MenuItemSprite::create(box(), box(), [&log, name](Ref*) { log += name; });
                item->setPosition(Vec2(100, row.y));
                Menu* menu = Menu::create(item, nullptr);
                menu->setPosition(Vec2::ZERO);
                view->getContainer()->addChild(menu);
            } else {
                Button* button = Button::create();
                button->ignoreContentAdaptWithSize(false);
                button->setContentSize(Size(100, 40));
                button->setPosition(Vec2(100, row.y));
                button->addClickEventListener([&log, name](Ref*) { log += name; });
                view->getContainer()->addChild(button);
            }
        }
        view->setContentOffset(Vec2(0, -100));
        for (const Tap& t : taps) {
            log.clear();
            tap(Vec2(200, t.y));
            EXPECT_EQ(log, t.taken) << "a tap at screen y " << t.y;
        }

        // A finger that goes down on the straddling row's visible part and slides under the
        // window's edge (less than a drag) lets go of the row.
        log.clear();
        touches()->injectTouchBegan(1, Vec2(200, 104));
        touches()->injectTouchMoved(1, Vec2(200, 96));
        touches()->injectTouchEnded(1, Vec2(200, 96));
        EXPECT_EQ(log, "");
    }
}

} // namespace
