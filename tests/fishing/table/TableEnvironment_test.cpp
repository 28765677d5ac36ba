// The table fitted to the room kind it is entered with, and the match clock and captions of the
// match rooms.
#include "TableFixture.h"

#include "data/NewRoomConfig.h"
#include "data/SCConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "fishing/table/GameFishingLayer.h"
#include "fishing/table/TableItemButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These tests write rows and switches into the shared config lists, call the table's room and
// clock methods directly, and then read back visibility, positions and label texts. The fit
// depends on state set beforehand: rows and the switch first, then a built table, its seat and
// room type, and last setRoomEnvironmentByRoomType. The clock tests advance time only through
// step(), with 40 steps to the second.
constexpr int kMe = 7001;

class TableEnvironmentTest : public fh_test::TableFixture<> {
protected:
    TableEnvironmentTest() : TableFixture(kMe) {}

    // The base set-up comes first because it resets the config tables and adds the item rows,
    // without which the new table would have no item buttons.
    void SetUp() override {
        TableFixture::SetUp();
        buildTable();
    }

    static void addRoomRow(int roomType, std::vector<int> items, int shootType, const std::string& name) {
        auto* row = new NewRoomConfig();
        row->RoomId = roomType;
        row->OnlineId = 1;
        row->AllowItem = std::move(items);
        row->ShootType = shootType;
        row->Name = name;
        NewRoomList::getInstance()->adopt(row);
    }
    static void setSwitch(const char* name, const char* value) { SCList::getConfigByName(name)->scValue = value; }

    // Which of the environment's buttons and boxes show, in a fixed order.
    std::string shown() const {
        // The order here is the order of the words in the expected strings, so moving an entry
        // means rewriting them.
        const std::pair<const char*, eng::Node*> nodes[] = {
            {"shop", table->getShopBtn()},      {"chat", table->getTalkBtn()},
            {"auto", table->getTuoguanBtn()},   {"conch", table->getHjhlBtn()},
            {"menu", table->getSsdwBtn()},      {"lock", table->getJmzbBtn()},
            {"aim", table->getZmzxBtn()},       {"shots", table->getRemainBulletBg()},
            {"crab", table->getCrabBtn()},      {"treasure", table->getLuckyBoxBtn()},
            {"match", table->getMatchInfoBg()}, {"clock", table->getMatchTimeBg()},
        };
        std::string out;
        for (const auto& n : nodes) {
            // A button that was never built (null) counts as hidden, so the two can't be told
            // apart in the result.
            if (n.second && n.second->isVisible()) out += std::string(out.empty() ? "" : " ") + n.first;
        }
        return out;
    }
};

TEST_F(TableEnvironmentTest, EachRoomKindShowsItsButtons) {
    // With these items allowed, room 21 shows the item menu and the aim button but neither conch
    // nor lock; item 203 in room 31 brings the conch alone.
    addRoomRow(21, {202, 204}, 0, "周赛");
    addRoomRow(31, {203}, 1, "金币赛");
    struct Case {
        int roomType;
        const char* hds;
        const char* expected;
    } cases[] = {
        {13, "0", "shop chat auto conch menu lock aim"},
        {2, "01", "shop chat auto conch menu lock aim treasure"}, // the treasure switch is a number
        {21, "1", "chat menu aim match clock"},
        {31, "1", "shop chat auto conch treasure match clock"},
    };
    for (const Case& c : cases) {
        setSwitch("isOpenHDS", "0"); // the treasure button is built hidden
        buildTable();
        // The switch changes only after the build, so a treasure button that shows must have been
        // turned on by the fit itself.
        setSwitch("isOpenHDS", c.hds);
        table->setRoomType(c.roomType);
        table->setRoomEnvironmentByRoomType(static_cast<RoomType>(c.roomType));
        EXPECT_EQ(shown(), c.expected) << c.roomType;
        // The shop is the first name in the list, so finding it at position 0 means the shop
        // button is expected; for room 21 the search finds nothing and the flag must be false.
        EXPECT_EQ(table->getIsSCisVisible(), std::string(c.expected).find("shop") == 0) << c.roomType;
    }
    // The last match room names itself; a room that shoots keeps chat in its usual place.
    EXPECT_EQ(table->getMatchNameL()->getString(), "金币赛");
    EXPECT_FLOAT_EQ(table->getTalkBtn()->getPositionY(), 720 / 2 - 20);
    buildTable();
    // Room 21 still has its row from above, with shoot type 0; on a fresh table chat ends at 450
    // instead of the 340 of room 31.
    table->setRoomType(21);
    table->setRoomEnvironmentByRoomType(static_cast<RoomType>(21));
    EXPECT_FLOAT_EQ(table->getTalkBtn()->getPositionY(), 720 / 2 + 90);
    EXPECT_FALSE(table->getIsTGisVisible());
}

TEST_F(TableEnvironmentTest, AMatchRoomWithoutARowKeepsItsButtons) {
    table->setRoomType(22);
    // Taken after the room type is set, so only the fit could make a difference; no row was added
    // for room 22.
    const std::string before = shown();
    table->setRoomEnvironmentByRoomType(static_cast<RoomType>(22));
    EXPECT_EQ(shown(), before);
}

TEST_F(TableEnvironmentTest, TheItemButtonsSitAtTheBottomCentreByMySeat) {
    addRoomRow(21, {203}, 0, "x"); // the conch without the item menu
    struct Case {
        int serverSeat, roomType;
        float conchX, menuX;
    } cases[] = {
        {3, 1, 640 - 40, 640 + 50}, // screen seat 3
        {4, 21, 640 + 50, -1},      // screen seat 4, the item menu hidden: the conch takes its place
    };
    for (const Case& c : cases) {
        buildTable();
        // The seat has to be set before the fit, which picks the conch's place by it: 600 for seat
        // 3, 690 for seat 4 without the menu.
        table->setServerPostion(c.serverSeat);
        table->setRoomType(c.roomType);
        table->setRoomEnvironmentByRoomType(static_cast<RoomType>(c.roomType));
        ASSERT_NE(table->getHjhlBtn(), nullptr);
        EXPECT_EQ(table->getHjhlBtn()->getPosition(), eng::Vec2(c.conchX, 40)) << c.serverSeat;
        // A menuX of -1 marks a hidden item menu, whose position is not checked.
        if (c.menuX >= 0) {
            EXPECT_EQ(table->getSsdwBtn()->getPosition(), eng::Vec2(c.menuX, 40));
        }
    }
    // Seat 4 with the item menu shown: the conch keeps where it was.
    buildTable();
    table->setServerPostion(4);
    // Read after the seat is set, so a move made by the seat change itself would not count.
    const eng::Vec2 before = table->getHjhlBtn()->getPosition();
    table->setRoomEnvironmentByRoomType(static_cast<RoomType>(1));
    EXPECT_EQ(table->getHjhlBtn()->getPosition(), before);
}

TEST_F(TableEnvironmentTest, TheMatchClockShowsMinutesAndSecondsAndTicksOnceASecond) {
    openAt(3, 21);
    // A negative time is held at zero.
    table->setMatchTime(-5, false);
    EXPECT_EQ(table->getMatchTimeL()->getString(), "00:00");
    EXPECT_EQ(table->getMatchSeconds(), 0);
    EXPECT_TRUE(table->getMatchTimeBg()->isVisible());
    step(80);
    EXPECT_EQ(table->getMatchTimeL()->getString(), "00:00"); // no seconds, no ticks

    table->setMatchTime(125, true);
    EXPECT_EQ(table->getMatchTimeL()->getString(), "02:05");
    // Started with true, the clock counts while its box is hidden; startMatchRunning shows the
    // box.
    EXPECT_FALSE(table->getMatchTimeBg()->isVisible());
    step(1); // the first tick at once
    EXPECT_EQ(table->getMatchSeconds(), 124);
    // Together with the step before, 381 steps: ticks fall on steps 1, 41 and so on to 361, ten in
    // all, so 125 becomes 115. Stopping 20 steps short keeps the check half a second away from the
    // next tick.
    step(40 * 10 - 20);
    EXPECT_EQ(table->getMatchSeconds(), 115);
    EXPECT_EQ(table->getMatchTimeL()->getString(), "01:55");
    step(40 * 120); // ends with the last of its 125 ticks
    EXPECT_FALSE(table->getIsShotEnabled());
    EXPECT_EQ(table->getStartS()->getPictureName(), "font_match_endgame.png");

    table->setMatchTime(12 * 60 + 5, false); // minutes are not padded further
    EXPECT_EQ(table->getMatchTimeL()->getString(), "012:05");
}

TEST_F(TableEnvironmentTest, TheMatchCaptionsStartRunAndFade) {
    openAt(3, 21);
    // One second is used up by the first tick, which ends the match and turns shooting off, so the
    // later check proves that startMatchRunning turns it on again.
    table->setMatchTime(1, true);
    step(2);
    ASSERT_FALSE(table->getIsShotEnabled());
    table->showMatchStartCaption();
    EXPECT_EQ(table->getStartS()->getPictureName(), "font_match_start.png");
    EXPECT_FLOAT_EQ(table->getStartS()->getScale(), 0);
    table->startMatchRunning();
    EXPECT_TRUE(table->getIsShotEnabled());
    EXPECT_TRUE(table->getMatchTimeBg()->isVisible());
    // Sets the full size by hand, since the caption starts at scale 0 and no steps have run to let
    // it grow.
    table->getStartS()->setScale(1);
    table->fadeMatchCaption();
    // Half a second, by which time the fade must be complete.
    step(20);
    EXPECT_EQ(table->getStartS()->getOpacity(), 0);
}

} // namespace
