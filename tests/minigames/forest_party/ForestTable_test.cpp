// The forest-party table end to end: its session on a loopback server, the frames of the server's
// snapshot and round states, and the engine's clock. The ring and the pointer end where the wheel's
// arithmetic puts them (values worked out by hand), the bets go out as 74-byte frames by cell index,
// and what the server sends outside the ring or the body changes nothing.
#include "support/ScreenTest.h"

#include <algorithm>
#include <cmath>

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "minigames/betting/BettingGame.h"
#include "minigames/forest_party/SLWHGameLayer.h"
#include "minigames/forest_party/SLWHXiaZhuPanel.h"
#include "net/SLWHOnline.h"
#include "net/msg/BettingMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "shell/ChouMaSprite.h"
#include "support/DevServers.h"

using namespace fh_test;
using namespace slwh;

namespace {

constexpr double kRealPi = 3.14159265358979;

class ForestTableTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Player::currentPlayer()->setUserId(static_cast<int>(kUser));
        Player::currentPlayer()->setGameGold(5000);
        auto* room = new SLWHRoomCfg();
        room->RoomId = 1;
        room->RoomType = 1;
        room->UpperBets = 25;
        SLWHRoomList::getInstance()->adopt(room);
        session = SLWHOnline::getInstance();
        session->connect("127.0.0.1", forest.port(), false);
        ASSERT_TRUE(fake::runFrames([&] { return session->isConnected() && forest.accepted() >= 1; }, 400, each()));
        // What the room entry does with a successful 44201: the table built, placed and shown.
        table = ctr->openNewPanel<SLWHGameLayer>(UILK_SLWHGameLayer, [](SLWHGameLayer* t) {
            t->setMyPos(2);
            t->setRoomType(1);
        });
        ASSERT_NE(table, nullptr);
    }
    void TearDown() override {
        // The table frame keeps its touch listeners unretained: it is closed while the engine lives.
        if (auto* open = ctr->find<SLWHGameLayer>(UILK_SLWHGameLayer)) open->deactivate();
        SLWHOnline::destroyInstance();
        ScreenTest::TearDown();
    }
    std::function<void()> each() {
        return [this] { session->updateOnlineEvent(); };
    }
    void wait(float seconds) { fake::stepFrames(static_cast<int>(std::lround(seconds / 0.025f)), each()); }
    void push(const fake::Bytes& frame) {
        forest.send(frame);
        wait(0.1f);
    }

    static NetCmd_SLWHEnterReply snapshot(uint16_t status, uint8_t current, uint8_t arrow) {
        NetCmd_SLWHEnterReply r;
        r.roomType = 1;
        r.mySeat = 2;
        r.roomStatus = status;
        r.remainMs = 12500;
        for (int i = 0; i < kRingSize; ++i) r.arrowColours[i] = static_cast<uint8_t>(i % 3);
        for (int i = 0; i < kSLWHBetCount; ++i) r.odds[static_cast<size_t>(i)] = static_cast<uint16_t>(40 - i);
        r.currentFigure = current;
        r.pointerArrow = arrow;
        SLWHSeat me;
        me.row.seat = 2;
        me.row.userId = kUser;
        me.row.gold = 5000;
        me.row.nickName = "me";
        SLWHSeat other;
        other.row.seat = 5;
        other.row.userId = 20002;
        other.row.gold = 800;
        other.row.nickName = "fox";
        other.bets[6] = 300;
        slwhWriteSeats({me, other}, 108, r);
        return r;
    }
    static fake::Bytes betting(uint8_t current, uint8_t arrow) {
        NetCmd_SLWHRoundState s;
        s.roomStatus = 0;
        s.remainMs = 20000;
        SLWHBettingState b;
        for (int i = 0; i < kRingSize; ++i) b.arrowColours[i] = static_cast<uint8_t>((i + 1) % 3);
        for (int i = 0; i < kSLWHBetCount; ++i) b.odds[static_cast<size_t>(i)] = static_cast<uint16_t>(10 + i);
        b.currentFigure = current;
        b.pointerArrow = arrow;
        const fake::Bytes body = bodyOf(b);
        s.rest.assign(body.begin(), body.end());
        return wire::frameOf(s, kUser);
    }
    static fake::Bytes result(uint8_t kind, std::vector<SLWHResultEntry> entries, int myWin = 200) {
        NetCmd_SLWHRoundState s;
        s.roomStatus = 2;
        s.remainMs = 30000;
        SLWHResult r;
        r.kind = kind;
        r.side = ZHX_Player;
        r.jackpot = 7777;
        r.entries = std::move(entries);
        SLWHSettleRow mine;
        mine.seat = 2;
        mine.userId = kUser;
        mine.win = myWin;
        mine.gold = 5200;
        mine.tickets = 3;
        mine.experience = 9;
        r.settlements = {mine};
        r.myBets[6] = 10;
        r.tableBets[6] = 310;
        s.rest = r.write();
        return wire::frameOf(s, kUser);
    }
    // Where the figure standing at arrow p is, worked out with the real pi (the ring is laid out with
    // 3.14, so a point or two apart).
    eng::Vec2 arrowSpot(int p) const {
        const double a = (-90.0 - 15.0 * p) * kRealPi / 180.0;
        const eng::Vec2 c = table->ringCentre();
        return eng::Vec2(c.x + static_cast<float>(245.0 * std::cos(a)), c.y + static_cast<float>(245.0 * std::sin(a)));
    }
    void expectAt(int figure, int arrow) const {
        const eng::Vec2 at = table->getFigures().at(static_cast<size_t>(figure))->getPosition();
        const eng::Vec2 want = arrowSpot(arrow);
        EXPECT_NEAR(at.x, want.x, 3.0f) << "figure " << figure << " at arrow " << arrow;
        EXPECT_NEAR(at.y, want.y, 3.0f) << "figure " << figure << " at arrow " << arrow;
    }

    fake::FakeServer forest;
    SLWHOnline* session = nullptr;
    SLWHGameLayer* table = nullptr;
};

TEST_F(ForestTableTest, ASnapshotPlacesTheCurrentFigureAtTheArrowUnderThePointer) {
    NetCmd_SLWHEnterReply snap = snapshot(0, 7, 3);
    // 35 history entries: the last 32 read stay, the last one first.
    for (int i = 0; i < 35; ++i) {
        SLWHHistoryEntry e;
        e.kind = i == 34 ? SK_LampRun : SK_None;
        e.lampCount = 4;
        e.colour = 1;
        e.side = ZHX_Tie;
        e.animal = static_cast<uint8_t>(i % 8);
        snap.history.push_back(e);
    }
    push(wire::frameOf(snap, kUser));
    ASSERT_EQ(table->getFigures().size(), 24u);
    expectAt(7, 3);
    expectAt(8, 4); // the ring follows in order, clockwise
    EXPECT_FLOAT_EQ(table->getPointer()->getRotation(), -495.0f);
    EXPECT_EQ(table->getCurrentFigure(), 7);
    EXPECT_EQ(table->getRoomStatus(), 0);
    EXPECT_EQ(table->getCountdownLabel()->getString(), "12");
    EXPECT_TRUE(table->getBoard()->getIsPanelUp());
    EXPECT_EQ(table->getBoard()->getBeiLvByIndex(14), 26);
    ASSERT_EQ(table->getHistory().size(), 32u);
    EXPECT_EQ(table->getHistory().front()->getType(), AT_LampRun);
    EXPECT_EQ(table->getHistory().at(1)->getType(), AnimalType(33 % 8));
    EXPECT_NE(table->getHistory().front()->getZhuangHeXian(), nullptr);
    ASSERT_NE(table->getPFByPos(5)->getPlayer(), nullptr);
    EXPECT_EQ(table->getPFByPos(5)->getPlayer()->getNickName(), "fox");
    EXPECT_EQ(table->getPFByPos(5)->getYaFenVec()[6], 300); // bets read while betting
    EXPECT_EQ(table->getBoard()->cellAt(6)->getTotalYaZhuNum(), 300);
    EXPECT_EQ(table->getPFByPos(2)->getPlayer(), Player::currentPlayer());
    // The arrows go grey from arrow 23 and light up in their colours from arrow 0.
    wait(1.6f);
    EXPECT_EQ(table->getRevealStep(), 48);
    EXPECT_EQ(table->getArrows().at(4)->getArrowColor(), AC_Green);
    EXPECT_EQ(table->getArrows().at(4)->getPictureName(), "slwh_greenArrow.png");

    // A snapshot during the result waits for the next round.
    push(wire::frameOf(snapshot(2, 0, 0), kUser));
    EXPECT_TRUE(table->getWaitBanner()->isVisible());
    EXPECT_FALSE(table->getBoard()->getIsPanelUp());
    EXPECT_FALSE(table->getBoard()->getEarBtn()->isEnabled());
    EXPECT_EQ(table->getPFByPos(5)->getYaFenVec()[6], 0); // no bets read outside betting
}

TEST_F(ForestTableTest, APlainRoundEndsWithThePointerAndTheWinnerAtTheResultsArrow) {
    push(wire::frameOf(snapshot(0, 0, 3), kUser));
    push(betting(0, 3));
    ASSERT_FLOAT_EQ(table->getPointer()->getRotation(), -495.0f);
    // r = -495, m = -135 (the sign kept), g = 135, D = (15 (0 + 0 - 23) + 180 + 135) mod 360 = -30.
    push(result(SK_None, {{23, 0, AT_Rabbit, AC_Yellow}}));
    EXPECT_FALSE(table->getBoard()->getIsPanelUp());
    EXPECT_FALSE(table->getCountdownLabel()->isVisible());
    EXPECT_EQ(table->getLampRunStep(), 1); // the spin starts at once
    // The run lasts 3 + (6 - D/180) + 5 + (2.6 - D/180) = 16.6 s.
    wait(16.45f);
    EXPECT_EQ(table->getFigures().at(23)->getActionByTag(SLWHGameLayer::kHighlightTag), nullptr);
    wait(0.3f);
    // The pointer turned -360 + (g - 1620) - 360 = -2205: -2700, which points at arrow 0.
    EXPECT_FLOAT_EQ(table->getPointer()->getRotation(), -2700.0f);
    expectAt(23, 0);
    EXPECT_NE(table->getFigures().at(23)->getActionByTag(SLWHGameLayer::kHighlightTag), nullptr);
    EXPECT_EQ(table->getCurrentFigure(), 23);
    EXPECT_EQ(table->getFigures().at(23)->getAnimalColor(), AC_Yellow);

    // The winner comes back to its place, then flies into the history and the wins show.
    const size_t before = table->getHistory().size();
    wait(17.5f);
    expectAt(23, 0);
    EXPECT_EQ(table->getHistory().size(), before + 1);
    EXPECT_EQ(table->getHistory().front()->getType(), AT_Rabbit);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 5200);
    EXPECT_TRUE(table->getGrayLayer()->isVisible());
    wait(3.5f);
    EXPECT_EQ(table->getPFByPos(2)->getWinLabel()->getString().substr(0, 2), "+1"); // counting up to +200
    wait(3.7f); // the settlement ends 7 s after the wins
    EXPECT_FALSE(table->getGrayLayer()->isVisible());
    EXPECT_FLOAT_EQ(table->getBanner()->getScale(), 0.0f);
}

TEST_F(ForestTableTest, ALampRunSpinsOncePerResultAndEachEndsAtItsArrow) {
    push(wire::frameOf(snapshot(0, 0, 3), kUser));
    push(betting(0, 3));
    // Spin 1 as in the plain round (D = -30, the pointer at -2700). Spin 2: r = -2700, m = -180,
    // g = 150 + 180 = 330, D = (15 (10 + 23 - 5) + 180 + 180) mod 360 = 60; the pointer ends at
    // -2700 - 360 + (330 - 1620) - 360 = -4710, which is -30 = 15 x 10 - 180 (mod 360).
    push(result(SK_LampRun, {{23, 0, AT_Rabbit, AC_Red}, {5, 10, AT_GoldenRabbit, AC_Green}}));
    EXPECT_TRUE(table->getSpecialOverlay()->isVisible());
    EXPECT_EQ(table->getLampRunStep(), 0); // the prelude first
    wait(8.5f);
    EXPECT_EQ(table->getLampRunStep(), 1);
    EXPECT_NE(table->getChildByTag(SLWHGameLayer::kLampRunIconTag), nullptr);
    wait(16.7f);
    EXPECT_FLOAT_EQ(table->getPointer()->getRotation(), -2700.0f);
    expectAt(23, 0);
    wait(3.0f); // the next spin 3 s after the first stops
    EXPECT_EQ(table->getLampRunStep(), 2);
    wait(16.6f);
    EXPECT_FLOAT_EQ(table->getPointer()->getRotation(), -4710.0f);
    expectAt(5, 10);
    wait(1.2f);
    EXPECT_EQ(table->getLampRunFigures().size(), 2u); // one at the side per result
}

// Each special kind's prelude brings its icon out with the kind's title, which drops below the icon
// while it grows; the icon parks at the top left with its title.
TEST_F(ForestTableTest, EachPreludeShowsItsTitleOnItsIcon) {
    const std::pair<uint8_t, const char*> kinds[] = {{SK_Lightning, "slwh_font_sandian.png"},
                                                     {SK_ThreeColours, "slwh_font_dasanyuan.png"},
                                                     {SK_FourAnimals, "slwh_font_dasixi.png"},
                                                     {SK_Jackpot, "slwh_fontCaiJin.png"},
                                                     {SK_LampRun, "slwh_font_caideng.png"}};
    push(wire::frameOf(snapshot(0, 0, 3), kUser));
    for (const auto& [kind, title] : kinds) {
        SCOPED_TRACE(title);
        push(betting(0, 3));
        push(result(kind, {{23, 0, AT_Rabbit, AC_Yellow}}));
        // The lightning's icon comes after its bolt, the three colours' 1 s after the circles meet;
        // the others with the prelude.
        wait(kind == SK_Lightning || kind == SK_ThreeColours ? 5.3f : 4.2f);
        eng::Node* icon = table->getSpecialIcon();
        ASSERT_NE(icon, nullptr);
        auto* shown = dynamic_cast<eng::Sprite*>(icon->getChildByName("preludeTitle"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getPictureName(), title);
        wait(1.0f);
        EXPECT_GT(shown->getScale(), 0.3f);
        EXPECT_LT(shown->getPositionY(), 0.0f);
        wait(3.0f); // parked at the top left, the title still on it
        icon = table->getSpecialIcon();
        ASSERT_NE(icon, nullptr);
        EXPECT_NE(icon->getChildByName("preludeTitle"), nullptr);
        EXPECT_NEAR(icon->getPositionX(), 270.0f, 1.0f);
        EXPECT_NEAR(icon->getPositionY(), 635.0f, 1.0f);
    }
}

TEST_F(ForestTableTest, ASpinWhoseResultANewerOneReplacedEndsWithNothingShown) {
    push(wire::frameOf(snapshot(0, 0, 3), kUser));
    push(betting(0, 3));
    // A newer result that does not run arrives during the first spin of a lamp run: one naming a
    // figure outside the ring, one without results. The spin under way still ends.
    const std::vector<std::vector<SLWHResultEntry>> newer = {{{30, 0, AT_Rabbit, AC_Red}}, {}};
    for (const auto& entries : newer) {
        push(result(SK_LampRun, {{23, 0, AT_Rabbit, AC_Red}, {5, 10, AT_GoldenRabbit, AC_Green}}));
        wait(9.0f);
        ASSERT_EQ(table->getLampRunStep(), 1);
        push(result(SK_LampRun, entries));
        EXPECT_EQ(table->getLampRunStep(), 0);
        wait(20.0f);
        EXPECT_EQ(table->getLampRunStep(), 0);
        EXPECT_TRUE(table->getLampRunFigures().empty());
        EXPECT_EQ(table->getFigures().at(23)->getActionByTag(SLWHGameLayer::kHighlightTag), nullptr);
    }
}

// A result without entries that comes while the previous round's congratulation plays: the show
// goes on to where it would bring the result's figure out, and brings out none.
TEST_F(ForestTableTest, AResultWithoutEntriesDuringTheCongratulationBringsOutNoFigure) {
    push(wire::frameOf(snapshot(0, 0, 3), kUser));
    for (float after : {17.0f, 19.0f, 21.0f, 23.0f}) {
        SCOPED_TRACE(after);
        push(betting(0, 3));
        push(result(SK_None, {{23, 0, AT_Rabbit, AC_Yellow}}));
        wait(after);
        push(result(SK_None, {}));
        wait(12.0f);
        EXPECT_EQ(table->getCurrentFigure(), 23);
    }
}

TEST_F(ForestTableTest, AHeldCellBetsByItsIndexAndTheBetsGoOutAs74Bytes) {
    push(wire::frameOf(snapshot(0, 0, 3), kUser));
    push(betting(0, 3));
    SLWHXiaZhuPanel* board = table->getBoard();
    ASSERT_EQ(board->getAddYaZhuNum(), 10);
    YaZhuMenuItem* greenPanda = board->cellAt(1 * 4 + AT_Panda);
    ASSERT_NE(greenPanda, nullptr);
    const eng::Vec2 at = board->getYfBoardMenu()->convertToWorldSpace(greenPanda->getPosition());
    director->getEventDispatcher()->injectTouchBegan(1, at);
    // One bet at once, the next after 0.5 s; the cap of 25 cuts the third to 5.
    EXPECT_EQ(greenPanda->getMyYaZhuNum(), 10);
    wait(0.65f);
    EXPECT_EQ(greenPanda->getMyYaZhuNum(), 25);
    director->getEventDispatcher()->injectTouchEnded(1, at);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 4975);
    ASSERT_TRUE(fake::runFrames([&] { return forest.count(SLWHMsg::Bets) >= 1; }, 80, each()));
    const fake::Received sentBets = forest.last(SLWHMsg::Bets);
    EXPECT_EQ(sentBets.raw.size(), 74u);
    const NetCmd_SLWHBets bets = requestOf<NetCmd_SLWHBets>(sentBets);
    EXPECT_EQ(bets.bets[6], 25u);
    EXPECT_EQ(bets.bets[5], 0u);
    // Nothing more while the bets stay as sent.
    wait(2.0f);
    EXPECT_EQ(forest.count(SLWHMsg::Bets), 1);
    // The clear button takes them back.
    board->qinglingTouched();
    EXPECT_EQ(greenPanda->getMyYaZhuNum(), 0);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 5000);
}

TEST_F(ForestTableTest, TheBoardsChipsOddsAndMoves) {
    push(wire::frameOf(snapshot(0, 0, 3), kUser));
    SLWHXiaZhuPanel* board = table->getBoard();
    // Rooms 3 and 4 share the 1000..10000 chips.
    board->setRoomType(4);
    EXPECT_EQ(board->getAddYaZhuNum(), 1000);
    EXPECT_TRUE(board->getChipBtn(8)->isVisible());
    EXPECT_FALSE(board->getChipBtn(0)->isVisible());
    board->chipTouched(10);
    EXPECT_EQ(board->getAddYaZhuNum(), 5000);
    EXPECT_EQ(board->getChipBtn(8)->getColor(), eng::Color3B(100, 100, 100));

    // 370 in room 1 is 100, 100, 100, 50 and 20; 5 is no chip at all.
    board->setRoomType(1);
    auto chipsThrown = [&] {
        std::vector<int> out;
        for (eng::Node* child : board->getChildren()) {
            if (auto* chip = dynamic_cast<ChouMaSprite*>(child)) out.push_back(chip->getType());
        }
        return out;
    };
    wait(0.5f); // the neighbour's chips of the snapshot have landed
    board->throwChoumaByValue(2, 370, 3);
    EXPECT_EQ(chipsThrown(), (std::vector<int>{100, 100, 100, 50, 20}));
    wait(0.5f);
    board->throwChoumaByValue(2, 5, 3);
    EXPECT_TRUE(chipsThrown().empty());
    // A bet of any size from the server flies as a bounded number of its largest chips.
    board->throwChoumaByValue(5, 2000000000, 3);
    EXPECT_EQ(chipsThrown().size(), betting::kMaxChipsPerFlight);
    wait(0.5f);

    // Golden animals take their animal's odds: a golden lion on green is cell 7.
    EXPECT_EQ(board->getBeiLvByTypeAndColor(AT_GoldenLion, AC_Green), board->getBeiLvByIndex(7));
    EXPECT_EQ(board->getBeiLvByTypeAndColor(AT_ThreeColourFirst, AC_Red), 0);
    EXPECT_EQ(board->getBeiLvByIndex(15), 0);

    // Raised twice moves once; the ear does nothing while the grey layer shows.
    ASSERT_TRUE(board->getIsPanelUp());
    wait(0.2f);
    board->setPanelUp(true);
    EXPECT_EQ(board->getActionByTag(SLWHXiaZhuPanel::kMoveTag), nullptr);
    table->getGrayLayer()->setVisible(true);
    board->earTouched();
    EXPECT_TRUE(board->getIsPanelUp());
    table->getGrayLayer()->setVisible(false);
    board->earTouched();
    EXPECT_FALSE(board->getIsPanelUp());
    EXPECT_EQ(board->getEarLabel()->getString(), UICtr::getMLWById(3004));

    // Without gold for one chip the first step shows the gold tip and bets nothing; the hold ends
    // there, so no repeat half a second later sounds the error again.
    Player::currentPlayer()->setGameGold(5);
    audio()->clearCalls();
    board->cellAt(12)->beHold();
    EXPECT_EQ(board->cellAt(12)->getMyYaZhuNum(), 0);
    EXPECT_EQ(boxText(), UICtr::getMLWById(1003));
    EXPECT_FALSE(board->cellAt(12)->isSelected());
    wait(0.7f);
    const std::vector<std::string> sounds = effects();
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                            [](const std::string& e) { return e.find("slwh_error") != std::string::npos; }),
              1);
}

// A result the table does not run still ends the round: the board goes down, the seats' gold is
// the server's, and the next betting phase starts from no bets, so its first bet vector holds only
// the new bet.
TEST_F(ForestTableTest, ARoundWhoseResultIsDroppedLeavesNoBetsForTheNext) {
    struct Case {
        const char* name;
        uint8_t kind;
        std::vector<SLWHResultEntry> entries;
        bool endsRound; // the board lowered and the gold taken
    };
    const std::vector<Case> cases = {
        {"figure outside the ring", SK_None, {{30, 0, AT_Rabbit, AC_Green}}, true},
        {"arrow outside the ring", SK_LampRun, {{2, 40, AT_Rabbit, AC_Green}}, true},
        {"unknown kind", 9, {{2, 0, AT_Rabbit, AC_Green}}, true},
        {"plain result with two entries", SK_None, {{2, 0, AT_Rabbit, AC_Green}, {3, 1, AT_Rabbit, AC_Red}}, false},
    };
    push(wire::frameOf(snapshot(0, 0, 3), kUser));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        push(betting(0, 3));
        YaZhuMenuItem* greenPanda = table->getBoard()->cellAt(1 * 4 + AT_Panda);
        const int before = forest.count(SLWHMsg::Bets);
        greenPanda->beHold();
        greenPanda->beNormal();
        ASSERT_TRUE(fake::runFrames([&] { return forest.count(SLWHMsg::Bets) > before; }, 80, each()));
        EXPECT_EQ(requestOf<NetCmd_SLWHBets>(forest.last(SLWHMsg::Bets)).bets[6], 10u);
        push(result(c.kind, c.entries));
        EXPECT_EQ(table->getLampRunStep(), 0);
        EXPECT_EQ(table->getBoard()->getIsPanelUp(), !c.endsRound);
        if (c.endsRound) {
            EXPECT_EQ(Player::currentPlayer()->getGameGold(), 5200);
        }
        Player::currentPlayer()->setGameGold(5000);
        wait(1.5f);
        EXPECT_EQ(forest.count(SLWHMsg::Bets), before + 1); // nothing sent outside betting
    }
    push(betting(0, 3));
    EXPECT_FALSE(table->getPFByPos(2)->isCanQingLing());
    YaZhuMenuItem* greenPanda = table->getBoard()->cellAt(1 * 4 + AT_Panda);
    const int before = forest.count(SLWHMsg::Bets);
    greenPanda->beHold();
    greenPanda->beNormal();
    ASSERT_TRUE(fake::runFrames([&] { return forest.count(SLWHMsg::Bets) > before; }, 80, each()));
    const NetCmd_SLWHBets sent = requestOf<NetCmd_SLWHBets>(forest.last(SLWHMsg::Bets));
    EXPECT_EQ(sent.bets[6], 10u);
    // The round before still counts for the repeat button.
    EXPECT_EQ(table->getPFByPos(2)->getLastYaFenVec()[6], 10);
}

// Amounts the server sends unsigned, at the edges of an int: the balance push, the snapshot's and a
// new seat's blocks, a seat's bets and the result's gold and totals show them held to INT_MAX.
TEST_F(ForestTableTest, UnsignedAmountsAtTheEdgesNeverShowNegative) {
    deliverTo(table);
    for (const uint32_t amount : {0u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(amount);
        const int shown = amount > 0x7FFFFFFFu ? INT32_MAX : static_cast<int>(amount);
        NetCmd_SLWHEnterReply snap = snapshot(0, 0, 3);
        std::vector<SLWHSeat> seats(2);
        seats[0].row.seat = 2;
        seats[0].row.userId = kUser;
        seats[0].row.gold = amount;
        seats[1].row.seat = 5;
        seats[1].row.userId = 20002;
        seats[1].row.gold = amount;
        slwhWriteSeats(seats, 108, snap);
        push(wire::frameOf(snap, kUser));
        EXPECT_EQ(Player::currentPlayer()->getGameGold(), shown);
        EXPECT_EQ(table->getPFByPos(5)->getPlayer()->getGameGold(), shown);

        NetCmd_MoneyRefresh money;
        money.gold = amount;
        money.diamonds = amount;
        deliver(money.kId, bodyOf(money), 0, session); // read, and left for later listeners
        EXPECT_EQ(Player::currentPlayer()->getGameGold(), shown);
        EXPECT_EQ(Player::currentPlayer()->getDimondNum(), shown);
        EXPECT_EQ(table->getPFByPos(2)->getGoldLabel()->getString(), std::to_string(shown));

        BettingSeatSits sits;
        sits.seat = 4;
        sits.player.userId = 40004;
        sits.player.gold = amount;
        EXPECT_TRUE(deliver(SLWHMsg::SitDown, bodyOf(sits), 0, session));
        EXPECT_EQ(table->getPFByPos(4)->getGoldLabel()->getString(), std::to_string(shown));

        BettingOtherBets bets(kSLWHBetCount);
        bets.seat = 4;
        bets.bets.bets[3] = amount;
        bets.gold = amount;
        EXPECT_TRUE(deliver(SLWHMsg::SeatBets, bodyOf(bets), 0, session));
        EXPECT_EQ(table->getBoard()->cellAt(3)->getTotalYaZhuNum(), shown);

        NetCmd_SLWHRoundState s;
        s.roomStatus = 2;
        s.remainMs = 30000;
        SLWHResult r;
        r.entries = {{23, 0, AT_Rabbit, AC_Yellow}};
        SLWHSettleRow mineRow;
        mineRow.seat = 2;
        mineRow.userId = kUser;
        mineRow.gold = amount;
        r.settlements = {mineRow};
        r.tableBets[8] = amount;
        s.rest = r.write();
        push(wire::frameOf(s, kUser));
        EXPECT_EQ(Player::currentPlayer()->getGameGold(), shown);
        EXPECT_EQ(table->getBoard()->cellAt(8)->getTotalYaZhuNum(), shown);
    }
}

TEST_F(ForestTableTest, ARefusedEntryAnswersByItsStatusAndReadsNoSnapshot) {
    deliverTo(table);
    const fake::Bytes whole = wire::frameOf(snapshot(0, 7, 3), kUser);
    const fake::Bytes body(whole.begin() + 14, whole.end());
    // 9113: the gold tip; another status: its box. The snapshot beside either is not read.
    EXPECT_TRUE(deliver(SLWHMsg::EnterRoom, body, 9113, session));
    EXPECT_EQ(boxText(), UICtr::getMLWById(1003));
    closeOpenBoxes();
    EXPECT_TRUE(deliver(SLWHMsg::EnterRoom, body, 9001, session));
    EXPECT_NE(openBox(), nullptr);
    closeOpenBoxes();
    EXPECT_TRUE(table->getFigures().empty());
    // 9114: the table is left for the room choice.
    EXPECT_TRUE(deliver(SLWHMsg::EnterRoom, body, 9114, session));
    EXPECT_FALSE(table->isActivate());
    EXPECT_EQ(lastBoxText(), UICtr::getMLWById(1013) + "\n" + UICtr::getMLWById(1014));
}

// A gold-short round state still begins its betting round, with the gold tip; another refusal
// shows only its box, and 9114 leaves the table.
TEST_F(ForestTableTest, ARefusedRoundStateAnswersByItsStatus) {
    deliverTo(table);
    const fake::Bytes whole = betting(3, 5);
    const fake::Bytes body(whole.begin() + 14, whole.end());
    EXPECT_TRUE(deliver(SLWHMsg::RoundState, body, 9001, session));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(9001)");
    closeOpenBoxes();
    EXPECT_TRUE(deliver(SLWHMsg::RoundState, body, 9113, session));
    EXPECT_EQ(boxText(), UICtr::getMLWById(1003));
    closeOpenBoxes();
    EXPECT_TRUE(deliver(SLWHMsg::RoundState, body, 9114, session));
    EXPECT_FALSE(table->isActivate());
}

TEST_F(ForestTableTest, WhatLiesOutsideTheRingOrTheBodyChangesNothing) {
    push(wire::frameOf(snapshot(0, 4, 9), kUser));
    const float pointer = table->getPointer()->getRotation();
    push(wire::frameOf(snapshot(0, 24, 3), kUser)); // figure 24
    push(betting(3, 200));                          // arrow 200
    EXPECT_FLOAT_EQ(table->getPointer()->getRotation(), pointer);
    EXPECT_EQ(table->getCurrentFigure(), 4);
    NetCmd_SLWHEnterReply cut = snapshot(0, 1, 1);
    cut.seatRows.resize(cut.seatRows.size() - 1);
    push(wire::frameOf(cut, kUser));
    EXPECT_EQ(table->getCurrentFigure(), 4);
    // A result naming a figure outside the ring, and one without results, do not run.
    push(result(SK_None, {{30, 1, 0, 0}}));
    push(result(SK_ThreeColours, {}));
    wait(1.0f);
    EXPECT_EQ(table->getLampRunStep(), 0);
    EXPECT_FLOAT_EQ(table->getPointer()->getRotation(), pointer);
    // Cut frames of every length: dropped, nothing read past them.
    const fake::Bytes whole = result(SK_None, {{1, 1, 0, 0}});
    deliverTo(table);
    for (size_t n = 14; n + 1 < whole.size(); n += 7)
        deliver(SLWHMsg::RoundState, fake::Bytes(whole.begin() + 14, whole.begin() + static_cast<long>(n)), 0, session);
    EXPECT_EQ(table->getLampRunStep(), 0);
}

} // namespace

namespace {

// The development servers' forest-party session plays rounds the table follows: entry, a result
// after 20 s, and the next betting phase with the winning figure at the result's arrow.
class ForestDevSessionTest : public ScreenTest {};

TEST_F(ForestDevSessionTest, TheDevelopmentSessionPlaysTimedRoundsTheTableFollows) {
    fake::DevServers servers;
    Player::currentPlayer()->setUserId(static_cast<int>(kUser));
    SLWHOnline* session = SLWHOnline::getInstance();
    // The server's round timer runs on the engine's clock, a frame at a time.
    eng::Clock::setMillis(1798000000000);
    auto each = [&] {
        eng::Clock::advanceMillis(25);
        servers.poll();
        session->updateOnlineEvent();
    };
    session->connect("127.0.0.1", servers.port(fake::DevServers::Side::ForestParty), false);
    ASSERT_TRUE(fake::runFrames([&] { return session->isConnected(); }, 400, each));
    SLWHGameLayer* table = ctr->openNewPanel<SLWHGameLayer>(UILK_SLWHGameLayer, [](SLWHGameLayer* t) {
        t->setMyPos(1);
        t->setRoomType(2);
    });
    ASSERT_NE(table, nullptr);
    NetCmd_SLWHEnterRoom enter;
    enter.roomType = 2;
    session->sendOnlineRecord(enter);
    ASSERT_TRUE(fake::runFrames([&] { return table->getFigures().size() == 24u; }, 400, each));
    EXPECT_EQ(table->getPFByPos(4)->getPlayer()->getNickName(), "dev20003");
    EXPECT_EQ(table->getRoomStatus(), 0);
    ASSERT_TRUE(fake::runFrames([&] { return table->getRoomStatus() == 2; }, 1000, each));
    const SLWHResultEntry won = table->getLastResult().entries.back();
    EXPECT_EQ(table->getLastResult().kind, SK_None);
    EXPECT_EQ(table->getLampRunStep(), 1);
    ASSERT_TRUE(fake::runFrames([&] { return table->getRoomStatus() == 0; }, 2000, each));
    EXPECT_EQ(table->getCurrentFigure(), won.figure);
    EXPECT_FLOAT_EQ(table->getPointer()->getRotation(), restingPointer(won.arrow));
    table->deactivate();
    SLWHOnline::destroyInstance();
}

} // namespace
