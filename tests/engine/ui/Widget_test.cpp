/*
 * Sends touches through the event dispatcher to widgets and compares what their callbacks wrote,
 * in order, with an expected string; the later tests check how buttons, image views, texts and
 * sliders take their size and looks from their pictures or text. Widgets have to be in the running
 * scene to get touches, so tests that only read sizes or renderers leave them out of it. Pictures
 * are sprite frames registered under a name first and then asked for by that name with the PLIST
 * type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/events/EventListener.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

using namespace eng;
using namespace eng::ui;

namespace {

// These words make up the expected strings in the tests, so changing one means changing those too.
// A value outside the four cases gives "?", which no expected string holds.
const char* name(Widget::TouchEventType t) {
    switch (t) {
    case Widget::TouchEventType::BEGAN: return "began";
    case Widget::TouchEventType::MOVED: return "moved";
    case Widget::TouchEventType::ENDED: return "ended";
    case Widget::TouchEventType::CANCELED: return "canceled";
    }
    return "?";
}

class WidgetTest : public fh_test::UiTest {
protected:
    // A touch-enabled 50x50 widget centred at (100, 100) that writes its events into `log`.
    Widget* recorder(Node* parent, const std::string& tag = "") {
        Widget* w = Widget::create();
        w->setContentSize(Size(50, 50));
        // With a size of 50 the widget covers 75 to 125 on both axes: (110, 110) is inside it and
        // (300, 300) is not.
        w->setPosition(Vec2(100, 100));
        w->setTouchEnabled(true);
        // The tag is captured by value because the callback runs long after this call, when the
        // caller's string may be gone. It stands before each word, so that several widgets can
        // share one log.
        w->addTouchEventListener([this, tag](Ref*, Widget::TouchEventType t) { log += tag + name(t) + " "; });
        w->addClickEventListener([this, tag](Ref*) { log += tag + "click "; });
        parent->addChild(w);
        return w;
    }

    // A plain node below everything else whose listener claims every touch.
    EventListenerTouchOneByOne* lowerListener() {
        Node* lower = Node::create();
        // The order of -10 puts the node behind the widgets, and scene graph listeners are asked
        // from front to back, so a widget gets each touch first. The node needs no size or
        // position, as its listener makes no hit test.
        scene->addChild(lower, -10);
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            log += "lower ";
            return true;
        };
        touches()->addEventListenerWithSceneGraphPriority(l, lower);
        return l;
    }

    // Shared by the widgets and the lower listener, so the order of the words is the order of the
    // calls across all of them.
    std::string log;
};

TEST_F(WidgetTest, ATapInsideSendsBeganEndedAndAClick) {
    recorder(scene);
    touches()->injectTouchBegan(1, Vec2(100, 100));
    touches()->injectTouchMoved(1, Vec2(110, 110));
    touches()->injectTouchEnded(1, Vec2(110, 110));
    EXPECT_EQ(log, "began moved ended click ");
}

TEST_F(WidgetTest, AFingerLiftedOutsideOrCancelledEndsCanceledWithoutAClick) {
    Widget* w = recorder(scene);
    touches()->injectTouchBegan(1, Vec2(100, 100));
    touches()->injectTouchMoved(1, Vec2(300, 300));
    // The pressed look goes as soon as the finger is outside, but the widget still follows the
    // touch: it logs the move and, on release, canceled in place of ended and click.
    EXPECT_FALSE(w->isHighlighted());
    touches()->injectTouchEnded(1, Vec2(300, 300));
    EXPECT_EQ(log, "began moved canceled ");

    log.clear();
    touches()->injectTouchBegan(2, Vec2(100, 100));
    touches()->injectTouchCancelled(2, Vec2(100, 100));
    EXPECT_EQ(log, "began canceled ");
}

TEST_F(WidgetTest, SwallowingDecidesWhetherTheListenersBelowSeeTheTouch) {
    lowerListener();
    Widget* w = recorder(scene);
    tap(Vec2(100, 100));
    EXPECT_EQ(log, "began ended click ") << "swallowed by default";

    log.clear();
    w->setSwallowTouches(false);
    tap(Vec2(100, 100));
    // The widget is asked first and claims the touch, then passes it on. The lower listener logs
    // only the start of a touch, so the end adds nothing from it.
    EXPECT_EQ(log, "began lower ended click ");

    log.clear();
    tap(Vec2(300, 300));
    EXPECT_EQ(log, "lower ") << "a touch outside the widget is not claimed";
}

TEST_F(WidgetTest, OnlyAnEnabledVisibleTouchableWidgetInsideItsClipClaims) {
    struct Case {
        const char* what;
        bool touchEnabled, enabled, visible, parentEnabled;
        Vec2 clipOrigin; // the clipping parent's corner; its 60x60 box must hold (100, 100)
        bool claims;
    };
    // Each row after the first changes one condition, so a failure points at that condition. A
    // corner at (70, 70) makes the clip box reach from 70 to 130, around the tap at (100, 100);
    // one at (110, 110) starts beyond it.
    const Case cases[] = {
        {"all on", true, true, true, true, {70, 70}, true},
        {"touch off", false, true, true, true, {70, 70}, false},
        {"disabled", true, false, true, true, {70, 70}, false},
        {"hidden", true, true, false, true, {70, 70}, false},
        {"parent widget disabled", true, true, true, false, {70, 70}, false},
        {"clipped away", true, true, true, true, {110, 110}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout* clip = Layout::create();
        clip->setClippingEnabled(true);
        clip->setContentSize(Size(60, 60));
        clip->setPosition(c.clipOrigin);
        clip->setEnabled(c.parentEnabled);
        scene->addChild(clip);
        Widget* w = recorder(clip);
        // The position is relative to the clip: (30, 30) for a corner at (70, 70) and (-10, -10)
        // for (110, 110). The widget thus stays under the tap in every case and only the clip box
        // moves.
        w->setPosition(Vec2(100, 100) - c.clipOrigin); // on the screen at (100, 100)
        // Has to come after recorder(), which turns touches on.
        w->setTouchEnabled(c.touchEnabled);
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
        log.clear();
        tap(Vec2(100, 100));
        EXPECT_EQ(!log.empty(), c.claims) << log;
        // Left in the scene, the claiming widget of the first case would answer the taps of the
        // later ones.
        clip->removeFromParent();
    }
}

TEST_F(WidgetTest, AWidgetTakesTouchesAgainAfterBeingRemovedAndAddedBack) {
    Widget* w = recorder(scene);
    // Once removed, the widget has no parent to hold it, so this reference keeps it alive until it
    // is added back.
    RefPtr<Widget> keep(w);
    w->removeFromParent(); // cleanup drops its listener
    tap(Vec2(100, 100));
    EXPECT_EQ(log, "");
    // Adding it back is enough to get touches again, with no second setTouchEnabled call.
    scene->addChild(w);
    tap(Vec2(100, 100));
    EXPECT_EQ(log, "began ended click ");
}

// --- buttons -------------------------------------------------------------------------------------

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        // The base set-up comes first so that the frames go into the cache of the engine this test
        // uses. All three have the same size, so a change of state leaves the button's size alone.
        WidgetTest::SetUp();
        addFrame("btn_n.png", 80, 40);
        addFrame("btn_s.png", 80, 40);
        addFrame("btn_d.png", 80, 40);
    }
};

TEST_F(ButtonTest, ShowsThePictureOfItsState) {
    Button* b = Button::create("btn_n.png", "btn_s.png", "btn_d.png", TextureResType::PLIST);
    b->setPosition(Vec2(100, 100));
    scene->addChild(b);
    EXPECT_EQ(b->getContentSize(), Size(80, 40)) << "the size follows the normal picture";
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());

    touches()->injectTouchBegan(1, Vec2(100, 100));
    EXPECT_EQ(b->getShownRenderer(), b->getRendererClicked());
    EXPECT_TRUE(b->getRendererClicked()->isVisible());
    EXPECT_FALSE(b->getRendererNormal()->isVisible());
    touches()->injectTouchEnded(1, Vec2(100, 100));
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());

    // Disabling also clears the bright flag, and that is what brings up the disabled picture.
    b->setEnabled(false);
    EXPECT_FALSE(b->isBright());
    EXPECT_EQ(b->getShownRenderer(), b->getRendererDisabled());
    int clicks = 0;
    b->addClickEventListener([&](Ref*) { ++clicks; });
    tap(Vec2(100, 100));
    EXPECT_EQ(clicks, 0) << "a disabled button takes no touches";
}

TEST_F(ButtonTest, AStateWithoutItsOwnPictureShowsTheNormalOne) {
    Button* b = Button::create("btn_n.png", "", "", TextureResType::PLIST);
    b->setPosition(Vec2(100, 100));
    scene->addChild(b);
    touches()->injectTouchBegan(1, Vec2(100, 100));
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
    touches()->injectTouchEnded(1, Vec2(100, 100));
    // Changes the look without disabling the button. With no disabled picture the normal one has
    // to stay visible, or the button would show nothing.
    b->setBright(false);
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
    EXPECT_TRUE(b->getRendererNormal()->isVisible());
}

TEST_F(ButtonTest, AMissingPictureInStrictModeLeavesTheButtonWithoutIt) {
    SpriteFrameCache::setPictureMode(PictureMode::STRICT);
    Button* b = Button::create("nowhere.png", "", "", TextureResType::PLIST);
    ASSERT_NE(b, nullptr);
    // The button exists but has no normal renderer, so code that reads one has to be ready for
    // null. The file name is kept although no picture was found, and the size stays zero.
    EXPECT_EQ(b->getRendererNormal(), nullptr);
    EXPECT_EQ(b->getNormalFile(), "nowhere.png");
    EXPECT_EQ(b->getContentSize(), Size::ZERO);
}

TEST_F(ButtonTest, ScaleNineMakesTheSizeTheButtonsOwn) {
    Button* b = Button::create("btn_n.png", "btn_s.png", "", TextureResType::PLIST);
    b->setContentSize(Size(200, 60));
    EXPECT_EQ(b->getContentSize(), Size(80, 40)) << "a plain button keeps its picture's size";
    b->setScale9Enabled(true);
    // The same request as before, which now counts, because with scale nine the picture is
    // stretched to the button and no longer sets its size.
    b->setContentSize(Size(200, 60));
    EXPECT_EQ(b->getContentSize(), Size(200, 60));
    auto* s9 = dynamic_cast<Scale9Sprite*>(b->getRendererNormal());
    ASSERT_NE(s9, nullptr);
    EXPECT_EQ(s9->getPreferredSize(), Size(200, 60));
    // The middle of the 200x60 button.
    EXPECT_EQ(s9->getPosition(), Vec2(100, 30));
}

TEST_F(ButtonTest, TheTitleSitsInTheMiddleWithItsLooks) {
    Button* b = Button::create("btn_n.png", "", "", TextureResType::PLIST);
    b->setTitleText("OK");
    b->setTitleFontSize(20);
    b->setTitleColor(Color3B::RED);
    Label* title = b->getTitleRenderer();
    EXPECT_EQ(title->getString(), "OK");
    // The middle of the 80x40 picture, whatever the size of the title.
    EXPECT_EQ(title->getPosition(), Vec2(40, 20));
    EXPECT_EQ(title->getTextColor(), Color4B(Color3B::RED));
    EXPECT_EQ(title->getContentSize(), Size(20, 25)) << "two ASCII characters at size 20";
}

TEST_F(ButtonTest, ACloneHasTheSamePicturesTitleAndCallbacks) {
    Layout* model = Layout::create();
    model->setContentSize(Size(120, 50));
    model->setTouchEnabled(true);
    model->setName("row");
    Button* b = Button::create("btn_n.png", "btn_s.png", "", TextureResType::PLIST);
    b->setTitleText("go");
    int clicks = 0;
    // The counter is captured by reference, so a copied callback counts in the same variable. The
    // model is never put in the scene, so the one click at the end can only come from the copy.
    b->addClickEventListener([&](Ref*) { ++clicks; });
    b->setPosition(Vec2(60, 25));
    model->addChild(b);

    auto* copy = dynamic_cast<Layout*>(model->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "row");
    EXPECT_EQ(copy->getContentSize(), Size(120, 50));
    EXPECT_TRUE(copy->isTouchEnabled());
    Button* copied = nullptr;
    for (Node* child : copy->getChildren())
        if (auto* cb = dynamic_cast<Button*>(child)) copied = cb;
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, b);
    EXPECT_EQ(copied->getPressedFile(), "btn_s.png");
    EXPECT_EQ(copied->getTitleText(), "go");
    copy->setPosition(Vec2(300, 300));
    scene->addChild(copy);
    // The copy's corner at (300, 300) plus the button's place in it, (60, 25).
    tap(Vec2(360, 325));
    EXPECT_EQ(clicks, 1);
}

// --- image views and texts -----------------------------------------------------------------------

TEST_F(WidgetTest, AnImageViewIsAsLargeAsItsPictureUntilScaleNine) {
    addFrame("bubble.png", 30, 20);
    ImageView* view = ImageView::create("bubble.png", TextureResType::PLIST);
    EXPECT_EQ(view->getContentSize(), Size(30, 20));
    view->setScale9Enabled(true);
    // The insets leave a border of 5 on each side of the 30x20 picture: 5 + 20 + 5 across and 5 +
    // 10 + 5 down.
    view->setCapInsets(Rect(5, 5, 20, 10));
    view->setContentSize(Size(150, 55));
    EXPECT_EQ(view->getContentSize(), Size(150, 55));
    auto* s9 = dynamic_cast<Scale9Sprite*>(view->getVirtualRenderer());
    ASSERT_NE(s9, nullptr);
    EXPECT_EQ(s9->getPreferredSize(), Size(150, 55));
    EXPECT_EQ(s9->getCapInsets(), Rect(5, 5, 20, 10));
}

TEST_F(WidgetTest, ATextIsAsLargeAsItsTextOrWrapsInItsArea) {
    Text* t = Text::create("ab\xe4\xb8\xad", "Helvetica", 20); // two ASCII characters and one CJK
    EXPECT_EQ(t->getContentSize(), Size(40, 25));
    t->setString("abcdefgh");
    EXPECT_EQ(t->getContentSize(), Size(80, 25));
    // Four characters of 10 fit in a width of 40, so eight take two lines. The area's height of 0
    // leaves the height to the text.
    t->setTextAreaSize(Size(40, 0));
    EXPECT_EQ(t->getContentSize(), Size(40, 50)) << "two lines of 25";
    EXPECT_EQ(t->getVirtualRenderer()->getStringNumLines(), 2);
}

// --- sliders -------------------------------------------------------------------------------------

TEST_F(WidgetTest, ASliderFollowsTheFingerAndReportsOnlyTheFingersChanges) {
    addFrame("bar.png", 200, 20);
    addFrame("ball.png", 20, 20);
    addFrame("ball_s.png", 20, 20);
    Slider* slider = Slider::create("bar.png", "ball.png", TextureResType::PLIST);
    // Gives the held state a ball of its own, so that it can be told from the normal one by its
    // pointer.
    slider->loadSlidBallTextures("", "ball_s.png", "", TextureResType::PLIST);
    slider->loadProgressBarTexture("bar.png", TextureResType::PLIST);
    slider->setPosition(Vec2(200, 100)); // spans x 100..300
    scene->addChild(slider);
    std::vector<int> reported;
    slider->addEventListener([&](Ref*, Slider::EventType) { reported.push_back(slider->getPercent()); });

    slider->setPercent(30);
    EXPECT_TRUE(reported.empty()) << "a percent set from code is not reported";
    // 30 percent of the 200 wide bar is x 60, and y 10 is half its height.
    EXPECT_EQ(slider->getSlidBallRenderer()->getPosition(), Vec2(60, 10));
    EXPECT_FLOAT_EQ(slider->getProgressBarRenderer()->getPercentage(), 30);

    Node* normalBall = slider->getShownBallRenderer();
    ASSERT_NE(normalBall, nullptr);
    touches()->injectTouchBegan(1, Vec2(150, 100));
    EXPECT_NE(slider->getShownBallRenderer(), normalBall) << "the pressed ball shows while held";
    touches()->injectTouchMoved(1, Vec2(150.4f, 100)); // still 25: no report
    touches()->injectTouchMoved(1, Vec2(400, 100));    // past the end: kept at the maximum
    touches()->injectTouchEnded(1, Vec2(400, 100));
    // Pressing at x 150 already moves the slider: (150 - 100) / 200 gives 25. The move to 150.4
    // gives 25.2, which is still 25 as a whole number, and lifting the finger at the end changes
    // nothing, so two reports are left.
    EXPECT_EQ(reported, (std::vector<int>{25, 100}));
    EXPECT_EQ(slider->getShownBallRenderer(), normalBall);

    // The percent stood at 100 after the drag, so lowering the maximum has to pull it down as
    // well.
    slider->setMaxPercent(0);
    EXPECT_EQ(slider->getMaxPercent(), 1) << "never a zero divisor";
    EXPECT_EQ(slider->getPercent(), 1);
}

} // namespace
