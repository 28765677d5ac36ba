// The table's top-up offer: the room's gold pack and its first-purchase mark (from the flags the
// table asks for when it opens), the relief-gold form that closing the offer opens in a normal
// room, the countdown of the table's 44015 answer, and a purchase that never answers ending on the
// shop's time-out, not on the spinner's way back to the title.
#include "fishing/table/TableFixture.h"
#include "support/Records.h"

#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/COnlineServer.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "rewards/RechargeTipPanel.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/RechargeOfferScreen.h"
#include "shell/ShopScreen.h"
#include "shell/UILayerKey.h"

namespace {

constexpr int kMe = 5151;

// The shop as the offer reaches it: a purchase's end takes the table's spinner down.
class WaitingShop : public eng::Layer, public DRBasePanelDelegate, public ShopScreen {
public:
    static WaitingShop* create() { return eng::createNode<WaitingShop>(); }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    void yxscJBCZTouched() override {}
    void yxscZSCZTouched() override {}
    void buyProduct(const std::string& product) override { bought = product; }
    LoadingCircleLayer* getLoadingLayer() const override { return nullptr; }
    void updateGoldAndDimondView() override {}
    void getRechargeFeedback(float) override {
        ++feedbacks;
        if (auto* t = UICtr::shareUICtr()->find<GameFishingLayer>(UILK_GameFishingLayer))
            t->getBcjbLoading()->deactivate();
    }
    void zzbdBtnTouched() override {}
    void onBackMenuTouched() override {}
    std::string bought;
    int feedbacks = 0;
};

class TopUpOfferTest : public fh_test::TableFixture<> {
protected:
    TopUpOfferTest() : TableFixture(kMe, fh_test::Store::Scratch) {}
    void SetUp() override {
        TableFixture::SetUp();
        buildTable();
        UICtr::shareUICtr()->insertLayerToMap(UILK_GameFishingLayer, table);
        // The controller's scene runs under the table's, as at start-up.
        scene->addChild(UICtr::shareUICtr()->getUIScene());
    }
    RechargeTipPanel* offer() { return UICtr::shareUICtr()->find<RechargeTipPanel>(UILK_RechargeTipPanel); }
    RechargeTipPanel* open() {
        UICtr::shareUICtr()->openPanel<RechargeOfferScreen>(UILK_RechargeTipPanel,
                                                            [](RechargeOfferScreen* o) { o->setRechargeType(0); });
        return offer();
    }
};

TEST_F(TopUpOfferTest, TheOfferTableAndTheFirstPurchaseDigits) {
    EXPECT_STREQ(RechargeTipPanel::offerFor(1, 1).product, "4");
    EXPECT_STREQ(RechargeTipPanel::offerFor(2, 1).product, "5");
    EXPECT_STREQ(RechargeTipPanel::offerFor(13, 1).product, "7");
    EXPECT_STREQ(RechargeTipPanel::offerFor(21, 2).product, "6");
    EXPECT_EQ(RechargeTipPanel::firstPurchaseDigit(1200000, 2), 2);
    EXPECT_EQ(RechargeTipPanel::firstPurchaseDigit(1200000, 1), 0);
    EXPECT_EQ(RechargeTipPanel::firstPurchaseDigit(3000000000, 13), 3);
    EXPECT_EQ(RechargeTipPanel::firstPurchaseDigit(5, 21), -1);
}

TEST_F(TopUpOfferTest, TheMarkFollowsTheFlagsAndClosingOffersReliefGoldWithItsCountdown) {
    Player::currentPlayer()->setHaveJinBShopStatus(1200000);
    openAt(1, 2);
    RechargeTipPanel* o = open();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getForm(), 0);
    EXPECT_FALSE(o->getScgm()->isVisible());
    EXPECT_EQ(o->getScgmL()->getString(), "万金币");
    EXPECT_TRUE(o->getBuyBtn()->isVisible());
    // The flags come in through the UI controller: a 0 digit shows the mark.
    NetCmd_ShopStatusReply flags;
    flags.goldShop = "0";
    flags.diamondShop = "0";
    const fh_test::fake::Bytes body = fh_test::bodyOf(flags);
    MsgParam m{static_cast<uint32_t>(kMe), 0, body.data(), static_cast<int>(body.size()),
               COnlineServer::sharedOnlineServer()};
    UICtr::shareUICtr()->onMessage(flags.kId, m);
    EXPECT_TRUE(o->getScgm()->isVisible());
    EXPECT_EQ(o->getScgmL()->getString(), "60万金币");

    // Closing without a purchase in a normal room: the relief-gold form.
    o->closeTouched();
    step(20);
    RechargeTipPanel* relief = offer();
    ASSERT_NE(relief, nullptr);
    ASSERT_NE(relief, o);
    EXPECT_EQ(relief->getForm(), 1);
    EXPECT_TRUE(relief->getFreeBtn()->isVisible());
    NetCmd_GetFreeGoldReply answer;
    answer.secondsToNext = 3661;
    answer.goldAfter = 100;
    deliver(answer);
    EXPECT_TRUE(relief->getTimeL()->isVisible());
    step(42);
    EXPECT_EQ(relief->getTimeL()->getString(), "01:01:00");
}

TEST_F(TopUpOfferTest, APurchaseThatNeverAnswersEndsOnTheShopsTimeOut) {
    WaitingShop* shop = WaitingShop::create();
    UICtr::shareUICtr()->getUIScene()->addChild(shop);
    UICtr::shareUICtr()->insertLayerToMap(UILK_ShopPanel, shop);
    openAt(1, 1);
    RechargeTipPanel* o = open();
    ASSERT_NE(o, nullptr);
    o->buyTouched();
    EXPECT_EQ(shop->bought, "4");
    EXPECT_TRUE(table->getBcjbLoading()->isActivate());
    step(static_cast<int>(RechargeTipPanel::kPurchaseSeconds * 40) + 10);
    EXPECT_EQ(shop->feedbacks, 1);
    EXPECT_FALSE(table->getBcjbLoading()->isActivate());
    EXPECT_EQ(UICtr::shareUICtr()->getLayerByKey(UILK_TipPanel), nullptr); // no way back to the title
}

// The offer stops the table's idle checks while it shows; closing it brings back the check and,
// with the leave tip shown, the leave countdown from where it stood.
TEST_F(TopUpOfferTest, ClosingTheOfferRestartsTheTablesLeaveChecks) {
    openAt(1, 2);
    table->activate();
    table->getLeftGameTipBg()->setVisible(true);
    table->resumeLeftGameCountdown();
    RechargeTipPanel* o = open();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(table->isScheduled("checkLeftGame"));
    EXPECT_FALSE(table->isScheduled("updateLeftGameTL"));
    Player::currentPlayer()->setIsSuccessInRechargePanel(true); // no relief form after it
    o->closeTouched();
    step(20);
    EXPECT_TRUE(table->isScheduled("checkLeftGame"));
    EXPECT_TRUE(table->isScheduled("updateLeftGameTL"));
}

TEST_F(TopUpOfferTest, NoTableNoOffer) {
    UICtr::shareUICtr()->deleteLayerFromMapByKey(UILK_GameFishingLayer);
    EXPECT_EQ(RechargeTipPanel::creatRechargePanelByType(0), nullptr);
}

} // namespace
