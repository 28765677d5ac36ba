#pragma once
// The fixture of the fruit-machine tests: the screen fixture's engine and controller, the
// development servers on free loopback ports (their fruit-machine session answers the entry, the
// bets and the double-up and runs the round on its timer), the fruit-machine session connected to
// them, and the table opened as the UI controller opens it. Time is simulated: every frame moves
// the engine clock by 25 ms, then the servers and the session are pumped.
#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "minigames/fruit_machine/SGJGameLayer.h"
#include "minigames/fruit_machine/SGJPlayerFrame.h"
#include "net/SGJOnline.h"
#include "net/msg/BettingMsgs.h"
#include "net/msg/SGJMsgs.h"
#include "support/DevServers.h"
#include "support/ScreenTest.h"

#include <functional>
#include <string>
#include <vector>

namespace fh_test {

class FruitTest : public ScreenTest {
protected:
    static constexpr uint32_t kMe = 10001;
    static constexpr int kUpperBets = 2500;

    void SetUp() override {
        ScreenTest::SetUp();
        eng::Clock::setMillis(1798000000000);
        for (int type = 1; type <= 4; ++type) {
            auto* room = new SGJRoomCfg();
            room->RoomType = type;
            room->UpperBets = kUpperBets;
            SGJRoomList::getInstance()->adopt(room);
        }
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(kMe));
        me->setNickName("dev10001");
        me->setGameGold(100000);
        session = SGJOnline::getInstance();
        session->connect("127.0.0.1", dev.port(fake::DevServers::Side::FruitMachine), false);
        ASSERT_TRUE(until([&] { return session->isConnected(); }));
    }

    // One frame of 25 ms on the engine clock, the servers and the session pumped.
    void frame() {
        eng::Clock::advanceMillis(25);
        dev.poll(0);
        session->updateOnlineEvent();
        director->mainLoop(0.025f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(float s) { frames(static_cast<int>(s * 40 + 0.5f)); }
    // Frames until `done` (false when `limit` frames ran out first).
    bool until(const std::function<bool()>& done, int limit = 4000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    // The table as the UI controller opens it on the entry reply, then the entry request; the
    // snapshot comes back from the server.
    sgj::SGJGameLayer* enterTable(int roomType = 1) {
        openTable(roomType);
        NetCmd_SGJEnterRoom enter;
        enter.roomType = static_cast<uint8_t>(roomType);
        session->sendOnlineRecord(enter);
        EXPECT_TRUE(until([&] { return table->getPFByPos(2)->getPlayer() != nullptr; }));
        return table;
    }

    void openTable(int roomType = 1) {
        table = sgj::SGJGameLayer::create();
        ctr->insertLayerToScene(UILK_SGJGameLayer, table, 0);
        table->setPosition(640, 360);
        table->setMyPos(1);
        table->setRoomType(roomType);
        table->activate();
    }
    // A snapshot the server pushes without an entry request (so its round timer stays off): me
    // at seat 1 and the neighbour at seat 2, the room in `status` with the lamp on `litCell`.
    void pushSnapshot(uint16_t status, uint8_t litCell) {
        NetCmd_SGJEnterReply snap;
        snap.roomType = 1;
        snap.mySeat = 1;
        snap.status = status;
        snap.remainMillis = 15000;
        snap.litCell = litCell;
        SGJSeatRecord me, other;
        me.seat = 1;
        me.player.userId = kMe;
        me.player.gold = 100000;
        other.seat = 2;
        other.player.userId = 20002;
        other.player.gold = 80000;
        snap.seats = {me, other};
        push(snap);
        EXPECT_TRUE(until([&] { return table->getPFByPos(2)->getPlayer() != nullptr; }));
    }

    // A message the server pushes now.
    template <class Record>
    void push(const Record& rec, uint32_t status = 0) {
        fruit().send(wire::frameOf(rec, kMe, status));
    }
    // A shared betting record the server pushes now under the fruit machine's `id`.
    template <class Record>
    void push(uint16_t id, const Record& rec, uint32_t status = 0) {
        fruit().send(wire::frameOf(id, rec, kMe, status));
    }
    // Another seat's bets (45404): `bets` by bet button and the seat's gold.
    void pushSeatBets(uint8_t seat, const sgj::BetVector& bets, uint32_t gold = 0) {
        BettingOtherBets msg(sgj::kBetCount);
        msg.seat = seat;
        msg.bets.bets.assign(bets.begin(), bets.end());
        msg.gold = gold;
        push(SGJMsg::OtherBets, msg);
    }
    // A player sits down at `seat` (45400).
    void pushSitDown(uint8_t seat, uint32_t userId, uint32_t gold) {
        BettingSeatSits sits;
        sits.seat = seat;
        sits.player.userId = userId;
        sits.player.gold = gold;
        push(SGJMsg::SeatSits, sits);
    }
    // The last bet vector the server received (44403), which must read whole as the shared record.
    std::vector<uint32_t> sentBets() const {
        const fake::Received r = dev.server(fake::DevServers::Side::FruitMachine).last(SGJMsg::OwnBets);
        BettingOwnBets bets(sgj::kBetCount);
        EXPECT_EQ(r.id, SGJMsg::OwnBets);
        EXPECT_TRUE(wire::readBody(r.payload.data(), r.payload.size(), bets) &&
                    wire::bodySize(bets) == r.payload.size());
        return bets.bets;
    }
    void pushStatus(uint16_t status, uint32_t millis, const std::vector<uint8_t>& rest, uint32_t code = 0) {
        NetCmd_SGJRoomStatus msg;
        msg.status = status;
        msg.remainMillis = millis;
        msg.rest = rest;
        push(msg, code);
    }
    template <class Part>
    static std::vector<uint8_t> bytesOf(const Part& part) {
        return bodyOf(part);
    }
    // The betting start with the lit cell and the seats' gold.
    void pushBetting(uint8_t litCell, uint32_t millis = 15000) {
        SGJBettingStart part;
        part.litCell = litCell;
        part.gold = {100000, 80000, 0, 0, 0, 0};
        pushStatus(NetCmd_SGJRoomStatus::kBetting, millis, bytesOf(part));
    }
    // A draw of `kind` whose lamps land on `cells`, my winnings at lamp k being `wins[k]`.
    void pushDraw(uint8_t kind, const std::vector<uint8_t>& cells, const std::vector<int32_t>& wins,
                  uint8_t multiplier = 0) {
        SGJDrawResult part;
        part.kind = kind;
        part.multiplier = multiplier;
        part.myBets = {100, 0, 0, 0, 0, 0, 0, 0};
        part.userIds = {kMe, 20002, 0, 0, 0, 0};
        std::vector<uint8_t> rest;
        for (size_t k = 0; k < cells.size(); ++k) {
            SGJLamp lamp;
            lamp.cell = cells[k];
            lamp.wins = {k < wins.size() ? wins[k] : 0, 0, 0, 0, 0, 0};
            if (k == 0) {
                part.mainLamp = lamp;
            } else {
                const std::vector<uint8_t> b = bytesOf(lamp);
                part.moreLamps.insert(part.moreLamps.end(), b.begin(), b.end());
            }
        }
        pushStatus(NetCmd_SGJRoomStatus::kDraw, 15000, bytesOf(part));
    }
    void pushDoubleUp(uint32_t myWin, uint32_t millis = 6000) {
        SGJDoubleUpStart part;
        part.wins = {myWin, 0, 0, 0, 0, 0};
        pushStatus(NetCmd_SGJRoomStatus::kDoubleUp, millis, bytesOf(part));
    }

    fake::FakeServer& fruit() { return dev.server(fake::DevServers::Side::FruitMachine); }
    // Every frame of `id` the fruit-machine server received.
    int received(uint16_t id) const { return dev.server(fake::DevServers::Side::FruitMachine).count(id); }
    std::string winLabel(int seat) const { return table->getPFByPos(seat)->getWinGoldsL()->getString(); }
    static int soundCount(const std::string& name) {
        int n = 0;
        for (const std::string& path : effects()) {
            if (path.find(name) != std::string::npos) ++n;
        }
        return n;
    }

    fake::DevServers dev;
    SGJOnline* session = nullptr;
    sgj::SGJGameLayer* table = nullptr;
};

} // namespace fh_test
