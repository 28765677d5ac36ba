// The crab screen: its openers, the hook order, the pulling, the 27-byte report, the caught and
// the escaped answer through the hall session, the daily limit across midnight and the ropes.
#include "crab/CrabTest.h"

#include "crab/CrabDailyLimit.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/ListView.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/msg/PlayerMsgs.h"

namespace fh_test {
namespace {

// Adds nothing to the base; it gives the cases below a suite name of their own.
class CatchCrabLayerTest : public CrabTest {};

// Builds the server's answer as a complete frame addressed to kMe. In the cases below result 1 is
// a catch and 0 an escape, while a status other than 0 marks a refusal. The count and the diamonds
// are the totals after the attempt, not differences.
fake::Bytes reply(uint32_t rope, uint8_t result, uint32_t count, uint32_t diamonds, uint32_t status = 0) {
    NetCmd_CatchCrabReply r;
    r.ropeId = rope;
    r.result = result;
    r.ropeCount = count;
    r.diamonds = diamonds;
    return wire::frameOf(r, CrabTest::kMe, status);
}

TEST_F(CatchCrabLayerTest, EveryOpenerBuildsOneScreenOverTheHiddenTableWithItsRoom) {
    GameFishingLayer* table = GameFishingLayer::create();
    ASSERT_NE(table, nullptr);
    ctr->insertLayerToScene(UILK_GameFishingLayer, table, 0);
    // Set before the screen opens, because the opener called without an argument takes its room
    // from the table.
    table->setRoomType(2);
    table->setVisible(true);
    ASSERT_NE(CrabScreen::openOverTable(), nullptr);
    CatchCrabLayer* first = ctr->find<CatchCrabLayer>(UILK_CatchCrabLayer);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(table->isVisible());
    EXPECT_TRUE(first->isActivate());
    EXPECT_EQ(first->getRoomType(), 2);
    EXPECT_EQ(first->getChosenRope(), 805); // room 2's default rope
    EXPECT_EQ(first->getUseItemArray().size(), 4u);

    first->backBtnTouched(nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_FALSE(first->isActivate());
    EXPECT_EQ(ctr->getLayerByKey(UILK_CatchCrabLayer), first); // kept, hidden

    // An explicit room wins over the table's room 2. The kept screen is reused, so its tiles and
    // its chosen rope have to be rebuilt for the new room: four tiles become five and rope 805
    // becomes 807.
    CrabScreen::openOverTable(4);
    EXPECT_EQ(ctr->find<CatchCrabLayer>(UILK_CatchCrabLayer), first);
    EXPECT_EQ(first->getRoomType(), 4);
    EXPECT_EQ(first->getUseItemArray().size(), 5u);
    EXPECT_EQ(first->getChosenRope(), 807);
}

TEST_F(CatchCrabLayerTest, TheHookTakesTheLowestCrabFirstAndAtOneHeightTheEarlierOne) {
    ASSERT_NE(openCrab(), nullptr);
    // The room must start without crabs, or one from a wave could be hooked in place of those
    // placed here.
    ASSERT_TRUE(crab->getCrabs().empty());
    CrabItem* high = standingCrab(640, 400);
    // Placed 10 points to the side of the other crab, yet it is the one hooked: height decides,
    // and 285 is below 400.
    CrabItem* low = standingCrab(650, 285);
    ASSERT_TRUE(high && low);
    throwChain();
    EXPECT_EQ(crab->getHookedCrab(), low);
    EXPECT_FALSE(crab->getHook()->isVisible());
    EXPECT_TRUE(crab->getPullBackBtn()->isEnabled());
    EXPECT_FALSE(crab->getShotBtn()->isVisible());
    // Every other crab runs off the screen.
    EXPECT_FALSE(crab->getCrabs().contains(low));
    EXPECT_NE(high->getActionByTag(CatchCrabLayer::kWalkTag), nullptr);

    // Leaving clears the crabs and the hooked one, so the second half starts from an empty screen.
    crab->backBtnTouched(nullptr);
    openCrab();
    // Both crabs stand on the same spot, which leaves the order in which they were added as the
    // sole difference.
    CrabItem* earlier = standingCrab(640, 400);
    CrabItem* later = standingCrab(640, 400);
    ASSERT_TRUE(earlier && later);
    throwChain();
    EXPECT_EQ(crab->getHookedCrab(), earlier);
}

TEST_F(CatchCrabLayerTest, AChainThatMeetsNoCrabComesBackAndCostsNothing) {
    openCrab();
    standingCrab(200, 285); // far from the launcher
    throwChain();
    EXPECT_FALSE(crab->getIsSuoLianFaShe());
    EXPECT_EQ(crab->getHookedCrab(), nullptr);
    EXPECT_TRUE(crab->getShotBtn()->isVisible());
    // Long enough for a report to show up if the miss had started one. At 200 frames for 5 s,
    // these 300 frames are 7.5 s.
    frames(300);
    EXPECT_EQ(server.count(HallMsg::CatchCrab), 0);
    EXPECT_EQ(CrabDailyLimit::count(), 0);
}

TEST_F(CatchCrabLayerTest, PressesWithinOneTickCountOnceAndTheReportIsTwentySevenBytes) {
    openCrab();
    CrabItem* c = standingCrab(640, 285);
    ASSERT_NE(c, nullptr);
    // Read while the crab stands free, for use in the expected report further down.
    const int crabItem = c->getItemId();
    throwChain();
    ASSERT_EQ(crab->getHookedCrab(), c);
    EXPECT_EQ(crab->getPullTarget(), 30);
    // Three presses before one tick count once.
    crab->pullBackTouched(nullptr);
    crab->pullBackTouched(nullptr);
    // The third press, followed by the tick that takes all three as one. The five calls in the
    // loop below then bring the count from 1 to 6.
    pullOnce();
    EXPECT_EQ(crab->getPullCount(), 1);
    for (int i = 0; i < 5; ++i) pullOnce();
    ASSERT_EQ(crab->getPullCount(), 6);
    // Lets the movement of the last pull run out, so that the height stored next is one at rest.
    frames(6);
    const float crabY = c->getPositionY();
    frames(10); // no press: the count and the crab stay
    EXPECT_EQ(crab->getPullCount(), 6);
    EXPECT_FLOAT_EQ(c->getPositionY(), crabY);
    EXPECT_FLOAT_EQ(crab->getProgress()->getPercentage(), 20.f); // 6 of 30

    // Despite its name this value moves on as crabs are created. It is read after the crab was
    // placed, so it holds the id of the newest one, which the report carries.
    const uint32_t counter = CatchCrabLayer::CRAB_START_ID;
    // The report is sent without a further call from here: the pull runs out by itself while the
    // frames pass. The 400 limits the wait, so a missing report fails the case instead of hanging
    // it.
    ASSERT_TRUE(until([&] { return server.count(HallMsg::CatchCrab) == 1; }, 400));
    // clang-format off
    const fake::Bytes expected = {
        27, 0, 0, 0,                                                        // length
        0x46, 0xAC,                                                         // 44102
        static_cast<uint8_t>(kMe & 0xFF), static_cast<uint8_t>(kMe >> 8), 0, 0,  // user
        0, 0, 0, 0,                                                         // status
        static_cast<uint8_t>(counter), static_cast<uint8_t>(counter >> 8), static_cast<uint8_t>(counter >> 16),
        static_cast<uint8_t>(counter >> 24),              // the newest crab's id
        0x23, 0x03, 0, 0,                                 // rope 803, room 1's default
        static_cast<uint8_t>(crabItem), static_cast<uint8_t>(crabItem >> 8), 0, 0,  // the hooked crab
        20,                                               // the bar's percentage
    };
    // clang-format on
    EXPECT_EQ(server.last(HallMsg::CatchCrab).raw, expected);
    // Six pulls made one report, and the report is what the daily limit counts, not the presses.
    EXPECT_EQ(CrabDailyLimit::count(), 1);
}

TEST_F(CatchCrabLayerTest, ACaughtCrabJumpsIntoTheStripAndTheServersCountsAreShown) {
    // The rope is put in the backpack before the screen opens, so that the launcher shows "x1"
    // from the start.
    Player::currentPlayer()->addBackpackNewsToVec(803, 1, 0, 0, 0);
    openCrab();
    EXPECT_EQ(crab->getRopeCountLabel()->getString(), "x1");
    CrabItem* c = standingCrab(640, 285);
    throwChain();
    ASSERT_TRUE(until([&] { return server.count(HallMsg::CatchCrab) == 1; }, 400));
    // A catch that leaves no rope and 470 diamonds. The backpack and the player's diamonds take
    // these figures as they stand, so the one rope drops to 0.
    push(reply(803, 1, 0, 470));
    EXPECT_FALSE(crab->getProgressBg()->isVisible());
    EXPECT_EQ(crab->getDiamondLabel()->getString(), "470");
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 470);
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(803), 0);
    // No rope left: the launcher shows the diamond mark and the price.
    EXPECT_TRUE(crab->getRopeDiamondMark()->isVisible());
    EXPECT_EQ(crab->getRopePriceLabel()->getString(), "50");
    EXPECT_EQ(crab->getRopeCountLabel()->getString(), "");
    // Time for the jump to end. After it the strip holds the crab and the launcher is free for the
    // next throw.
    frames(30);
    ASSERT_EQ(crab->getCatchStrip()->getItemCount(), 1u);
    // The same node has moved into the strip's entry; no copy was made for it.
    EXPECT_EQ(c->getParent(), crab->getCatchStrip()->getItem(0));
    EXPECT_EQ(crab->getHookedCrab(), nullptr);
    EXPECT_FALSE(crab->getIsSuoLianFaShe());
    EXPECT_TRUE(crab->getShotBtn()->isVisible());
}

TEST_F(CatchCrabLayerTest, AnEscapedCrabRunsOffAndARefusalShowsItsTextWithoutCharging) {
    openCrab();
    // The reference keeps the crab alive after the screen lets go of it, so that its parent can
    // still be asked for once it has run off.
    eng::RefPtr<CrabItem> c(standingCrab(640, 285));
    throwChain();
    ASSERT_TRUE(until([&] { return server.count(HallMsg::CatchCrab) == 1; }, 400));
    push(reply(803, 0, 2, 490));
    EXPECT_EQ(crab->getHookedCrab(), nullptr);
    // An escaped crab goes back into the list of free crabs, and from there it walks off like the
    // others.
    EXPECT_TRUE(crab->getCrabs().contains(c.get()));
    EXPECT_EQ(crab->getDiamondLabel()->getString(), "490");
    EXPECT_EQ(crab->getCatchStrip()->getItemCount(), 0u);
    // The escape has to be over before the next throw, since the same launcher and hook are used
    // again below.
    frames(120); // it runs off and leaves; a new wave walks in
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_TRUE(crab->getShotBtn()->isVisible());
    EXPECT_FALSE(crab->getIsSuoLianFaShe());

    // Refused for diamonds: the crab runs off, the shortage text offers the shop, nothing changes.
    c = standingCrab(640, 285);
    throwChain();
    ASSERT_EQ(crab->getHookedCrab(), c.get());
    ASSERT_TRUE(until([&] { return server.count(HallMsg::CatchCrab) == 2; }, 400));
    // The body says 0 diamonds, but with a status other than 0 it must not be applied. The 490
    // from the previous answer therefore still stands at the end.
    push(reply(0, 0, 0, 0, 9124));
    EXPECT_EQ(crab->getHookedCrab(), nullptr);
    EXPECT_TRUE(crab->getShotBtn()->isVisible());
    EXPECT_EQ(lastBoxText(), "亲，你的钻石不足，是否先去补充一下？");
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 490);
}

TEST_F(CatchCrabLayerTest, OnlyABodilessMoneyPushOrReplyStopsAtTheScreen) {
    openCrab();
    NetCmd_MoneyRefresh money;
    money.diamonds = 321;
    // One body serves each row that has one, including the message that does not belong to the
    // screen. There the 321 must not reach the player.
    const fake::Bytes moneyBody = bodyOf(money);
    struct Case {
        int id;
        uint32_t status;
        bool withBody;
        bool consumed;
        bool errorBox;
    } cases[] = {
        {HallMsg::MoneyRefresh, 0, false, true, false}, // empty: consumed, nothing changes
        {HallMsg::MoneyRefresh, 0, true, false, false}, // read, and later listeners read it too
        {HallMsg::MoneyRefresh, 5, false, false, true},
        {HallMsg::CatchCrab, 0, false, true, false},
        {HallMsg::CatchCrab, 5, false, false, true},
        {HallMsg::CatchCrabRecords, 0, true, false, false}, // not the screen's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " status " + std::to_string(c.status));
        // Boxes of the previous row are closed first, so a box found below was raised by this row.
        closeMessageBoxes();
        // Reset for each row, so that 321 can only come from a body read in the same round and 500
        // means nothing was read.
        Player::currentPlayer()->setDimondNum(500);
        // A row without a body still passes the pointer and sets the length to 0, so it is the
        // length that tells the handler there is nothing to read.
        MsgParam param{kMe, c.status, moneyBody.data(), c.withBody ? static_cast<int>(moneyBody.size()) : 0, hall};
        EXPECT_EQ(crab->onMessage(c.id, param), c.consumed);
        EXPECT_EQ(!boxesInScene().empty(), c.errorBox);
        const bool read = c.id == HallMsg::MoneyRefresh && c.withBody;
        EXPECT_EQ(Player::currentPlayer()->getDimondNum(), read ? 321 : 500);
    }
}

TEST_F(CatchCrabLayerTest, LeavingDuringThePullSendsNothingAndRemovesTheCrab) {
    openCrab();
    CrabItem* c = standingCrab(640, 285);
    // Holds the crab past its removal from the screen; without it the parent check at the end
    // could read a freed node.
    eng::RefPtr<CrabItem> keep(c);
    throwChain();
    ASSERT_EQ(crab->getHookedCrab(), c);
    crab->backBtnTouched(nullptr);
    // The other cases wait up to 400 frames for a report, so the same span without one shows that
    // leaving ended the pull.
    frames(400);
    EXPECT_EQ(server.count(HallMsg::CatchCrab), 0);
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_TRUE(crab->getCrabs().empty());
}

TEST_F(CatchCrabLayerTest, TooFewDiamondsForARopeNotOwnedRefusesTheLaunch) {
    // One diamond short of the price of 50, and no rope owned, so neither way of paying is open.
    Player::currentPlayer()->setDimondNum(49);
    openCrab();
    crab->shotTouched(nullptr);
    EXPECT_FALSE(crab->getIsSuoLianFaShe());
    EXPECT_EQ(lastBoxText(), "亲，你的钻石不足50，是否先去补充一下？");
    // Owning the rope is enough.
    closeMessageBoxes();
    // The diamonds stay at 49, which shows that an owned rope lifts the price check altogether.
    Player::currentPlayer()->addBackpackNewsToVec(803, 1, 0, 0, 0);
    crab->shotTouched(nullptr);
    EXPECT_TRUE(crab->getIsSuoLianFaShe());
}

TEST_F(CatchCrabLayerTest, TheDayCounterStartsAgainAfterMidnight) {
    // The limit refuses a count above the maximum, not one equal to it. With 0, a count of 0
    // passes and a count of 1 is refused.
    SCList::getConfigByName("CatchCrabMaxTime")->scValue = "0";
    const time_t evening = localSeconds(2026, 12, 29, 23, 59, 0);
    // The clock is set before the screen opens, so that each read of the day in this case falls on
    // the chosen evening.
    eng::Clock::setMillis(static_cast<int64_t>(evening) * 1000);
    openCrab();
    // With a maximum of 0 the first attempt of the day passes ...
    standingCrab(640, 285);
    throwChain();
    ASSERT_NE(crab->getHookedCrab(), nullptr);
    ASSERT_TRUE(until([&] { return server.count(HallMsg::CatchCrab) == 1; }, 400));
    push(reply(803, 0, 0, 450));
    // The crab must be gone and the launcher free again; otherwise the next shot could fail for a
    // reason other than the limit.
    frames(120);
    EXPECT_EQ(CrabDailyLimit::count(), 1);
    // ... the next one is refused with the limit text,
    crab->shotTouched(nullptr);
    EXPECT_FALSE(crab->getIsSuoLianFaShe());
    EXPECT_FALSE(boxesInScene().empty());
    closeMessageBoxes();
    // and after midnight the count starts again.
    eng::Clock::setMillis(static_cast<int64_t>(evening + 90) * 1000);
    // The clock now stands 90 s after 23:59:00, at 00:00:30 of the next day, so the stored count
    // no longer applies.
    crab->shotTouched(nullptr);
    EXPECT_TRUE(crab->getIsSuoLianFaShe());
    // Still 0 although the chain is out: a launch checks the limit, and the count rises with the
    // report.
    EXPECT_EQ(CrabDailyLimit::count(), 0);
}

TEST_F(CatchCrabLayerTest, TheDailyCounterTakesTheDayOfEachStep) {
    // Each step: seconds after 23:59:00, whether the launch is checked or an attempt reported,
    // and what follows.
    struct Step {
        int at;
        bool report;
        bool allowed;
        int countAfter;
    };
    // With a maximum of 1 two attempts pass: the checks see counts of 0 and 1, and the third check
    // sees 2 and is refused.
    SCList::getConfigByName("CatchCrabMaxTime")->scValue = "1";
    const time_t evening = localSeconds(2026, 12, 29, 23, 59, 0);
    const Step steps[] = {
        {0, false, true, 0},                         // nothing stored: the day opens at 0
        {1, true, true, 1},    {2, false, true, 1},  // a count equal to the maximum still passes
        {3, true, true, 2},    {4, false, false, 2}, // above it: refused
        {50, false, false, 2}, {59, false, false, 2},
        {61, true, true, 1}, // reported just after midnight: the new day opens at 1
        {62, false, true, 1},
    };
    for (const Step& s : steps) {
        eng::Clock::setMillis(static_cast<int64_t>(evening + s.at) * 1000);
        // A report counts without asking whether it is allowed, so the allowed value of such a
        // step is not compared.
        if (s.report) {
            CrabDailyLimit::countAttempt();
        } else {
            EXPECT_EQ(CrabDailyLimit::mayLaunch(), s.allowed) << "at +" << s.at;
        }
        // Checked after both kinds of step. After a launch check it shows that asking alone leaves
        // the count as it was.
        EXPECT_EQ(CrabDailyLimit::count(), s.countAfter) << "at +" << s.at;
    }
    EXPECT_EQ(CrabDailyLimit::keyOf("hasCatchCrabTime"), "4711-hasCatchCrabTime");
    SCList::getConfigByName("CatchCrabMaxTime")->scValue = "";
    EXPECT_EQ(CrabDailyLimit::maxPerDay(), 99999);
    // Text that is not a number gives 0. By the rule above that still lets the first attempt of a
    // day through.
    SCList::getConfigByName("CatchCrabMaxTime")->scValue = "x";
    EXPECT_EQ(CrabDailyLimit::maxPerDay(), 0);
}

TEST_F(CatchCrabLayerTest, TheChosenRopesTileIsDisabledAndAnotherTileChoosesItsRope) {
    // Added before the screen opens so that the tile shows it. Rope 803 stays unowned, which is
    // why its tile shows a price where this one shows a count.
    Player::currentPlayer()->addBackpackNewsToVec(804, 3, 0, 0, 0);
    openCrab();
    CatchCrabItem* chosen = crab->tileOf(803);
    CatchCrabItem* other = crab->tileOf(804);
    ASSERT_TRUE(chosen && other);
    EXPECT_FALSE(chosen->isEnabled());
    EXPECT_TRUE(other->isEnabled());
    EXPECT_EQ(other->getCountLabel()->getString(), "x3");
    EXPECT_EQ(chosen->getPriceLabel()->getString(), "50");
    // Runs the tile's own callback, as a tap on it would. The choice must enable the old tile and
    // disable the new one.
    other->activate();
    EXPECT_EQ(crab->getChosenRope(), 804);
    EXPECT_EQ(crab->getRopeCountLabel()->getString(), "x3");
    EXPECT_TRUE(chosen->isEnabled());
    EXPECT_FALSE(other->isEnabled());
    EXPECT_FALSE(other->isVisible()); // the tiles fold away after a choice
    // The next visit to the room chooses its default rope again and shows its count as it is now.
    crab->backBtnTouched(nullptr);
    openCrab();
    ASSERT_EQ(crab->getChosenRope(), 803);
    EXPECT_EQ(crab->getRopePriceLabel()->getString(), "50");
    crab->backBtnTouched(nullptr);
    // The count changes while the screen is hidden. The reused screen has to read the backpack
    // again on opening to show "x2".
    Player::currentPlayer()->addBackpackNewsToVec(803, 2, 0, 0, 0);
    openCrab();
    EXPECT_EQ(crab->getRopeCountLabel()->getString(), "x2");
    EXPECT_FALSE(crab->getRopeDiamondMark()->isVisible());
    // A room without ropes fires rope 803 and its launcher shows no tiles.
    crab->backBtnTouched(nullptr);
    openCrab(7);
    EXPECT_EQ(crab->getChosenRope(), 803);
    EXPECT_TRUE(crab->getUseItemArray().empty());
}

TEST_F(CatchCrabLayerTest, WavesDrawFromTheSeededSourceAndCrabIdsCountUp) {
    openCrab(kRoomWithCrabs);
    // Opening the room has already drawn a wave, so the crabs are counted without running a frame.
    const size_t first = crab->getCrabs().size();
    // The first wave: three kind-2 and seven kind-1 crabs, all rows of room 13 present.
    EXPECT_EQ(first, 10u);
    // Ids are given out in order, so the last crab of the wave holds the newest one.
    const uint32_t newest = CatchCrabLayer::CRAB_START_ID;
    EXPECT_EQ(crab->getCrabs().back()->getCrabId(), static_cast<int>(newest));
    for (CrabItem* c : crab->getCrabs()) {
        // The accepted item ids are three neighbours, repeated every 18 from 507 on. For example
        // 526 gives 19 % 18 = 1 and passes, while 510 gives 3 and fails.
        const int base = (c->getItemId() - 507) % 18;
        EXPECT_TRUE(base == 0 || base == 1 || base == 2) << c->getItemId();
        EXPECT_FLOAT_EQ(c->getRotation(), -90);
    }
    // The same seed draws the same wave.
    std::vector<int> ids;
    for (CrabItem* c : crab->getCrabs()) ids.push_back(c->getItemId());
    crab->backBtnTouched(nullptr);
    // Seeded before the screen opens, because the wave is drawn during opening. The value has to
    // be the seed the first wave started from, or the two lists differ.
    eng::Random::seed(20261229);
    openCrab(kRoomWithCrabs);
    std::vector<int> again;
    for (CrabItem* c : crab->getCrabs()) again.push_back(c->getItemId());
    EXPECT_EQ(again, ids);
    // The random draws repeat but the ids do not: the counter runs on across visits, so the new
    // wave starts one above the last id of the old one.
    EXPECT_EQ(crab->getCrabs().front()->getCrabId(), static_cast<int>(newest) + 1);
}

TEST_F(CatchCrabLayerTest, TheLauncherStopsAtTheEdgesAndNotWhileTheChainIsOut) {
    openCrab();
    eng::MenuItemSprite* launcher = crab->getLauncher();
    const eng::Vec2 left = crab->getLeftBtn()->getPosition();
    // The launcher moves for as long as the button is held, so the touch is begun here and ended
    // after the frames have run. Positions are converted because touches arrive in screen
    // coordinates.
    director->getEventDispatcher()->injectTouchBegan(1, crab->convertToWorldSpace(left));
    // Unchecked, this would carry the launcher 1500 points, more than the width of the screen, so
    // the 340 below is the left stop and not a point on the way.
    frames(200); // 5 s at 300 points a second
    EXPECT_FLOAT_EQ(launcher->getPositionX(), 340);
    director->getEventDispatcher()->injectTouchEnded(1, crab->convertToWorldSpace(left));
    EXPECT_EQ(crab->getMoveStep(), 0);
    // The chain goes out first, and then a second touch holds the right button.
    crab->shotTouched(nullptr);
    const eng::Vec2 right = crab->getRightBtn()->getPosition();
    director->getEventDispatcher()->injectTouchBegan(2, crab->convertToWorldSpace(right));
    // At the same speed 4 frames are 0.1 s, or 30 points. A launcher that still obeyed the button
    // would stand at 370.
    frames(4);
    EXPECT_FLOAT_EQ(launcher->getPositionX(), 340);
}

} // namespace
} // namespace fh_test
