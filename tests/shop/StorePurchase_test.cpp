// Store purchases with real money: the road from a tap to the server's answer with the recording
// Java layer, what each receipt result does to the pending purchase, the credit and the text,
// one purchase at a time, the order taken from the purchase's own data, the pending store across
// a restart and a kill, and the texts handed to the Java layer.
#include "ShopTest.h"

#include <jni.h>

#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/JniHelper.h"
#include "net/SLWHOnline.h"
#include "platform/JniHelpRira.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/ScreenInterfaces.h"
#include "shop/ShopItem.h"
#include "support/DataFixtures.h"
#include "support/JvmRunner.h"

using namespace fh_test;

namespace {

constexpr const char* kSuccess = "恭喜充值成功，商品将于30秒内到账，请耐心等待。";
constexpr const char* kFailureFirstLine = "充值失败？不会充值？";

// A gift-pack panel that counts the packs the shop credits to it.
class GiftPackStandIn : public eng::Layer, public DRBasePanelDelegate, public GiftPackScreen {
public:
    static GiftPackStandIn* create() { return eng::createNode<GiftPackStandIn>(); }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    void buyLiBaoSuccess() override { ++credits; }
    void stopBuyingSpinner() override {}
    int credits = 0;
};

constexpr uint32_t kPlayer = 10001;

fake::Bytes receiptFrame(uint32_t order, const std::string& data, const std::string& signature) {
    return fake::Frame(44084)
        .user(kPlayer)
        .u32(order)
        .u16(static_cast<uint16_t>(data.size()))
        .bytes(data.data(), data.size())
        .u16(static_cast<uint16_t>(signature.size()))
        .bytes(signature.data(), signature.size());
}

class StorePurchaseTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        pack = GiftPackStandIn::create();
        scene->addChild(pack);
        ctr->insertLayerToMap(UILK_MonthlyGiftPanel, pack);
    }
    std::string key(uint32_t order, uint32_t user = kMe) const { return PendingPurchases::keyOf(order, user); }
    bool pending(uint32_t order) const { return storeOnDisk().count(key(order)) > 0; }

    // A new engine, controller and shop on the same device folder, as the next start of the game.
    void restart() {
        startEngine();
        ctr->wireConnections();
        shop = ctr->panelAt<ShopPanel>(UILK_ShopPanel);
        ASSERT_NE(shop, nullptr);
    }

    // Frames until the fake hall has `n` frames of that id, the store writer kept in step with
    // them: a receipt goes once its purchase is on disk, however long the disk takes.
    bool waitFor(uint16_t id, int n) {
        return fake::runFrames([&] { return server.count(id) >= n; }, 400,
                               [this] {
                                   eng::StoreWriter::getInstance()->finish();
                                   if (hall) hall->updateOnlineEvent();
                               });
    }

    GiftPackStandIn* pack = nullptr;
};

// --- the road with the recording Java layer ---------------------------------------------------------

std::string takeJavaCalls() {
    return eng::JniHelper::callStaticStringMethod("com/tavek/quobrix/AppActivity", "takeCalls", "()Ljava/lang/String;")
        .value_or("<no java layer>");
}

TEST_F(StorePurchaseTest, ATapBuysThroughTheStoreAndTheServersCheckClosesThePurchase) {
    if (!fh_test::inJvmChild("StorePurchaseTest.ATapBuysThroughTheStoreAndTheServersCheckClosesThePurchase")) return;
    JavaVM* vm = fh_test::startJvm();
    ASSERT_NE(vm, nullptr);
    eng::JniHelper::setJavaVM(vm);
    JNIEnv* env = eng::JniHelper::getEnv();
    jclass callbacks = env->FindClass("com/tavek/quobrix/JniHelpRira");
    ASSERT_NE(callbacks, nullptr);
    const char* twoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
    JNINativeMethod natives[] = {
        {const_cast<char*>("recordGooglePay"), const_cast<char*>(twoTexts),
         reinterpret_cast<void*>(&Java_com_tavek_quobrix_JniHelpRira_recordGooglePay)},
        {const_cast<char*>("onGooglePaySuccess"), const_cast<char*>(twoTexts),
         reinterpret_cast<void*>(&Java_com_tavek_quobrix_JniHelpRira_onGooglePaySuccess)},
    };
    ASSERT_EQ(env->RegisterNatives(callbacks, natives, 2), JNI_OK);
    env->DeleteLocalRef(callbacks);
    ::testing::internal::CaptureStderr();

    Player::currentPlayer()->setNickName("a,b%c");
    server.on(44083).reply(wire::frameOf(preOrderReply(4, 77), kMe));
    server.on(44084).reply(wire::frameOf(receiptReply(0, 77), kMe));
    NetCmd_ShopStatusReply states;
    states.goldShop = "0";
    states.diamondShop = "0";
    server.on(44085).reply(wire::frameOf(states, kMe));
    ctr->openPanel(UILK_ShopPanel);
    // The shop asks for the first-purchase states when it has opened, and shows its lists then.
    ASSERT_TRUE(fake::runFrames([&] { return !shop->getLoadingLayer()->isActivate(); }, 400, poll()));

    // A tap on the gold tile of product "4".
    ShopItem* tile = nullptr;
    for (eng::Node* n : shop->getTileList(ShopPanel::PAGE_GOLD)->getChildren()) {
        auto* t = dynamic_cast<ShopItem*>(n);
        if (t && t->getItemId() == "4") tile = t;
    }
    ASSERT_NE(tile, nullptr);
    const eng::Vec2 at = tile->getParent()->convertToWorldSpace(tile->getPosition());
    tap(at.x, at.y);
    EXPECT_TRUE(shop->getLoadingCL()->isActivate());

    // The pre-order: product 4, the device, and the channel, pay mode, screen (the shop) and item
    // numbers of the purchase.
    ASSERT_TRUE(waitFor(44083, 1));
    EXPECT_EQ(server.last(44083).raw, fake::Frame(44083).user(kMe).u32(4).text("device-42", 64).u32(11020103).build());
    std::string calls;
    ASSERT_TRUE(fake::runFrames(
        [&] {
            calls += takeJavaCalls();
            return calls.find("tpBuyItem") != std::string::npos;
        },
        400, poll()));
    EXPECT_NE(calls.find("tpBuyItem(77,4,10001,35万金币(首充翻倍),3000,a%2Cb%25c,0);"), std::string::npos) << calls;
    EXPECT_EQ(shop->getLoadingCL()->getInfoL()->getString(), "正在进行购买...");

    // The store keeps the purchase: it is on disk before anything goes to the server.
    const std::string data = purchaseOf(77, "tok-SECRET");
    const std::string signature = "c2lnbmF0dXJl";
    EXPECT_TRUE(eng::JniHelper::callStaticVoidMethod("com/tavek/quobrix/JniHelpRira", "recordGooglePay", twoTexts, data,
                                                     signature));
    ASSERT_EQ(storeOnDisk().count(key(77)), 1u);
    EXPECT_EQ(storeOnDisk()[key(77)].asString(), PendingPurchases::valueOf(data, signature));
    EXPECT_EQ(settledCount(44084), 0);

    // Then it goes for checking on the hall session, and the server's result 0 closes it.
    EXPECT_TRUE(eng::JniHelper::callStaticVoidMethod("com/tavek/quobrix/JniHelpRira", "onGooglePaySuccess", twoTexts,
                                                     data, signature));
    ASSERT_TRUE(waitFor(44084, 1));
    EXPECT_EQ(server.last(44084).raw, receiptFrame(77, data, signature));
    ASSERT_TRUE(fake::runFrames([&] { return !pending(77); }, 400, poll()));
    EXPECT_EQ(boxText(), kSuccess);
    // Gold is no monthly pack: the gift-pack panel is not told.
    EXPECT_EQ(pack->credits, 0);
    calls = takeJavaCalls();
    EXPECT_NE(calls.find("charged(77);"), std::string::npos) << calls;
    EXPECT_NE(calls.find("realPay(3000,350000,1);"), std::string::npos) << calls;
    EXPECT_FALSE(shop->getLoadingCL()->isActivate());
    EXPECT_FALSE(shop->purchases().isInFlight());

    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("tok-SECRET"), std::string::npos);
    eng::JniHelper::setJavaVM(nullptr);
}

// --- the server's answers -------------------------------------------------------------------------

TEST_F(StorePurchaseTest, EachReceiptResultSettlesThePendingPurchaseTheCreditAndTheText) {
    const struct Case {
        const char* what;
        uint32_t status;
        int result;
        bool openedThisRun;
        bool kept;
        int credits;
        std::string text;
    } cases[] = {
        {"0: credited", 0, 0, true, false, 1, kSuccess},
        {"1: already processed", 0, 1, true, false, 0, "(102)回执已处理，请勿重复提交"},
        {"2: no pre-order", 0, 2, true, false, 0, "(103)预交易不存在，请尝试重新购买"},
        {"3: receipt invalid", 0, 3, true, false, 0, "(104)充值失败,回执无效"},
        {"4: check failed, tried again later", 0, 4, true, true, 0, "(105)充值失败,回执校验失败"},
        {"9: no final answer", 0, 9, true, true, 0, ""},
        {"unknown: no final answer", 0, 200, true, true, 0, ""},
        {"a refusal keeps the purchase", 9001, 0, true, true, 0, kFailureFirstLine},
        {"0 for an order of an earlier run: no credit here", 0, 0, false, false, 0, kSuccess},
    };
    ::testing::internal::CaptureStderr();
    uint32_t order = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++order;
        const std::string data = purchaseOf(order, "tok-SECRET");
        if (c.openedThisRun) {
            // A monthly pack's product: a confirmed purchase grants the pack.
            preOrdered(order, 101);
            shop->onGooglePlaySuccess(data, "sig");
        } else {
            ASSERT_TRUE(shop->purchases().pending().put(order, kMe, data, "sig"));
        }
        ASSERT_TRUE(pending(order));
        dropMessageBox();
        pack->credits = 0;
        EXPECT_TRUE(deliver(receiptReply(static_cast<uint8_t>(c.result), order), c.status));
        EXPECT_EQ(pending(order), c.kept);
        EXPECT_EQ(pack->credits, c.credits);
        EXPECT_EQ(boxText().substr(0, c.text.size()), c.text);
        if (c.text.empty()) {
            EXPECT_EQ(messageBox(), nullptr);
        }
        EXPECT_FALSE(shop->purchases().isInFlight());
    }
    // A result for a purchase this device does not hold changes nothing else.
    dropMessageBox();
    EXPECT_TRUE(deliver(receiptReply(1, 999)));
    EXPECT_EQ(storeOnDisk().size(), 4u); // the results 4, 9, unknown and the refusal
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("tok-SECRET"), std::string::npos);
    // A reply too short for its record settles nothing and says nothing.
    preOrdered(++order, 101);
    shop->onGooglePlaySuccess(purchaseOf(order, "tok"), "sig");
    fake::Bytes cut = bodyOf(receiptReply(0, order));
    cut.resize(4);
    dropMessageBox();
    EXPECT_TRUE(deliver(44084, cut));
    EXPECT_TRUE(pending(order));
    EXPECT_EQ(pack->credits, 0);
    EXPECT_EQ(messageBox(), nullptr);
}

TEST_F(StorePurchaseTest, OnePurchaseAtATimeAndOnlyTheAwaitedPreOrderReplyStartsTheStore) {
    // Nothing asked for: a pre-order reply starts nothing.
    EXPECT_TRUE(deliver(preOrderReply(4, 70)));
    EXPECT_EQ(shop->purchases().getOrderNumber(), 0u);

    EXPECT_TRUE(shop->purchases().begin("4", true));
    EXPECT_FALSE(shop->purchases().begin("5", true)); // a second tap while the first waits
    EXPECT_EQ(settledCount(44083), 1);
    EXPECT_NE(ctr->getIsBuying(), 0);
    EXPECT_TRUE(deliver(preOrderReply(5, 71))); // not the product asked for
    EXPECT_EQ(shop->purchases().getOrderNumber(), 0u);
    EXPECT_TRUE(deliver(preOrderReply(4, 72)));
    EXPECT_EQ(shop->purchases().getOrderNumber(), 72u);
    EXPECT_TRUE(deliver(preOrderReply(4, 73))); // a second answer is awaited by nobody
    EXPECT_EQ(shop->purchases().getOrderNumber(), 72u);

    // Cancelled in the store: the attempt ends and the next purchase may start.
    JniHelpRira::noParamFun("payCancel");
    EXPECT_FALSE(shop->purchases().isInFlight());
    EXPECT_EQ(ctr->getIsBuying(), 0);
    EXPECT_TRUE(shop->purchases().begin("5", true));
    // A refused pre-order ends it with the failure text.
    EXPECT_TRUE(deliver(preOrderReply(5, 0), 9001));
    EXPECT_FALSE(shop->purchases().isInFlight());
    EXPECT_EQ(boxText().substr(0, std::string(kFailureFirstLine).size()), kFailureFirstLine);
    // An empty reply closes the spinner and ends it too.
    EXPECT_TRUE(shop->purchases().begin("6", true));
    shop->getLoadingCL()->activate();
    EXPECT_TRUE(deliver(44083, {}));
    EXPECT_FALSE(shop->getLoadingCL()->isActivate());
    EXPECT_FALSE(shop->purchases().isInFlight());
    // A purchase without any answer is given up after the spinner's time-out.
    EXPECT_TRUE(shop->purchases().begin("7", true));
    eng::Clock::advanceMillis(ShopPurchases::kInFlightMs);
    EXPECT_TRUE(shop->purchases().begin("8", true));
    EXPECT_EQ(settledCount(44083), 5);
}

TEST_F(StorePurchaseTest, TheReceiptCarriesTheOrderItsPurchaseNames) {
    preOrdered(77);
    // Data naming an order this run did not open is kept for the next re-delivery, not sent.
    shop->onGooglePlaySuccess(purchaseOf(78), "s78");
    EXPECT_TRUE(pending(78));
    EXPECT_EQ(settledCount(44084), 0);
    // Its own order goes out at once.
    shop->onGooglePlaySuccess(purchaseOf(77), "s77");
    ASSERT_TRUE(waitFor(44084, 1));
    EXPECT_EQ(server.last(44084).raw, receiptFrame(77, purchaseOf(77), "s77"));
    // Data that does not parse belongs to the purchase in the store: kept and sent under its order.
    shop->onGooglePlaySuccess("not json", "sx");
    ASSERT_TRUE(waitFor(44084, 2));
    EXPECT_EQ(server.last(44084).raw, receiptFrame(77, "not json", "sx"));
    EXPECT_EQ(storeOnDisk()[key(77)].asString(), PendingPurchases::valueOf("not json", "sx"));
}

// Nothing the store reports as bought is dropped: data naming no order after the attempt ended
// goes to the last order opened while it is open, else it stays pending under no order and goes
// out at the next re-delivery, until the server's final answer for it.
TEST_F(StorePurchaseTest, APurchaseNamingNoOrderAfterTheAttemptEndedIsNeverDropped) {
    preOrdered(77);
    JniHelpRira::noParamFun("payCancel");
    EXPECT_FALSE(shop->purchases().isInFlight());
    shop->onGooglePlaySuccess("not json", "s1");
    ASSERT_TRUE(waitFor(44084, 1));
    EXPECT_EQ(server.last(44084).raw, receiptFrame(77, "not json", "s1"));
    deliver(receiptReply(0, 77));
    dropMessageBox();

    // No order open any more: both purchases are kept, each under its own key, and not sent now.
    shop->recordGooglePay("{\"developerPayload\":\"x\"}", "s2");
    shop->onGooglePlaySuccess("{\"developerPayload\":\"x\"}", "s2"); // the same one again
    shop->onGooglePlaySuccess("{}", "s3");
    EXPECT_EQ(settledCount(44084), 1);
    EXPECT_EQ(messageBox(), nullptr);
    const std::string first = key(0) + ",1";
    const std::string second = key(0) + ",2";
    EXPECT_EQ(storeOnDisk().size(), 2u);
    EXPECT_EQ(storeOnDisk()[first].asString(), PendingPurchases::valueOf("{\"developerPayload\":\"x\"}", "s2"));
    EXPECT_EQ(storeOnDisk()[second].asString(), PendingPurchases::valueOf("{}", "s3"));

    // They outlive the run and go at the next re-delivery with no order; the server's answers
    // settle them in the order they went: a final answer removes, result 4 keeps.
    restart();
    shop->zzbdBtnTouched();
    ASSERT_TRUE(waitFor(44084, 3));
    std::vector<fake::Bytes> receipts;
    for (const auto& r : server.received()) {
        if (r.id == 44084) receipts.push_back(r.raw);
    }
    ASSERT_EQ(receipts.size(), 3u);
    EXPECT_EQ(receipts[1], receiptFrame(0, "{\"developerPayload\":\"x\"}", "s2"));
    EXPECT_EQ(receipts[2], receiptFrame(0, "{}", "s3"));
    deliver(receiptReply(2, 0));
    deliver(receiptReply(4, 0));
    EXPECT_FALSE(storeOnDisk().count(first));
    EXPECT_TRUE(storeOnDisk().count(second));
}

TEST_F(StorePurchaseTest, TextsLongerThanTheStoreHoldsAreRefusedAndValuesAreReadByTheirLengths) {
    EXPECT_EQ(PendingPurchases::valueOf(std::string(123, 'j'), std::string(344, 's')).substr(0, 6), "123344");
    preOrdered(77);
    const std::string longest(999, 'j');
    shop->onGooglePlaySuccess(longest, "s");
    ASSERT_TRUE(waitFor(44084, 1));
    EXPECT_EQ(server.last(44084).raw, receiptFrame(77, longest, "s"));
    // One byte more does not fit the three digits: not kept, but sent all the same (the server
    // is the record of the payment), with a log line.
    deliver(receiptReply(0, 77));
    preOrdered(78);
    dropMessageBox();
    ::testing::internal::CaptureStderr();
    shop->onGooglePlaySuccess(std::string(1000, 'j'), "s");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("sent all the same"), std::string::npos);
    EXPECT_FALSE(pending(78));
    ASSERT_TRUE(waitFor(44084, 2));
    EXPECT_EQ(server.last(44084).raw, receiptFrame(78, std::string(1000, 'j'), "s"));

    const struct {
        std::string value;
        bool reads;
    } values[] = {{"003002abcde", true}, {"003002abcd", false}, {"00a002abcde", false}, {"0030", false}, {"", false}};
    for (const auto& v : values) {
        std::string data, signature;
        EXPECT_EQ(PendingPurchases::readValue(v.value, data, signature), v.reads) << v.value;
    }
}

// --- the pending store across starts --------------------------------------------------------------

TEST_F(StorePurchaseTest, TheNextStartSendsOnlyThisPlayersPendingPurchases) {
    eng::ValueMap saved;
    saved[key(10, 5)] = PendingPurchases::valueOf("other", "x");
    saved[key(11)] = PendingPurchases::valueOf(purchaseOf(11), "s11");
    saved["12"] = PendingPurchases::valueOf("no comma", "x");
    saved[key(12) + ",3"] = PendingPurchases::valueOf("three pieces", "x");
    saved[key(13)] = "999001short";
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeValueMapToFile(saved, writable(PendingPurchases::kFileName)));
    ::testing::internal::CaptureStderr();
    restart();
    // The lobby sends them on every opening.
    ctr->openPanel(UILK_ChooseRoomLayer);
    ASSERT_TRUE(waitFor(44084, 1));
    EXPECT_EQ(settledCount(44084), 1);
    EXPECT_EQ(server.last(44084).raw, receiptFrame(11, purchaseOf(11), "s11"));
    EXPECT_EQ(storeOnDisk().size(), 2u); // entries stay until their answers
    // The three that do not read were set aside once, with one log line, not skipped for ever.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("3 entries that do not read are set aside"), std::string::npos) << log;
    const eng::ValueMap aside = eng::FileUtils::getInstance()->getValueMapFromFile(
        writable(std::string(PendingPurchases::kFileName) + ".bad-1"));
    EXPECT_EQ(aside.size(), 3u);
    EXPECT_TRUE(aside.count(key(13)));

    // The shop's button does the same, and says so when there is nothing to send.
    eng::MenuItemSprite* button = shop->getZzbdBtn();
    button->activate();
    ASSERT_TRUE(waitFor(44084, 2));
    eng::FileUtils::getInstance()->writeValueMapToFile(eng::ValueMap(), writable(PendingPurchases::kFileName));
    eng::FileUtils::getInstance()->removeDirectory(writable(PendingPurchases::kCopiesFolder));
    restart();
    shop->getZzbdBtn()->activate();
    EXPECT_EQ(boxText(), ShopPanel::kNoPendingText);
}

TEST_F(StorePurchaseTest, TheStoreKeepsEveryCharacterOfAPurchaseAcrossAStart) {
    const std::string data = "{\"a\":\"<&>'\\\"\", \"b\":\"  two  spaces\t\"}\n  金币🐟 ";
    const std::string signature = " sig+/=\r\n";
    ASSERT_TRUE(shop->purchases().pending().put(9, kMe, data, signature));
    restart();
    const std::vector<PendingPurchases::Entry> entries = shop->purchases().pending().entriesOf(kMe);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].orderNumber, 9u);
    EXPECT_EQ(entries[0].purchaseData, data);
    EXPECT_EQ(entries[0].signature, signature);
}

// The purchase is written off the frame thread; its receipt waits for the write and goes on a
// later frame, when the store and the copy on disk already hold it.
TEST_F(StorePurchaseTest, TheReceiptGoesOnceTheWriterHasThePurchaseOnDisk) {
    preOrdered(79);
    shop->onGooglePlaySuccess(purchaseOf(79), "s79");
    hall->updateOnlineEvent();
    EXPECT_EQ(server.count(44084), 0) << "nothing is sent in the frame of the store's answer";
    ASSERT_TRUE(waitFor(44084, 1));
    // Read as it is, without waiting for the writer.
    const eng::ValueMap onDisk = eng::FileUtils::getInstance()->getValueMapFromFile(
        writable(PendingPurchases::kFileName));
    EXPECT_EQ(onDisk.count(key(79)), 1u);
    std::string copyKey, copyValue;
    EXPECT_TRUE(PendingPurchases::readCopy(fh_test::readFile(writable(PendingPurchases::kCopiesFolder) + "/79_" +
                                                             std::to_string(kMe) + ".entry"),
                                           copyKey, copyValue));
    EXPECT_EQ(copyKey, key(79));
    EXPECT_EQ(server.last(44084).raw, receiptFrame(79, purchaseOf(79), "s79"));
}

TEST_F(StorePurchaseTest, AKillBetweenRecordAndReceiptLosesNothing) {
    preOrdered(77);
    shop->recordGooglePay(purchaseOf(77), "s77");
    // Killed before the receipt went out: the next start still holds the purchase and sends it.
    restart();
    EXPECT_TRUE(pending(77));
    shop->zzbdBtnTouched();
    ASSERT_TRUE(waitFor(44084, 1));
    EXPECT_EQ(server.last(44084).raw, receiptFrame(77, purchaseOf(77), "s77"));
    deliver(receiptReply(0, 77));
    EXPECT_FALSE(pending(77));
}

// Whatever damaged the store, no pending purchase is lost: the copies beside it rebuild it, a
// damaged store is kept aside once, and one damaged byte in either copy is mended from the other.
TEST_F(StorePurchaseTest, ADamagedStoreLosesNoPendingPurchase) {
    const std::string store = writable(PendingPurchases::kFileName);
    const std::string copies = writable(PendingPurchases::kCopiesFolder) + "/";
    const auto flipByte = [](const std::string& path, const std::string& near) {
        std::string text = fh_test::readFile(path);
        const size_t at = text.find(near);
        ASSERT_NE(at, std::string::npos);
        text[at + near.size() / 2] ^= 0x21;
        fh_test::writeFile(path, text);
    };
    const struct Case {
        const char* what;
        std::function<void()> damage;
        bool asideKept;
    } cases[] = {
        {"a broken tag", [&] { flipByte(store, "</key>"); }, true},
        {"a cut", [&] { fh_test::writeFile(store, fh_test::readFile(store).substr(0, 300)); }, true},
        {"random bytes", [&] { fh_test::writeFile(store, std::string(400, '\x9c')); }, true},
        {"a folder in its place",
         [&] {
             eng::FileUtils::getInstance()->removeFile(store);
             eng::FileUtils::getInstance()->createDirectory(store + "/x");
         },
         true},
        {"the store gone", [&] { eng::FileUtils::getInstance()->removeFile(store); }, false},
        {"one byte of a purchase in the store", [&] { flipByte(store, "tok-42"); }, false},
        {"one byte of a purchase in its copy",
         [&] { flipByte(copies + "42_" + std::to_string(kMe) + ".entry", "tok-42"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::FileUtils::getInstance()->removeFile(store + ".bad-1");
        eng::FileUtils::getInstance()->removeDirectory(store + ".bad-1");
        for (uint32_t order : {41u, 42u, 43u}) {
            ASSERT_TRUE(
                shop->purchases().pending().put(order, kMe, purchaseOf(order, "tok-" + std::to_string(order)), "sig"));
        }
        eng::StoreWriter::getInstance()->finish(); // the store and its copies are on disk
        c.damage();
        ::testing::internal::CaptureStderr();
        restart();
        const std::string log = ::testing::internal::GetCapturedStderr();
        const std::vector<PendingPurchases::Entry> entries = shop->purchases().pending().entriesOf(kMe);
        ASSERT_EQ(entries.size(), 3u) << log;
        for (const PendingPurchases::Entry& entry : entries) {
            EXPECT_EQ(entry.purchaseData, purchaseOf(entry.orderNumber, "tok-" + std::to_string(entry.orderNumber)));
        }
        // Both copies are whole again on disk.
        EXPECT_EQ(storeOnDisk().size(), 3u);
        EXPECT_EQ(storeOnDisk()[key(42)].asString(), PendingPurchases::valueOf(purchaseOf(42, "tok-42"), "sig"));
        std::string copyKey, copyValue;
        EXPECT_TRUE(PendingPurchases::readCopy(fh_test::readFile(copies + "42_" + std::to_string(kMe) + ".entry"),
                                               copyKey, copyValue));
        EXPECT_EQ(copyValue, storeOnDisk()[key(42)].asString());
        const bool aside = eng::FileUtils::getInstance()->isFileExist(store + ".bad-1") ||
                           eng::FileUtils::getInstance()->isDirectoryExist(store + ".bad-1");
        EXPECT_EQ(aside, c.asideKept);
        EXPECT_EQ(log.find("tok-4"), std::string::npos);
    }
}

// A purchase the store cannot write (here the names of the store and of its copies are taken by
// a folder and a file) still goes to the server, which keeps the payment, with a log line; it
// stays pending for this run.
TEST_F(StorePurchaseTest, APurchaseThatCannotBeWrittenIsStillSentAndSaysSo) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    shop->purchases().pending().dictionary(); // the store is loaded
    files->createDirectory(writable(PendingPurchases::kFileName) + "/x");
    files->writeStringToFile("not a folder", writable(PendingPurchases::kCopiesFolder));
    preOrdered(81);
    ::testing::internal::CaptureStderr();
    shop->onGooglePlaySuccess(purchaseOf(81), "sig");
    // The writes' failures are told a frame later; the receipt follows them.
    const bool sent = waitFor(44084, 1);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("could not be kept on disk; its receipt is sent all the same"), std::string::npos) << log;
    ASSERT_TRUE(sent);
    EXPECT_EQ(server.last(44084).raw, receiptFrame(81, purchaseOf(81), "sig"));
    EXPECT_TRUE(shop->purchases().pending().holds(81, kMe));
    // Once the server has it, it is no longer pending.
    deliver(receiptReply(0, 81));
    EXPECT_FALSE(shop->purchases().pending().holds(81, kMe));
}

// --- sessions, callbacks and texts ----------------------------------------------------------------

TEST_F(StorePurchaseTest, AMiniGamesPreOrderGoesOnItsSessionAndTheReceiptOnTheHall) {
    fake::FakeServer game;
    SLWHOnline* slwh = SLWHOnline::getInstance();
    slwh->connect("127.0.0.1", game.port(), false);
    ASSERT_TRUE(fake::runFrames([&] { return slwh->isConnected() && game.accepted() == 1; }, 400,
                                [&] { slwh->updateOnlineEvent(); }));
    ctr->setGameId(GAME_ID_SLWH);
    ASSERT_TRUE(shop->purchases().begin("4", true));
    ASSERT_TRUE(fake::runFrames([&] { return game.count(44083) == 1; }, 400, [&] { slwh->updateOnlineEvent(); }));
    EXPECT_EQ(settledCount(44083), 0);
    EXPECT_TRUE(deliver(44083, bodyOf(preOrderReply(4, 77)), 0, slwh)); // from the forest-party session
    shop->onGooglePlaySuccess(purchaseOf(77), "s");
    ASSERT_TRUE(waitFor(44084, 1));
    EXPECT_EQ(game.count(44084), 0);
    ctr->setGameId(GAME_ID_HALL);
}

TEST_F(StorePurchaseTest, TheStoresCommandsEndTheWaitAndOnlyTheServerSaysSuccess) {
    shop->getLoadingCL()->activate();
    JniHelpRira::noParamFun("paySuccess");
    EXPECT_TRUE(shop->getLoadingCL()->isActivate()); // 0.2 s later
    run(0.25f);
    EXPECT_FALSE(shop->getLoadingCL()->isActivate());
    EXPECT_EQ(messageBox(), nullptr); // the success text waits for the server's check
    EXPECT_EQ(pack->credits, 0);

    preOrdered(77);
    shop->getLoadingCL()->activate();
    JniHelpRira::noParamFun("payError");
    run(0.25f);
    EXPECT_FALSE(shop->getLoadingCL()->isActivate());
    EXPECT_FALSE(shop->purchases().isInFlight());
    EXPECT_EQ(boxText().substr(0, std::string(kFailureFirstLine).size()), kFailureFirstLine);

    dropMessageBox();
    JniHelpRira::onQLTMError("partner says no");
    run(0.5f);
    EXPECT_EQ(messageBox(), nullptr);
    run(0.6f);
    EXPECT_EQ(boxText(), "partner says no");

    // Commands compare exactly; the pay type "GP" asks for a pre-order.
    for (const char* other : {"PAYCANCEL", "", "payCancel2"}) JniHelpRira::noParamFun(other);
    JniHelpRira::receiveGMType("XX", "4");
    EXPECT_EQ(settledCount(44083), 1);
    JniHelpRira::receiveGMType("GP", "4");
    EXPECT_EQ(settledCount(44083), 2);
    EXPECT_EQ(ctr->getIsBuying(), 0); // without the buy time
}

TEST_F(StorePurchaseTest, TheStoresCallbacksBeforeTheShopExistsAreDropped) {
    ctr->deleteLayerFromMapByKey(UILK_ShopPanel);
    JniHelpRira::recordGooglePay(purchaseOf(77), "s");
    JniHelpRira::onGooglePaySuccess(purchaseOf(77), "s");
    JniHelpRira::noParamFun("payCancel");
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable(PendingPurchases::kFileName)));
    EXPECT_EQ(settledCount(44084), 0);
}

TEST(StoreParameters, FieldsAreEscapedAndCutWithoutSplittingACharacter) {
    EXPECT_EQ(ShopPurchases::storeParameters(77, 4, 10001, "35万金币(首充翻倍)", 3000, "a,b%c\n"),
              "77,4,10001,35万金币(首充翻倍),3000,a%2Cb%25c%0A,0");
    const std::string longName(67, 'x');
    EXPECT_EQ(ShopPurchases::storeField(longName + "金"), longName); // 70 bytes: the character stays out
    EXPECT_EQ(ShopPurchases::storeField(longName + ","), longName);  // its escape would not fit
    EXPECT_EQ(ShopPurchases::storeField(longName + "ab,"), longName + "ab");
    EXPECT_EQ(ShopPurchases::receiptText(7, 1), "");
}

} // namespace
