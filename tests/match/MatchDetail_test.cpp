// The match detail and its rows (46005, the entry button, the end of a versus match at the table),
// the rules text, the award icons and the player bar, over the real dispatch.
#include "support/ScreenTest.h"

#include "data/ItemConfig.h"
#include "data/MatchCfg.h"
#include "data/MulLanguageCfg.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/menu/MenuItem.h"
#include "fishing/table/GameFishingLayer.h"
#include "match/BiSaiChooseRoomPanel.h"
#include "match/BiSaiInfoBar.h"
#include "match/BisaiAwardItem.h"
#include "match/MatchJoin.h"
#include "match/NBisaiPanel.h"
#include "match/QMPWSaiShiOverPanel.h"
#include "match/QMSaiShiDetailListItem.h"
#include "match/QMSaiShiDetailPanel.h"
#include "match/QMSaiShiMatchPlayerPanel.h"
#include "match/QMSaiShiRulePanel.h"
#include "net/msg/MatchMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/UILayerKey.h"

namespace fh_test {
namespace {

// The row is allocated here and handed to the shared language list through adopt, so callers keep
// no pointer and delete nothing. Texts may hold printf-style places such as %s or %d, which the
// panels under test fill in.
void addText(int id, const char* text) {
    auto* row = new MulLanguageCfg();
    row->WordsID = id;
    row->SimpleChinese = text;
    MulLanguageList::getInstance()->adopt(row);
}

// Every match row gets the same numbers, so an expected text can be worked out from here:
// EntryTime 600 is shown as 10 minutes in the rules. The row is returned after the list has it,
// which lets a test alter a single field, as is done for match 61's cannon sizes.
NewRoomConfig* addMatchRow(int id, const char* name) {
    auto* row = new NewRoomConfig();
    row->RoomId = id;
    row->OnlineId = 1;
    row->Name = name;
    row->EntryCoins = 30000;
    row->EntryTime = 600;
    row->ShootNum = 500;
    row->ShootType = 1;
    row->CannonSize = {1, 2, 3};
    NewRoomList::getInstance()->adopt(row);
    return row;
}

// AwardId is built from match and first rank, so match 21 from rank 4 gives 2104; ids stay
// distinct while the start ranks of a match are distinct and below 100. ItemNum gets one 10000 for
// each item id, which keeps the two lists equally long. Call sortMatchList after the last row.
void addAward(int match, int start, int end, std::vector<int> items) {
    auto* row = new QMMatchAwardCfg();
    row->AwardId = match * 100 + start;
    row->MatchId = match;
    row->StartRank = start;
    row->EndRank = end;
    row->ItemID = items;
    row->ItemNum.assign(items.size(), 10000);
    QMMatchAwardList::getInstance()->adopt(row);
}

// The name follows from the id, so user 3 is "u3", and a test has to choose only the id and the
// score.
BS_TopPlayerItem top(int32_t user, int32_t score) {
    BS_TopPlayerItem t;
    t.userId = user;
    t.nickName = "u" + std::to_string(user);
    t.score = score;
    return t;
}

// Fixture with three matches: 21 with single ranks and ranges, 62 with three single ranks, and 63
// with no awards. Match 21 has no row for rank 3, and 62 has one award row more than a versus
// match has players, which the table test relies on.
class MatchDetailTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addMatchRow(21, "ranked");
        addMatchRow(62, "versus");
        addMatchRow(63, "antique");
        addAward(21, 1, 1, {102});
        addAward(21, 2, 2, {102, 103});
        addAward(21, 4, 10, {102});
        addAward(21, 11, 20, {102});
        addAward(62, 1, 1, {102});
        addAward(62, 2, 2, {103});
        addAward(62, 3, 3, {104});
        // Sorting comes after all the rows are in. A test that adds an award of its own has to
        // sort again, as the detail reply test does.
        QMMatchAwardList::sortMatchList();
        addText(10134, "no entries left");
        addText(1018, "join");
        // These two rows are the suffixes of shortened amounts: 150000 is written 15w and 1500000
        // is written 1m. The expected captions in the tests below depend on them.
        addText(11030, "w");
        addText(11029, "m");
        addText(10045, "nobody");
        addText(10046, "score %d");
        addText(10136, "no score");
        addText(10137, "no prize");
        addText(10050, "back");
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(kUser));
        me->setGameGold(1000000);
        ctr->setIsLoadGLRes(1);
        connectHall();
    }
    // The match and its state are set inside the callback given to openPanel. Afterwards deliverTo
    // makes the panel the receiver of the test's deliver calls, so a reply delivered before this
    // helper has returned would not reach it.
    QMSaiShiDetailPanel* openDetail(int matchId, int state, int hallMode) {
        auto* detail = ctr->openPanel<QMSaiShiDetailPanel>(UILK_QMSaiShiDetailPanel, [&](QMSaiShiDetailPanel* d) {
            d->refreshUI(matchId, state, nullptr, hallMode, false, nullptr);
        });
        deliverTo(detail);
        return detail;
    }
    // Each child of the list view is a holder with the actual row inside it, found by name.
    // Holders without such a row are skipped, and a missing list view gives an empty vector, so
    // callers assert the size before they index.
    std::vector<QMSaiShiDetailListItem*> rows() const {
        std::vector<QMSaiShiDetailListItem*> out;
        eng::Node* list = find("award_listview");
        if (!list) return out;
        for (eng::Node* holder : list->getChildren()) {
            if (auto* item = dynamic_cast<QMSaiShiDetailListItem*>(holder->getChildByName("detail_list_item"))) {
                out.push_back(item);
            }
        }
        return out;
    }
    static std::string textOf(eng::Node* row, const char* name) {
        auto* label = row ? dynamic_cast<eng::Label*>(row->getChildByName(name)) : nullptr;
        return label && label->isVisible() ? label->getString() : std::string("<none>");
    }
};

// Expected values are zero-based indexes into the players, so end rank 10 among 12 players gives
// 9, and -1 stands for nobody. Only a range falls back to the last player: 11-20 with 3 players
// gives 2, while the single rank 5 with 3 players gives -1.
TEST_F(MatchDetailTest, AnAwardRowsPlayerIsTheRecordOfItsEndRankAndARankBelowOneNamesNobody) {
    struct Case {
        int start, end;
        size_t players;
        int expected;
    } cases[] = {
        {1, 1, 12, 0},   // the holder of rank 1
        {4, 10, 12, 9},  // a range: the player at its lowest rank
        {5, 5, 3, -1},   // a single rank nobody holds
        {11, 20, 3, 2},  // a range beyond the players: the last player
        {1, 1, 0, -1},   // no players
        {0, 0, 3, -1},   // an end rank of 0 indexes nothing
        {-3, -1, 3, -1}, // nor does a negative one
    };
    for (const Case& c : cases) {
        QMMatchAwardCfg row;
        row.StartRank = c.start;
        row.EndRank = c.end;
        EXPECT_EQ(QMSaiShiDetailPanel::playerIndexFor(row, c.players, false), c.expected) << c.start << "-" << c.end;
    }
}

TEST_F(MatchDetailTest, TheDetailReplyDrawsTheRowsTheEntryButtonAndDropsAHostileBody) {
    addAward(21, 0, 0, {102}); // a broken table row with rank 0
    QMMatchAwardList::sortMatchList();
    // The panel opens with state 0, so the state 3 seen further down can only come from the
    // reply's phase 2.
    QMSaiShiDetailPanel* detail = openDetail(21, 0, 1);
    ASSERT_TRUE(waitFor(HallMsg::GetMatchDetail, 1)); // 0.2 s after the opening
    EXPECT_EQ(sent<NetCmd_GetMatchDetail>().back().matchId, 21u);
    // Until the detail comes the entry button is hidden.
    EXPECT_FALSE(find("option_menu_item")->isVisible());

    NetCmd_GetMatchDetailReply reply;
    reply.matchId = 21;
    reply.phase = 2;
    reply.entryLimit = 3;
    reply.entriesUsed = 1;
    // The order of the conditions matters: the first fills text_condition1 with 5, and the last
    // becomes the button's caption, 150000 / 10000 = 15w.
    reply.conditions = {{BS_ConditionItem::kDiamonds, 5}, {BS_ConditionItem::kGold, 150000}};
    reply.topPlayers = {top(1, 900), top(2, 800), top(3, 700)};
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(detail->getMatchState(), 3);
    EXPECT_EQ(detail->getRemainingEntries(), 2);
    EXPECT_TRUE(find("option_menu_item")->isVisible());
    EXPECT_EQ(find<eng::Label>("option_menu_title_text")->getString(), "15w"); // the last condition
    EXPECT_EQ(find<eng::Label>("text_condition1")->getString(), "5");

    const std::vector<QMSaiShiDetailListItem*> r = rows();
    // Four rows come from SetUp and one from this test. The row for rank 0 stands at index 4,
    // after 11-20.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_NE(r[0]->getPlayerHI(), nullptr); // rank 1: its holder
    EXPECT_EQ(textOf(r[0], "player_score_text"), "900");
    EXPECT_NE(r[0]->getChildByName("spr_rank_top"), nullptr);
    EXPECT_EQ(textOf(r[1], "player_score_text"), "800");
    EXPECT_EQ(textOf(r[2], "text_rank"), "4-10");
    EXPECT_EQ(textOf(r[2], "tips_text"), "score 700"); // the last player below the range
    // Rows for a range show a score line but no player picture, even when a player was found for
    // them.
    EXPECT_EQ(r[2]->getPlayerHI(), nullptr);
    EXPECT_EQ(textOf(r[4], "tips_text"), "nobody"); // rank 0 to 0: no player
    EXPECT_EQ(r[4]->getPlayerHI(), nullptr);

    // All entries used: the button goes and the caption says so.
    reply.entriesUsed = 3;
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(detail->getRemainingEntries(), 0);
    EXPECT_EQ(find<eng::Label>("option_menu_title_text")->getString(), "no entries left");
    // The button is taken away by scaling it to 0, so the check is on its scale and not on its
    // visibility.
    EXPECT_EQ(find("option_menu_item")->getScale(), 0.0f);
    // Counts whose difference does not fit an int: no entries left, or as many as an int holds.
    reply.entryLimit = -721302932;
    // The exact difference is -721302932 - 1482978671 = -2204281603, below the lowest 32-bit int.
    // Wrapped around it would be 2090685693 and look like plenty of entries, so the result must be
    // held at 0.
    reply.entriesUsed = 1482978671;
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(detail->getRemainingEntries(), 0);
    reply.entryLimit = 2000000000;
    // Here the difference is 4000000000, above INT32_MAX. Wrapped around it would be -294967296,
    // which would close the entry, so it is held at 2147483647.
    reply.entriesUsed = -2000000000;
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(detail->getRemainingEntries(), INT32_MAX);
    // Back to 3 of 3 used, so the altered bodies below start from an ordinary reply and the count
    // of 0 checked at the end is known.
    reply.entriesUsed = 3;
    reply.entryLimit = 3;
    EXPECT_TRUE(deliver(reply));

    // Top players announced past the bytes, and records shorter than what a row reads: dropped.
    fake::Bytes body = bodyOf(reply);
    // The player count lies behind the conditions, which take 8 bytes each: 29 + 8 * 2 = 45 here.
    // A change to the number of conditions moves it, which is why it is computed.
    const size_t count = 29 + 8 * reply.conditions.size();
    body[count] = 40;
    // deliver returns true for a dropped body as well, so the return value proves little. What
    // shows the drop is that the rows, the remaining entries and the first score below are those
    // of the last good reply.
    EXPECT_TRUE(deliver(HallMsg::GetMatchDetail, body));
    // The body is built afresh, so the second damage is tested alone and not on top of the false
    // count of 40.
    body = bodyOf(reply);
    body[count + 2] = 50;
    EXPECT_TRUE(deliver(HallMsg::GetMatchDetail, body));
    EXPECT_EQ(rows().size(), 5u);
    EXPECT_EQ(detail->getRemainingEntries(), 0);
    EXPECT_EQ(textOf(rows()[0], "player_score_text"), "900");
}

TEST_F(MatchDetailTest, AReserveReplyWithAnyBodyReservesAndARefusedOrEmptyOneChangesNothing) {
    QMSaiShiDetailPanel* detail = openDetail(21, 1, 1);
    ASSERT_TRUE(waitFor(HallMsg::GetMatchDetail, 1));
    struct Case {
        fake::Bytes body;
        uint32_t status;
        std::string shown;
        int state;
    };
    // The cases run in order on one panel, so the state carries over. The two that must leave it
    // at 1 come first; the success that moves it to 2 comes last, as nothing here would bring it
    // back.
    const Case cases[] = {
        {{21}, 9001, "系统繁忙，请联系客服!(9001)", 1},
        {{}, 0, "", 1},
        {{21}, 0, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_TRUE(deliver(HallMsg::ReserveMatch, c.body, c.status));
        EXPECT_EQ(detail->getMatchState(), c.state);
        EXPECT_EQ(lastBoxText(), c.shown);
        // Without this, lastBoxText in the next case could still read the box of the refusal, and
        // the cases that expect no box would fail.
        dropAllBoxes();
    }
}

TEST_F(MatchDetailTest, TheEntryButtonJoinsAndTheNextEntryPushOnlyClearsThePendingJoin) {
    QMSaiShiDetailPanel* detail = openDetail(21, 3, 1);
    ASSERT_TRUE(waitFor(HallMsg::GetMatchDetail, 1));
    NetCmd_GetMatchDetailReply reply;
    reply.phase = 2;
    // The price of 1000 gold is well below the 1000000 the player got in SetUp, so the cost does
    // not stand in the way of the join.
    reply.conditions = {{BS_ConditionItem::kGold, 1000}};
    deliver(reply);
    ASSERT_TRUE(tap("option_menu_item"));
    // The tap leads to a backpack request as well as the join. Once the former has arrived, the
    // join must already be among the sent messages.
    ASSERT_TRUE(waitFor(HallMsg::BackpackList, 1));
    EXPECT_EQ(sent<NetCmd_JoinMatch>().back().value, 21u);
    EXPECT_TRUE(detail->isJoinPending());

    // The same push is delivered twice. The first one only ends the pending join, although its
    // phase 3 and 0 entries would change the state; the second is applied and gives state 5.
    NetCmd_MatchEntryConditions push;
    push.matchId = 21;
    push.phase = 3;
    push.entriesLeft = 0;
    EXPECT_TRUE(deliver(push));
    EXPECT_FALSE(detail->isJoinPending());
    EXPECT_EQ(detail->getMatchState(), 3); // the first push changed nothing
    EXPECT_TRUE(deliver(push));
    EXPECT_EQ(detail->getMatchState(), 5);

    // A successful join seats the table and closes the detail.
    NetCmd_JoinMatchReply join;
    join.roomType = 21;
    join.mySeat = 2;
    join.remainingMs = 30000;
    EXPECT_TRUE(deliver(join));
    EXPECT_NE(ctr->find<GameFishingLayer>(UILK_GameFishingLayer), nullptr);
    // The detail needs a moment to close. It is then looked up by key, because the old pointer may
    // no longer be used once the panel has gone.
    run(0.3f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_QMSaiShiDetailPanel), nullptr);
    (void)detail;
}

TEST_F(MatchDetailTest, AVersusEndAtTheTableShowsItsPlayersAndCountsBackToTheVersusList) {
    NetCmd_JoinMatchReply join;
    join.roomType = 62;
    join.matchState = 1;
    join.remainingMs = 30000;
    join.mySeat = 1;
    const fake::Bytes joined = bodyOf(join);
    // MsgParam gets a raw pointer into joined, so those bytes have to stay alive and unchanged
    // until seatAtMatchTable has returned.
    MsgParam p{kUser, 0, joined.data(), static_cast<int>(joined.size()), hall};
    ASSERT_TRUE(match::seatAtMatchTable(p));
    auto* table = ctr->find<GameFishingLayer>(UILK_GameFishingLayer);
    // From here on messages go to the table. No detail panel has been opened by this test, so the
    // one found below was created by the end of the match.
    deliverTo(table);

    BS_New_State_2 state;
    state.phase = 2;
    state.entriesLeft = -1;
    MatchStatePlayer winner;
    winner.userId = kUser;
    winner.nickName = "me";
    winner.score = 300;
    MatchStatePlayer second;
    second.userId = 2;
    second.nickName = "two";
    second.score = 0;
    state.players = {winner, second};
    const fake::Bytes record = bodyOf(state);
    NetCmd_MatchState end;
    end.kind = NetCmd_MatchState::kEnd;
    end.statePhase = 2;
    // The rest of the message starts at byte 5 of the encoded state. The phase is given separately
    // through statePhase, so it has to agree with state.phase above.
    end.rest.assign(record.begin() + 5, record.end());
    // The result is false although the message takes effect, as the detail that appears shows. Do
    // not read this return value as a refusal.
    EXPECT_FALSE(deliver(end));
    auto* detail = ctr->find<QMSaiShiDetailPanel>(UILK_QMSaiShiDetailPanel);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(deliver(HallMsg::MatchState, bodyOf(end)) == false);
    EXPECT_EQ(ctr->find<QMSaiShiDetailPanel>(UILK_QMSaiShiDetailPanel), detail); // refreshed, not another
    run(2.0f);
    ASSERT_TRUE(detail->isActivate());
    EXPECT_TRUE(detail->isFromTable());
    EXPECT_EQ(detail->getMatchState(), 3);

    // Only the first two award rows: the live state has two players; a score of 0 wins nothing.
    const std::vector<QMSaiShiDetailListItem*> r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(textOf(r[0], "player_score_text"), "300");
    // The second player has an entry in the state but a score of 0, so the row shows "no score" in
    // place of a rank and no award.
    EXPECT_EQ(textOf(r[1], "text_rank"), "no score");
    EXPECT_EQ(textOf(r[1], "no_award_text"), "no prize");
    // After 2 s the count still stands at 10. The run of 10.5 s below therefore covers the whole
    // countdown with half a second to spare.
    EXPECT_EQ(find<eng::Label>("back_menu_title_text")->getString(), "back(10)");
    EXPECT_TRUE(find("btn_back")->isVisible());
    // The players came with the end message, so the detail opened from the table must not ask the
    // hall for them.
    EXPECT_EQ(server.count(HallMsg::GetMatchDetail), 0);

    run(10.5f);
    EXPECT_GE(settledCount(HallMsg::LeaveTable), 1);
    auto* hallPanel = ctr->find<NBisaiPanel>(UILK_NBisaiPanel);
    ASSERT_NE(hallPanel, nullptr);
    EXPECT_EQ(hallPanel->getViewMode(), 2);
    // The way back leads to list 61 although the match was 62, because the list shown has an id of
    // its own.
    EXPECT_EQ(hallPanel->getCurrentListId(), 61);
    EXPECT_EQ(ctr->find<GameFishingLayer>(UILK_GameFishingLayer), nullptr); // the table closed
}

TEST_F(MatchDetailTest, RulesFillTheMatchsTemplateInOrderAndCloseBackToTheDetail) {
    addText(10038, "fee %s, %s rounds, %s min, %s shots, cannons %s");
    // This template has five places but only four values exist: fee, minutes, shots and cannons.
    // The fifth place must turn into nothing, so the expected text ends after 1,2,3.
    addText(10037, "fee %s, %s min, %s shots, cannons %s%s");
    addText(10028, "<font color=\"#FF0000\">%s</font> min, cannons %s");
    addMatchRow(61, "quick")->CannonSize.clear();
    struct Case {
        int match;
        std::string text;
    } cases[] = {
        {63, "fee 30000, 3 rounds, 10 min, 500 shots, cannons 1,2,3"},
        {62, "fee 30000, 10 min, 500 shots, cannons 1,2,3"}, // four values, no fifth
        {21, "<font color=\"#FF0000\">10</font> min, cannons 1,2,3"},
        {99, "<font color=\"#FF0000\"></font> min, cannons "}, // no room row: the template alone
    };
    for (const Case& c : cases) EXPECT_EQ(QMSaiShiRulePanel::rulesText(c.match), c.text) << c.match;
    addText(10036, "fee %s, cannons %s%s %s");
    // Values are filled in by position, whatever the words around them say. With no cannon sizes
    // the four values are 30000, 10, 500 and an empty text, so "cannons %s%s %s" becomes "cannons
    // 10500 " with the space left at the end.
    EXPECT_EQ(QMSaiShiRulePanel::rulesText(61), "fee 30000, cannons 10500 ");

    auto* rules = ctr->openPanel<QMSaiShiRulePanel>(UILK_QMSaiShiRulePanel, [](QMSaiShiRulePanel* r) {
        r->setMatchId(21);
        r->setMatchState(1);
    });
    ASSERT_NE(rules, nullptr);
    run(0.3f);
    EXPECT_NE(find("rule_rich_text"), nullptr);
    // Closing passes on the match and state given to the rules panel, so the detail must come up
    // with match 21 and state 1, and in hall mode 1.
    rules->onButtonClicked(find("btn_close"), true);
    run(0.5f);
    auto* detail = ctr->find<QMSaiShiDetailPanel>(UILK_QMSaiShiDetailPanel);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isActivate());
    EXPECT_EQ(detail->getMatchId(), 21);
    EXPECT_EQ(detail->getMatchState(), 1);
    EXPECT_EQ(detail->getHallMode(), 1);
}

TEST_F(MatchDetailTest, AwardIconsWriteWholeUnitsAndShowTheDescriptionOnlyWhenHeld) {
    // Amounts are cut to whole units and not rounded: 15000 gives 1w, and 1500000 gives 1m.
    // Condition prices follow another rule and keep one decimal, as 2.5w in the ranked result
    // test.
    struct Case {
        int amount;
        std::string text;
    } cases[] = {{9999, "9999"}, {10000, "1w"}, {15000, "1w"}, {1500000, "1m"}};
    for (const Case& c : cases) EXPECT_EQ(BisaiAwardItem::amountText(c.amount), c.text) << c.amount;

    auto* item = new ItemConfig();
    item->ItemID = 103;
    item->ItemDesc = "diamonds";
    ItemList::SharedItemList()->adopt(item);
    NBisaiPanel* hallPanel = ctr->openPanel<NBisaiPanel>(UILK_NBisaiPanel, [](NBisaiPanel* h) {
        h->showCurrentNode(1, 5); // no list asked for
    });
    run(0.3f);
    BisaiAwardItem* icon = BisaiAwardItem::createWithId(103, 50);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(dynamic_cast<eng::Label*>(icon->getChildByName("amount_text"))->getString(), "50");
    icon->setPosition(300, 300);
    hallPanel->getContentNode()->addChild(icon, 20);
    // The world position is taken through the parent, so the icon must already have been added to
    // the panel. The touches below have to land on the icon itself.
    const eng::Vec2 at = icon->getParent()->convertToWorldSpace(icon->getPosition());

    auto* dispatcher = director->getEventDispatcher();
    dispatcher->injectTouchBegan(1, at);
    run(0.1f);
    dispatcher->injectTouchEnded(1, at);
    EXPECT_EQ(find("awardItemDec"), nullptr); // released within 0.2 s

    // This time the finger stays down for 0.3 s, past the 0.2 s limit, and the description is
    // created.
    dispatcher->injectTouchBegan(1, at);
    run(0.3f);
    ASSERT_NE(find("awardItemDec"), nullptr);
    EXPECT_TRUE(find("awardItemDec")->isVisible());
    EXPECT_EQ(find<eng::Label>("awardItemDecL")->getString(), "diamonds");
    dispatcher->injectTouchEnded(1, at);
    // Releasing hides the description but leaves its node in place, so visibility is checked here,
    // whereas after the short touch there was no node at all.
    EXPECT_FALSE(find("awardItemDec")->isVisible());
}

TEST_F(MatchDetailTest, ThePlayerBarColoursTheNameByVipLevelAndShowsTheTrophies) {
    const struct {
        int vip;
        eng::Color4B colour;
    } cases[] = {{0, {255, 255, 255, 255}}, {10, {255, 0, 0, 255}}, {11, {255, 153, 0, 255}}};
    BiSaiInfoBar* bar = BiSaiInfoBar::createWithInfo();
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    for (const auto& c : cases) {
        Player::currentPlayer()->setUserType(c.vip);
        // The trophy number changes with each case (7, 17, 18), so a label left over from the
        // previous case would be noticed.
        Player::currentPlayer()->setJiangBeiNum(7 + c.vip);
        bar->updateView();
        const eng::Color4B got = find<eng::Label>("bar_name_text")->getTextColor();
        EXPECT_EQ(got.r, c.colour.r) << c.vip;
        // Green alone tells the three colours apart: 255 for white, 0 for red and 153 for orange.
        // Blue is not compared.
        EXPECT_EQ(got.g, c.colour.g) << c.vip;
        EXPECT_EQ(find<eng::Label>("bar_trophy_text")->getString(), std::to_string(7 + c.vip));
    }
    // No lobby counts: no red dots.
    EXPECT_FALSE(find("mail_red_dot")->isVisible());
}

TEST_F(MatchDetailTest, TheMascotIdlesTwiceBeforeItsSpecialThenThriceBeforeLeavingAndTheCloudDriftsAgain) {
    auto* room = ctr->openPanel<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel);
    ASSERT_NE(room, nullptr);
    MatchmakingScenery& s = room->getScenery();
    EXPECT_EQ(s.getMascotPlaying(), "appear");
    eng::Node* cloud = s.getCloud();
    ASSERT_NE(cloud, nullptr);
    const float left = -cloud->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(cloud->getPositionX(), left);
    // Each pair is the animation that has just ended and the one that must follow. The same "idle"
    // leads to three different successors, since the scenery counts the idles, so the steps must
    // run in this order. The names are compared letter by letter and have to keep their spelling.
    const char* const road[][2] = {
        {"appear", "idle"}, {"idle", "idle"}, {"idle", "specal an"}, {"specal an", "idle"}, {"idle", "leave"}};
    for (const auto& step : road) {
        s.animationEventHandler(step[0]);
        EXPECT_EQ(s.getMascotPlaying(), step[1]) << step[0];
    }
    s.animationEventHandler("leave");
    run(1.9f);
    EXPECT_EQ(s.getMascotPlaying(), "");
    run(0.2f); // 2 s after "leave": one of the other specials or "appear"
    const std::string next = s.getMascotPlaying();
    // The choice after the pause varies from run to run, so any of the three names is accepted.
    EXPECT_TRUE(next == "specal an01" || next == "specal an02" || next == "appear") << next;

    // The cloud drifts for 80 to 100 s and starts again from the left edge.
    run(77.0f);
    // About 79.1 s have passed since the opening (1.9 + 0.2 + 77), less than the shortest drift of
    // 80 s, so the cloud is still on its first way across.
    EXPECT_GT(cloud->getPositionX(), left);
    run(22.0f);
    // Now 101.1 s have passed, more than the longest drift. If the first took only 80 s, the
    // second is 21.1 s old and has covered at most 21.1 / 80, about 26 % of the way, which stays
    // under the limit of 30 %.
    EXPECT_LT(cloud->getPositionX(), left + (cloud->getContentSize().width + 1040) * 0.3f);
}

TEST_F(MatchDetailTest, AHallListLongerThanItsViewKeepsEveryRowAndTheLastJoinsToo) {
    NBisaiPanel* hallPanel = ctr->openPanel<NBisaiPanel>(UILK_NBisaiPanel,
                                                         [](NBisaiPanel* h) { h->showCurrentNode(1, 21); });
    run(0.3f);
    deliverTo(hallPanel);
    NetCmd_MatchListReply list;
    list.listType = 2;
    for (uint8_t id = 21; id <= 28; ++id) {
        MatchListRecord r;
        r.matchId = id;
        r.phase = 2;
        r.leftSeconds = 100;
        list.matches.push_back(r);
    }
    EXPECT_TRUE(deliver(list));
    // All eight buttons must exist at once, including those of rows that lie outside the visible
    // part of the list.
    for (int id = 21; id <= 28; ++id) EXPECT_NE(find("btn_join_" + std::to_string(id)), nullptr) << id;
    // A list of 5 after the 8: exactly 5 rows.
    list.matches.resize(5);
    EXPECT_TRUE(deliver(list));
    // The shortened list holds 21 to 25. The missing 26 shows that old rows were removed, and the
    // 25 that the last valid row was not lost with them.
    EXPECT_EQ(find("btn_join_26"), nullptr);
    EXPECT_NE(find("btn_join_25"), nullptr);
}

TEST_F(MatchDetailTest, ThePictureOfTheMatchChoiceTakesTapsOnlyOnceItsEntriesPoppedIn) {
    auto* choice = ctr->openPanel<BiSaiChooseRoomPanel>(UILK_BiSaiChooseRoomPanel);
    ASSERT_NE(choice, nullptr);
    const eng::Size size = choice->getContentNode()->getContentSize();
    // The picture's versus point: no entry button stands there, so a tap there during the pop-in
    // opens nothing, even in its first frames.
    const eng::Vec2 versus = choice->convertToWorldSpace(eng::Vec2(size.width * 0.16f, size.height * 0.31f));
    // The taps fall at 0 s and at about 1.2 s after the opening, both while the entries are still
    // popping in.
    for (float wait : {0.0f, 1.0f}) {
        run(wait);
        tap(versus);
        run(0.2f);
        EXPECT_EQ(ctr->getLayerByKey(UILK_NBisaiPanel), nullptr) << "before the ranked entry popped in";
    }
    // The entries stand where the picture shows them, both captioned alike.
    EXPECT_EQ(size.width, 1080);
    for (const auto& [name, at] : {std::pair<const char*, eng::Vec2>{"btn_match_ranked", {540, 108}},
                                   std::pair<const char*, eng::Vec2>{"btn_match_versus", {216, 144}}}) {
        eng::Node* entry = find(name, choice);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_NEAR(entry->getPositionX(), at.x, 0.01f) << name;
        EXPECT_NEAR(entry->getPositionY(), at.y, 0.01f) << name;
        EXPECT_EQ(find<eng::Label>(std::string(name) + "_caption", choice)->getString(), UICtr::getMLWById(11001));
    }
    run(0.5f);
    // This has to hold before the next tap. Otherwise a tap outside both regions would open
    // nothing merely because taps were still off, and the check would prove nothing.
    ASSERT_TRUE(choice->getTapsEnabled());
    tap(choice->convertToWorldSpace(eng::Vec2(size.width * 0.8f + 100, size.height * 0.5f)));
    run(0.2f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_NBisaiPanel), nullptr); // outside both regions
    tap(versus);
    run(0.3f);
    auto* hallPanel = ctr->find<NBisaiPanel>(UILK_NBisaiPanel);
    ASSERT_NE(hallPanel, nullptr);
    EXPECT_EQ(hallPanel->getViewMode(), 2);
}

TEST_F(MatchDetailTest, TheMatchmakingRoomEntersMatchingAfreshWhenTheAppReturns) {
    // The panel is fetched and given its match first and opened afterwards, so it already knows
    // match 62 when it opens.
    auto* room = ctr->panelAt<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel);
    room->refreshUI(62, UILK_NBisaiPanel);
    ctr->openPanel(UILK_QMSaiShiMatchPlayerPanel);
    deliverTo(room);
    NetCmd_EnterMatchingReply reply;
    reply.remainingMs = 20000;
    reply.mySeat = 2;
    reply.seats.push_back(MatchingSeatRecord{1, 77, "rival", 1, 0, 0});
    EXPECT_TRUE(deliver(reply));
    EXPECT_TRUE(find("player_node1")->isVisible());
    room->onAppEnterFg();
    ASSERT_TRUE(waitFor(HallMsg::EnterMatching, 1));
    EXPECT_EQ(sent<NetCmd_EnterMatching>().back().matchId, 62u);
    EXPECT_FALSE(find("player_node1")->isVisible());
    // The clock is back at a full 30 s, not at the 20 s the earlier reply had given, and the
    // rival's seat stays hidden until a new reply fills it.
    EXPECT_EQ(room->getRestTime(), 30);
}

TEST_F(MatchDetailTest, TheRankedResultShowsTheNextRoundsCostAndStaysOpenAfterARefusedJoin) {
    addText(7019, "join failed");
    auto* result = ctr->openPanel<QMPWSaiShiOverPanel>(UILK_QMPWSaiShiOverPanel, [](QMPWSaiShiOverPanel* r) {
        // The state lives only as long as this callback and is passed by address, so the panel has
        // to take over what it shows before refreshUI returns.
        BS_New_State_2 state;
        state.phase = 2;
        state.entriesLeft = 2;
        state.conditions = {{BS_ConditionItem::kDiamonds, 25000}, {BS_ConditionItem::kGold, 12345678}};
        r->refreshUI(21, &state);
    });
    ASSERT_NE(result, nullptr);
    deliverTo(result);
    EXPECT_EQ(find<eng::Label>("text_condition1")->getString(), "2.5w");
    // 12345678 / 1000000 is shown with one decimal, cut to 12.3m. As in the detail, the last
    // condition goes on the button and the first into text_condition1.
    EXPECT_EQ(find<eng::Label>("btn_again_caption")->getString(), "12.3m");
    EXPECT_EQ(find<eng::Label>("sycs_text2")->getString(), "2");
    EXPECT_TRUE(find("btn_again")->isVisible());
    // Open: the coins are thrown and fall, the rays turn.
    run(0.3f);
    EXPECT_NE(find("bonus_coin", result), nullptr);
    EXPECT_NE(find("falling_coin", result), nullptr);
    EXPECT_GT(find("rays_sprite", result)->getNumberOfRunningActions(), 0u);

    // Both balances are raised above the two prices, 25000 diamonds and 12345678 gold. The 1000000
    // gold from SetUp would not cover the second one.
    Player::currentPlayer()->setDimondNum(30000);
    Player::currentPlayer()->setGameGold(20000000);
    ASSERT_TRUE(tap("btn_again"));
    ASSERT_TRUE(waitFor(HallMsg::JoinMatch, 1));
    // 9177 has no text of its own here (the hall's rows have one).
    EXPECT_TRUE(deliver(HallMsg::JoinMatch, {}, 9177));
    // The box shows text 7019 added above, the fallback for a status that has no text.
    EXPECT_EQ(boxText(), "join failed");
    run(0.5f);
    EXPECT_TRUE(result->isActivate()); // open, counting down
    run(10.0f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_QMPWSaiShiOverPanel), nullptr); // went back by itself

    // No entries left: only the back button, centred.
    result = ctr->openPanel<QMPWSaiShiOverPanel>(UILK_QMPWSaiShiOverPanel, [](QMPWSaiShiOverPanel* r) {
        BS_New_State_2 state;
        state.phase = 2;
        state.entriesLeft = 0;
        r->refreshUI(21, &state);
    });
    // Here the button is hidden through its visibility, unlike the entry button of the detail,
    // which is scaled to 0.
    EXPECT_FALSE(find("btn_again")->isVisible());
    EXPECT_EQ(find<eng::Label>("sycs_text2")->getString(), "0");
}

} // namespace
} // namespace fh_test
