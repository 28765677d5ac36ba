// Mini-game room entry through the UI controller's message hub: the entry reply builds the game's
// table by its layer key through the screen registry (stand-in tables here), prepares a betting
// table's seat and room, opens it and hands it the reply; a refusal shows its message and, for a
// betting game, brings the room choice back; an open betting table that logs in again asks to
// enter again with its own room type.
#include "shell/ShellTest.h"

#include <iterator>
#include <string>
#include <vector>

#include "net/BlackJackOnline.h"
#include "net/FQZSOnline.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"
#include "net/msg/MiniGameMsgs.h"
#include "shell/BettingTableScreen.h"
#include "shell/LayerRegistry.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MiniGameRoomsScreen.h"

using namespace fh_test;

namespace {

std::vector<std::string> g_log;

// A table that writes what the controller asks of it.
class StandInTable : public eng::Layer,
                     public DRBasePanelDelegate,
                     public CDrenakServerDelg,
                     public BettingTableScreen {
public:
    static eng::Node* make() { return eng::createNode<StandInTable>(); }
    void activate() override {
        active_ = true;
        g_log.push_back("table activate");
    }
    void deactivate() override {
        active_ = false;
        g_log.push_back("table deactivate");
    }
    bool onMessage(int id, MsgParam& param) override {
        g_log.push_back("table got " + std::to_string(id) + " of " + std::to_string(param.payloadLen) + " bytes");
        return true;
    }
    void setMyPos(int seat) override { g_log.push_back("seat " + std::to_string(seat)); }
    void setRoomType(int type) override {
        roomType_ = type;
        g_log.push_back("room type " + std::to_string(type));
    }
    int getRoomType() const override { return roomType_; }

private:
    int roomType_ = 0;
};

class StandInRooms : public eng::Layer, public DRBasePanelDelegate, public MiniGameRoomsScreen {
public:
    static StandInRooms* create() { return eng::createNode<StandInRooms>(); }
    void activate() override {
        active_ = true;
        g_log.push_back("rooms activate");
    }
    void deactivate() override {
        active_ = false;
        g_log.push_back("rooms deactivate");
    }
    int getChooseType() const override { return 2; }
    void closeSpinner() override { g_log.push_back("rooms spinner off"); }
    void chooseFitRoom(eng::Ref*) override { g_log.push_back("rooms chooseFitRoom"); }
};

// The stand-in tables under the blackjack and forest-party keys; the fruit machine has none.
const ScreenEntry kTables[] = {
    {UILK_BlackJackGameLayer, &StandInTable::make, 0, false},
    {UILK_SLWHGameLayer, &StandInTable::make, 0, false},
};

class MiniGameEntryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LayerRegistry::install(kTables, std::size(kTables));
        g_log.clear();
        lobby = addScreen(UILK_ChooseRoomLayer, true);
    }
    void TearDown() override {
        installGameScreens();
        ShellTest::TearDown();
    }
    StandInRooms* addRooms(int key, bool open) {
        StandInRooms* rooms = StandInRooms::create();
        scene->addChild(rooms);
        ctr->insertLayerToMap(key, rooms);
        if (open) rooms->activate();
        g_log.clear();
        return rooms;
    }
    // A reply of `id` from `session` with a body of `seat` at 7 and `roomType` at 0.
    bool reply(int id, CDrenakServer* session, uint32_t status = 0, uint8_t roomType = 3, uint8_t seat = 2) {
        fake::Bytes body(20, 0);
        body[0] = roomType;
        body[7] = seat;
        return deliver(id, status == 0 ? body : fake::Bytes(), status, session);
    }

    PlainScreen* lobby = nullptr;
};

TEST_F(MiniGameEntryTest, AnAcceptedEntryBuildsTheTableOnceAndHandsItTheReply) {
    addRooms(UILK_BJChooseRoomPanel, true);
    EXPECT_TRUE(reply(44151, BlackJackOnline::getInstance()));
    EXPECT_EQ(g_log, (std::vector<std::string>{"rooms deactivate", "table activate", "table got 44151 of 20 bytes"}));
    EXPECT_FALSE(lobby->isActivate());
    eng::Node* table = ctr->getLayerByKey(UILK_BlackJackGameLayer);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getParent(), scene);

    // A second entry reuses the registered table; an empty body and a reply from another
    // session do nothing.
    g_log.clear();
    EXPECT_TRUE(reply(44151, BlackJackOnline::getInstance()));
    EXPECT_EQ(ctr->getLayerByKey(UILK_BlackJackGameLayer), table);
    g_log.clear();
    EXPECT_TRUE(deliver(44151, fake::Bytes(), 0, BlackJackOnline::getInstance()));
    EXPECT_TRUE(reply(44151, SLWHOnline::getInstance()));
    EXPECT_FALSE(reply(44151, hall));
    EXPECT_TRUE(g_log.empty());
}

TEST_F(MiniGameEntryTest, ABettingTableGetsItsSeatAndRoomBeforeTheReply) {
    addRooms(UILK_SLWHChooseRoomPanel, true);
    EXPECT_TRUE(reply(44201, SLWHOnline::getInstance(), 0, 3, 2));
    EXPECT_EQ(g_log, (std::vector<std::string>{"rooms spinner off", "rooms deactivate", "seat 2", "room type 3",
                                               "table activate", "table got 44201 of 20 bytes"}));
    // A body too short for the seat is dropped, and still consumed.
    g_log.clear();
    EXPECT_TRUE(deliver(44201, fake::Bytes(5, 0), 0, SLWHOnline::getInstance()));
    EXPECT_EQ(g_log, (std::vector<std::string>{"rooms spinner off"}));
}

TEST_F(MiniGameEntryTest, AGameWithoutATableScreenRegistersAndShowsNothing) {
    addRooms(UILK_SGJChooseRoomPanel, true);
    EXPECT_TRUE(reply(44401, SGJOnline::getInstance()));
    EXPECT_EQ(ctr->getLayerByKey(UILK_SGJGameLayer), nullptr);
}

TEST_F(MiniGameEntryTest, RefusalsShowTheirMessageAndABettingRefusalBringsTheRoomChoiceBack) {
    struct Case {
        const char* what;
        int id;
        CDrenakServer* session;
        int roomsKey;
        uint32_t status;
        TipPanelType box;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"blackjack, not enough gold",
         44151,
         BlackJackOnline::getInstance(),
         UILK_BJChooseRoomPanel,
         9113,
         TipPanelType_OKAtOnce,
         {}},
        {"blackjack, too much gold",
         44151,
         BlackJackOnline::getInstance(),
         UILK_BJChooseRoomPanel,
         9114,
         TipPanelType_OK,
         {}},
        {"forest party, not enough gold",
         44201,
         SLWHOnline::getInstance(),
         UILK_SLWHChooseRoomPanel,
         9113,
         TipPanelType_OKAtOnce,
         {"rooms spinner off", "table deactivate", "rooms activate"}},
        {"forest party, too much gold",
         44201,
         SLWHOnline::getInstance(),
         UILK_SLWHChooseRoomPanel,
         9114,
         TipPanelType_OKCancel,
         {"rooms spinner off", "table deactivate", "rooms activate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dropAllBoxes();
        addRooms(c.roomsKey, true);
        ASSERT_TRUE(reply(c.id, c.session));
        lobby->activate();
        g_log.clear();
        lobby->deactivate();
        ctr->find<DRBasePanelDelegate>(c.roomsKey)->deactivate();
        g_log.clear();
        EXPECT_TRUE(reply(c.id, c.session, c.status));
        EXPECT_EQ(g_log, c.log);
        EXPECT_EQ(lobby->isActivate(), !c.log.empty());
        ASSERT_NE(openBox(), nullptr);
        EXPECT_EQ(openBox()->getTipPanelType(), c.box);
    }
    // The two-button message's confirm asks the open room choice for a room the gold fits.
    g_log.clear();
    openBox()->okTouched(nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"rooms chooseFitRoom"}));
}

TEST_F(MiniGameEntryTest, AnOpenBettingTableThatLogsInAgainAsksToEnterItsOwnRoomAgain) {
    addRooms(UILK_SLWHChooseRoomPanel, true);
    ASSERT_TRUE(reply(44201, SLWHOnline::getInstance(), 0, 4, 1));
    ctr->setIsInGameLayer(true);
    SLWHOnline* session = SLWHOnline::getInstance();
    MsgParam login{kUser, 0, nullptr, 0, session};
    ctr->onOnlineLoginSuccess(session, login);
    EXPECT_TRUE(session->isPendingFrame(44201));
    EXPECT_FALSE(session->isPendingFrame(44100));

    // With the table gone the player is told the connection timed out.
    ctr->find<DRBasePanelDelegate>(UILK_SLWHGameLayer)->deactivate();
    session->resetOnlineData();
    ctr->onOnlineLoginSuccess(session, login);
    EXPECT_FALSE(session->isPendingFrame(44201));
    EXPECT_EQ(boxText(), LoadingCircleLayer::kTimeOutText);
    ctr->setIsInGameLayer(false);
}

} // namespace
