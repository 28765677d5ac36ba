// The native entry points called from a real JVM through the Java class com.tavek.quobrix.JniHelpRira,
// with the composition root's routes: each reaches the screen registered under its key, or does
// nothing while that screen is absent; the commands that need no screen (a new head picture, the
// end of the program) and a finished pack download act whatever is open.
#include "shell/ShellTest.h"

#include <jni.h>

#include <string>
#include <vector>

#include "account/MyInfoLayer.h"
#include "data/SCConfig.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/platform/JniHelper.h"
#include "minigames/station/TolvaneYiZhanPanel.h"
#include "net/msg/RewardMsgs.h"
#include "platform/JniHelpRira.h"
#include "rewards/FreeGoldPanel.h"
#include "shell/DRInputFrame.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/TitleLayer.h"
#include "shop/ShopPanel.h"
#include "support/JvmRunner.h"
#include "support/ZipBuilder.h"

using namespace fh_test;

namespace {

const char* const kCallbacks = "com/tavek/quobrix/JniHelpRira";
const char* const kOneText = "(Ljava/lang/String;)V";
const char* const kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

// A screen of every kind the Java layer reaches, writing "key:call(arguments)" for each call.
class JavaScreen : public eng::Layer,
                   public DRBasePanelDelegate,
                   public JavaStoreListener,
                   public JavaDateListener,
                   public JavaFreeGoldListener,
                   public JavaPackListener,
                   public ProfileScreen {
public:
    static JavaScreen* create(int key, std::vector<std::string>* log) {
        JavaScreen* s = eng::createNode<JavaScreen>();
        s->key_ = key;
        s->log_ = log;
        s->spinner_ = LoadingCircleLayer::createWithSize(eng::Size(100, 100), eng::Color4B(0, 0, 0, 0));
        s->addChild(s->spinner_);
        s->spinner_->deactivate();
        return s;
    }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    void paySuccess() override { note("paySuccess"); }
    void payError() override { note("payError"); }
    void payCancel() override { note("payCancel"); }
    void onQLTMError(const std::string& t) override { note("onQLTMError(" + t + ")"); }
    void receiveGMType(const std::string& a, const std::string& b) override {
        note("receiveGMType(" + a + "," + b + ")");
    }
    void recordGooglePay(const std::string& a, const std::string& b) override {
        note("recordGooglePay(" + a + "," + b + ")");
    }
    void onGooglePaySuccess(const std::string& a, const std::string& b) override {
        note("onGooglePaySuccess(" + a + "," + b + ")");
    }
    void setShengriLabel(const std::string& date) override { note("setShengriLabel(" + date + ")"); }
    void onGetBoardInfo(const std::string& t) override { note("onGetBoardInfo(" + t + ")"); }
    void wxShareSuccess() override { note("wxShareSuccess"); }
    void nothingOnBoard() override { note("nothingOnBoard"); }
    void showZIPLoadPercent(int percent, const std::string& pack) override {
        note("showZIPLoadPercent(" + std::to_string(percent) + "," + pack + ")");
    }
    void onBJResUnZIP() override { note("onBJResUnZIP"); }
    void onSLWHResUnZIP() override { note("onSLWHResUnZIP"); }
    void onFQZSResUnZIP() override { note("onFQZSResUnZIP"); }
    void onSGJResUnZIP() override { note("onSGJResUnZIP"); }
    LoadingCircleLayer* getLoadingLayer() override { return spinner_; }
    void uploadHISuccess() override { note("uploadHISuccess"); }

private:
    void note(const std::string& what) { log_->push_back(std::to_string(key_) + ":" + what); }
    int key_ = 0;
    std::vector<std::string>* log_ = nullptr;
    LoadingCircleLayer* spinner_ = nullptr;
};

// One call of the Java class as the Java layer makes it.
struct JavaCall {
    const char* method;
    const char* signature;
    std::vector<std::string> texts;
    int number = -1; // the percent of updateDownFilePro
};

bool callJava(const JavaCall& c) {
    if (c.number >= 0) {
        return eng::JniHelper::callStaticVoidMethod(kCallbacks, c.method, c.signature, c.number, c.texts.at(0));
    }
    if (c.texts.size() == 2) {
        return eng::JniHelper::callStaticVoidMethod(kCallbacks, c.method, c.signature, c.texts[0], c.texts[1]);
    }
    return eng::JniHelper::callStaticVoidMethod(kCallbacks, c.method, c.signature, c.texts.at(0));
}

class JavaEntryPointsTest : public ShellTest {
protected:
    // The child's JVM with the game's exported functions bound to the Java class.
    void startJava() {
        JavaVM* vm = fh_test::startJvm();
        ASSERT_NE(vm, nullptr);
        eng::JniHelper::setJavaVM(vm);
        JNIEnv* env = eng::JniHelper::getEnv();
        jclass callbacks = env->FindClass(kCallbacks);
        ASSERT_NE(callbacks, nullptr);
        ASSERT_TRUE(JniHelpRira::registerNatives(env, callbacks));
        env->DeleteLocalRef(callbacks);
    }
    void TearDown() override {
        eng::JniHelper::setJavaVM(nullptr);
        ShellTest::TearDown();
    }
    std::vector<std::string> log;
};

} // namespace

TEST_F(JavaEntryPointsTest, EachCallReachesTheScreenUnderItsKeyOrDoesNothingWithoutIt) {
    if (!inJvmChild("JavaEntryPointsTest.EachCallReachesTheScreenUnderItsKeyOrDoesNothingWithoutIt")) return;
    startJava();
    const struct Case {
        JavaCall call;
        int key;
        const char* heard; // what the screen under the key hears
    } cases[] = {
        {{"noParamFun", kOneText, {"paySuccess"}}, UILK_ShopPanel, "8:paySuccess"},
        {{"noParamFun", kOneText, {"payError"}}, UILK_ShopPanel, "8:payError"},
        {{"noParamFun", kOneText, {"payCancel"}}, UILK_ShopPanel, "8:payCancel"},
        {{"noParamFun", kOneText, {"wxShareSuccess"}}, UILK_FreeGoldPanel, "20:wxShareSuccess"},
        {{"noParamFun", kOneText, {"nothingOnBoard"}}, UILK_FreeGoldPanel, "20:nothingOnBoard"},
        {{"onGetDateInfo", kOneText, {"1990-02-03"}}, UILK_MyInfoLayer, "10:setShengriLabel(1990-02-03)"},
        {{"onQLTMError", kOneText, {"卡号有误"}}, UILK_ShopPanel, "8:onQLTMError(卡号有误)"},
        {{"onGetBoardInfo", kOneText, {"邀请码 42"}}, UILK_FreeGoldPanel, "20:onGetBoardInfo(邀请码 42)"},
        {{"onGooglePaySuccess", kTwoTexts, {"{\"a\":1}", "c2ln"}},
         UILK_ShopPanel,
         "8:onGooglePaySuccess({\"a\":1},c2ln)"},
        {{"recordGooglePay", kTwoTexts, {"{\"b\":2}", "c2ln"}}, UILK_ShopPanel, "8:recordGooglePay({\"b\":2},c2ln)"},
        {{"receiveGMType", kTwoTexts, {"GP", "4"}}, UILK_ShopPanel, "8:receiveGMType(GP,4)"},
        {{"updateDownFilePro", "(ILjava/lang/String;)V", {"zip_bj_android_jianti.zip"}, 37},
         UILK_TolvaneYiZhanPanel,
         "49:showZIPLoadPercent(37,zip_bj_android_jianti.zip)"},
    };

    // No screen registered: every call is taken by the Java layer and does nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heard);
        EXPECT_TRUE(callJava(c.call));
    }
    EXPECT_TRUE(log.empty());

    // Registered, shown or not: each call reaches the screen under its key, and only that one.
    for (int key : {UILK_ShopPanel, UILK_MyInfoLayer, UILK_FreeGoldPanel, UILK_TolvaneYiZhanPanel}) {
        JavaScreen* screen = JavaScreen::create(key, &log);
        scene->addChild(screen);
        ctr->insertLayerToMap(key, screen);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heard);
        log.clear();
        EXPECT_TRUE(callJava(c.call));
        EXPECT_EQ(log, std::vector<std::string>{c.heard});
    }

    // Commands are exact names: others, in other letter case or empty, do nothing.
    log.clear();
    for (const char* other : {"PAYSUCCESS", "paySuccess ", "", "setheadicon", "Exit", "getBoardInfo"}) {
        EXPECT_TRUE(callJava({"noParamFun", kOneText, {other}}));
    }
    run(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(director->isEnded());

    // The plain export only logs its argument.
    ::testing::internal::CaptureStderr();
    noParamFun("com.tavek.quobrix");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(" ======111packageName: com.tavek.quobrix"),
              std::string::npos);
}

// The same calls against the game's own screens: the shop, the free-gold centre, the profile and
// the station each do what the call asks of them.
TEST_F(JavaEntryPointsTest, TheCallsReachTheGamesOwnScreens) {
    if (!inJvmChild("JavaEntryPointsTest.TheCallsReachTheGamesOwnScreens")) return;
    startJava();
    connectHall();

    // The shop: a payment the store took closes its spinner; a partner's error shows a second later.
    auto* shop = ctr->panelAt<ShopPanel>(UILK_ShopPanel);
    ASSERT_NE(shop, nullptr);
    shop->getLoadingCL()->activate();
    EXPECT_TRUE(callJava({"noParamFun", kOneText, {"paySuccess"}}));
    run(0.3f);
    EXPECT_FALSE(shop->getLoadingCL()->isActivate());
    EXPECT_TRUE(callJava({"onQLTMError", kOneText, {"卡号有误"}}));
    run(1.2f);
    EXPECT_EQ(lastBoxText(), "卡号有误");
    dropAllBoxes();

    // The free-gold centre: the clipboard's code lands in the code box, an empty clipboard is
    // told, and a finished share is reported to the hall.
    SCList::getConfigByName("LimitByPlayerLevel")->scValue = "0";
    auto* gold = ctr->panelAt<FreeGoldPanel>(UILK_FreeGoldPanel);
    ASSERT_NE(gold, nullptr);
    gold->selectPage(FreeGoldPanel::kGiftCode);
    EXPECT_TRUE(callJava({"onGetBoardInfo", kOneText, {"123456"}}));
    run(0.3f);
    EXPECT_EQ(gold->getCodeInput()->getLabelText(), "123456");
    dropAllBoxes();
    EXPECT_TRUE(callJava({"noParamFun", kOneText, {"nothingOnBoard"}}));
    run(0.3f);
    EXPECT_FALSE(lastBoxText().empty());
    dropAllBoxes();
    settledIds();
    server.clearReceived();
    EXPECT_TRUE(callJava({"noParamFun", kOneText, {"wxShareSuccess"}}));
    EXPECT_TRUE(waitFor(HallMsg::ShareReport, 1));

    // The profile takes the chosen birthday; the station shows a pack's progress on its tile.
    auto* profile = ctr->panelAt<MyInfoLayer>(UILK_MyInfoLayer);
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(callJava({"onGetDateInfo", kOneText, {"1990-02-03"}}));
    EXPECT_EQ(profile->getShengriLabel(), "1990-02-03");
    auto* station = ctr->panelAt<TolvaneYiZhanPanel>(UILK_TolvaneYiZhanPanel);
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(callJava({"updateDownFilePro", "(ILjava/lang/String;)V", {"zip_bj_android_jianti.zip"}, 37}));
    EXPECT_FLOAT_EQ(station->getProgressBar(TolvaneYiZhanPanel::kBlackJack)->getPercentage(), 37.f);
}

TEST_F(JavaEntryPointsTest, ANewHeadPictureAPackAndTheEndNeedNoScreen) {
    if (!inJvmChild("JavaEntryPointsTest.ANewHeadPictureAPackAndTheEndNeedNoScreen")) return;
    startJava();

    // "setHeadIcon": the UI controller starts the upload, the profile's spinner shows and the
    // title screen checks the pictures 1.5 s later.
    auto* title = ctr->panelAt<TitleLayer>(UILK_TitleLayer);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(callJava({"noParamFun", kOneText, {"setHeadIcon"}}));
    EXPECT_TRUE(title->isScheduled("checkUploadHI"));
    JavaScreen* profile = JavaScreen::create(UILK_MyInfoLayer, &log);
    scene->addChild(profile);
    ctr->insertLayerToMap(UILK_MyInfoLayer, profile);
    title->unschedule("checkUploadHI");
    EXPECT_TRUE(callJava({"noParamFun", kOneText, {"setHeadIcon"}}));
    EXPECT_TRUE(profile->getLoadingLayer()->isActivate());
    EXPECT_TRUE(title->isScheduled("checkUploadHI"));

    // A finished pack is unpacked with no station open, and the station is told which game is
    // ready when it is registered. A name that is no pack unpacks nothing.
    const char* bj = "zip_bj_android_jianti.zip";
    ASSERT_TRUE(ZipBuilder().file("bj/table.png", "table").write(writable(bj)));
    EXPECT_TRUE(callJava({"updateDownFileComplete", kOneText, {bj}}));
    settleBackground();
    EXPECT_EQ(tmp.read("bj/table.png"), "table");
    EXPECT_TRUE(log.empty());
    JavaScreen* station = JavaScreen::create(UILK_TolvaneYiZhanPanel, &log);
    scene->addChild(station);
    ctr->insertLayerToMap(UILK_TolvaneYiZhanPanel, station);
    const char* sgj = "zip_sgj_android_jianti_1128_1538.zip";
    ASSERT_TRUE(ZipBuilder().file("sgj/reel.png", "reel").write(writable(sgj)));
    EXPECT_TRUE(callJava({"updateDownFileComplete", kOneText, {sgj}}));
    settleBackground();
    EXPECT_EQ(tmp.read("sgj/reel.png"), "reel");
    EXPECT_EQ(log, std::vector<std::string>{"49:onSGJResUnZIP"});
    // A damaged pack tells no one; a name that is no pack is not even looked for.
    log.clear();
    tmp.write("zip_slwh_android_jianti_1128_1538.zip", "not a zip");
    ASSERT_TRUE(ZipBuilder().file("x.txt", "x").write(writable("other.zip")));
    for (const char* name : {"zip_slwh_android_jianti_1128_1538.zip", "other.zip", "../zip_bj_android_jianti.zip"}) {
        EXPECT_TRUE(callJava({"updateDownFileComplete", kOneText, {name}}));
    }
    settleBackground();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tmp.read("x.txt"), "");

    // "exit" ends the director.
    EXPECT_TRUE(callJava({"noParamFun", kOneText, {"exit"}}));
    EXPECT_TRUE(director->isEnded());
}
