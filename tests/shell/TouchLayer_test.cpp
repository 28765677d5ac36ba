// The full-screen touch layer base: an open layer claims every touch and keeps it from what lies
// below, a closed one lets touches through, and its listener goes with the layer's leaving.
#include "shell/ShellTest.h"

#include <string>
#include <vector>

#include "engine/events/EventListener.h"
#include "shell/TouchLayer.h"

using namespace fh_test;

namespace {

// A layer that takes touches while it is open and writes down the phases it hears.
class OpenLayer : public TouchLayer {
public:
    static OpenLayer* create() { return eng::createNode<OpenLayer>(); }
    void open() {
        open_ = true;
        listenTouches();
    }
    void close() {
        open_ = false;
        stopTouches();
    }
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        heard.push_back("began");
        return open_;
    }
    void onTouchMoved(eng::Touch*, eng::Event*) override { heard.push_back("moved"); }
    void onTouchEnded(eng::Touch*, eng::Event*) override { heard.push_back("ended"); }
    void onTouchCancelled(eng::Touch*, eng::Event*) override { heard.push_back("cancelled"); }
    std::vector<std::string> heard;

private:
    bool open_ = false;
};

class TouchLayerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Whatever lies below the layer: counts the touches that reach it.
        auto* below = eng::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            ++belowTouches;
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);
        layer = OpenLayer::create();
        scene->addChild(layer);
    }
    OpenLayer* layer = nullptr;
    int belowTouches = 0;
};

} // namespace

TEST_F(TouchLayerTest, AnOpenLayerSwallowsEveryTouchAndAClosedOneLetsThemThrough) {
    layer->open();
    eng::EventListenerTouchOneByOne* listener = layer->getTouchListener();
    ASSERT_NE(listener, nullptr);
    layer->open(); // opened again: the one listener stays
    EXPECT_EQ(layer->getTouchListener(), listener);

    auto* events = director->getEventDispatcher();
    events->injectTouchBegan(1, eng::Vec2(100, 100));
    events->injectTouchMoved(1, eng::Vec2(140, 100));
    events->injectTouchEnded(1, eng::Vec2(140, 100));
    events->injectTouchBegan(2, eng::Vec2(300, 300));
    events->injectTouchCancelled(2, eng::Vec2(300, 300));
    EXPECT_EQ(layer->heard, (std::vector<std::string>{"began", "moved", "ended", "began", "cancelled"}));
    EXPECT_EQ(belowTouches, 0);

    layer->close();
    EXPECT_EQ(layer->getTouchListener(), nullptr);
    tap(100, 100);
    EXPECT_EQ(belowTouches, 1);
    EXPECT_EQ(layer->heard.size(), 5u);
}

TEST_F(TouchLayerTest, TheListenerGoesWhenTheLayerLeavesTheSceneAndComesBackWithTheNextOpening) {
    eng::RefPtr<OpenLayer> keep(layer);
    layer->open();
    layer->removeFromParent();
    EXPECT_EQ(layer->getTouchListener(), nullptr);
    tap(100, 100);
    EXPECT_EQ(belowTouches, 1);

    scene->addChild(layer);
    layer->open();
    ASSERT_NE(layer->getTouchListener(), nullptr);
    EXPECT_TRUE(layer->getTouchListener()->isRegistered());
    tap(100, 100);
    EXPECT_EQ(belowTouches, 1);
    EXPECT_EQ(layer->heard, (std::vector<std::string>{"began", "ended"}));
}
