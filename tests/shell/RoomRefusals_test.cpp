// A refused join (44002) or table snapshot (44046), through the UI controller's message hub: what
// the player is told, whether my gold is asked for again, and where the table, the lobby and the
// loading screen are left, with a table built already and without one.
#include "ShellTest.h"

#include "data/MulLanguageCfg.h"
#include "data/Player.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/MsgParam.h"
#include "shell/TipPanel.h"
#include "shell/UILayerKey.h"
#include "support/FakeServer.h"

using namespace fh_test;

namespace {

constexpr uint32_t kMe = 10001;

class RoomRefusalsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Player::currentPlayer()->setUserId(static_cast<int>(kMe));
        MulLanguageList::getConfigById(1051)->SimpleChinese = "text 1051";
        hall = COnlineServer::sharedOnlineServer();
        hall->connect("127.0.0.1", server.port(), false);
        ASSERT_TRUE(fake::runFrames([&] { return hall->isConnected() && server.accepted() == 1; }, 400,
                                    [&] { hall->updateOnlineEvent(); }));
    }
    bool refuse(int id, uint32_t status) {
        MsgParam m{kMe, status, nullptr, 0, hall};
        return ctr->onMessage(id, m);
    }

    fake::FakeServer server;
    COnlineServer* hall = nullptr;
};

} // namespace

TEST_F(RoomRefusalsTest, TheStatusNamesTheMessageAndTheTableGivesWayToTheLobby) {
    const char* const kGoldShort = "金币不足，请补充金币！";
    const char* const kBurst = "爆机，请去更高级的房间游戏！";
    const char* const kRoomFull = "对不起，这个房间满了，请换个其它的房间。";
    const char* const kJoinFailed = "加入房间失败，请重新选择。";
    const struct Case {
        int id;
        uint32_t status;
        bool withTable;
        const char* text;
        TipPanelType type;
        bool asksMyInfo;
    } cases[] = {
        {44002, 9113, true, kGoldShort, TipPanelType_OKAtOnce, false},
        {44002, 9113, false, kGoldShort, TipPanelType_OKAtOnce, false},
        {44002, 9114, true, kBurst, TipPanelType_OK, true},
        {44002, 9114, false, kBurst, TipPanelType_OK, true},
        {44002, 9101, false, kRoomFull, TipPanelType_OK, false},
        {44002, 9154, true, "您今日的弹药已消耗殆尽，请明日再来", TipPanelType_OK, false},
        {44002, 9156, true, kJoinFailed, TipPanelType_OK, false},
        {44002, 9156, false, "text 1051", TipPanelType_OK, false},
        {44002, 5001, false, kJoinFailed, TipPanelType_OK, false},
        {44046, 9113, true, kGoldShort, TipPanelType_OKAtOnce, false},
        {44046, 9114, false, kBurst, TipPanelType_OK, true},
        {44046, 9101, true, kRoomFull, TipPanelType_OK, false},
        {44046, 9101, false, kJoinFailed, TipPanelType_OK, false},
        {44046, 9154, true, kJoinFailed, TipPanelType_OK, false},
        {44046, 5001, false, kJoinFailed, TipPanelType_OK, false},
    };
    // Held here: a closed table takes itself out of the scene.
    eng::RefPtr<GameFishingLayer> table(eng::createNode<GameFishingLayer>());
    PlainScreen* lobby = addScreen(UILK_ChooseRoomLayer, false);
    PlainScreen* loading = addScreen(UILK_LoadingToGameLayer, true);
    int myInfoRequests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " status " + std::to_string(c.status) + (c.withTable ? " at a table" : ""));
        dropMessageBox();
        lobby->deactivate();
        loading->activate();
        ctr->deleteLayerFromMapByKey(UILK_GameFishingLayer);
        if (c.withTable) {
            if (!table->getParent()) scene->addChild(table.get());
            ctr->insertLayerToMap(UILK_GameFishingLayer, table.get());
            table->activate();
        }
        ctr->setIsGoGameByBackpack(true);
        ctr->afterLoadGLS(); // a snapshot is waited for
        audio()->clearCalls();

        EXPECT_TRUE(refuse(c.id, c.status));

        ASSERT_NE(messageBox(), nullptr);
        EXPECT_EQ(messageBox()->getText(), c.text);
        EXPECT_EQ(messageBox()->getTipPanelType(), c.type);
        if (c.type == TipPanelType_OKAtOnce) {
            EXPECT_EQ(messageBox()->getSelector(), callfuncO_selector(&UICtr::tipGoldNoEnough)) << "leads to the shop";
        }
        EXPECT_FALSE(ctr->getIsRoomJoinAsked());
        // At a table, or after a snapshot, the lobby comes back; a refused first join leaves the
        // screens as they were. Only a refused snapshot without a table closes the loading screen.
        const bool backToLobby = c.withTable || c.id == 44046;
        EXPECT_EQ(lobby->isActivate(), backToLobby);
        EXPECT_EQ(loading->isActivate(), c.withTable || c.id == 44002);
        if (c.withTable) {
            EXPECT_FALSE(table->isActivate());
            EXPECT_EQ(audio()->getBackgroundMusicPath(), writable("music_chooseRoom.ogg"));
        }
        // Only the language-table answer to a backpack entry forgets where the table was entered from.
        EXPECT_EQ(ctr->getIsGoGameByBackpack(), !(c.status == 9156 && !c.withTable && c.id == 44002));
        if (c.asksMyInfo) ++myInfoRequests;
        fake::stepFrames(5, [&] { hall->updateOnlineEvent(); });
        EXPECT_TRUE(fake::runFrames([&] { return server.count(44010) == myInfoRequests; }, 400,
                                    [&] { hall->updateOnlineEvent(); }));
    }
    ctr->deleteLayerFromMapByKey(UILK_GameFishingLayer);
}

// A refused room entry (44063) asks to choose again and joins nothing; an empty one does nothing.
TEST_F(RoomRefusalsTest, ARefusedRoomEntryAsksToChooseAnotherRoom) {
    PlainScreen* lobby = addScreen(UILK_ChooseRoomLayer, true);
    for (uint32_t status : {5001u, 9113u}) {
        SCOPED_TRACE(status);
        dropMessageBox();
        EXPECT_TRUE(refuse(44063, status));
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_EQ(messageBox()->getText(), "系统繁忙，请重新选择房间！");
        EXPECT_TRUE(lobby->isActivate());
    }
    dropMessageBox();
    EXPECT_TRUE(refuse(44063, 0));
    EXPECT_EQ(messageBox(), nullptr);
    fake::stepFrames(10, [&] { hall->updateOnlineEvent(); });
    EXPECT_EQ(server.count(44002), 0);
    EXPECT_FALSE(ctr->getIsRoomJoinAsked());
}
