// The shop road's store purchase with the host's Java layer against the development hall: a tap on
// a gold tile sends the pre-order (44083), the hall's order goes to the store, and the store's answer
// after its wait is played by the host: a purchase is kept on disk before its receipt goes out
// (44084) and the hall's check credits it; a cancel or an error ends the attempt with nothing kept.
#include "shell/ShellTest.h"

#include <jni.h>

#include <string>

#include "HostJava.h"
#include "data/Player.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/JniHelper.h"
#include "engine/services/StoreWriter.h"
#include "net/COnlineServer.h"
#include "net/msg/ShopMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingCircleLayer.h"
#include "shop/PendingPurchases.h"
#include "shop/ShopItem.h"
#include "shop/ShopPanel.h"
#include "support/DevServers.h"
#include "support/JvmRunner.h"

using namespace fh_test;

namespace {

class HostStoreTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(servers.listening());
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(servers.player().userId));
        me->setNickName("dev");
        hall = COnlineServer::sharedOnlineServer();
        hall->connect("127.0.0.1", servers.hallPort(), false);
        ASSERT_TRUE(frames([&] { return hall->isConnected() && servers.hall().accepted() == 1; }));
        ctr->wireConnections();
        shop = ctr->openPanel<ShopPanel>(UILK_ShopPanel);
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(frames([&] { return !shop->getLoadingLayer()->isActivate(); }));
    }
    void TearDown() override {
        HostJava::detach();
        ShellTest::TearDown();
    }
    bool frames(const std::function<bool()>& done, int n = 400) {
        return fake::runFrames(done, n, [this] {
            servers.poll(0);
            hall->updateOnlineEvent();
            HostJava::advance(0.025f);
        });
    }
    // A tap on the gold page's tile of a product, as the road's finger gives it.
    void tapGoldTile(const std::string& product) {
        for (eng::Node* n : shop->getTileList(ShopPanel::PAGE_GOLD)->getChildren()) {
            auto* tile = dynamic_cast<ShopItem*>(n);
            if (!tile || tile->getItemId() != product) continue;
            const eng::Vec2 at = tile->getParent()->convertToWorldSpace(tile->getPosition());
            tap(at.x, at.y);
            return;
        }
        ADD_FAILURE() << "no tile of product " << product;
    }
    // The pending-purchase store as the file holds it once the store writer is done.
    eng::ValueMap pendingOnDisk() const {
        eng::StoreWriter::getInstance()->finish();
        return eng::FileUtils::getInstance()->getValueMapFromFile(writable(PendingPurchases::kFileName));
    }

    fake::DevServers servers;
    COnlineServer* hall = nullptr;
    ShopPanel* shop = nullptr;
};

} // namespace

TEST_F(HostStoreTest, TheStoreAnswersWithAPurchaseACancelOrAnError) {
    if (!inJvmChild("HostStoreTest.TheStoreAnswersWithAPurchaseACancelOrAnError")) return;
    ASSERT_TRUE(HostJava::start(FISHHALL_HOST_JAVA_CLASSES, "purchase"));
    const uint32_t me = servers.player().userId;
    const int64_t goldBefore = servers.player().gold;

    // A purchase: pre-order 5001, the store's wait, the purchase on disk, its receipt, the credit.
    // The host counts the game's calls into the store (its frame statistics name the first).
    const long storeCalls = HostJava::storeCalls();
    tapGoldTile("4");
    ASSERT_TRUE(frames([&] { return servers.hall().count(44083) == 1; }));
    EXPECT_TRUE(shop->getLoadingCL()->isActivate());
    ASSERT_TRUE(frames([&] { return shop->purchases().getOrderNumber() == 5001; }));
    ASSERT_TRUE(frames([&] { return HostJava::storeCalls() == storeCalls + 1; }));
    // The store waits 1.5 s before it answers: nothing is kept or sent before.
    fake::stepFrames(50, [&] {
        servers.poll(0);
        hall->updateOnlineEvent();
        HostJava::advance(0.025f);
    });
    EXPECT_EQ(servers.hall().count(44084), 0);
    EXPECT_TRUE(pendingOnDisk().empty());
    ASSERT_TRUE(frames([&] { return pendingOnDisk().count(PendingPurchases::keyOf(5001, me)) == 1; }, 40));
    ASSERT_TRUE(frames([&] { return servers.hall().count(44084) == 1; }));
    NetCmd_VerifyReceipt receipt;
    ASSERT_TRUE(
        wire::readBody(servers.hall().last(44084).payload.data(), servers.hall().last(44084).payload.size(), receipt));
    EXPECT_EQ(receipt.orderNumber, 5001u);
    EXPECT_EQ(ShopPurchases::orderOfPurchase(std::string(receipt.purchaseData.begin(), receipt.purchaseData.end())),
              5001u);
    EXPECT_FALSE(receipt.signature.empty());
    // The hall's check: credited, the entry removed, the success text.
    ASSERT_TRUE(frames([&] { return pendingOnDisk().empty(); }));
    EXPECT_EQ(servers.player().gold, goldBefore + 350000);
    EXPECT_EQ(boxText(), "恭喜充值成功，商品将于30秒内到账，请耐心等待。");
    EXPECT_FALSE(shop->purchases().isInFlight());
    dropMessageBox();

    // A cancel and an error: the attempt ends, the spinner closes, nothing is kept or sent.
    const struct {
        const char* answer;
        const char* text; // the start of the box's text, "" for none
    } others[] = {{"cancel", ""}, {"error", "充值失败？不会充值？"}};
    int preOrders = 1;
    for (const auto& c : others) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(eng::JniHelper::callStaticBooleanMethod("fishhall/host/JavaLayer", "setStoreAnswer",
                                                            "(Ljava/lang/String;)Z", std::string(c.answer))
                        .value_or(false));
        tapGoldTile("4");
        ++preOrders;
        ASSERT_TRUE(frames([&] { return servers.hall().count(44083) == preOrders; }));
        ASSERT_TRUE(frames([&] { return !shop->purchases().isInFlight(); }, 200));
        fake::stepFrames(20, [&] {
            servers.poll(0);
            hall->updateOnlineEvent();
            HostJava::advance(0.025f);
        });
        EXPECT_FALSE(shop->getLoadingCL()->isActivate());
        EXPECT_EQ(boxText().substr(0, std::string(c.text).size()), c.text);
        EXPECT_EQ(servers.hall().count(44084), 1);
        EXPECT_TRUE(pendingOnDisk().empty());
        dropMessageBox();
    }
}

// Callbacks asked for on the command line reach the game through the same Java class; a name the
// stand-in cannot make, or one without the Java layer, is refused.
TEST_F(HostStoreTest, CallbacksByNameReachTheGame) {
    if (!inJvmChild("HostStoreTest.CallbacksByNameReachTheGame")) return;
    EXPECT_FALSE(HostJava::deliver("payCancel", ""));
    ASSERT_TRUE(HostJava::start(FISHHALL_HOST_JAVA_CLASSES, "purchase"));
    ASSERT_TRUE(shop->purchases().begin("4", true));
    EXPECT_TRUE(HostJava::deliver("payCancel", ""));
    EXPECT_FALSE(shop->purchases().isInFlight());
    // Two arguments split at the last comma; a percent that is no number is refused.
    EXPECT_TRUE(HostJava::deliver("receiveGMType", "GP,4"));
    EXPECT_TRUE(shop->purchases().isInFlight());
    EXPECT_FALSE(HostJava::deliver("updateDownFilePro", "many,zip_bj_android_jianti.zip"));
    // The chooser stores its two pictures in the folder the game gave it, then reports them.
    PlatformAPI::setStorePath(writable("hi/"));
    eng::Node* title = ctr->panelAt(UILK_TitleLayer);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(HostJava::deliver("setHeadIcon", ""));
    eng::ImageData image;
    const std::string large = tmp.read("hi/test_180_240.png");
    ASSERT_TRUE(eng::Texture2D::decodePng(reinterpret_cast<const uint8_t*>(large.data()), large.size(), image));
    EXPECT_EQ(image.width, 180);
    EXPECT_EQ(image.height, 240);
    EXPECT_FALSE(tmp.read("hi/test_100_100.png").empty());
    EXPECT_TRUE(title->isScheduled("checkUploadHI"));
}
