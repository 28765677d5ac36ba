// The fishing table built directly (no login): seats and the turned table, the collision check and
// its hit reports, the message handlers, and the periodic requests, with the bytes checked at a
// fake hall server on loopback.
#include "TableFixture.h"
#include "net/msg/MiniGameMsgs.h"
#include "support/FakeServer.h"
#include "support/PictureFixtures.h"
#include "support/Records.h"

#include "data/CannonUpgradeConfig.h"
#include "data/FishTypeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/AudioEngine.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "fishing/table/TableCatchShows.h"
#include "lobby/PlayerUpgradePanel.h"
#include "net/msg/LobbyMsgs.h"
#include "net/msg/TableMsgs.h"
#include "rewards/DaoHuXuQiPanel.h"
#include "shell/BackpackIcon.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace fh_test;

namespace {

// The user id the fixture is built with. The fake hall sees it as the sender of the requests, and
// the collision test compares it with the userId of the received hit report.
constexpr int kMe = 7001;

// The helpers come in two groups. seatOther, addFish and addBullet put objects straight onto the
// table without a message. The static ones only fill message records, which take effect when a
// test passes them to deliver(). A test names a server seat in seatOther and in records, but a
// screen seat in addBullet and getCannonByPos.
class TableTest : public fh_test::HallTableFixture<> {
protected:
    TableTest() : HallTableFixture(kMe) {}

    void SetUp() override {
        HallTableFixture::SetUp();
        // Level 3 is also the level shotReply() sends by default, so a default reply is no level
        // rise, while a reply or catch with level 4 is one. Raising this number would quietly
        // change what the level-up tests exercise.
        Player::currentPlayer()->setLevel(3);
        buildTable();
    }

    Player* seatOther(int serverSeat, int userId) {
        Player* p = Player::create();
        p->setUserId(userId);
        table->playerComeIn(p, serverSeat, 10, CANNON_NORMAL, 1, 0);
        return p;
    }

    // Registers the plain kind on its first use and then lists the fish under the caller's id.
    // Tests about spawn pushes call this once and clear the list again, purely so that the kind's
    // configuration exists before the push arrives. The fish gets no path, so it stays at the
    // given point unless a test moves it.
    FishSprite* addFish(int id, const eng::Vec2& at, int type = 5) {
        // The lookup keeps a second call with the same type from adding a duplicate configuration
        // row.
        if (!FishList::getFishConfigByTypeAndAFType(type, 0)) fh_test::addFishKind(type, 2, 60, 40, 100, 60);
        FishSprite* f = FishSprite::createFish(type, 0, id);
        f->setPosition(at);
        table->addFish(f);
        return f;
    }
    // Takes a screen seat, and the id becomes the bulletId of the hit report. Ids must differ
    // within one seat because they key the cannon's bullet map.
    BulletSprite* addBullet(int screenSeat, unsigned id, const eng::Vec2& at) {
        BulletSprite* b = BulletSprite::createBullet(10, static_cast<PlayerPos>(screenSeat), BARREL_TWO, CANNON_NORMAL,
                                                     1);
        b->setID(id);
        b->setPosition(at);
        table->addChild(b, 5);
        // Being a child of the table is not enough: the bullet is also entered in its cannon's
        // map, which is where the tests later look to see whether a collision used it up.
        table->getCannonByPos(screenSeat)->getBullets().insert(id, b);
        return b;
    }
    // The seat is not checked here, so the malformed-message test can build a record of the right
    // length whose seat is 0 or 5.
    static NetCmd_PlayerSitDown sitDown(int serverSeat, uint32_t userId, uint32_t gold = 5000) {
        NetCmd_PlayerSitDown m;
        m.seat = static_cast<int8_t>(serverSeat);
        m.userId = userId;
        m.sexCode = 1;
        m.gold = gold;
        m.cannonLevel = 20;
        m.level = 7;
        m.levelRatio = 50;
        m.nickName = "Ana";
        return m;
    }
    static NetCmd_PlayerLeave leave(int serverSeat, uint32_t userId) {
        NetCmd_PlayerLeave m;
        m.seat = static_cast<int8_t>(serverSeat);
        m.userId = userId;
        return m;
    }
    // With the defaults nothing about the player's level changes: ratio 50 is not the full bar and
    // level 3 is the starting level. The bullet id selects the pending shot whose ping is
    // measured, so it has to match an earlier onCannonShot() for the ping to move.
    static NetCmd_ShotReply shotReply(uint32_t bulletId, uint16_t ratio = 50, uint16_t level = 3, uint8_t energy = 40) {
        NetCmd_ShotReply m;
        m.shotValue = 900;
        m.levelRatio = ratio;
        m.level = level;
        m.bulletId = bulletId;
        m.energy = energy;
        return m;
    }
    // A catch of kill kind 5 (its gold always feeds the seat's statistic) with drops.
    template <class Catch = NetCmd_HitFishReply>
    static Catch kindCatch(int seat, const std::vector<std::pair<uint32_t, int16_t>>& caught,
                           const std::vector<std::array<uint32_t, 3>>& drops = {}) {
        // Gold 5000 and bullet id 1 are fixed because the callers look at dead fish, statistics
        // and drops rather than at these. catchOf stands further down, which works because member
        // bodies are compiled once the class is complete.
        return catchOf<Catch>(seat, 5000, 1, caught, 5, drops);
    }
    static NetCmd_SwitchScene sceneSwitch(uint16_t sceneId) {
        NetCmd_SwitchScene m;
        m.sceneId = sceneId;
        return m;
    }
    // 44005 (mine) or 45002 (the seat's) of a shot at level 10, kill kind `kind`.
    template <class Catch = NetCmd_HitFishReply>
    static Catch catchOf(int seat, uint32_t gold, uint32_t bulletId,
                         const std::vector<std::pair<uint32_t, int16_t>>& caught, int8_t kind = 0,
                         const std::vector<std::array<uint32_t, 3>>& drops = {}) {
        // The shot level of 10 set here enters the payouts checked further down: a chain fish with
        // multiplier 3 gives 3 x 10 x 0.9 = 27.
        Catch m;
        m.seat = static_cast<int8_t>(seat);
        m.gold = gold;
        m.levelRatio = 10;
        // One above the level given in SetUp, so an accepted catch of mine can be recognised by
        // the player's level going from 3 to 4.
        m.level = 4;
        m.bulletId = bulletId;
        m.shotLevel = 10;
        m.kind = kind;
        m.itemLevel = 1;
        // Each pair is a fish id and its multiplier. An id that is not on the table may be given
        // on purpose.
        for (const auto& c : caught) m.caught.push_back({c.first, c.second});
        // Each triple is the fish id, the item id and the count. The count is narrowed to 16 bits,
        // so 65535 is the largest that survives.
        for (const auto& d : drops) m.drops.push_back({d[0], d[1], static_cast<uint16_t>(d[2])});
        return m;
    }
};

// --- construction, seats and the turned table --------------------------------------------------

TEST_F(TableTest, BuiltWithFourHiddenCannonsAndTheirWaitMarkers) {
    const eng::Size s = table->getTableScreenSize();
    // Indexed by screen seat minus 1: seats 1 and 2 hang from the top edge, 3 and 4 stand on the
    // bottom edge, each 265 px in from its side.
    const eng::Vec2 expected[4] = {{265, s.height}, {s.width - 265, s.height}, {265, 0}, {s.width - 265, 0}};
    for (int seat = 1; seat <= 4; ++seat) {
        CannonSprite* c = table->getCannonByPos(seat);
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->isVisible());
        EXPECT_EQ(c->getPosition(), expected[seat - 1]) << seat;
        EXPECT_TRUE(table->getWaitJoinMarker(seat)->isVisible());
    }
    // Seats run from 1 to 4. A number just outside gives null instead of the nearest cannon, so
    // callers have to check before using the result.
    EXPECT_EQ(table->getCannonByPos(0), nullptr);
    EXPECT_EQ(table->getCannonByPos(5), nullptr);
    // Until a server seat is set, my place is screen seat 3 on an unturned table.
    EXPECT_EQ(table->getMyPostion(), static_cast<PlayerPos>(3));
    EXPECT_EQ(table->getWaitSitDownTime(), -1);
}

TEST_F(TableTest, TopServerSeatTurnsTheTable) {
    struct Case {
        int serverSeat, myScreenSeat;
        bool turned;
    } cases[] = {{1, 4, true}, {2, 3, true}, {3, 3, false}, {4, 4, false}};
    for (const Case& c : cases) {
        table->setServerPostion(c.serverSeat);
        EXPECT_EQ(table->isTableTurned(), c.turned) << c.serverSeat;
        EXPECT_EQ(static_cast<int>(table->getMyPostion()), c.myScreenSeat) << c.serverSeat;
    }
    table->setServerPostion(1);
    const eng::Size s = table->getTableScreenSize();
    // The static form finds the table by its layer key: unregistered, nothing is mirrored.
    EXPECT_EQ(GameFishingLayer::changePosByPos({100, 200}), eng::Vec2(100, 200));
    // From here on the static conversion can find this table and its turned state. The entry lives
    // in the shared UICtr, which is why the test takes it out again below.
    UICtr::shareUICtr()->insertLayerToMap(GameFishingLayer::kLayerKey, table);
    EXPECT_EQ(GameFishingLayer::changePosByPos({100, 200}), eng::Vec2(s.width - 100, s.height - 200));
    // Server coordinates are ten-thousandths of the screen. 2500 is a quarter of the width, and on
    // the turned table it is counted from the other side, giving 0.75 of the width.
    EXPECT_EQ(table->widthFromServerToClient(2500), static_cast<int>(s.width * 0.75));
    // Message fields are 16-bit and signed: 65535 is -1, -0.128 px truncates to 0.
    EXPECT_EQ(table->widthFromConfigToClient(static_cast<unsigned short>(65535)), 0);
    // A config value is an offset and not a place, so turning the table flips its sign instead of
    // mirroring it about the far edge: 1000 is 0.1 of the height, turned to -0.1.
    EXPECT_EQ(table->heightFromConfigToClient(1000), static_cast<int>(-s.height * 0.1));
    table->setServerPostion(3);
    EXPECT_EQ(GameFishingLayer::changePosByPos({100, 200}), eng::Vec2(100, 200));
    // On an unturned table the offset keeps its own sign, so -1000 stays -0.1 of the width.
    EXPECT_EQ(table->widthFromConfigToClient(-1000), static_cast<int>(-s.width * 0.1));
    UICtr::shareUICtr()->deleteLayerFromMapByKey(GameFishingLayer::kLayerKey);
    // A seat outside 1 to 4 must not disturb the table: the seat set before, 3, is still in force
    // afterwards.
    table->setServerPostion(9); // ignored
    EXPECT_EQ(static_cast<int>(table->getMyPostion()), 3);
}

TEST_F(TableTest, WallSideOfPointsAroundTheScreen) {
    // The cases cover the inside, the four sides and the four corners. A point beyond two edges at
    // once must give the corner value, not one of the two sides.
    const eng::Size s = table->getTableScreenSize();
    struct Case {
        eng::Vec2 p;
        WallSide side;
    } cases[] = {
        {{10, 10}, WALL_INSIDE},
        {{s.width / 2, s.height + 1}, WALL_TOP},
        {{-1, 100}, WALL_LEFT},
        {{100, -1}, WALL_BOTTOM},
        {{s.width + 1, 100}, WALL_RIGHT},
        {{-1, s.height + 1}, WALL_TOP_LEFT},
        {{s.width + 1, s.height + 1}, WALL_TOP_RIGHT},
        {{-1, -1}, WALL_BOTTOM_LEFT},
        {{s.width + 1, -1}, WALL_BOTTOM_RIGHT},
        // Edges count as beyond.
        {{0, s.height / 2}, WALL_LEFT},
        {{s.width, s.height}, WALL_TOP_RIGHT},
        {{0, 0}, WALL_BOTTOM_LEFT},
        {{s.width / 2, s.height}, WALL_TOP},
    };
    for (const Case& c : cases) EXPECT_EQ(table->isRectOutWall(c.p), c.side) << c.p.x << "," << c.p.y;
}

TEST_F(TableTest, SeatingAndLeavingShowAndHideTheSeat) {
    openAt(1); // turned: my cannon at screen seat 4
    EXPECT_TRUE(table->getCannonByPos(4)->isVisible());
    EXPECT_TRUE(deliver(sitDown(3, 9003))); // server seat 3 is screen seat 2 on a turned table
    // The cannon object stays the same while players come and go. Sitting down and leaving only
    // change its player and its visibility, so this pointer can be used through the whole test.
    CannonSprite* other = table->getCannonByPos(2);
    ASSERT_NE(other->getPlayer(), nullptr);
    EXPECT_EQ(other->getPlayer()->getNickName(), "Ana");
    EXPECT_EQ(other->getPlayer()->getLevel(), 7);
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(table->getWaitJoinMarker(2)->isVisible());

    // A leave for another user id keeps the seat.
    EXPECT_TRUE(deliver(leave(3, 1234)));
    EXPECT_TRUE(other->isVisible());
    // Seat and user id both match now, so the seat is emptied, hidden and given its waiting marker
    // back.
    EXPECT_TRUE(deliver(leave(3, 9003)));
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(other->getPlayer(), nullptr);
    EXPECT_TRUE(table->getWaitJoinMarker(2)->isVisible());
}

TEST_F(TableTest, MalformedSeatMessagesAreConsumedAndChangeNothing) {
    openAt(3);
    // The bodies fail in two ways: some are too short for their record, others are whole but name
    // a seat that does not exist. In the last one the list count says 3 while just four bytes
    // follow.
    struct Case {
        const char* what;
        int id;
        fake::Bytes body;
    } cases[] = {
        {"sit-down one byte short", 45003, fake::Frame(45003).u8(2).u32(9002).zeros(50).build()},
        {"sit-down at seat 5", 45003, fake::Frame(45003).build()},
        {"sit-down at seat 0", 45003, fake::Frame(45003).build()},
        {"leave without user id", 45004, fake::Frame(45004).u8(3).build()},
        {"other shot at seat 7", 45001, fake::Frame(45001).u8(7).zeros(23).build()},
        {"catch push cut in its list", 45002, fake::Frame(45002).u8(2).zeros(21).u16(3).u32(1).build()},
    };
    // These two are built from real records so that their length is right and the seat number is
    // the sole reason for dropping them. The frames written in the table are placeholders until
    // here.
    cases[1].body = wire::frameOf(sitDown(5, 9005));
    cases[2].body = wire::frameOf(sitDown(0, 9000));
    for (const Case& c : cases) {
        // build() returns a whole frame, while deliver() wants the body alone, so the 14 header
        // bytes are cut off first.
        EXPECT_TRUE(deliver(c.id, fake::Bytes(c.body.begin() + 14, c.body.end()))) << c.what;
        for (int seat = 1; seat <= 4; ++seat) {
            // Seat 3 is mine since openAt(3) and has a player throughout, so it is left out of the
            // check.
            if (seat != 3) {
                EXPECT_EQ(table->getCannonByPos(seat)->getPlayer(), nullptr) << c.what;
            }
        }
    }
}

TEST_F(TableTest, UnknownIdsAndThoseLaterScreensReadAreLeftToOthers) {
    // An empty body is enough here, because the return value is what counts: true means the table
    // consumed the message, false lets it go on to others.
    MsgParam m = param({});
    EXPECT_FALSE(table->onMessage(44063, m));
    EXPECT_TRUE(table->onMessage(45006, m));
    EXPECT_TRUE(table->onMessage(45012, m)); // owned, though it shows nothing
    // Wealth, item use, the match join and the match clock and state reach the panels over the
    // table too; an empty match clock or state is the table's.
    for (int id : {45010, 44073, 46007}) EXPECT_FALSE(table->onMessage(id, m)) << id;
    const fake::Bytes clock = {1, 0x10, 0x27, 0, 0};
    MsgParam c = param(clock);
    // The same id gets two answers depending on its body: with content it is passed on, while the
    // empty form tried at the end of the test is consumed by the table.
    EXPECT_FALSE(table->onMessage(47002, c));
    const fake::Bytes waiting = {0, 0, 0x10, 0x27, 0, 0, 0};
    MsgParam w = param(waiting);
    EXPECT_FALSE(table->onMessage(47007, w));
    for (int id : {47002, 47007}) EXPECT_TRUE(table->onMessage(id, m)) << id;
}

// Whatever part of a message the table owns arrives, it is consumed; cut short, it seats nobody.
TEST_F(TableTest, EveryOwnedMessageCutShortIsConsumedAndSeatsNobody) {
    openAt(3);
    // Takes a record just for its type and fills it here. It then delivers each prefix from 0
    // bytes up to one byte short: a body of 12 bytes arrives twelve times, with lengths 0 to 11.
    // The complete body is deliberately not sent, since a whole sit-down or spawn message would
    // change the table.
    auto cutEverywhere = [&](auto rec) {
        using Record = decltype(rec);
        fh_test::fill(rec);
        const fake::Bytes body = fh_test::bodyOf(rec);
        for (size_t n = 0; n < body.size(); ++n) {
            EXPECT_TRUE(deliver(Record::kId, fake::Bytes(body.begin(), body.begin() + static_cast<long>(n))))
                << Record::kId << " cut to " << n;
        }
    };
    cutEverywhere(NetCmd_ShotReply());
    cutEverywhere(NetCmd_PlayerSitDown());
    cutEverywhere(NetCmd_PlayerLeave());
    cutEverywhere(NetCmd_OtherShot());
    cutEverywhere(NetCmd_HitFishReply());
    cutEverywhere(NetCmd_OtherCatch());
    cutEverywhere(NetCmd_AddFish());
    cutEverywhere(NetCmd_SwitchScene());
    cutEverywhere(NetCmd_OtherCannonLevel());
    cutEverywhere(NetCmd_ChangeCannonLevel());
    cutEverywhere(NetCmd_ChangeCannonTypeReply());
    cutEverywhere(NetCmd_OtherCannonChange());
    // Seat 3 is missing from the list because it is mine and stays occupied.
    for (int seat : {1, 2, 4}) EXPECT_EQ(table->getCannonByPos(seat)->getPlayer(), nullptr) << seat;
    EXPECT_TRUE(table->getFishVector().empty());
}

// A refused seat, shot, catch, fish, level or chat message shows the generic box with its code and
// changes nothing; the other seats' shots and catches and the fish pushes keep quiet while the table
// is hidden.
TEST_F(TableTest, RefusedMessagesShowTheGenericBoxUnlessTheTableIsHidden) {
    openAt(3);
    // Remembered before the refusals, so that the check at the end shows the level messages did
    // not get through to my cannon.
    const int myLevel = table->getCannonByPos(3)->getLevel();
    // Delivers one filled record with status 9001 twice, first with the table visible and then
    // hidden. quietWhenHidden says whether the second delivery has to stay without a box.
    auto refuse = [&](auto rec, bool quietWhenHidden) {
        using Record = decltype(rec);
        fh_test::fill(rec);
        for (bool hidden : {false, true}) {
            SCOPED_TRACE(testing::Message() << Record::kId << (hidden ? ", table hidden" : ""));
            table->setVisible(!hidden);
            EXPECT_TRUE(deliver(rec, 9001));
            EXPECT_EQ(lastBoxText(), hidden && quietWhenHidden ? "" : "系统繁忙，请联系客服!(9001)");
            // Without this the box of the visible round would still be found in the hidden round,
            // and a message that keeps quiet would look as if it had spoken.
            dropAllBoxes();
        }
        // The loop ends on the hidden round, so the table is shown again for whatever follows.
        table->setVisible(true);
    };
    refuse(NetCmd_PlayerSitDown(), false);
    refuse(NetCmd_PlayerLeave(), false);
    refuse(NetCmd_OtherShot(), true);
    refuse(NetCmd_OtherCatch(), true);
    refuse(NetCmd_AddFish(), true);
    refuse(NetCmd_SwitchScene(), false);
    refuse(NetCmd_OtherCannonLevel(), false);
    refuse(NetCmd_ChangeCannonLevel(), false);
    refuse(NetCmd_TableChatPush(), false);
    for (int seat : {1, 2, 4}) EXPECT_EQ(table->getCannonByPos(seat)->getPlayer(), nullptr) << seat;
    EXPECT_TRUE(table->getFishVector().empty());
    EXPECT_EQ(table->getCannonByPos(3)->getLevel(), myLevel);
    EXPECT_EQ(table->getSceneID(), 0);
}

// --- my shot replies ---------------------------------------------------------------------------

TEST_F(TableTest, ShotReplyPingThresholdsAndTheRing) {
    openAt(3);
    const std::string before = table->getPingL()->getString();
    // The limits are strict on both sides. 499 ms is green, 501 yellow and 1001 red, but exactly
    // 500, exactly 1000 and 0 fall in no band and leave both label and picture alone.
    struct Case {
        int64_t elapsed;
        const char* frame; // null: unchanged
    } cases[] = {{500, nullptr},          {1000, nullptr},          {0, nullptr},
                 {499, "ping_green.png"}, {501, "ping_yellow.png"}, {1001, "ping_red.png"}};
    unsigned bullet = 100;
    for (const Case& c : cases) {
        table->getPingL()->setString(before);
        // A picture outside the three colours, so that an unchanged indicator can be told from one
        // that was set to the same colour again.
        table->getPingS()->setSpriteFrame(std::string("ping_none.png"));
        // The shot is stamped with the clock in milliseconds cut to its last nine digits, a value
        // that starts over about every 11.6 days.
        const int64_t sent = eng::Clock::nowMillis() % 1000000000;
        // Each case uses a new bullet id, so it gets its own pending shot and cannot be answered
        // by an earlier one.
        table->onCannonShot(++bullet, sent);
        eng::Clock::advanceMillis(c.elapsed);
        deliver(shotReply(bullet));
        if (c.frame) {
            EXPECT_EQ(table->getPingS()->getPictureName(), c.frame) << c.elapsed;
            EXPECT_EQ(table->getPingL()->getString(), "ping  " + std::to_string(c.elapsed));
        } else {
            EXPECT_EQ(table->getPingS()->getPictureName(), "ping_none.png") << c.elapsed;
            EXPECT_EQ(table->getPingL()->getString(), before) << c.elapsed;
        }
    }
    // First reply marks the slot, the second frees it, a third finds nothing.
    const int64_t sent = eng::Clock::nowMillis() % 1000000000;
    // One shot answered three times shows the life of its slot. 200 ms lies in the green band, so
    // the label must read 200 after the first two replies.
    table->onCannonShot(500, sent);
    eng::Clock::advanceMillis(200);
    for (int i = 0; i < 2; ++i) deliver(shotReply(500));
    EXPECT_EQ(table->getPingL()->getString(), "ping  200");
    // A marker text: if the third reply still found the slot, the label would be overwritten with
    // a ping.
    table->getPingL()->setString("x");
    deliver(shotReply(500));
    EXPECT_EQ(table->getPingL()->getString(), "x");
}

TEST_F(TableTest, ShotReplyLevelUpNeedsTheFullBarFirst) {
    openAt(3);
    // Energy is 0 in each of these replies, so that ratio and level are the two values that vary.
    auto reply = [&](int ratio, int level) {
        deliver(shotReply(1, static_cast<uint16_t>(ratio), static_cast<uint16_t>(level), 0));
    };
    reply(0, 4); // a rise without the bar seen full stays pending
    EXPECT_EQ(table->getLastLevelUpPanel(), 0);
    EXPECT_TRUE(table->getLevelUpPending());
    // Ratio 99 is the full bar. The rise to level 4 was already pending, so seeing the bar full is
    // what releases the panel, and it shows the level reached.
    reply(99, 4);
    EXPECT_EQ(table->getLastLevelUpPanel(), 4);
    reply(99, 15);
    reply(0, 16); // above 15 never
    EXPECT_EQ(table->getLastLevelUpPanel(), 4);
    // The player's level still follows the reply to 16; the limit of 15 holds for the panel and
    // not for the level.
    EXPECT_EQ(Player::currentPlayer()->getLevel(), 16);
}

TEST_F(TableTest, ShotReplyErrorStatusesShowNoErrorBoxAndShortCannonRecordIsDropped) {
    openAt(3);
    CannonSprite* mine = table->getCannonByPos(3);
    // Switched on first so that the two statuses can be told apart: 9105 leaves auto-fire running,
    // 9167 ends it.
    table->setIsAutoShotting(true);
    EXPECT_TRUE(deliver(44004, fake::Frame(44004), 9105));
    EXPECT_TRUE(table->getIsAutoShotting());
    // 9167 with a cannon record too short: the box and auto-fire off still happen, no switch.
    EXPECT_TRUE(deliver(44004, fake::Frame(44004).u16(2).u8(0), 9167));
    EXPECT_FALSE(table->getIsAutoShotting());
    EXPECT_EQ(mine->getCannonType(), CANNON_NORMAL);
}

// --- collision and hit reports -----------------------------------------------------------------

TEST_F(TableTest, CollisionReportsMyHitsInFishOrder) {
    // The hall connection comes before openAt(), and tests that read requests at the fake server
    // keep this order.
    connectHall();
    openAt(3);
    addFish(31, {600, 300});
    addFish(32, {605, 305});
    addFish(33, {610, 300});
    addFish(34, {1000, 600}); // far away
    // The bullet sits among the first three fish, each within a few pixels, while fish 34 is
    // several hundred pixels away.
    addBullet(3, 77, {605, 300});
    // Calls the check directly, without running frames, so nothing moves between placing the
    // objects and testing them.
    table->checkCrash(0);
    ASSERT_TRUE(waitFor(44005, 1));
    const fake::Received r = hall.last(44005);
    EXPECT_EQ(r.userId, static_cast<uint32_t>(kMe));
    const auto hit = requestOf<NetCmd_HitFish>(r);
    EXPECT_EQ(hit.bulletId, 77u);
    // The ids come in the order in which the fish were added to the table, not by distance from
    // the bullet.
    EXPECT_EQ(hit.fishIds, (std::vector<uint32_t>{31, 32, 33}));
    EXPECT_TRUE(table->getCannonByPos(3)->getBullets().empty()); // the net replaced the bullet
}

// A crowded random scene: every hit report carries what a walk of the whole fish list finds for
// its bullet (square first, then the crash shape; hidden fish skipped), in fish-list order.
TEST_F(TableTest, CollisionOnARandomSceneMatchesAWalkOfEveryFish) {
    connectHall();
    openAt(3);
    // A fixed seed gives the same scene on each run, so a failure can be repeated.
    eng::Random::seed(4242);
    for (int id = 1; id <= 120; ++id) {
        FishSprite* f = addFish(id, {static_cast<float>(eng::Random::range(300, 900)),
                                     static_cast<float>(eng::Random::range(150, 550))});
        // Turning the fish makes the upright bounding box larger than the turned crash shape. That
        // creates cases where the first test passes and the second one fails.
        f->setRotation(static_cast<float>(eng::Random::range(0, 359)));
        // Hides about one fish in ten. They stay in the fish list, so a check that forgot
        // visibility would report them.
        if (eng::Random::range(0, 9) == 0) f->setVisible(false);
    }
    std::map<uint32_t, std::vector<uint32_t>> expected;
    for (unsigned id = 1; id <= 60; ++id) {
        const eng::Vec2 p(static_cast<float>(eng::Random::range(250, 950)),
                          static_cast<float>(eng::Random::range(100, 600)));
        addBullet(3, id, p);
        // The net is a 40 x 40 square centred on the bullet: a bullet at (500, 300) covers x 480
        // to 520 and y 280 to 320.
        const eng::Rect square(p.x - 20, p.y - 20, 40, 40);
        std::vector<uint32_t> ids;
        // The expected result is worked out by brute force before checkCrash() runs, while the
        // fish still stand where they were placed. Walking the list from the front also fixes the
        // order of the ids, which the comparison at the end includes.
        for (FishSprite* f : table->getFishVector()) {
            // The upright box is tested first, and only a fish that passes it is tried against its
            // turned shape. The four corners go round the square from top left by way of top right
            // and bottom right to bottom left.
            if (f->isVisible() && square.intersectsRect(f->getBoundingBox()) &&
                f->isIntersectCrashRect(p, p + eng::Vec2(-20, 20), p + eng::Vec2(20, 20), p + eng::Vec2(20, -20),
                                        p + eng::Vec2(-20, -20))) {
                ids.push_back(static_cast<uint32_t>(f->getFishID()));
            }
        }
        // A bullet that touches nothing sends no report, so it must not leave an empty entry that
        // would make the two maps differ.
        if (!ids.empty()) expected[id] = ids;
    }
    // Guards the test itself: if the scene produced hardly any hits, comparing two nearly empty
    // maps would prove little.
    ASSERT_GT(expected.size(), 20u);
    table->checkCrash(0);
    ASSERT_TRUE(waitFor(44005, static_cast<int>(expected.size())));
    std::map<uint32_t, std::vector<uint32_t>> reported;
    for (const fake::Received& r : hall.received()) {
        // Other requests of the open table may also have reached the hall, so just the hit reports
        // are kept.
        if (r.id != 44005) continue;
        const auto hit = requestOf<NetCmd_HitFish>(r);
        // Ids are appended per bullet, not assigned. A bullet reported twice would therefore show
        // its fish twice and fail the comparison.
        std::vector<uint32_t>& ids = reported[hit.bulletId];
        ids.insert(ids.end(), hit.fishIds.begin(), hit.fishIds.end());
    }
    EXPECT_EQ(reported, expected);
}

TEST_F(TableTest, OtherSeatsAndADisabledCheckSendNothing) {
    connectHall();
    openAt(3);
    // The table is unturned, so server seat 4 is also screen seat 4 and owns the bullet added
    // next.
    seatOther(4, 9004);
    addFish(31, {600, 300});
    addBullet(4, 88, {600, 300});
    table->checkCrash(0);
    EXPECT_TRUE(table->getCannonByPos(4)->getBullets().empty()); // its net still shows
    // With the check off, bullet 89 lies on the fish and still stays in my cannon's map. That
    // separates "not checked" from "checked but not reported".
    table->setIsCrashCheckOn(false);
    addBullet(3, 89, {600, 300});
    table->checkCrash(0);
    EXPECT_EQ(settledCount(44005), 0);
    EXPECT_EQ(table->getCannonByPos(3)->getBullets().size(), 1u);
}

TEST_F(TableTest, CollisionTimerRunsWhileActive) {
    connectHall();
    openAt(4);
    addFish(31, {600, 300});
    addBullet(4, 55, {600, 300});
    // Unlike the tests above, this one does not call checkCrash() itself. The report can come only
    // from the table's own timer, which runs after openAt().
    step(3); // 0.075 s: one 0.05 s check
    ASSERT_TRUE(waitFor(44005, 1));
    EXPECT_EQ(requestOf<NetCmd_HitFish>(hall.last(44005)).bulletId, 55u);
}

// --- catches -----------------------------------------------------------------------------------

TEST_F(TableTest, MyCatchKillsTheFishAndPaysTheSeat) {
    openAt(3);
    addFish(31, {600, 300});
    addFish(32, {700, 300});
    // The reply to my own shot carries seat 0 and is still paid to my seat. Fish 999 is not on the
    // table, and its entry must not stop the rest of the catch from being handled.
    EXPECT_TRUE(deliver(catchOf(0, 123456, 77, {{31, 2}, {999, 3}})));
    ASSERT_EQ(table->getFishVector().size(), 1u);
    EXPECT_EQ(table->getFishVector().at(0)->getFishID(), 32);
    // The gold in the message is the new total, not an amount to add.
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 123456);
    EXPECT_EQ(Player::currentPlayer()->getLevel(), 4);
}

TEST_F(TableTest, CatchErrorAndOwnSeatPushChangeNothing) {
    openAt(2);          // turned; my screen seat 3
    seatOther(4, 9004); // screen seat 1
    addFish(31, {600, 300});
    // Three catches that must have no effect: one refused by its status, one push that names my
    // own seat, and one for a seat without a player.
    EXPECT_TRUE(deliver(catchOf(0, 1, 1, {{31, 2}}), 9001));
    EXPECT_TRUE(deliver(catchOf<NetCmd_OtherCatch>(2, 1, 1, {{31, 2}}))); // my own server seat
    EXPECT_TRUE(deliver(catchOf<NetCmd_OtherCatch>(3, 1, 1, {{31, 2}}))); // an empty seat
    EXPECT_EQ(table->getFishVector().size(), 1u);
    // The same fish in a push for an occupied seat does die. So the three catches before it were
    // turned down because of their status or seat, and not because the fish could not be caught.
    EXPECT_TRUE(deliver(catchOf<NetCmd_OtherCatch>(4, 4321, 1, {{31, 2}})));
    EXPECT_TRUE(table->getFishVector().empty());
    EXPECT_EQ(table->getCannonByPos(1)->getPlayer()->getGameGold(), 4321);
}

// --- periodic requests and leaving ---------------------------------------------------------------

TEST_F(TableTest, ActivationAsksForBroadcastsAndLeavingSendsLeaveTable) {
    connectHall();
    // Set before openAt(), because opening the table sends the broadcast request, which carries
    // this number as the newest id already known.
    UICtr::shareUICtr()->setMaxRGMId(42);
    // Registered by hand so that leaving the table has an entry to remove, which is checked below.
    UICtr::shareUICtr()->insertLayerToMap(GameFishingLayer::kLayerKey, table);
    openAt(3);
    ASSERT_TRUE(waitFor(HallMsg::GlobalMsgList, 1));
    EXPECT_EQ(requestOf<NetCmd_GlobalMsgList>(hall.last(HallMsg::GlobalMsgList)).newestId, 42u);
    EXPECT_EQ(FishTableDelegate::getOpenTable(), table);

    eng::Clock::advanceMillis(61000); // idle past a minute: the leave tip shows (room class 1)
    // 44 frames of 0.025 s are 1.1 s, which gives the running table time to notice that it has
    // been idle.
    step(44);
    EXPECT_TRUE(table->getLeftGameTipBg()->isVisible());

    // Leaving may drop the last other reference to the table. This one keeps the object alive for
    // the isActivate() check, and the autorelease() at the end gives it back.
    table->retain();
    table->leftGameLayer();
    ASSERT_TRUE(waitFor(HallMsg::LeaveTable, 1));
    // 14 bytes are the header alone: this request has no payload.
    EXPECT_EQ(hall.last(HallMsg::LeaveTable).raw.size(), 14u);
    EXPECT_EQ(UICtr::shareUICtr()->getLayerByKey(GameFishingLayer::kLayerKey), nullptr);
    EXPECT_EQ(FishTableDelegate::getOpenTable(), nullptr);
    EXPECT_FALSE(table->isActivate());
    table->autorelease();
}

} // namespace

// --- touch, aiming and auto-fire -----------------------------------------------------------------

TEST_F(TableTest, HeldTouchFiresAtTheIntervalUntilLifted) {
    connectHall();
    openAt(3);
    eng::EventDispatcher* events = director->getEventDispatcher();
    events->injectTouchBegan(1, {640, 500});
    EXPECT_EQ(table->getLastTouchShotTime(), eng::Clock::nowMillis());
    step(40); // 1 s: a shot at once and one every 0.33 s
    // Shots are due at 0, 0.33, 0.66 and 0.99 s. The test asks for at least three and at most
    // five, so a shot that lands just before or after the last frame does not matter.
    ASSERT_TRUE(waitFor(44004, 3));
    events->injectTouchEnded(1, {640, 500});
    // Counted after the finger is lifted and compared again one second later; any shot from a
    // timer left running would raise it.
    const int fired = settledCount(44004);
    EXPECT_LE(fired, 5);
    step(40);
    EXPECT_EQ(settledCount(44004), fired); // lifting stopped the timer
}

TEST_F(TableTest, TouchInsideTheIntervalStartsFiringLater) {
    connectHall();
    openAt(3);
    eng::EventDispatcher* events = director->getEventDispatcher();
    // A quick tap: the first shot goes out at once and starts the interval that the second touch
    // falls into.
    events->injectTouchBegan(1, {640, 500});
    events->injectTouchEnded(1, {640, 500});
    const int first = settledCount(44004);
    // 50 ms is well inside the 0.33 s interval, so the next touch may not fire immediately and is
    // remembered instead. It is not lifted again, so it is still held when the delayed start
    // comes.
    eng::Clock::advanceMillis(50);
    events->injectTouchBegan(1, {640, 500});
    EXPECT_TRUE(table->getStartPending()); // nothing fires now
    step(16);                              // 0.4 s: the delayed start fires
    EXPECT_FALSE(table->getStartPending());
    EXPECT_GT(settledCount(44004), first);
}

TEST_F(TableTest, TouchesTheTableDoesNotTake) {
    openAt(3);
    // One touch object serves all three refusals, and each cause is removed before the next is set
    // up. That way every false has a single reason.
    eng::Touch* t = eng::Touch::create(1, {-5, 100});
    EXPECT_FALSE(table->onTouchBegan(t, nullptr)); // outside the screen
    t->setTouchInfo(1, {640, 500});
    table->setBulletTpye(static_cast<NEXTSHOT_BULEET_TYPE>(5));
    EXPECT_FALSE(table->onTouchBegan(t, nullptr)); // the energy release was used
    // Back to ordinary shots, so that the closed table is the sole reason for the last refusal.
    table->setBulletTpye(NEXTSHOT_ORDINARY);
    table->deactivate();
    EXPECT_FALSE(table->onTouchBegan(t, nullptr)); // the table is closed
}

TEST_F(TableTest, LockOnTouchPicksAFishAndTouchingTheGoalAgainClearsIt) {
    openAt(3);
    CannonSprite* mine = table->getCannonByPos(3);
    // With this flag set, touching a fish makes it the cannon's goal.
    mine->setIsJihuoGZItem(true);
    FishSprite* fish = addFish(41, {640, 500});
    eng::Touch* t = eng::Touch::create(1, {640, 500});
    EXPECT_TRUE(table->onTouchBegan(t, nullptr));
    EXPECT_EQ(mine->getGoalFish(), fish);
    // One second lies between the touches, more than the firing interval, so the second touch is
    // not held back by the first.
    eng::Clock::advanceMillis(1000);
    EXPECT_TRUE(table->onTouchBegan(t, nullptr));
    // The goal works as a toggle on the same fish, and the touch that clears it is still accepted
    // by the table.
    EXPECT_EQ(mine->getGoalFish(), nullptr);
}

// --- spawned fish and scenes ---------------------------------------------------------------------

namespace {

// A spawn push of fish {id, server x, server y} of kind 5; `claimed` puts another count in front.
fake::Bytes addFishPush(const std::vector<std::array<int16_t, 3>>& fish, int16_t claimed = -1) {
    NetCmd_AddFish push;
    for (const auto& one : fish) {
        NetCmd_AddFish::Fish f;
        f.fishId = static_cast<uint32_t>(one[0]);
        f.fishType = 5;
        f.startX = one[1];
        f.startY = one[2];
        // Fills the three further path points with simple rising values: (0, 500), (1000, 1500)
        // and (2000, 2500) in server units. The tests check the start point and the ids, not the
        // path.
        int16_t* points[6] = {&f.p1x, &f.p1y, &f.p2x, &f.p2y, &f.p3x, &f.p3y};
        for (int i = 0; i < 6; ++i) *points[i] = static_cast<int16_t>(i * 500);
        f.durationMs = 8000;
        push.fish.push_back(f);
    }
    fake::Bytes body = fh_test::bodyOf(push);
    // Overwrites the first byte of the count, so a claimed number has to fit in one byte. The
    // default of -1 leaves the true count in place.
    if (claimed >= 0) body[0] = static_cast<uint8_t>(claimed);
    return body;
}

} // namespace

TEST_F(TableTest, SpawnPushPlacesFishAndMirrorsThemOnATurnedTable) {
    addFish(1, {0, 0}); // registers the fish kind
    table->clearFishVector();
    const eng::Size s = table->getTableScreenSize();
    // 2500 and 7500 are 0.25 of the width and 0.75 of the height. From server seat 1 the table is
    // turned and both are mirrored, so the same fish must appear at 0.75 of the width and 0.25 of
    // the height.
    struct Case {
        int serverSeat;
        eng::Vec2 expected;
    } cases[] = {{3, {s.width * 0.25f, s.height * 0.75f}},
                 {1, {s.width - s.width * 0.25f, s.height - s.height * 0.75f}}};
    for (const Case& c : cases) {
        table->setServerPostion(c.serverSeat);
        EXPECT_TRUE(deliver(45006, addFishPush({{{900, 2500, 7500}}})));
        FishSprite* f = table->getFishById(900);
        ASSERT_NE(f, nullptr) << c.serverSeat;
        // Positions are cut to whole pixels on the way, so a difference of one pixel is allowed.
        EXPECT_NEAR(f->getPosition().x, static_cast<int>(c.expected.x), 1) << c.serverSeat;
        EXPECT_NEAR(f->getPosition().y, static_cast<int>(c.expected.y), 1) << c.serverSeat;
        EXPECT_EQ(f->getParent(), table);
        table->clearFishVector();
    }
}

TEST_F(TableTest, SpawnPushDroppedWhenShortHiddenOrFailed) {
    addFish(1, {0, 0});
    table->clearFishVector();
    EXPECT_TRUE(deliver(45006, addFishPush({{{901, 100, 100}}}, 2))); // claims two records, holds one
    EXPECT_TRUE(deliver(45006, addFishPush({{{902, 100, 100}}}), 9001));
    // While the table is hidden, a correct push is dropped as well and not kept for later: the
    // list is still empty after the table is shown again.
    table->setVisible(false);
    EXPECT_TRUE(deliver(45006, addFishPush({{{903, 100, 100}}})));
    table->setVisible(true);
    EXPECT_TRUE(table->getFishVector().empty());
    // A good push at the end shows that the dropped ones failed for their own reasons. Its fish
    // are listed in the order of the message.
    EXPECT_TRUE(deliver(45006, addFishPush({{{904, 100, 100}, {905, 200, 200}}})));
    ASSERT_EQ(table->getFishVector().size(), 2u);
    EXPECT_EQ(table->getFishVector().at(0)->getFishID(), 904);
}

TEST_F(TableTest, TheTicketFishSwimsUnlessTheExchangeSwitchIsZero) {
    addFish(1, {0, 0}, 29); // registers the ticket fish's kind
    table->clearFishVector();
    for (auto [value, swims] : {std::pair<const char*, bool>{"", true}, {"0", false}, {"1", true}, {"2", true}}) {
        SCList::getConfigByName("isOpenDuiHuan")->scValue = value;
        // Goes straight to addRandomFish(), without a push, so the switch value is the one thing
        // that differs between the rounds.
        table->addRandomFish(950, 29, 0, {100, 100}, {200, 200}, {300, 300}, {400, 400}, 5000, 0, 0);
        EXPECT_EQ(table->getFishById(950) != nullptr, swims) << '"' << value << '"';
        table->clearFishVector();
    }
}

TEST_F(TableTest, LeavingBossComesBackAtTheCentreWithTheNextId) {
    openAt(3);
    const eng::Size s = table->getTableScreenSize();
    FishSprite* boss = addFish(70, {s.width / 2, s.height / 2});
    boss->setIsBoss(true);
    // The fraction is chosen on purpose: the next boss takes over the rotation in whole degrees,
    // so 33.7 becomes 33.
    boss->setRotation(33.7f);
    table->getCannonByPos(3)->setGoalFish(boss);
    // Removing a boss does not empty the table. A successor with the next id, 70 + 1 = 71, takes
    // its place inside this same call, so code that removes a fish must not assume the list got
    // shorter.
    table->removeFish(boss);
    ASSERT_EQ(table->getFishVector().size(), 1u);
    FishSprite* next = table->getFishVector().at(0);
    EXPECT_EQ(next->getFishID(), 71);
    EXPECT_TRUE(next->getIsBoss());
    EXPECT_EQ(next->getPosition(), eng::Vec2(s.width / 2, s.height / 2));
    EXPECT_FLOAT_EQ(next->getRotation(), 33);
    // The lock does not pass over to the successor. The cannon's goal is cleared, so it does not
    // keep pointing at the fish that was removed.
    EXPECT_EQ(table->getCannonByPos(3)->getGoalFish(), nullptr);
}

TEST_F(TableTest, SceneSwitchClearsListedFishButCalledFishSwimOn) {
    openAt(3);
    FishSprite* plain = addFish(80, {100, 100});
    FishSprite* called = addFish(81, {200, 100});
    called->setIsCallFish(true);
    // The scene switch takes this fish off the table, which may release it. The extra reference
    // lets the test still ask for its parent. The called fish needs none, as the table goes on
    // holding it.
    plain->retain();
    EXPECT_TRUE(deliver(sceneSwitch(0)));
    EXPECT_TRUE(table->getFishVector().empty());
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(called->getParent(), table);
    plain->release();
    EXPECT_TRUE(deliver(45007, fake::Frame(45007))); // empty: nothing
    EXPECT_EQ(table->getSceneID(), 0);
}

// --- level-up and renewal panels -----------------------------------------------------------------

TEST_F(TableTest, LevelUpPanelOpensAtTheLevelReachedAfterAFullBar) {
    openAt(3);
    auto reply = [&](int ratio, int level) {
        deliver(shotReply(1, static_cast<uint16_t>(ratio), static_cast<uint16_t>(level), 0));
    };
    UICtr* ctr = UICtr::shareUICtr();
    // A full bar at the level the player already has opens nothing. It only prepares for the rise
    // in the next reply.
    reply(99, 3);
    EXPECT_EQ(ctr->getLayerByKey(UILK_PlayerUpgradePanel), nullptr);
    reply(0, 4);
    auto* panel = ctr->find<PlayerUpgradePanel>(UILK_PlayerUpgradePanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLevel(), 4);
    EXPECT_TRUE(panel->isActivate());
    EXPECT_EQ(panel->getParent(), ctr->getUIScene());
    EXPECT_EQ(panel->getLocalZOrder(), 2);
    CannonSprite* mine = table->getCannonByPos(3);
    // The panel starts beside my cannon: one cannon width to its left and 50 px up.
    EXPECT_EQ(panel->getFromPoint(), mine->getPosition() + eng::Vec2(-mine->getContentSize().width, 50));

    // A rise above 15 never opens it, even after a full bar.
    ctr->deleteLayerFromMapByKey(UILK_PlayerUpgradePanel);
    // The old panel has to leave both the key map and the scene. If the key stayed, the final
    // check would find this panel and not notice whether a new one had opened.
    panel->removeFromParent();
    reply(99, 15);
    reply(0, 16);
    EXPECT_EQ(ctr->getLayerByKey(UILK_PlayerUpgradePanel), nullptr);
}

TEST_F(TableTest, ExpiredTimedCannonOpensItsRenewalPanelAndStopsAutoFire) {
    openAt(3);
    const int itemId = UICtr::getCannonIdByCannonType(CANNON_NORMAL);
    auto* row = new ItemConfig();
    row->ItemID = itemId;
    // The list takes over the row, so the test does not delete it. The renewal panel refers to the
    // cannon by this item id.
    ItemList::SharedItemList()->adopt(row);
    Player::currentPlayer()->addBackpackNewsToVec(itemId, 1, 0, 5, 3); // level 3 in use
    table->setIsAutoShotting(true);
    EXPECT_TRUE(deliver(44004, fake::Frame(44004), 9168));
    UICtr* ctr = UICtr::shareUICtr();
    auto* panel = ctr->find<DaoHuXuQiPanel>(UILK_DaoHuXuQiPanel);
    ASSERT_NE(panel, nullptr);
    // The code joins item and level in one number: an item id of 500 at level 3 would give 50003.
    EXPECT_EQ(panel->getItemCode(), itemId * 100 + 3);
    EXPECT_TRUE(panel->isActivate());
    EXPECT_EQ(panel->getParent(), ctr->getUIScene());
    EXPECT_FALSE(table->getIsAutoShotting());
}

// --- boss, called fish and scene change ----------------------------------------------------------

namespace {

fake::Bytes onePush(uint32_t id, uint8_t type) {
    // The id passes through a signed 16-bit value, so it has to stay below 32768. 5000, 5000 is
    // the middle of the screen, on a turned table too.
    fake::Bytes body = addFishPush({{{static_cast<int16_t>(id), 5000, 5000}}});
    // The kind follows two bytes of count and four bytes of fish id, which gives offset 6. It is
    // patched here because addFishPush() writes kind 5 for each fish.
    body[6] = type; // the first fish's kind
    return body;
}

// The conch's call-fish data: u8 count, u16 record size, records of that size.
fake::Bytes callFishData(const std::vector<std::array<int, 2>>& fish, uint16_t recordSize = 10, int claimed = -1) {
    // A record is the id in four bytes, the kind in two, two zero bytes and then padding. With any
    // fish in the list, recordSize must therefore be at least 8; smaller sizes are used with an
    // empty list. claimed replaces the true count to build data that does not add up.
    fake::Frame f(0);
    f.u8(static_cast<uint8_t>(claimed >= 0 ? claimed : static_cast<int>(fish.size()))).u16(recordSize);
    for (const auto& one : fish)
        f.u32(static_cast<uint32_t>(one[0])).u16(static_cast<uint16_t>(one[1])).u16(0).zeros(recordSize - 8);
    const fake::Bytes all = f.build();
    // The frame is used only for writing the numbers. Its 14 header bytes are not part of the
    // call-fish data and are cut off.
    return fake::Bytes(all.begin() + 14, all.end());
}

} // namespace

TEST_F(TableTest, BossArrivalWarnsAndALeavingBossComesBackCircling) {
    openAt(3);
    addFish(1, {0, 0}, 21); // registers the boss kind
    table->clearFishVector();
    // Forgets earlier sounds so that exactly one effect, the boss warning, is expected after the
    // push.
    eng::AudioEngine::getInstance()->clearCalls();
    EXPECT_TRUE(deliver(45006, onePush(500, 21)));
    FishSprite* boss = table->getFishById(500);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->getIsBoss());
    const auto effects = eng::AudioEngine::getInstance()->getCalls("playEffect");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NE(effects[0].path.find("warningBoss"), std::string::npos);
    // Away from the centre the next boss starts its circling path there.
    boss->setPosition({100, 100});
    table->removeFish(boss);
    // The successor again has the id one higher, 501, even though this boss came from a push and
    // not from the test.
    FishSprite* next = table->getFishById(501);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->getIsBoss());
    // The circling path runs as an action under tag 889. Called fish carry the same tag, and the
    // conch test below looks for it too.
    EXPECT_NE(next->getActionByTag(889), nullptr);
    // A plain fish is no boss.
    addFish(2, {0, 0}, 5);
    EXPECT_TRUE(deliver(45006, onePush(600, 5)));
    EXPECT_FALSE(table->getFishById(600)->getIsBoss());
}

TEST_F(TableTest, CalledFishAppearAtTheConchSurviveASceneChangeAndLeaveAfterAMinute) {
    openAt(3);
    addFish(1, {0, 0}, 5);
    table->clearFishVector();
    const fake::Bytes data = callFishData({{{41, 5}, {42, 5}}});
    // The data is handed over first and used by showHJHLFish() in a second step, which brings out
    // the fish and takes the conch off the table.
    ASSERT_TRUE(table->setCallFishData(data.data(), data.size()));
    eng::Node* conch = eng::Node::create();
    conch->setPosition({300, 200});
    table->addChild(conch);
    table->showHJHLFish(conch);
    EXPECT_EQ(conch->getParent(), nullptr);
    ASSERT_EQ(table->getFishVector().size(), 2u);
    FishSprite* called = table->getFishById(41);
    EXPECT_TRUE(called->getIsCallFish());
    EXPECT_EQ(called->getPosition(), eng::Vec2(300, 200));
    EXPECT_NE(called->getActionByTag(889), nullptr);
    // Kept for the check after the minute is over, when the table has let go of the fish.
    called->retain();

    FishSprite* plain = addFish(43, {500, 300});
    plain->retain();
    EXPECT_TRUE(deliver(sceneSwitch(10)));
    EXPECT_EQ(table->getSceneID(), 10);
    EXPECT_TRUE(table->getFishVector().empty());
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(called->getParent(), table); // still swimming, unlisted

    // About 2440 frames, one second more than the minute after which a called fish leaves. The
    // scene change in between must not have stopped that clock.
    step(static_cast<int>(61 / 0.025f));
    EXPECT_EQ(called->getParent(), nullptr);
    called->release();
    plain->release();
}

TEST_F(TableTest, CallFishDataThatDoesNotHoldIsRefused) {
    const fake::Bytes ok = callFishData({{{41, 5}}});
    const fake::Bytes claimsTwo = callFishData({{{41, 5}}}, 10, 2);
    // Records of 4 bytes could not hold the id and kind of a fish. Just the 3 bytes of count and
    // record size are passed on, so this also claims a record that is not there.
    const fake::Bytes tinyRecords = callFishData({}, 4, 1);
    EXPECT_TRUE(table->setCallFishData(ok.data(), ok.size()));
    EXPECT_FALSE(table->setCallFishData(claimsTwo.data(), claimsTwo.size()));
    EXPECT_FALSE(table->setCallFishData(tinyRecords.data(), 3));
    EXPECT_FALSE(table->setCallFishData(nullptr, 0));
    // A refused list calls no fish.
    eng::Node* conch = eng::Node::create();
    table->addChild(conch);
    // The first list was accepted and never shown, yet no fish appears. So a refused list also
    // discards the one accepted before it.
    table->showHJHLFish(conch);
    EXPECT_TRUE(table->getFishVector().empty());
}

TEST_F(TableTest, SceneChangeWaveCrossesThenTheNewSceneStarts) {
    openAt(3);
    addFish(90, {100, 100});
    EXPECT_TRUE(deliver(sceneSwitch(10)));
    eng::Sprite* wave = table->getWaterWaveS();
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(wave->isVisible());
    // Shooting stays off as long as the wave is crossing and comes back when it has gone.
    EXPECT_FALSE(table->getIsShotEnabled());
    EXPECT_EQ(table->getBackgroundIndex(), 5);
    const eng::Size s = table->getTableScreenSize();
    const float w = wave->getContentSize().width;
    // The wave covers the screen width plus its own width at 350 px/s. With 1280 px of screen and
    // a wave of 220 px, that would be 1500 / 350 = 4.29 s, or 171 frames. The four extra frames
    // make up for rounding down.
    step(static_cast<int>((s.width + w) / 350 / 0.025f) + 4);
    EXPECT_FALSE(wave->isVisible());
    // After crossing, the wave is parked with its left edge on the right edge of the screen, ready
    // for the next change.
    EXPECT_FLOAT_EQ(wave->getPosition().x, s.width + w / 2);
    EXPECT_TRUE(table->getIsShotEnabled());
    const auto music = eng::AudioEngine::getInstance()->getCalls("playBackgroundMusic");
    ASSERT_FALSE(music.empty());
    EXPECT_NE(music.back().path.find("bg_03"), std::string::npos);
}

// --- hurricane and laser ends --------------------------------------------------------------------

TEST_F(TableTest, HurricaneEndReportsTheSweptFishOnceFromTheLastPiece) {
    connectHall();
    openAt(3);
    auto* satellites = new CannonUpgradeConfig();
    satellites->ItemID = 801;
    satellites->EffectType = 3;
    CannonUpgradeList::getInstance()->adopt(satellites);
    CannonSprite* mine = table->getCannonByPos(3);
    mine->setCannonType(CANNON_HURRICANE, 1, true, 100);
    table->setBulletTpye(NEXTSHOT_HURRICANE_SKILL);
    table->freeTheCannonEnergy(3, CANNON_HURRICANE, 1, {640, 400});
    // A release collects the fish it sweeps under its statistic bullet id. The same id is the key
    // of the list and the bulletId of the report sent at the end.
    const auto id = static_cast<unsigned>(mine->getStatisticBulletId());
    ASSERT_NE(table->getStatFishIds(id), nullptr);
    *table->getStatFishIds(id) = {9, 4, 9, 7, 4};
    // Pieces end one after another. Piece 0 leaves the five collected ids as they are, duplicates
    // included, and piece 2 closes the release.
    table->endHurricanePiece(0, 3, id); // not the last piece
    EXPECT_EQ(table->getStatFishIds(id)->size(), 5u);
    table->endHurricanePiece(2, 3, id);
    ASSERT_TRUE(waitFor(44005, 1));
    const auto hit = requestOf<NetCmd_HitFish>(hall.last(44005));
    EXPECT_EQ(hit.bulletId, id);
    // The collected ids 9, 4, 9, 7, 4 are sorted and reduced to one each before they are sent.
    EXPECT_EQ(hit.fishIds, (std::vector<uint32_t>{4, 7, 9}));
    // The list no longer exists once the release has ended, so a pointer obtained from
    // getStatFishIds() must not be kept beyond that.
    EXPECT_EQ(table->getStatFishIds(id), nullptr); // the release is over
    EXPECT_EQ(table->getBulletTpye(), NEXTSHOT_ORDINARY);
    EXPECT_TRUE(table->getCannonByPos(3)->getIsCanStatisticsGoldNum());

    // Another seat's skill end sends nothing and still forgets the list.
    seatOther(1, 9001);
    CannonSprite* other = table->getCannonByPos(1);
    other->setCannonType(CANNON_HURRICANE, 1, true, 100);
    table->freeTheCannonEnergy(1, CANNON_HURRICANE, 1, {640, 400});
    const auto otherId = static_cast<unsigned>(other->getStatisticBulletId());
    ASSERT_NE(table->getStatFishIds(otherId), nullptr);
    *table->getStatFishIds(otherId) = {5};
    table->endHurricanePiece(2, 1, otherId);
    EXPECT_EQ(table->getStatFishIds(otherId), nullptr);
    // Still the one report from my own release.
    EXPECT_EQ(settledCount(44005), 1);
}

TEST_F(TableTest, LaserEndInACountedRoomRearmsOrStopsTheCheck) {
    connectHall();
    table->setRoomType(22);
    openAt(3);
    CannonSprite* mine = table->getCannonByPos(3);
    mine->setCannonType(CANNON_LASER, 1, true, 100);
    // In this room the number of remaining shots decides what follows the beam. With 2 left the
    // laser is armed again and collisions go on; with 0 the gun returns to ordinary shots and the
    // collision check is switched off.
    struct Case {
        int remaining;
        NEXTSHOT_BULEET_TYPE after;
        bool crashCheck;
    } cases[] = {{2, NEXTSHOT_LASER_SKILL, true}, {0, NEXTSHOT_ORDINARY, false}};
    int sent = 0;
    for (const Case& c : cases) {
        // Set afresh in each round, so that the value read after the beam is the result of this
        // round alone.
        table->setIsCrashCheckOn(true);
        table->freeTheCannonEnergy(3, CANNON_LASER, 1, {640, 400});
        const auto id = static_cast<unsigned>(mine->getStatisticBulletId());
        // Set after the release, so this is the count in force when the beam ends.
        mine->setRemainBulletByIconNum(c.remaining);
        ASSERT_NE(table->getStatFishIds(id), nullptr);
        *table->getStatFishIds(id) = {3, 3};
        table->endLaser(3, id);
        ASSERT_TRUE(waitFor(44005, ++sent)) << c.remaining;
        EXPECT_EQ(table->getBulletTpye(), c.after) << c.remaining;
        EXPECT_EQ(table->getIsCrashCheckOn(), c.crashCheck) << c.remaining;
        const fake::Bytes p = hall.last(44005).payload;
        // The payload starts with the number of fish, low byte first. Fish 3 was swept twice and
        // must be counted once.
        EXPECT_EQ(p[0] | (p[1] << 8), 1) << c.remaining;
        EXPECT_EQ(table->getStatFishIds(id), nullptr);
    }
}

// --- same-kind chain, bombs and drops ------------------------------------------------------------

TEST_F(TableTest, SameKindChainTakesThePlainFishOfItsTypeUnlessABombIsCaught) {
    openAt(3);
    auto kindFish = [&](int id, int type, int attach) {
        if (!FishList::getFishConfigByTypeAndAFType(type, attach)) {
            auto* row = new FishTypeConfig();
            row->fishType = static_cast<short>(type);
            row->attachFishType = static_cast<short>(attach);
            row->fishFrameNum = 2;
            FishList::SharedFishList()->adopt(row);
        }
        addFish(id, {400.f + id, 300}, type); // registers the plain kind and its frames
        FishSprite* f = table->getFishById(id);
        // addFish() can only make plain fish, so for an attached kind it serves to register the
        // type. Its fish is then removed and replaced by one of the wanted kind with the same id.
        if (attach != 0) {
            table->removeFish(f);
            f = FishSprite::createFish(type, attach, id);
            f->setPosition({400.f + id, 300});
            table->addFish(f);
        }
        return f;
    };
    CannonSprite* mine = table->getCannonByPos(3);
    struct Case {
        bool withBomb;
        bool victimsDie;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        table->clearFishVector();
        // The statistic adds up over catches, so it starts from zero in each round.
        mine->setStatisticAllGold(0);
        // Fish 50 is the chain fish. 51 and 52 share its type and are its possible victims, while
        // 53 has another type and must survive both rounds.
        kindFish(50, 6, 102);
        kindFish(51, 6, 0);
        kindFish(52, 6, 0);
        kindFish(53, 5, 0);
        std::vector<std::pair<uint32_t, int16_t>> caught = {{50, 3}};
        if (c.withBomb) {
            kindFish(54, 23, 100);
            caught.push_back({54, 0});
        }
        EXPECT_TRUE(deliver(kindCatch(0, caught)));
        // 140 frames are 3.5 s, a little more than the 3.23 s that the lines of my own catch last.
        step(140); // the lightning lines end and take their fish
        EXPECT_EQ(table->getFishById(50), nullptr) << c.withBomb;
        EXPECT_EQ(table->getFishById(51) == nullptr, c.victimsDie) << c.withBomb;
        EXPECT_EQ(table->getFishById(52) == nullptr, c.victimsDie) << c.withBomb;
        EXPECT_NE(table->getFishById(53), nullptr) << c.withBomb;
        // The chain fish pays multiplier x level x 0.9 in an ordinary room.
        if (!c.withBomb) {
            // Multiplier 3 from the catch, shot level 10 from catchOf() and the factor 0.9 give
            // 27. The two struck fish add nothing.
            EXPECT_EQ(mine->getStatisticAllGold(), 27);
        }
    }
}

TEST_F(TableTest, DropsReachMyBackpackOnlyFromMyOwnCatchOfAFishStillHere) {
    openAt(3);
    seatOther(1, 9001); // screen seat 4
    auto* row = new ItemConfig();
    row->ItemID = 402;
    row->ResName = "item_402.png";
    ItemList::SharedItemList()->adopt(row);
    Player* me = Player::currentPlayer();
    addFish(60, {500, 300});
    addFish(61, {600, 300});
    // Another seat's drop leaves my backpack alone.
    EXPECT_TRUE(deliver(kindCatch<NetCmd_OtherCatch>(1, {{60, 2}}, {{{60, 402, 2}}})));
    EXPECT_EQ(me->getNumfromBackpackById(402), 0);
    // Mine: the drop of a fish still on the table counts, one from a gone fish does not.
    EXPECT_TRUE(deliver(kindCatch(0, {{61, 2}}, {{{61, 402, 3}}, {{999, 402, 5}}})));
    // Just the 3 units of fish 61. The 5 of fish 999 are ignored because that fish is not on the
    // table.
    EXPECT_EQ(me->getNumfromBackpackById(402), 3);
    // Every icon of the fish still here sounds when it reaches its seat.
    eng::AudioEngine::getInstance()->clearCalls();
    // 160 frames are 4 s, long enough for all the icons to reach their seats.
    step(160);
    int sounds = 0;
    for (const auto& call : eng::AudioEngine::getInstance()->getCalls("playEffect")) {
        sounds += call.path.find("item_goPlayIcon") != std::string::npos;
    }
    // Two icons from the other seat's catch and three from mine. No frame ran between the two
    // catches, so both groups arrive after the sounds were cleared.
    EXPECT_EQ(sounds, 5);
}

// --- the catch's shows: chain links, drops and the lucky-box star ----------------------------------

namespace {

// A fish of a kind with an attached kind (0: a plain fish), its kind registered on first use.
FishSprite* kindFish(GameFishingLayer* table, int id, int type, int attach, const eng::Vec2& at) {
    if (!FishList::getFishConfigByTypeAndAFType(type, 0)) fh_test::addFishKind(type, 2, 60, 40, 100, 60);
    // Configurations are looked up by type and attached kind together, so an attached kind needs a
    // row of its own beside the plain one. It too is added once per pair.
    if (attach != 0 && !FishList::getFishConfigByTypeAndAFType(type, attach)) {
        FishTypeConfig* row = fh_test::adoptFishRow(type, 2, 60, 40);
        row->attachFishType = static_cast<short>(attach);
    }
    FishSprite* f = FishSprite::createFish(type, attach, id);
    f->setPosition(at);
    table->addFish(f);
    return f;
}

} // namespace

// A caught chain fish strikes every plain fish of its kind, from fish to fish, and takes them
// with it when the lines end: the chain fish pays once (its bubble shows the gold), the struck
// fish pay nothing. My catch ends its lines after 3.23 s, another seat's a second earlier; struck
// fish far down the fish list wait for their own lines to stretch.
TEST_F(TableTest, ChainCatchStrikesEveryPlainFishOfItsKindAndPaysOnce) {
    openAt(3);
    seatOther(1, 9001); // screen seat 4
    // In the third case the chain fish takes index 0 and the 39 fillers 1 to 39, which puts the
    // struck fish at 40 and 41. Their ends lie 0.1 s apart, one step per index, and both come
    // later than the usual 3.23 s.
    struct Case {
        const char* what;
        bool mine;
        int fillers;   // plain fish of another kind listed before the struck ones
        float lineEnd; // when the first struck fish dies
        float lastEnd; // when the last one dies
    } cases[] = {
        {"my catch", true, 0, 3.23f, 3.23f},
        {"another seat's", false, 0, 2.23f, 2.23f},
        {"struck fish at indices 40 and 41", true, 39, 4.03f, 4.13f},
    };
    for (const Case& c : cases) {
        table->clearFishVector();
        FishSprite* chain = kindFish(table, 50, 6, 102, {400, 300});
        for (int k = 0; k < c.fillers; ++k) kindFish(table, 100 + k, 5, 0, {900, 600});
        kindFish(table, 51, 6, 0, {500, 300});
        kindFish(table, 52, 6, 0, {600, 420});
        kindFish(table, 53, 5, 0, {700, 200});
        // Copied now, because the fish will be gone later in the round.
        const eng::Vec2 chainAt = chain->getPosition();
        eng::AudioEngine::getInstance()->clearCalls();
        if (c.mine) {
            EXPECT_TRUE(deliver(kindCatch(0, {{50, 3}})));
        } else {
            EXPECT_TRUE(deliver(kindCatch<NetCmd_OtherCatch>(1, {{50, 3}})));
        }
        // Two lines, the first from the chain fish, the second from the first struck fish on.
        std::vector<eng::Sprite*> lines = picturesOn(table, "Tly_lx_0.png");
        ASSERT_EQ(lines.size(), 2u) << c.what;
        EXPECT_EQ(lines[0]->getPosition(), chainAt) << c.what;
        EXPECT_EQ(lines[1]->getPosition(), eng::Vec2(500, 300)) << c.what;
        // The line runs straight to the right, yet the angle is not quite 0: dividing by 3.14
        // instead of pi gives about -0.046 degrees. The tolerance is tight enough to notice that
        // factor, so a more exact pi in the table would fail here.
        EXPECT_NEAR(lines[0]->getRotation(), std::atan2(-100, 0) * 180 / 3.14 + 90, 1e-3) << c.what;
        EXPECT_EQ(picturesOn(table->getFishById(51), "Tly_q_0.png").size(), 1u) << c.what;
        // Stops shortly before the lines end. For 3.23 s that is 129 - 2 = 127 frames, or 3.175 s,
        // and both fish must still be there. The four frames that follow lead just past the end.
        step(static_cast<int>(c.lineEnd / 0.025f) - 2);
        EXPECT_NE(table->getFishById(50), nullptr) << c.what;
        EXPECT_NE(table->getFishById(51), nullptr) << c.what;
        step(4);
        EXPECT_EQ(table->getFishById(50), nullptr) << c.what;
        EXPECT_EQ(table->getFishById(51), nullptr) << c.what;
        // The two times are equal in the first two cases, where fish 52 dies together with 51. In
        // the third it must outlive 51 by a moment. Comparing floats for equality works because
        // both come from the same literal.
        EXPECT_EQ(table->getFishById(52) == nullptr, c.lastEnd == c.lineEnd) << c.what;
        step(static_cast<int>((c.lastEnd - c.lineEnd) / 0.025f) + 2);
        EXPECT_EQ(table->getFishById(52), nullptr) << c.what;
        EXPECT_NE(table->getFishById(53), nullptr) << c.what;
        // One bubble with the chain fish's gold: 3 x 10 x 0.9.
        int bubbles = 0;
        int golds = 0;
        for (eng::Node* n : table->getChildren()) {
            if (n->getName() != "SameFishBubble") continue;
            ++bubbles;
            for (eng::Node* m : n->getChildren()) {
                auto* l = dynamic_cast<eng::Label*>(m);
                // Children that are no label count as 0, so golds is the number of labels that
                // show exactly the chain fish's pay.
                golds += l && l->getString() == "27";
            }
        }
        EXPECT_EQ(bubbles, 1) << c.what;
        EXPECT_EQ(golds, 1) << c.what;
        EXPECT_EQ(effectsNamed("line_connect"), 2) << c.what;
        // The bubble's sound plays for my seat; another seat's bubble is silent.
        EXPECT_EQ(effectsNamed("dongdongdong"), c.mine ? 1 : 0) << c.what;
        // 5 s. The bubble must be gone before the next round, which counts bubbles by the same
        // name.
        step(200); // the bubble flies to the seat and goes
        EXPECT_EQ(table->getChildByName("SameFishBubble"), nullptr) << c.what;
    }
}

// The lines' ends find their fish by id and their table through the line: fish that went in the
// meantime and a table that closed are left alone.
TEST_F(TableTest, ChainLinkEndsFindNothingOnceTheirFishOrTableHaveGone) {
    openAt(3);
    kindFish(table, 50, 6, 102, {400, 300});
    kindFish(table, 51, 6, 0, {500, 300});
    EXPECT_TRUE(deliver(kindCatch(0, {{50, 3}})));
    // Empties the list while the lines are still on their way, so that their ends look up ids that
    // no longer exist.
    table->clearFishVector();
    step(140);
    EXPECT_EQ(table->getChildByName("SameFishBubble"), nullptr);

    kindFish(table, 60, 6, 102, {400, 300});
    kindFish(table, 61, 6, 0, {500, 300});
    EXPECT_TRUE(deliver(kindCatch(0, {{60, 3}})));
    table->deactivate();
    table = nullptr; // goes with the frame, its lines with it
    // No check follows. The point is that the frames after the closing run through without a
    // line's end reaching for the table that is gone.
    step(140);
}

namespace {

// The game's item icons of an item that fly on the table.
std::vector<BackpackIcon*> dropIconsOn(eng::Node* table, int itemId) {
    // Icons are returned in the order of the table's children. The tests rely on this when they
    // treat the index as the order of arrival.
    std::vector<BackpackIcon*> out;
    for (eng::Node* n : table->getChildren()) {
        auto* icon = dynamic_cast<BackpackIcon*>(n);
        if (icon && icon->getItemId() == itemId) out.push_back(icon);
    }
    return out;
}

} // namespace

// Dropped items jump out of their fish and fly to the catching seat: one icon per unit, each
// waiting 0.1 s longer between its jumps than the one before across the record's entries, and
// sounding when it arrives. A ticket drop flies as one icon.
TEST_F(TableTest, DropIconsFlyToTheCatchingSeatEachWaitingLonger) {
    openAt(3);
    seatOther(1, 9001); // screen seat 1
    // Each item needs a configuration row before a drop of it arrives.
    for (int id : {402, 403, 101}) {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->ResName = "item_" + std::to_string(id) + ".png";
        ItemList::SharedItemList()->adopt(row);
    }
    struct Case {
        const char* what;
        bool mine;
        int seat; // screen seat of the catch
    } cases[] = {{"mine", true, 3}, {"another seat's", false, 1}};
    for (const Case& c : cases) {
        FishSprite* fish = addFish(70, {640, 360});
        const eng::Vec2 from = fish->getPosition();
        const eng::Vec2 to = table->getCannonByPos(c.seat)->getPosition();
        const std::vector<std::array<uint32_t, 3>> drops = {{{70, 402, 3}}, {{70, 403, 1}}, {{70, 101, 0}}};
        eng::AudioEngine::getInstance()->clearCalls();
        if (c.mine) {
            EXPECT_TRUE(deliver(kindCatch(0, {{70, 2}}, drops)));
        } else {
            EXPECT_TRUE(deliver(kindCatch<NetCmd_OtherCatch>(1, {{70, 2}}, drops)));
        }
        std::vector<BackpackIcon*> icons = dropIconsOn(table, 402);
        ASSERT_EQ(icons.size(), 3u) << c.what;
        ASSERT_EQ(dropIconsOn(table, 403).size(), 1u) << c.what;
        ASSERT_EQ(dropIconsOn(table, 101).size(), 1u) << c.what; // count 0: still one icon, showing it
        EXPECT_EQ(dropIconsOn(table, 101)[0]->getCntL()->getString(), "0") << c.what;
        // The single icon of item 403 becomes the fourth, because the waiting times go on counting
        // from one record of the same catch to the next.
        icons.push_back(dropIconsOn(table, 403)[0]);
        for (BackpackIcon* icon : icons) {
            const eng::Vec2 off = icon->getPosition() - from;
            EXPECT_TRUE(off.x >= -114 && off.x <= 66 && off.y >= -114 && off.y <= 156) << off.x << "," << off.y;
        }
        EXPECT_FLOAT_EQ(icons[0]->getScale(), 1.1f);
        EXPECT_FLOAT_EQ(icons[3]->getScale(), 1.18f);
        // An icon leaves the table on arrival and could be freed then. These references let its
        // parent and last position still be read.
        std::vector<eng::RefPtr<BackpackIcon>> keep(icons.begin(), icons.end());
        const float flight = from.distance(to) / 700;
        float elapsed = 0;
        for (size_t k = 0; k < icons.size(); ++k) {
            // 1.6 s of jumping and waiting, 0.1 s more per icon, and then the flight at 700 px/s.
            // For my seat the way from (640, 360) to (265, 0) is about 520 px or 0.74 s, so the
            // first icon lands after about 2.34 s and the fourth after 2.64 s.
            const float arrives = 0.6f + 1.0f + 0.1f * static_cast<float>(k) + flight;
            // Runs to about one frame before the arrival. There the icon must still be on the
            // table and within 40 px of the seat, and only the earlier icons have sounded.
            step(static_cast<int>((arrives - elapsed) / 0.025f) - 1);
            elapsed = arrives - 0.025f;
            EXPECT_EQ(icons[k]->getParent(), table) << c.what << " icon " << k;
            EXPECT_LT(icons[k]->getPosition().distance(to), 40) << c.what << " icon " << k;
            EXPECT_EQ(effectsNamed("item_goPlayIcon"), static_cast<int>(k)) << c.what;
            step(2);
            elapsed += 0.05f;
            EXPECT_EQ(icons[k]->getParent(), nullptr) << c.what << " icon " << k;
            EXPECT_EQ(icons[k]->getPosition(), to) << c.what << " icon " << k;
        }
        // Three icons of item 402 and one of 403. The icon of item 101 has added no sound by this
        // point.
        EXPECT_EQ(effectsNamed("item_goPlayIcon"), 4) << c.what;
        // One more second clears the remaining icon away, so that the next round does not count
        // it.
        step(40);
    }
    // Just the 3 units of my own round; the other seat's equal drop did not reach my backpack.
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(402), 3);
}

// A server count far above what the table can show flies a bounded number of icons, scattered
// widely; the backpack still gets every unit.
TEST_F(TableTest, DropIconsOfAHugeCountAreCapped) {
    openAt(3);
    auto* row = new ItemConfig();
    row->ItemID = 402;
    row->ResName = "item_402.png";
    ItemList::SharedItemList()->adopt(row);
    FishSprite* fish = addFish(71, {640, 360});
    const eng::Vec2 from = fish->getPosition();
    // Two records with the largest count a record can hold. The limit applies to the catch as a
    // whole and not to each record, since the icons of both together are compared with it.
    EXPECT_TRUE(deliver(kindCatch(0, {{71, 2}}, {{{71, 402, 65535}}, {{71, 402, 65535}}})));
    std::vector<BackpackIcon*> icons = dropIconsOn(table, 402);
    EXPECT_EQ(static_cast<int>(icons.size()), TableCatchShows::kMaxDropIcons);
    for (BackpackIcon* icon : icons) {
        const eng::Vec2 off = icon->getPosition() - from;
        EXPECT_TRUE(off.x >= -200 && off.x <= 310 && off.y >= -200 && off.y <= 70) << off.x << "," << off.y;
    }
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(402), 2 * 65535);
    // 10 s, after which even the icon that waits longest must have gone.
    step(400);
    EXPECT_TRUE(dropIconsOn(table, 402).empty());
}

// Treasure fish of my catch send one star and one star dust into the treasure button while the
// treasure is on; another seat's catch sends none.
TEST_F(TableTest, TreasureFishSendOneStarAndOneStarDustToTheTreasureButton) {
    // The switch has to be in the configuration before the table opens for the treasure to be on.
    auto* hds = new SCConfig();
    hds->scName = "isOpenHDS";
    hds->scValue = "1";
    SCList::SharedSCList()->adopt(hds);
    openAt(3);
    seatOther(1, 9001);
    kindFish(table, 80, 47, 0, {600, 300});
    kindFish(table, 81, 51, 0, {700, 300});
    EXPECT_TRUE(deliver(kindCatch<NetCmd_OtherCatch>(1, {{80, 1}})));
    EXPECT_EQ(table->getLuckyStarS(), nullptr);
    // The other seat's catch killed fish 80, so it is put back at the same place for my own catch.
    kindFish(table, 80, 47, 0, {600, 300});
    EXPECT_TRUE(deliver(kindCatch(0, {{80, 1}, {81, 1}})));
    ASSERT_NE(table->getLuckyStarS(), nullptr);
    ASSERT_NE(table->getLuckyDustS(), nullptr);
    EXPECT_EQ(picturesOn(table, "LuckyBox_5jiaojinxing.png").size(), 1u);
    EXPECT_EQ(picturesOn(table, "LuckyBox_xingjinsha.png").size(), 1u);
    EXPECT_EQ(table->getLuckyStarS()->getLocalZOrder(), 9);
    // Keeps the star readable after it has reached the button and left the table, which by then
    // has also cleared its own pointer.
    eng::RefPtr<eng::Sprite> star(table->getLuckyStarS());
    const eng::Vec2 box = table->getLuckyBoxBtn()->getPosition();
    const float flight = eng::Vec2(600, 300).distance(box) / 700;
    // The same timing as for dropped items: 1.6 s, then the way from the fish to the button at 700
    // px/s, plus two frames to be past the arrival.
    step(static_cast<int>((0.6f + 1.0f + flight) / 0.025f) + 2);
    EXPECT_EQ(star->getParent(), nullptr);
    EXPECT_LT(star->getPosition().distance(box), 1);
    EXPECT_EQ(table->getLuckyStarS(), nullptr);
    EXPECT_NE(table->getLuckyDustS(), nullptr); // half a second behind
    // 24 frames are 0.6 s, enough for the dust that follows half a second later.
    step(24);
    EXPECT_EQ(table->getLuckyDustS(), nullptr);
}

// A tracking electromagnetic bullet at its goal: the fish and its chain in one hit report, the
// lightning hopping from fish to fish; another seat's bullet reports nothing.
TEST_F(TableTest, TrackingElectroBulletReportsItsFishAndChainOnce) {
    connectHall();
    openAt(3);
    seatOther(1, 9001);
    FishSprite* goal = addFish(90, {400, 300});
    addFish(91, {500, 300});
    addFish(92, {600, 300});
    addFish(93, {1100, 650}); // out of reach
    // The goal is marked with the bullet type that hit it before the arrival is played by hand.
    goal->setKillBulletType(BARREL_ELECTRO);
    BulletSprite* bullet = BulletSprite::createBullet(10, static_cast<PlayerPos>(3), BARREL_ELECTRO, CANNON_ELECTRO, 1);
    bullet->setID(555);
    bullet->setCannonLevel(10);
    table->addChild(bullet);
    table->showdcpZMZX(bullet, goal);
    // The arrival uses the flag up. A bullet without it no longer chains, which the second call
    // below shows.
    EXPECT_FALSE(bullet->getIsCountSecondFish());
    // Counted directly after the call, before any waiting, so that the bolts are still on the
    // table.
    const size_t bolts = picturesOn(table, "dcp_zd_tt0.png").size();
    ASSERT_TRUE(waitFor(44005, 1));
    const auto hit = requestOf<NetCmd_HitFish>(hall.last(44005));
    const size_t n = hit.fishIds.size();
    // The goal and at least one more fish. The length of the chain is left open, so the checks
    // that follow are written in terms of n.
    ASSERT_GE(n, 2u);
    EXPECT_EQ(hit.bulletId, 555u);
    EXPECT_EQ(hit.fishIds[0], 90u);
    const std::vector<uint32_t> chained(hit.fishIds.begin() + 1, hit.fishIds.end());
    // The chain may come back to the goal itself, which is why 90 is allowed here. Fish 93 is too
    // far away to be reached.
    for (uint32_t id : chained) EXPECT_TRUE(id >= 90 && id <= 92) << id;
    // One bolt for each hop: a report of n ids means n - 1 hops between them.
    EXPECT_EQ(bolts, n - 1);

    // Spent: a second arrival reports the goal alone.
    table->showdcpZMZX(bullet, goal);
    ASSERT_TRUE(waitFor(44005, 2));
    // Two bytes of count, four of bullet id and four for a single fish id: 10 bytes, so no chain
    // was added.
    EXPECT_EQ(hall.last(44005).payload.size(), 2u + 4 + 4);

    BulletSprite* theirs = BulletSprite::createBullet(10, static_cast<PlayerPos>(4), BARREL_ELECTRO, CANNON_ELECTRO, 1);
    theirs->setCannonLevel(10);
    table->addChild(theirs);
    table->showdcpZMZX(theirs, goal);
    EXPECT_EQ(settledCount(44005), 2);
}

namespace {

// A second level-up while the panel still shows gets a panel of its own, built afresh: each
// celebrates its level and opens its box once, and both close.
TEST_F(TableTest, ASecondLevelUpWhileThePanelShowsBuildsAFreshPanel) {
    UICtr* ctr = UICtr::shareUICtr();
    // Without this the panels would hang in a scene that is not running. They would get no frames
    // and could neither load nor close.
    director->getRunningScene()->addChild(ctr->getUIScene()); // the panels play
    openAt(3);
    auto reply = [&](int ratio, int level) {
        deliver(shotReply(1, static_cast<uint16_t>(ratio), static_cast<uint16_t>(level), 0));
    };
    // Frames until `done` (the panels load their sheets in the background).
    auto stepUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) step();
        return done();
    };
    reply(99, 3);
    reply(0, 4);
    auto* first = ctr->find<PlayerUpgradePanel>(UILK_PlayerUpgradePanel);
    ASSERT_NE(first, nullptr);
    // The key is soon handed to the second panel and the first one closes itself. This reference
    // keeps it valid for the checks after that.
    eng::RefPtr<PlayerUpgradePanel> keepFirst(first);
    ASSERT_TRUE(stepUntil([&] { return first->getBadge() != nullptr; }));
    step(100); // 2.5 s: the first box is about to open
    // The bar is filled and the level rises again while the first panel is still open.
    reply(99, 4);
    reply(0, 5);
    auto* second = ctr->find<PlayerUpgradePanel>(UILK_PlayerUpgradePanel);
    ASSERT_NE(second, nullptr);
    eng::RefPtr<PlayerUpgradePanel> keepSecond(second);
    EXPECT_NE(second, first);
    // The first panel must keep its own level. Were it reused for the second rise, it would read 5
    // here.
    EXPECT_EQ(first->getLevel(), 4);
    EXPECT_EQ(second->getLevel(), 5);
    EXPECT_TRUE(second->isActivate());
    // Both boxes open and fly, both panels close.
    EXPECT_TRUE(stepUntil([&] { return !first->isActivate() && !second->isActivate(); }));
    // Once both have closed, the key is free again and no closed panel can be found under it.
    EXPECT_EQ(ctr->getLayerByKey(UILK_PlayerUpgradePanel), nullptr);
}

} // namespace
