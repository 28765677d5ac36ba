// Server messages that once broke the handlers, found by fuzz_table_messages: each is delivered
// through the controller as the hall session would and must leave a sound table behind.
#include "TableFixture.h"
#include "support/Records.h"

#include "data/FishTypeConfig.h"
#include "data/Player.h"
#include "data/SceneConfig.h"
#include "data/SceneTroopConfig.h"
#include "data/TroopConfig.h"
#include "fishing/fish/FishSprite.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fh_test;

namespace {

constexpr int kMe = 7001;

class TableFuzzRegressionTest : public fh_test::TableFixture<> {
protected:
    TableFuzzRegressionTest() : TableFixture(kMe) {}

    void SetUp() override {
        TableFixture::SetUp();
        director->getRunningScene()->addChild(UICtr::shareUICtr()->getUIScene());
        // Scene 1: one troop of one fish (id 1) starting at once.
        fh_test::addSceneTroop(1, 1, {1}, 5);
        fh_test::addFishKind(5, 2, 60, 40, 100, 60);
    }

    // Hands a record to the controller as a hall message.
    template <class Record>
    void toController(const Record& rec) {
        const int id = Record::kId;
        payloads.push_back(fh_test::bodyOf(rec));
        const fake::Bytes& p = payloads.back();
        MsgParam m{kMe, 0, p.data(), static_cast<int>(p.size()), COnlineServer::sharedOnlineServer()};
        UICtr::shareUICtr()->onMessage(id, m);
    }

    std::vector<fake::Bytes> payloads;
};

TEST_F(TableFuzzRegressionTest, SnapshotOfASceneRunningPastTheIntRangeBuildsTheTable) {
    NetCmd_JoinTableReply join; // the join reply: the snapshot is asked for
    join.bulletsLeft = 100;
    join.bulletLimit = 1000;
    toController(join);
    // Room 1, my seat 3, scene 1, 4294967295 ms into it, no other seats, fish 1 alive.
    NetCmd_TableSnapshotReply snapshot;
    snapshot.roomId = 1;
    snapshot.mySeat = 3;
    snapshot.sceneId = 1;
    snapshot.elapsedMs = 0xFFFFFFFFu;
    snapshot.cannonLevel = 10;
    snapshot.tableId = 7;
    snapshot.itemLevel = 1;
    AliveFishList alive;
    alive.fishIds = {1};
    snapshot.alive = fh_test::bodyOf(alive);
    toController(snapshot);
    table = UICtr::shareUICtr()->find<GameFishingLayer>(UILK_GameFishingLayer);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isActivate());
    EXPECT_EQ(table->getSceneID(), 1);
    EXPECT_NE(table->getFishById(1), nullptr);
    step(4);
}

// A catch record as 44005 carries it, with one caught fish and one drop (none when itemId is 0).
NetCmd_HitFishReply myCatch(uint32_t shotLevel, uint32_t fishId, int16_t ratio, uint32_t dropItem, uint16_t dropCount) {
    NetCmd_HitFishReply m;
    m.gold = 5000;
    m.levelRatio = 10;
    m.level = 4;
    m.bulletId = 77;
    m.shotLevel = shotLevel;
    m.itemLevel = 1;
    m.caught.push_back({fishId, ratio});
    if (dropItem) m.drops.push_back({fishId, dropItem, dropCount});
    return m;
}

// Gold, ticket and score sums of the catch handler used to run past the int range (undefined
// behaviour); they now stop at its ends. The sanitizer build fails the case otherwise.
TEST_F(TableFuzzRegressionTest, CatchSumsPastTheIntRangeAreHeldAtItsEnds) {
    buildTable();
    openAt(3);
    FishTypeConfig* chainRow = fh_test::adoptFishRow(5, 2, 60, 40);
    chainRow->attachFishType = 102;
    struct Case {
        const char* what;
        int attach;
        uint32_t shotLevel;
        int16_t ratio;
        uint32_t dropItem;
        int ticketsBefore;
    } cases[] = {
        {"chain fish at the largest shot level", 102, 0x7FFFFFFF, 30000, 0, 0},
        {"ticket drop onto a full ticket count", 0, 10, 2, 101, 0x7FFFFFFF},
    };
    uint32_t id = 100;
    for (const Case& c : cases) {
        Player::currentPlayer()->setJiangquanNum(c.ticketsBefore);
        FishSprite* fish = FishSprite::createFish(5, c.attach, static_cast<int>(++id));
        ASSERT_NE(fish, nullptr) << c.what;
        fish->setPosition({600, 300});
        table->addFish(fish);
        payloads.push_back(fh_test::bodyOf(myCatch(c.shotLevel, id, c.ratio, c.dropItem, 5)));
        MsgParam m{kMe, 0, payloads.back().data(), static_cast<int>(payloads.back().size()), nullptr};
        EXPECT_TRUE(table->onMessage(44005, m)) << c.what;
        step(4);
    }
}

} // namespace
