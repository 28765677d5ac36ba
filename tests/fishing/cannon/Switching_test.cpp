// Cannon kinds and their switches: a switch of each group with what it holds and where it returns,
// the local seat's countdown of a timed cannon, the switch popup with its entries and offers, and
// the cannon record on the wire.
#include "CannonTest.h"

#include "app/GameScreens.h"
#include "engine/graphics/Label.h"
#include "rewards/DaoHuXuQiPanel.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <functional>

using namespace fh_test;

namespace {

class SwitchingTest : public CannonTest {
protected:
    void SetUp() override {
        installGameScreens();
        CannonTest::SetUp();
    }
    void TearDown() override {
        Player::currentPlayer()->clearBackpack();
        CannonTest::TearDown();
    }

    // A cannon item in the backpack: its row, the count, seconds left and the level in use.
    static void own(int itemId, int seconds, int levelInUse) {
        if (!ItemList::getItemById(itemId)) addItem(itemId, 0);
        Player::currentPlayer()->addBackpackNewsToVec(itemId, 1, seconds, 10, levelInUse);
    }
    // The kinds the popup may offer: the normal cannon and the owned ones given.
    static void switchable(std::vector<int> kinds) {
        Player::currentPlayer()->getCannonTypeList() = std::move(kinds);
        UICtr::shareUICtr()->insertCannonIdToVecByTxt();
    }
    // The cannon values of the 44057 records the hall has received so far.
    std::vector<int> cannonsSent() const {
        std::vector<int> out;
        for (const fake::Received& r : framesOf(NetCmd_ChangeCannonType::kId)) {
            out.push_back(requestOf<NetCmd_ChangeCannonType>(r).cannon);
        }
        return out;
    }
    // Steps until the hall holds `n` 44057 records (or gives up).
    std::vector<int> cannonsSentOnce(int n) {
        waitFor(NetCmd_ChangeCannonType::kId, n);
        return cannonsSent();
    }
    eng::Label* countdown() const { return table->countdown; }
};

// Each group of kinds: what the switch holds, what it sends, and what a minute later holds.
TEST_F(SwitchingTest, EachGroupSwitchesAndReturnsItsOwnWay) {
    connectHall();
    addItem(501, 30); // the scatter item: its shots cost its charm value
    addItem(537, 40); // the drill item
    own(7, 100, 4);   // the laser cannon at item level 4
    struct Case {
        const char* what;
        CANNOT_TYPE before;
        int beforeItemLevel;
        std::function<void(TestCannon*)> take;
        CANNOT_TYPE taken;
        std::vector<int> sent; // 44057 values of the switch
        int level;             // bullet level while it holds
        CANNOT_TYPE minuteLater;
        std::vector<int> sentAtTheEnd;
    };
    const Case cases[] = {
        {"owned cannon from the popup",
         CANNON_NORMAL,
         1,
         [](TestCannon* c) {
             switchable({0, 14});
             c->changeCannonBtnTouched(nullptr);
             c->switchEntry("14")->activate();
         },
         CANNON_LASER,
         {14},
         10,
         CANNON_LASER,
         {}},
        {"scatter item over the laser cannon",
         CANNON_LASER,
         4,
         [](TestCannon* c) { c->usePangXieItemById(501); },
         CANNON_SCATTER,
         {501},
         30,
         CANNON_LASER,
         {14}},
        {"timed twin without buttons",
         CANNON_NORMAL,
         1,
         [](TestCannon* c) { c->setCannonType(CANNON_LASER_TIMED, 1, true, 0); },
         CANNON_LASER_TIMED,
         {},
         10,
         CANNON_NORMAL,
         {0}},
        {"drill item: ends with its shot only",
         CANNON_NORMAL,
         1,
         [](TestCannon* c) { c->usePangXieItemById(537); },
         CANNON_DRILL,
         {537},
         40,
         CANNON_DRILL,
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TestCannon* c = myCannon(k.before, 10, k.beforeItemLevel);
        const size_t before = cannonsSent().size();
        k.take(c);
        EXPECT_EQ(c->getCannonType(), k.taken);
        EXPECT_EQ(c->getLevel(), k.level);
        std::vector<int> sent = cannonsSentOnce(static_cast<int>(before + k.sent.size()));
        EXPECT_EQ(std::vector<int>(sent.begin() + static_cast<long>(before), sent.end()), k.sent);

        run(61);
        EXPECT_EQ(c->getCannonType(), k.minuteLater);
        sent = cannonsSentOnce(static_cast<int>(before + k.sent.size() + k.sentAtTheEnd.size()));
        EXPECT_EQ(std::vector<int>(sent.begin() + static_cast<long>(before + k.sent.size()), sent.end()),
                  k.sentAtTheEnd);
        if (k.minuteLater != k.taken) {
            EXPECT_EQ(c->getLevel(), 10); // the level held before it
        }
        c->removeFromParent();
    }
    // The record of a skill item carries the item id.
    EXPECT_EQ(framesOf(NetCmd_ChangeCannonType::kId)[1].raw, wire::frameOf(NetCmd_ChangeCannonType{501}, kUser));
}

TEST_F(SwitchingTest, LocalCountdownShowsTheLastTenSecondsThenReturns) {
    connectHall();
    addItem(501, 30);
    TestCannon* c = myCannon(CANNON_LASER, 10, 4);
    c->usePangXieItemById(501);
    EXPECT_EQ(Player::currentPlayer()->getUseItemCannonType(), CANNON_SCATTER);
    step(1990); // 49.75 s: nothing shows yet
    EXPECT_EQ(countdown()->getString(), "");
    step(11); // the first step at 50 s
    EXPECT_EQ(countdown()->getString(), "剩余:09:95");
    step(38); // 50.975 s: 19 steps later, a whole second
    EXPECT_EQ(countdown()->getString(), "剩余:09:00");
    run(9.1f);
    EXPECT_EQ(countdown()->getString(), "");
    EXPECT_EQ(c->getCannonType(), CANNON_LASER);
    EXPECT_EQ(c->getCannonlevel(), 4);
    // The scatter item is used up: no longer owned, no longer in use.
    const std::vector<int>& owned = Player::currentPlayer()->getCannonTypeList();
    EXPECT_EQ(std::count(owned.begin(), owned.end(), CANNON_SCATTER), 0);
    EXPECT_EQ(Player::currentPlayer()->getUseItemCannonType(), 0);
    EXPECT_EQ(cannonsSentOnce(2), (std::vector<int>{501, 14}));
    ASSERT_TRUE(waitFor(NetCmd_ChangeCannonLevel::kId, 1));
    EXPECT_EQ(requestOf<NetCmd_ChangeCannonLevel>(hall.last(NetCmd_ChangeCannonLevel::kId)).level, 10u);

    // Another seat's timed cannon holds without a countdown of the local label.
    TestCannon* other = otherCannon(4);
    other->setCannonType(CANNON_ICE_TIMED, 1, true, 0);
    EXPECT_NE(other->getActionByTag(CannonSprite::kTimedHoldTag), nullptr);
    EXPECT_EQ(countdown()->getNumberOfRunningActions(), 0u);
}

// A skill cannon taken over a timed one returns to it for one more hold; after that the timed
// cannon gives way to the normal cannon instead of holding itself for ever.
TEST_F(SwitchingTest, TimedCannonNeverReturnsToATimedOne) {
    addItem(519, 30);
    TestCannon* c = myCannon(CANNON_NORMAL, 10);
    c->setCannonType(CANNON_COMBO_TIMED, 1, true, 0);
    c->usePangXieItemById(519); // the fire cannon over the timed combo cannon
    run(61);
    EXPECT_EQ(c->getCannonType(), CANNON_COMBO_TIMED);
    run(61);
    EXPECT_EQ(c->getCannonType(), CANNON_NORMAL);
}

TEST_F(SwitchingTest, PopupOffersTheSwitchableKindsInItsSlots) {
    const std::vector<int> all = {0, 4, 6, 8, 10, 14, 17, 19, 27};
    struct Case {
        const char* what;
        int room;
        CANNOT_TYPE current;
        std::vector<std::string> entries; // in slot order
    };
    const Case cases[] = {
        {"on the sakura cannon", 1, CANNON_SAKURA, {"0", "6", "8", "10", "14", "17", "19", "27", "Backpack"}},
        {"on the normal cannon", 2, CANNON_NORMAL, {"4", "6", "8", "10", "14", "17", "19", "27", "Backpack"}},
        {"in a match room", 11, CANNON_NORMAL, {"4", "6", "8", "10", "14", "19"}},
    };
    const eng::Vec2 slots[] = {{90, 180},  {-20, 125}, {200, 125}, {-20, 240}, {90, 295},
                               {200, 240}, {-20, 355}, {90, 410},  {200, 355}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        table->roomType = k.room;
        switchable(all);
        TestCannon* c = myCannon(k.current);
        c->changeCannonBtnTouched(nullptr);
        ASSERT_TRUE(c->getCtMenuIsExist());
        ASSERT_EQ(c->switchPopup()->getChildrenCount(), k.entries.size());
        for (size_t i = 0; i < k.entries.size(); ++i) {
            eng::MenuItem* e = c->switchEntry(k.entries[i]);
            ASSERT_NE(e, nullptr) << k.entries[i];
            EXPECT_EQ(e->getPosition(), slots[i]) << k.entries[i];
        }
        c->changeCannonBtnTouched(nullptr); // pressed again: closed
        EXPECT_FALSE(c->getCtMenuIsExist());
        EXPECT_EQ(c->switchPopup(), nullptr);
        c->removeFromParent();
    }
}

TEST_F(SwitchingTest, PopupLocksTheCannonsWhoseItemIsMissing) {
    switchable({0, 4, 6, 8, 10});
    own(3, 100, 1); // the ice cannon's item
    TestCannon* c = myCannon();
    c->changeCannonBtnTouched(nullptr);
    auto locked = [&](const char* kind) {
        for (eng::Node* part : c->switchEntry(kind)->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(part);
            if (s && s->getPictureName() == "paotai_suo.png") return true;
        }
        return false;
    };
    EXPECT_FALSE(locked("4")); // the sakura cannon comes with a VIP level
    EXPECT_FALSE(locked("6"));
    EXPECT_TRUE(locked("8")); // the tracking cannon goes by the sakura cannon's item
    EXPECT_TRUE(locked("10"));
}

// What an entry does by what the player holds of its kind's cannon item.
TEST_F(SwitchingTest, PopupEntriesSwitchOrOffer) {
    connectHall();
    struct Case {
        const char* what;
        const char* entry;
        int item, seconds, levelInUse; // item 0: nothing held
        CANNOT_TYPE after;
        int afterItemLevel;
        int panelKey; // the panel offered instead, 0 none
        bool restartsAutoFire;
    };
    const Case cases[] = {
        {"electromagnetic cannon held", "10", 5, 100, 3, CANNON_ELECTRO, 3, 0, true},
        {"electromagnetic cannon expired", "10", 5, 0, 3, CANNON_NORMAL, 1, UILK_DaoHuXuQiPanel, false},
        {"sakura cannon not held", "4", 0, 0, 0, CANNON_NORMAL, 1, UILK_VipLayer, false},
        {"tracking cannon: no item, no auto-fire", "8", 0, 0, 0, CANNON_TRACKING, 1, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Player::currentPlayer()->clearBackpack();
        if (k.item) own(k.item, k.seconds, k.levelInUse);
        switchable({0, 4, 8, 10});
        table->autoShotStats = true;
        table->calls.clear();
        TestCannon* c = myCannon();
        const size_t sentBefore = cannonsSent().size();
        c->changeCannonBtnTouched(nullptr);
        c->switchEntry(k.entry)->activate();
        EXPECT_FALSE(c->getCtMenuIsExist());
        EXPECT_EQ(c->getCannonType(), k.after);
        EXPECT_EQ(c->getCannonlevel(), k.afterItemLevel);
        const bool restarted = std::count(table->calls.begin(), table->calls.end(), "tuoguanBtnTouched") == 1;
        EXPECT_EQ(restarted, k.restartsAutoFire);
        if (k.panelKey) {
            EXPECT_TRUE(UICtr::shareUICtr()->isLayerActive(k.panelKey));
            EXPECT_EQ(static_cast<size_t>(settledCount(NetCmd_ChangeCannonType::kId)), sentBefore);
        } else {
            EXPECT_EQ(cannonsSentOnce(static_cast<int>(sentBefore + 1)).back(), static_cast<int>(k.after));
        }
        if (k.panelKey == UILK_DaoHuXuQiPanel) {
            auto* renewal = UICtr::shareUICtr()->find<DaoHuXuQiPanel>(UILK_DaoHuXuQiPanel);
            EXPECT_EQ(renewal->getItemCode(), 5 * 100 + 3);
        }
        c->removeFromParent();
    }
}

TEST_F(SwitchingTest, RenewalAndBackpackSwitches) {
    own(5, 100, 6);
    TestCannon* c = myCannon();
    c->setUseCannonByType(CANNON_TRACKING); // not a kind the renewal panel equips
    EXPECT_EQ(c->getCannonType(), CANNON_NORMAL);
    c->setUseCannonByType(CANNON_ELECTRO);
    EXPECT_EQ(c->getCannonType(), CANNON_ELECTRO);
    EXPECT_EQ(c->getCannonlevel(), 6);

    // Outside the normal rooms a cannon from the backpack keeps its level buttons hidden.
    table->roomType = 21;
    c->cannonSwithInBackpackByItemIdAndLevel(3, 2);
    EXPECT_EQ(c->getCannonType(), CANNON_ICE);
    EXPECT_EQ(c->getCannonlevel(), 2);
    EXPECT_FALSE(c->levelMenu->isVisible());
}

} // namespace
