// The cannon preview on the engine's frames and a seeded random source: the electromagnetic
// cannon's energy and its fourth-shot skill, the length and order of its chains of lightning by
// level, the ice cannon's freeze on the way out against its kill by a burst's third shot on the
// way back, and the next wave after a wave is gone.
#include "ShopCannonTest.h"

#include <set>

#include "engine/graphics/ClippingNode.h"
#include "fishing/fish/FishSprite.h"
#include "shop/ShowCannonSprite.h"

using namespace fh_test;

namespace {

class CannonPreviewTest : public ShopCannonTest {
protected:
    // A running preview of the cannon at that level in the scene, its first wave started.
    ShowCannonSprite* preview(int item, int level) {
        ShowCannonSprite* p = ShowCannonSprite::createCannonSprByIdAndLevel(item, level);
        if (!p) return nullptr;
        p->setPosition(640, 100);
        scene->addChild(p);
        p->updateCannonAnimaitonByLevel(level);
        p->addRandomFish(0);
        p->resetEnergyBtn();
        return p;
    }
    // Holds a fish of the wave still at a place: in the bullets' lane (x 136.5) or beside it.
    static void park(FishSprite* fish, float x, float y, float rotation = 90) {
        fish->stopAllActions();
        fish->setPosition(x, y);
        fish->setRotation(rotation);
        fish->setVisible(true);
    }
    static eng::Node* energyIcon(ShowCannonSprite* p) { return p->getPart(ShowCannonSprite::kEnergyIconTag); }
};

TEST_F(CannonPreviewTest, TheElectromagneticCannonReleasesItsSkillOnTheFourthShot) {
    ShowCannonSprite* p = preview(5, 10);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getFishes().size(), 7u);
    // Every fish beside the bullets' lane: no shot hits, only the skill kills.
    for (FishSprite* fish : p->getFishes()) park(fish, 20, fish->getPositionY());
    run(1.45f);
    EXPECT_EQ(p->getShotCount(), 0);
    run(2.2f); // the first burst: three shots 0.2 s apart
    EXPECT_FLOAT_EQ(p->getEnergy(), 99);
    EXPECT_TRUE(energyIcon(p)->isVisible());
    const size_t inFlight = p->getBullets().size();
    run(3.9f); // just before the second burst, 5.0 + 1.1 s after the first
    EXPECT_TRUE(energyIcon(p)->isVisible());
    for (FishSprite* fish : p->getFishes()) EXPECT_TRUE(fish->isVisible());
    const size_t beforeFourth = p->getBullets().size();
    EXPECT_LE(beforeFourth, inFlight);
    run(0.1f);
    // The fourth shot: no bullet, the energy from 0 again, every fish of the wave dead, and at
    // the last level two beams across and two along each way.
    EXPECT_EQ(p->getBullets().size(), beforeFourth);
    EXPECT_FLOAT_EQ(p->getEnergy(), 0);
    for (FishSprite* fish : p->getFishes()) EXPECT_FALSE(fish->isVisible());
    for (int tag = ShowCannonSprite::kFirstBeamTag; tag < ShowCannonSprite::kFirstBeamTag + 8; ++tag) {
        EXPECT_NE(p->getClip()->getChildByTag(tag), nullptr) << tag;
    }
    EXPECT_EQ(p->getClip()->getChildByTag(ShowCannonSprite::kFirstBeamTag + 8), nullptr);
    // The icon goes with the charge flash.
    run(0.4f);
    EXPECT_FALSE(energyIcon(p)->isVisible());
}

TEST_F(CannonPreviewTest, EachEnergySkillEndsWithTheWholeWaveDead) {
    const struct Case {
        int item;
        float fourthShot; // when the second burst fires, from the wave's start
        float allDead;    // by when the skill has killed every fish
        bool aliveAfterShot;
    } cases[] = {
        {5, 7.6f, 7.65f, false}, // at once
        {7, 6.8f, 8.55f, true},  // when the beam's 0.6 s and 22 frames have run
        {8, 6.5f, 8.05f, true},  // each fish after up to 0.49 s and four shakes 0.25 s apart
    };
    for (const Case& c : cases) {
        ShowCannonSprite* p = preview(c.item, 1);
        ASSERT_NE(p, nullptr) << c.item;
        for (FishSprite* fish : p->getFishes()) park(fish, 20, fish->getPositionY());
        run(c.fourthShot - 0.05f);
        EXPECT_FLOAT_EQ(p->getEnergy(), 99) << c.item;
        for (FishSprite* fish : p->getFishes()) EXPECT_TRUE(fish->isVisible()) << c.item;
        run(0.1f);
        EXPECT_FLOAT_EQ(p->getEnergy(), 0) << c.item;
        for (FishSprite* fish : p->getFishes()) EXPECT_EQ(fish->isVisible(), c.aliveAfterShot) << c.item;
        if (c.item == 8) {
            // As many tornado pieces as the level's row says (3 here).
            for (int tag = ShowCannonSprite::kFirstPieceTag; tag < ShowCannonSprite::kFirstPieceTag + 3; ++tag) {
                EXPECT_NE(p->getClip()->getChildByTag(tag), nullptr) << tag;
            }
            EXPECT_EQ(p->getClip()->getChildByTag(ShowCannonSprite::kFirstPieceTag + 3), nullptr);
        }
        run(c.allDead - c.fourthShot - 0.05f);
        for (FishSprite* fish : p->getFishes()) EXPECT_FALSE(fish->isVisible()) << c.item;
        p->removeFromParent();
    }
}

TEST_F(CannonPreviewTest, AChainOfLightningRunsToFishByLevelFarthestFirst) {
    const struct Case {
        int level;
        std::set<size_t> lengths;
    } cases[] = {{1, {0, 1}}, {2, {0, 1, 2}}, {5, {2, 3}}, {9, {4, 5}}, {10, {5}}};
    for (const Case& c : cases) {
        std::set<size_t> seen;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            eng::Random::seed(seed);
            ShowCannonSprite* p = preview(5, c.level);
            ASSERT_NE(p, nullptr);
            const auto& wave = p->getFishes();
            FishSprite* target = wave.at(0);
            park(target, 136.5f, 300);
            for (size_t i = 1; i < wave.size(); ++i)
                park(wave.at(i), 10 + 5.f * static_cast<float>(i), 90 + 35.f * static_cast<float>(i));
            for (int frame = 0; frame < 200 && target->isVisible(); ++frame) run(0.025f);
            ASSERT_FALSE(target->isVisible()) << "level " << c.level;
            const std::vector<FishSprite*> chain = p->getLastChain();
            seen.insert(chain.size());
            EXPECT_EQ(c.lengths.count(chain.size()), 1u) << "level " << c.level << " seed " << seed;
            // No fish twice, never the hit fish, and every link to the farthest fish left.
            EXPECT_EQ(std::set<FishSprite*>(chain.begin(), chain.end()).size(), chain.size());
            FishSprite* from = target;
            for (size_t k = 0; k < chain.size(); ++k) {
                EXPECT_NE(chain[k], target);
                for (size_t j = k + 1; j < chain.size(); ++j) {
                    EXPECT_GE(from->getPosition().distance(chain[k]->getPosition()),
                              from->getPosition().distance(chain[j]->getPosition()));
                }
                from = chain[k];
            }
            // Fish the chain reached keep swimming (here: stay where they were held).
            for (FishSprite* f : chain) EXPECT_TRUE(f->isVisible());
            p->removeFromParent();
        }
        if (c.level == 10) {
            EXPECT_EQ(seen, c.lengths);
        }
    }
}

TEST_F(CannonPreviewTest, TheIceCannonFreezesOnTheWayOutAndKillsWithTheThirdShotOnTheWayBack) {
    ShowCannonSprite* p = preview(3, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getFishes().size(), 1u);
    FishSprite* fish = p->getFishes().at(0);
    park(fish, 136.5f, 300, 90);
    // The first burst 2.5 - 0.75 s in: three shots, all while the fish faces right.
    run(3.3f);
    EXPECT_TRUE(fish->isVisible());
    ASSERT_NE(fish->getIceOverlay(), nullptr);
    EXPECT_EQ(p->getShotCount(), 0);
    // On its way back: the second burst's first two shots freeze it, the third kills it.
    fish->setRotation(270);
    run(8.5f - 3.3f);
    EXPECT_TRUE(fish->isVisible());
    run(0.6f);
    EXPECT_FALSE(fish->isVisible());
    // The wave is gone (the third bullet reached it at about 8.85 s): the next one starts 2.5 s
    // later, its fish facing right again.
    run(2.0f);
    EXPECT_FALSE(fish->isVisible());
    run(0.4f);
    EXPECT_TRUE(fish->isVisible());
    EXPECT_FLOAT_EQ(fish->getRotation(), 90);
}

TEST_F(CannonPreviewTest, TheLookFollowsTheLevelAndStaysWithoutAnUpgradeRow) {
    ShowCannonSprite* p = ShowCannonSprite::createCannonSprByIdAndLevel(2, 7);
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    for (int tag : {101, 102, 103, 104, 105}) {
        ASSERT_NE(p->getPart(tag), nullptr) << tag;
        EXPECT_TRUE(p->getPart(tag)->isVisible()) << tag;
    }
    p->updateCannonAnimaitonByLevel(1);
    EXPECT_TRUE(p->getPart(101)->isVisible());
    for (int tag : {102, 103, 104, 105}) EXPECT_FALSE(p->getPart(tag)->isVisible()) << tag;
    // Level 8 has no row for the sakura cannon: the level is kept, the look stays.
    p->updateCannonAnimaitonByLevel(8);
    EXPECT_EQ(p->getLevel(), 8);
    EXPECT_TRUE(p->getPart(101)->isVisible());
    // An item without a row in the item table has no preview.
    EXPECT_EQ(ShowCannonSprite::createCannonSprByIdAndLevel(42, 1), nullptr);
}

} // namespace

namespace {

TEST_F(CannonPreviewTest, TheBombKillsTheWaveAndBringsTheNextSevenSecondsAfterItsBurst) {
    ShowCannonSprite* p = preview(13, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getFishes().size(), 4u);
    // Held facing right: only the bomb's own timer brings a new wave.
    for (FishSprite* fish : p->getFishes()) park(fish, 20, fish->getPositionY());
    run(2.45f); // the bomb rises for 1 s from the burst at 1.5 s
    for (FishSprite* fish : p->getFishes()) EXPECT_TRUE(fish->isVisible());
    run(0.1f);
    for (FishSprite* fish : p->getFishes()) EXPECT_FALSE(fish->isVisible());
    EXPECT_TRUE(p->getBullets().empty()); // a bomb is no bullet of the collision check
    // The first burst ended at 2.0 s: 7 s later the next wave swims (the second burst, at 6.3 s,
    // asks for the same new wave, which is already due).
    run(8.9f - 2.55f);
    for (FishSprite* fish : p->getFishes()) EXPECT_FALSE(fish->isVisible());
    run(0.2f);
    for (FishSprite* fish : p->getFishes()) EXPECT_TRUE(fish->isVisible());
}

TEST_F(CannonPreviewTest, TheSniperFiresSideBulletsFromLevelFour) {
    const std::pair<int, size_t> cases[] = {{1, 1}, {4, 3}, {7, 3}};
    for (const auto& [level, bullets] : cases) {
        ShowCannonSprite* p = preview(9, level);
        ASSERT_NE(p, nullptr);
        for (FishSprite* fish : p->getFishes()) park(fish, 20, fish->getPositionY());
        // The series starts 2.5 - lead s in and shoots every 0.5 s (the level's row).
        const float lead = level >= 7 ? 0.4f : 0.8f;
        run(2.5f - lead + 0.5f + 0.05f);
        EXPECT_EQ(p->getBullets().size(), bullets) << "level " << level;
        p->removeFromParent();
    }
}

} // namespace

namespace {

// The laser preview's charge aura shows at every full charge, not only the first time.
TEST_F(CannonPreviewTest, TheLaserAuraShowsAtEveryCharge) {
    ShowCannonSprite* p = preview(7, 1);
    ASSERT_NE(p, nullptr);
    int shown = 0, charges = 0;
    bool wasShown = false, full = false;
    for (int frame = 0; frame < 1600; ++frame) { // 40 s
        run(0.025f);
        const eng::Node* aura = p->getClip()->getChildByTag(ShowCannonSprite::kLaserAuraTag);
        const bool isShown = aura && aura->getOpacity() >= 120;
        if (isShown && !wasShown) ++shown;
        wasShown = isShown;
        if (p->getEnergy() >= 99 && !full) ++charges;
        full = p->getEnergy() >= 99;
    }
    EXPECT_GE(charges, 2);
    EXPECT_EQ(shown, charges);
}

} // namespace
