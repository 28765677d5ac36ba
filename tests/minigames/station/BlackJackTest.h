#pragma once
// What the blackjack tests share: the UI controller with the game's screens, me as the current
// player, the development servers with the blackjack session connected to theirs on loopback (so
// that the table's messages come through the session's real dispatch and its requests reach the
// server), the engine's clock pinned and moved on with every frame (the servers' pushes wait for
// it), the chip pictures, and the table opened as the UI controller opens it.
#include "support/ScreenTest.h"

#include <string>
#include <vector>

#include "data/Player.h"
#include "engine/base/Clock.h"
#include "minigames/station/BlackJackGameLayer.h"
#include "net/BlackJackOnline.h"
#include "net/msg/BlackJackMsgs.h"
#include "shell/ChouMaSprite.h"
#include "support/DevServers.h"
#include "support/PictureFixtures.h"

namespace fh_test {

class BlackJackTest : public ScreenTest {
protected:
    using Side = fake::DevServers::Side;
    static constexpr int kFrameMs = 25;

    void SetUp() override {
        ScreenTest::SetUp();
        eng::Random::seed(41);
        eng::Clock::setMillis(1767000000000);
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(servers.player().userId));
        me->setNickName("me");
        me->setGameGold(100000);
        for (int v : {50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000}) {
            addPlaceholderFrame(ChouMaSprite::pictureOf(static_cast<CHOU_MA_TYPE>(v)), 40, 40);
        }
        bj = BlackJackOnline::getInstance();
        bj->connect("127.0.0.1", servers.port(Side::BlackJack), false);
        ASSERT_TRUE(until([&] { return bj->isConnected() && servers.server(Side::BlackJack).accepted() == 1; }));
    }

    // Frames of 25 ms on the pinned clock, with the servers and the session polled.
    std::function<void()> poll() {
        return [this] {
            eng::Clock::advanceMillis(kFrameMs);
            servers.poll(0);
            if (bj) bj->updateOnlineEvent();
        };
    }
    bool until(const std::function<bool()>& done, int frames = 1200) { return fake::runFrames(done, frames, poll()); }
    void frames(int n) { fake::stepFrames(n, poll()); }
    void seconds(float s) { frames(static_cast<int>(s * 1000 / kFrameMs)); }

    // The table as the UI controller builds it on an accepted room entry: registered, shown.
    BlackJackGameLayer* openTable() {
        table = ctr->panelAt<BlackJackGameLayer>(UILK_BlackJackGameLayer);
        if (table) table->activate();
        return table;
    }
    // A message to the table as the blackjack session hands it over.
    bool deliverToTable(int id, const fake::Bytes& body, uint32_t status = 0) {
        deliverTo(table);
        return deliver(id, body, status, bj);
    }
    template <class Record, class = decltype(Record::kId)>
    bool deliverToTable(const Record& rec, uint32_t status = 0) {
        return deliverToTable(Record::kId, bodyOf(rec), status);
    }
    // The requests of `Record` the blackjack server received.
    template <class Record>
    std::vector<Record> sentToServer() {
        std::vector<Record> out;
        for (const fake::Received& r : servers.server(Side::BlackJack).received()) {
            if (r.id == Record::kId) out.push_back(requestOf<Record>(r));
        }
        return out;
    }

    // An enter reply for own server seat `mySeat` with the seat records given.
    static NetCmd_BJEnterRoomReply enterReply(uint8_t mySeat, std::vector<BJ_UserInfo> seats = {}) {
        NetCmd_BJEnterRoomReply r;
        r.roomType = 2;
        r.mySeat = mySeat;
        r.baseStake = 100;
        r.seats = std::move(seats);
        return r;
    }
    static BJ_UserInfo seated(uint8_t seat, uint32_t user, const std::string& nick, uint8_t inRound = 0) {
        BJ_UserInfo u;
        u.player.seat = seat;
        u.player.userId = user;
        u.player.nickName = nick;
        u.player.gold = 5000;
        u.inRound = inRound;
        return u;
    }

    fake::DevServers servers;
    BlackJackOnline* bj = nullptr;
    BlackJackGameLayer* table = nullptr;
};

} // namespace fh_test
