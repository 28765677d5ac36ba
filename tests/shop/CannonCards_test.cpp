// The backpack's cannon rows: the level buttons' states by owned and used level, the card's
// buttons, the remaining-time texts, a level tap that activates or upgrades and flies its cannon
// to the card, and the equip button (44101, or the renewal panel for a cannon whose time ran out).
#include "ShopCannonTest.h"

#include "engine/graphics/Label.h"
#include "rewards/DaoHuXuQiPanel.h"
#include "shop/BatteryCellSprite.h"
#include "shop/PlayBackpackPanel.h"
#include "shop/ShopItem.h"
#include "shop/ShowCannonSprite.h"

using namespace fh_test;

namespace {

class CannonCardsTest : public ShopCannonTest {
protected:
    BatteryCellSprite* row(int item, int levels = 10) {
        BatteryCellSprite* r = BatteryCellSprite::createCellSpriteById(item, levels);
        if (r) scene->addChild(r);
        return r;
    }
};

// What a level button shows: not owned, equipped, the activate hint, the upgrade hint, the price.
struct Marks {
    bool notOwned, equipped, activate, upgrade, price;
    bool operator==(const Marks& o) const {
        return notOwned == o.notOwned && equipped == o.equipped && activate == o.activate && upgrade == o.upgrade &&
               price == o.price;
    }
};
std::ostream& operator<<(std::ostream& os, const Marks& m) {
    return os << "{notOwned " << m.notOwned << ", equipped " << m.equipped << ", activate " << m.activate
              << ", upgrade " << m.upgrade << ", price " << m.price << "}";
}

TEST_F(CannonCardsTest, LevelButtonsShowWhatEachLevelIsToThePlayer) {
    const Marks none{false, false, false, false, false};
    const Marks notOwned{true, false, false, false, false};
    const Marks equipped{false, true, false, false, false};
    const Marks next{true, false, false, true, true};
    const struct Case {
        const char* name;
        int item, maxLevel, inUse; // maxLevel 0: not owned
        std::vector<std::pair<int, Marks>> levels;
    } cases[] = {
        {"not owned", 3, 0, 0, {{1, {true, false, true, false, false}}, {2, notOwned}, {10, notOwned}}},
        {"owned up to 4, using 2", 3, 4, 2, {{1, none}, {2, equipped}, {4, none}, {5, next}, {6, notOwned}}},
        {"owned at the last level", 3, 10, 10, {{9, none}, {10, equipped}}},
        {"sakura: no price plate", 2, 3, 3, {{3, equipped}, {4, {true, false, false, true, false}}, {7, notOwned}}},
        {"owned at level 1: its upgrade", 5, 1, 1, {{1, equipped}, {2, next}}},
    };
    for (const Case& c : cases) {
        Player::currentPlayer()->clearBackpack();
        if (c.maxLevel > 0) own(c.item, 3600, c.maxLevel, c.inUse);
        BatteryCellSprite* r = row(c.item);
        ASSERT_NE(r, nullptr) << c.name;
        for (const auto& [level, want] : c.levels) {
            BatteryLevelBtn* b = r->getLevelBtn(level);
            const Marks got{b->isNotOwnedShown(), b->isEquippedShown(), b->isActivateHintShown(),
                            b->isUpgradeHintShown(), b->isPricePlateShown()};
            EXPECT_EQ(got, want) << c.name << ", level " << level;
        }
        // No upgrade hint on any level at or below the highest owned one.
        for (int level = 1; level <= std::min(10, c.maxLevel); ++level) {
            EXPECT_FALSE(r->getLevelBtn(level)->isUpgradeHintShown()) << c.name << ", level " << level;
        }
        r->removeFromParent();
    }
    // The price plate holds the next level's price.
    Player::currentPlayer()->clearBackpack();
    own(3, 3600, 4, 2);
    EXPECT_EQ(row(3)->getLevelBtn(5)->getPriceL()->getString(), "500");
}

TEST_F(CannonCardsTest, TheSakuraRowHasSevenLevelsAndTheCardItsButtons) {
    BatteryCellSprite* sakura = row(2, 7);
    ASSERT_NE(sakura, nullptr);
    EXPECT_TRUE(sakura->getLevelBtn(7)->isVisible());
    for (int level : {8, 9, 10}) EXPECT_FALSE(sakura->getLevelBtn(level)->isVisible()) << level;
    EXPECT_EQ(BatteryLevelBtn::levelFor(2, 9), 7);
    EXPECT_EQ(BatteryLevelBtn::levelFor(3, 0), 1);

    const struct Case {
        const char* name;
        int item, maxLevel;
        bool activate, upgrade, renew;
    } cases[] = {
        {"ice, not owned", 3, 0, true, false, false},         {"ice at 4", 3, 4, false, true, true},
        {"ice at the last level", 3, 10, false, false, true}, {"sakura at 3", 2, 3, false, true, false},
        {"bomb cannon at 2", 13, 2, false, true, false},      {"bomb cannon, not owned", 13, 0, true, false, false},
    };
    for (const Case& c : cases) {
        Player::currentPlayer()->clearBackpack();
        if (c.maxLevel > 0) own(c.item, 3600, c.maxLevel, 1);
        BatterySprite* card = row(c.item)->getCard();
        EXPECT_EQ(card->getActivateBtn()->isVisible(), c.activate) << c.name;
        EXPECT_EQ(card->getUpgradeBtn()->isVisible(), c.upgrade) << c.name;
        EXPECT_EQ(card->getRenewBtn()->isVisible(), c.renew) << c.name;
    }
    // A cannon item without a store product has no way to be activated.
    Player::currentPlayer()->clearBackpack();
    addItem(4, 14);
    addUpgradeRow(4, 1);
    BatterySprite* card = row(4)->getCard();
    EXPECT_FALSE(card->getActivateBtn()->isVisible());
    card->jihuoBtnTouched(true);
    EXPECT_EQ(settledCount(44083), 0);
}

TEST_F(CannonCardsTest, TheRemainingTimeReadsInMinutesHoursAndDays) {
    const std::pair<int, const char*> cases[] = {{0, "0分钟"},    {59, "1分钟"},   {3539, "59分钟"},  {3540, "1小时"},
                                                 {3599, "1小时"}, {3600, "2小时"}, {82799, "23小时"}, {82800, "1天"},
                                                 {86399, "1天"},  {86400, "2天"},  {-5, "0分钟"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(BatteryDetailCell::timeText(seconds), text) << seconds;

    own(3, 0, 2, 2);
    BatteryDetailCell* detail = row(3)->getDetailCell();
    EXPECT_EQ(detail->getTimeL()->getString(), "0分钟");
    EXPECT_EQ(detail->getTimeL()->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_EQ(detail->getLevelL()->getString(), "2级");
    EXPECT_EQ(detail->getDescL1()->getString(), "first 2");
    EXPECT_TRUE(detail->getDescL2()->isVisible());
    // The sakura cannon while owned and the bomb cannon always: for good.
    own(2, 0, 1, 1);
    EXPECT_EQ(row(2)->getDetailCell()->getTimeL()->getString(), "永久");
    EXPECT_EQ(row(13)->getDetailCell()->getTimeL()->getString(), "永久");
}

TEST_F(CannonCardsTest, ALevelTapActivatesOrUpgradesAndItsCannonFliesToTheCard) {
    // Not owned: level 1 starts the store purchase of the cannon's product.
    BatteryCellSprite* ice = row(3);
    BatteryLevelBtn* first = ice->getLevelBtn(1);
    first->activate();
    EXPECT_EQ(ShopItem::getLastProductId(), "101");
    ASSERT_TRUE(waitFor(44083, 1));
    EXPECT_EQ(server.last(44083).payload.at(0), 101);
    ice->removeFromParent();

    // Owned up to 4: level 5 sends the upgrade from 4, the row waits while the picture flies.
    Player::currentPlayer()->clearBackpack();
    own(3, 3600, 4, 2);
    Player::currentPlayer()->setDimondNum(1000);
    BatteryCellSprite* owned = row(3);
    owned->getLevelBtn(5)->activate();
    ASSERT_TRUE(waitFor(44086, 1));
    EXPECT_EQ(server.last(44086).raw, fake::Frame(44086).user(kMe).u32(3).u8(4).build());
    EXPECT_FALSE(owned->isClickable());
    owned->getLevelBtn(3)->activate(); // a second tap while the first flies does nothing
    EXPECT_EQ(owned->getDetailCell()->getShowCannonDetailLevel(), 5);
    run(1.0f);
    EXPECT_FALSE(owned->isClickable());
    run(0.3f); // a jump of 0.3 s and 670 px at 700 px a second
    EXPECT_TRUE(owned->isClickable());
    EXPECT_EQ(owned->getShownLevel(), 5);
    EXPECT_EQ(owned->getCard()->getPreview()->getLevel(), 5);
    EXPECT_TRUE(owned->getLevelBtn(5)->isLookShown());
    EXPECT_FALSE(owned->getLevelBtn(2)->isLookShown());

    // Too few diamonds: the shortage box, nothing sent.
    Player::currentPlayer()->setDimondNum(100);
    owned->getLevelBtn(5)->activate();
    EXPECT_NE(messageBox(), nullptr);
    EXPECT_EQ(settledCount(44086), 1);
}

TEST_F(CannonCardsTest, EquippingSendsTheShownLevelOrRenewsACannonWhoseTimeRanOut) {
    ctr->openPlayerBackpack(nullptr);
    run(0.2f);
    own(3, 3600, 4, 2);
    BatteryCellSprite* r = row(3);
    BatteryDetailCell* detail = r->getDetailCell();
    detail->updateBatteryCellByLevel(3);
    EXPECT_TRUE(detail->getEquipBtn()->isVisible());
    detail->updateBatteryCellByLevel(5);
    EXPECT_FALSE(detail->getEquipBtn()->isVisible()); // not owned
    detail->updateBatteryCellByLevel(2);
    EXPECT_FALSE(detail->getEquipBtn()->isVisible()); // in use
    EXPECT_TRUE(detail->getEquippedMark()->isVisible());
    detail->updateBatteryCellByLevel(3);
    detail->zhuangbeiBtnTouched(nullptr);
    ASSERT_TRUE(waitFor(44101, 1));
    EXPECT_EQ(server.last(44101).raw, fake::Frame(44101).user(kMe).u32(3).u8(3).build());
    // The equip reply's show moves the marks and the level in use.
    r->showLevelBtnZhuangBeiAnimationByLevel(3);
    EXPECT_TRUE(r->getLevelBtn(3)->isEquippedShown());
    EXPECT_FALSE(r->getLevelBtn(2)->isEquippedShown());
    EXPECT_EQ(Player::currentPlayer()->getitemUseLevelFromBackpackById(3), 3);

    // Out of time: the renewal panel for the level in use, the backpack closes, nothing is sent.
    Player::currentPlayer()->clearBackpack();
    own(3, 0, 4, 2);
    BatteryDetailCell* expired = row(3)->getDetailCell();
    expired->updateBatteryCellByLevel(3);
    expired->zhuangbeiBtnTouched(nullptr);
    auto* renewal = ctr->find<DaoHuXuQiPanel>(UILK_DaoHuXuQiPanel);
    ASSERT_NE(renewal, nullptr);
    EXPECT_TRUE(renewal->isActivate());
    EXPECT_EQ(renewal->getItemCode(), 302);
    EXPECT_FALSE(ctr->isLayerActive(UILK_PlayBackpackPanel));
    EXPECT_EQ(settledCount(44101), 1);
}

} // namespace
