// The renewal and upgrade panels of the special cannons over the hall session on loopback: the
// renewal's price list and order and the item's new time, price lists that are malformed, the
// upgrade's reply, level-up show, upgraded tip after 3 s and the way back to the backpack with a
// fresh item list, the bomb cannon from fragments, and the ids the panels leave to later
// listeners.
#include "ShopCannonTest.h"

#include "engine/graphics/Label.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "rewards/DaoHuXuQiPanel.h"
#include "rewards/DaoJuUpgradePanel.h"
#include "rewards/XuQiTipPanel.h"
#include "rewards/ZDPUpgradePanel.h"
#include "shop/PlayBackpackPanel.h"
#include "shop/ShowCannonSprite.h"

using namespace fh_test;

namespace {

// A delegate after the panels: what reaches it passed every delegate before.
struct LaterListener : CDrenakServerDelg {
    std::vector<int> ids;
    bool onMessage(int id, MsgParam&) override {
        ids.push_back(id);
        return true;
    }
};

class CannonPanelsTest : public ShopCannonTest {
protected:
    void TearDown() override {
        hall->removeMessageDelegate(&later);
        ShopCannonTest::TearDown();
    }
    DaoHuXuQiPanel* openRenewal(int code) {
        return ctr->openPanel<DaoHuXuQiPanel>(UILK_DaoHuXuQiPanel, [code](DaoHuXuQiPanel* p) { p->setItemCode(code); });
    }
    static fake::Bytes priceList(uint32_t item, std::vector<NetCmd_RenewItemReply::Prices> rows) {
        NetCmd_RenewItemReply reply;
        reply.itemId = item;
        reply.rows = std::move(rows);
        return wire::frameOf(reply, kMe);
    }
    static fake::Bytes renewed(uint32_t item) {
        NetCmd_RenewItemReply reply;
        reply.kind = 1;
        reply.itemId = item;
        return wire::frameOf(reply, kMe);
    }
    // Sends a frame from the hall and runs frames until `done`.
    bool push(const fake::Bytes& frame, const std::function<bool()>& done) {
        server.send(frame);
        return fake::runFrames(done, 200, poll());
    }
    template <class T>
    T* inScene() const {
        for (eng::Node* n : scene->getChildren()) {
            if (auto* t = dynamic_cast<T*>(n)) return t;
        }
        return nullptr;
    }

    LaterListener later;
};

TEST_F(CannonPanelsTest, ARenewalAsksForThePricesOrdersAnOptionAndGivesTheItemItsNewTime) {
    own(3, 0, 5, 4);
    Player::currentPlayer()->setDimondNum(300);
    DaoHuXuQiPanel* panel = openRenewal(304);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(waitFor(44081, 1));
    EXPECT_EQ(server.last(44081).raw, fake::Frame(44081).user(kMe).u8(0).u32(3).build());
    hall->addMessageDelegate(&later);

    ASSERT_TRUE(push(priceList(3, {{{100, 200, 500}, {3, 7, 30}}}), [&] { return panel->getPrice(3) == 500; }));
    EXPECT_EQ(panel->getOptionL(1)->getString(), "3天                 100");
    EXPECT_EQ(panel->getOptionL(3)->getString(), "30天               500");
    EXPECT_TRUE(later.ids.empty());

    // No option yet: a reminder, nothing sent. Option 3 costs more than the player has: the
    // diamond shortage box, nothing sent.
    panel->okBtnTouched(nullptr);
    EXPECT_EQ(boxText(), DaoHuXuQiPanel::kChooseText);
    dropMessageBox();
    panel->chooseOption(3);
    panel->okBtnTouched(nullptr);
    EXPECT_NE(messageBox(), nullptr);
    dropMessageBox();
    EXPECT_EQ(settledCount(44081), 1);

    panel->chooseOption(2);
    EXPECT_EQ(panel->getOptionL(2)->getColor(), eng::Color3B(255, 255, 0));
    EXPECT_EQ(panel->getOptionL(3)->getColor(), eng::Color3B(255, 255, 255));
    panel->okBtnTouched(nullptr);
    ASSERT_TRUE(waitFor(44081, 2));
    EXPECT_EQ(server.last(44081).raw, fake::Frame(44081).user(kMe).u8(2).u32(3).build());

    // Another item's answer changes nothing; this item's gives it 7 days at the same levels.
    ASSERT_TRUE(push(renewed(5), [&] { return !server.received().empty() && hall->isConnected(); }));
    fake::stepFrames(5, poll());
    EXPECT_EQ(Player::currentPlayer()->getItemTimeFromBackpackById(3), 0);
    ASSERT_TRUE(push(renewed(3), [&] { return inScene<XuQiTipPanel>() != nullptr; }));
    Player* me = Player::currentPlayer();
    EXPECT_EQ(me->getItemTimeFromBackpackById(3), 604800);
    EXPECT_EQ(me->getItemMaxLevelFromBackpackById(3), 5);
    EXPECT_EQ(me->getitemUseLevelFromBackpackById(3), 4);
    EXPECT_EQ(me->getNumfromBackpackById(3), 1);
    EXPECT_EQ(inScene<XuQiTipPanel>()->getTextL()->getString(), "item3已续期7天");
    // The panel kept only its own id; a money push goes on to the listeners after it.
    NetCmd_MoneyRefresh money;
    money.diamonds = 42;
    ASSERT_TRUE(push(wire::frameOf(money, kMe), [&] { return !later.ids.empty(); }));
    EXPECT_EQ(later.ids, std::vector<int>{45010});

    // Closed away from the fishing table: the backpack opens and asks for the list.
    const int lists = server.count(44100);
    panel->closeBtnTouched(nullptr);
    run(0.2f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_DaoHuXuQiPanel), nullptr);
    EXPECT_TRUE(ctr->isLayerActive(UILK_PlayBackpackPanel));
    EXPECT_TRUE(waitFor(44100, lists + 1));
}

TEST_F(CannonPanelsTest, AMalformedPriceListIsNoFinishedRenewal) {
    own(3, 100, 2, 2);
    DaoHuXuQiPanel* panel = openRenewal(302);
    ASSERT_NE(panel, nullptr);
    panel->chooseOption(1);
    const fake::Bytes good = priceList(3, {{{100, 200, 500}, {3, 7, 30}}});
    fake::Bytes shortRow = good;
    shortRow[14 + 6] = 14; // rows said to be 14 bytes
    fake::Bytes longRow = good;
    longRow[14 + 6] = 16;
    fake::Bytes tooMany = good;
    tooMany[14 + 5] = 2; // two rows announced, one sent
    fake::Bytes cut(good.begin(), good.end() - 4);
    cut[0] = static_cast<uint8_t>(cut.size());
    for (const fake::Bytes& frame : {shortRow, longRow, tooMany, cut}) {
        MsgParam m{kMe, 0, frame.data() + 14, static_cast<int>(frame.size() - 14), hall};
        EXPECT_TRUE(panel->onMessage(44081, m)); // the owner of the id still consumes it
    }
    EXPECT_EQ(Player::currentPlayer()->getItemTimeFromBackpackById(3), 100);
    EXPECT_EQ(inScene<XuQiTipPanel>(), nullptr);
    EXPECT_EQ(panel->getPrice(1), 0);
    EXPECT_EQ(panel->getOptionL(1)->getString(), "");
    // The shortage status shows its box; other statuses the generic one; the panel stays.
    MsgParam shortage{kMe, 9124, nullptr, 0, hall};
    EXPECT_TRUE(panel->onMessage(44081, shortage));
    EXPECT_NE(messageBox(), nullptr);
    EXPECT_TRUE(panel->isActivate());
    MsgParam other{kMe, 0, nullptr, 0, hall};
    EXPECT_FALSE(panel->onMessage(44086, other));
}

TEST_F(CannonPanelsTest, AnUpgradeShowsItsLevelUpThenTheTipAndLeadsBackToTheBackpack) {
    own(3, 3600, 5, 5);
    Player::currentPlayer()->setDimondNum(1000);
    auto* panel = ctr->openPanel<DaoJuUpgradePanel>(UILK_DaoJuUpgradePanel,
                                                    [](DaoJuUpgradePanel* p) { p->setItemCode(305); });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCost(), 600);
    hall->addMessageDelegate(&later);
    panel->upgradeBtnTouched(nullptr);
    ASSERT_TRUE(waitFor(44086, 1));
    EXPECT_EQ(server.last(44086).raw, fake::Frame(44086).user(kMe).u32(3).u8(5).build());

    ASSERT_TRUE(push(fake::Frame(44086).user(kMe).build(), [&] { return !panel->isVisible(); }));
    EXPECT_TRUE(later.ids.empty());
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 400);
    auto* show = ctr->find<DJUpgradeAnimation>(UILK_DJUpgradeAnimation);
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isActivate());
    ASSERT_NE(show->getPreview(), nullptr);
    EXPECT_EQ(dynamic_cast<ShowCannonSprite*>(show->getPreview())->getLevel(), 6);
    // A second success while the show is up opens no second show.
    server.send(fake::Frame(44086).user(kMe).build());
    fake::stepFrames(10, poll());
    EXPECT_EQ(ctr->getLayerByKey(UILK_DJUpgradeAnimation), show);
    EXPECT_EQ(inScene<DJUpSucceedTipPanel>(), nullptr);

    // 3 s after the success the show gives way to the tip of the level before, and the panel
    // closes.
    run(2.5f);
    EXPECT_EQ(inScene<DJUpSucceedTipPanel>(), nullptr);
    run(0.6f);
    DJUpSucceedTipPanel* tip = inScene<DJUpSucceedTipPanel>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getItemCode(), 305);
    EXPECT_EQ(ctr->getLayerByKey(UILK_DJUpgradeAnimation), nullptr);
    EXPECT_EQ(ctr->getLayerByKey(UILK_DaoJuUpgradePanel), nullptr);
    EXPECT_FALSE(ctr->isLayerActive(UILK_PlayBackpackPanel));
    const int lists = server.count(44100);

    // Closing the tip opens the backpack with a fresh list.
    tip->deactivate();
    ASSERT_TRUE(waitFor(44100, lists + 1));
    EXPECT_TRUE(ctr->isLayerActive(UILK_PlayBackpackPanel));
    run(0.3f);
    EXPECT_EQ(inScene<DJUpSucceedTipPanel>(), nullptr);
}

TEST_F(CannonPanelsTest, ABackpackOpenedBeforeTakesTheReplyAndItsTipClosesTheUpgradePanel) {
    own(3, 3600, 5, 5);
    Player::currentPlayer()->setDimondNum(1000);
    ctr->openPlayerBackpack(nullptr);
    run(0.2f);
    auto* panel = ctr->openPanel<DaoJuUpgradePanel>(UILK_DaoJuUpgradePanel,
                                                    [](DaoJuUpgradePanel* p) { p->setItemCode(305); });
    ASSERT_NE(panel, nullptr);
    panel->upgradeBtnTouched(nullptr);
    ASSERT_TRUE(waitFor(44086, 1));
    NetCmd_UpgradeCannonReply up;
    up.diamondsSpent = 600;
    up.itemId = 3;
    up.newLevel = 6;
    ASSERT_TRUE(push(wire::frameOf(up, kMe), [&] { return ctr->getLayerByKey(UILK_DJUpgradeAnimation) != nullptr; }));
    // The backpack charged the diamonds once; the panel, behind it, did not see the reply.
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 400);
    EXPECT_TRUE(panel->isVisible());
    run(3.1f);
    DJUpSucceedTipPanel* tip = inScene<DJUpSucceedTipPanel>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getItemCode(), 305);
    run(0.3f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_DaoJuUpgradePanel), nullptr);
}

TEST_F(CannonPanelsTest, AnUpgradeRefusedForDiamondsLeavesThePanelOpen) {
    own(3, 3600, 5, 5);
    Player::currentPlayer()->setDimondNum(599);
    auto* panel = ctr->openPanel<DaoJuUpgradePanel>(UILK_DaoJuUpgradePanel,
                                                    [](DaoJuUpgradePanel* p) { p->setItemCode(305); });
    ASSERT_NE(panel, nullptr);
    panel->upgradeBtnTouched(nullptr);
    EXPECT_NE(messageBox(), nullptr);
    EXPECT_EQ(settledCount(44086), 0);
    dropMessageBox();
    MsgParam refused{kMe, 9124, nullptr, 0, hall};
    EXPECT_TRUE(panel->onMessage(44086, refused));
    EXPECT_NE(messageBox(), nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 599);
    EXPECT_EQ(ctr->getLayerByKey(UILK_DJUpgradeAnimation), nullptr);
    // A code without the rows of its level and the next has no upgrade panel, also when an opener
    // asks for one under its key.
    EXPECT_EQ(DaoJuUpgradePanel::createDaoJuUpgradePanelWith(310), nullptr);
    panel->closeBtnTouched(nullptr);
    run(0.3f);
    ctr->openPanel<UpgradeScreen>(UILK_DaoJuUpgradePanel, [](UpgradeScreen* p) { p->setItemCode(310); });
    EXPECT_EQ(ctr->getLayerByKey(UILK_DaoJuUpgradePanel), nullptr);
    run(0.1f);
    for (eng::Node* n : scene->getChildren()) EXPECT_EQ(dynamic_cast<DaoJuUpgradePanel*>(n), nullptr);
}

TEST_F(CannonPanelsTest, FragmentsBecomeTheBombCannonAndTheBackpackOpensOnIt) {
    // The item table runs on from item 3 to the bomb cannon, so that the backpack lists it.
    for (int id : {4, 6, 10, 11, 12}) addItem(id, 0);
    Player::currentPlayer()->addBackpackNewsToVec(411, 30, 0, 1, 1);
    auto* panel = dynamic_cast<ZDPUpgradePanel*>(ctr->openPanel(UILK_ZDPUpgradePanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getOwnedL()->getString(), "30");
    EXPECT_EQ(panel->getMissingL()->getString(), "20");
    panel->upgradeBtnTouched(nullptr);
    EXPECT_NE(messageBox(), nullptr);
    EXPECT_EQ(settledCount(44115), 0);
    dropMessageBox();

    Player::currentPlayer()->addBackpackNewsToVec(411, 30, 0, 1, 1);
    hall->addMessageDelegate(&later);
    panel->upgradeBtnTouched(nullptr);
    ASSERT_TRUE(waitFor(44115, 1));
    EXPECT_EQ(server.last(44115).raw, fake::Frame(44115).user(kMe).build());
    NetCmd_MoneyRefresh money;
    ASSERT_TRUE(push(wire::frameOf(money, kMe), [&] { return !later.ids.empty(); }));
    const int lists = server.count(44100);
    ASSERT_TRUE(push(fake::Frame(44115).user(kMe).build(), [&] { return ctr->isLayerActive(UILK_PlayBackpackPanel); }));
    EXPECT_EQ(later.ids, std::vector<int>{45010});
    EXPECT_EQ(ctr->getLayerByKey(UILK_ZDPUpgradePanel), nullptr);
    auto* pack = ctr->find<PlayBackpackPanel>(UILK_PlayBackpackPanel);
    ASSERT_NE(pack, nullptr);
    ASSERT_LT(static_cast<size_t>(pack->getPageIndex()), pack->getCannonIds().size());
    EXPECT_EQ(pack->getCannonIds()[static_cast<size_t>(pack->getPageIndex())], 13);
    EXPECT_TRUE(waitFor(44100, lists + 1));

    // With more than 99 fragments nothing reads as missing.
    Player::currentPlayer()->addBackpackNewsToVec(411, 70, 0, 1, 1);
    ZDPUpgradePanel* many = ZDPUpgradePanel::createZDPUpgradePanelWith(1301);
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->getMissingL()->getString(), "0");
}

} // namespace
