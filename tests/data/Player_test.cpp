// The player model: packed sex codes and the backpack operations.
#include <gtest/gtest.h>

#include <climits>

#include "DataTest.h"
#include "data/ItemConfig.h"
#include "data/Player.h"

namespace {

// Drives a Player through its packed sex codes and its backpack, with a small item list standing
// behind it. Adding looks the item up in ItemList, and backpack entries point to the item rows
// found there, so the rows must exist before a test adds anything and must outlive the entries.
// Counts, levels and the gift list are read back through lookups by item id. Steps inside a test
// build on each other, because they work on the same player.
class PlayerTest : public fh_test::DataTest {
protected:
    // The base SetUp runs first because it empties the item list; rows added before it would be
    // lost.
    void SetUp() override {
        DataTest::SetUp();
        // Items of the kinds the backpack keeps (0, 10..18) and refuses.
        for (auto [id, type] : std::vector<std::pair<int, int>>{{2, 14},
                                                                {3, 14},
                                                                {101, 1},
                                                                {211, 10},
                                                                {401, 0},
                                                                {501, 16},
                                                                {610, 16},
                                                                {701, 12},
                                                                {702, 13},
                                                                {703, 15},
                                                                {704, 19}}) {
            auto* item = new ItemConfig;
            item->ItemID = id;
            item->ItemType = type;
            ItemList::SharedItemList()->adopt(item);
        }
        // Player is counted by reference, so TearDown gives it back with release and not with
        // delete.
        player = new Player;
    }
    void TearDown() override {
        // The player goes before the base TearDown drops the item rows, since its backpack entries
        // still point to them.
        player->release();
        DataTest::TearDown();
    }
    Player* player = nullptr;
};

TEST_F(PlayerTest, InitialValues) {
    EXPECT_EQ(player->getIsGuest(), 1);
    EXPECT_EQ(player->getMaxBulletNum(), 100000);
    EXPECT_TRUE(player->getIsOpenDYLB());
    EXPECT_EQ(player->getGameGold(), 0);
    // Until a nickname is set, a fixed default name is returned in place of an empty text.
    EXPECT_EQ(player->getPlayName(), "无名小生");
    player->setNickName("渔夫");
    EXPECT_EQ(player->getPlayName(), "渔夫");
    // The value needs more than 32 bits, so it would come back changed if the field or its
    // accessors were narrowed to int.
    player->setHaveJinBShopStatus(12345678901234LL);
    EXPECT_EQ(player->getHaveJinBShopStatus(), 12345678901234LL);
    EXPECT_EQ(Player::currentPlayer(), Player::currentPlayer());
}

// Codes 0 to 9 are the sex itself, with user type 0. From 10 on, the sex is (code - 10) % 3 and
// the type is (code - 10) / 3 + 1: code 15 gives 5 % 3 = 2 and 5 / 3 + 1 = 2. Packing the two
// again must return the code that was set.
TEST_F(PlayerTest, SexCodesPackSexAndUserType) {
    struct Case {
        int code, sex, userType;
    } cases[] = {{0, 0, 0}, {5, 5, 0}, {9, 9, 0}, {10, 0, 1}, {12, 2, 1}, {13, 0, 2}, {15, 2, 2}, {40, 0, 11}};
    for (const Case& c : cases) {
        player->setSexByNew(c.code);
        EXPECT_EQ(player->getSex(), c.sex) << c.code;
        EXPECT_EQ(player->getUserType(), c.userType) << c.code;
        EXPECT_EQ(player->getSexByNew(), c.code) << c.code;
    }
}

TEST_F(PlayerTest, AddingKeepsOnlyKnownItemsOfBackpackTypes) {
    // After the item id come the count, the time, the highest level and the level in use.
    player->addBackpackNewsToVec(211, 3, 60, 1, 1);
    player->addBackpackNewsToVec(101, 5, 0, 1, 1);  // type 1
    player->addBackpackNewsToVec(704, 5, 0, 1, 1);  // type 19
    player->addBackpackNewsToVec(9999, 5, 0, 1, 1); // no row
    ASSERT_EQ(player->getBackpack().size(), 1u);
    EXPECT_EQ(player->getNumfromBackpackById(211), 3);

    // An existing item adds its count and overwrites time and levels, also with a count of 0.
    player->addBackpackNewsToVec(211, 0, 120, 4, 2);
    EXPECT_EQ(player->getNumfromBackpackById(211), 3);
    EXPECT_EQ(player->getItemTimeFromBackpackById(211), 120);
    EXPECT_EQ(player->getItemMaxLevelFromBackpackById(211), 4);
    EXPECT_EQ(player->getitemUseLevelFromBackpackById(211), 2);
    player->addBackpackNewsToVec(211, 2, 0, 1, 1);
    EXPECT_EQ(player->getNumfromBackpackById(211), 5);
    // Two huge counts from the server hold at the largest count instead of overflowing.
    player->addBackpackNewsToVec(211, INT_MAX - 1, 0, 1, 1);
    EXPECT_EQ(player->getNumfromBackpackById(211), INT_MAX);
    // A negative count is allowed for an existing entry and lowers it.
    player->addBackpackNewsToVec(211, -5, 0, 1, 1);
    EXPECT_EQ(player->getNumfromBackpackById(211), INT_MAX - 5);

    // A new item with count 0 makes no entry, but a crab item still sets the flag.
    player->addBackpackNewsToVec(501, 0, 0, 1, 1);
    EXPECT_EQ(player->getBackpack().size(), 1u);
    EXPECT_TRUE(player->getIsHavePangXieItem());
    // A second player is needed because the flag of the first is already set. Items 501 and 610
    // have the same type 16, so the flag depends on the id and not on the type.
    Player other;
    other.addBackpackNewsToVec(610, 1, 0, 1, 1);
    EXPECT_FALSE(other.getIsHavePangXieItem()) << "610 is outside the crab range";
    EXPECT_EQ(player->getNumfromBackpackById(401), 0);
}

TEST_F(PlayerTest, CountsGoDownAndEntriesGoAway) {
    player->addBackpackNewsToVec(211, 5, 0, 1, 1);
    player->addBackpackNewsToVec(401, 2, 0, 1, 1);
    player->deleteBackpackNewsFromItemsID(211, 2);
    EXPECT_EQ(player->getNumfromBackpackById(211), 3);
    player->deleteBackpackNewsFromItemsID(211, 3);
    EXPECT_EQ(player->getBackpack().size(), 1u) << "taking the whole count removes the entry";
    player->deleteBackpackNewsFromItemsID(211, 1); // no entry: nothing

    // setItemNums replaces the count and does not add to it. A count of 0 removes the entry, and
    // without an entry nothing is created, unlike when adding.
    player->setItemNums(401, 7);
    EXPECT_EQ(player->getNumfromBackpackById(401), 7);
    player->setItemNums(401, 0);
    EXPECT_TRUE(player->getBackpack().empty());
    player->setItemNums(401, 3);
    EXPECT_TRUE(player->getBackpack().empty());
}

// The cases run in order on one player, so a refused level leaves the value of the case before.
// Item 2 allows up to 7, so 8 is refused and the initial 1 stays. Item 3 allows up to 10: it takes
// 8, then keeps it when offered 11 and 0. Item 211 was never added and reads as 0.
TEST_F(PlayerTest, CannonLevelsAreBoundedPerItem) {
    player->addBackpackNewsToVec(2, 1, 0, 7, 1);
    player->addBackpackNewsToVec(3, 1, 0, 10, 1);
    struct Case {
        int item, level, expected;
    } cases[] = {{2, 8, 1}, {2, 7, 7}, {3, 8, 8}, {3, 11, 8}, {3, 0, 8}, {211, 5, 0}};
    for (const Case& c : cases) {
        player->setPlayerUseCannonLevel(c.item, c.level);
        EXPECT_EQ(player->getitemUseLevelFromBackpackById(c.item), c.expected) << c.item << " " << c.level;
    }
}

TEST_F(PlayerTest, SortingAndTheGiftList) {
    for (int id : {703, 401, 701, 211, 702}) player->addBackpackNewsToVec(id, 1, 0, 1, 1);
    player->sortItem();
    std::vector<int> order;
    for (BackpackNews* e : player->getBackpack()) order.push_back(e->item->ItemID);
    // The order follows the item ids. By type, item 401 with type 0 would come first.
    EXPECT_EQ(order, (std::vector<int>{211, 401, 701, 702, 703}));

    // Of the five entries, those of types 12, 13 and 15 are gifts; types 0 and 10 are not. The
    // function refills one list and returns a reference to it, so gifts shows later changes as
    // well.
    std::vector<BackpackNews*>& gifts = player->getGiftItems();
    EXPECT_EQ(gifts.size(), 3u);
    EXPECT_EQ(&player->getGiftItems(), &gifts);
    EXPECT_EQ(gifts.size(), 3u) << "rebuilt, not doubled";
    player->setItemNums(701, 0);
    // This reads the old reference without a rebuild. The removal itself must update the gift
    // list, or it would keep a pointer to an entry that is gone.
    EXPECT_EQ(gifts.size(), 2u) << "a removed entry leaves the gift list too";
    player->clearBackpack();
    EXPECT_TRUE(player->getGiftItems().empty());
}

} // namespace
