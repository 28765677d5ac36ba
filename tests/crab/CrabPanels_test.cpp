// The crab bounty panel with its ticker of catches (44117) and the crab rules' walkthrough.
#include "crab/CrabTest.h"

#include "crab/CatchCrabRulePanel.h"
#include "crab/CrabXuanShangPanel.h"
#include "engine/graphics/Label.h"
#include "engine/menu/MenuItem.h"
#include "fishing/table/GameFishingLayer.h"

namespace fh_test {
namespace {

// Tests drive the panels from outside: a panel is opened through its normal opener, and server
// replies are built here as frames and delivered with push(), so they pass through the hall
// session's dispatch. The bounty pointer is looked up in the UI controller and stays null until a
// test opens the panel.
class CrabPanelsTest : public CrabTest {
protected:
    // Closing leaves the panel registered under its key, so a second call finds the same object
    // and the old pointer stays usable.
    CrabXuanShangPanel* openBounty() {
        CrabScreen::openBounty();
        bounty = ctr->find<CrabXuanShangPanel>(UILK_CrabXuanShangPanel);
        return bounty;
    }
    static CatchCrabPlayerInfo record(uint32_t user, const std::string& name, uint16_t room = 2) {
        CatchCrabPlayerInfo r;
        r.userId = user;
        r.sexCode = 12; // sex 2, VIP level 1
        r.hasHeadPicture = 0;
        r.nickName = name;
        r.room = room;
        r.itemId = 507;
        return r;
    }
    static fake::Bytes records(const std::vector<CatchCrabPlayerInfo>& list) {
        NetCmd_CatchCrabRecordsReply reply;
        reply.records = list;
        return wire::frameOf(reply, kMe);
    }
    CrabXuanShangPanel* bounty = nullptr;
};

TEST_F(CrabPanelsTest, EachOpeningAsksForTheCatchesAndTheTickerRollsThem) {
    ASSERT_NE(openBounty(), nullptr);
    // The request travels over loopback and arrives some frames later, hence the bounded wait.
    ASSERT_TRUE(until([&] { return server.count(HallMsg::CatchCrabRecords) == 1; }, 40));
    EXPECT_EQ(server.last(HallMsg::CatchCrabRecords).raw.size(), 14u);
    push(records({record(31, "alpha"), record(32, "beta", 5), record(33, "gamma", 9)}));
    ASSERT_EQ(bounty->getCells().size(), 3u);
    EXPECT_EQ(bounty->getCells().at(0)->getPositionY(), 40);
    EXPECT_EQ(bounty->getCells().at(1)->getPositionY(), -40);
    EXPECT_EQ(bounty->getCells().at(0)->getPlayer()->getUserId(), 31);
    // The one sexCode of 12 reaches the player split in two: 2 as the sex and 1 as the user type.
    EXPECT_EQ(bounty->getCells().at(0)->getPlayer()->getSex(), 2);
    EXPECT_EQ(bounty->getCells().at(0)->getPlayer()->getUserType(), 1);
    // A frame is 25 ms here. The roll swaps the first two cells: cell 1 rises from -40 to 40 and
    // cell 0 ends at -40.
    frames(100); // two and a half seconds: one roll
    EXPECT_EQ(bounty->getTickerIndex(), 1u);
    EXPECT_FLOAT_EQ(bounty->getCells().at(1)->getPositionY(), 40);
    EXPECT_FLOAT_EQ(bounty->getCells().at(0)->getPositionY(), -40);
    EXPECT_FLOAT_EQ(bounty->getCells().at(0)->getPositionX(), 1); // parked at the new index

    // Closing drops the cells; the next opening asks again and shows nothing of the last visit.
    bounty->closeBtnTouched(nullptr);
    frames(10);
    EXPECT_FALSE(bounty->isActivate());
    EXPECT_TRUE(bounty->getCells().empty());
    EXPECT_EQ(ctr->getLayerByKey(UILK_CrabXuanShangPanel), bounty);
    openBounty();
    ASSERT_TRUE(until([&] { return server.count(HallMsg::CatchCrabRecords) == 2; }, 40));
    // Checked before the second reply is pushed, so a cell kept from the first visit would show up
    // here.
    EXPECT_TRUE(bounty->getCells().empty());
    push(records({}));
    EXPECT_TRUE(bounty->getCells().empty());
}

TEST_F(CrabPanelsTest, AReplyWhoseCountIsLargerThanItsBodyIsDroppedWhole) {
    openBounty();
    push(records({record(31, "alpha")}));
    ASSERT_EQ(bounty->getCells().size(), 1u);
    // Two records announced, one sent; and a count near 2^32 that nothing may be sized by.
    for (uint32_t announced : {2u, 0xFFFFFFF0u}) {
        fake::Bytes frame = records({record(41, "hostile")});
        // The record count sits in bytes 15 to 18, low byte first: 2 becomes 02 00 00 00 and
        // 0xFFFFFFF0 becomes F0 FF FF FF.
        frame[15] = static_cast<uint8_t>(announced);
        frame[16] = static_cast<uint8_t>(announced >> 8);
        frame[17] = static_cast<uint8_t>(announced >> 16);
        frame[18] = static_cast<uint8_t>(announced >> 24);
        push(frame);
        ASSERT_EQ(bounty->getCells().size(), 1u);
        // The bad frame carries one record too, so the cell count alone can't tell the lists
        // apart; user 31 proves the old one was kept.
        EXPECT_EQ(bounty->getRecords().front().userId, 31u);
    }
    // A refusal shows its error text and leaves the ticker as it was.
    NetCmd_CatchCrabRecordsReply empty;
    // Code 7 marks the refusal. Its empty list must not clear the cells, unlike the empty list of
    // an accepted reply.
    push(wire::frameOf(empty, kMe, 7));
    EXPECT_FALSE(boxesInScene().empty());
    EXPECT_EQ(bounty->getCells().size(), 1u);
}

TEST_F(CrabPanelsTest, ANameIsCutByCharactersAndAnUnknownRoomHasNoName) {
    const std::string wide = "海底捞月的螃蟹猎人"; // 9 characters, 270 points at size 30
    // Each character is 30 points wide, so 90 points hold exactly three of them.
    const std::string cut = CrabXSLMsgCell::fitName(wide, 90);
    EXPECT_EQ(cut, "海底捞");
    EXPECT_EQ(CrabXSLMsgCell::fitName("abc", 90), "abc");
    EXPECT_EQ(CrabXSLMsgCell::roomName(5), "哪吒闹海");
    EXPECT_EQ(CrabXSLMsgCell::roomName(6), "");
    EXPECT_EQ(CrabXSLMsgCell::roomName(0), "");
}

TEST_F(CrabPanelsTest, TheTablesCrabButtonOpensTheBountyAndGoCatchOpensTheCrabScreen) {
    SCList::getConfigByName("isOpenCatchCrab")->scValue = "1";
    GameFishingLayer* table = GameFishingLayer::create();
    ASSERT_NE(table, nullptr);
    ctr->insertLayerToScene(UILK_GameFishingLayer, table, 0);
    // This type must travel from the table through the bounty panel to the crab screen, where it
    // is checked at the end.
    table->setRoomType(3);
    table->setVisible(true);
    table->getCrabBtn()->activate();
    bounty = ctr->find<CrabXuanShangPanel>(UILK_CrabXuanShangPanel);
    ASSERT_NE(bounty, nullptr);
    EXPECT_TRUE(bounty->isActivate());
    bounty->goCatchTouched(nullptr);
    frames(10);
    EXPECT_FALSE(bounty->isActivate());
    auto* crab = ctr->find<CatchCrabLayer>(UILK_CatchCrabLayer);
    ASSERT_NE(crab, nullptr);
    EXPECT_TRUE(crab->isActivate());
    EXPECT_EQ(crab->getRoomType(), 3);
    EXPECT_FALSE(table->isVisible());
}

TEST_F(CrabPanelsTest, TheRulesOpenOnceAndAnyFourTouchesWalkThroughThem) {
    // SetUp stores true, which keeps the walkthrough out of the other crab tests.
    eng::UserDefault::getInstance()->setBoolForKey("isShowCatchCrabRule", false);
    openCrab();
    auto* rules = ctr->find<CatchCrabRulePanel>(UILK_CatchCrabRulePanel);
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->isActivate());
    // getStep() runs one ahead of the step on screen. Three touches take it from 2 to 5 with step
    // 4 showing, and the fourth touch closes the panel.
    EXPECT_EQ(rules->getStep(), 2); // step 1 shown
    EXPECT_FLOAT_EQ(crab->getLauncher()->getPositionX(), 640);
    for (CatchCrabItem* tile : crab->getUseItemArray()) EXPECT_TRUE(tile->isVisible());
    // The controller drops the panel after the last touch; this reference keeps it alive for the
    // isActivate() check that follows.
    eng::RefPtr<CatchCrabRulePanel> keep(rules);
    for (int touch = 1; touch <= 3; ++touch) {
        tap(10.f * static_cast<float>(touch), 700);
        EXPECT_EQ(rules->getStep(), 2 + touch);
    }
    EXPECT_FLOAT_EQ(rules->getArrow()->getRotation(), -30); // step 4
    tap(640, 360);
    frames(2);
    EXPECT_FALSE(rules->isActivate());
    EXPECT_EQ(ctr->getLayerByKey(UILK_CatchCrabRulePanel), nullptr);
    // Not again on the next opening.
    crab->backBtnTouched(nullptr);
    openCrab();
    EXPECT_EQ(ctr->getLayerByKey(UILK_CatchCrabRulePanel), nullptr);
}

} // namespace
} // namespace fh_test
