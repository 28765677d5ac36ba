#pragma once
// The set-up the fishing-table tests share: the screen-test fixture (a fresh engine and
// controller with the game's screens, the content box as start-up sets it), a fixed clock, empty config tables and me
// as the current player (an id, 100000 gold, the normal cannon), then a table under the scene; the tear-down closes the
// table, drops the hall session, clears the backpack (its entries point into the tables), resets the tables and gives
// the clock back to real time. Tests that close the table can keep the key-value store it flushes in a scratch folder
// of their own. deliver() hands messages to the table as the hall session would, from me. HallTableFixture names the
// fixture's fake hall.
#include "support/FakeServer.h"
#include "support/PictureFixtures.h"
#include "support/Records.h"
#include "support/Requests.h"
#include "support/ScreenTest.h"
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
class TableFixture : public fh_test::ScreenTest {
protected:
    explicit TableFixture(int myUserId, Store store = Store::Default) : myId(myUserId), store(store) {}

    // The engine, the screen, the clock, the tables and me; the derived SetUp builds its table.
    void SetUp() override {
        fh_test::ScreenTest::SetUp();
        if (store == Store::Scratch) {
            device = std::make_unique<fh_test::TempDir>();
            savedWritable = eng::FileUtils::getInstance()->getWritablePath();
            eng::FileUtils::getInstance()->setWritablePath(device->path());
        }
        deliverTo(&table);
        deliverAs(static_cast<uint32_t>(myId));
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
        if (store == Store::Scratch) eng::FileUtils::getInstance()->setWritablePath(savedWritable);
        fh_test::ScreenTest::TearDown();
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
    // Messages go to the table through the screen-test fixture's deliver(); a hand-made frame
    // (the broken ones that no record would write) goes under the id given.
    using ScreenTest::deliver;
    bool deliver(int id, const fake::Frame& frame, uint32_t status = 0) {
        const fake::Bytes all = frame.build();
        return deliver(id, fake::Bytes(all.begin() + 14, all.end()), status);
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

    // The screen-test fixture's fake hall, under the name the table tests give it.
    fake::FakeServer& hall = this->server;
};

} // namespace fh_test
