// The busy spinner and the touch blocker: their time-outs, what they swallow, and the reconnect
// text that keeps the spinner up a moment longer.
#include "shell/ShellTest.h"

#include "engine/events/EventListener.h"
#include "fishing/table/GameFishingLayer.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingLayer.h"
#include "shell/TipPanel.h"
#include "shell/UILayerKey.h"

using namespace fh_test;

namespace {

// Counts the time-outs it is told of, so a test can tell the delegate's path from the message
// box's.
class Station : public LoadingCircleDelegate {
public:
    void overTime() override { ++timeOuts; }
    int timeOuts = 0;
};

class SpinnerTest : public ShellTest {
protected:
};

} // namespace

TEST_F(SpinnerTest, TimesOutIntoTheMessageThatLeadsBackToTheTitle) {
    // Registered closed, so that the OK at the end can be seen opening it while the open lobby
    // goes.
    PlainScreen* title = addScreen(UILK_TitleLayer, false);
    PlainScreen* lobby = addScreen(UILK_ChooseRoomLayer, true);
    LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer();
    EXPECT_EQ(spinner, ctr->getLoadingCircleLayer());
    EXPECT_FALSE(spinner->isVisible());

    spinner->activateWithTip("正在登录...");
    // The second call comes 30 s in. At the next check 69.9 s have passed since the first call but
    // only 39.9 s since the second, so a spinner that kept its first deadline would already be
    // gone. The 0.2 s after that crosses 40 s.
    run(30.f);
    spinner->activateWithTip("正在登录..."); // the time-out starts again from 40 s
    run(39.9f);
    EXPECT_TRUE(spinner->isActivate());
    EXPECT_EQ(messageBox(), nullptr);
    run(0.2f);
    EXPECT_FALSE(spinner->isActivate());
    EXPECT_FALSE(spinner->isVisible());
    ASSERT_NE(messageBox(), nullptr);
    // The spinner's own wording, not the one of a connection that timed out.
    EXPECT_EQ(messageBox()->getText(), "网络连接超时，请检查网络然后重试");

    // The box needs its opening animation before the tap and its closing one after it; only then
    // are the screens compared.
    run(0.3f);
    tap(640, 230); // OK
    run(0.3f);
    EXPECT_TRUE(title->isActivate());
    EXPECT_FALSE(lobby->isActivate());
}

TEST_F(SpinnerTest, ADelegateIsToldInsteadOfTheMessage) {
    LoadingCircleLayer* spinner = LoadingCircleLayer::createWithSize(eng::Size(400, 300), eng::Color4B(0, 0, 0, 125));
    scene->addChild(spinner);
    Station station;
    spinner->setDelegate(&station);
    spinner->setMsgTimeOut(5);
    spinner->activate();
    // Just past the 5 s set above, far short of the 40 s the shared spinner runs by default.
    run(5.1f);
    EXPECT_EQ(station.timeOuts, 1);
    EXPECT_FALSE(spinner->isActivate());
    EXPECT_EQ(messageBox(), nullptr);
}

TEST_F(SpinnerTest, SwallowsOnlyTouchesOnItselfAndNoneOnceClosed) {
    // A 400x300 spinner in the middle of the screen: x 440..840, y 210..510.
    LoadingCircleLayer* spinner = LoadingCircleLayer::createWithSize(eng::Size(400, 300), eng::Color4B(0, 0, 0, 125));
    spinner->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    spinner->setPosition(640, 360);
    scene->addChild(spinner);
    int below = 0;
    // Stands for whatever lies under the spinner: the comma expression counts the touch and then
    // claims it, so the count grows only by touches the spinner let through.
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](eng::Touch*, eng::Event*) { return ++below, true; };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);

    spinner->activate();
    tap(640, 360);
    EXPECT_EQ(below, 0);
    tap(100, 100);
    EXPECT_EQ(below, 1);
    spinner->deactivate();
    spinner->deactivate(); // closing a closed spinner is harmless
    // The same spot that was swallowed while the spinner was open; the count goes from 1, the tap
    // outside, to 2.
    tap(640, 360);
    EXPECT_EQ(below, 2);
}

TEST_F(SpinnerTest, TheReconnectTextStaysOneMoreSecondRightAfterAReturn) {
    const struct {
        int64_t returnedMsAgo;
        bool staysUp;
    } cases[] = {{2000, true}, {4000, false}};
    // A fixed time large enough to subtract from: the two cases stamp the table with 998000 and
    // 996000.
    eng::Clock::setMillis(1'000'000);
    auto* table = eng::createNode<GameFishingLayer>();
    scene->addChild(table);
    ctr->insertLayerToMap(UILK_GameFishingLayer, table);
    LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnedMsAgo);
        table->setWaitSitDownTime(eng::Clock::nowMillis() - c.returnedMsAgo);
        spinner->activateWithTip(LoadingCircleLayer::kReconnectText);
        spinner->deactivate();
        EXPECT_EQ(spinner->isVisible(), c.staysUp);
        // 0.9 s and then 0.2 s straddle the one extra second: the recent return is still up at 0.9
        // s and gone at 1.1 s, while the older one was hidden by deactivate() itself.
        run(0.9f);
        EXPECT_EQ(spinner->isVisible(), c.staysUp);
        run(0.2f);
        EXPECT_FALSE(spinner->isVisible());
        // The delayed closing uses up the stamp and leaves -1; an immediate closing leaves it
        // alone. The expected stamp is worked out again from the clock, so this holds only while
        // run() does not move the clock's milliseconds.
        EXPECT_EQ(table->getWaitSitDownTime(), c.staysUp ? -1 : eng::Clock::nowMillis() - c.returnedMsAgo);
    }
}

TEST_F(SpinnerTest, TheTouchBlockerIsSharedAndDeclaresTheNetworkLost) {
    PlainScreen* title = addScreen(UILK_TitleLayer, false);
    // Counted before the first request, because that request is what puts the blocker in the
    // scene; the second one must add nothing.
    const size_t children = scene->getChildrenCount();
    LoadingLayer* blocker = LoadingLayer::shareLoadingLayer();
    EXPECT_EQ(LoadingLayer::shareLoadingLayer(), blocker);
    EXPECT_EQ(scene->getChildrenCount(), children + 1);
    EXPECT_EQ(ctr->getLayerByKey(UILK_LoadingLayer), blocker);
    EXPECT_FALSE(blocker->isVisible());

    int below = 0;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](eng::Touch*, eng::Event*) { return ++below, true; };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);
    tap(10, 10);
    EXPECT_EQ(below, 1); // closed: it claims nothing away from the rest

    blocker->activate();
    tap(10, 10);
    EXPECT_EQ(below, 1);
    run(40.1f);
    EXPECT_FALSE(blocker->isActivate());
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getText(), TipPanel::kDisconnectText);
    run(0.3f);
    tap(640, 230);
    run(0.3f);
    EXPECT_TRUE(title->isActivate());
}
