// Nets: a bullet is replaced by its barrel art's net on the table, with the hit sound only for the
// local player's bullets.
#include "CannonTest.h"

#include "fishing/cannon/TableNet.h"

#include <algorithm>
#include <cmath>

using namespace fh_test;

namespace {

class NetsTest : public CannonTest {
protected:
    BulletSprite* onTable(int seatNo, BarrelNum barrels, int itemLevel = 1, const eng::Vec2& at = {600, 300}) {
        BulletSprite* b = BulletSprite::createBullet(10, seat(seatNo), barrels, CANNON_NORMAL, itemLevel);
        b->setPosition(at);
        table->addChild(b, 5);
        return b;
    }
    // The nets that show on the table, in draw order (the ended ones wait there hidden).
    std::vector<eng::Sprite*> nets() const {
        std::vector<eng::Sprite*> out;
        table->sortAllChildren();
        for (eng::Node* n : table->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(n);
            if (s && !dynamic_cast<BulletSprite*>(n) && n->getLocalZOrder() == 6 && n->isVisible()) out.push_back(s);
        }
        return out;
    }
};

TEST_F(NetsTest, OnlyTheLocalPlayersBulletsSoundTheirHit) {
    onTable(4, BARREL_SCATTER)->showNet(0);
    EXPECT_TRUE(sounds().empty());
    onTable(3, BARREL_SCATTER)->showNet(0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sandan_hit.ogg"});
    EXPECT_TRUE(bulletsOnTable().empty());
}

TEST_F(NetsTest, BulletWithoutANetLeavesNothing) {
    BulletSprite* b = onTable(4, BARREL_TRACKING);
    const size_t before = table->getChildrenCount();
    b->showNet(0);
    EXPECT_EQ(table->getChildrenCount(), before - 1);
    EXPECT_TRUE(nets().empty());
}

TEST_F(NetsTest, NormalNetsOnePerBarrelThenGone) {
    onTable(4, BARREL_THREE)->showNet(0);
    const auto three = nets();
    ASSERT_EQ(three.size(), 3u);
    for (eng::Sprite* n : three) {
        EXPECT_EQ(n->getPictureName(), "putong_net.png");
        EXPECT_FLOAT_EQ(n->getScale(), 0.78f);
    }
    run(0.35f);
    EXPECT_TRUE(nets().empty());
    onTable(4, BARREL_TWO)->showNet(0);
    EXPECT_EQ(nets().size(), 2u);
}

// The nets of a hit that ended wait hidden on the table; the next hit shows them again, each
// starting its beat afresh with its ring and flash and drawn above what came to the table in
// between, and no net leaves or enters the table on the way.
TEST_F(NetsTest, EndedNetsAreTakenAgainByTheNextHit) {
    fh_test::addPlaceholderFrame("putong_net.png", 80, 80);
    fh_test::addPlaceholderFrame("putong_netTx_1.png", 40, 40);
    fh_test::addPlaceholderFrame("putong_netTx_2.png", 40, 40);
    onTable(4, BARREL_THREE)->showNet(0);
    const std::vector<eng::Sprite*> first = nets();
    ASSERT_EQ(first.size(), 3u);
    run(0.2f);
    for (eng::Sprite* n : first) {
        ASSERT_EQ(n->getChildrenCount(), 2u);
        EXPECT_FALSE(n->getChildren().at(1)->isVisible()) << "the flash is over after 0.15 s";
        EXPECT_GT(n->getChildren().at(0)->getScale(), 1.5f) << "the ring grows";
    }
    run(0.4f); // past the nets' 0.3 s and the bubble burst's 0.5 s
    EXPECT_TRUE(nets().empty());
    for (eng::Sprite* n : first) EXPECT_EQ(n->getParent(), table) << "an ended net waits on the table";
    const size_t pooled = TableNet::pooled();
    EXPECT_GE(pooled, 3u);
    // Something else of the nets' z comes to the table before the next hit.
    eng::Sprite* between = eng::Sprite::create();
    table->addChild(between, 6);
    const size_t before = table->getChildrenCount();

    onTable(4, BARREL_THREE)->showNet(0);
    EXPECT_EQ(table->getChildrenCount(), before) << "the bullet went, the nets were there already";
    std::vector<eng::Sprite*> again = nets();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again.front(), between) << "the nets shown again draw above it, as new nets would";
    again.erase(again.begin());
    EXPECT_EQ(TableNet::pooled(), pooled - 3);
    for (eng::Sprite* n : again) {
        EXPECT_NE(std::find(first.begin(), first.end(), n), first.end()) << "a waiting net";
        EXPECT_FLOAT_EQ(n->getScale(), 0.78f);
        ASSERT_EQ(n->getChildrenCount(), 2u);
        EXPECT_TRUE(n->getChildren().at(1)->isVisible());
        EXPECT_FLOAT_EQ(n->getChildren().at(0)->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(n->getChildren().at(1)->getScale(), 0.0f);
    }
    run(0.6f); // the nets and the bubble burst
    EXPECT_EQ(nets(), std::vector<eng::Sprite*>{between});
    EXPECT_EQ(table->getChildrenCount(), before);
}

TEST_F(NetsTest, ElectroNetTakesTheFirstFishsSizeWithinLimits) {
    fh_test::addPlaceholderFrame("dcp_yu_tx0.png", 100, 80);
    struct Case {
        float fishScale;
        float netScale;
    };
    for (const Case& k : {Case{1.5f, 1.5f}, Case{2.0f, 1.1f}, Case{0.3f, 0.5f}}) {
        SCOPED_TRACE(k.fishScale);
        BulletSprite* b = onTable(4, BARREL_ELECTRO, 3);
        b->setSdpPoint(eng::Vec2(700, 500));
        b->setBulletFishRotation(25);
        b->setBulletFishWidth(static_cast<int>(100 * k.fishScale));
        b->setBulletFishHeight(static_cast<int>(80 * k.fishScale));
        b->showNet(0);
        ASSERT_EQ(nets().size(), 1u);
        eng::Sprite* net = nets()[0];
        EXPECT_FLOAT_EQ(net->getScale(), k.netScale);
        EXPECT_EQ(net->getPosition(), eng::Vec2(700, 500));
        EXPECT_FLOAT_EQ(net->getRotation(), 25.0f);
        run(0.6f); // twelve frames at 0.04 s
        EXPECT_TRUE(nets().empty());
    }
}

TEST_F(NetsTest, NetSitsAtTheBulletsTip) {
    fh_test::addPlaceholderFrame("hyp_b_0.png", 30, 100);
    BulletSprite* b = onTable(4, BARREL_FIRE, 1, {600, 300});
    b->setRotation(90); // pointing right
    b->showNet(0);
    ASSERT_EQ(nets().size(), 1u);
    const float a = 0;
    EXPECT_NEAR(nets()[0]->getPositionX(), 600 + 50 * std::cos(a), 0.05f);
    EXPECT_NEAR(nets()[0]->getPositionY(), 300, 0.05f);
    EXPECT_FLOAT_EQ(nets()[0]->getRotation(), 180.0f);
}

} // namespace
