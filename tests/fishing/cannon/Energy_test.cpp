// The energy cannons' gauge and skill button, the skill banner, the seat's two rolling counters,
// and the special cannons' idle, recoil and beam animations with the bomb's reload and the
// tracking cannon's end.
#include "CannonTest.h"

#include "app/GameScreens.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "fishing/cannon/ShowCannonAnimation.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace fh_test;

namespace {

// The children of `parent` showing the picture `name`.
std::vector<eng::Sprite*> picturesOn(eng::Node* parent, const std::string& name) {
    // Looks at direct children only and returns them in child order, hidden ones included, so a
    // caller that cares about visibility must check it.
    std::vector<eng::Sprite*> out;
    for (eng::Node* n : parent->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        if (s && s->getPictureName() == name) out.push_back(s);
    }
    return out;
}

// Adds to the cannon fixture the clean-up of a banner left open and the shortcuts for the gold
// counter tests.
class EnergyTest : public CannonTest {
protected:
    // The fixture's scene is the controller's, with the game's screens installed: the banner
    // opens there.
    void TearDown() override {
        // A test may end while the banner is still playing. It is closed before the base teardown,
        // while the controller and its scene still stand; with no banner open there is nothing to
        // do.
        if (eng::Node* banner = UICtr::shareUICtr()->getLayerByKey(UILK_ShowCannonAnimation)) {
            if (auto* b = dynamic_cast<ShowCannonAnimation*>(banner)) b->deactivate();
        }
        CannonTest::TearDown();
    }

    static ShowCannonAnimation* banner() {
        // Gives null once the banner has closed, which the tests use as the sign that it is gone.
        return UICtr::shareUICtr()->find<ShowCannonAnimation>(UILK_ShowCannonAnimation);
    }
    // The sounds played whose file name holds `part`, in order.
    static std::vector<std::string> soundsWith(const std::string& part) {
        std::vector<std::string> out;
        for (const std::string& s : sounds()) {
            if (s.find(part) != std::string::npos) out.push_back(s);
        }
        return out;
    }
    // A seat whose statistic counts `total` gold caught by a skill of `kind`, with its name showing.
    static void startStatistic(TestCannon* c, int kind, int total, int gold) {
        // The order matters: this call prepares the label and the name sprite that the following
        // ones show and fill. The total is stored before updateStaticGold starts the count towards
        // it. `total` is where the count ends, `gold` the catch its step is worked out from, so
        // they can differ.
        c->setCannonStaticLAndName();
        c->otherShowCannonNameByBulletType(kind);
        c->setIsCanStatisticsGoldNum(true);
        c->setStatisticAllGold(total);
        c->updateStaticGold(static_cast<CANNOT_TYPE>(kind), gold);
    }
    // The drawn width. The line is stretched by its scale, so its content size alone would not
    // change with the gauge.
    static float lineWidth(eng::Sprite* line) { return line->getContentSize().width * line->getScaleX(); }
};

// --- the gauge -----------------------------------------------------------------------------------

TEST_F(EnergyTest, GaugeSurfaceSpansTheChordOfTheFilledHeight) {
    TestCannon* c = myCannon(CANNON_ELECTRO, 10, 1);
    eng::ProgressTimer* bar = c->getEnergyBar();
    ASSERT_NE(bar, nullptr);
    eng::Sprite* line = c->getEffectSprite(6);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->getParent(), bar);
    // The figures fit a round gauge 56 high whose bottom is at 5. The surface lies at 5 + 0.56 *
    // percent, so 50 gives 33, and its width is the circle's chord there: the full 56 in the
    // middle and 0 at both ends. 130 is cut to 100 and -1 to 0, for the line and the bar alike.
    const struct {
        float percent, width, y, bar;
    } cases[] = {{0, 0, 5, 0}, {50, 56, 33, 50}, {100, 0, 61, 100}, {130, 0, 61, 100}, {-1, 0, 5, 0}};
    for (const auto& k : cases) {
        c->setCannonEnergyPro(k.percent, false);
        run(0.2f);
        EXPECT_NEAR(lineWidth(line), k.width, 0.01f) << k.percent;
        EXPECT_FLOAT_EQ(line->getPositionY(), k.y) << k.percent;
        EXPECT_FLOAT_EQ(bar->getPercentage(), k.bar) << k.percent;
    }
    // A stored percentage above 100 is cut when the gauge is built.
    c->setCannonType(CANNON_LASER, 1, true, 130);
    // Read from the stored value, not the drawn bar: 130 passed to setCannonType has already
    // become 100.
    EXPECT_EQ(c->getCannonEnergyPer(), 100);
}

TEST_F(EnergyTest, EnergyButtonShowsAtAFullGaugeInTheNormalRoomsOnly) {
    // The button needs all three together: a normal room, a gauge at 100 and the caller's wish to
    // show it. Each later row breaks one of them; 99 is the closest miss, and -5 shows that a
    // value below the range hides it as well.
    const struct {
        int room;
        float percent;
        bool showButton, shown;
    } cases[] = {{1, 100, true, true},   {1, 99, true, false},   {1, 100, false, false},
                 {21, 100, true, false}, {31, 100, true, false}, {1, -5, true, false}};
    // One cannon goes through all rows, so the second row also proves that a button already shown
    // is hidden again.
    TestCannon* c = myCannon(CANNON_HURRICANE, 10, 1);
    for (const auto& k : cases) {
        // The room is set before the gauge, so that the visibility read below comes from a call
        // made in that room.
        table->roomType = k.room;
        c->setCannonEnergyPro(k.percent, k.showButton);
        EXPECT_EQ(c->getEnergyMenu()->isVisible(), k.shown) << k.room << " " << k.percent;
    }
}

// --- the skill button ----------------------------------------------------------------------------

TEST_F(EnergyTest, FullGaugeButtonArmsTheSkillOfItsCannon) {
    const struct {
        CANNOT_TYPE type;
        NEXTSHOT_BULEET_TYPE armed;
        const char* name;
    } cases[] = {{CANNON_ELECTRO, NEXTSHOT_ELECTRO_SKILL, "name_cltd.png"},
                 {CANNON_HURRICANE, NEXTSHOT_HURRICANE_SKILL, "name_wjxf.png"},
                 {CANNON_LASER, NEXTSHOT_LASER_SKILL, "name_hsmc.png"}};
    // The same cannon is turned into each kind in turn, which also checks that nothing of the
    // previous kind's armed state remains.
    TestCannon* c = myCannon(CANNON_NORMAL, 10, 1);
    c->setCannonStaticLAndName();
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        table->bulletType = NEXTSHOT_ORDINARY;
        // Cleared for each row, so the checks after the loop see the calls of the last row alone.
        // That row must stay the laser.
        table->calls.clear();
        // myCannon added nothing for a normal cannon, so the kinds the test switches to are given
        // to the player by hand.
        Player::currentPlayer()->getCannonTypeList().push_back(k.type);
        c->setCannonType(k.type, 1, true, 100);
        c->setCannonEnergyPro(100, true);
        ASSERT_TRUE(c->getEnergyMenu()->isVisible());
        // Firing is started so that the check for a stopped schedule below has something to stop.
        c->startShot(0.33f);
        c->energyBtnBetouched(nullptr);
        EXPECT_EQ(table->bulletType, k.armed);
        EXPECT_FALSE(c->getEnergyMenu()->isVisible());
        EXPECT_FALSE(c->levelMenu->isVisible());
        EXPECT_FALSE(c->isScheduled(&CannonSprite::shot)); // firing stops
        eng::Node* button = c->getEnergyMenu()->getChildByTag(CannonSprite::kEnergyButtonTag);
        EXPECT_NE(button->getChildByTag(CannonSprite::kArmedMarkTag), nullptr);
        EXPECT_NE(std::find(table->calls.begin(), table->calls.end(), "showJiNengScreenEffect"), table->calls.end());
        ASSERT_NE(banner(), nullptr);
        EXPECT_TRUE(banner()->isActivate());
        // Longer than the banner's 2 s, so the skill name is read after the banner has gone.
        run(2.5f);
        EXPECT_TRUE(c->getCannonName()->isVisible());
        EXPECT_EQ(c->getCannonName()->getPictureName(), k.name);
        // Takes the armed mark off again. Without this the next row would press a button that
        // still counts as armed, and such a press arms nothing.
        c->resetCannonEnergyState(k.type);
        EXPECT_EQ(button->getChildByTag(CannonSprite::kArmedMarkTag), nullptr);
    }
    // The laser also gives up auto-fire and the touch, and lays its aiming line on the table.
    EXPECT_NE(std::find(table->calls.begin(), table->calls.end(), "closeTuoguan"), table->calls.end());
    EXPECT_FALSE(table->autoFireShown);
    // Still true after the reset at the end of the loop: resetting the energy state removes the
    // mark on the button, but does not hand back the touch or take away the aiming line.
    EXPECT_FALSE(c->getIsAcceptTouchLogic());
    EXPECT_NE(table->getChildByTag(CannonSprite::kLaserAimTag), nullptr);
}

TEST_F(EnergyTest, ArmedOrInactiveTableButtonChangesNoNextShot) {
    TestCannon* c = myCannon(CANNON_ELECTRO, 10, 1);
    c->setCannonEnergyPro(100, true);
    // The press itself is accepted at an inactive table, but the table's next shot must not
    // change.
    table->active = false;
    c->energyBtnBetouched(nullptr);
    eng::Node* button = c->getEnergyMenu()->getChildByTag(CannonSprite::kEnergyButtonTag);
    EXPECT_NE(button->getChildByTag(CannonSprite::kArmedMarkTag), nullptr); // the marks show
    EXPECT_EQ(table->bulletType, NEXTSHOT_ORDINARY);                        // the next shot stays
    // Pressed again while armed: the menus hide and firing stops, nothing is armed anew.
    table->active = true;
    // Emptied here so that the last check covers the second press alone: it must not ask anything
    // of the table, not even the screen effect.
    table->calls.clear();
    // Shown by hand, so that the hidden menu below can only come from the second press.
    c->getEnergyMenu()->setVisible(true);
    c->startShot(0.33f);
    c->energyBtnBetouched(nullptr);
    EXPECT_FALSE(c->getEnergyMenu()->isVisible());
    EXPECT_FALSE(c->isScheduled(&CannonSprite::shot));
    EXPECT_EQ(table->bulletType, NEXTSHOT_ORDINARY);
    EXPECT_TRUE(table->calls.empty());
}

// --- the banner ----------------------------------------------------------------------------------

TEST_F(EnergyTest, BannerPlaysItsPartsAndClosesItselfWhateverTheTouches) {
    const struct {
        CANNOT_TYPE type;
        bool background;
        const char* name; // null: none
    } cases[] = {{CANNON_NORMAL, false, nullptr},
                 {CANNON_LASER, true, "name_hsmc.png"},
                 {CANNON_SCATTER, false, "name_sdp.png"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        ShowCannonAnimation* b = UICtr::shareUICtr()->openPanel<ShowCannonAnimation>(
            UILK_ShowCannonAnimation, [&](ShowCannonAnimation* p) { p->playType(k.type, k.background); });
        ASSERT_NE(b, nullptr);
        // Closing takes the banner out of the scene. This reference keeps it alive, so that its
        // state and parent can still be read afterwards.
        eng::RefPtr<ShowCannonAnimation> keep(b);
        eng::Node* content = b->getContentNode();
        EXPECT_EQ(picturesOn(content, "sx_18.png").size(), 1u);
        EXPECT_EQ(picturesOn(content, "Lsp_sdq_0.png").size(), 1u);
        const auto halves = picturesOn(content, "cannonAniBg.png");
        ASSERT_EQ(halves.size(), 2u);
        // The two background halves are made for every kind; the flag changes only whether they
        // show.
        for (eng::Sprite* h : halves) EXPECT_EQ(h->isVisible(), k.background);
        EXPECT_EQ(k.name ? picturesOn(content, k.name).size() : 0u, k.name ? 1u : 0u);
        // Four taps spread from (100, 100) to (1000, 550), 0.3 s apart, so 1.2 s have passed when
        // the loop ends. The banner must still be open then, as it takes 2 s. One more second
        // brings it to 2.2 s, past its end.
        for (int i = 0; i < 4; ++i) {
            director->getEventDispatcher()->injectTap(1, eng::Vec2(100.0f + 300 * i, 100.0f + 150 * i));
            run(0.3f);
        }
        EXPECT_TRUE(b->isActivate());
        EXPECT_EQ(banner(), b);
        run(1.0f);
        EXPECT_FALSE(b->isActivate());
        EXPECT_EQ(banner(), nullptr);
        EXPECT_EQ(b->getParent(), nullptr);
    }
}

// A second banner while one plays starts the banner again with the second skill: it ends 2 s after
// the second, not with the first.
TEST_F(EnergyTest, ASecondBannerRestartsTheOpenOne) {
    auto open = [](CANNOT_TYPE type) {
        return UICtr::shareUICtr()->openPanel<ShowCannonAnimation>(
            UILK_ShowCannonAnimation, [&](ShowCannonAnimation* p) { p->playType(type, true); });
    };
    ShowCannonAnimation* first = open(CANNON_SCATTER);
    ASSERT_NE(first, nullptr);
    // Held because the last check reads the banner after it has closed.
    eng::RefPtr<ShowCannonAnimation> keep(first);
    run(1.5f);
    ShowCannonAnimation* second = open(CANNON_LASER);
    EXPECT_EQ(second, first); // the one banner, played again
    // Now 3 s after the first opening but 1.5 s after the second. A banner that kept its first
    // timer would have closed at 2 s.
    run(1.5f);
    EXPECT_TRUE(second->isActivate());
    EXPECT_EQ(picturesOn(second->getContentNode(), "name_hsmc.png").size(), 1u);
    // The first skill's name must be gone, not just covered by the new one.
    EXPECT_TRUE(picturesOn(second->getContentNode(), "name_sdp.png").empty());
    // 2.5 s after the second opening, so the restarted banner has ended too.
    run(1.0f);
    EXPECT_FALSE(second->isActivate());
}

// --- the gold statistic --------------------------------------------------------------------------

TEST_F(EnergyTest, SeventyThousandCountsUpInStepsWithItsTierSounds) {
    TestCannon* c = myCannon(CANNON_LASER, 100, 1);
    // The step is the catch divided by 200: 70000 / 200 = 350, which makes 200 steps to the total.
    startStatistic(c, 103, 70000, 70000);
    eng::Label* label = c->getStatisticLabel();
    ASSERT_NE(label, nullptr);
    int steps = 0;
    std::string last;
    // Ends when the count unschedules itself. The limit of 260 frames leaves room for the 200
    // steps and stops the loop if the count should never end.
    for (int i = 0; i < 260 && c->isScheduled(&CannonSprite::changGoldLabel); ++i) {
        step();
        // Counts changes of the text instead of frames, so a frame that leaves the label alone
        // does not add a step.
        if (label->getString() != last) {
            last = label->getString();
            ++steps;
            // The first three characters are the label's prefix; the number starts after them.
            const int shown = std::stoi(last.substr(3));
            EXPECT_TRUE(shown % 350 == 0) << shown;
        }
    }
    EXPECT_EQ(last, ":;<70000");
    EXPECT_EQ(steps, 200);
    // Compared as a whole list, so the order and the repeated second sound count as well.
    EXPECT_EQ(soundsWith("score_increase"),
              (std::vector<std::string>{"score_increase_1.ogg", "score_increase_2.ogg", "score_increase_2.ogg",
                                        "score_increase_3.ogg", "score_increase_4.ogg", "score_increase_5.ogg"}));
    EXPECT_FALSE(c->isScheduled(&CannonSprite::playScoreTurnSound));
    // The end: the total stays 4 s, then the counter and the name go.
    EXPECT_EQ(c->getStatisticAllGold(), 0);
    // Just over the 4 s for which the finished total stays up.
    run(4.1f);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(c->getCannonName()->isVisible());
    EXPECT_FALSE(c->getIsCanStatisticsGoldNum());
}

TEST_F(EnergyTest, SmallCatchesAndTheSkillsEndCountUpInOneStep) {
    // Without a special case a step of 0 would never reach the total. The whole total is shown at
    // once instead: 150 in the first row, 900 in the second.
    const struct { int total, gold; } cases[] = {{150, 150}, {900, 0}}; // 150 / 200 is 0; a skill's end adds no gold
    for (const auto& k : cases) {
        TestCannon* c = myCannon(CANNON_LASER, 10, 1);
        startStatistic(c, 103, k.total, k.gold);
        step(2);
        EXPECT_EQ(c->getStatisticLabel()->getString(), ":;<" + std::to_string(k.total)) << k.gold;
        // The count ends a little after the total is reached, so the schedule is checked two
        // frames later than the text.
        step(2);
        EXPECT_FALSE(c->isScheduled(&CannonSprite::changGoldLabel)) << k.gold;
        // The next row places its cannon at the same seat, so this one leaves the table first.
        c->removeFromParent();
    }
}

TEST_F(EnergyTest, ALevelOfZeroStillEndsBothCounters) {
    // The sound tiers depend on the level, so a level of 0 must give no tier and must not keep the
    // count from ending. The step is 5000 / 200 = 25.
    TestCannon* c = myCannon(CANNON_LASER, 0, 1);
    startStatistic(c, 103, 5000, 5000);
    run(5.3f);
    EXPECT_EQ(c->getStatisticLabel()->getString(), ":;<5000");
    EXPECT_FALSE(c->isScheduled(&CannonSprite::changGoldLabel));
    EXPECT_TRUE(soundsWith("score_increase").empty()); // no tiers without a level
    // Levels as far out as a server may send them count up without a tier and without overflow.
    for (int level : {-116785151, 2000000000}) {
        TestCannon* far = myCannon(CANNON_LASER, level, 1);
        startStatistic(far, 103, 5000, 5000);
        run(5.3f);
        EXPECT_EQ(far->getStatisticLabel()->getString(), ":;<5000") << level;
        far->removeFromParent();
    }
    // The sound log is cleared only in SetUp, so this covers the counts of all three cannons.
    EXPECT_TRUE(soundsWith("score_increase").empty());

    // The bomb settlement: a step of the whole amount.
    eng::RefPtr<eng::Sprite> icon(eng::Sprite::create());
    icon->setPosition(640, 400);
    // The settlement finds its icon on the table by this tag, so the icon must be there before
    // qpzdJiesuan is called.
    table->addChild(icon, 9, CannonSprite::kBombIconTag);
    run(4.2f); // the skill name has gone
    ASSERT_FALSE(c->getCannonName()->isVisible());
    // The amount is stored first, because qpzdJiesuan takes no argument and counts up to the
    // stored value.
    c->setQPZDearnGold(3000);
    c->qpzdJiesuan();
    EXPECT_TRUE(c->getBombLabel()->isVisible());
    run(2.5f);
    EXPECT_EQ(c->getBombLabel()->getString(), ":;<3000");
    EXPECT_FALSE(c->isScheduled(&CannonSprite::changQPZDLabel));
    // The total stays for a while after the count. By the end of this wait both the icon and the
    // label must have gone.
    run(4.5f);
    EXPECT_EQ(icon->getParent(), nullptr);
    EXPECT_FALSE(c->getBombLabel()->isVisible());
    // So does the bomb settlement of levels as far out.
    for (int level : {-116785151, 2000000000}) {
        TestCannon* far = myCannon(CANNON_LASER, level, 1);
        // startStatistic makes this call for the first cannon. These cannons do not go through it,
        // so it is made here.
        far->setCannonStaticLAndName();
        eng::RefPtr<eng::Sprite> farIcon(eng::Sprite::create());
        farIcon->setPosition(640, 400);
        table->addChild(farIcon, 9, CannonSprite::kBombIconTag);
        far->setQPZDearnGold(3000);
        far->qpzdJiesuan();
        run(2.5f);
        EXPECT_EQ(far->getBombLabel()->getString(), ":;<3000") << level;
        // Lets the settlement finish, so that its icon has left the table before the next one with
        // the same tag is added.
        run(4.5f);
        far->removeFromParent();
    }
}

TEST_F(EnergyTest, CountedRoomTotalWaitsForItsEndAndShowsItsOwnPrefix) {
    // Set before the counting starts, because the kind of room decides both the prefix and whether
    // the count closes itself.
    table->roomType = 22;
    TestCannon* c = myCannon(CANNON_LASER, 10, 1);
    startStatistic(c, 103, 400, 400);
    // 400 / 200 is a step of 2, so the count takes 200 steps, as with larger sums.
    run(1.2f);
    EXPECT_EQ(c->getStatisticLabel()->getString(), "=>?400");
    EXPECT_TRUE(c->getCannonName()->isVisible()); // no end by itself
    // In the other rooms the total is already 0 at this point. Here it is kept, so that further
    // catches can add to it until staticGoldsEnd is called.
    EXPECT_EQ(c->getStatisticAllGold(), 400);
    c->staticGoldsEnd();
    // Ending the statistic clears the stored total but leaves the text, so players can still read
    // the result.
    EXPECT_EQ(c->getStatisticLabel()->getString(), "=>?400");
    EXPECT_EQ(c->getStatisticAllGold(), 0);
}

TEST_F(EnergyTest, AnotherSeatsSkillNameFollowsTheBulletKind) {
    TestCannon* c = otherCannon(4);
    c->setCannonStaticLAndName();
    eng::Sprite* name = c->getCannonName();
    const struct {
        int kind;
        const char* picture;
    } cases[] = {{102, "name_cltd.png"}, {104, "name_wjxf.png"}, {7, "name_wjxf.png"}, {24, "name_cxhl.png"}};
    for (const auto& k : cases) {
        // Hidden before each row, because a name that is showing is not replaced, as the last
        // check proves.
        name->setVisible(false);
        c->otherShowCannonNameByBulletType(k.kind);
        EXPECT_TRUE(name->isVisible()) << k.kind;
        EXPECT_EQ(name->getPictureName(), k.picture) << k.kind;
    }
    // A name already showing stays as it is.
    c->otherShowCannonNameByBulletType(103);
    EXPECT_EQ(name->getPictureName(), "name_cxhl.png");
}

// --- idle, recoil and beam -----------------------------------------------------------------------

TEST_F(EnergyTest, IceCannonBuildsTheSlotsOfItsLevel) {
    // Slots are added with the item level: 7 is there at level 5, and 6, 8 and 9 have joined by
    // level 10. The other seven are there at level 3.
    const struct {
        int level;
        std::vector<int> slots;
    } cases[] = {{3, {1, 2, 3, 4, 5, 10, 11}},
                 {5, {1, 2, 3, 4, 5, 7, 10, 11}},
                 {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
    for (const auto& k : cases) {
        TestCannon* c = myCannon(CANNON_ICE, 10, k.level);
        std::vector<int> made;
        for (int n = 1; n <= CannonSprite::kEffectSlots; ++n) {
            // A slot that the level does not build gives null, so the numbers collected are
            // exactly the sprites that exist.
            if (c->getEffectSprite(n)) made.push_back(n);
        }
        EXPECT_EQ(made, k.slots) << k.level;
        EXPECT_EQ(c->getEnergyBar(), nullptr);
        c->removeFromParent();
    }
    // The idle of another kind changes nothing.
    TestCannon* plain = myCannon(CANNON_NORMAL);
    // Called directly on a cannon without an idle animation: it must return without building any
    // slot.
    plain->playIdle(0);
    for (int n = 1; n <= CannonSprite::kEffectSlots; ++n) EXPECT_EQ(plain->getEffectSprite(n), nullptr);
}

TEST_F(EnergyTest, BombCannonReloadsAndFiresAgain) {
    // The upgrade row is added before the cannon is made and fired, so its values are there
    // whenever the cannon asks for them.
    addUpgrade(1301, 2, 1);
    TestCannon* c = myCannon(CANNON_BOMB, 10, 1);
    c->setGLTouchPos(eng::Vec2(640, 400));
    // The first shot leaves at once. The 0.33 s passed in does not set the pace of this cannon:
    // the second shot comes between 1.97 s and 2.07 s.
    c->startShot(0.33f);
    ASSERT_EQ(table->pingIds.size(), 1u);
    // Touches are refused while the bomb reloads, and the muzzle sprite stays hidden for the same
    // time.
    EXPECT_FALSE(c->getIsAcceptTouchLogic());
    eng::Node* fire = c->getCannonBarrel()->getChildByTag(CannonSprite::kMuzzleFireTag);
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(fire->isVisible());
    // The reload is due at about 1.8 s, so at 1.97 s the cannon accepts touches again although the
    // next bomb has not left yet.
    run(1.97f); // the reload comes 0.2 s before the interval, after the recoil's frames
    EXPECT_TRUE(c->getIsAcceptTouchLogic());
    EXPECT_TRUE(fire->isVisible());
    EXPECT_EQ(table->pingIds.size(), 1u);
    run(0.1f);
    EXPECT_EQ(table->pingIds.size(), 2u);
    run(2.0f);
    EXPECT_EQ(table->pingIds.size(), 3u);
}

TEST_F(EnergyTest, CountedBombRoomRaisesTheItemLevelAsShotsAreFired) {
    addUpgrade(1301, 2, 1);
    table->roomType = 23;
    // The room allows 10 shots. With 8 left two have been fired, and the item level rises from 1
    // to 2. With 9 left one has been fired, and a cannon already at 2 stays there.
    addRoom(23, 1, {10}, 0, 10);
    const struct { int itemLevel, remaining, after; } cases[] = {{1, 8, 2}, {2, 9, 2}};
    for (const auto& k : cases) {
        TestCannon* c = myCannon(CANNON_BOMB, 10, k.itemLevel);
        c->setRemainBulletByIconNum(k.remaining);
        // The recoil is started by itself, without a shot, and the level is read once its
        // animation has had time to finish.
        c->cannonShake();
        run(2.0f);
        EXPECT_EQ(c->getCannonlevel(), k.after) << k.remaining;
        c->removeFromParent();
    }
}

TEST_F(EnergyTest, TrackingEndClearsItsMarkAndGoal) {
    TestCannon* c = myCannon(CANNON_TRACKING, 10, 1);
    FishSprite* fish = addFish(40, {640, 400});
    // The goal is set before firing starts, so that startShot has a fish to put its mark on.
    c->setGoalFish(fish);
    c->startShot(0.33f);
    ASSERT_NE(fish->getGenzhongS(), nullptr);
    EXPECT_TRUE(fish->getGenzhongS()->isVisible());
    EXPECT_TRUE(c->getCannonBarrel()->isVisible());
    c->endShot();
    // The mark is hidden, not removed, so the fish can be marked again later.
    EXPECT_FALSE(fish->getGenzhongS()->isVisible());
    EXPECT_EQ(c->getGoalFish(), nullptr);
    // The barrel goes out of sight together with the end of tracking; the check before endShot
    // makes sure that it was showing until then.
    EXPECT_FALSE(c->getCannonBarrel()->isVisible());
}

TEST_F(EnergyTest, LaserBeamGlowsRedThenCoolsAndGivesTheSeatBack) {
    const struct {
        int room, remaining;
        bool crashCheck, autoFireShown;
    } cases[] = {{1, 0, true, true}, {22, 3, true, false}, {22, 0, false, false}};
    for (const auto& k : cases) {
        // Gives each row its own number in a failure message: 10, 223 and 220.
        SCOPED_TRACE(k.room * 10 + k.remaining);
        table->roomType = k.room;
        // Tells the cannon that auto-fire was on before the beam, which is what makes it press the
        // auto-fire button again at the end.
        table->autoShotStats = true;
        // Set again for each row, because the beam's end may leave it off, as in the last row.
        table->crashCheckOn = true;
        table->calls.clear();
        TestCannon* c = myCannon(CANNON_LASER, 10, 7);
        c->setRemainBulletByIconNum(k.remaining);
        // Switched off by hand, so that touch being accepted again below can only come from the
        // end of the beam.
        c->setIsAcceptTouchLogic(false);
        c->setLeisheShotByEnergy(SHOT_STATUE_BEAM_START);
        run(0.6f);
        EXPECT_EQ(c->getCannonBarrel()->getColor(), eng::Color3B(237, 65, 64));
        EXPECT_EQ(c->getEffectSprite(2)->getColor(), eng::Color3B(237, 65, 64));
        c->setLeisheShotByEnergy(SHOT_STATUE_BEAM_END);
        run(1.0f);
        EXPECT_EQ(c->getCannonBarrel()->getColor(), eng::Color3B(255, 255, 255));
        EXPECT_TRUE(c->getIsAcceptTouchLogic());
        // Crash checks go off in one case: a counted room with no shots left. With 3 left, or in a
        // normal room, they stay on.
        EXPECT_EQ(table->crashCheckOn, k.crashCheck);
        EXPECT_EQ(table->autoFireShown, k.autoFireShown);
        // Shots left over arm the laser skill again. The table's value is not reset between rows,
        // so the last row also shows that it goes back to ordinary after the second had armed it.
        EXPECT_EQ(table->bulletType, k.remaining > 0 ? NEXTSHOT_LASER_SKILL : NEXTSHOT_ORDINARY);
        // Auto-fire was on: it starts again for the cooled cannon.
        EXPECT_NE(std::find(table->calls.begin(), table->calls.end(), "tuoguanBtnTouched"), table->calls.end());
        c->removeFromParent();
    }
    // The laser cannon without buttons has no beam.
    TestCannon* timed = myCannon(CANNON_LASER_TIMED, 10, 7);
    timed->setLeisheShotByEnergy(SHOT_STATUE_BEAM_START);
    run(0.5f);
    // The barrel keeps its plain white, so the start of the beam was ignored.
    EXPECT_EQ(timed->getCannonBarrel()->getColor(), eng::Color3B(255, 255, 255));
}

} // namespace
