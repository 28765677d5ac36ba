#pragma once
// The fixture of the birds-and-beasts screen tests: the game's screens over a fresh engine, the
// game's four room rows, and a table opened as the room entry opens it, fed messages as its
// session hands them over.
#include "support/ScreenTest.h"

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "minigames/betting/FQZSGameLayer.h"
#include "minigames/betting/FQZSPanels.h"
#include "minigames/betting/FQZSXiaZhuPanel.h"
#include "minigames/betting/PlayerFrame.h"
#include "net/FQZSOnline.h"
#include "net/msg/FQZSMsgs.h"
#include "support/Records.h"

namespace fh_test {

class BirdsTest : public ScreenTest {
protected:
    static constexpr int kSeat = 2;

    void SetUp() override {
        ScreenTest::SetUp();
        for (int type = 1; type <= 4; ++type) {
            auto* row = new FQZSRoomCfg();
            row->RoomId = type;
            row->RoomType = type;
            row->RoomBtmLim = type == 1 ? 0 : 10000 * type;
            row->RoomTopLim = type == 4 ? -1 : 100000 * type;
            row->BonusRate = 100 * type;
            row->UpperBets = 1000 * type;
            FQZSRoomList::getInstance()->adopt(row);
        }
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(kUser));
        me->setNickName("me");
        me->setGameGold(100000);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        FQZSOnline::destroyInstance();
    }

    // The table as the room entry opens it: made by its key, seat and room type set, activated.
    fqzs::FQZSGameLayer* openTable(int roomType = 1) {
        table = ctr->panelAt<fqzs::FQZSGameLayer>(UILK_FQZSGameLayer);
        EXPECT_NE(table, nullptr);
        if (!table) return nullptr;
        table->setMyPos(kSeat);
        table->setRoomType(roomType);
        table->activate();
        deliverTo(&table);
        return table;
    }
    // A message from the birds-and-beasts session.
    bool game(int id, const fake::Bytes& body, uint32_t status = 0) {
        return deliver(id, body, status, FQZSOnline::getInstance());
    }
    template <class Record>
    bool game(const Record& rec, uint32_t status = 0) {
        return game(Record::kId, bodyOf(rec), status);
    }

    static NetCmd_FQZSEnterReply snapshot(uint16_t status = 0, uint8_t light = 0, std::vector<uint8_t> history = {}) {
        NetCmd_FQZSEnterReply s;
        s.roomType = 1;
        s.seat = kSeat;
        s.status = status;
        s.milliseconds = 15000;
        s.sharkOdds = 40;
        s.light = light;
        s.history = std::move(history);
        FQZSSeatEntry mine;
        mine.seat = kSeat;
        mine.player.userId = kUser;
        mine.player.nickName = "me";
        mine.player.gold = 100000;
        s.players.push_back(mine);
        return s;
    }
    static NetCmd_FQZSState drawOf(std::vector<uint8_t> cells, uint32_t jackpot = 0, int32_t win = 0) {
        NetCmd_FQZSState d;
        d.status = NetCmd_FQZSState::kDrawing;
        d.milliseconds = 50000;
        for (size_t i = 0; i < cells.size(); ++i) d.results.push_back({cells[i], i == 0 ? jackpot : 0});
        FQZSPlayerResult mine;
        mine.seat = kSeat;
        mine.userId = kUser;
        mine.win = win;
        mine.gold = 100000;
        d.players.push_back(mine);
        return d;
    }
    static NetCmd_FQZSState bettingOf(uint8_t light) {
        NetCmd_FQZSState b;
        b.status = NetCmd_FQZSState::kBetting;
        b.milliseconds = 15000;
        b.sharkOdds = 40;
        b.light = light;
        return b;
    }
    fqzs::FQZSXiaZhuPanel* board() const { return table->getBoard(); }
    betting::PlayerFrame* mine() const { return table->myFrame(); }
    // Presses the centre of a node with finger 1 and lifts it `seconds` later.
    void hold(eng::Node* node, float seconds) {
        const eng::Size& size = node->getContentSize();
        const eng::Vec2 at = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        director->getEventDispatcher()->injectTouchBegan(1, at);
        run(seconds);
        director->getEventDispatcher()->injectTouchEnded(1, at);
    }

    fqzs::FQZSGameLayer* table = nullptr;
};

} // namespace fh_test
