#pragma once
// The set-up the fishing-table tests share: a fresh engine with a running scene, the content box
// as start-up sets it, a fixed clock, empty config tables and me as the current player (an id,
// 100000 gold, the normal cannon), then a table under the scene; the tear-down closes the table,
// drops the hall session, clears the backpack (its entries point into the tables), resets the
// tables and gives the clock back to real time. Tests that close the table can keep the key-value
// store it flushes in a scratch folder. HallTableFixture adds a fake hall server on loopback.
#include "support/EngineFixture.h"
#include "support/FakeServer.h"
#include "support/HallLoopback.h"
#include "support/PictureFixtures.h"
#include "support/Records.h"
#include "support/Requests.h"
#include "support/TempDir.h"

#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "fishing/cannon/CannonKinds.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/COnlineServer.h"
#include "net/msg/TableMsgs.h"
#include "shell/UICtr.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fh_test {

constexpr int64_t kStartMillis = 1700000000000;

// The children of `parent` showing the picture `name`.
inline std::vector<eng::Sprite*> picturesOn(eng::Node* parent, const std::string& name) {
    std::vector<eng::Sprite*> out;
    for (eng::Node* n : parent->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        if (s && s->getPictureName() == name) out.push_back(s);
    }
    return out;
}

// How many sound effects played so far have `part` in their file name.
inline int effectsNamed(const char* part) {
    int n = 0;
    for (const auto& call : eng::AudioEngine::getInstance()->getCalls("playEffect")) {
        n += call.path.find(part) != std::string::npos;
    }
    return n;
}

enum class Store { Default, Scratch };

// `Table` is GameFishingLayer or a subclass that opens its members to the tests.
template <class Table = GameFishingLayer>
class TableFixture : public fh_test::EngineTest {
protected:
    explicit TableFixture(int myUserId, Store store = Store::Default) : myId(myUserId), store(store) {}

    // The engine, the screen, the clock, the tables and me; the derived SetUp builds its table.
    void SetUp() override {
        if (store == Store::Scratch) {
            device = std::make_unique<fh_test::TempDir>();
            savedWritable = eng::FileUtils::getInstance()->getWritablePath();
            eng::FileUtils::getInstance()->setWritablePath(device->path());
        }
        installGameScreens();
        fh_test::EngineTest::SetUp();
        UICtr::shareUICtr()->setScreenSize();
        eng::Clock::setMillis(kStartMillis);
        CConfigDataMgr::resetAll();
        addTableItemRows();
        Player* me = Player::currentPlayer();
        me->setUserId(myId);
        me->setGameGold(100000);
        me->getCannonTypeList().assign({CANNON_NORMAL});
    }
    void TearDown() override {
        if (table && table->isActivate()) table->deactivate();
        COnlineServer::destroyInstance();
        Player::currentPlayer()->clearBackpack();
        CConfigDataMgr::resetAll();
        fh_test::EngineTest::TearDown();
        eng::Clock::useRealTime();
        if (store == Store::Scratch) eng::FileUtils::getInstance()->setWritablePath(savedWritable);
    }

    // The item rows of the table's item buttons (201..217) and the diamond: an item button is
    // built only for an item of the item table.
    static void addTableItemRows() {
        for (int id = 201; id <= 217; ++id) addItemRow(id, 11);
        addItemRow(103, 0);
    }
    static ItemConfig* addItemRow(int id, int type) {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->ItemType = type;
        row->ItemName = "item" + std::to_string(id);
        row->ResName = "item_" + std::to_string(id) + ".png";
        return ItemList::SharedItemList()->adopt(row);
    }

    // A new table for the screen as it is now, under the running scene (replacing the last one).
    void buildTable() {
        if (table) table->removeFromParent();
        table = eng::createNode<Table>();
        ASSERT_NE(table, nullptr);
        scene->addChild(table);
    }
    // Seats me at a server seat and opens the table, in the room type it has (1 unless set).
    void openAt(int serverSeat) {
        table->setServerPostion(serverSeat);
        table->activate();
        table->playerComeIn(Player::currentPlayer(), serverSeat, 10, CANNON_NORMAL, 1, 0);
    }
    // The same in a room type.
    void openAt(int serverSeat, int roomType) {
        table->setRoomType(roomType);
        openAt(serverSeat);
    }

    // A payload as the hall session hands it to the open table (kept until the test ends, for
    // what the table still reads later).
    MsgParam param(const fake::Bytes& payload, uint32_t status = 0) {
        payloads.push_back(payload);
        const fake::Bytes& p = payloads.back();
        return MsgParam{static_cast<uint32_t>(myId), status, p.data(), static_cast<int>(p.size()), nullptr};
    }
    bool deliver(int id, const fake::Bytes& body, uint32_t status = 0) {
        MsgParam m = param(body, status);
        return table->onMessage(id, m);
    }
    // A hand-made frame: the broken ones that no record would write.
    bool deliver(int id, const fake::Frame& frame, uint32_t status = 0) {
        const fake::Bytes all = frame.build();
        return deliver(id, fake::Bytes(all.begin() + 14, all.end()), status);
    }
    template <class Record>
    bool deliver(const Record& rec, uint32_t status = 0) {
        return deliver(Record::kId, fh_test::bodyOf(rec), status);
    }

    const int myId;
    Table* table = nullptr;
    std::vector<fake::Bytes> payloads;

private:
    const Store store;
    std::unique_ptr<fh_test::TempDir> device;
    std::string savedWritable;
};

// The table with a fake hall server that the hall session can connect to on loopback.
template <class Table = GameFishingLayer>
class HallTableFixture : public TableFixture<Table> {
protected:
    using TableFixture<Table>::TableFixture;

    void connectHall() { ASSERT_TRUE(fh_test::connectHall(hall)); }
    // Steps frames until the server has `n` frames of that id.
    bool waitFor(uint16_t id, int n) { return fh_test::waitForFrames(hall, id, n); }
    // Lets the client send what it queued, then reports the count (for "nothing sent" checks).
    int settledCount(uint16_t id) { return fh_test::settledCount(hall, id); }

    fake::FakeServer hall;
};

} // namespace fh_test
