#pragma once
// A fresh engine and UI controller per test, with the game's screens installed: the controller's
// scene running at a 1280x720 device frame, a scratch writable folder, and helpers to step time,
// tap and read what was played.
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
#include "support/TempDir.h"
#include "support/LaunchFixture.h"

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

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        installGameScreens();
        eng::FileUtils::getInstance()->setWritablePath(tmp.path());
        startEngine();
        audio()->clearCalls();
    }
    // A fresh engine and controller with the controller's scene running, on the same device
    // folder (a second start of the game).
    void startEngine() {
        eng::Director::destroyInstance();
        director = eng::Director::getInstance();
        director->setFrameSize(1280, 720);
        ctr = UICtr::shareUICtr();
        ctr->setScreenSize();
        scene = ctr->getUIScene();
        director->runWithScene(scene);
    }
    void TearDown() override {
        eng::Director::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::Clock::useRealTime();
        fh_test::closeGameData();
    }

    // Runs the frame loop for `seconds` in frames of 25 ms.
    void run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / 0.025f));
        for (int i = 0; i < frames; ++i) director->mainLoop(0.025f);
    }
    void tap(float x, float y) { director->getEventDispatcher()->injectTap(1, eng::Vec2(x, y)); }

    static eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
    // The files of the effects played so far, in order.
    static std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const auto& call : audio()->getCalls("playEffect")) out.push_back(call.path);
        return out;
    }
    std::string writable(const std::string& name) const { return tmp.path() + name; }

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

    bool inScene(const eng::Node* node) const { return node && node->getParent() == scene; }

    // The registered message box, and its removal at once, so that the next message builds a box
    // of its own type.
    TipPanel* messageBox() const { return dynamic_cast<TipPanel*>(ctr->getLayerByKey(UILK_TipPanel)); }
    // Every message box in the scene, registered or not (the error-code boxes are not).
    std::vector<TipPanel*> boxesInScene() const {
        std::vector<TipPanel*> out;
        for (eng::Node* child : scene->getChildren())
            if (auto* box = dynamic_cast<TipPanel*>(child)) out.push_back(box);
        return out;
    }
    void dropMessageBox() {
        if (TipPanel* open = messageBox()) {
            open->removeFromParent();
            ctr->deleteLayerFromMapByKey(UILK_TipPanel);
        }
    }

    fh_test::TempDir tmp;
    eng::Director* director = nullptr;
    UICtr* ctr = nullptr;
    eng::Scene* scene = nullptr;
};

} // namespace fh_test
