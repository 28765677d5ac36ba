// The death and payout show: the gold it returns, coins, numbers, banners, sounds and the calls to
// the table and the seat.
#include "FishTest.h"

#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "fishing/fish/FishAnim.h"

#include <algorithm>
#include <climits>

using fh_test::FakeCannon;
using fh_test::FishTest;

namespace {

std::vector<eng::Label*> labels(eng::Node* table) {
    std::vector<eng::Label*> out;
    for (eng::Node* n : table->getChildren()) {
        if (auto* l = dynamic_cast<eng::Label*>(n)) out.push_back(l);
    }
    return out;
}

// Coins fly at scale 0.8 on the table.
int coins(eng::Node* table) {
    int n = 0;
    for (eng::Node* c : table->getChildren()) {
        if (dynamic_cast<eng::Sprite*>(c) && c->getLocalZOrder() == 7 && c->getScaleX() == 0.8f) ++n;
    }
    return n;
}

bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

long count(const std::vector<std::string>& v, const std::string& s) { return std::count(v.begin(), v.end(), s); }

} // namespace

class DeathShowTest : public FishTest {
protected:
    FishSprite* fishOf(int type, int attach, int id = 1, int ratioMin = 2, std::vector<short> dead = {}) {
        if (!FishList::getFishConfigByTypeAndAFType(type, attach)) {
            addFishRow(type, attach, 2, {0, 0, 40, 40}, dead, ratioMin);
        }
        FishSprite* fish = FishSprite::createFish(type, attach, id);
        fish->setPosition(500, 400);
        table->addChild(fish, 3);
        kept.emplace_back(fish);
        return fish;
    }
    FakeCannon cannon;
};

TEST_F(DeathShowTest, TicketFishGivesTicketsAndNoGold) {
    Player::currentPlayer()->setJiangquanNum(10);
    FishSprite* fish = fishOf(29, 0, 8);
    EXPECT_EQ(fish->dead(50, &cannon, 3, 0), 0);
    EXPECT_EQ(cannon.tickets, 13);
    EXPECT_EQ(cannon.ticketShows, 1);
    EXPECT_EQ(table->removed, std::vector<int>{8});
    const auto texts = labels(table);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->getString(), ":3;<=");
    EXPECT_TRUE(has(sounds(), "fish32.ogg"));
    run(1.0f);
    EXPECT_NEAR(texts[0]->getPositionY(), 450, 0.01f);
    run(1.1f);
    EXPECT_TRUE(labels(table).empty());
}

TEST_F(DeathShowTest, SmallFishSpraysOneCoinPerRatioAndShowsItsGold) {
    FishSprite* fish = fishOf(2, 0, 3);
    EXPECT_EQ(fish->dead(10, &cannon, 4, 0), 40);
    EXPECT_EQ(coins(table), 0) << "each coin is made when its wait ends, the first after 0.9 s";
    const auto texts = labels(table);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->getString(), "40");
    EXPECT_TRUE(has(sounds(), "fish36.ogg"));
    EXPECT_EQ(table->removed, std::vector<int>{3});
    // The coins show one after another, 0.1 s apart, each with its fly sound, and each lands
    // with the hit sound; every effect leaves the table by itself.
    int most = 0;
    for (int frame = 0; frame < 400; ++frame) {
        run(0.025f);
        most = std::max(most, coins(table));
    }
    EXPECT_GE(most, 2);
    EXPECT_EQ(coins(table), 0);
    EXPECT_TRUE(labels(table).empty());
    EXPECT_EQ(count(sounds(), "FlyCoin0.ogg"), 4);
    EXPECT_EQ(count(sounds(), "Hit0.ogg"), 4);
    EXPECT_EQ(table->getChildrenCount(), 0u) << "nor do the coins' waits stay";
}

// The gold number waits up to 0.9 s, shows, pops to 0.8 and settles at 0.6, shakes by 12 and
// comes back to where it showed, fades out and goes 1.92 s after it showed.
TEST_F(DeathShowTest, GoldNumberPopsShakesFadesAndGoes) {
    fishOf(2, 0, 3)->dead(10, &cannon, 4, 0);
    ASSERT_EQ(labels(table).size(), 1u);
    eng::RefPtr<eng::Label> number(labels(table)[0]);
    const eng::Vec2 at = number->getPosition();
    float now = 0, shownAt = -1, biggest = 0, farthest = 0;
    while (number->getParent() && now < 4) {
        step(1, 0.01f);
        now += 0.01f;
        if (!number->isVisible()) continue;
        if (shownAt < 0) shownAt = now;
        const float since = now - shownAt;
        biggest = std::max(biggest, number->getScaleX());
        farthest = std::max(farthest, number->getPosition().distance(at));
        if (since > 0.95f && since < 1.3f) {
            EXPECT_LT(number->getPosition().distance(at), 1e-3f) << since;
            EXPECT_FLOAT_EQ(number->getScaleX(), 0.6f) << since;
            EXPECT_EQ(number->getOpacity(), 255) << since;
        }
        if (since > 1.86f) {
            EXPECT_LT(number->getOpacity(), 40) << since;
        }
    }
    ASSERT_GE(shownAt, 0);
    EXPECT_LE(shownAt, 0.91f);
    EXPECT_NEAR(biggest, 0.8f, 0.02f);
    EXPECT_NEAR(farthest, 12, 0.5f);
    EXPECT_EQ(number->getParent(), nullptr);
    EXPECT_NEAR(now - shownAt, 1.92f, 0.02f);
}

// Death frames are shared by every copy that plays them, and a list that missed a frame is looked
// for again, so a picture that arrives later is used; the next table looks every picture up anew.
TEST_F(DeathShowTest, SharedDeathFramesTakeAPictureThatArrivesLater) {
    eng::SpriteFrameCache::setPictureMode(eng::PictureMode::STRICT);
    static const char* const kPattern = "fishDieX_%d.png";
    const std::vector<int> both = {0, 1};
    addFrame("fishDieX_0.png", 10, 10);
    EXPECT_EQ(fishanim::shared(kPattern, both, 0.1f)->getFrames().size(), 1u);
    addFrame("fishDieX_1.png", 10, 10);
    eng::Animation* full = fishanim::shared(kPattern, both, 0.1f);
    EXPECT_EQ(full->getFrames().size(), 2u);
    EXPECT_EQ(fishanim::shared(kPattern, both, 0.1f), full);

    eng::RefPtr<eng::SpriteFrame> before(fishanim::picture(kPattern, 0));
    addFrame("fishDieX_0.png", 20, 20); // a new pack's picture
    EXPECT_EQ(fishanim::picture(kPattern, 0), before.get());
    FishTableDelegate::setOpenTable(nullptr);
    FishTableDelegate::setOpenTable(table);
    EXPECT_NE(fishanim::picture(kPattern, 0), before.get());
    EXPECT_EQ(fishanim::picture(kPattern, 0)->getRect().size.width, 20);
}

TEST_F(DeathShowTest, ServerRatioCannotFloodTheTableWithCoins) {
    FishSprite* fish = fishOf(2, 0, 4);
    EXPECT_EQ(fish->dead(1, &cannon, 100000, 24), 100000);
    run(10);
    EXPECT_EQ(count(sounds(), "FlyCoin0.ogg"), FishSprite::kMaxCoins);
    // The seat still counts every silver coin.
    EXPECT_EQ(cannon.silver, 100000);
    // Gold that does not fit an int is held at its limit.
    FishSprite* greedy = fishOf(2, 0, 5);
    EXPECT_EQ(greedy->dead(INT_MAX, &cannon, 5, 0), INT_MAX);
}

TEST_F(DeathShowTest, GoldFactorByRoom) {
    struct Case {
        bool open, active;
        int roomClass;
        int gold;
    };
    // 70 x 0.9 truncated in the normal rooms, without the table, or while it is not shown.
    const Case cases[] = {{true, true, 1, 63}, {true, true, 2, 70}, {true, false, 2, 63}, {false, true, 2, 63}};
    int id = 10;
    for (const Case& c : cases) {
        table->active = c.active;
        table->roomClass = c.roomClass;
        FishTableDelegate::setOpenTable(c.open ? table : nullptr);
        FishSprite* fish = fishOf(47, 0, ++id);
        EXPECT_EQ(fish->dead(7, &cannon, 10, 0), c.gold) << c.open << c.active << c.roomClass;
    }
}

TEST_F(DeathShowTest, OneComboBannerAtATime) {
    addFrame("JS_font_sanH.png", 60, 30);
    addFrame("JS_daSanY.png", 60, 60);
    addFrame("JS_bg_0.png", 300, 200);
    FishSprite* first = fishOf(5, 103, 20, 7);
    EXPECT_EQ(first->dead(100, &cannon, 0, 0), 630);
    eng::Node* banner = table->getChildByTag(FishSprite::kComboBannerTag);
    ASSERT_NE(banner, nullptr);
    // Kept on screen: its half width and 70 points from the edge.
    EXPECT_FLOAT_EQ(banner->getPositionX(), 500);
    EXPECT_TRUE(has(sounds(), "fish8.ogg"));

    FishSprite* second = fishOf(5, 103, 21, 7);
    EXPECT_EQ(second->dead(100, &cannon, 3, 0), 270);
    int banners = 0;
    for (eng::Node* n : table->getChildren()) banners += n->getTag() == FishSprite::kComboBannerTag;
    EXPECT_EQ(banners, 1);
    // Combo fish show no gold number of their own.
    EXPECT_TRUE(labels(table).empty());
}

TEST_F(DeathShowTest, MiddleRatiosShowNoNumber) {
    FishSprite* fish = fishOf(17, 0, 30);
    EXPECT_EQ(fish->dead(10, &cannon, 30, 0), 300);
    EXPECT_TRUE(labels(table).empty());
    // A medium fish shows the table's banner instead.
    FishSprite* medium = fishOf(12, 0, 31);
    EXPECT_EQ(medium->dead(10, &cannon, 30, 0), 300);
    EXPECT_TRUE(has(table->calls, "banner 300"));
    EXPECT_TRUE(has(table->calls, "shake"));
    EXPECT_TRUE(labels(table).empty());
}

TEST_F(DeathShowTest, StatisticKillsSendCoinsAboveTheCannon) {
    FishSprite* fish = fishOf(2, 0, 40);
    fish->dead(1, &cannon, 2, 24);
    EXPECT_EQ(cannon.silver, 2);
    run(6);
    // Every coin has flown to the cannon + (0, 140) and left.
    EXPECT_EQ(coins(table), 0);

    // Without the statistics kind the silver count stays.
    FishSprite* plain = fishOf(2, 0, 41);
    plain->dead(1, &cannon, 2, 0);
    EXPECT_EQ(cannon.silver, 2);
}

TEST_F(DeathShowTest, ItemKillShrinksTheCopyIntoTheItemPoint) {
    addFrame("fish_2_0.png", 80, 40);
    FishSprite* fish = fishOf(2, 0, 50);
    const size_t before = table->getChildrenCount();
    EXPECT_EQ(fish->dead(10, &cannon, 2, 50), 20);
    eng::Sprite* copy = nullptr;
    for (eng::Node* n : table->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        if (s && s->getPictureName() == "fish_2_0.png" && s->getLocalZOrder() == 6) copy = s;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_GT(table->getChildrenCount(), before); // coins and the number follow
    eng::RefPtr<eng::Sprite> keep(copy);
    run(0.975f);
    EXPECT_NEAR(copy->getPositionX(), 600, 3);
    EXPECT_NEAR(copy->getPositionY(), 300, 3);
    EXPECT_LT(copy->getScaleX(), 0.05f);
    run(0.05f);
    EXPECT_EQ(copy->getParent(), nullptr);
}

TEST_F(DeathShowTest, BigMultiplierSpinsTheCopyToTheCannon) {
    FishSprite* fish = fishOf(9, 0, 60, 2, {3, 4});
    EXPECT_EQ(fish->dead(10, &cannon, 150, 0), 1500);
    eng::Node* copy = table->getChildByTag(FishSprite::kDeathCopyTag);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(has(table->calls, "ripple"));
    EXPECT_TRUE(has(table->calls, "redLight"));
    EXPECT_TRUE(has(table->calls, "goldBurst"));
    EXPECT_TRUE(has(table->calls, "roll 1500"));
    EXPECT_TRUE(has(sounds(), "coinBomb.ogg"));
    run(0.5f);
    EXPECT_TRUE(has(table->calls, "goldTx2 20002"));
    // About 3.6 s to the cannon, 6.5 s more, and a 1 s fade.
    eng::RefPtr<eng::Node> keep(copy);
    run(11.5f);
    EXPECT_EQ(copy->getParent(), nullptr);
    ASSERT_EQ(cannon.showers.size(), 1u);
    EXPECT_EQ(cannon.showers[0], std::make_pair(100, 0));
}

TEST_F(DeathShowTest, BigFishHurtsTheBossAndBombFishExplode) {
    Player::currentPlayer()->setIsHurtBoss(false);
    FishSprite* big = fishOf(25, 0, 70);
    big->dead(10, &cannon, 80, 0);
    EXPECT_TRUE(Player::currentPlayer()->getIsHurtBoss());
    EXPECT_TRUE(has(table->calls, "banner 800"));

    FishSprite* bomb = fishOf(23, 100, 71);
    bomb->dead(10, &cannon, 5, 0);
    EXPECT_TRUE(has(table->calls, "explosion"));
    eng::Node* icon = table->getChildByTag(FishSprite::kBombIconTag);
    ASSERT_NE(icon, nullptr);
    FishSprite* again = fishOf(23, 100, 72);
    again->dead(10, &cannon, 5, 0);
    int icons = 0;
    for (eng::Node* n : table->getChildren()) icons += n->getTag() == FishSprite::kBombIconTag;
    EXPECT_EQ(icons, 1);
    EXPECT_NE(table->getChildByTag(FishSprite::kBombIconTag), icon);
}

TEST_F(DeathShowTest, NoGoldShowsNothingButACrabsSound) {
    FishSprite* fish = fishOf(8, 0, 80);
    EXPECT_EQ(fish->dead(10, &cannon, 0, 0), 0);
    EXPECT_TRUE(labels(table).empty());
    EXPECT_FALSE(has(sounds(), "fish10.ogg"));

    FishSprite* crab = fishOf(40, 0, 81);
    EXPECT_EQ(crab->dead(10, &cannon, 0, 0), 0);
    EXPECT_TRUE(has(sounds(), "crabDie.ogg"));
}

TEST_F(DeathShowTest, BackpackPreviewLeavesTheFishAlone) {
    addFrame("fish_3_0.png", 60, 30);
    FishSprite* fish = fishOf(3, 0, 90);
    const size_t before = table->getChildrenCount();
    fish->showDeadAnimateForBackpack(0.5f);
    EXPECT_EQ(table->getChildrenCount(), before + 1);
    EXPECT_TRUE(table->removed.empty());
    EXPECT_TRUE(sounds().empty());
    run(2.1f);
    EXPECT_EQ(table->getChildrenCount(), before);
    EXPECT_EQ(fish->getParent(), table);
}
