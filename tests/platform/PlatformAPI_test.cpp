// The platform facade: its own logic, its defaults without the Java layer, and its calls into a
// real JVM running a stand-in activity.
#include <gtest/gtest.h>

#include "data/CUtility.h"
#include "data/Player.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/platform/JniHelper.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "platform/PlatformAPI.h"
#include "support/JvmRunner.h"
#include "support/TempDir.h"

#include <cmath>
#include <ctime>

namespace {

using eng::JniHelper;

// JNI class names use slashes. The folder matches the package path of the sources that
// compileJavaClasses builds, so the child's JVM can find the class.
const char* const kActivity = "com/tavek/quobrix/AppActivity";

// Gives local noon of the date in milliseconds. std::tm counts years from 1900 and months from 0,
// and tm_isdst = -1 lets mktime decide on daylight saving. Starting at noon keeps a 24-hour
// advance on the next calendar day even where the clocks shift by an hour.
int64_t noonOf(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t)) * 1000;
}

// Gives each test its own folder, a fixed player and a stopped date. User 7, level 12 and type 3
// are the numbers that return in the expected analytics entries, as in event(x|7|12|3|...).
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::destroyInstance();
        eng::FileUtils::getInstance()->setWritablePath(tmp.path());
        eng::UserDefault::destroyInstance();
        Player::currentPlayer()->setUserId(7);
        Player::currentPlayer()->setLevel(12);
        Player::currentPlayer()->setUserType(3);
        PlatformAPI::setTipHandler([this](const std::string& text) { tips.push_back(text); });
        eng::Clock::setMillis(noonOf(2024, 5, 1));
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to go before the fixture is destroyed.
        PlatformAPI::setTipHandler(nullptr);
        PlatformAPI::setBirthdayTextProvider(nullptr);
        eng::UserDefault::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::Clock::useRealTime();
        // Also drops the activity class that a test may have set, even when a failed ASSERT left
        // the test body early.
        Settings::shared()->clear();
        Player::currentPlayer()->setUserId(0);
    }

    fh_test::TempDir tmp;
    std::vector<std::string> tips;
};

TEST_F(PlatformTest, WithoutTheJavaLayerEveryCallGivesItsDefault) {
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(PlatformAPI::GetSourVersion(), "1.0.0");
    // 1.0.0 packed: the first part shifted by 20 bits, 1 << 20 = 1048576, with nothing added for
    // the other two.
    EXPECT_EQ(PlatformAPI::GetVersion(), 1048576);
    EXPECT_EQ(PlatformAPI::GetTopTwoVersion(), "10");
    EXPECT_EQ(PlatformAPI::getBatterLevel(), -1.0f);
    EXPECT_EQ(PlatformAPI::checkNetType(), 0);
    EXPECT_FALSE(PlatformAPI::isWXAppInstalled());
    EXPECT_FALSE(PlatformAPI::isAdPlayAble());
    EXPECT_FALSE(PlatformAPI::containsEmoji("🐟"));
    EXPECT_EQ(PlatformAPI::GetUDID(), "");
    EXPECT_EQ(PlatformAPI::getMacString(), "");
    EXPECT_EQ(PlatformAPI::getStorePath(), "");
    EXPECT_EQ(PlatformAPI::getBoardString(), "");
    EXPECT_EQ(PlatformAPI::getSystemVersion(), 0);
    EXPECT_EQ(PlatformAPI::isDeviceGood(), 1);
    EXPECT_EQ(PlatformAPI::searchValueByKeyInSystem("k"), nullptr);
    EXPECT_EQ(PlatformAPI::insertOrUpdataValueInSystem("k", "v"), 0);
    EXPECT_EQ(PlatformAPI::getSCCFileName(), std::string("scConfigANDROIDGP.txt"));
    EXPECT_EQ(PlatformAPI::getSpreadFileName(), std::string("spreadConfigANDROIDGP.txt"));
    EXPECT_EQ(PlatformAPI::getChangeLanguageFileName(), std::string("changeLanguage.txt"));
    EXPECT_EQ(PlatformAPI::getAnnouncementFileName(), std::string("announcementANDROIDGP.txt"));

    PlatformAPI::wxShareLink("join me", 1);
    PlatformAPI::pasteStringToBoard("code");
    // One tip from each call, in call order: the share stops at the missing WeChat, while the copy
    // reports success even with no Java layer.
    EXPECT_EQ(tips, (std::vector<std::string>{"检测到您的设备还没有安装微信，请安装后再进行好友互动。",
                                              "信息已经复制到粘贴板。"}));
}

TEST_F(PlatformTest, DailyMarkerIsStoredPerUserAndEvent) {
    JniHelper::setJavaVM(nullptr);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    PlatformAPI::TDSDEvent("大厅-商城");
    EXPECT_EQ(store->getStringForKey("7-大厅-商城", "neverTouch"), "2024-05-01");
    // The fallback text comes back only for a key that was never written, so this shows that user
    // 7's event left user 8 without a marker.
    EXPECT_EQ(store->getStringForKey("8-大厅-商城", "neverTouch"), "neverTouch");
    eng::Clock::advanceMillis(24LL * 3600 * 1000);
    PlatformAPI::TDSDEvent("大厅-商城");
    EXPECT_EQ(store->getStringForKey("7-大厅-商城", ""), "2024-05-02");
    // Dropping the instance makes the next getInstance build a new one, so the value has to come
    // from storage. The pointer in store must not be used after this.
    eng::UserDefault::destroyInstance();
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("7-大厅-商城", ""), "2024-05-02")
        << "kept over a restart";
}

std::string takeCalls() {
    return JniHelper::callStaticStringMethod(kActivity, "takeCalls", "()Ljava/lang/String;").value_or("<missing>");
}

TEST_F(PlatformTest, CallsReachTheJavaLayerAndMissingMethodsGiveTheirDefaults) {
    // The parent process stops here, after the child has run. The name must match this test
    // exactly, because it becomes the child's gtest filter and the parent expects one passed test
    // in the output.
    if (!fh_test::inJvmChild("PlatformTest.CallsReachTheJavaLayerAndMissingMethodsGiveTheirDefaults")) return;
    JavaVM* vm = fh_test::startJvm();
    ASSERT_NE(vm, nullptr);
    JniHelper::setJavaVM(vm);

    // Arguments arrive as the Java methods take them.
    PlatformAPI::setStorePath("/sdcard/fish/");
    PlatformAPI::setScreenStayeOn(true);
    PlatformAPI::setTDGAccount(7, -3);
    PlatformAPI::addLocalNoti("鱼来了", 3600);
    PlatformAPI::urlDown("https://example.invalid/pack.zip");
    PlatformAPI::wxShareLink("分享", 2);
    PlatformAPI::onChargeRequstByTDGA(1, std::string(150, 'x'), 600);
    // The entries stand in call order. The download also carries the writable path from SetUp, the
    // share is preceded by its WeChat check, and the 150-character text shows up as 99.
    EXPECT_EQ(takeCalls(),
              "setStorePath(/sdcard/fish/);setScreenOn(true);tdLevel(7|-3);addLocalNoti(鱼来了|3600);"
              "urlDownZip(https://example.invalid/pack.zip|" +
                  tmp.path() +
                  ");isWXAppInstalled();"
                  "wxShareLink(分享,2);charge(1|99|600);");

    // Links other than http(s) are not opened.
    PlatformAPI::openUrl("HTTPS://example.invalid/a");
    PlatformAPI::openUrlInApp("http://example.invalid/b");
    PlatformAPI::openUrl("javascript:alert(1)");
    PlatformAPI::openUrlInApp("file:///etc/passwd");
    PlatformAPI::urlDown("ftp://example.invalid/pack.zip");
    // Only two of the five links leave an entry; the capital HTTPS shows that the scheme is
    // matched without regard to case.
    EXPECT_EQ(takeCalls(), "openUrl(HTTPS://example.invalid/a);openUrlInApp(http://example.invalid/b);");

    // Results and the facade's own logic on them.
    EXPECT_EQ(PlatformAPI::GetUDID(), "device-42");
    EXPECT_EQ(PlatformAPI::getImsiString(), "imei-1");
    EXPECT_FLOAT_EQ(PlatformAPI::getBatterLevel(), 0.55f);
    EXPECT_EQ(PlatformAPI::checkNetType(), 2);
    EXPECT_TRUE(PlatformAPI::containsEmoji("好🐟"));
    struct Version {
        const char* name;
        int packed;
        const char* topTwo;
    } versions[] = {
        {"1.3.5", (1 << 20) + (3 << 10) + 5, "13"},
        {"2.10.3", (2 << 20) + (10 << 10) + 3, "210"},
        {"1.2.3.4", (1 << 20) + (2 << 10) + 3, "12"},
        {"1.1024.0", (1 << 20) + (1024 << 10), "11024"},
        {"7", 7 << 20, "7"},
    };
    // Each part is shifted and added: 2.10.3 gives 2097152 + 10240 + 3 = 2107395. A fourth part is
    // ignored and absent ones count as zero. The top two are joined as text, so 2.10 becomes 210.
    for (const Version& v : versions) {
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kActivity, "setVersion", "(Ljava/lang/String;)V", v.name));
        EXPECT_EQ(PlatformAPI::GetVersion(), v.packed) << v.name;
        EXPECT_EQ(PlatformAPI::GetTopTwoVersion(), v.topTwo) << v.name;
    }

    // The daily analytics marker: 1 on the first event of the day, 0 after, 1 again the next day.
    takeCalls();
    PlatformAPI::TDSDEvent("x");
    PlatformAPI::TDSDEvent("x");
    eng::Clock::advanceMillis(24LL * 3600 * 1000);
    PlatformAPI::TDSDEvent("x");
    PlatformAPI::talkingDataStatisticsEvent("buy", "gold", 5);
    // Fields are the event, user id, level, user type, label and value. The last event passes its
    // own label and value, with no daily marker involved.
    EXPECT_EQ(takeCalls(),
              "event(x|7|12|3|触发人数|1);event(x|7|12|3|触发人数|0);event(x|7|12|3|触发人数|1);"
              "event(buy|7|12|3|gold|5);");

    // The date picker starts from the profile's birthday unless it shows the hint.
    PlatformAPI::showDatePickerView();
    PlatformAPI::setBirthdayTextProvider([] { return std::string("1990-06-15"); });
    PlatformAPI::showDatePickerView();
    PlatformAPI::setBirthdayTextProvider([] { return std::string(PlatformAPI::kBirthdayHint); });
    PlatformAPI::showDatePickerView();
    // 1988-01-01 is the start date both with no provider and when the provider returns the hint.
    EXPECT_EQ(takeCalls(), "showDataPicker(1988-01-01);showDataPicker(1990-06-15);showDataPicker(1988-01-01);");

    // Without WeChat the share calls nothing but the check, and the player is told.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kActivity, "setWechat", "(Z)V", false));
    // Earlier calls may have left tips, and the count below must cover this share alone.
    tips.clear();
    PlatformAPI::wxShareLink("分享", 1);
    EXPECT_EQ(takeCalls(), "isWXAppInstalled();");
    EXPECT_EQ(tips.size(), 1u);

    // An activity without the methods: every call takes its default.
    Settings::shared()->set("platform.activityClass", "com/tavek/quobrix/BareActivity");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(PlatformAPI::GetSourVersion(), "1.0.0");
    EXPECT_EQ(PlatformAPI::getBatterLevel(), -1.0f);
    EXPECT_EQ(PlatformAPI::checkNetType(), 0);
    EXPECT_EQ(PlatformAPI::GetUDID(), "");
    EXPECT_FALSE(PlatformAPI::isWXAppInstalled());
    PlatformAPI::setStorePath("/x");
    ::testing::internal::GetCapturedStderr();
    Settings::shared()->clear();
    // takeCalls names the real activity directly, so it reads that record whatever the setting
    // said. This is also the only check on setStorePath, which returns nothing.
    EXPECT_EQ(takeCalls(), "") << "nothing reached the real activity";

    // The helper lets go of the JVM before it is destroyed, so that nothing later, TearDown
    // included, can call through a dead pointer.
    JniHelper::setJavaVM(nullptr);
    vm->DestroyJavaVM();
}

} // namespace
