// The effects a dying fish asks the table for: the mid-size banner, the counting gold number, the
// coin bursts and explosions, the full-screen bomb, the flash and the ripple; and the same shows
// reached through a catch record of the table's dispatch.
#include "TableFixture.h"
#include "support/PictureFixtures.h"
#include "support/Records.h"

#include "data/FishTypeConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/fish/FlyingCoins.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/msg/TableMsgs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The same number goes to the fixture and into the first field of the MsgParam built for the catch
// reply, so the two must stay equal.
constexpr int kMe = 7001;

// Tests get a table already opened at 3 with the audio record emptied, so the sounds they count
// are the ones they set off themselves.
class TableDeathEffectsTest : public fh_test::TableFixture<> {
protected:
    TableDeathEffectsTest() : TableFixture(kMe) {}

    // The order matters: the base set-up comes before buildTable, openAt needs the built table,
    // and the calls are cleared last so that nothing recorded while opening is counted.
    void SetUp() override {
        TableFixture::SetUp();
        buildTable();
        openAt(3);
        eng::AudioEngine::getInstance()->clearCalls();
    }
    std::vector<eng::Sprite*> picturesNamed(const std::string& name) const { return fh_test::picturesOn(table, name); }
    size_t childCount() const { return table->getChildren().size(); }
    // Rounds to the nearest whole frame of 0.025 s: 2.05 s is 82 frames. Plain truncation could
    // lose a frame whenever the float quotient lands just under a whole number.
    void wait(float seconds) { step(static_cast<int>(std::lround(seconds / 0.025f))); }
};

// Each shown case follows a banner through its whole life: made hidden, revealed with its sound
// after the delay, filled with coins, then flown to the target and taken off the table.
TEST_F(TableDeathEffectsTest, MidFishBannerStaysOnScreenAndFliesToItsTarget) {
    const eng::Size s = table->getTableScreenSize();
    const eng::Vec2 target(265, 140);
    // The expected places come from half a banner, 32, plus a margin of 70 at the sides and the
    // bottom but none at the top. A fish at x = 3 therefore gets its banner at 32 + 70 = 102,
    // while one 5 below the top gets it at height - 32.
    struct Case {
        const char* what;
        int type, attach;
        eng::Vec2 at;
        bool shown;
        eng::Vec2 placed; // a 64 x 64 banner
    } cases[] = {
        {"near the top: no margin there", 12, 0, {600, s.height - 5}, true, {600, s.height - 32}},
        {"near the bottom: 70 below", 9, 0, {600, 5}, true, {600, 32 + 70}},
        {"at the left edge: 70 beside", 18, 0, {3, 300}, true, {32 + 70, 300}},
        {"at the right edge", 16, 0, {s.width, 300}, true, {s.width - 32 - 70, 300}},
        {"type 10", 10, 0, {600, 300}, false, {}},
        {"type 17", 17, 0, {600, 300}, false, {}},
        {"an attached kind", 12, 103, {600, 300}, false, {}},
    };
    for (const Case& c : cases) {
        const size_t before = childCount();
        // 1234 is the amount looked for on the gold plate below, and 2.0 is the delay in seconds
        // before the banner becomes visible.
        table->showMiddeFishStatisticTXByParameter(c.type, c.attach, c.at, target, 1234, 2.0f);
        std::vector<eng::Sprite*> banners = picturesNamed("fishDieMedium_bg.png");
        // An unchanged child count also rules out helper nodes, which a search by picture name
        // alone would not notice.
        if (!c.shown) {
            EXPECT_EQ(childCount(), before) << c.what;
            continue;
        }
        ASSERT_EQ(banners.size(), 1u) << c.what;
        eng::Sprite* banner = banners[0];
        EXPECT_EQ(banner->getPosition(), c.placed) << c.what;
        EXPECT_FALSE(banner->isVisible()) << c.what;
        EXPECT_EQ(banner->getLocalZOrder(), 7);
        EXPECT_EQ(fh_test::effectsNamed("dongdongdong"), 0);
        // Just past the 2.0 s delay: late enough for the banner and its sound, early enough that
        // some of the coins are still waiting.
        wait(2.05f);
        EXPECT_TRUE(banner->isVisible()) << c.what;
        EXPECT_EQ(fh_test::effectsNamed("dongdongdong"), 1);
        // The ring, 16 lamps, the icon, the gold plate with "1234" and 150 coins, each made when
        // its wait of up to 0.9 s ends: those shown and those still waiting in their rain.
        size_t shown = 0, waiting = 0, others = 0;
        // Coins turn from waiting entries into nodes as time passes, so neither number is fixed at
        // this moment; their sum is.
        for (eng::Node* n : banner->getChildren()) {
            if (auto* rain = dynamic_cast<CoinRain*>(n)) {
                waiting += rain->waiting();
            } else if (dynamic_cast<FlyingCoin*>(n)) {
                ++shown;
            } else {
                ++others;
            }
        }
        EXPECT_EQ(others, 1u + 16 + 1 + 1) << c.what;
        EXPECT_EQ(shown + waiting, 150u) << c.what;
        EXPECT_GT(waiting, 0u) << c.what;
        bool gold = false;
        // The number's label is not a direct child of the banner but sits one level deeper, hence
        // the two loops.
        for (eng::Node* n : banner->getChildren()) {
            for (eng::Node* m : n->getChildren()) {
                auto* l = dynamic_cast<eng::Label*>(m);
                gold = gold || (l && l->getString() == "1234");
            }
        }
        EXPECT_TRUE(gold) << c.what;
        // The table lets go of the banner when its flight ends. This reference keeps the sprite
        // alive so that its parent and last position can still be read.
        eng::RefPtr<eng::Sprite> keep(banner);
        // The parts are the longest coin wait of 0.9 s, a further 1.0 s, the flight at 1000 units
        // a second, and 0.1 s to spare. The flight is reckoned from the table's own position, not
        // from c.at.
        wait(0.9f + 1.0f + table->getPosition().distance(target) / 1000 + 0.1f);
        EXPECT_EQ(banner->getParent(), nullptr) << c.what;
        EXPECT_EQ(banner->getPosition(), target) << c.what;
        // The next case expects no "dongdongdong" before its own delay has passed, so this one's
        // sound must be forgotten.
        eng::AudioEngine::getInstance()->clearCalls();
    }
}

// The banner's 16 lamps chase round its ring: lamp k starts k * 0.1 s after the banner is made
// and steps through the four lamp frames, 0.1 s each.
TEST_F(TableDeathEffectsTest, BannerLampsChaseRoundTheRing) {
    table->showMiddeFishStatisticTXByParameter(12, 0, {600, 300}, {265, 140}, 1234, 2.0f);
    ASSERT_EQ(picturesNamed("fishDieMedium_bg.png").size(), 1u);
    eng::Sprite* banner = picturesNamed("fishDieMedium_bg.png")[0];
    // The lamps are collected once, while they can be found, and then followed by pointer, because
    // their picture names change with every frame step.
    std::vector<eng::Sprite*> lamps;
    for (eng::Node* n : banner->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        if (s && s->getPictureName().rfind("JS_midFishBg_deng_", 0) == 0) lamps.push_back(s);
    }
    ASSERT_EQ(lamps.size(), 16u);
    // A started lamp k shows frame floor((t - 0.1k) / 0.1) mod 4. At 1.75 s lamp 10 has run 0.75
    // s, which is step 7 and so frame 3; at 0.25 s lamp 3 has not started and keeps frame 0. Both
    // moments fall inside the 2.0 s delay, so the lamps run while the banner is still hidden.
    struct Case {
        float at;
        size_t lamp;
        const char* shows;
    } cases[] = {
        {0.25f, 0, "JS_midFishBg_deng_2.png"},  {0.25f, 1, "JS_midFishBg_deng_1.png"},
        {0.25f, 2, "JS_midFishBg_deng_0.png"},  {0.25f, 3, "JS_midFishBg_deng_0.png"},
        {1.75f, 0, "JS_midFishBg_deng_1.png"},  {1.75f, 10, "JS_midFishBg_deng_3.png"},
        {1.75f, 15, "JS_midFishBg_deng_2.png"},
    };
    float now = 0;
    for (const Case& c : cases) {
        // Time only moves forward here, so the cases must stay sorted by their moment; those
        // sharing a moment are checked without a further step.
        if (c.at > now) {
            wait(c.at - now);
            now = c.at;
        }
        EXPECT_EQ(lamps[c.lamp]->getPictureName(), c.shows) << "lamp " << c.lamp << " at " << c.at;
    }
}

// The three red flashes start 0.3 s apart, each plays its 11 frames (0.08 s each) once and goes.
TEST_F(TableDeathEffectsTest, RedFlashesPlayTheirFramesInTurnAndGo) {
    table->showFishDieRedLightTx({300, 300});
    const std::vector<eng::Sprite*> shown = picturesNamed("fishDieMediumTx_0.png");
    ASSERT_EQ(shown.size(), 3u);
    // A finished flash leaves the table, so references are held to let the null cases ask a
    // removed sprite for its parent.
    std::vector<eng::RefPtr<eng::Sprite>> flashes(shown.begin(), shown.end());
    // Flash k shows frame floor((t - 0.3k) / 0.08). At 0.95 s flash 1 has run 0.65 s and is on
    // frame 8, while flash 0 ended at 11 * 0.08 = 0.88 s. Flash 2 ends at 0.6 + 0.88 = 1.48 s,
    // just before the last check.
    struct Case {
        float at;
        size_t flash;
        const char* shows; // null: gone
    } cases[] = {
        {0.2f, 0, "fishDieMediumTx_2.png"},
        {0.2f, 1, "fishDieMediumTx_0.png"},
        {0.5f, 1, "fishDieMediumTx_2.png"},
        {0.5f, 2, "fishDieMediumTx_0.png"},
        {0.95f, 0, nullptr},
        {0.95f, 1, "fishDieMediumTx_8.png"},
        {1.5f, 2, nullptr},
    };
    float now = 0;
    for (const Case& c : cases) {
        if (c.at > now) {
            wait(c.at - now);
            now = c.at;
        }
        eng::Sprite* flash = flashes[c.flash].get();
        if (!c.shows) {
            EXPECT_EQ(flash->getParent(), nullptr) << "flash " << c.flash << " at " << c.at;
            continue;
        }
        EXPECT_EQ(flash->getParent(), table) << "flash " << c.flash << " at " << c.at;
        EXPECT_EQ(flash->getPictureName(), c.shows) << "flash " << c.flash << " at " << c.at;
    }
}

TEST_F(TableDeathEffectsTest, CountUpStepsToItsTargetPulsingAtEachMultiple) {
    // When the difference is too small for the number of steps, the target is written during the
    // call and nothing is left running. Otherwise the text moves gradually, in either direction; a
    // pulse of 0 means no pulsing.
    struct Case {
        const char* what;
        int from, target;
        float seconds;
        int pulse;
        bool atOnce;
    } cases[] = {
        {"a difference below the steps", 0, 104, 3.5f, 10, true},
        {"counting up", 0, 1050, 3.5f, 100, false},
        {"counting down", 1050, 0, 3.5f, 0, false},
    };
    for (const Case& c : cases) {
        eng::Label* label = eng::Label::createWithCharMap("fishDieNum.png", 38, 60, '0');
        label->setString(std::to_string(c.from));
        table->addChild(label);
        TableDeathEffects::countUp(label, c.target, c.seconds, c.pulse);
        if (c.atOnce) {
            EXPECT_EQ(label->getString(), std::to_string(c.target)) << c.what;
            EXPECT_EQ(label->getNumberOfRunningActions(), 0u) << c.what;
            continue;
        }
        // Counting 1050 in 3.5 s is about 300 a second, so after one second the text is well
        // between both ends and has passed multiples of 100.
        wait(1.0f);
        const int midway = std::atoi(label->getString().c_str());
        EXPECT_GT(midway, std::min(c.from, c.target)) << c.what;
        EXPECT_LT(midway, std::max(c.from, c.target)) << c.what;
        EXPECT_EQ(label->getNumberOfRunningActions() > 0, c.pulse > 0) << c.what; // passed a multiple
        // The full duration is waited again on top of the first second, so the count is certainly
        // over and must have unscheduled itself from the label.
        wait(c.seconds);
        EXPECT_EQ(label->getString(), std::to_string(c.target)) << c.what;
        EXPECT_FALSE(label->isScheduled(TableDeathEffects::kCountUpKey)) << c.what;
        // Gives a last pulse time to settle. The scale of 1.2 is expected after the countdown too,
        // which never pulses.
        wait(0.4f);
        EXPECT_FLOAT_EQ(label->getScale(), 1.2f) << c.what;
    }
    // A new count on a label still counting starts from the first count's target.
    eng::Label* label = eng::Label::createWithCharMap("fishDieNum.png", 38, 60, '0');
    label->setString("0");
    table->addChild(label);
    TableDeathEffects::countUp(label, 3000, 4, 0);
    wait(0.5f);
    // After 0.5 s the first count is only near 375. Had the new one started from there, more than
    // 2600 would remain and the text could not read 3001 straight after the call.
    TableDeathEffects::countUp(label, 3001, 4, 0);
    EXPECT_EQ(label->getString(), "3001"); // jumped to 3000, one short of the new target
}

TEST_F(TableDeathEffectsTest, CoinShowsLeaveTheTableWhenDone) {
    const size_t before = childCount();
    table->showGoldTx2(20002); // no such child: nothing
    EXPECT_EQ(childCount(), before);

    // The burst follows its source where it has moved by the time each coin starts.
    eng::Sprite* source = eng::Sprite::create();
    source->setPosition(100, 100);
    // The burst finds its source by this tag among the table's children, so the tag must equal the
    // argument of showGoldTx2.
    table->addChild(source, 6, 20002);
    table->showGoldTx2(20002);
    // 80 coins, each made when its wait of up to 1.49 s ends.
    auto coinsOnTable = [this] {
        std::vector<FlyingCoin*> out;
        for (eng::Node* n : table->getChildren())
            if (auto* coin = dynamic_cast<FlyingCoin*>(n)) out.push_back(coin);
        return out;
    };
    size_t waiting = 0;
    for (eng::Node* n : table->getChildren())
        if (auto* rain = dynamic_cast<CoinRain*>(n)) waiting += rain->waiting();
    EXPECT_EQ(waiting + coinsOnTable().size(), 80u);
    source->setPosition(700, 400);
    wait(1.6f); // every coin has started
    // Without this check the loop below would pass on an empty list.
    EXPECT_FALSE(coinsOnTable().empty());
    for (FlyingCoin* coin : coinsOnTable()) {
        // The old and new places are about 671 apart, so a coin within 301 of the new one cannot
        // still be near the old.
        EXPECT_LT(coin->getPosition().distance({700, 400}), 301) << coin->getPosition().x;
    }
    wait(1.2f);
    EXPECT_TRUE(coinsOnTable().empty());
    // Brings the child count back to its starting value, which the sums below build on.
    source->removeFromParent();

    // The explosion's 120 coins wait in one rain, each made when its wait ends.
    table->showJBBombAnimation({640, 360});
    waiting = 0;
    for (eng::Node* n : table->getChildren())
        if (auto* rain = dynamic_cast<CoinRain*>(n)) waiting += rain->waiting();
    EXPECT_EQ(waiting + coinsOnTable().size(), 120u);
    table->showExplosionEffect();
    table->showFishDieRedLightTx({300, 300});
    table->showFishDieRippleTx({300, 300});
    // One rain holding all 120 coins, seven blasts, three flashes and one ripple. No frame has
    // been stepped since, so no coin is a child of its own yet.
    EXPECT_EQ(childCount(), before + 1 + 7 + 3 + 1);
    EXPECT_EQ(fh_test::effectsNamed("bomb_screen"), 1);
    std::vector<eng::Sprite*> flashes = picturesNamed("fishDieMediumTx_0.png");
    ASSERT_EQ(flashes.size(), 3u);
    EXPECT_TRUE(flashes[0]->isVisible()); // visible from the start with its first frame
    EXPECT_FLOAT_EQ(flashes[0]->getScale(), 4.0f);
    // A destination factor of ONE keeps what lies beneath at full strength and adds the flash to
    // it, so the flash brightens the scene.
    EXPECT_EQ(flashes[0]->getBlendFunc().dst, eng::blend::ONE);
    EXPECT_EQ(picturesNamed("fishDieRippleTx_0.png").size(), 1u);
    std::vector<eng::Sprite*> blasts = picturesNamed("fullScreenBomb_0.png");
    ASSERT_EQ(blasts.size(), 7u);
    EXPECT_FALSE(blasts[0]->isVisible());
    EXPECT_EQ(blasts[2]->getPosition(),
              eng::Vec2(table->getContentSize().width / 2, table->getContentSize().height / 2));
    wait(0.6f); // every coin has started, flying out from the explosion
    const std::vector<FlyingCoin*> thrown = coinsOnTable();
    EXPECT_FALSE(thrown.empty());
    for (FlyingCoin* coin : thrown) {
        EXPECT_GT(coin->getPosition().distance({640, 360}), 0) << coin->getPosition().x;
        EXPECT_LE(coin->getPosition().distance({640, 360}), 800);
    }
    wait(1.9f);
    // These are first-frame names, and a sprite stuck on a later frame would slip past them; the
    // child count below covers that.
    for (const char* name : {"fishDieMediumTx_0.png", "fishDieRippleTx_0.png", "fullScreenBomb_0.png"}) {
        EXPECT_TRUE(picturesNamed(name).empty()) << name;
    }
    EXPECT_LE(childCount(), before); // the coins too
}

TEST_F(TableDeathEffectsTest, ACaughtMidSizeFishShowsItsBannerFlashAndRipple) {
    fh_test::addFishKind(12, 2, 60, 40, 100, 60);
    FishSprite* fish = FishSprite::createFish(12, 0, 44);
    fish->setPosition(600, 300);
    // The catch record names the fish by its id, 44, so the fish has to be on the table before the
    // message arrives. Its type 12 is one that gets a banner.
    table->addFish(fish);
    NetCmd_HitFishReply m;
    m.gold = 5000;
    m.shotLevel = 10;
    m.caught.push_back({44, 30});
    const fh_test::fake::Bytes body = fh_test::bodyOf(m);
    // The parameter points into body without owning it, so body must outlive the onMessage call.
    MsgParam p{kMe, 0, body.data(), static_cast<int>(body.size()), nullptr};
    ASSERT_TRUE(table->onMessage(NetCmd_HitFishReply::kId, p));
    // Checked before any frame is stepped, while the flashes and the ripple still show their first
    // pictures.
    EXPECT_EQ(picturesNamed("fishDieMedium_bg.png").size(), 1u);
    EXPECT_EQ(picturesNamed("fishDieMediumTx_0.png").size(), 3u);
    EXPECT_EQ(picturesNamed("fishDieRippleTx_0.png").size(), 1u);
    EXPECT_NE(table->getActionByTag(999), nullptr); // the shake
    wait(12);
    EXPECT_TRUE(picturesNamed("fishDieMedium_bg.png").empty());
}

} // namespace
