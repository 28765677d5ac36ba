// The new-player guide and the level-up panel: both wait for their sheets, drop a gift box into
// the middle of the screen and use level gift boxes on the hall when it opens: the guide on a
// touch, from the first box the player owns up to the player's level, one request a frame; the
// level-up panel by itself, for the level reached.
#include "RewardShowsTest.h"

#include "lobby/NewPlayerLeadPanel.h"
#include "lobby/PlayerUpgradePanel.h"
#include "net/msg/PlayerMsgs.h"
#include "support/Requests.h"

using namespace fh_test;

namespace {

class GiftPanelsTest : public RewardShowsTest {
protected:
    void SetUp() override {
        RewardShowsTest::SetUp();
        for (int id : {103, 201, 202, 203}) addItem(id);
        for (int id = 901; id <= 915; ++id) addItem(id, {103, 1, 201, 1, 202, 1, 203, 1});
    }
    // The item ids of the use requests the hall received, in order.
    std::vector<uint32_t> usedItems() {
        settledIds();
        std::vector<uint32_t> out;
        for (const auto& r : server.received()) {
            if (r.id == 44073) out.push_back(requestOf<NetCmd_UseItem>(r).itemId);
        }
        return out;
    }
    bool waitFor(const std::function<bool()>& done) { return pump(done, 1200); }
};

TEST_F(GiftPanelsTest, TheGuideWaitsForTheItemListAndItsHandThenUsesTheBoxesFromTheFirstOwnedToTheLevel) {
    Player* me = Player::currentPlayer();
    me->setLevel(20);
    me->addBackpackNewsToVec(905, 1, 0, 1, 1);
    ctr->setIsRecPropMsg(false);
    open();
    auto* guide = ctr->openPanel<NewPlayerLeadPanel>(UILK_NewPlayerLeadPanel);
    ASSERT_NE(guide, nullptr);
    // The sheets come in, but the show waits for the item list.
    ASSERT_TRUE(waitFor([&] { return guide->sheets().getLoadedSheetCount() == GiftSheets::kSheetCount; }));
    run(1);
    EXPECT_FALSE(guide->getIsShowing());
    ctr->setIsRecPropMsg(true);
    run(0.2f);
    ASSERT_TRUE(guide->getIsShowing());
    EXPECT_EQ(guide->getFirstBoxId(), 905);
    // The box has landed; before the hand shows a touch on it does nothing.
    run(6.5f);
    EXPECT_FALSE(guide->getHandSprite()->isVisible());
    server.clearReceived();
    tap(640, 360);
    run(1);
    ASSERT_TRUE(guide->getHandSprite()->isVisible());
    EXPECT_TRUE(usedItems().empty());
    // Outside the box: nothing, and the guide stays.
    tap(100, 650);
    EXPECT_TRUE(guide->isActivate());
    EXPECT_TRUE(usedItems().empty());

    server.clearReceived();
    tap(640, 360);
    EXPECT_FALSE(guide->getHandSprite()->isVisible());
    // One request a frame after 0.1 s: not all of them at once.
    run(0.2f);
    EXPECT_GT(guide->getFirstBoxId(), 905);
    EXPECT_LT(guide->getFirstBoxId(), 916);
    run(0.3f);
    std::vector<uint32_t> expected;
    for (uint32_t id = 905; id <= 915; ++id) expected.push_back(id);
    ASSERT_TRUE(pump([&] { return server.count(44073) == 11; }));
    EXPECT_EQ(usedItems(), expected);
    // The opening show got the eleven boxes: their counts add up.
    ASSERT_EQ(boxIconCount(), 3u);
    EXPECT_EQ(boxIcon(0)->getCntL()->getString(), "11");
    // A second touch opens nothing more; the guide closes by itself and the music comes back.
    tap(640, 360);
    run(5.5f);
    EXPECT_EQ(usedItems(), expected);
    EXPECT_EQ(ctr->getLayerByKey(UILK_NewPlayerLeadPanel), nullptr);
    EXPECT_NE(audio()->getCalls("playBackgroundMusic").back().path.find("music_chooseRoom"), std::string::npos);
}

TEST_F(GiftPanelsTest, TheGuidesBoxesRunFromTheFirstToTheLevelCappedAtFifteen) {
    const struct Case {
        int level, owned;
        std::vector<int> boxes;
    } cases[] = {
        {3, 0, {901, 902, 903}},
        {20, 905, {905, 906, 907, 908, 909, 910, 911, 912, 913, 914, 915}},
        {1, 903, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Player* me = Player::currentPlayer();
        me->clearBackpack();
        me->setLevel(c.level);
        if (c.owned) me->addBackpackNewsToVec(c.owned, 1, 0, 1, 1);
        eng::RefPtr<NewPlayerLeadPanel> guide(NewPlayerLeadPanel::createNewPlayerLeadPanel());
        EXPECT_EQ(NewPlayerLeadPanel::checkPlayerHaveLibaoLevel(), c.owned ? c.owned : 901);
        ctr->setIsRecPropMsg(true);
        guide->scheduleBeginAnimation(0);
        EXPECT_EQ(guide->boxesToOpen(), c.boxes);
    }
}

TEST_F(GiftPanelsTest, TheLevelNumbersDigitsStandApartAndCloserAroundANarrowOne) {
    using D = PlayerUpgradePanel::DigitPlace;
    auto places = [](int level) {
        std::vector<std::string> out;
        for (const D& d : PlayerUpgradePanel::levelDigits(level, 400))
            out.push_back(d.text + "@" + std::to_string(static_cast<int>(d.x)) + "x" +
                          std::to_string(d.scale).substr(0, 3));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(places(7), (V{"7@200x1.0"}));
    EXPECT_EQ(places(12), (V{"1@150x0.8", "2@250x0.8"}));
    EXPECT_EQ(places(21), (V{"2@155x0.8", "1@245x0.8"}));
    EXPECT_EQ(places(11), (V{"1@150x0.8", "1@240x0.8"}));
}

TEST_F(GiftPanelsTest, TheLevelUpPanelOpensItsLevelsBoxByItselfAndClosesWhateverIsTouched) {
    open();
    const eng::Vec2 beside(200, 150);
    const struct Case {
        int level;
        size_t icons; // a level without a box row opens nothing to see
    } cases[] = {{4, 3}, {20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        server.clearReceived();
        auto* panel = ctr->openPanel<PlayerUpgradePanel>(UILK_PlayerUpgradePanel,
                                                         [&](PlayerUpgradePanel* p) { p->setLevel(c.level, beside); });
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(waitFor([&] { return panel->getBadge() != nullptr; }));
        std::vector<std::string> digits;
        for (eng::Node* n : panel->getBadge()->getChildren()) {
            if (n->getName() == "levelDigit") digits.push_back(dynamic_cast<eng::Label*>(n)->getString());
        }
        const std::vector<std::string> expected = c.level > 9 ? std::vector<std::string>{"2", "0"}
                                                              : std::vector<std::string>{"4"};
        EXPECT_EQ(digits, expected);
        // Touches are swallowed and close nothing.
        tap(10, 10);
        run(5.0f);
        EXPECT_TRUE(usedItems().empty()); // this takes 0.5 s
        run(0.3f);
        ASSERT_TRUE(pump([&] { return server.count(44073) == 1; }));
        EXPECT_EQ(usedItems(), std::vector<uint32_t>{static_cast<uint32_t>(900 + c.level)});
        run(0.1f);
        EXPECT_EQ(boxIconCount(), c.icons);
        if (c.icons) {
            EXPECT_EQ(boxIcon(0)->getCntL()->getString(), "1");
        }
        EXPECT_TRUE(panel->isActivate());
        run(5.5f);
        EXPECT_EQ(ctr->getLayerByKey(UILK_PlayerUpgradePanel), nullptr);
        run(4);
    }
}

} // namespace
