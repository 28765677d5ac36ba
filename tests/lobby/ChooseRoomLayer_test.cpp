// The lobby's room carousel and the room entry rules, against a fake hall on loopback: a tap on
// the centred card sends the backpack request and the room entry request; a failed rule shows its
// text and sends nothing.
#include "LobbyTest.h"
#include "support/FakeServer.h"
#include "support/ScreenTest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/CConfigDataMgr.h"
#include "data/MulLanguageCfg.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/services/AudioEngine.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/RoomSprite.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"

#include <gtest/gtest.h>

using namespace fh_test;

namespace {

constexpr uint32_t kUser = 10001;
constexpr unsigned short kLine = 1;

// The lobby built here, apart from the registry, under the screen-test fixture's scene.
class ChooseRoomLayerTest : public fh_test::ScreenTest {
protected:
    void SetUp() override {
        fh_test::ScreenTest::SetUp();
        CConfigDataMgr::resetAll();
        addLobbyRoomRows(kLine);
        addLanguageText(1003, "gold too low");
        addLanguageText(7016, "gold too high");
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(kUser));
        me->setGameGold(50000);
        me->setUserType(0);
        lobby = ChooseRoomLayer::create();
        ASSERT_NE(lobby, nullptr);
        scene->addChild(lobby, 1);
        RoomSprite* cards[] = {lobby->getNewbeeRoom(), lobby->getBeginnerRoom(), lobby->getMiddleRoom(),
                               lobby->getExpertRoom(), lobby->getVipRoom()};
        for (int i = 0; i < 5; ++i) cards[i]->loadView(static_cast<unsigned>(kLobbyRooms[i].roomId), kLine);
        connectHall();
        online = COnlineServer::sharedOnlineServer();
    }
    void TearDown() override {
        if (lobby && lobby->isActivate()) lobby->deactivate();
        fh_test::ScreenTest::TearDown();
    }
    // Opens the lobby, lets the carousel come to rest and the lobby's own requests of its opening
    // arrive.
    void open() {
        lobby->activate();
        step(20);
        ASSERT_TRUE(lobby->getIsRoomIdle());
        ASSERT_TRUE(pump([&] { return hall.count(44053) == 1; }));
        openedAt = hall.receivedIds().size();
    }
    // What arrived after the requests of the opening.
    std::vector<uint16_t> sinceOpen(const std::vector<uint16_t>& ids) const {
        return std::vector<uint16_t>(ids.begin() + static_cast<long>(openedAt), ids.end());
    }
    // The entry handler of a card, as a tap on it runs it.
    void touchRoom(RoomType room) {
        switch (room) {
        case NewbeeRoom: lobby->newbeeRoomTouched(); break;
        case BeginnerRoom: lobby->beginnerRoomTouched(); break;
        case MiddleRoom: lobby->middleRoomTouched(); break;
        case ExpertRoom: lobby->expertRoomTouched(); break;
        case VipRoom: lobby->vipRoomTouched(); break;
        }
    }
    static eng::Vec2 screenPointOf(RoomSprite* card) {
        return card->getParent()->convertToWorldSpace(card->getPosition());
    }
    static std::vector<uint8_t> enterRoomBytes(uint16_t kind) {
        NetCmd_EnterRoom rec;
        rec.roomKind = kind;
        return wire::frameOf(rec, kUser);
    }
    // Quick start as a marker: whatever arrives before it was sent before it.
    std::vector<uint16_t> idsUpToMarker() {
        const int before = hall.count(44063);
        lobby->quickStartGame();
        EXPECT_TRUE(pump([&] { return hall.count(44063) == before + 1; }));
        return hall.receivedIds();
    }

    // The fixture's fake hall, under the name these tests give it.
    fake::FakeServer& hall = server;
    COnlineServer* online = nullptr;
    ChooseRoomLayer* lobby = nullptr;
    size_t openedAt = 0;
};

TEST_F(ChooseRoomLayerTest, ATapOnTheCentredCardSendsTheBackpackRequestThenTheRoomEntry) {
    open();
    // 50000 gold fits the beginner room (below its upper limit of 200000): it is centred.
    RoomSprite* beginner = lobby->getBeginnerRoom();
    ASSERT_TRUE(beginner->getIsCanTouch());
    EXPECT_FALSE(lobby->getNewbeeRoom()->getIsCanTouch());
    tap(screenPointOf(beginner));
    ASSERT_TRUE(pump([&] { return hall.count(44063) == 1; }));
    EXPECT_EQ(sinceOpen(hall.receivedIds()), (std::vector<uint16_t>{44100, 44063}));
    EXPECT_EQ(hall.last(44100).raw, wire::frameOf(NetCmd_BackpackList(), kUser));
    EXPECT_EQ(hall.last(44063).raw, enterRoomBytes(2));
}

TEST_F(ChooseRoomLayerTest, ATapOnASideCardOrOutsideTheCarouselDoesNothing) {
    SCList::getConfigByName("isOpenDuiHuan")->scValue = "1"; // the bottom row as wide as it gets
    open();
    const eng::Vec2 middle = screenPointOf(lobby->getMiddleRoom());
    tap(middle);
    tap(eng::Vec2(640, 40));
    step(20);
    EXPECT_TRUE(lobby->getBeginnerRoom()->getIsCanTouch());
    EXPECT_EQ(sinceOpen(idsUpToMarker()), (std::vector<uint16_t>{44100, 44063}));
    EXPECT_EQ(hall.last(44063).raw, enterRoomBytes(2)); // the marker's kind, not the middle room's
}

TEST_F(ChooseRoomLayerTest, EntryRulesStopWithTheirTextAndSendNothing) {
    struct Case {
        const char* what;
        RoomType room;
        int gold;
        int vipLevel;
        const char* vipSwitch;
        std::string text; // empty: the rules pass and the room kind is sent
        uint16_t kind;
    };
    const Case cases[] = {
        {"newbee above its upper limit", NewbeeRoom, 20001, 0, "", "gold too high", 0},
        {"newbee at its upper limit, however poor", NewbeeRoom, 20000, 0, "", "", 1},
        {"newbee with no gold", NewbeeRoom, 0, 0, "", "", 1},
        {"beginner below its lower limit", BeginnerRoom, 4999, 0, "", "gold too low", 0},
        {"beginner at its lower limit", BeginnerRoom, 5000, 0, "", "", 2},
        {"middle above its upper limit", MiddleRoom, 2000001, 0, "", "gold too high", 0},
        {"middle at its upper limit", MiddleRoom, 2000000, 0, "", "", 3},
        {"expert with no upper limit", ExpertRoom, 2000000000, 0, "", "", 4},
        {"VIP below the default VIP 7", VipRoom, 0, 6, "", "VIP7(含)以上才能进入，现在就去升级VIP么？", 0},
        {"VIP with a switch out of range", VipRoom, 0, 6, "14", "VIP7(含)以上才能进入，现在就去升级VIP么？", 0},
        {"VIP below the switch's level", VipRoom, 0, 2, "3", "VIP3(含)以上才能进入，现在就去升级VIP么？", 0},
        {"VIP at the switch's level, gold unchecked", VipRoom, 0, 3, "3", "", 5},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = hall.receivedIds().size();
        Player::currentPlayer()->setGameGold(c.gold);
        Player::currentPlayer()->setUserType(c.vipLevel);
        SCList::getConfigByName("vipRoomCondition")->scValue = c.vipSwitch;
        touchRoom(c.room);
        EXPECT_EQ(lastBoxText(), c.text);
        if (!c.text.empty()) {
            if (auto* box = UICtr::shareUICtr()->find<TipPanel>(41)) box->deactivate();
            step(20);
            // Quick start with this gold: kind 1 fits only the newbee row's upper limit.
            Player::currentPlayer()->setGameGold(100);
            const std::vector<uint16_t> ids = idsUpToMarker();
            EXPECT_EQ(std::vector<uint16_t>(ids.begin() + static_cast<long>(before), ids.end()),
                      (std::vector<uint16_t>{44100, 44063}));
        } else {
            ASSERT_TRUE(pump([&] { return hall.receivedIds().size() == before + 2; }));
            EXPECT_EQ(hall.receivedIds()[before], 44100);
            EXPECT_EQ(hall.last(44063).raw, enterRoomBytes(c.kind));
        }
    }
}

TEST_F(ChooseRoomLayerTest, QuickStartTakesTheFirstRoomThatFitsOrKindZero) {
    // Above every positive upper limit, with an expert room whose upper limit is not negative.
    auto* expert = NewRoomList::getConfigByRoomIdOnlineId(4, kLine);
    expert->BusrtCoins = 0;
    Player::currentPlayer()->setGameGold(3000000);
    lobby->quickStartGame();
    ASSERT_TRUE(pump([&] { return hall.count(44063) == 1; }));
    EXPECT_EQ(hall.last(44063).raw, enterRoomBytes(0));
    // The gold fits the middle room first.
    Player::currentPlayer()->setGameGold(300000);
    lobby->quickStartGame();
    ASSERT_TRUE(pump([&] { return hall.count(44063) == 2; }));
    EXPECT_EQ(hall.last(44063).raw, enterRoomBytes(3));
}

TEST_F(ChooseRoomLayerTest, CardScaleAndTouchabilityFollowTheDistanceFromTheCentre) {
    struct Case {
        float dx;
        bool touchable;
        float scale;
    };
    RoomSprite* card = lobby->getMiddleRoom();
    for (const Case& c : {Case{0, true, 1.0f}, Case{60, true, 1.0f}, Case{-80, false, 0.9f}, Case{100, false, 0.8f},
                          Case{-250, false, 0.8f}}) {
        SCOPED_TRACE(c.dx);
        card->setPositionX(ChooseRoomLayer::kCentreX + c.dx);
        lobby->checkRoomSpritePos(card);
        EXPECT_EQ(card->getIsCanTouch(), c.touchable);
        EXPECT_FLOAT_EQ(card->getScale(), c.scale);
    }
    // Off either end of the ring the card jumps to the other end.
    card->setPositionX(-141);
    lobby->checkRoomSpritePos(card);
    EXPECT_FLOAT_EQ(card->getPositionX(), -141 + ChooseRoomLayer::kRingWidth);
    card->setPositionX(1366);
    lobby->checkRoomSpritePos(card);
    EXPECT_FLOAT_EQ(card->getPositionX(), 1366 - ChooseRoomLayer::kRingWidth);
}

TEST_F(ChooseRoomLayerTest, ADragMovesTheCardsAndTheNearestOneSnapsToTheCentre) {
    open();
    eng::EventDispatcher* events = director->getEventDispatcher();
    const eng::Vec2 start = screenPointOf(lobby->getBeginnerRoom());
    const float beginnerX = lobby->getBeginnerRoom()->getPositionX();
    // A move of less than 15 points moves nothing and ends as a tap on the centred card.
    events->injectTouchBegan(1, start);
    events->injectTouchMoved(1, start + eng::Vec2(-10, 0));
    EXPECT_FLOAT_EQ(lobby->getBeginnerRoom()->getPositionX(), beginnerX);
    events->injectTouchEnded(1, start + eng::Vec2(-10, 0));
    ASSERT_TRUE(pump([&] { return hall.count(44063) == 1; }));

    // Dragging about one card to the left brings the middle room near the centre; it snaps there
    // and the others move by the same distance.
    events->injectTouchBegan(2, start);
    events->injectTouchMoved(2, start + eng::Vec2(-100, 0));
    EXPECT_FALSE(lobby->getBeginnerRoom()->getIsCanTouch());
    EXPECT_FALSE(lobby->getMiddleRoom()->getIsCanTouch());
    events->injectTouchMoved(2, start + eng::Vec2(-280, 0));
    events->injectTouchEnded(2, start + eng::Vec2(-280, 0));
    EXPECT_FALSE(lobby->getIsRoomIdle());
    step(20);
    EXPECT_TRUE(lobby->getIsRoomIdle());
    EXPECT_FLOAT_EQ(lobby->getMiddleRoom()->getPositionX(), ChooseRoomLayer::kCentreX);
    EXPECT_FLOAT_EQ(lobby->getExpertRoom()->getPositionX(), ChooseRoomLayer::kCentreX + ChooseRoomLayer::kCardSpacing);
    EXPECT_TRUE(lobby->getMiddleRoom()->getIsCanTouch());
    EXPECT_FALSE(lobby->getBeginnerRoom()->getIsCanTouch());
    EXPECT_EQ(hall.count(44063), 1); // a drag enters no room
}

// From the beginner room in the centre, a drag of a card's width or two, either way and round the
// ring, brings the nearest card to the centre.
TEST_F(ChooseRoomLayerTest, ADragOfAboutACardOrTwoSnapsToTheCardItBrings) {
    struct Case {
        float dx;
        RoomSprite* (ChooseRoomLayer::*centred)() const;
    };
    const Case cases[] = {
        {-320, &ChooseRoomLayer::getMiddleRoom},   {320, &ChooseRoomLayer::getNewbeeRoom},
        {-640, &ChooseRoomLayer::getExpertRoom},   {640, &ChooseRoomLayer::getVipRoom},
        {-100, &ChooseRoomLayer::getBeginnerRoom},
    };
    open();
    eng::EventDispatcher* events = director->getEventDispatcher();
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        lobby->confirmRSByGolds(); // the beginner room in the centre again
        ASSERT_TRUE(lobby->getBeginnerRoom()->getIsCanTouch());
        const eng::Vec2 start(640, 300);
        events->injectTouchBegan(++id, start);
        for (int i = 1; i <= 8; ++i)
            events->injectTouchMoved(id, start + eng::Vec2(c.dx * static_cast<float>(i) / 8, 0));
        events->injectTouchEnded(id, start + eng::Vec2(c.dx, 0));
        step(20);
        RoomSprite* card = (lobby->*c.centred)();
        EXPECT_NEAR(card->getPositionX(), ChooseRoomLayer::kCentreX, 0.1);
        EXPECT_TRUE(card->getIsCanTouch());
    }
    EXPECT_EQ(hall.count(44063), 0);
}

TEST_F(ChooseRoomLayerTest, TheConditionTextFollowsTheLowerLimitAndLoadsOnce) {
    const std::pair<int, const char*> cases[] = {{-1, ""},           {0, "无限制"},      {4999, "无限制"},
                                                 {5000, "5000以上"}, {9999, "9999以上"}, {10000, "1万以上"},
                                                 {25000, "2万以上"}};
    for (const auto& [coins, text] : cases) EXPECT_EQ(RoomSprite::conditionTextFor(coins), text) << coins;
    EXPECT_EQ(lobby->getBeginnerRoom()->getConditionText(), "5000以上");
    EXPECT_EQ(lobby->getMiddleRoom()->getConditionText(), "10万以上");
    EXPECT_EQ(lobby->getVipRoom()->getConditionText(), "VIP7以上");
    lobby->getBeginnerRoom()->loadView(3, kLine);
    EXPECT_EQ(lobby->getBeginnerRoom()->getRoomId(), 2u);
    EXPECT_EQ(lobby->getBeginnerRoom()->getEntryCoins(), 5000);
}

TEST_F(ChooseRoomLayerTest, ALoginOnAnotherLineRefillsTheCardsFromThatLinesRows) {
    auto* row = new NewRoomConfig();
    row->RoomId = 22;
    row->OnlineId = kLine + 1;
    row->EntryCoins = 30000;
    row->BusrtCoins = 300000;
    NewRoomList::getInstance()->adopt(row);
    RoomSprite* card = lobby->getBeginnerRoom();
    auto conditionLabel = [card]() -> std::string {
        for (eng::Node* child : card->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child)) return label->getString();
        return "<no label>";
    };
    ASSERT_EQ(conditionLabel(), "5000以上");
    const size_t parts = card->getChildrenCount();

    card->loadView(22, kLine + 1);
    EXPECT_EQ(card->getRoomId(), 22u);
    EXPECT_EQ(card->getOnlineId(), kLine + 1);
    EXPECT_EQ(card->getEntryCoins(), 30000);
    EXPECT_EQ(card->getBusrtCoins(), 300000);
    EXPECT_EQ(card->getConditionText(), "3万以上");
    EXPECT_EQ(conditionLabel(), "3万以上");
    // Nothing is built twice.
    EXPECT_EQ(card->getChildrenCount(), parts);
    // The same line again changes nothing.
    card->loadView(2, kLine + 1);
    EXPECT_EQ(card->getRoomId(), 22u);
    EXPECT_EQ(card->getEntryCoins(), 30000);
}

} // namespace

namespace {

// The carousel window draws the cards inside its 860 x 452 rectangle and nothing outside it.
TEST_F(ChooseRoomLayerTest, TheCarouselWindowShowsTheCardsInsideIt) {
    open();
    eng::Renderer renderer;
    const eng::Canvas frame = renderer.renderScene(scene);
    RoomSprite* centred = nullptr;
    for (RoomSprite* card : {lobby->getNewbeeRoom(), lobby->getBeginnerRoom(), lobby->getMiddleRoom(),
                             lobby->getExpertRoom(), lobby->getVipRoom()}) {
        if (std::abs(card->getPositionX() - 430) < 1) centred = card;
    }
    ASSERT_NE(centred, nullptr);
    const eng::Color4B background = renderer.getBackground();
    const eng::Color4B inside = frame.pixelAt(screenPointOf(centred));
    EXPECT_FALSE(inside.r == background.r && inside.g == background.g && inside.b == background.b)
        << "the centred card is not drawn";
    // Above the window, over the card's column, the lobby's own background shows, not the card.
    const eng::Vec2 window = lobby->convertToWorldSpace(eng::Vec2(lobby->getContentSize().width / 2, 350));
    const eng::Color4B above = frame.pixelAt(screenPointOf(centred).x, window.y + 452 * 1.05f / 2 + 4);
    EXPECT_FALSE(above.r == inside.r && above.g == inside.g && above.b == inside.b && above.a == inside.a);
}

} // namespace

namespace {

// Snap after snap round the ring, the cards stay in the window's middle height at their spacing,
// and the card brought to the centre plays its sound, the expert and VIP cards too.
TEST_F(ChooseRoomLayerTest, EverySnapKeepsTheCardsInTheWindowsMiddleAtTheirSpacingWithTheCentredSound) {
    open();
    eng::EventDispatcher* events = director->getEventDispatcher();
    const struct {
        RoomSprite* (ChooseRoomLayer::*centred)() const;
        const char* sound;
    } snaps[] = {
        {&ChooseRoomLayer::getMiddleRoom, "room_likui.ogg"},  {&ChooseRoomLayer::getExpertRoom, "room_goku.ogg"},
        {&ChooseRoomLayer::getVipRoom, "room_nezha.ogg"},     {&ChooseRoomLayer::getNewbeeRoom, "room_shark.ogg"},
        {&ChooseRoomLayer::getBeginnerRoom, "room_toad.ogg"}, {&ChooseRoomLayer::getMiddleRoom, "room_likui.ogg"}};
    int id = 20;
    lobby->confirmRSByGolds(); // the beginner room in the centre
    for (const auto& snap : snaps) {
        SCOPED_TRACE(snap.sound);
        eng::AudioEngine* audio = eng::AudioEngine::getInstance();
        audio->clearCalls();
        const eng::Vec2 start(640, 300);
        events->injectTouchBegan(++id, start);
        for (int i = 1; i <= 8; ++i)
            events->injectTouchMoved(id, start + eng::Vec2(-320.0f * static_cast<float>(i) / 8, 0));
        events->injectTouchEnded(id, start + eng::Vec2(-320, 0));
        step(20);
        RoomSprite* centred = (lobby->*snap.centred)();
        EXPECT_NEAR(centred->getPositionX(), ChooseRoomLayer::kCentreX, 0.01);
        for (RoomSprite* card : {lobby->getNewbeeRoom(), lobby->getBeginnerRoom(), lobby->getMiddleRoom(),
                                 lobby->getExpertRoom(), lobby->getVipRoom()}) {
            EXPECT_NEAR(card->getPositionY(), ChooseRoomLayer::kRoomWindowHeight / 2, 5.01) << card->getRoomType();
            const float apart = std::fmod(card->getPositionX() - centred->getPositionX() +
                                              2 * ChooseRoomLayer::kRingWidth,
                                          ChooseRoomLayer::kCardSpacing);
            EXPECT_NEAR(std::min(apart, ChooseRoomLayer::kCardSpacing - apart), 0, 0.01) << card->getRoomType();
        }
        std::vector<std::string> sounds;
        for (const auto& call : audio->getCalls("playEffect"))
            sounds.push_back(call.path.substr(call.path.rfind('/') + 1));
        EXPECT_EQ(sounds, std::vector<std::string>{snap.sound});
    }
}

} // namespace
