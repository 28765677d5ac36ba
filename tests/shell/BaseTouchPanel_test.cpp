// The modal panel base, driven through injected touches: taps outside close it, touches on an open
// panel never reach what lies below, and a closed panel lets them through.
#include "shell/ShellTest.h"

#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "shell/BaseTouchPanel.h"

using namespace fh_test;

namespace {

// A panel with a 400x300 window in the middle of the 1280x720 screen: x 440..840, y 210..510.
class WindowPanel : public BaseTouchPanel {
public:
    static WindowPanel* create() { return eng::createNode<WindowPanel>(); }
    bool init() override {
        if (!BaseTouchPanel::init()) return false;
        setShowSize(eng::Size(400, 300));
        return true;
    }
    void afterScale() override {
        ++closings;
        BaseTouchPanel::afterScale();
    }
    int closings = 0;
};

// A panel that also hears the hall session's messages.
class DelegatePanel : public WindowPanel, public CDrenakServerDelg {
public:
    static DelegatePanel* create() { return eng::createNode<DelegatePanel>(); }
};

class BaseTouchPanelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Whatever lies below the panels: counts the touches that reach it.
        below = eng::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            ++belowTouches;
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);
    }

    template <class Panel = WindowPanel>
    Panel* openPanel(int openActionType = 0) {
        Panel* panel = Panel::create();
        scene->addChild(panel, 3);
        panel->setOpenActionType(openActionType);
        panel->activate();
        run(0.5f);
        return panel;
    }

    size_t closeSounds() const {
        size_t n = 0;
        for (const std::string& file : effects()) n += file == writable("close_wnd.ogg");
        return n;
    }

    eng::EventListenerTouchOneByOne* below = nullptr;
    int belowTouches = 0;
};

} // namespace

TEST_F(BaseTouchPanelTest, TapOutsideTheWindowClosesThePanel) {
    WindowPanel* panel = openPanel();
    eng::RefPtr<WindowPanel> keep(panel);

    tap(640, 360); // inside
    run(0.5f);
    EXPECT_TRUE(panel->isActivate());
    EXPECT_TRUE(inScene(panel));

    tap(100, 100);                    // outside
    EXPECT_TRUE(panel->isActivate()); // still closing
    run(0.5f);
    EXPECT_FALSE(panel->isActivate());
    EXPECT_FALSE(inScene(panel));
    EXPECT_EQ(panel->getTouchListener(), nullptr);
    EXPECT_EQ(closeSounds(), 1u);
    EXPECT_EQ(belowTouches, 0); // both taps were swallowed

    tap(100, 100); // the panel is gone: the touch reaches what lies below
    EXPECT_EQ(belowTouches, 1);
}

TEST_F(BaseTouchPanelTest, WithOutsideCloseOffTapsAreSwallowedAndNothingCloses) {
    WindowPanel* panel = openPanel();
    panel->setIsCloseTouchInOutsize(false);
    tap(100, 100);
    run(0.5f);
    EXPECT_TRUE(panel->isActivate());
    EXPECT_EQ(belowTouches, 0);
    EXPECT_EQ(closeSounds(), 0u);
}

TEST_F(BaseTouchPanelTest, APanelWithoutShowSizeClosesOnAnyTap) {
    auto* panel = eng::createNode<WindowPanel>();
    eng::RefPtr<WindowPanel> keep(panel);
    panel->setShowSize(eng::Size::ZERO);
    scene->addChild(panel);
    panel->activate();
    run(0.5f);
    tap(600, 300); // inside any window a panel would have
    run(0.5f);
    EXPECT_EQ(panel->closings, 1);
}

TEST_F(BaseTouchPanelTest, ATapDuringTheClosingAnimationClosesAgain) {
    WindowPanel* panel = openPanel();
    eng::RefPtr<WindowPanel> keep(panel);
    tap(100, 100);
    run(0.05f);
    tap(100, 100);
    run(0.5f);
    EXPECT_EQ(closeSounds(), 2u);
    EXPECT_EQ(panel->closings, 1); // the second close restarted the animation
    EXPECT_FALSE(inScene(panel));
}

TEST_F(BaseTouchPanelTest, AClosedPanelDoesNotTakeTouches) {
    WindowPanel* panel = WindowPanel::create();
    scene->addChild(panel);
    tap(640, 360); // never opened
    EXPECT_EQ(belowTouches, 1);
    EXPECT_EQ(panel->closings, 0);
}

TEST_F(BaseTouchPanelTest, ADragCountsFromMoreThanFifteenPoints) {
    WindowPanel* panel = openPanel();
    eng::EventDispatcher* events = director->getEventDispatcher();
    const struct {
        float distance;
        bool moved;
    } cases[] = {{15.f, false}, {15.01f, true}, {3.f, false}};
    for (const auto& c : cases) {
        events->injectTouchBegan(1, eng::Vec2(600, 300));
        events->injectTouchMoved(1, eng::Vec2(600 + c.distance, 300));
        EXPECT_EQ(panel->getIsMoved(), c.moved) << c.distance;
        events->injectTouchEnded(1, eng::Vec2(600, 300)); // inside: stays open
        EXPECT_FALSE(panel->getIsMoved());
    }
    EXPECT_TRUE(panel->isActivate());
}

TEST_F(BaseTouchPanelTest, OnlyOpenActionTypeOneBounces) {
    const struct {
        int type;
        float scaleAt200ms;
    } cases[] = {{0, 1.0f}, {2, 1.0f}, {7, 1.0f}, {1, 1.36f}};
    for (const auto& c : cases) {
        WindowPanel* panel = WindowPanel::create();
        scene->addChild(panel);
        panel->setOpenActionType(c.type);
        panel->activate();
        EXPECT_FLOAT_EQ(panel->getContentNode()->getScale(), 0.01f);
        run(0.2f);
        EXPECT_NEAR(panel->getContentNode()->getScale(), c.scaleAt200ms, 0.01) << c.type;
        run(1.0f);
        EXPECT_NEAR(panel->getContentNode()->getScale(), 1.0f, 1e-4) << c.type;
    }
}

TEST_F(BaseTouchPanelTest, SideBandsOfAWideScreenCountAsOutside) {
    director->setFrameSize(2340, 1080);
    ctr->setScreenSize(); // design 1560x877.5, the content box 1280x720 in its middle
    WindowPanel* panel = openPanel();
    eng::RefPtr<WindowPanel> keep(panel);
    const eng::Rect dim = panel->getBoundingBox();
    EXPECT_NEAR(dim.getMinX(), 140, 0.01);
    EXPECT_NEAR(dim.size.width, 1280, 0.01);

    tap(780, 438); // the middle of the window
    run(0.5f);
    EXPECT_TRUE(panel->isActivate());
    tap(60, 438); // in the left band, not dimmed
    run(0.5f);
    EXPECT_FALSE(panel->isActivate());
    EXPECT_EQ(belowTouches, 0);
}

TEST_F(BaseTouchPanelTest, ClosingLeavesTheHallSessionsDelegates) {
    DelegatePanel* panel = openPanel<DelegatePanel>();
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    hall->addMessageDelegate(panel);
    ASSERT_EQ(hall->getDelegateCount(), 2u);

    panel->deactivate();
    run(0.5f);
    EXPECT_EQ(hall->getDelegateCount(), 1u);
}
