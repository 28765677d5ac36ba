// The match road over the real dispatch: the hall's lists and joins, the join-reply codes, the
// seating at the fishing table, the matchmaking room's cache and countdown, the table's match
// messages and the ranked result's play-again.
#include "support/ScreenTest.h"

#include "data/MulLanguageCfg.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/Armature.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "match/MatchJoin.h"
#include "match/NBisaiPanel.h"
#include "match/QMPWSaiShiOverPanel.h"
#include "match/QMSaiShiMatchPlayerPanel.h"
#include "net/msg/MatchMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/UILayerKey.h"
#include "shop/ShopPanel.h"

namespace fh_test {
namespace {

void addText(int id, const char* text) {
    auto* row = new MulLanguageCfg();
    row->WordsID = id;
    row->SimpleChinese = text;
    MulLanguageList::getInstance()->adopt(row);
}

void addMatchRow(int id, const char* name, int entryTime) {
    auto* row = new NewRoomConfig();
    row->RoomId = id;
    row->OnlineId = 1;
    row->Name = name;
    row->EntryCoins = 1000;
    row->EntryTime = entryTime;
    row->ShootType = 1;
    NewRoomList::getInstance()->adopt(row);
}

MatchSeatRecord seat(uint8_t s, uint32_t user, uint32_t gold) {
    MatchSeatRecord r;
    r.seat = s;
    r.userId = user;
    r.cannonLevel = 10;
    r.itemLevel = 1;
    r.gold = gold;
    r.matchScore = 100u * s;
    r.nickName = "p" + std::to_string(s);
    return r;
}

NetCmd_JoinMatchReply joinReply(uint8_t room) {
    NetCmd_JoinMatchReply j;
    j.roomType = room;
    j.matchState = 1;
    j.remainingMs = 45000;
    j.mySeat = 3;
    j.cannonLevel = 10;
    j.itemLevel = 1;
    j.matchScore = 300;
    j.fees.push_back({BS_ConditionItem::kDiamonds, 5});
    j.fees.push_back({105, 7});
    j.seats = {seat(3, 10001, 9000), seat(4, 20002, 5000)};
    return j;
}

class MatchTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addMatchRow(21, "ranked", 60);
        addMatchRow(61, "versus", 60);
        addText(7019, "join failed");
        addText(7015, "need %d gold");
        addText(10133, "back to %s?");
        addText(10127, "retry?");
        addText(10128, "give up");
        addText(7017, "not open");
        addText(7018, "need %d diamonds");
        addText(1053, "full");
        addText(10135, "no trophies");
        addText(10168, "%s closed");
        addText(10153, "no rivals");
        addText(11047, "over");
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(kUser));
        me->setGameGold(100000);
        me->setDimondNum(50);
        ctr->setIsLoadGLRes(1);
        connectHall();
    }
    NBisaiPanel* openHall(int view, int list) {
        auto* hall = ctr->openPanel<NBisaiPanel>(UILK_NBisaiPanel,
                                                 [&](NBisaiPanel* h) { h->showCurrentNode(view, list); });
        run(0.3f);
        return hall;
    }
    GameFishingLayer* table() const { return ctr->find<GameFishingLayer>(UILK_GameFishingLayer); }
    Player* playerAt(int serverSeat) const {
        GameFishingLayer* t = table();
        if (!t) return nullptr;
        CannonSprite* c = t->getCannonByPos(t->getGamePosByServerPos(serverSeat));
        return c ? c->getPlayer() : nullptr;
    }
};

TEST_F(MatchTest, HallAsksForItsListAndShowsRowsSortedWhileAHostileListIsDropped) {
    NBisaiPanel* hall = openHall(1, 21);
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(waitFor(HallMsg::MatchList, 1));
    EXPECT_EQ(sent<NetCmd_MatchList>().back().listType, 2u);
    deliverTo(hall);

    NetCmd_MatchListReply list;
    list.listType = 2;
    auto rec = [](uint8_t id, uint8_t phase, uint8_t joined) {
        MatchListRecord r;
        r.matchId = id;
        r.phase = phase;
        r.joined = joined;
        r.leftSeconds = 400;
        r.entryLimit = 5;
        r.conditions.push_back({BS_ConditionItem::kGold, 500});
        return r;
    };
    list.matches = {rec(21, 1, 0), rec(22, 0, 0), rec(23, 3, 0), rec(24, 2, 0), rec(25, 2, 1)};
    EXPECT_TRUE(deliver(list));
    std::vector<int> order;
    for (const NBisaiPanel::Row& r : hall->rowsOf(2)) order.push_back(r.record.matchId);
    EXPECT_EQ(order, (std::vector<int>{25, 24, 21, 23})); // joined, open, before the start, running
    EXPECT_NE(find("btn_join_24"), nullptr);
    EXPECT_NE(find("btn_reserve_21"), nullptr);

    // A count past the bytes received, and a record cut inside its conditions: nothing changes.
    EXPECT_TRUE(deliver(HallMsg::MatchList, {2, 200, 21, 2}));
    fake::Bytes cut = bodyOf(list);
    cut.resize(cut.size() - 3);
    EXPECT_TRUE(deliver(HallMsg::MatchList, cut));
    EXPECT_EQ(hall->rowsOf(2).size(), 4u);
}

// The hall's rows: the one-second countdown closes a reservation at 300 s (the button greys and a
// press sends nothing, the row's state stays reservable) and a row at 0 s asks for the list again
// once; the reserve reply marks the row and schedules the reminder, a refused one shows its error.
class HallRowTest : public MatchTest {
protected:
    NBisaiPanel* hallWith(std::vector<MatchListRecord> rows, uint8_t listType = 2) {
        NBisaiPanel* h = openHall(1, listType * 10 + 1);
        deliverTo(h);
        NetCmd_MatchListReply list;
        list.listType = listType;
        list.matches = std::move(rows);
        deliver(list);
        return h;
    }
    static MatchListRecord record(uint8_t id, uint8_t phase, int32_t seconds) {
        MatchListRecord r;
        r.matchId = id;
        r.phase = phase;
        r.leftSeconds = seconds;
        return r;
    }
    eng::MenuItem* button(const std::string& name) const { return find<eng::MenuItem>(name); }
    std::string timeOf(int id) const {
        eng::Node* cell = find("saishiMsgCell_" + std::to_string(id));
        auto* text = cell ? find<eng::Label>("rest_time_text", cell) : nullptr;
        return text ? text->getString() : "<none>";
    }
};

TEST_F(HallRowTest, TheTickClosesReservationsAtFiveMinutesAndAsksAgainOnceAtZero) {
    NBisaiPanel* h = hallWith({record(21, 1, 301), record(22, 2, 0)});
    ASSERT_NE(button("btn_reserve_21"), nullptr);
    EXPECT_TRUE(button("btn_reserve_21")->isEnabled());
    EXPECT_EQ(timeOf(21), "00:05:01");
    EXPECT_EQ(timeOf(22), "00:00:00");
    const int lists = settledCount(HallMsg::MatchList);

    run(1.0f);
    EXPECT_FALSE(button("btn_reserve_21")->isEnabled());
    EXPECT_EQ(timeOf(21), "00:05:00");
    EXPECT_EQ(h->rowsOf(2).front().record.matchId, 21);
    EXPECT_EQ(h->rowsOf(2).front().matchState, NBisaiPanel::kReservable);
    EXPECT_EQ(timeOf(22), "");
    EXPECT_EQ(settledCount(HallMsg::MatchList), lists + 1);
    h->reserveRow(21);
    EXPECT_EQ(settledCount(HallMsg::ReserveMatch), 0);
    // The row at zero stopped: no second request.
    run(2.0f);
    EXPECT_EQ(settledCount(HallMsg::MatchList), lists + 1);
}

TEST_F(HallRowTest, AReserveReplyMarksTheRowOrShowsTheRefusal) {
    addText(10033, "reserved");
    hallWith({record(21, 1, 1000), record(22, 1, 2000)});
    ASSERT_TRUE(tap("btn_reserve_21"));
    ASSERT_TRUE(waitFor(HallMsg::ReserveMatch, 1));
    EXPECT_EQ(sent<NetCmd_ReserveMatch>().back().matchId, 21u);
    EXPECT_NE(eng::UserDefault::getInstance()->getStringForKey("10001-列表-沉船宝藏争夺赛预约", ""), "");
    NetCmd_ReserveMatch reply;
    reply.matchId = 21;
    EXPECT_TRUE(deliver(reply));
    ASSERT_NE(button("btn_reserve_21"), nullptr);
    EXPECT_FALSE(button("btn_reserve_21")->isEnabled());
    EXPECT_EQ(find<eng::Label>("btn_reserve_21_caption")->getString(), "reserved");

    ASSERT_TRUE(tap("btn_reserve_22"));
    ASSERT_TRUE(waitFor(HallMsg::ReserveMatch, 2));
    EXPECT_TRUE(deliver(HallMsg::ReserveMatch, {}, 9001));
    EXPECT_NE(lastBoxText(), "");
    EXPECT_TRUE(button("btn_reserve_22")->isEnabled());
    // A reply nobody waits for is left to others.
    EXPECT_FALSE(deliver(reply));
}

// A row shows its match: the title and picture of its room rule row, its info line, its phase,
// its entries in green while there is room and in red when full, and an open match's cost as
// the items' icons and amounts on the join button.
TEST_F(HallRowTest, ARowShowsItsMatchItsEntriesAndItsCost) {
    addText(11030, "w");
    addText(1018, "join");
    addText(10152, "enter");
    addText(11007, "running");
    addText(10134, "full");
    MatchListRecord open = record(21, 2, 500);
    open.entriesUsed = 2;
    open.entryLimit = 5;
    open.infoValue = 3;
    open.infoTotal = 8;
    open.conditions = {{BS_ConditionItem::kGold, 15000}, {BS_ConditionItem::kDiamonds, 5}};
    MatchListRecord full = record(22, 2, 500);
    full.entriesUsed = 5;
    full.entryLimit = 5;
    hallWith({open, full});

    eng::Node* cell = find("saishiMsgCell_21");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(find<eng::Label>("match_title_text", cell)->getString(), "ranked");
    EXPECT_NE(find("match_picture", cell), nullptr);
    EXPECT_EQ(find<eng::Label>("info_value", cell)->getString(), "3/8");
    EXPECT_EQ(find<eng::Label>("phase_text", cell)->getString(), "running");
    auto* entries = find<eng::Label>("entries_text", cell);
    EXPECT_EQ(entries->getString(), "2/5");
    EXPECT_EQ(entries->getTextColor().g, 255);
    eng::Node* join = button("btn_join_21");
    ASSERT_NE(join, nullptr);
    EXPECT_NE(find("cost_icon_1", join), nullptr);
    EXPECT_NE(find("cost_icon_2", join), nullptr);
    EXPECT_EQ(find<eng::Label>("cost_amount_1", join)->getString(), "1.5w");
    EXPECT_EQ(find<eng::Label>("cost_amount_2", join)->getString(), "5");
    ASSERT_NE(find("btn_join_21_caption", join), nullptr);
    EXPECT_FALSE(find("btn_join_21_caption", join)->isVisible()); // the cost stands in its place

    eng::Node* fullCell = find("saishiMsgCell_22");
    auto* fullEntries = find<eng::Label>("entries_text", fullCell);
    EXPECT_EQ(fullEntries->getString(), "5/5");
    EXPECT_EQ(fullEntries->getTextColor().r, 255);
    EXPECT_EQ(fullEntries->getTextColor().g, 0);
    EXPECT_EQ(button("btn_join_22"), nullptr);
    EXPECT_EQ(find<eng::Label>("status_text", fullCell)->getString(), "full");
}

// The hall's spinner shows only while a list is asked for; a redrawn list keeps its place.
TEST_F(HallRowTest, TheSpinnerShowsOnlyWhileAListIsAskedForAndARedrawKeepsTheListsPlace) {
    NBisaiPanel* none = openHall(1, 5); // the ranked view without a list
    auto* spinner = find<LoadingCircleLayer>("match_spinner", none);
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->isVisible());
    none->refreshListView();
    EXPECT_TRUE(spinner->isVisible());
    deliverTo(none);
    NetCmd_MatchListReply list;
    list.listType = 0; // a reply of no list the hall shows still ends the wait
    EXPECT_TRUE(deliver(list));
    EXPECT_FALSE(spinner->isVisible());

    std::vector<MatchListRecord> rows;
    for (uint8_t id = 21; id <= 28; ++id) rows.push_back(record(id, 1, 1000));
    NBisaiPanel* h = hallWith(rows);
    auto* view = find<eng::ui::ScrollView>("rows_view", h);
    ASSERT_NE(view, nullptr);
    const eng::Vec2 scrolled(0, view->minContainerOffset().y / 2);
    view->setContentOffset(scrolled);
    h->reserveRow(21);
    ASSERT_TRUE(waitFor(HallMsg::ReserveMatch, 1));
    NetCmd_ReserveMatch reply;
    reply.matchId = 21;
    EXPECT_TRUE(deliver(reply)); // the rows are drawn again
    view = find<eng::ui::ScrollView>("rows_view", h);
    EXPECT_EQ(view->getContentOffset().y, scrolled.y);
}

// An entry-condition push redraws the rows of its match only, as a row the player has not joined,
// with the entries left and the new cost.
TEST_F(HallRowTest, AnEntryConditionPushRedrawsItsMatchsRowsOnly) {
    addText(10134, "full");
    MatchListRecord joined = record(33, 2, 500);
    joined.joined = 1;
    joined.entryLimit = 5;
    MatchListRecord other = record(34, 2, 500);
    other.entryLimit = 5;
    NBisaiPanel* h = hallWith({joined, other}, 3);
    ASSERT_NE(button("btn_join_33"), nullptr);
    ASSERT_TRUE(h->getCurrentListId() == 31);
    EXPECT_FALSE(button("btn_tab_gold")->isEnabled()); // the tab of the list shows selected
    EXPECT_TRUE(button("btn_tab_ranked")->isEnabled());

    NetCmd_MatchEntryConditions push;
    push.matchId = 33;
    push.phase = 2;
    push.entriesLeft = 0;
    push.conditions.push_back({BS_ConditionItem::kGold, 500000});
    EXPECT_TRUE(deliver(push));
    EXPECT_EQ(button("btn_join_33"), nullptr);
    eng::Node* cell = find("saishiMsgCell_33");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(find<eng::Label>("status_text", cell)->getString(), "full");
    EXPECT_EQ(find<eng::Label>("entries_text", cell)->getString(), "5/5");
    EXPECT_NE(button("btn_join_34"), nullptr);
    // A push for a match of another list, or refused, changes nothing here.
    push.matchId = 23;
    EXPECT_TRUE(deliver(push));
    push.matchId = 34;
    EXPECT_TRUE(deliver(NetCmd_MatchEntryConditions::kId, bodyOf(push), 9001));
    EXPECT_NE(button("btn_join_34"), nullptr);
    EXPECT_EQ(lastBoxText(), "") << "a refused push shows nothing";
}

TEST_F(MatchTest, JoinSendsJoinThenBackpackAndTheReplySeatsTheTableOnce) {
    NBisaiPanel* hall = openHall(1, 21);
    deliverTo(hall);
    NetCmd_MatchListReply list;
    list.listType = 2;
    MatchListRecord r;
    r.matchId = 21;
    r.phase = 2;
    r.leftSeconds = 100;
    r.conditions.push_back({BS_ConditionItem::kGold, 1000});
    list.matches.push_back(r);
    deliver(list);
    ASSERT_TRUE(tap("btn_join_21"));
    ASSERT_TRUE(waitFor(HallMsg::BackpackList, 1));
    ASSERT_EQ(sent<NetCmd_JoinMatch>().size(), 1u);
    EXPECT_EQ(sent<NetCmd_JoinMatch>().back().value, 21u);
    const std::vector<uint16_t> ids = server.receivedIds();
    const auto join = std::find(ids.begin(), ids.end(), HallMsg::JoinMatch);
    ASSERT_NE(join, ids.end());
    EXPECT_EQ(*(join + 1), HallMsg::BackpackList);

    EXPECT_TRUE(deliver(joinReply(21)));
    GameFishingLayer* t = table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getRoomType(), 21);
    EXPECT_EQ(t->getServerPostion(), 3);
    ASSERT_NE(playerAt(4), nullptr);
    EXPECT_EQ(playerAt(4)->getUserId(), 20002);
    EXPECT_EQ(playerAt(4)->getGameGold(), 5000);
    // The fee is paid once (the kind 105 changes nothing), the gold is the seat's; the clock runs
    // from the reply.
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 45);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 9000);
    EXPECT_EQ(t->getMatchSeconds(), 45);
    EXPECT_TRUE(t->getIsCrashCheckOn());
    // The same reply again comes to a hall that waits for nothing: not read again.
    EXPECT_FALSE(deliver(joinReply(21)));
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 45);
}

TEST_F(MatchTest, JoinAtTheRoomsEntryTimePlaysTheStartShowBeforeCollision) {
    NetCmd_JoinMatchReply j = joinReply(21);
    j.remainingMs = 60000;
    MsgParam p{kUser, 0, nullptr, 0, hall};
    const fake::Bytes body = bodyOf(j);
    p.payload = body.data();
    p.payloadLen = static_cast<int>(body.size());
    ASSERT_TRUE(match::seatAtMatchTable(p));
    EXPECT_FALSE(table()->getIsCrashCheckOn());
    run(3.0f);
    EXPECT_TRUE(table()->getIsCrashCheckOn());
}

TEST_F(MatchTest, JoinBodiesWithSeatRecordsBelowTheirSizeSeatNobody) {
    fake::Bytes body = bodyOf(joinReply(21));
    // The record size after the seat count (body offset 24 + 8 n + 1, n = 2 fees) says 58.
    const size_t at = 24 + 16 + 1;
    body[at] = 58;
    MsgParam p{kUser, 0, body.data(), static_cast<int>(body.size()), hall};
    EXPECT_FALSE(match::seatAtMatchTable(p));
    EXPECT_EQ(table(), nullptr);
}

TEST_F(MatchTest, RefusedJoinsShowTheirCodesText) {
    struct Case {
        uint32_t status;
        fake::Bytes body;
        std::string text;
        int unfinished;
    } cases[] = {
        {9105, {0x10, 0x27, 0, 0}, "need 10000 gold", 0},
        {9113, {}, "need 1000 gold", 0},
        {9156, {61}, "back to versus?", 61},
        {9156, {}, "join failed", 0}, // no byte naming the unfinished match
        {4242, {}, "join failed", 0},
    };
    for (const Case& c : cases) {
        dropMessageBox();
        for (TipPanel* box : boxesInScene()) box->removeFromParent();
        match::notOverMatchId() = 0;
        MsgParam p{kUser, c.status, c.body.data(), static_cast<int>(c.body.size()), hall};
        match::showJoinRefusal(c.status, p, 21, nullptr, nullptr);
        std::vector<TipPanel*> boxes = boxesInScene();
        ASSERT_FALSE(boxes.empty()) << c.status;
        EXPECT_EQ(boxes.back()->getText(), c.text) << c.status;
        EXPECT_EQ(match::notOverMatchId(), c.unfinished) << c.status;
    }
}

class MatchmakingTest : public MatchTest {
protected:
    QMSaiShiMatchPlayerPanel* openRoom() {
        auto* room = ctr->panelAt<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel);
        room->refreshUI(61, UILK_NBisaiPanel);
        ctr->openPanel(UILK_QMSaiShiMatchPlayerPanel);
        deliverTo(room);
        return room;
    }
    static NetCmd_PlayerSitDown sitDown(int8_t s, uint32_t user) {
        NetCmd_PlayerSitDown d;
        d.seat = s;
        d.userId = user;
        d.gold = 1000 + user;
        d.nickName = "u" + std::to_string(user);
        return d;
    }
};

TEST_F(MatchmakingTest, FormedMatchCachesTableMessagesAndReplaysEachWithItsOwnBody) {
    QMSaiShiMatchPlayerPanel* room = openRoom();
    NetCmd_MatchFormed formed;
    static_cast<MatchJoinBody&>(formed) = joinReply(61);
    EXPECT_TRUE(deliver(formed));
    ASSERT_TRUE(room->isCaching());
    for (const NetCmd_PlayerSitDown& d : {sitDown(1, 30001), sitDown(2, 30002), sitDown(4, 30004), sitDown(2, 30005)}) {
        EXPECT_FALSE(deliver(d));
    }
    NetCmd_OtherCannonChange cannon;
    cannon.seat = 4;
    cannon.kind = 2;
    EXPECT_FALSE(deliver(cannon));
    NetCmd_PlayerLeave leave;
    leave.seat = 1;
    leave.userId = 30001;
    EXPECT_FALSE(deliver(leave));
    ASSERT_EQ(room->cacheOf(HallMsg::PlayerSitDown).size(), 4u);
    EXPECT_EQ(room->cacheOf(HallMsg::PlayerSitDown)[3].body, bodyOf(sitDown(2, 30005)));
    EXPECT_EQ(room->cacheOf(HallMsg::PlayerSitDown)[2].body, bodyOf(sitDown(4, 30004)));

    run(0.6f); // the half-second wait before the hand-over
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(ctr->getLayerByKey(UILK_QMSaiShiMatchPlayerPanel), nullptr); // the room went
    // Replayed in arrival order: seat 2 holds the later sitter, seat 1 is left again, and seat 4
    // is the third sitter with its cannon changed.
    ASSERT_NE(playerAt(2), nullptr);
    EXPECT_EQ(playerAt(2)->getUserId(), 30005);
    EXPECT_EQ(playerAt(1), nullptr);
    ASSERT_NE(playerAt(4), nullptr);
    EXPECT_EQ(playerAt(4)->getUserId(), 30004);
    EXPECT_EQ(table()->getRoomType(), 61);
}

// A join of the room's own (the OK of an unfinished match) while the table's resources load: the
// table gets the join, then only the sit-downs that came meanwhile, not the other kinds.
TEST_F(MatchmakingTest, AJoinOfItsOwnReplaysOnlyTheSitDownsThatCameWhileTheTableLoaded) {
    ASSERT_NE(ctr->panelAt<LoadingToGameLayer>(UILK_LoadingToGameLayer), nullptr);
    ctr->setIsLoadGLRes(0);
    QMSaiShiMatchPlayerPanel* room = openRoom();
    EXPECT_TRUE(deliver(joinReply(61)));
    ASSERT_TRUE(room->isCaching());
    EXPECT_FALSE(deliver(sitDown(1, 30001)));
    NetCmd_PlayerLeave leave;
    leave.seat = 1;
    leave.userId = 30001;
    EXPECT_FALSE(deliver(leave));
    ASSERT_TRUE(pump([&] { return table() != nullptr; }, 800));
    ASSERT_NE(playerAt(1), nullptr);
    EXPECT_EQ(playerAt(1)->getUserId(), 30001);
    EXPECT_EQ(table()->getRoomType(), 61);
}

// With the table's resources loaded, a join of the room's own seats the table at once (a formed
// match waits half a second).
TEST_F(MatchmakingTest, AJoinOfItsOwnGoesToALoadedTableAtOnce) {
    QMSaiShiMatchPlayerPanel* room = openRoom();
    run(0.3f);
    EXPECT_TRUE(deliver(joinReply(61)));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->getRoomType(), 61);
    EXPECT_FALSE(room->isCaching());
    run(0.5f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_QMSaiShiMatchPlayerPanel), nullptr); // the room went
}

// The room shows clear while it waits: its spinner runs only while the formed match waits for the
// table; the countdown fills the language text's placeholders; the own seat carries the flag.
TEST_F(MatchmakingTest, TheRoomIsClearWhileItWaitsAndShowsItsCountdownAndTheOwnSeatsFlag) {
    addText(10047, "%02d:%02d:%02d");
    addText(10211, "entering");
    QMSaiShiMatchPlayerPanel* room = openRoom();
    run(0.3f);
    auto* spinner = find<LoadingCircleLayer>("match_spinner", room);
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_EQ(find<eng::Label>("rest_time_text", room)->getString(), "00:00:30");
    run(1.0f);
    EXPECT_EQ(find<eng::Label>("rest_time_text", room)->getString(), "00:00:29");

    NetCmd_EnterMatchingReply entered;
    entered.remainingMs = 20500;
    entered.mySeat = 3;
    MatchingSeatRecord rival;
    rival.seat = 1;
    rival.userId = 20002;
    rival.nickName = "rival";
    entered.seats.push_back(rival);
    EXPECT_TRUE(deliver(entered));
    EXPECT_EQ(room->getRestTime(), 20);
    eng::Node* flag = find("flag_sprite3", room);
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->getPosition(), eng::Vec2(640 - 392, 360 - 158));
    EXPECT_GT(flag->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(find("flag_sprite1", room), nullptr);
    EXPECT_FALSE(spinner->isVisible());

    NetCmd_MatchFormed formed;
    static_cast<MatchJoinBody&>(formed) = joinReply(61);
    EXPECT_TRUE(deliver(formed));
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_EQ(spinner->getInfoL()->getString(), "entering");
    run(0.6f);
    EXPECT_NE(table(), nullptr);
}

// The seat pushes fill, replace and empty seats (a seat outside 1..4 and a refused push change
// nothing); the close button, which the back key presses too, cancels matching and goes back to
// the hall's quick-match list.
TEST_F(MatchmakingTest, SeatPushesFillAndEmptySeatsAndTheCloseButtonCancelsAndGoesBack) {
    QMSaiShiMatchPlayerPanel* room = openRoom();
    run(0.3f);
    auto nickAt = [&](int seat) {
        eng::Node* node = find("player_node" + std::to_string(seat), room);
        auto* nick = node && node->isVisible() ? find<eng::Label>("player_nick_text", node) : nullptr;
        return nick ? nick->getString() : std::string();
    };
    NetCmd_MatchingPlayerIn in;
    in.seat = 2;
    in.userId = 20003;
    in.nickName = "second";
    EXPECT_TRUE(deliver(in));
    EXPECT_EQ(nickAt(2), "second");
    EXPECT_EQ(find("flag_sprite2", room), nullptr);
    in.userId = 20004;
    in.nickName = "third";
    EXPECT_TRUE(deliver(in));
    EXPECT_EQ(nickAt(2), "third");
    in.seat = 7;
    EXPECT_TRUE(deliver(in));
    EXPECT_EQ(find("player_node7", room), nullptr);
    in.seat = 1;
    EXPECT_TRUE(deliver(NetCmd_MatchingPlayerIn::kId, bodyOf(in), 9001));
    EXPECT_EQ(nickAt(1), "");
    EXPECT_NE(lastBoxText(), "");
    dropAllBoxes();

    NetCmd_MatchingPlayerOut out;
    out.remainingMs = 12900;
    out.seat = 2;
    EXPECT_TRUE(deliver(out));
    EXPECT_EQ(nickAt(2), "");
    EXPECT_TRUE(find("placeholder_node2", room)->isVisible());
    EXPECT_EQ(room->getRestTime(), 12);

    const int cancels = settledCount(HallMsg::CancelMatching);
    room->onButtonClicked(find("btn_close", room), true);
    run(0.5f);
    EXPECT_EQ(settledCount(HallMsg::CancelMatching), cancels + 1);
    EXPECT_EQ(ctr->getLayerByKey(UILK_QMSaiShiMatchPlayerPanel), nullptr);
    auto* hallPanel = ctr->find<NBisaiPanel>(UILK_NBisaiPanel);
    ASSERT_NE(hallPanel, nullptr);
    EXPECT_TRUE(hallPanel->isActivate());
    EXPECT_EQ(hallPanel->getCurrentListId(), 61);
}

// The empty seats wait with their animation while the room is open; an arrival plays its burst
// once, which then goes.
TEST_F(MatchmakingTest, EmptySeatsWaitAnimatedAndAnArrivalPlaysItsBurstOnce) {
    for (const char* name : {"db_ddjr", "db_dks_tx_effect"}) {
        tmp.write(std::string(name) + "_ske.json",
                  R"({"frameRate": 10, "armature": [{"name": "a", "animation": [{"name": "go", "duration": 5}]}]})");
    }
    QMSaiShiMatchPlayerPanel* room = openRoom();
    run(0.3f);
    auto* wait = find<eng::ArmatureDisplay>("seat_wait_animation", find("placeholder_node2", room));
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->isPlaying());
    NetCmd_MatchingPlayerIn in;
    in.seat = 2;
    in.userId = 20003;
    in.nickName = "second";
    EXPECT_TRUE(deliver(in));
    EXPECT_NE(find("arrival_effect", room), nullptr);
    run(1.0f);
    EXPECT_EQ(find("arrival_effect", room), nullptr);
}

TEST_F(MatchmakingTest, HostileFormedBodiesAreDroppedAndNothingIsCached) {
    QMSaiShiMatchPlayerPanel* room = openRoom();
    fake::Bytes body = bodyOf(static_cast<const MatchJoinBody&>(joinReply(61)));
    body[24 + 16] = 40; // forty seat records announced, two sent
    EXPECT_TRUE(deliver(HallMsg::MatchFormed, body));
    EXPECT_TRUE(deliver(HallMsg::MatchFormed, {61, 1, 0}));
    EXPECT_FALSE(room->isCaching());
    EXPECT_FALSE(deliver(sitDown(1, 30001)));
    EXPECT_TRUE(room->cacheOf(HallMsg::PlayerSitDown).empty());
    run(1.0f);
    EXPECT_EQ(table(), nullptr);
}

TEST_F(MatchmakingTest, CountdownExpiryCancelsAndOffersRetryThenGivesUp) {
    QMSaiShiMatchPlayerPanel* room = openRoom();
    for (int attempt = 0; attempt <= 4; ++attempt) {
        run(30.0f + 6.5f); // 30 s of countdown, then six ticks at zero
        ASSERT_TRUE(waitFor(HallMsg::CancelMatching, attempt + 1)) << attempt;
        const std::vector<TipPanel*> boxes = boxesInScene();
        ASSERT_FALSE(boxes.empty());
        if (attempt < 4) {
            EXPECT_EQ(boxText(), "retry?") << attempt;
            messageBox()->okTouched(nullptr);
            ASSERT_TRUE(waitFor(HallMsg::EnterMatching, attempt + 1));
            EXPECT_EQ(sent<NetCmd_EnterMatching>().back().matchId, 61u);
            run(0.5f);
        } else {
            EXPECT_EQ(boxText(), "give up");
        }
    }
    EXPECT_EQ(room->getEnterCount(), 4);
}

// A match end whose state record is cut short still ends the match: collision stops and the
// ranked result opens with what the record holds, its back button always there.
TEST_F(MatchTest, AMatchEndCutShortStillEndsTheMatchAndShowsTheResult) {
    BS_New_State_2 state;
    state.phase = 2;
    state.entriesLeft = 3;
    state.participants = 8;
    MatchStatePlayer mine;
    mine.userId = kUser;
    mine.score = 4200;
    state.players.push_back(mine);
    const fake::Bytes record = bodyOf(state);
    NetCmd_MatchState end;
    end.kind = NetCmd_MatchState::kEnd;
    end.statePhase = 2;
    end.rest.assign(record.begin() + 5, record.end());
    fake::Bytes playersCut = bodyOf(end);
    playersCut.resize(playersCut.size() - 20);
    const struct {
        const char* what;
        fake::Bytes body;
        bool playAgain;
        const char* entriesLeft; // "" when the entries-left texts are hidden
    } cases[] = {
        {"the player records cut", playersCut, true, "3"},
        {"only the phase of the match", {2, 0}, false, ""},
        {"the state's phase and nothing after it", {2, 0, 0x10, 0x27, 0, 0, 2}, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fake::Bytes join = bodyOf(joinReply(21));
        MsgParam p{kUser, 0, join.data(), static_cast<int>(join.size()), hall};
        ASSERT_TRUE(match::seatAtMatchTable(p));
        GameFishingLayer* t = table();
        ASSERT_TRUE(t->getIsCrashCheckOn());
        deliverTo(t);
        EXPECT_FALSE(deliver(HallMsg::MatchState, c.body));
        EXPECT_FALSE(t->getIsCrashCheckOn());
        auto* result = ctr->find<QMPWSaiShiOverPanel>(UILK_QMPWSaiShiOverPanel);
        ASSERT_NE(result, nullptr);
        run(2.0f);
        EXPECT_TRUE(result->isActivate());
        ASSERT_NE(find("btn_back", result), nullptr);
        EXPECT_TRUE(find("btn_back", result)->isVisible());
        EXPECT_EQ(find("btn_again", result)->isVisible(), c.playAgain);
        auto* left = find<eng::Label>("sycs_text2", result);
        EXPECT_EQ(left && left->isVisible() ? left->getString() : std::string(), c.entriesLeft);
        result->afterScale();
    }
}

// A refused join or match, in the matchmaking room or at a row of the hall: the code's box and
// what its OK does.
enum class Where { Room, RankedRow, QuickRow };
enum class AfterOk {
    Nothing,     // the box closes, the panel stays
    Retry,       // matching is cancelled and the retry box shows
    MatchAgain,  // matching starts again (the OK of the retry box)
    Leave,       // the room closes and the hall's quick-match list shows
    GoldShop,    // the shop's gold page (the room is left)
    DiamondShop, // the shop's diamond page (the room is left)
    Unfinished,  // the unfinished match 21 is joined
};
struct Refusal {
    Where where;
    int id; // the reply or push that carries the code
    uint32_t status;
    fake::Bytes body;
    const char* text;
    AfterOk afterOk;
    bool listAgain = false; // the hall asks for its list again at once
};
std::ostream& operator<<(std::ostream& os, const Refusal& r) {
    return os << "place " << static_cast<int>(r.where) << " id " << r.id << " code " << r.status;
}

class RefusalTest : public MatchTest, public ::testing::WithParamInterface<Refusal> {
protected:
    // Opens the place of the case, waiting for the reply that carries the code.
    void openPlace(Where where) {
        if (where == Where::Room) {
            hallPanel = openHall(2, 61);
            room = ctr->panelAt<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel);
            room->refreshUI(61, UILK_NBisaiPanel);
            ctr->openPanel(UILK_QMSaiShiMatchPlayerPanel);
            hallPanel->deactivate();
            run(0.3f);
            deliverTo(room);
            return;
        }
        const bool quick = where == Where::QuickRow;
        hallPanel = openHall(quick ? 2 : 1, quick ? 61 : 21);
        deliverTo(hallPanel);
        NetCmd_MatchListReply list;
        list.listType = quick ? 6 : 2;
        MatchListRecord r;
        r.matchId = quick ? 61 : 21;
        r.phase = 2;
        r.leftSeconds = 100;
        list.matches.push_back(r);
        deliver(list);
        ASSERT_TRUE(tap(quick ? "btn_join_61" : "btn_join_21"));
        ASSERT_TRUE(waitFor(quick ? HallMsg::EnterMatching : HallMsg::JoinMatch, 1));
    }
    bool roomOpen() const { return ctr->find<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel) != nullptr; }
    ShopPanel* shop() const { return ctr->find<ShopPanel>(UILK_ShopPanel); }

    NBisaiPanel* hallPanel = nullptr;
    QMSaiShiMatchPlayerPanel* room = nullptr;
};

TEST_P(RefusalTest, TheCodesBoxShowsAndItsOkDoesWhatItsRowSays) {
    const Refusal& c = GetParam();
    openPlace(c.where);
    const int lists = settledCount(HallMsg::MatchList);
    const int cancels = settledCount(HallMsg::CancelMatching);
    const int joins = settledCount(HallMsg::JoinMatch);
    const int enters = settledCount(HallMsg::EnterMatching);
    deliver(c.id, c.body, c.status);
    EXPECT_EQ(lastBoxText(), c.text);
    EXPECT_EQ(settledCount(HallMsg::MatchList), lists + (c.listAgain ? 1 : 0));
    // A refused matching of a hall's row is cancelled at once.
    const bool cancelled = c.where == Where::QuickRow || c.afterOk == AfterOk::MatchAgain;
    EXPECT_EQ(settledCount(HallMsg::CancelMatching), cancels + (cancelled ? 1 : 0));
    TipPanel* box = openBox();
    ASSERT_NE(box, nullptr);
    box->okTouched(nullptr);
    run(0.5f);

    auto* hallNow = ctr->find<NBisaiPanel>(UILK_NBisaiPanel);
    switch (c.afterOk) {
    case AfterOk::Nothing:
        EXPECT_EQ(openBox(), nullptr);
        EXPECT_EQ(settledCount(HallMsg::JoinMatch), joins);
        break;
    case AfterOk::Retry:
        EXPECT_EQ(settledCount(HallMsg::CancelMatching), cancels + 1);
        EXPECT_EQ(boxText(), "retry?");
        EXPECT_TRUE(roomOpen());
        break;
    case AfterOk::MatchAgain:
        EXPECT_EQ(settledCount(HallMsg::EnterMatching), enters + 1);
        EXPECT_TRUE(roomOpen());
        break;
    case AfterOk::Leave:
        EXPECT_FALSE(roomOpen());
        ASSERT_NE(hallNow, nullptr);
        EXPECT_TRUE(hallNow->isActivate());
        EXPECT_EQ(hallNow->getCurrentListId(), 61);
        break;
    case AfterOk::GoldShop:
    case AfterOk::DiamondShop:
        ASSERT_NE(shop(), nullptr);
        EXPECT_TRUE(shop()->isActivate());
        EXPECT_EQ(shop()->getShownPage(),
                  c.afterOk == AfterOk::GoldShop ? ShopPanel::PAGE_GOLD : ShopPanel::PAGE_DIAMOND);
        EXPECT_FALSE(roomOpen());
        break;
    case AfterOk::Unfinished:
        ASSERT_TRUE(waitFor(HallMsg::JoinMatch, joins + 1));
        EXPECT_EQ(sent<NetCmd_JoinMatch>().back().value, 21u);
        break;
    }
}

const Refusal kRefusals[] = {
    // The matchmaking room: the formed match's codes (47006), its own join's (46007) and the
    // matching reply's (46008).
    {Where::Room, HallMsg::MatchFormed, 9113, {}, "need 1000 gold", AfterOk::GoldShop},
    {Where::Room, HallMsg::MatchFormed, 9105, {0x10, 0x27, 0, 0}, "need 10000 gold", AfterOk::GoldShop},
    {Where::Room, HallMsg::JoinMatch, 9124, {5, 0, 0, 0}, "need 5 diamonds", AfterOk::DiamondShop},
    {Where::Room, HallMsg::MatchFormed, 9159, {}, "full", AfterOk::Retry},
    {Where::Room, HallMsg::MatchFormed, 9144, {}, "no trophies", AfterOk::Leave},
    {Where::Room, HallMsg::JoinMatch, 9158, {}, "versus closed", AfterOk::Leave},
    {Where::Room, HallMsg::MatchFormed, 9156, {21}, "back to ranked?", AfterOk::Unfinished},
    {Where::Room, HallMsg::EnterMatching, 9175, {}, "no rivals", AfterOk::Leave},
    {Where::Room, HallMsg::MatchFormed, 4242, {}, "retry?", AfterOk::MatchAgain},
    // A row of the hall: its join (46007) and a quick match's matching reply (46008).
    {Where::RankedRow, HallMsg::JoinMatch, 9101, {}, "not open", AfterOk::Nothing},
    {Where::RankedRow, HallMsg::JoinMatch, 9113, {}, "need 1000 gold", AfterOk::GoldShop},
    {Where::RankedRow, HallMsg::JoinMatch, 9124, {7, 0, 0, 0}, "need 7 diamonds", AfterOk::DiamondShop},
    {Where::RankedRow, HallMsg::JoinMatch, 9156, {21}, "back to ranked?", AfterOk::Unfinished},
    {Where::RankedRow, HallMsg::JoinMatch, 9158, {}, "ranked closed", AfterOk::Nothing, true},
    {Where::RankedRow, HallMsg::JoinMatch, 9159, {}, "full", AfterOk::Nothing, true},
    {Where::RankedRow, HallMsg::JoinMatch, 9175, {}, "ranked closed", AfterOk::Nothing, true},
    {Where::RankedRow, HallMsg::JoinMatch, 9177, {}, "over", AfterOk::Nothing, true},
    {Where::RankedRow, HallMsg::JoinMatch, 4242, {}, "join failed", AfterOk::Nothing},
    {Where::QuickRow, HallMsg::EnterMatching, 9175, {}, "versus closed", AfterOk::Nothing, true},
};
INSTANTIATE_TEST_SUITE_P(MatchRefusals, RefusalTest, ::testing::ValuesIn(kRefusals));

TEST_F(MatchTest, MatchEndClosesTheSeatStatisticsAndOpensTheRankedResultWhosePlayAgainRejoins) {
    const fake::Bytes body = bodyOf(joinReply(21));
    MsgParam p{kUser, 0, body.data(), static_cast<int>(body.size()), hall};
    ASSERT_TRUE(match::seatAtMatchTable(p));
    GameFishingLayer* t = table();
    deliverTo(t);

    NetCmd_MatchRankingReply rank;
    rank.rank = 2;
    rank.total = 8;
    EXPECT_TRUE(deliver(rank));
    EXPECT_EQ(t->getMatchRankL()->getString(), "2/8");
    rank.rank = -1;
    deliver(rank);
    EXPECT_EQ(t->getMatchRankL()->getString(), "2/8");

    BS_New_State_2 state;
    state.phase = 2;
    state.entriesLeft = 3;
    state.participants = 8;
    state.conditions.push_back({BS_ConditionItem::kGold, 1000});
    MatchStatePlayer mine;
    mine.userId = kUser;
    mine.score = 4200;
    mine.rank = 2;
    mine.bestScore = 4000;
    mine.rankChange = 2;
    state.players.push_back(mine);
    const fake::Bytes record = bodyOf(state);
    NetCmd_MatchState end;
    end.kind = NetCmd_MatchState::kEnd;
    end.statePhase = 2;
    end.rest.assign(record.begin() + 5, record.end());
    EXPECT_FALSE(deliver(end));
    EXPECT_FALSE(t->getIsCrashCheckOn());
    auto* result = ctr->find<QMPWSaiShiOverPanel>(UILK_QMPWSaiShiOverPanel);
    ASSERT_NE(result, nullptr);
    run(2.0f);
    EXPECT_TRUE(result->isActivate());
    EXPECT_EQ(find<eng::Label>("text_atlas_score")->getString(), "4200");
    EXPECT_EQ(find<eng::Label>("rank_value_text")->getString(), "2/8");
    EXPECT_NE(find("sprite_delta"), nullptr);
    EXPECT_NE(find("sprite_rank_delta"), nullptr);

    // A clock push after the clock ran out does not restart it.
    t->setMatchSeconds(0);
    NetCmd_MatchTime clock;
    clock.flag = 1;
    clock.remainingMs = 30000;
    EXPECT_FALSE(deliver(clock));
    EXPECT_EQ(t->getMatchSeconds(), 0);

    ASSERT_TRUE(tap("btn_again"));
    ASSERT_TRUE(waitFor(HallMsg::JoinMatch, 1));
    const std::vector<uint16_t> ids = settledIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), HallMsg::LeaveTable), ids.end());
    EXPECT_EQ(sent<NetCmd_JoinMatch>().back().value, 21u);
    deliverTo(result);
    EXPECT_TRUE(deliver(joinReply(21)));
    EXPECT_FALSE(result->isActivate());
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 40); // the first and the second fee
    EXPECT_EQ(table()->getMatchSeconds(), 45);
}

} // namespace
} // namespace fh_test
