// The room choices of the three betting games: the balance push on the hall and on the game's
// session, the tiles' marks and ticket icon, the fitting room for the player's gold and the forest
// party's slide from the top.
#include "minigames/betting/BirdsTest.h"

#include <climits>

#include "data/MulLanguageCfg.h"
#include "data/SCConfig.h"
#include "engine/graphics/Label.h"
#include "minigames/betting/ChooseRoomPanel.h"
#include "minigames/forest_party/SLWHPanels.h"
#include "minigames/fruit_machine/SGJPanels.h"
#include "net/COnlineServer.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"
#include "net/msg/PlayerMsgs.h"
#include "shell/LoadingCircleLayer.h"

using namespace fh_test;

namespace {

struct Game {
    const char* name;
    int key;
    CDrenakServer* (*session)();
    betting::RoomSprite* (*tile)(int roomType);
};

const Game kGames[] = {
    {"birds and beasts", UILK_FQZSChooseRoomPanel,
     [] { return static_cast<CDrenakServer*>(FQZSOnline::getInstance()); },
     [](int t) -> betting::RoomSprite* { return fqzs::FQZSRoomSprite::createWithInfo(t); }},
    {"forest party", UILK_SLWHChooseRoomPanel, [] { return static_cast<CDrenakServer*>(SLWHOnline::getInstance()); },
     [](int t) -> betting::RoomSprite* { return slwh::SLWHRoomSprite::createWithInfo(t); }},
    {"fruit machine", UILK_SGJChooseRoomPanel, [] { return static_cast<CDrenakServer*>(SGJOnline::getInstance()); },
     [](int t) -> betting::RoomSprite* { return sgj::SGJRoomSprite::createWithInfo(t); }},
};

// The birds-and-beasts rows of the fixture, copied to the other two games: room t from 10000 t
// (room 1 from 0) to 100000 t, room 4 without an upper limit.
class RoomChoice : public BirdsTest {
protected:
    void SetUp() override {
        BirdsTest::SetUp();
        for (int type = 1; type <= 4; ++type) {
            const FQZSRoomCfg* birds = FQZSRoomList::getConfigByType(type);
            auto* forest = new SLWHRoomCfg();
            auto* fruit = new SGJRoomCfg();
            static_cast<BettingRoomCfg&>(*forest) = *birds;
            static_cast<BettingRoomCfg&>(*fruit) = *birds;
            SLWHRoomList::getInstance()->adopt(forest);
            SGJRoomList::getInstance()->adopt(fruit);
        }
    }
    void TearDown() override {
        SLWHOnline::destroyInstance();
        SGJOnline::destroyInstance();
        BirdsTest::TearDown();
    }
    // A balance push of `gold` walked through the delegates of `from`; whether one consumed it.
    bool balance(CDrenakServer* from, uint32_t gold) {
        NetCmd_MoneyRefresh money;
        money.gold = gold;
        money.diamonds = gold;
        payload_ = bodyOf(money);
        MsgParam m{kUser, 0, payload_.data(), static_cast<int>(payload_.size()), from};
        return from->enumDelegate(HallMsg::MoneyRefresh, m);
    }
    fake::Bytes payload_;
};

TEST_F(RoomChoice, EachRoomChoiceTakesTheBalanceFromTheHallAndFromItsSession) {
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Player::currentPlayer()->setGameGold(0);
        auto* rooms = ctr->openPanel<betting::ChooseRoomPanel>(g.key);
        ASSERT_NE(rooms, nullptr);
        run(0.5f);
        ASSERT_TRUE(rooms->getTile(2)->getLockMark()->isVisible());
        EXPECT_FALSE(balance(COnlineServer::sharedOnlineServer(), 25000)) << "the hall's push goes on";
        EXPECT_EQ(Player::currentPlayer()->getGameGold(), 25000);
        EXPECT_TRUE(rooms->getTile(2)->getOpenDecoration()->isVisible());
        EXPECT_FALSE(balance(g.session(), 5000)) << "the session's push goes on";
        EXPECT_TRUE(rooms->getTile(2)->getLockMark()->isVisible());
        // Gold past an int is the most an int holds: over every limit, never below them.
        EXPECT_FALSE(balance(g.session(), 3000000000u));
        EXPECT_EQ(Player::currentPlayer()->getGameGold(), INT_MAX);
        EXPECT_EQ(Player::currentPlayer()->getDimondNum(), INT_MAX);
        EXPECT_TRUE(rooms->getTile(1)->getBaoMark()->isVisible());
        EXPECT_TRUE(rooms->getTile(4)->getOpenDecoration()->isVisible());
        // Closed, it hears neither.
        rooms->deactivate();
        run(0.5f);
        EXPECT_FALSE(balance(COnlineServer::sharedOnlineServer(), 25000));
        EXPECT_FALSE(balance(g.session(), 25000));
        EXPECT_TRUE(rooms->getTile(1)->getBaoMark()->isVisible());
    }
}

TEST_F(RoomChoice, TheMarksFollowTheLimitsAtTheirEdges) {
    FQZSRoomCfg* room2 = FQZSRoomList::getConfigByType(2);
    struct Case {
        int gold;
        int top;
        bool bao, open, lock;
    };
    const Case cases[] = {
        {19999, 200000, false, false, true},  // below the lower limit
        {20000, 200000, false, true, false},  // at the lower limit: open
        {200000, 200000, false, true, false}, // at the upper limit: not over it
        {200001, 200000, true, false, false},
        {900000, 0, false, true, false}, // an upper limit of 0 is none for the marks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        room2->RoomTopLim = c.top;
        Player::currentPlayer()->setGameGold(c.gold);
        betting::RoomSprite* tile = kGames[0].tile(2);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getBaoMark()->isVisible(), c.bao);
        EXPECT_EQ(tile->getOpenDecoration()->isVisible(), c.open);
        EXPECT_EQ(tile->getLockMark()->isVisible(), c.lock);
    }
    EXPECT_EQ(kGames[0].tile(5), nullptr);
    EXPECT_EQ(kGames[1].tile(0), nullptr);
}

TEST_F(RoomChoice, RoomsTwoToFourShowTheTicketOnlyWhenTheExchangeSwitchIsOne) {
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        for (const char* value : {"", "0", "2", "1"}) {
            SCOPED_TRACE(value);
            SCList::getConfigByName("isOpenDuiHuan")->scValue = value;
            const bool on = std::string(value) == "1";
            for (int t = 1; t <= 4; ++t) {
                betting::RoomSprite* tile = g.tile(t);
                ASSERT_NE(tile, nullptr);
                EXPECT_EQ(tile->getTicketIcon() != nullptr, on && t >= 2) << "room " << t;
            }
        }
    }
}

TEST_F(RoomChoice, TheFittingRoomIsTheFirstOfOneToThreeWhoseLimitsHoldTheGold) {
    auto* rooms = ctr->openPanel<betting::ChooseRoomPanel>(UILK_FQZSChooseRoomPanel);
    ASSERT_NE(rooms, nullptr);
    const std::pair<int, int> cases[] = {{0, 1},      {100000, 1}, {100001, 2}, {200000, 2},
                                         {250000, 3}, {300001, 4}, {INT_MAX, 4}};
    for (const auto& [gold, room] : cases) {
        Player::currentPlayer()->setGameGold(gold);
        rooms->chooseFitRoom(nullptr);
        EXPECT_EQ(rooms->getChooseType(), room) << gold;
    }
    // A negative upper limit is none; an upper limit of 0 admits only 0 gold here.
    FQZSRoomList::getConfigByType(3)->RoomTopLim = -1;
    Player::currentPlayer()->setGameGold(5000000);
    rooms->chooseFitRoom(nullptr);
    EXPECT_EQ(rooms->getChooseType(), 3);
    FQZSRoomList::getConfigByType(1)->RoomTopLim = 0;
    Player::currentPlayer()->setGameGold(1);
    rooms->chooseFitRoom(nullptr);
    EXPECT_EQ(rooms->getChooseType(), 3);
    EXPECT_FALSE(rooms->getSpinner()->isActivate()) << "no spinner for the fitting room";
}

TEST_F(RoomChoice, TheForestPartySlidesInFromTheTopAndOutAgain) {
    MulLanguageList::getConfigById(4004)->SimpleChinese = "无限制";
    auto* rooms = ctr->openPanel<betting::ChooseRoomPanel>(UILK_SLWHChooseRoomPanel);
    ASSERT_NE(rooms, nullptr);
    eng::Node* content = rooms->getContentNode();
    const float screen = ctr->getMyScreenSize().height;
    const float half = content->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(content->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(content->getPositionY(), screen + half);
    run(0.5f);
    EXPECT_FLOAT_EQ(content->getPositionY(), screen - half + 5);
    // Room 1 has no lower limit: its limit line says so.
    EXPECT_EQ(find<eng::Label>("roomLimit", rooms->getTile(1))->getString(), "无限制");
    rooms->tileTapped(1, false);
    ASSERT_TRUE(rooms->getSpinner()->isActivate());
    rooms->deactivate();
    EXPECT_FALSE(rooms->getSpinner()->isActivate());
    EXPECT_TRUE(rooms->isActivate()) << "open until the slide ends";
    run(0.5f);
    EXPECT_FLOAT_EQ(content->getPositionY(), screen + half + 45);
    EXPECT_FALSE(rooms->isActivate());
    EXPECT_FALSE(rooms->isVisible());
    // The other two still scale in.
    auto* birds = ctr->openPanel<betting::ChooseRoomPanel>(UILK_FQZSChooseRoomPanel);
    ASSERT_NE(birds, nullptr);
    EXPECT_LT(birds->getContentNode()->getScale(), 0.1f);
}

} // namespace
