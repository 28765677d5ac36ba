// The prize wheel over the real dispatch: the state answer's prizes and price, the spin answer's
// turn for a table of slots (where the wheel stops and when), a slot outside 0..8 refused, the
// ticket prize credited before the spin, and the refusals of the hall.
#include "support/ScreenTest.h"

#include <cmath>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/menu/MenuItem.h"
#include "net/msg/GiftMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "rewards/ZhuanLunPanel.h"

using namespace fh_test;

namespace {

class PrizeWheelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto* item = new ItemConfig();
        item->ItemID = 211;
        item->ResName = "item_211.png";
        ItemList::SharedItemList()->adopt(item);
        connectHall();
    }
    ZhuanLunPanel* open() {
        auto* wheel = ctr->openNewPanel<ZhuanLunPanel>(UILK_ZhuanLunPanel);
        if (wheel) deliverTo(wheel);
        // The opening animation ends before the test taps.
        run(0.3f);
        return wheel;
    }
    static NetCmd_WheelStateReply state(uint32_t price = 0, uint32_t secondsToNextSpin = 0) {
        NetCmd_WheelStateReply r;
        r.secondsToNextSpin = secondsToNextSpin;
        r.nextSpinDiamonds = price;
        for (uint32_t i = 0; i < 8; ++i) {
            r.itemIds[i] = 211;
            r.counts[i] = i + 1;
        }
        return r;
    }
    static NetCmd_WheelSpinReply spin(int k, uint32_t item = 102, uint32_t count = 5000, uint32_t diamonds = 0) {
        NetCmd_WheelSpinReply r;
        r.slot = static_cast<uint8_t>(k);
        r.itemId = item;
        r.count = count;
        r.diamondsAfter = diamonds;
        return r;
    }
    static float upright(float degrees) {
        const float m = std::fmod(degrees, 360.f);
        return m < 0 ? m + 360.f : m;
    }
};

TEST_F(PrizeWheelTest, TheStateAnswerLoadsEightPrizesAndThePrice) {
    ZhuanLunPanel* wheel = open();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(waitFor(44105, 1));
    EXPECT_EQ(wheel->getBulbs().size(), 19u);
    EXPECT_TRUE(deliver(state(20)));
    EXPECT_EQ(wheel->getPrizeCount(), 8u);
    EXPECT_TRUE(wheel->getStartBtn()->isVisible());
    EXPECT_EQ(wheel->getCostL()->getString(), "20");
    EXPECT_TRUE(wheel->getCostIcon()->isVisible());
    deliver(state(0));
    EXPECT_EQ(wheel->getCostL()->getString(), "");
    EXPECT_FALSE(wheel->getCostIcon()->isVisible());
    // No spin left: the start button goes and closing the box closes the wheel.
    deliver(state(0, 1));
    EXPECT_FALSE(wheel->getStartBtn()->isVisible());
    ASSERT_EQ(boxesInScene().size(), 1u);
    boxesInScene().front()->okTouched(nullptr);
    run(1);
    EXPECT_EQ(ctr->getLayerByKey(UILK_ZhuanLunPanel), nullptr);
}

TEST_F(PrizeWheelTest, ARefusedOrCutStateAnswerChangesNothingAndSaysNothing) {
    ZhuanLunPanel* wheel = open();
    ASSERT_NE(wheel, nullptr);
    fake::Bytes cut = bodyOf(state(20));
    cut.resize(cut.size() - 1);
    for (auto [body, status] : {std::pair{bodyOf(state(20)), 9001u}, std::pair{cut, 0u}}) {
        SCOPED_TRACE(status);
        EXPECT_TRUE(deliver(44105, body, status));
        EXPECT_EQ(wheel->getPrizeCount(), 0u);
        EXPECT_EQ(wheel->getCostL()->getString(), "");
        EXPECT_EQ(lastBoxText(), "");
    }
}

TEST_F(PrizeWheelTest, ASpinStopsTheWheelWhereTheSlotSays) {
    struct Case {
        int k;
        float degrees; // the whole turn
    };
    for (const Case& c : {Case{0, 2565}, Case{1, 2520}, Case{4, 2385}, Case{7, 2250}, Case{8, 2205}}) {
        EXPECT_FLOAT_EQ(ZhuanLunPanel::spinDegrees(c.k), c.degrees);
        ZhuanLunPanel* wheel = open();
        ASSERT_NE(wheel, nullptr);
        deliver(state());
        tap("startBtn");
        EXPECT_FALSE(wheel->getStartBtn()->isVisible());
        EXPECT_TRUE(deliver(spin(c.k)));
        ASSERT_TRUE(wheel->isSpinning()) << c.k;
        // Still turning just before its time is up, at rest after it.
        run(ZhuanLunPanel::spinSeconds(c.k) - 0.2f);
        EXPECT_LT(wheel->getWheel()->getRotation(), c.degrees - 0.01f) << c.k;
        run(0.3f);
        EXPECT_NEAR(wheel->getWheel()->getRotation(), c.degrees, 0.01f) << c.k;
        // Slot (k - 1) mod 8 is under the pointer.
        EXPECT_NEAR(upright(wheel->getWheel()->getRotation()), upright(45.f - 45.f * static_cast<float>(c.k)), 0.01f);
        EXPECT_FALSE(wheel->getHighlight()->isVisible());
        run(0.9f);
        EXPECT_TRUE(wheel->getHighlight()->isVisible()) << c.k;
        EXPECT_NEAR(wheel->getPointer()->getRotation(), 0, 0.01f);
        // Without an active lobby the wheel stays with its highlight until closed.
        run(2.5f);
        EXPECT_EQ(ctr->getLayerByKey(UILK_ZhuanLunPanel), wheel);
        wheel->deactivate();
        run(0.5f);
        EXPECT_EQ(ctr->getLayerByKey(UILK_ZhuanLunPanel), nullptr);
    }
}

// The rim bulbs stay dark until the spin, then each runs through dark, green, light and red.
TEST_F(PrizeWheelTest, TheBulbsStayDarkUntilTheSpinThenCycleTheirColours) {
    ZhuanLunPanel* wheel = open();
    ASSERT_NE(wheel, nullptr);
    deliver(state());
    auto frameOf = [](eng::Sprite* bulb) { return bulb->getSpriteFrame()->getName(); };
    run(1);
    for (eng::Sprite* bulb : wheel->getBulbs()) EXPECT_EQ(frameOf(bulb), "zl_bulbDark.png");
    tap("startBtn");
    deliver(spin(2));
    eng::Sprite* first = wheel->getBulbs().front();
    std::vector<std::string> seen{frameOf(first)};
    for (int frame = 0; frame < 60; ++frame) {
        step();
        if (frameOf(first) != seen.back()) seen.push_back(frameOf(first));
    }
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5),
              (std::vector<std::string>{"zl_bulbDark.png", "zl_bulbGreen.png", "zl_bulbLight.png", "zl_bulbRed.png",
                                        "zl_bulbDark.png"}));
}

TEST_F(PrizeWheelTest, ASlotOutsideTheWheelIsRefusedAndTicketsAreCreditedFirst) {
    Player* me = Player::currentPlayer();
    me->setJiangquanNum(4);
    me->setDimondNum(50);
    ZhuanLunPanel* wheel = open();
    deliver(state());
    tap("startBtn");
    EXPECT_TRUE(deliver(spin(9)));
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_TRUE(wheel->getStartBtn()->isVisible());
    EXPECT_TRUE(deliver(44106, fake::Bytes{2, 0}));
    EXPECT_FALSE(wheel->isSpinning());

    EXPECT_TRUE(deliver(spin(3, 101, 6, 30)));
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(me->getJiangquanNum(), 10);
    EXPECT_EQ(me->getDimondNum(), 30);
}

// A spin answer without a whole body turns nothing: the start button comes back for another try.
TEST_F(PrizeWheelTest, AnEmptyOrCutSpinAnswerGivesTheStartButtonBack) {
    const struct {
        const char* what;
        fake::Bytes body;
    } cases[] = {
        {"empty", {}},
        {"the slot alone", {3}},
        {"cut in the diamonds", {3, 102, 0, 0, 0, 0x88, 0x13, 0, 0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZhuanLunPanel* wheel = open();
        ASSERT_NE(wheel, nullptr);
        deliver(state());
        tap("startBtn");
        ASSERT_FALSE(wheel->getStartBtn()->isVisible());
        EXPECT_TRUE(deliver(44106, c.body));
        EXPECT_FALSE(wheel->isSpinning());
        EXPECT_TRUE(wheel->getStartBtn()->isVisible());
        wheel->deactivate();
        run(0.5f);
    }
}

TEST_F(PrizeWheelTest, TheHallsRefusals) {
    ZhuanLunPanel* wheel = open();
    deliver(state());
    tap("startBtn");
    // Too few diamonds: the start button comes back.
    EXPECT_TRUE(deliver(44106, fake::Bytes{}, 9124));
    EXPECT_TRUE(wheel->getStartBtn()->isVisible());
    // No spin left: the box's button closes the wheel.
    dropMessageBox();
    for (TipPanel* box : boxesInScene()) box->removeFromParent();
    EXPECT_TRUE(deliver(44106, fake::Bytes{}, 9170));
    ASSERT_FALSE(boxesInScene().empty());
    boxesInScene().back()->okTouched(nullptr);
    run(1);
    EXPECT_EQ(ctr->getLayerByKey(UILK_ZhuanLunPanel), nullptr);
}

} // namespace
