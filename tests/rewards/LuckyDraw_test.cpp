// The lucky draw over the hall session on loopback: a draw with and without the materials, a
// reply with two prizes, the replies that show nothing (lost, another kind, a silent status, a
// broken list) giving the panel its controls back, the material push and the chest's count and
// prize-picture rules.
#include "support/ScreenTest.h"

#include "data/LotteryConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/TableMsgs.h"
#include "rewards/LookGoldfishPanel.h"
#include "rewards/LuchyBoxSprite.h"
#include "rewards/LuckyDrawPanel.h"
#include "shop/PlayBackpackTipPanel.h"

using namespace fh_test;

namespace {

class LuckyDrawTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Chest k needs 10 k stars and 1000 k sand; its pictures are p0..p5 of that chest.
        for (int k = 1; k <= 5; ++k) {
            auto* row = new LotteryConfig;
            row->LotteryID = k;
            row->ItemIDs = {102, 103, 101, 102, k == 1 ? 301 : 102, 102};
            row->ItemNumsSingle = {1, 2, 3, 4, 5, 125000};
            row->NeedItemNums = {10 * k, 1000 * k};
            for (int p = 0; p < 6; ++p)
                row->ItemShowPics.push_back("c" + std::to_string(k) + "p" + std::to_string(p) + ".png");
            LotteryList::getInstance()->adopt(row);
        }
        me()->setUserId(static_cast<int>(kUser));
        connectHall();
    }
    static Player* me() { return Player::currentPlayer(); }
    static void hold(int stars, int sand) {
        me()->setJinxingFishNum(stars);
        me()->setJinxingGoldNum(sand);
    }
    LuckyDrawPanel* open() {
        auto* panel = ctr->openPanel<LuckyDrawPanel>(UILK_LuckyDrawPanel);
        EXPECT_NE(panel, nullptr);
        deliverTo(panel);
        run(0.5f);
        return panel;
    }
    static NetCmd_LuckyDrawReply prizes(std::vector<NetCmd_LuckyDrawReply::Prize> list, uint16_t kind = 8) {
        NetCmd_LuckyDrawReply reply;
        reply.kind = kind;
        reply.prizes = std::move(list);
        return reply;
    }
    static bool unlocked(LuckyDrawPanel* panel) {
        return panel->getCloseBtn()->isVisible() && panel->getLeverMenu()->isEnabled() && !panel->isDrawing();
    }
    int receivedPanels() const {
        int n = 0;
        for (eng::Node* child : scene->getChildren()) n += dynamic_cast<PlayBackpackTipPanel*>(child) != nullptr;
        return n;
    }
};

TEST_F(LuckyDrawTest, ADrawOnTheBestOpenableChestCreditsBothPrizesShowsTheLastAndUnlocksWhenTheListCloses) {
    hold(35, 3500); // chests 1 to 3 are openable
    me()->setJiangquanNum(7);
    LuckyDrawPanel* panel = open();
    EXPECT_EQ(panel->getBoIndex(), 2);
    EXPECT_TRUE(panel->getLeverHalo()->isVisible());
    EXPECT_EQ(panel->getStarL()->getString(), "35/30");

    panel->leverTouched();
    ASSERT_TRUE(waitFor(HallMsg::LuckyDraw, 1));
    EXPECT_EQ(server.last(HallMsg::LuckyDraw).raw, fake::Frame(HallMsg::LuckyDraw).user(kUser).u8(2).build());
    EXPECT_FALSE(panel->getCloseBtn()->isVisible());

    EXPECT_TRUE(deliver(prizes({{101, 50}, {102, 125000}})));
    EXPECT_EQ(me()->getJiangquanNum(), 57);
    EXPECT_EQ(me()->getGameTipIndex(), 0);
    LuchyBoxSprite* chest = panel->getBoxSpriteByIndex(2);
    EXPECT_EQ(chest->getPrizeItemId(), 102);
    EXPECT_EQ(chest->getPrizePicture(), "c3p3.png");
    EXPECT_EQ(chest->getPrizeCountL()->getString(), "12万5千");
    EXPECT_EQ(panel->getOpenedIndex(), 2);

    run(LuchyBoxSprite::kShowSeconds + 0.1f);
    ASSERT_TRUE(chest->isOpened());
    EXPECT_FALSE(unlocked(panel));
    chest->ringTouched(4);
    run(LuchyBoxSprite::kRevealSeconds + 0.2f);
    EXPECT_TRUE(chest->isRevealed());
    ASSERT_EQ(receivedPanels(), 1);
    EXPECT_FALSE(panel->getCloseBtn()->isVisible());

    // The list's close gives the draw back its controls and a fresh chest in place of the drawn one.
    for (eng::Node* child : scene->getChildren()) {
        if (auto* list = dynamic_cast<PlayBackpackTipPanel*>(child)) list->deactivate();
    }
    run(0.5f);
    EXPECT_TRUE(unlocked(panel));
    EXPECT_NE(panel->getBoxSpriteByIndex(2), chest);
    EXPECT_EQ(panel->getOpenedIndex(), LuckyDrawPanel::kNoChest);
}

// The show's beams run into the centre at 0.3 s and out of it at 1.3 s while the centre lights up
// and its chest goes; the rings wait until the show ends.
TEST_F(LuckyDrawTest, TheOpeningShowRunsItsBeamsThroughTheCentreBeforeTheRingsOpen) {
    hold(35, 3500);
    LuckyDrawPanel* panel = open();
    panel->leverTouched();
    ASSERT_TRUE(deliver(prizes({{101, 50}})));
    LuchyBoxSprite* chest = panel->getBoxSpriteByIndex(2);
    run(0.35f);
    for (int k : {0, 3}) {
        EXPECT_TRUE(chest->getBeam(k)->isVisible()) << k;
        EXPECT_FLOAT_EQ(chest->getBeam(k)->getRotation(), k == 0 ? -30 : 150);
    }
    EXPECT_TRUE(chest->getCentreGlow()->isVisible());
    EXPECT_FALSE(chest->getRing(4)->isEnabled());
    run(1.0f);
    EXPECT_TRUE(chest->getBeam(0)->isVisible());
    EXPECT_FLOAT_EQ(chest->getBeam(0)->getRotation(), 150);
    EXPECT_FLOAT_EQ(chest->getBeam(3)->getRotation(), -30);
    EXPECT_FALSE(chest->getCentreGlow()->isVisible());
    run(0.6f);
    EXPECT_FALSE(chest->getCentreChest()->isVisible());
    EXPECT_FALSE(chest->getBeam(0)->isVisible());
    EXPECT_FALSE(chest->isOpened());
    run(0.5f);
    EXPECT_TRUE(chest->isOpened());
    for (int k = 0; k < LuchyBoxSprite::kRings; ++k) {
        EXPECT_TRUE(chest->getRing(k)->isEnabled()) << k;
        EXPECT_EQ(chest->getRingIcon(k)->getOpacity(), 255) << k;
        EXPECT_EQ(chest->getDisc(k)->getOpacity(), 0) << k;
    }
}

TEST_F(LuckyDrawTest, TheLeverWithoutMaterialsSendsNothingAndTheBoxGivesTheControlsBack) {
    hold(15, 500); // not even the first chest
    me()->setBoxIndex(1);
    LuckyDrawPanel* panel = open();
    EXPECT_EQ(panel->getBoIndex(), 1);
    EXPECT_FALSE(panel->getLeverHalo()->isVisible());
    EXPECT_NE(panel->getTipL()->getString().find("×20"), std::string::npos);

    panel->leverTouched();
    EXPECT_EQ(boxText(), LuckyDrawPanel::kNotQualifiedText);
    EXPECT_EQ(settledCount(HallMsg::LuckyDraw), 0);
    EXPECT_FALSE(panel->getCloseBtn()->isVisible());
    messageBox()->deactivate();
    run(0.3f);
    EXPECT_TRUE(unlocked(panel));
}

// Every reply that shows no chest opening gives the panel its controls back.
TEST_F(LuckyDrawTest, RepliesThatShowNothingUnlockTheDraw) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        std::string box;
    };
    const Case cases[] = {
        {"no reply", [this] { run(LuckyDrawPanel::kReplySeconds + 0.5f); }, ""},
        {"another kind",
         [this] {
             deliver(prizes({{101, 5}}, 7));
         },
         ""},
        {"a silent status", [this] { deliver(HallMsg::LuckyDraw, fake::Bytes{}, 100101); }, ""},
        {"an empty payload", [this] { deliver(HallMsg::LuckyDraw, fake::Bytes{}); }, ""},
        {"a list longer than its bytes",
         [this] {
             deliver(HallMsg::LuckyDraw, {0, 200, 8, 0, 101, 0, 0, 0});
         },
         ""},
        {"only unknown items",
         [this] {
             deliver(prizes({{777777, 5}}));
         },
         ""},
        {"not qualified", [this] { deliver(HallMsg::LuckyDraw, fake::Bytes{}, LuckyDrawPanel::kNotQualified); },
         LuckyDrawPanel::kNotQualifiedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(100, 100000);
        me()->setJiangquanNum(3);
        dropMessageBox();
        LuckyDrawPanel* panel = open();
        panel->leverTouched();
        EXPECT_FALSE(unlocked(panel));
        c.answer();
        EXPECT_TRUE(unlocked(panel));
        EXPECT_EQ(boxText(), c.box);
        EXPECT_EQ(me()->getJiangquanNum(), 3);
        EXPECT_FALSE(panel->getBoxSpriteByIndex(panel->getBoIndex())->isOpened());
        panel->closeTouched();
        run(0.5f);
        EXPECT_EQ(ctr->getLayerByKey(UILK_LuckyDrawPanel), nullptr);
    }
}

// A reply that comes after the wait gave the controls back still plays its show locked: a tap in
// the chest row during it keeps the chest, the lever sends no second draw, and the prize is listed.
TEST_F(LuckyDrawTest, AReplyAfterTheWaitIsShownLockedAndItsPrizeListed) {
    hold(35, 3500);
    LuckyDrawPanel* panel = open();
    panel->leverTouched();
    ASSERT_TRUE(waitFor(HallMsg::LuckyDraw, 1));
    run(LuckyDrawPanel::kReplySeconds + 0.5f);
    ASSERT_TRUE(unlocked(panel));

    EXPECT_TRUE(deliver(prizes({{101, 50}})));
    LuchyBoxSprite* chest = panel->getBoxSpriteByIndex(2);
    EXPECT_FALSE(panel->getCloseBtn()->isVisible());
    EXPECT_FALSE(panel->getLeverMenu()->isEnabled());
    run(0.5f);
    tap("chest3");
    tap("drawLever");
    run(0.2f);
    EXPECT_EQ(panel->getBoxSpriteByIndex(2), chest);
    EXPECT_EQ(panel->getOpenedIndex(), 2);
    EXPECT_EQ(settledCount(HallMsg::LuckyDraw), 1);

    run(LuchyBoxSprite::kShowSeconds);
    ASSERT_TRUE(chest->isOpened());
    chest->ringTouched(1);
    run(LuchyBoxSprite::kRevealSeconds + 0.2f);
    EXPECT_EQ(receivedPanels(), 1);
}

// The reply that comes while the star-goldfish page shows, after a swipe to another chest, brings
// the draw page and the drawn chest back for its show.
TEST_F(LuckyDrawTest, AReplyAfterTheWaitBringsTheDrawPageBack) {
    hold(35, 3500);
    LuckyDrawPanel* panel = open();
    panel->leverTouched();
    run(LuckyDrawPanel::kReplySeconds + 0.5f);
    panel->selectChest(1);
    panel->viewTouched();
    ASSERT_TRUE(panel->getFishPage()->isVisible());
    EXPECT_TRUE(deliver(prizes({{101, 50}})));
    EXPECT_FALSE(panel->getFishPage()->isVisible());
    EXPECT_FALSE(find("drawBack")->isVisible());
    EXPECT_TRUE(find("drawView")->isVisible());
    // On the chest that was drawn, not the one swiped to since.
    EXPECT_EQ(panel->getBoIndex(), 2);
    EXPECT_EQ(panel->getOpenedIndex(), 2);
}

// A finger in the chest row drags it; more than 15 points (in the row's own scale) selects the
// next or previous chest and scrolls to it, refreshing the dialogue; the ends hold, a short drag
// scrolls back, and a touch outside the row or a locked panel moves nothing.
TEST_F(LuckyDrawTest, SwipingTheChestRowSelectsTheNextOrPreviousChest) {
    hold(15, 500); // no chest openable: the dialogue names the selected chest's needs
    LuckyDrawPanel* panel = open();
    eng::ui::ScrollView* row = panel->getChestRow();
    const float step = row->getContainer()->getContentSize().width / 5;
    const eng::Size view = row->getViewSize();
    const eng::Vec2 inRow = row->convertToWorldSpace(eng::Vec2(view.width / 2, view.height / 2));
    const eng::Vec2 outside = row->convertToWorldSpace(eng::Vec2(view.width / 2, view.height + 40));
    // The draw page shows at half size: 30 screen points are 60 of the row's.
    const struct {
        const char* what;
        int from;
        eng::Vec2 start;
        float dx; // on the screen
        bool locked;
        int index;
    } cases[] = {
        {"left: the next chest", 2, inRow, -30, false, 3},
        {"right: the previous chest", 2, inRow, 30, false, 1},
        {"right on the first chest", 0, inRow, 30, false, 0},
        {"left on the last chest", 4, inRow, -30, false, 4},
        {"a short drag", 2, inRow, -5, false, 2},
        {"begun outside the row", 2, outside, -30, false, 2},
        {"while a draw is under way", 2, inRow, -30, true, 2},
    };
    eng::EventDispatcher* touches = director->getEventDispatcher();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel->selectChest(c.from);
        run(0.3f);
        if (c.locked) panel->setBtnAndScrollStatus(false);
        touches->injectTouchBegan(1, c.start);
        touches->injectTouchMoved(1, c.start + eng::Vec2(c.dx / 2, 0));
        const bool follows = !c.locked && c.start == inRow;
        EXPECT_FLOAT_EQ(row->getContentOffset().x, -step * static_cast<float>(c.from) + (follows ? c.dx : 0));
        touches->injectTouchEnded(1, c.start + eng::Vec2(c.dx, 0));
        run(0.3f);
        EXPECT_EQ(panel->getBoIndex(), c.index);
        EXPECT_FLOAT_EQ(row->getContentOffset().x, -step * static_cast<float>(c.index));
        if (!c.locked) {
            EXPECT_NE(panel->getTipL()->getString().find("×" + std::to_string(10 * (c.index + 1))), std::string::npos);
            EXPECT_TRUE(panel->getLeverMenu()->isEnabled());
        }
        panel->setBtnAndScrollStatus(true);
    }
}

// A pair of bubbles at the opening, then every 2 s a round of pairs 1 s on and 0.8 s apart.
TEST_F(LuckyDrawTest, BubblesRiseInRoundsEveryTwoSeconds) {
    LuckyDrawPanel* panel = open(); // 0.5 s in
    auto bubbles = [&] {
        int n = 0;
        for (eng::Node* child : panel->getContentNode()->getChildren()) n += child->getName() == "drawBubble";
        return n;
    };
    EXPECT_EQ(bubbles(), 2);
    run(2.4f); // 2.9 s: the first round starts at 3.0 s
    EXPECT_EQ(bubbles(), 2);
    run(0.2f);
    EXPECT_EQ(bubbles(), 4);
    run(0.8f); // 3.9 s
    EXPECT_EQ(bubbles(), 6);
}

TEST_F(LuckyDrawTest, AnUnknownPrizeIsSkippedAndTheKnownOneShown) {
    hold(100, 100000);
    me()->setJiangquanNum(0);
    LuckyDrawPanel* panel = open();
    panel->leverTouched();
    EXPECT_TRUE(deliver(prizes({{101, 9}, {777777, 5}})));
    EXPECT_EQ(me()->getJiangquanNum(), 9);
    EXPECT_EQ(panel->getBoxSpriteByIndex(4)->getPrizeItemId(), 101);
}

TEST_F(LuckyDrawTest, TheMaterialPushFillsTheBarsAndANeedOfZeroIsAFullBar) {
    LotteryList::getLotteryById(1)->NeedItemNums = {0, 0};
    hold(0, 0);
    LuckyDrawPanel* panel = open();
    EXPECT_EQ(panel->getBoIndex(), 0);
    run(0.6f);
    EXPECT_FLOAT_EQ(panel->getStarBar()->getPercentage(), 100);

    panel->selectChest(1);
    NetCmd_TreasureProgress push;
    push.fish = 5;
    push.gold = 1500;
    EXPECT_TRUE(deliver(push));
    run(0.6f);
    EXPECT_EQ(me()->getJinxingFishNum(), 5);
    EXPECT_EQ(panel->getStarL()->getString(), "5/20");
    EXPECT_EQ(panel->getSandL()->getString(), "1500/2000");
    EXPECT_FLOAT_EQ(panel->getStarBar()->getPercentage(), 25);
    EXPECT_EQ(me()->getGameTipIndex(), 1);

    EXPECT_TRUE(deliver(HallMsg::TreasureProgress, {9, 0})); // cut short: dropped
    EXPECT_EQ(me()->getJinxingFishNum(), 5);
    push.fish = 9;
    EXPECT_TRUE(deliver(push, 9001)); // refused: dropped without a box
    EXPECT_EQ(me()->getJinxingFishNum(), 5);
    EXPECT_EQ(lastBoxText(), "");
}

TEST_F(LuckyDrawTest, TheLookPanelClosesOnAReleaseOutsideButNotAtTheEndOfADrag) {
    eng::RefPtr<LookGoldfishPanel> look(LookGoldfishPanel::create());
    ASSERT_TRUE(look);
    scene->addChild(look, 2);
    look->activate();
    run(0.3f);
    eng::EventDispatcher* touches = director->getEventDispatcher();
    touches->injectTouchBegan(1, eng::Vec2(5, 5));
    touches->injectTouchMoved(1, eng::Vec2(200, 5));
    touches->injectTouchEnded(1, eng::Vec2(200, 5));
    run(0.5f);
    EXPECT_EQ(look->getParent(), scene);
    tap(5, 5);
    run(0.5f);
    EXPECT_EQ(look->getParent(), nullptr);
}

TEST(LuckyDrawChest, CountsAndPrizePictures) {
    const struct {
        int n;
        const char* text;
    } counts[] = {{9999, "9999"}, {10000, "1万"}, {10999, "1万"}, {50000, "5万"}, {125000, "12万5千"}};
    for (const auto& c : counts) EXPECT_EQ(LuchyBoxSprite::getStringByNum(c.n), c.text) << c.n;

    const struct {
        int chest, item, count, index;
    } pictures[] = {{0, 101, 1, 0},      {4, 403, 1, 1},       {3, 403, 1, -1},     {2, 103, 9, 2},
                    {1, 102, 7, 3},      {2, 102, 50000, 4},   {2, 102, 125000, 3}, {2, 102, 70000, -1},
                    {4, 102, 500000, 4}, {4, 102, 1000000, 3}, {0, 999, 1, -1},     {5, 101, 1, -1}};
    for (const auto& p : pictures) {
        EXPECT_EQ(LuchyBoxSprite::prizePictureIndex(p.chest, p.item, p.count), p.index)
            << p.chest << " " << p.item << " " << p.count;
    }
}

} // namespace
