// The lobby's reward shows: coins that carry the gold to the counter in shares, gift boxes whose
// items line up and add their counts, and the three shows under the mask that wait for their
// collect button.
#include "RewardShowsTest.h"

#include "data/NewbieGiftCfg.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "net/msg/RewardMsgs.h"
#include "shell/WealthScreen.h"

using namespace fh_test;

namespace {

class LobbyRewardShowsTest : public RewardShowsTest {
protected:
    std::vector<eng::Node*> coins() const {
        std::vector<eng::Node*> out;
        if (eng::Node* flying = lobby->shows().getFlyingNode()) {
            for (eng::Node* n : flying->getChildren()) {
                if (!dynamic_cast<BackpackIcon*>(n) && dynamic_cast<eng::Sprite*>(n)) out.push_back(n);
            }
        }
        return out;
    }
    size_t visibleCoins() const {
        size_t n = 0;
        for (eng::Node* c : coins()) n += c->isVisible() ? 1 : 0;
        return n;
    }
    std::string shownGold() const { return lobby->header().getGoldNumL()->getString(); }
};

TEST_F(LobbyRewardShowsTest, CoinsCarryTheirSharesInGroupsAndARefreshOnTheWayNeverCountsTwice) {
    open();
    Player* me = Player::currentPlayer();
    // The server's gold first, then the show.
    me->setGameGold(50000 + 1005);
    lobby->addFlyGoldA(1005, 10, eng::Vec2(315, 630));
    std::vector<int> shares;
    for (eng::Node* c : coins()) shares.push_back(c->getTag());
    EXPECT_EQ(shares, (std::vector<int>{100, 100, 100, 100, 100, 100, 100, 100, 100, 105}));
    EXPECT_EQ(shownGold(), "50000");
    // Groups of three, 0.1 s apart.
    std::vector<size_t> seen;
    for (int i = 0; i < 4; ++i) {
        run(0.05f);
        seen.push_back(visibleCoins());
        run(0.05f);
    }
    EXPECT_EQ(seen, (std::vector<size_t>{3, 6, 9, 10}));
    // A refresh of the view on the way shows only what has landed.
    lobby->updateView();
    EXPECT_EQ(shownGold(), "50000");
    std::vector<std::string> steps;
    for (int i = 0; i < 120 && !coins().empty(); ++i) {
        run(0.025f);
        if (steps.empty() || steps.back() != shownGold()) steps.push_back(shownGold());
        if (i == 40) lobby->updateView();
    }
    EXPECT_TRUE(coins().empty());
    EXPECT_EQ(shownGold(), "51005");
    EXPECT_EQ(me->getGameGold(), 51005);
    EXPECT_EQ(lobby->shows().getGoldInFlight(), 0);
    EXPECT_LE(steps.size(), 11u);
    EXPECT_GE(steps.size(), 2u);
    size_t hits = 0;
    for (const std::string& e : effects()) hits += e.find("Hit0") != std::string::npos ? 1 : 0;
    EXPECT_EQ(hits, 10u);
    // One coin at least, whatever the caller asks for.
    me->setGameGold(51005 + 7);
    lobby->addFlyGoldA(7, 0, eng::Vec2(315, 630));
    ASSERT_EQ(coins().size(), 1u);
    EXPECT_EQ(coins()[0]->getTag(), 7);
    // Coins taken out of the scene with everything else never land: the counter shows the model.
    ctr->justShowTitleLayer(nullptr);
    lobby->updateView();
    EXPECT_EQ(shownGold(), "51012");
}

TEST_F(LobbyRewardShowsTest, OpenedBoxesLineUpTheFirstBoxsItemsWithTheCountsOfAll) {
    for (int id : {201, 202, 203, 204, 103}) addItem(id);
    // A box whose first pair is diamonds counts pairs 1 to 3; another counts pairs 2 to 4.
    addItem(905, {103, 9, 201, 2, 202, 3, 203, 4});
    addItem(906, {55, 1, 201, 7, 202, 8, 203, 9, 204, 10});
    addItem(915, {201, 1, 202, 2});
    open();
    const eng::Vec2 from(640, 410);
    const eng::Vec2 to = lobby->getBeibaoP();
    const eng::Size size = ctr->getMyScreenSize();
    const struct Case {
        const char* what;
        std::vector<int> boxes;
        std::vector<std::string> counts; // of the icons tagged 100, 101, ...
        std::vector<float> rowX;         // from the middle of the screen
        int diamondsAdded;
    } cases[] = {
        {"two boxes of one kind add up", {905, 905}, {"4", "6", "8"}, {-160, 0, 160}, 4},
        {"the totals come from every box", {905, 906}, {"10", "12", "14"}, {-160, 0, 160}, 10},
        {"the last box shows its first pair too", {915}, {"0", "0"}, {-80, 80}, 0},
        {"a box the table does not know opens nothing", {999, 905}, {}, {}, 0},
        {"no box", {}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int diamondsBefore = lobby->header().shownDiamonds();
        lobby->openLiBaoAnimate(from, to, c.boxes);
        ASSERT_EQ(boxIconCount(), c.counts.size());
        run(0.6f + 0.1f * static_cast<float>(c.counts.size()));
        for (size_t i = 0; i < c.counts.size(); ++i) {
            BackpackIcon* icon = boxIcon(static_cast<int>(i));
            EXPECT_EQ(icon->getCntL()->getString(), c.counts[i]) << i;
            EXPECT_NEAR(icon->getPositionX(), size.width / 2 + c.rowX[i], 0.5f) << i;
            EXPECT_NEAR(icon->getPositionY(), size.height / 3, 0.5f) << i;
        }
        EXPECT_EQ(lobby->header().shownDiamonds(), diamondsBefore + c.diamondsAdded);
        EXPECT_EQ(Player::currentPlayer()->getDimondNum(), diamondsBefore + c.diamondsAdded);
        // Later the icons fly to the backpack button and go.
        run(4.5f);
        EXPECT_EQ(boxIconCount(), 0u);
    }
}

// A screen that shows the player's wealth on its own, counting how often it was told to.
class WealthStandIn : public eng::Layer, public DRBasePanelDelegate, public WealthScreen {
public:
    static WealthStandIn* create() { return eng::createNode<WealthStandIn>(); }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    void showPlayerWealth() override { ++shown; }
    int shown = 0;
};

TEST_F(LobbyRewardShowsTest, OpenedBoxesTellTheOpenTableOfTheNewWealth) {
    addItem(103);
    addItem(201);
    addItem(905, {103, 9, 201, 2});
    open();
    WealthStandIn* table = WealthStandIn::create();
    ctr->insertLayerToScene(UILK_GameFishingLayer, table, 0);
    table->activate();
    lobby->openLiBaoAnimate(lobby->getBeibaoP(), lobby->getBeibaoP(), {905});
    EXPECT_EQ(table->shown, 1);
    table->deactivate();
    lobby->openLiBaoAnimate(lobby->getBeibaoP(), lobby->getBeibaoP(), {905});
    EXPECT_EQ(table->shown, 1); // registered but closed
}

// The crab game over the table writes the diamonds an opened box brought into its label.
class DiamondCrab : public eng::Layer, public DRBasePanelDelegate, public CrabScreen {
public:
    static DiamondCrab* create() { return eng::createNode<DiamondCrab>(); }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    void backBtnTouched(eng::Ref*) override {}
    void updateDiamondL(int diamonds) override { shown = diamonds; }
    int shown = -1;
};

TEST_F(LobbyRewardShowsTest, AnOpenedBoxRefreshesTheDiamondsOfTheOpenCrabGame) {
    for (int id : {201, 202, 203, 103}) addItem(id);
    addItem(905, {103, 9, 201, 2, 202, 3, 203, 4});
    open();
    DiamondCrab* crab = DiamondCrab::create();
    scene->addChild(crab);
    ctr->insertLayerToMap(UILK_CatchCrabLayer, crab);
    crab->activate();
    const int before = lobby->header().shownDiamonds();
    lobby->openLiBaoAnimate(eng::Vec2(640, 410), lobby->getBeibaoP(), {905});
    EXPECT_EQ(crab->shown, before + 2); // the pair after the diamonds, as the lobby counts it
    // A closed crab game is left as it is.
    crab->deactivate();
    crab->shown = -1;
    lobby->openLiBaoAnimate(eng::Vec2(640, 410), lobby->getBeibaoP(), {905});
    EXPECT_EQ(crab->shown, -1);
}

TEST_F(LobbyRewardShowsTest, TheWheelsPrizeWaitsUnderTheMaskAndOnlyTheWheelAsksForItsState) {
    addItem(103);
    open();
    const struct Case {
        int source;
        bool asks;
    } cases[] = {{LobbyRewardShows::kWheelSource, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        server.clearReceived();
        Player* me = Player::currentPlayer();
        me->setDimondNum(77);
        me->setJiangquanNum(12);
        lobby->header().showDiamonds(5);
        lobby->getDjNumL()->setString("1");
        lobby->showGotZLPrise(103, 50, c.source);
        eng::LayerColor* mask = lobby->shows().getZheZhaoLayer();
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->isVisible());
        if (c.asks) {
            EXPECT_TRUE(pump([&] { return server.count(44105) == 1; }));
        } else {
            EXPECT_TRUE(settledIds().empty());
        }
        // The lobby below the mask takes no touch: the centred card sends nothing.
        server.clearReceived();
        tap(640, 360);
        EXPECT_TRUE(settledIds().empty());
        auto* collect = lobby->getChildByTag(LobbyRewardShows::kWheelCollectTag);
        ASSERT_NE(collect, nullptr);
        dynamic_cast<eng::MenuItem*>(collect->getChildren().at(0))->activate();
        EXPECT_FALSE(mask->isVisible());
        EXPECT_EQ(lobby->getChildByTag(LobbyRewardShows::kWheelCollectTag), nullptr);
        EXPECT_EQ(lobby->header().getDiamondNumL()->getString(), c.asks ? "77" : "5");
        EXPECT_EQ(lobby->getDjNumL()->getString(), c.asks ? "12" : "1");
        run(0.6f);
    }
    // A prize without a picture shows nothing.
    lobby->showGotZLPrise(4242, 1, LobbyRewardShows::kWheelSource);
    EXPECT_FALSE(lobby->shows().getZheZhaoLayer()->isVisible());
}

TEST_F(LobbyRewardShowsTest, TheNewPlayerGiftsCollectHandsTheChainsOfPanelsOn) {
    for (int id : {201, 202, 203, 204}) addItem(id);
    open();
    const struct Case {
        bool afterTable;
        std::string due, leaveDue;
        std::string dueAfter, leaveDueAfter;
    } cases[] = {
        {false, "100000", "00", "000000", "00"},
        {true, "100000", "10", "100000", "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.afterTable);
        ctr->setIsLeaveFishGameRoom(c.afterTable);
        ctr->setIsPanelAppear(c.due);
        ctr->setIsLeaveRoomPanelAppear(c.leaveDue);
        lobby->showGetNewPlayerGift({201, 202, 203, 204}, {1, 2, 3, 4});
        for (int i = 0; i < 4; ++i) {
            auto* icon = dynamic_cast<BackpackIcon*>(lobby->getChildByTag(LobbyRewardShows::kNewbieIconTag + i));
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->getCntL()->getString(), std::to_string(i + 1));
            EXPECT_EQ(icon->getPositionX(), 1280 * 0.25f + 180.0f * static_cast<float>(i));
        }
        server.clearReceived();
        auto* collect = lobby->getChildByTag(LobbyRewardShows::kNewbieCollectTag);
        ASSERT_NE(collect, nullptr);
        dynamic_cast<eng::MenuItem*>(collect->getChildren().at(0))->activate();
        EXPECT_FALSE(lobby->shows().getZheZhaoLayer()->isVisible());
        EXPECT_EQ(ctr->getIsPanelAppear(), c.dueAfter);
        EXPECT_EQ(ctr->getIsLeaveRoomPanelAppear(), c.leaveDueAfter);
        run(0.6f);
        EXPECT_EQ(lobby->getChildByTag(LobbyRewardShows::kNewbieIconTag), nullptr);
    }
    ctr->setIsLeaveFishGameRoom(false);
}

TEST_F(LobbyRewardShowsTest, ABoughtPackShowsItsCannonAndAsksForTheOfferStateAfterTheCollect) {
    for (int id : {3, 5, 7, 8, 9}) addItem(id);
    open();
    for (int pack : {2, 6}) {
        SCOPED_TRACE(pack);
        lobby->showBuyNewPlayerGift(pack);
        EXPECT_TRUE(lobby->shows().getZheZhaoLayer()->isVisible());
        // The pack's cannon as its live preview.
        eng::Node* cannon = lobby->getChildByName("packCannon");
        EXPECT_EQ(cannon != nullptr, pack == 2);
        if (cannon) {
            EXPECT_STREQ(cannon->typeName(), "ShowCannonSprite");
        }
        EXPECT_NE(lobby->getChildByName("packBadge"), nullptr);
        server.clearReceived();
        auto* collect = lobby->getChildByTag(LobbyRewardShows::kPackCollectTag);
        ASSERT_NE(collect, nullptr);
        dynamic_cast<eng::MenuItem*>(collect->getChildren().at(0))->activate();
        EXPECT_TRUE(settledIds().empty()); // these take 0.5 s
        run(0.15f);
        ASSERT_TRUE(pump([&] { return server.count(44109) == 1; }));
        EXPECT_EQ(server.receivedIds(), std::vector<uint16_t>{44109});
        EXPECT_EQ(server.last(44109).raw, (fake::Bytes{15, 0, 0, 0, 0x4D, 0xAC, 0x11, 0x27, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(lobby->getChildByName("packBadge"), nullptr);
    }
}

// A show asked for again while the first waits for its collect (the server sent its reply twice)
// replaces it: one button and one show stand, and after the collect nothing of either is left.
TEST_F(LobbyRewardShowsTest, AShowAskedForTwiceLeavesOneButtonAndNothingAfterItsCollect) {
    for (int id : {3, 5, 103, 201, 202}) addItem(id);
    open();
    const auto count = [&](const std::function<bool(eng::Node*)>& is) {
        size_t n = 0;
        for (eng::Node* child : lobby->getChildren()) n += is(child) ? 1 : 0;
        return n;
    };
    const struct Case {
        const char* name;
        int collectTag;
        std::function<void()> show;
        std::function<bool(eng::Node*)> ofShow;
        size_t nodes;
    } cases[] = {
        {"wheel prize", LobbyRewardShows::kWheelCollectTag, [&] { lobby->showGotZLPrise(103, 5, 3); },
         [](eng::Node* n) { return dynamic_cast<BackpackIcon*>(n) != nullptr; }, 1},
        {"new-player gift", LobbyRewardShows::kNewbieCollectTag,
         [&] {
             lobby->showGetNewPlayerGift({201, 202}, {1, 2});
         },
         [](eng::Node* n) { return n->getTag() >= LobbyRewardShows::kNewbieIconTag; }, 2},
        {"bought pack", LobbyRewardShows::kPackCollectTag, [&] { lobby->showBuyNewPlayerGift(2); },
         [](eng::Node* n) { return n->getName() == "packCannon" || n->getName() == "packBadge"; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        c.show();
        EXPECT_EQ(count([&](eng::Node* n) { return n->getTag() == c.collectTag; }), 1u);
        EXPECT_EQ(count(c.ofShow), c.nodes);
        auto* collect = lobby->getChildByTag(c.collectTag);
        ASSERT_NE(collect, nullptr);
        dynamic_cast<eng::MenuItem*>(collect->getChildren().at(0))->activate();
        run(0.7f);
        EXPECT_EQ(count([&](eng::Node* n) { return n->getTag() == c.collectTag; }), 0u);
        EXPECT_EQ(count(c.ofShow), 0u);
        EXPECT_FALSE(lobby->shows().getZheZhaoLayer()->isVisible());
    }
}

// The controller's answer to the new-player pack query: the lobby's gift shows half a second
// later while the lobby is open, or the panels due go on.
TEST_F(LobbyRewardShowsTest, ThePackQuerysReplyStartsTheLobbysShowsOrMovesThePanelsOn) {
    for (int id : {5, 201, 202}) addItem(id);
    auto* gift = new NewbieGiftCfg();
    gift->GiftID = 1;
    gift->ItemIDs = {201, 202};
    gift->ItemNums = {3, 4, 9};
    NewbieGift::getInstance()->adopt(gift);
    open();
    auto reply = [&](uint8_t kind, uint8_t state, uint32_t giftId, uint8_t first, uint8_t second) {
        NetCmd_NewPlayerGiftOfferReply r;
        r.kind = kind;
        r.state = state;
        r.giftId = giftId;
        r.firstFlag = first;
        r.secondFlag = second;
        const fake::Bytes body = bodyOf(r);
        MsgParam m{kUser, 0, body.data(), static_cast<int>(body.size()), hall};
        return ctr->onMessage(HallMsg::NewPlayerGiftOffer, m);
    };
    auto collect = [&](int tag) {
        auto* menu = lobby->getChildByTag(tag);
        ASSERT_NE(menu, nullptr);
        dynamic_cast<eng::MenuItem*>(menu->getChildren().at(0))->activate();
        run(0.6f);
    };
    // A bought pack (957: type 2) shows its cannon.
    EXPECT_TRUE(reply(1, 0, 957, 0, 0));
    run(0.45f);
    EXPECT_EQ(lobby->getChildByName("packCannon"), nullptr);
    run(0.1f);
    eng::Node* cannon = lobby->getChildByName("packCannon");
    ASSERT_NE(cannon, nullptr);
    EXPECT_STREQ(cannon->typeName(), "ShowCannonSprite");
    collect(LobbyRewardShows::kPackCollectTag);
    // The newbie gift of pack 956, item by item with its count.
    ctr->setIsPanelAppear("100000");
    EXPECT_TRUE(reply(1, 1, 956, 1, 1));
    run(0.55f);
    auto* second = dynamic_cast<BackpackIcon*>(lobby->getChildByTag(LobbyRewardShows::kNewbieIconTag + 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getCntL()->getString(), "4");
    EXPECT_EQ(lobby->getChildByTag(LobbyRewardShows::kNewbieIconTag + 2), nullptr);
    collect(LobbyRewardShows::kNewbieCollectTag);
    EXPECT_EQ(ctr->getIsPanelAppear(), "000000");
    // A gift not to be shown moves the panels on at once; a closed lobby shows nothing.
    ctr->setIsPanelAppear("100000");
    EXPECT_TRUE(reply(1, 1, 956, 0, 1));
    EXPECT_EQ(ctr->getIsPanelAppear(), "000000");
    lobby->deactivate();
    EXPECT_TRUE(reply(1, 0, 957, 0, 0));
    run(1);
    EXPECT_EQ(lobby->getChildByName("packCannon"), nullptr);
}

} // namespace
