// The fishing table against a hall that misbehaves, on loopback sockets: a flood of spawn pushes
// fills the table only up to its cap, a fish whose id already swims is refused on every way fish
// come in, and a hall that goes away takes no shot while it is gone, tells the player once the
// reply time-out has passed, and lets play go on when it comes back in time.
#include "TableFixture.h"
#include "net/COnlineServer.h"
#include "net/msg/MiniGameMsgs.h"
#include "support/FakeServer.h"
#include "support/Records.h"

#include "engine/base/Clock.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "net/msg/HallSessionMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

using namespace fh_test;

namespace {

constexpr int kMe = 7001;
constexpr int kFishType = 5;

// A spawn push of one fish of kind 5 for each id, all on the same short path.
NetCmd_AddFish spawnOf(const std::vector<uint32_t>& ids) {
    NetCmd_AddFish push;
    for (uint32_t id : ids) {
        NetCmd_AddFish::Fish f;
        f.fishId = id;
        f.fishType = kFishType;
        f.startX = 5000;
        f.startY = 5000;
        f.durationMs = 20000;
        push.fish.push_back(f);
    }
    return push;
}

std::vector<uint32_t> idRange(uint32_t first, uint32_t count) {
    std::vector<uint32_t> ids(count);
    for (uint32_t i = 0; i < count; ++i) ids[i] = first + i;
    return ids;
}

class UnrulyHallTest : public HallTableFixture<> {
protected:
    UnrulyHallTest() : HallTableFixture(kMe) {}

    void SetUp() override {
        HallTableFixture::SetUp();
        fh_test::addFishKind(kFishType, 2, 60, 40, 100, 60);
        buildTable();
    }

    static COnlineServer* session() { return COnlineServer::sharedOnlineServer(); }

    // Frames with the hall session polled and the clock moving with them, until `done` or at
    // most `frames`.
    bool play(const std::function<bool()>& done, int frames) {
        return fake::runFrames(done, frames, [] {
            eng::Clock::advanceMillis(25);
            session()->updateOnlineEvent();
        });
    }
    void playFor(int frames) {
        play([] { return false; }, frames);
    }

    // The hall session connected and logged in as me, then the table open at server seat 3.
    void sitDownLoggedIn() {
        hall.on(HallMsg::Login).reply(wire::frameOf(NetCmd_OnlineLoginReply(), kMe));
        connectHall();
        const char key[16] = {};
        session()->loginOnlineServer(kMe, key, "device", 118, 3, 1, "", "", "", false);
        ASSERT_TRUE(play([] { return !session()->isLoginAwaited(); }, 200));
        openAt(3);
        // From now on the controller hears the session's events, as it does in the game, so that
        // a reconnection logs in again and joins the table again.
        session()->setOnlineDelg(UICtr::shareUICtr());
    }

    // Bullets on the table that were not there when `before` was taken.
    std::vector<eng::RefPtr<BulletSprite>> bulletsNow() const {
        std::vector<eng::RefPtr<BulletSprite>> out;
        for (eng::Node* n : table->getChildren()) {
            if (auto* b = dynamic_cast<BulletSprite*>(n)) out.emplace_back(b);
        }
        return out;
    }
    // Frames as play() steps them, counting the bullets that appear on the table meanwhile.
    int newBulletsOver(int frames) {
        std::vector<eng::RefPtr<BulletSprite>> known = bulletsNow();
        int appeared = 0;
        for (int i = 0; i < frames; ++i) {
            playFor(1);
            for (const eng::RefPtr<BulletSprite>& b : bulletsNow()) {
                if (std::find(known.begin(), known.end(), b) != known.end()) continue;
                known.push_back(b);
                ++appeared;
            }
        }
        return appeared;
    }

    static int myGold() { return Player::currentPlayer()->getGameGold(); }
    CannonSprite* mine() const { return table->getMyCannon(); }
    bool touch() { return table->onTouchBegan(eng::Touch::create(1, {640, 500}), nullptr); }
    void release() { table->onTouchEnded(eng::Touch::create(1, {640, 500}), nullptr); }

    // The open message boxes of the scene.
    static std::vector<TipPanel*> openBoxes() {
        std::vector<TipPanel*> out;
        for (eng::Node* child : UICtr::shareUICtr()->getUIScene()->getChildren()) {
            auto* box = dynamic_cast<TipPanel*>(child);
            if (box && box->isActivate()) out.push_back(box);
        }
        return out;
    }
};

} // namespace

TEST_F(UnrulyHallTest, AFloodOfSpawnPushesFillsTheTableOnlyToItsCap) {
    connectHall();
    openAt(3);
    // Three pushes of 500 fish each, as fast as the hall can send them: 1500 fish asked for.
    for (uint32_t p = 0; p < 3; ++p) hall.send(wire::frameOf(spawnOf(idRange(1 + 500 * p, 500)), kMe));
    ASSERT_TRUE(play([&] { return table->getFishVector().size() >= GameFishingLayer::kMaxFish; }, 400));
    playFor(20);

    // The first thousand stay; the rest never became nodes of the table.
    const eng::Vector<FishSprite*>& fish = table->getFishVector();
    ASSERT_EQ(fish.size(), GameFishingLayer::kMaxFish);
    EXPECT_EQ(fish.at(0)->getFishID(), 1);
    EXPECT_EQ(fish.at(fish.size() - 1)->getFishID(), static_cast<int>(GameFishingLayer::kMaxFish));
    const auto fishNodes = std::count_if(table->getChildren().begin(), table->getChildren().end(),
                                         [](eng::Node* n) { return dynamic_cast<FishSprite*>(n) != nullptr; });
    EXPECT_EQ(static_cast<size_t>(fishNodes), GameFishingLayer::kMaxFish);

    // A place that comes free takes the next new fish, and only one.
    table->removeFish(table->getFishById(1));
    hall.send(wire::frameOf(spawnOf({2001, 2002}), kMe));
    ASSERT_TRUE(play([&] { return table->getFishById(2001) != nullptr; }, 200));
    EXPECT_EQ(table->getFishById(2002), nullptr);
    EXPECT_EQ(fish.size(), GameFishingLayer::kMaxFish);

    // A full table that goes on being sent fish logs one summary line a second, not one a push.
    const auto lines = [](const std::string& log) {
        size_t n = 0;
        for (size_t at = log.find("fish refused since"); at != std::string::npos;
             at = log.find("fish refused since", at + 1))
            ++n;
        return n;
    };
    eng::Clock::advanceMillis(1000);
    ::testing::internal::CaptureStderr();
    for (uint32_t p = 0; p < 200; ++p) {
        const std::vector<uint8_t> body = fh_test::bodyOf(spawnOf({3000 + p}));
        MsgParam m{kMe, 0, body.data(), static_cast<int>(body.size()), nullptr};
        table->onMessage(NetCmd_AddFish::kId, m);
    }
    EXPECT_EQ(lines(::testing::internal::GetCapturedStderr()), 1u);
    eng::Clock::advanceMillis(1000);
    ::testing::internal::CaptureStderr();
    const std::vector<uint8_t> body = fh_test::bodyOf(spawnOf({4000}));
    MsgParam m{kMe, 0, body.data(), static_cast<int>(body.size()), nullptr};
    table->onMessage(NetCmd_AddFish::kId, m);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(log), 1u);
    EXPECT_NE(log.find("GameFishingLayer: 200 fish refused since the last such line"), std::string::npos) << log;
}

TEST_F(UnrulyHallTest, AFishWhoseIdAlreadySwimsIsRefusedOnEveryWayIn) {
    // Scene 1's troop of three fish (ids 11..13), for the fish still alive in a snapshot.
    fh_test::addSceneTroop(1, 1, {11, 12, 13}, kFishType);
    openAt(3);
    table->setSceneID(1);

    const struct Case {
        const char* way;
        std::function<void()> bring; // brings fish 12 (already swimming) and 13 (new)
    } cases[] = {
        {"a spawn push",
         [this] {
             const std::vector<uint8_t> body = fh_test::bodyOf(spawnOf({12, 13, 13}));
             MsgParam m{kMe, 0, body.data(), static_cast<int>(body.size()), nullptr};
             EXPECT_TRUE(table->onMessage(NetCmd_AddFish::kId, m));
         }},
        {"the conch's call",
         [this] {
             CallFishList call;
             call.fish = {{12, kFishType, 0}, {13, kFishType, 0}, {13, kFishType, 0}};
             const std::vector<uint8_t> body = fh_test::bodyOf(call);
             ASSERT_TRUE(table->setCallFishData(body.data(), body.size()));
             eng::Node* conch = eng::Node::create();
             table->addChild(conch);
             table->showHJHLFish(conch);
         }},
        {"the scene's fish still alive",
         [this] {
             AliveFishList alive;
             alive.fishIds = {12, 13};
             const std::vector<uint8_t> body = fh_test::bodyOf(alive);
             table->addSceneFish(0, body.data(), body.size());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        table->clearFishVector();
        FishSprite* first = FishSprite::createFish(kFishType, 0, 12);
        ASSERT_TRUE(table->addFish(first));
        c.bring();
        std::vector<int> ids;
        for (FishSprite* f : table->getFishVector()) ids.push_back(f->getFishID());
        EXPECT_EQ(ids, (std::vector<int>{12, 13}));
        EXPECT_EQ(table->getFishById(12), first);
    }
}

TEST_F(UnrulyHallTest, AHallGoneAtTheTableTakesNoShotAndIsToldOnceAfterTheReplyTimeOut) {
    sitDownLoggedIn();
    ASSERT_TRUE(touch());
    ASSERT_TRUE(play([&] { return hall.count(HallMsg::Shot) >= 2; }, 200)); // the held touch fires

    // The hall goes away and refuses every new connection.
    hall.setListening(false);
    hall.closeClients();
    ASSERT_TRUE(play([] { return !session()->isConnected(); }, 200));
    const int gold = myGold();
    const size_t accepted = hall.accepted();
    // A second with the touch still held: the firing timer finds the hall gone.
    EXPECT_EQ(newBulletsOver(40), 0);
    EXPECT_EQ(myGold(), gold);
    release();
    EXPECT_FALSE(touch()) << "a touch is not taken while the hall is down";
    EXPECT_EQ(newBulletsOver(40), 0);
    EXPECT_EQ(myGold(), gold);
    EXPECT_TRUE(openBoxes().empty()) << "nothing is told before the reply time-out";

    // Past the reply time-out the player is told, once, the way the lobby tells a lost connection.
    playFor(static_cast<int>(CDrenakServer::kReplyTimeoutMs / 25));
    std::vector<TipPanel*> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getText(), TipPanel::kDisconnectText);
    EXPECT_EQ(boxes[0]->getTarget(), UICtr::shareUICtr());
    EXPECT_EQ(boxes[0]->getSelector(), callfuncO_selector(&UICtr::justShowTitleLayer));
    EXPECT_FALSE(session()->getIsAutoReconnect()) << "no more attempts once the player is told";
    playFor(200);
    EXPECT_EQ(openBoxes().size(), 1u);

    // Told, the game asks the hall no more.
    hall.setListening(true);
    playFor(80);
    EXPECT_EQ(hall.accepted(), accepted);
    EXPECT_EQ(myGold(), gold);
}

TEST_F(UnrulyHallTest, PlayGoesOnWhenTheHallComesBackWithinTheReplyTimeOut) {
    sitDownLoggedIn();
    hall.setListening(false);
    hall.closeClients();
    ASSERT_TRUE(play([] { return !session()->isConnected(); }, 200));
    playFor(200); // five seconds down, at most one attempt a second
    const int gold = myGold();
    EXPECT_FALSE(touch());

    hall.clearReceived();
    hall.setListening(true);
    ASSERT_TRUE(play([&] { return hall.count(HallMsg::Login) == 1 && !session()->isLoginAwaited(); }, 200));
    EXPECT_TRUE(play([&] { return hall.count(HallMsg::JoinTable) == 1; }, 200)) << "the table is joined again";
    EXPECT_EQ(hall.count(HallMsg::Shot), 0) << "no shot of the time it was down was kept";
    EXPECT_EQ(myGold(), gold);

    ASSERT_TRUE(touch());
    EXPECT_TRUE(play([&] { return hall.count(HallMsg::Shot) >= 1; }, 200));
    EXPECT_LT(myGold(), gold);
    EXPECT_GT(newBulletsOver(20), 0);
    EXPECT_TRUE(openBoxes().empty());
}

TEST_F(UnrulyHallTest, AFingerHeldAcrossAnOutageFiresAgainOnceTheTableIsJoinedAgain) {
    sitDownLoggedIn();
    ASSERT_TRUE(touch());
    ASSERT_TRUE(play([&] { return hall.count(HallMsg::Shot) >= 2; }, 200));

    hall.setListening(false);
    hall.closeClients();
    ASSERT_TRUE(play([] { return !session()->isConnected(); }, 200));
    EXPECT_EQ(newBulletsOver(40), 0) << "nothing fires while the hall is down";

    // The hall comes back within the reply time-out; the finger has not left the glass.
    hall.clearReceived();
    hall.setListening(true);
    ASSERT_TRUE(play([&] { return hall.count(HallMsg::JoinTable) == 1; }, 400));
    EXPECT_TRUE(play([&] { return hall.count(HallMsg::Shot) >= 2; }, 400)) << "the held touch fires again";
    EXPECT_GT(newBulletsOver(20), 0);

    // Lifted, it stops.
    release();
    playFor(10);
    EXPECT_EQ(newBulletsOver(40), 0);
}
