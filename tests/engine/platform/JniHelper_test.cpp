// The JNI bridge, without a JVM and against a real one running a small Java class of ours.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/platform/JniHelper.h"
#include "support/JvmRunner.h"

using eng::JniHelper;

namespace {

const char* const kActivity = "com/tavek/quobrix/AppActivity";
const char* const kProbe = "fishhall/probe/JniProbe";
const char* const kStringToString = "(Ljava/lang/String;)Ljava/lang/String;";

TEST(JniHelper, WithoutAJvmEveryCallReportsTheMethodMissing) {
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    eng::JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kActivity, "getNetType", "()I"));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kActivity, "saveUDID", "()V"));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kActivity, "addLocalNoti", "(Ljava/lang/String;I)V", "x", 5));
    EXPECT_EQ(JniHelper::callStaticIntMethod(kActivity, "getNetType", "()I").value_or(0), 0);
    EXPECT_EQ(JniHelper::callStaticIntMethod(kActivity, "getBatteryPercent", "()I").value_or(-1), -1);
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kActivity, "isWXAppInstalled", "()Z").has_value());
    EXPECT_EQ(
        JniHelper::callStaticStringMethod(kActivity, "getAppVersionName", "()Ljava/lang/String;").value_or("1.0.0"),
        "1.0.0");
}

TEST(JniHelper, TextConversionKeepsEveryCharacterAndReplacesBrokenBytes) {
    const std::string texts[] = {"", "plain", "金币×100", "🐟 fish", "mixed ä 漢 😀!"};
    for (const std::string& t : texts) {
        std::u16string u = JniHelper::utf8ToUtf16(t);
        EXPECT_EQ(JniHelper::utf16ToUtf8(u.data(), u.size()), t);
    }
    EXPECT_EQ(JniHelper::utf8ToUtf16("🐟").size(), 2u); // a surrogate pair, as Java counts it

    struct Case {
        std::string in;
        std::u16string out;
    } broken[] = {
        {"a\xff"
         "b",
         u"a\uFFFDb"},
        {"\xc3", u"\uFFFD"}, // cut short at the end
        {"\xe6\x88"
         "x",
         u"\uFFFD\uFFFDx"},                                // cut short before another character
        {"\xc0\xaf", u"\uFFFD\uFFFD"},                     // overlong '/'
        {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},           // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
    };
    for (const Case& c : broken) EXPECT_EQ(JniHelper::utf8ToUtf16(c.in), c.out) << c.in;

    const char16_t lone[] = {u'a', 0xD83D, u'b', 0xDC1F};
    EXPECT_EQ(JniHelper::utf16ToUtf8(lone, 4),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

// ---- against a real JVM (in a child process of its own, see support/JvmRunner.h) ----

// What the native methods registered with the JVM saw.
int g_twiceArgument = 0;
std::string g_notified;

jint JNICALL nativeTwice(JNIEnv*, jclass, jint value) {
    g_twiceArgument = value;
    return value * 2;
}

void JNICALL nativeNotify(JNIEnv* env, jclass, jstring text) { g_notified = JniHelper::jstringToString(env, text); }

std::string takeCalls() {
    return JniHelper::callStaticStringMethod(kProbe, "takeCalls", "()Ljava/lang/String;").value_or("<missing>");
}

TEST(JniHelperJvm, CallsReachJavaAndJavaCallsBackIntoNativeCode) {
    if (!fh_test::inJvmChild("JniHelperJvm.CallsReachJavaAndJavaCallsBackIntoNativeCode")) return;
    JavaVM* vm = fh_test::startJvm();
    ASSERT_NE(vm, nullptr);
    JNIEnv* env = nullptr;
    ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8), JNI_OK);
    JniHelper::setJavaVM(vm);
    EXPECT_EQ(JniHelper::getEnv(), env);

    jclass probe = env->FindClass(kProbe);
    ASSERT_NE(probe, nullptr);
    JNINativeMethod natives[] = {
        {const_cast<char*>("nativeTwice"), const_cast<char*>("(I)I"), reinterpret_cast<void*>(&nativeTwice)},
        {const_cast<char*>("nativeNotify"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&nativeNotify)},
    };
    ASSERT_EQ(env->RegisterNatives(probe, natives, 2), JNI_OK);
    env->DeleteLocalRef(probe);

    // Arguments arrive as sent, texts beyond the basic plane included.
    EXPECT_TRUE(
        JniHelper::callStaticVoidMethod(kProbe, "record", "(Ljava/lang/String;IZ)V", std::string("金币🐟"), -5, true));
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "noArgs", "()V"));
    EXPECT_EQ(takeCalls(), "record(金币🐟,-5,true);noArgs();");

    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 40, 2), 42);
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kProbe, "isLonger", "(Ljava/lang/String;I)Z", "🐟", 1), true);
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kProbe, "isLonger", "(Ljava/lang/String;I)Z", "a", 1), false);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "echo", kStringToString, "ä🐟"), "echo:ä🐟:3");
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "nothing", "()Ljava/lang/String;"), "");

    // Java calling back into functions of ours.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "callNativeTwice", "(I)I", 21), 43);
    EXPECT_EQ(g_twiceArgument, 21);
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "notifyNative", "(Ljava/lang/String;)V", "哈🐟"));
    EXPECT_EQ(g_notified, "from java: 哈🐟");

    // Each of these reports the method missing, clears whatever Java raised, and the next call
    // goes through as usual.
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kProbe, "fail", "(Ljava/lang/String;)V", "boom"));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kProbe, "noSuchMethod", "()V"));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("fishhall/probe/NoSuchClass", "noArgs", "()V"));
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kProbe, "add", "(I)I", 1).has_value());             // wrong signature
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", "1", 2).has_value());       // wrong argument
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 1).has_value());            // one too few
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kProbe, "echo", kStringToString, "x").has_value()); // wrong result
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kProbe, "noArgs", "(J)V"));                        // unsupported type
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("IllegalStateException: boom"), std::string::npos) << log;
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 1, 2), 3);
    EXPECT_EQ(takeCalls(), "");

    // Another thread is attached on its first call and detached when it ends.
    std::optional<int> fromThread;
    std::thread worker([&] { fromThread = JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 5, 6); });
    worker.join();
    EXPECT_EQ(fromThread, 11);

    JniHelper::setJavaVM(nullptr);
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 1, 2).has_value());
    vm->DestroyJavaVM();
}

} // namespace
