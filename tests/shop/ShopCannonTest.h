#pragma once
// What the tests of the special cannons share: the shop's fixture with the cannon items in the
// item table, a cannon-upgrade row for every level of them (price 100 x level, two-piece
// descriptions), the fish kinds of the preview's waves and a pinned random source.
#include "ShopTest.h"

#include <string>

#include "data/CannonUpgradeConfig.h"
#include "engine/base/Clock.h"
#include "support/PictureFixtures.h"

namespace fh_test {

class ShopCannonTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        eng::Random::seed(7);
        for (int id : {2, 3, 5, 7, 8, 9, 13}) addItem(id, 14);
        addItem(103, 0);
        addItem(411, 11)->CharmValue = 50;
        for (int id : {2, 3, 5, 7, 8, 9, 13}) {
            for (int level = 1; level <= (id == 2 ? 7 : 10); ++level) addUpgradeRow(id, level);
        }
        // The waves' fish: square bodies, so that a turned fish keeps its box.
        for (int type : {3, 5, 7, 8, 16}) addFishKind(type, 2, 80, 80, 80, 80);
    }

    static CannonUpgradeConfig* addUpgradeRow(int item, int level) {
        auto* row = new CannonUpgradeConfig();
        row->ItemID = item * 100 + level;
        row->Name = "cannon" + std::to_string(item) + "-" + std::to_string(level);
        row->ItemDesc = "first " + std::to_string(level) + "#second";
        row->UpgradeDiamond = 100 * level;
        row->UpgradeDesc = "next";
        row->EffectType = item == 9 ? 0.5f : 3;
        row->ResName = "cannon_" + std::to_string(row->ItemID) + ".png";
        return CannonUpgradeList::getInstance()->adopt(row);
    }
    // The player owns the cannon item with that remaining time and levels.
    static void own(int item, int seconds, int maxLevel, int inUse) {
        Player::currentPlayer()->addBackpackNewsToVec(item, 1, seconds, maxLevel, inUse);
    }
};

} // namespace fh_test
