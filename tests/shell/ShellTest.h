#pragma once
// The shell's screen tests: the screen-test fixture (a fresh engine and UI controller per test
// with the game's screens installed and a fake hall) and screens that record what the shell asks
// of them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/ScreenInterfaces.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/ScreenTest.h"

namespace fh_test {

// A plain screen that opens and closes at once, like the long-lived layers.
class PlainScreen : public eng::Layer, public DRBasePanelDelegate {
public:
    static PlainScreen* create() { return eng::createNode<PlainScreen>(); }
    void activate() override {
        active_ = true;
        setVisible(true);
        ++activations;
    }
    void deactivate() override {
        active_ = false;
        setVisible(false);
        ++deactivations;
    }
    int activations = 0;
    int deactivations = 0;
};

// A screen of any kind the shell reaches through its interfaces, writing "key:what" for every call
// it gets (opening and closing included).
class RecordingScreen : public eng::Layer,
                        public DRBasePanelDelegate,
                        public ShopScreen,
                        public CloseButtonScreen,
                        public CrabScreen,
                        public MatchButtonScreen,
                        public AppLifeScreen {
public:
    static RecordingScreen* create(int key, std::vector<std::string>* log) {
        RecordingScreen* s = eng::createNode<RecordingScreen>();
        s->key_ = key;
        s->log_ = log;
        return s;
    }
    void activate() override {
        active_ = true;
        note("activate");
    }
    void deactivate() override {
        active_ = false;
        note("deactivate");
    }
    void yxscJBCZTouched() override {}
    void yxscZSCZTouched() override {}
    void buyProduct(const std::string&) override {}
    void onBackMenuTouched() override { note("onBackMenuTouched"); }
    void getRechargeFeedback(float) override { note("getRechargeFeedback"); }
    void zzbdBtnTouched() override { note("zzbdBtnTouched"); }
    void updateGoldAndDimondView() override { note("updateGoldAndDimondView"); }
    LoadingCircleLayer* getLoadingLayer() const override { return nullptr; }
    void closeBtnTouched(eng::Ref* sender) override { note(sender ? "closeBtnTouched(sender)" : "closeBtnTouched"); }
    void backBtnTouched(eng::Ref*) override { note("backBtnTouched"); }
    void onButtonClicked(eng::Ref* sender, bool touchEnded) override {
        auto* node = dynamic_cast<eng::Node*>(sender);
        note("onButtonClicked " + (node ? node->getName() : std::string("?")) + (touchEnded ? " ended" : ""));
    }
    void onAppEnterBg() override { note("onAppEnterBg"); }
    void onAppEnterFg() override { note("onAppEnterFg"); }

private:
    void note(const std::string& what) {
        if (log_) log_->push_back(std::to_string(key_) + ":" + what);
    }
    int key_ = 0;
    std::vector<std::string>* log_ = nullptr;
};

// The shell's tests: the screen-test fixture (support/ScreenTest.h) with plain and recording
// screens registered in the controller.
class ShellTest : public ScreenTest {
protected:
    // A screen registered under `key` in the scene, open or closed.
    PlainScreen* addScreen(int key, bool open) {
        PlainScreen* screen = PlainScreen::create();
        scene->addChild(screen);
        ctr->insertLayerToMap(key, screen);
        if (open) screen->activate();
        return screen;
    }

    // A recording screen registered under `key` in the scene, open or closed, writing to `log`.
    RecordingScreen* addRecording(int key, bool open, std::vector<std::string>* log) {
        RecordingScreen* screen = RecordingScreen::create(key, log);
        scene->addChild(screen);
        ctr->insertLayerToMap(key, screen);
        if (open) screen->activate();
        return screen;
    }
};

} // namespace fh_test
