#pragma once
// The lobby as the game builds it (from the registration table, under layer key 4) in the UI
// controller's scene, with room rows for its five cards, a player, and the hall session connected
// to the screen-test fixture's fake hall. deliver() hands messages to the lobby as the hall
// session's delegate walk would.
#include "shell/ShellTest.h"

#include <functional>
#include <string>
#include <vector>

#include "data/CConfigDataMgr.h"
#include "data/MulLanguageCfg.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/graphics/Label.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/UserDefault.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/RoomSprite.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "support/FakeServer.h"
#include "support/Records.h"

namespace fh_test {

// The room rows of the lobby's five cards: newbee, beginner, middle, expert, VIP.
struct LobbyRoomRow {
    int roomId, entryCoins, busrtCoins;
};
inline constexpr LobbyRoomRow kLobbyRooms[5] = {
    {1, -1, 20000}, {2, 5000, 200000}, {3, 100000, 2000000}, {4, 1000000, -1}, {13, 0, -1}};

inline void addLobbyRoomRows(unsigned short line) {
    for (const LobbyRoomRow& r : kLobbyRooms) {
        auto* row = new NewRoomConfig();
        row->RoomId = r.roomId;
        row->OnlineId = line;
        row->EntryCoins = r.entryCoins;
        row->BusrtCoins = r.busrtCoins;
        NewRoomList::getInstance()->adopt(row);
    }
}

inline void addLanguageText(int id, const char* text) {
    auto* row = new MulLanguageCfg();
    row->WordsID = id;
    row->SimpleChinese = text;
    MulLanguageList::getInstance()->adopt(row);
}

class LobbyTest : public ShellTest {
protected:
    static constexpr unsigned short kLine = 1;

    void SetUp() override {
        ShellTest::SetUp();
        // The key-value store of this test's device folder: the analytics markers start empty.
        eng::UserDefault::destroyInstance();
        CConfigDataMgr::resetAll();
        addLobbyRoomRows(kLine);
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(kUser));
        me->setNickName("tester");
        me->setSex(1);
        me->setGameGold(50000);
        me->setDimondNum(20);
        me->setJiangquanNum(0);
        me->setUserType(0);
        me->setRechargeCom(0);
        me->setIsHaoPing(0);
        ctr->setOnLineId(kLine);
        ctr->setMaxRGMId(0);
        ctr->setIsPanelAppear("000000");
        lobby = ctr->panelAt<ChooseRoomLayer>(UILK_ChooseRoomLayer);
        ASSERT_NE(lobby, nullptr);
        for (int i = 0; i < 5; ++i) lobby->loadRoomView(i, static_cast<unsigned>(kLobbyRooms[i].roomId), kLine);
        deliverTo(lobby);
        connectHall();
    }
    void TearDown() override {
        if (lobby && lobby->isActivate()) lobby->deactivate();
        ShellTest::TearDown();
    }

    // Opens the lobby and waits for the requests of its opening.
    void open() {
        lobby->activate();
        ASSERT_TRUE(pump([&] { return server.count(44053) >= 1; }));
    }

    static void setSwitch(const char* name, const std::string& value) {
        SCList::getConfigByName(name)->scValue = value;
    }

    ChooseRoomLayer* lobby = nullptr;
};

} // namespace fh_test
