#pragma once
// The fixture of a screen test: a fresh engine and UI controller per test with the game's screens
// installed (the controller's scene running at a 1280x720 device frame, a scratch writable
// folder), a fake hall server on loopback for the hall session, and what a test does to a screen
// and reads from it:
//
//     connectHall();                              // the hall session on the fake hall
//     deliverTo(lobby);                           // the screen messages go to (default: the controller)
//     deliver(reply);                             // a record, as the hall session hands it over
//     deliver(44085, body, 9001);                 // or an id and a payload (broken ones too)
//     EXPECT_EQ(sent<NetCmd_UseItem>().back().itemId, 201u);   // the requests the hall received
//     EXPECT_EQ(boxText(), "...");                // the open message box's text
//     tap("closeBtn");                            // a tap on the middle of the node of that name
//     find<eng::Label>("title")                   // a node of that name and type in the scene
//
// Time is the engine's: run() and step() drive frames of 25 ms, the waits step frames and pump the
// hall session, each bounded by a frame limit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/FakeServer.h"
#include "support/LaunchFixture.h"
#include "support/Records.h"
#include "support/Requests.h"
#include "support/TempDir.h"
#include "support/Workers.h"

namespace fh_test {

class ScreenTest : public ::testing::Test {
protected:
    // The user id of the player the fake hall talks to.
    static constexpr uint32_t kUser = 10001;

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

    // --- time --------------------------------------------------------------------------------------
    // Runs the frame loop for `seconds` in frames of 25 ms.
    void run(float seconds) { step(static_cast<int>(std::lround(seconds / 0.025f))); }
    void step(int frames = 1, float dt = 0.025f) {
        for (int i = 0; i < frames; ++i) director->mainLoop(dt);
    }
    // Waits for the background workers (a pack unpacking, a store being written) and runs the
    // frame, of no length, that hears their results.
    void settleBackground() {
        finishBackgroundWork();
        step(1, 0.0f);
    }

    // --- the fake hall -----------------------------------------------------------------------------
    // Connects the hall session to the fake hall; fails the test when it does not connect.
    void connectHall() {
        hall = COnlineServer::sharedOnlineServer();
        hall->connect("127.0.0.1", server.port(), false);
        ASSERT_TRUE(pump([&] { return hall->isConnected() && server.accepted() >= 1; }));
    }
    // Steps frames, pumping the hall session, until `done` (false when `frames` ran out first).
    bool pump(const std::function<bool()>& done, int frames = 400) { return fake::runFrames(done, frames, pumpHall()); }
    std::function<void()> pumpHall() {
        return [this] {
            if (hall) hall->updateOnlineEvent();
        };
    }
    // Frames until the fake hall has `n` frames of that id.
    bool waitFor(uint16_t id, int n) {
        return pump([&] { return server.count(id) >= n; });
    }
    // Lets the hall session send what it queued, then the count of that id (for "nothing sent").
    int settledCount(uint16_t id) {
        fake::stepFrames(20, pumpHall());
        return server.count(id);
    }
    // Lets the hall session send what it queued, then the ids the fake hall has received.
    std::vector<uint16_t> settledIds() {
        fake::stepFrames(20, pumpHall());
        return server.receivedIds();
    }
    // Every request of `Record` the fake hall received so far, oldest first, read through the
    // record (a request that does not read whole fails the test).
    template <class Record>
    std::vector<Record> sent() const {
        std::vector<Record> out;
        for (const fake::Received& r : server.received()) {
            if (r.id == Record::kId) out.push_back(requestOf<Record>(r));
        }
        return out;
    }

    // --- messages to a screen ------------------------------------------------------------------------
    // The screen that deliver() hands messages to, as the hall session's delegate walk would.
    // The user id the delivered messages carry (kUser unless a test plays another player).
    void deliverAs(uint32_t user) { deliverUser_ = user; }
    template <class Screen>
    void deliverTo(Screen* screen) {
        receiver_ = [screen](int id, MsgParam& m) { return screen->onMessage(id, m); };
    }
    // The screen the fixture's member `*screen` points to when a message comes (for fixtures that
    // build the screen again, as a restart does).
    template <class Screen>
    void deliverTo(Screen** screen) {
        receiver_ = [screen](int id, MsgParam& m) { return (*screen)->onMessage(id, m); };
    }
    // A message of `id` with `body` as its payload (kept until the test ends, for what the screen
    // reads later), from `from` (the hall session when null); whether the screen consumed it.
    bool deliver(int id, const fake::Bytes& body, uint32_t status = 0, CDrenakServer* from = nullptr) {
        return deliverFrom(id, body, status, from, deliverUser_);
    }
    bool deliverFrom(int id, const fake::Bytes& body, uint32_t status, CDrenakServer* from, uint32_t user) {
        payloads_.push_back(body);
        const fake::Bytes& p = payloads_.back();
        MsgParam m{user, status, p.data(), static_cast<int>(p.size()), from ? from : hall};
        return receiver_ ? receiver_(id, m) : ctr->onMessage(id, m);
    }
    template <class Record, class = decltype(Record::kId)>
    bool deliver(const Record& rec, uint32_t status = 0) {
        return deliver(Record::kId, bodyOf(rec), status);
    }
    // A whole frame, header included: its id, user and payload.
    bool deliverFrame(const fake::Bytes& frame, uint32_t status = 0, CDrenakServer* from = nullptr) {
        EXPECT_GE(frame.size(), 14u) << "no whole header";
        if (frame.size() < 14) return false;
        const uint16_t id = static_cast<uint16_t>(frame[4] | frame[5] << 8);
        const uint32_t user = frame[6] | frame[7] << 8 | frame[8] << 16 | static_cast<uint32_t>(frame[9]) << 24;
        return deliverFrom(id, fake::Bytes(frame.begin() + 14, frame.end()), status, from, user);
    }

public:
    // --- the message box ---------------------------------------------------------------------------
    // These read the controller of the running engine, so that they serve a launched game too
    // (LaunchScreenTest), fit lambdas that capture nothing and serve fixtures of their own
    // (ScreenTest::messageBox()).
    // The registered message box, open or not.
    static TipPanel* messageBox() { return UICtr::shareUICtr()->find<TipPanel>(UILK_TipPanel); }
    // The text of the registered message box while it is open, else empty.
    static std::string boxText() {
        TipPanel* box = messageBox();
        return box && box->isActivate() ? box->getText() : std::string();
    }
    // The newest open message box in the scene, registered or not (null when none is open).
    static TipPanel* openBox() {
        TipPanel* found = nullptr;
        for (TipPanel* box : boxesInScene()) {
            if (box->isActivate()) found = box;
        }
        return found;
    }
    // The text of the newest open message box in the scene, registered or not; "" when none is
    // open.
    static std::string lastBoxText() {
        TipPanel* box = openBox();
        return box ? box->getText() : std::string();
    }
    // Every message box in the scene, registered or not (the error-code boxes are not).
    static std::vector<TipPanel*> boxesInScene() {
        std::vector<TipPanel*> out;
        for (eng::Node* child : UICtr::shareUICtr()->getUIScene()->getChildren()) {
            if (auto* box = dynamic_cast<TipPanel*>(child)) out.push_back(box);
        }
        return out;
    }
    // Closes the registered message box as its button would and lets 10 frames run.
    static void closeBox() {
        if (TipPanel* box = messageBox()) box->deactivate();
        fake::stepFrames(10);
    }
    // Closes every open message box, registered or not, and lets their closing animations run
    // (a box stays open until its closing has run).
    static void closeOpenBoxes() {
        std::vector<TipPanel*> open;
        for (TipPanel* box : boxesInScene()) {
            if (box->isActivate()) open.push_back(box);
        }
        for (TipPanel* box : open) box->deactivate();
        fake::stepFrames(20);
    }
    // Removes the registered message box at once, so that the next message builds a box of its
    // own type.
    static void dropMessageBox() {
        if (TipPanel* open = messageBox()) {
            open->removeFromParent();
            UICtr::shareUICtr()->deleteLayerFromMapByKey(UILK_TipPanel);
        }
    }
    // Removes every message box in the scene, registered or not.
    static void dropAllBoxes() {
        for (TipPanel* box : boxesInScene()) box->removeFromParent();
        UICtr::shareUICtr()->deleteLayerFromMapByKey(UILK_TipPanel);
    }

protected:
    // --- nodes -------------------------------------------------------------------------------------
    // The first node named `name` of type T under `root` (the scene when null), depth first.
    template <class T = eng::Node>
    T* find(const std::string& name, eng::Node* root = nullptr) const {
        eng::Node* from = root ? root : scene;
        for (eng::Node* child : from->getChildren()) {
            if (child->getName() == name) {
                if (auto* hit = dynamic_cast<T*>(child)) return hit;
            }
            if (T* below = find<T>(name, child)) return below;
        }
        return nullptr;
    }
    // A tap on the middle of the node named `name`; false when there is none.
    bool tap(const std::string& name) {
        eng::Node* node = find(name);
        EXPECT_NE(node, nullptr) << "no node named " << name;
        if (!node) return false;
        const eng::Size& size = node->getContentSize();
        tap(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
        return true;
    }
    void tap(const eng::Vec2& at) { director->getEventDispatcher()->injectTap(1, at); }
    void tap(float x, float y) { tap(eng::Vec2(x, y)); }

    // --- sounds and files --------------------------------------------------------------------------
    static eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
    // The files of the effects played so far, in order.
    static std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const auto& call : audio()->getCalls("playEffect")) out.push_back(call.path);
        return out;
    }
    std::string writable(const std::string& name) const { return tmp.path() + name; }
    bool inScene(const eng::Node* node) const { return node && node->getParent() == scene; }

    fh_test::TempDir tmp;
    eng::Director* director = nullptr;
    UICtr* ctr = nullptr;
    eng::Scene* scene = nullptr;
    fake::FakeServer server;       // the fake hall
    COnlineServer* hall = nullptr; // the hall session, once connectHall() ran

private:
    std::function<bool(int, MsgParam&)> receiver_;
    uint32_t deliverUser_ = kUser;
    std::deque<fake::Bytes> payloads_;
};

} // namespace fh_test
