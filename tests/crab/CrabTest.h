#pragma once
// What the crab game's tests share: the UI controller with the game's screens, me as the current
// player, the hall session connected to a fake hall on loopback (so messages come through the
// session's real dispatch, the UI controller first), the engine's random source seeded and its
// wall clock pinned, the item rows of the crabs and the ropes, and the crab screen opened over a
// fishing room.
#include "shell/ShellTest.h"

#include <ctime>

#include "crab/CatchCrabLayer.h"
#include "data/FishTypeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/base/Clock.h"
#include "engine/services/UserDefault.h"
#include "net/COnlineServer.h"
#include "net/msg/CrabMsgs.h"
#include "support/FakeServer.h"
#include "support/Records.h"

namespace fh_test {

class CrabTest : public ShellTest {
public:
    static constexpr uint32_t kMe = 4711;
    // Room 13's kind-1 crabs (507 + 18 v) and kind-2 crabs (508, 509 + 18 v) are in the item
    // table; room 1's crabs (501..503 + 18 v) are not, so a screen opened over room 1 makes none.
    static constexpr int kRoomWithCrabs = 13;

protected:
    void SetUp() override {
        eng::UserDefault::destroyInstance();
        ShellTest::SetUp();
        eng::Random::seed(20261229);
        eng::Clock::setMillis(static_cast<int64_t>(localSeconds(2026, 12, 29, 12, 0, 0)) * 1000);
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(kMe));
        me->setNickName("me");
        me->setDimondNum(500);
        me->clearBackpack();
        addItem(103, 0, 0, "diamond.png");
        for (int v = 0; v < 4; ++v) {
            addItem(507 + 18 * v, 15, 5, "41,122");
            addItem(508 + 18 * v, 15, 8, "42,123");
            addItem(509 + 18 * v, 15, 9, "43,124");
        }
        for (int kind = 0; kind < 4; ++kind) {
            auto* fish = new FishTypeConfig();
            fish->fishType = 41 + kind;
            fish->attachFishType = static_cast<short>(122 + kind);
            fish->fishFrameNum = 1;
            fish->fishName = "crab" + std::to_string(41 + kind);
            FishList::SharedFishList()->adopt(fish);
        }
        for (int id = 801; id <= 810; ++id) addItem(id, 16, id == 803 ? 50 : 20, "rope.png");
        eng::UserDefault::getInstance()->setBoolForKey("isShowCatchCrabRule", true);
        hall = COnlineServer::sharedOnlineServer();
        hall->connect("127.0.0.1", server.port(), false);
        ASSERT_TRUE(fake::runFrames([&] { return hall->isConnected() && server.accepted() == 1; }, 400, poll()));
        ctr->wireConnections();
    }
    void TearDown() override {
        Player::currentPlayer()->clearBackpack();
        ShellTest::TearDown();
        eng::UserDefault::destroyInstance();
    }

    // The Unix second of a local date and time.
    static time_t localSeconds(int y, int mo, int d, int h, int mi, int s) {
        std::tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        t.tm_sec = s;
        t.tm_isdst = -1;
        return std::mktime(&t);
    }

    static void addItem(int id, int type, int charm, const std::string& res) {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->ItemType = type;
        row->CharmValue = charm;
        row->ResName = res;
        ItemList::SharedItemList()->adopt(row);
    }

    std::function<void()> poll() {
        return [this] { hall->updateOnlineEvent(); };
    }
    // Frames (with the hall polled) until `done`, at most `frames`.
    bool until(const std::function<bool()>& done, int frames = 400) { return fake::runFrames(done, frames, poll()); }
    void frames(int n) { fake::stepFrames(n, poll()); }

    // The crab screen opened by its opener over a room of that type (no crabs walk in room 1).
    CatchCrabLayer* openCrab(int roomType = 1) {
        CrabScreen::openOverTable(roomType);
        crab = ctr->find<CatchCrabLayer>(UILK_CatchCrabLayer);
        return crab;
    }
    // A kind-1 crab of room 13 standing still at (x, y).
    CrabItem* standingCrab(float x, float y, int kind = 1) {
        const int room = crab->getRoomType();
        crab->setRoomType(kRoomWithCrabs);
        CrabItem* c = crab->addCrab(kind, 0);
        crab->setRoomType(room);
        if (!c) return nullptr;
        c->stopAllActions();
        c->setPosition(x, y);
        return c;
    }
    // Throws the chain and steps frames until a crab is hooked or the chain came back.
    void throwChain() {
        crab->shotTouched(nullptr);
        for (int i = 0; i < 80 && crab->getIsSuoLianFaShe() && !crab->getHookedCrab(); ++i) frames(1);
    }
    // One press of the pull-back button, then frames until its tick has counted (or passed).
    void pullOnce() {
        const int before = crab->getPullCount();
        crab->pullBackTouched(nullptr);
        for (int i = 0; i < 8 && crab->getPullCount() == before; ++i) frames(1);
    }
    // Delivers a frame through the hall session, as the server sends it.
    void push(const fake::Bytes& frame) {
        server.send(frame);
        frames(6);
    }

    void closeMessageBoxes() {
        for (TipPanel* box : boxesInScene()) box->removeFromParent();
        ctr->deleteLayerFromMapByKey(UILK_TipPanel);
    }

    fake::FakeServer server;
    COnlineServer* hall = nullptr;
    CatchCrabLayer* crab = nullptr;
};

} // namespace fh_test
