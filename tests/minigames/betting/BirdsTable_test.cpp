// The birds-and-beasts table on its own: the snapshot, the light run to the server's cell, the
// shark round, the history, the bet item held down, the chips of a win and broken messages.
#include "minigames/betting/BirdsTest.h"

#include "account/SetPanel.h"
#include "data/MulLanguageCfg.h"
#include "engine/graphics/Label.h"
#include "engine/ui/ListView.h"
#include "minigames/betting/BettingGame.h"
#include "minigames/betting/ChooseRoomPanel.h"
#include "minigames/betting/TalkPanel.h"
#include "minigames/station/ChatTalkRecordNode.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"

#include <climits>

using namespace fh_test;

namespace {

using BirdsTable = BirdsTest;

int effectCount(const std::vector<std::string>& effects, const std::string& file) {
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [&](const std::string& e) {
        return e.size() >= file.size() && e.compare(e.size() - file.size(), file.size(), file) == 0;
    }));
}

} // namespace

TEST_F(BirdsTable, TheLightLandsOnTheServersCellByExactCount) {
    const struct {
        uint8_t from;
        std::vector<uint8_t> cells;
        int steps;
        uint8_t lands;
    } cases[] = {
        {0, {3}, 3 + 168, 3},
        {27, {0}, 0 - 27 + 168, 0},                    // 141 steps wrap to cell 0
        {5, {21, 12}, 21 - 5 + 168 + (21 - 12), 12},   // the shark, then 9 steps back
        {3, {7, 20}, 7 - 3 + 168 + (7 - 20 + 28), 20}, // back through cell 0
    };
    for (const auto& c : cases) {
        openTable();
        ASSERT_TRUE(game(snapshot(0, c.from)));
        ASSERT_TRUE(game(drawOf(c.cells, 0)));
        // A shark round warns for 14 s first; the run and its shows then take under 40 s.
        run(c.cells.size() > 1 ? 14.5f : 0.5f);
        EXPECT_EQ(table->getLightIndex() == c.from, false);
        run(40);
        EXPECT_EQ(table->getLightSteps(), c.steps) << int(c.from);
        EXPECT_EQ(table->getLightIndex(), c.lands) << int(c.from);
        EXPECT_TRUE(table->getCell(c.lands)->isSelected());
        table->deactivate();
        step();
    }
}

TEST_F(BirdsTable, TheHistoryKeepsTheTwentyNewestNewestFirst) {
    openTable();
    std::vector<uint8_t> history;
    for (int i = 0; i < 25; ++i) history.push_back(static_cast<uint8_t>(i % 28));
    history.push_back(200); // no ring cell: skipped
    ASSERT_TRUE(game(snapshot(0, 0, history)));
    std::vector<int> shown = table->historyIndexes();
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.front(), 24);
    EXPECT_EQ(shown.back(), 5);

    ASSERT_TRUE(game(drawOf({3}, 0, 0)));
    run(40);
    shown = table->historyIndexes();
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.front(), 3);
    EXPECT_EQ(shown[1], 24);
}

TEST_F(BirdsTable, AHeldItemBetsOnceThenTenASecondWithinTheCapAndTheGold) {
    openTable(1); // chips of 10, cap 1000 a slot
    ASSERT_TRUE(game(snapshot()));
    ASSERT_TRUE(board()->isActivate());
    run(0.5f); // the board slides in
    fqzs::YaZhuMenuItem* lion = board()->getItem(fqzs::Lion);

    // Once at once, then at 0.5, 0.6, ... 1.5 s: twelve bets of 10.
    hold(lion, 1.525f);
    EXPECT_EQ(lion->getMyYaZhuNum(), 120);
    EXPECT_EQ(mine()->getYaFenVec()[fqzs::Lion], 120);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 100000 - 120);
    run(1);
    EXPECT_EQ(lion->getMyYaZhuNum(), 120) << "lifting the finger stops the bets";

    // The cap of the slot stops a long hold with the error sound.
    board()->chipTouched(1, 3); // 100 a press
    audio()->clearCalls();
    hold(lion, 12);
    EXPECT_EQ(lion->getMyYaZhuNum(), 1000);
    EXPECT_EQ(effectCount(effects(), "fqzs_errorEffect.ogg"), 1);

    // Gold below the chip: nothing is bet and the shop is offered.
    Player::currentPlayer()->setGameGold(50);
    mine()->updateGolds(50);
    fqzs::YaZhuMenuItem* rabbit = board()->getItem(fqzs::Rabbit);
    hold(rabbit, 1);
    EXPECT_EQ(rabbit->getMyYaZhuNum(), 0);
    EXPECT_NE(openBox(), nullptr);
}

TEST_F(BirdsTable, TheBetPartOfTheGoldIsAllThatIsBetWhenGoldIsShort) {
    openTable(1);
    ASSERT_TRUE(game(snapshot()));
    run(0.5f);
    board()->chipTouched(1, 3); // 100
    Player::currentPlayer()->setGameGold(130);
    mine()->updateGolds(130);
    fqzs::YaZhuMenuItem* panda = board()->getItem(fqzs::Panda);
    hold(panda, 0.1f);
    EXPECT_EQ(panda->getMyYaZhuNum(), 100);
    // 30 left: below a chip, so the next press bets nothing.
    hold(panda, 0.1f);
    EXPECT_EQ(panda->getMyYaZhuNum(), 100);
}

TEST_F(BirdsTable, TheResultShowClearsSevenSecondsAfterTheWinFigures) {
    openTable();
    ASSERT_TRUE(game(snapshot()));
    ASSERT_TRUE(game(drawOf({3}, 0, 500)));
    betting::PlayerFrame* frame = mine();
    ASSERT_TRUE(director->getRunningScene() != nullptr);
    // The run, the celebration and the congratulation take about 19 s; the figures fly after 3 s.
    for (int i = 0; i < 40 * 30 && frame->getWinLabel()->getString().empty(); ++i) step();
    ASSERT_FALSE(frame->getWinLabel()->getString().empty());
    EXPECT_TRUE(table->getGrayLayer()->isVisible());
    run(6.9f);
    EXPECT_TRUE(table->getGrayLayer()->isVisible());
    run(0.2f);
    EXPECT_FALSE(table->getGrayLayer()->isVisible());
    EXPECT_TRUE(frame->getWinLabel()->getString().empty());
}

TEST_F(BirdsTable, WinChipsAreSplitLargestFirstAndCapped) {
    EXPECT_EQ(betting::splitIntoChips(12345), (std::vector<int>{20, 20, 100, 200, 2000, 10000}));
    EXPECT_TRUE(betting::splitIntoChips(9).empty());
    EXPECT_TRUE(betting::splitIntoChips(-5).empty());
    const std::vector<int> huge = betting::splitIntoChips(2000000000LL);
    EXPECT_EQ(huge.size(), betting::kMaxChipsPerFlight);
    EXPECT_EQ(huge.back(), 100000);
}

TEST_F(BirdsTable, BrokenMessagesAreDroppedWhole) {
    openTable();
    ASSERT_TRUE(game(snapshot(0, 4, {1, 2, 3})));
    const int light = table->getLightIndex();
    const std::vector<int> history = table->historyIndexes();

    fake::Bytes draw = bodyOf(drawOf({3, 9}, 0));
    // A result count beyond the body, a result size below a result, a body cut short.
    fake::Bytes tooMany = draw;
    tooMany[102] = 200;
    fake::Bytes thin = draw;
    thin[104] = 3;
    fake::Bytes shortBody(draw.begin(), draw.begin() + 60);
    for (const fake::Bytes& body : {tooMany, thin, shortBody}) EXPECT_TRUE(game(FQZSMsg::State, body));
    run(20);
    EXPECT_EQ(table->getLightSteps(), 0);
    EXPECT_EQ(table->getLightIndex(), light);
    EXPECT_EQ(table->getRoomStatus(), betting::GameLayer::kBetting);

    fake::Bytes enter = bodyOf(snapshot(0, 9, {7, 7, 7}));
    enter[17] = 250; // history count beyond the body
    EXPECT_TRUE(game(FQZSMsg::EnterRoom, enter));
    EXPECT_EQ(table->historyIndexes(), history);

    // A chat push whose text length runs past the body is dropped; a whole one is cut at 249 bytes.
    NetCmd_BettingChatPush push;
    push.seat = kSeat;
    push.length = 301;
    push.rest.assign(300, 'a');
    EXPECT_TRUE(game(push));
    auto* chat = ctr->find<betting::TalkPanel>(UILK_FQZSTalkPanel);
    EXPECT_TRUE(!chat || chat->getRecords().empty());
    push.length = 300;
    EXPECT_TRUE(game(push));
    chat = ctr->find<betting::TalkPanel>(UILK_FQZSTalkPanel);
    ASSERT_NE(chat, nullptr);
    ASSERT_EQ(chat->getRecords().size(), 1u);
    // A seat outside 1..6 adds no line.
    push.seat = 7;
    EXPECT_TRUE(game(push));
    EXPECT_EQ(chat->getRecords().size(), 1u);
}

// A round whose draw never arrives whole: the next betting phase starts from no bets, and the bets of the round before
// are what the repeat button brings back.
TEST_F(BirdsTable, EveryBettingStartBeginsFromNoBets) {
    openTable(1);
    ASSERT_TRUE(game(snapshot()));
    run(0.5f);
    fqzs::YaZhuMenuItem* lion = board()->getItem(fqzs::Lion);
    hold(lion, 0.1f);
    ASSERT_EQ(mine()->getYaFenVec()[fqzs::Lion], 10);
    fake::Bytes cut = bodyOf(drawOf({3}, 0));
    cut.resize(60);
    EXPECT_TRUE(game(FQZSMsg::State, cut));
    EXPECT_TRUE(game(bettingOf(4)));
    EXPECT_FALSE(mine()->isCanQingLing());
    EXPECT_FALSE(mine()->isNeedUpdateYaFenVec());
    EXPECT_EQ(mine()->getLastYaFenVec()[fqzs::Lion], 10);
    run(0.5f);
    hold(lion, 0.1f);
    EXPECT_EQ(mine()->getYaFenVec()[fqzs::Lion], 10);
    EXPECT_EQ(lion->getMyYaZhuNum(), 10);
}

TEST_F(BirdsTable, ARefusedBetIsTakenBackWhileBetting) {
    openTable(1);
    ASSERT_TRUE(game(snapshot()));
    run(0.5f);
    fqzs::YaZhuMenuItem* lion = board()->getItem(fqzs::Lion);
    hold(lion, 0.1f);
    ASSERT_EQ(lion->getMyYaZhuNum(), 10);
    NetCmd_FQZSOwnBetsReply reply;
    reply.gold = 100000;
    EXPECT_TRUE(game(reply, 9113));
    EXPECT_EQ(lion->getMyYaZhuNum(), 0);
    EXPECT_EQ(mine()->getYaFenVec()[fqzs::Lion], 0);
    EXPECT_FALSE(mine()->isNeedUpdateYaFenVec());
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 100000);
    closeOpenBoxes();
    // A plain confirmation while betting is older than the bets since.
    hold(lion, 0.1f);
    reply.bets.bets.assign(12, 0);
    reply.flag = 1;
    EXPECT_TRUE(game(reply));
    EXPECT_EQ(mine()->getYaFenVec()[fqzs::Lion], 10);
}

TEST_F(BirdsTable, BetSumsFromTheServerAreHeldToWhatAnIntKeeps) {
    openTable(1);
    ASSERT_TRUE(game(snapshot()));
    run(0.5f);
    ASSERT_TRUE(board()->takesSeatBets());
    fqzs::YaZhuMenuItem* lion = board()->getItem(fqzs::Lion);
    // The own seat's refused bets (9105 carries the server's view) and another seat's bets, each
    // the largest a bet vector holds: their sum is past an int.
    NetCmd_FQZSOwnBetsReply reply;
    reply.bets.bets.assign(12, 0);
    reply.bets.bets[fqzs::Lion] = 0x7FFFFFFF;
    reply.flag = 1;
    EXPECT_TRUE(game(reply, 9105));
    closeOpenBoxes();
    NetCmd_FQZSOtherBets other;
    other.seat = 5;
    other.bets.bets.assign(12, 0);
    other.bets.bets[fqzs::Lion] = 0x7FFFFFFF;
    EXPECT_TRUE(game(other));
    EXPECT_EQ(lion->getTotalYaZhuNum(), INT32_MAX);
    EXPECT_EQ(lion->getMyYaZhuNum(), INT32_MAX);
    // Refused wholly, the own bets go back to a balance already at the top.
    Player::currentPlayer()->setGameGold(INT32_MAX);
    EXPECT_TRUE(game(reply, 9113));
    EXPECT_EQ(lion->getMyYaZhuNum(), 0);
    EXPECT_EQ(lion->getTotalYaZhuNum(), 0);
}

namespace {

// Amounts the server sends unsigned, at the edges of an int: the balance push, a seat's block, a
// seat's bets and the table's totals show them held to INT_MAX, never negative.
TEST_F(BirdsTable, UnsignedAmountsAtTheEdgesNeverShowNegative) {
    openTable(1);
    ASSERT_TRUE(game(snapshot()));
    for (const uint32_t amount : {0u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(amount);
        const int shown = amount > 0x7FFFFFFFu ? INT32_MAX : static_cast<int>(amount);
        ASSERT_TRUE(game(bettingOf(0)));
        NetCmd_MoneyRefresh money;
        money.gold = amount;
        money.diamonds = amount;
        money.rechargeFen = amount;
        game(money); // read, and left for later listeners
        EXPECT_EQ(Player::currentPlayer()->getGameGold(), shown);
        EXPECT_EQ(Player::currentPlayer()->getDimondNum(), shown);
        EXPECT_EQ(mine()->getGoldLabel()->getString(), std::to_string(shown));

        NetCmd_FQZSSeatSits sits;
        sits.seat = 4;
        sits.player.userId = 40004;
        sits.player.gold = amount;
        EXPECT_TRUE(game(sits));
        ASSERT_NE(table->getPFByPos(4)->getPlayer(), nullptr);
        EXPECT_EQ(table->getPFByPos(4)->getPlayer()->getGameGold(), shown);
        EXPECT_EQ(table->getPFByPos(4)->getGoldLabel()->getString(), std::to_string(shown));

        NetCmd_FQZSOtherBets other;
        other.seat = 4;
        other.bets.bets.assign(12, 0);
        other.bets.bets[fqzs::Lion] = amount;
        other.gold = amount;
        EXPECT_TRUE(game(other));
        EXPECT_EQ(board()->getItem(fqzs::Lion)->getTotalYaZhuNum(), shown);
        EXPECT_EQ(table->getPFByPos(4)->getYaFenVec()[fqzs::Lion], shown);

        NetCmd_FQZSState draw = drawOf({3});
        draw.totals.bets[fqzs::Panda] = amount;
        draw.players.front().gold = amount;
        EXPECT_TRUE(game(draw));
        EXPECT_EQ(board()->getItem(fqzs::Panda)->getTotalYaZhuNum(), shown);
        EXPECT_EQ(Player::currentPlayer()->getGameGold(), shown);
    }
}

} // namespace

namespace {

// The countdown shows its whole seconds at once and for the first second; each tick then shows the
// seconds left with the countdown sound (6 and below while betting) and the last "1" stays.
TEST_F(BirdsTable, TheCountdownShowsItsSecondsForTheFirstSecondThenTicksDown) {
    openTable(1);
    ASSERT_TRUE(game(snapshot()));
    NetCmd_FQZSState start = bettingOf(0);
    start.milliseconds = 3900;
    audio()->clearCalls();
    ASSERT_TRUE(game(start));
    const std::vector<std::pair<float, std::string>> seen = {{0.0f, "3"}, {0.95f, "3"}, {0.1f, "3"}, {1.0f, "2"},
                                                             {1.0f, "1"}, {1.0f, "1"},  {3.0f, "1"}};
    for (const auto& [after, text] : seen) {
        run(after);
        EXPECT_EQ(table->getCountdownLabel()->getString(), text);
        EXPECT_EQ(board()->getDaojishiL()->getString(), text);
    }
    EXPECT_EQ(effectCount(effects(), "fqzs_countDown.ogg"), 3);
}

} // namespace

namespace {

// The table's settings button opens the settings panel without its account switch and feedback.
TEST_F(BirdsTable, TheSettingsPanelOpensWithoutTheAccountButtons) {
    openTable(1);
    ASSERT_TRUE(game(snapshot(NetCmd_FQZSState::kDrawing))); // the bet board hides the button
    run(0.5f);
    ASSERT_TRUE(tap("tableSettings"));
    run(0.5f);
    auto* settings = ctr->find<SetPanel>(UILK_SetPanel);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isActivate());
    EXPECT_FALSE(settings->getQhzhBtn()->isVisible());
    EXPECT_FALSE(settings->getFkyjBtn()->isVisible());
}

} // namespace

namespace {

// The table frame's shared messages: the countdown sync of the table's own status, the leave push,
// the review reward and its refusal, the room no longer usable and the chat refused for gold.
TEST_F(BirdsTable, TheSharedMessagesOfTheTableFrame) {
    MulLanguageList::getConfigById(1013)->SimpleChinese = "gone";
    MulLanguageList::getConfigById(1014)->SimpleChinese = "fit?";
    MulLanguageList::getConfigById(2004)->SimpleChinese = "chat gold";
    openTable(1);
    ASSERT_TRUE(game(snapshot()));

    // 45303 sets the seconds only for the table's own status.
    NetCmd_FQZSCountdown sync;
    sync.status = 2;
    sync.milliseconds = 9000;
    EXPECT_TRUE(game(sync));
    EXPECT_EQ(table->getCountdownSeconds(), 15);
    sync.status = 0;
    EXPECT_TRUE(game(sync));
    EXPECT_EQ(table->getCountdownSeconds(), 9);

    // 44071: the reward's gold, and the player counts as having rated; 9132 says it was taken.
    Player::currentPlayer()->setIsHaoPing(0);
    NetCmd_GoodReviewRewardReply reward;
    reward.goldAfter = 123456;
    EXPECT_TRUE(game(reward));
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 123456);
    EXPECT_EQ(mine()->getGoldLabel()->getString(), "123456");
    EXPECT_EQ(Player::currentPlayer()->getIsHaoPing(), 1);
    Player::currentPlayer()->setIsHaoPing(0);
    EXPECT_TRUE(game(reward, 9132));
    EXPECT_EQ(Player::currentPlayer()->getIsHaoPing(), 1);
    EXPECT_EQ(boxText(), "抱歉，您已领取过好评奖励！");
    closeOpenBoxes();

    // 9155 on the own chat reply offers the gold top-up.
    EXPECT_TRUE(game(BettingMsg::Chat, fake::Bytes(6, 0), 9155));
    EXPECT_EQ(boxText(), "chat gold");
    closeOpenBoxes();

    // 9113 on the state push still runs the round, with the gold tip; another refusal shows its box.
    EXPECT_TRUE(game(FQZSMsg::State, bodyOf(bettingOf(0)), 9113));
    EXPECT_TRUE(board()->isActivate());
    EXPECT_EQ(boxText(), UICtr::getMLWById(1003));
    EXPECT_NE(openBox(), nullptr);
    closeOpenBoxes();
    EXPECT_TRUE(game(FQZSMsg::State, bodyOf(bettingOf(0)), 9001));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(9001)");
    closeOpenBoxes();

    // 9114 on the state push: the table is left and the room choice offers a fitting room.
    auto* rooms = ctr->openPanel<betting::ChooseRoomPanel>(UILK_FQZSChooseRoomPanel);
    ASSERT_NE(rooms, nullptr);
    EXPECT_TRUE(game(FQZSMsg::State, bodyOf(bettingOf(0)), 9114));
    EXPECT_FALSE(table->isActivate());
    EXPECT_EQ(boxText(), "gone\nfit?");
    closeOpenBoxes();

    // 44302: the gold the server kept, the session no longer reconnects and the hall comes back.
    openTable(1);
    ASSERT_TRUE(game(snapshot()));
    NetCmd_FQZSLeave leave;
    leave.gold = 4444;
    EXPECT_TRUE(game(leave));
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 4444);
    EXPECT_FALSE(FQZSOnline::getInstance()->getIsAutoReconnect());
    EXPECT_FALSE(ctr->getIsInGameLayer());
    EXPECT_EQ(ctr->getConnectGameId(), GAME_ID_HALL);
}

} // namespace
