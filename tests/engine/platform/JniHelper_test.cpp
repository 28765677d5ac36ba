// The JNI bridge, without a JVM and against a real one running a small Java class of ours.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/JniHelper.h"
#include "support/TempDir.h"

extern char** environ;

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
    EXPECT_EQ(JniHelper::callStaticStringMethod(kActivity, "getAppVersionName", "()Ljava/lang/String;")
                  .value_or("1.0.0"),
              "1.0.0");
}

TEST(JniHelper, TextConversionKeepsEveryCharacterAndReplacesBrokenBytes) {
    const std::string texts[] = {"", "plain", "金币×100", "🐟 fish", "mixed ä 漢 😀!"};
    for (const std::string& t : texts) {
        std::u16string u = JniHelper::utf8ToUtf16(t);
        EXPECT_EQ(JniHelper::utf16ToUtf8(u.data(), u.size()), t);
    }
    EXPECT_EQ(JniHelper::utf8ToUtf16("🐟").size(), 2u);  // a surrogate pair, as Java counts it

    struct Case {
        std::string in;
        std::u16string out;
    } broken[] = {
        {"a\xff" "b", u"a\uFFFDb"},
        {"\xc3", u"\uFFFD"},                       // cut short at the end
        {"\xe6\x88" "x", u"\uFFFD\uFFFDx"},        // cut short before another character
        {"\xc0\xaf", u"\uFFFD\uFFFD"},             // overlong '/'
        {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},   // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : broken) EXPECT_EQ(JniHelper::utf8ToUtf16(c.in), c.out) << c.in;

    const char16_t lone[] = {u'a', 0xD83D, u'b', 0xDC1F};
    EXPECT_EQ(JniHelper::utf16ToUtf8(lone, 4), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

// ---- against a real JVM ----
//
// A process can create only one JVM, and under AddressSanitizer the JVM needs signal handling
// left to itself, so the test runs again in a child process of its own with those options.

const char* const kChildFlag = "FISHHALL_JVM_CHILD";

void runInChildProcess(const std::string& testName) {
    fh_test::TempDir tmp;
    std::string outPath = tmp.file("child.log");
    std::string filter = "--gtest_filter=" + testName;
    char* argv[] = {const_cast<char*>("/proc/self/exe"), filter.data(), nullptr};

    std::vector<std::string> env;
    std::string asan = "ASAN_OPTIONS=";
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) == 0)
            asan = std::string(*e) + ":";
        else
            env.emplace_back(*e);
    }
    asan += "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
    env.push_back(asan);
    env.push_back(std::string(kChildFlag) + "=1");
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(rc, 0) << "cannot start the child: " << std::strerror(rc);

    // Bounded wait for the child; a hung JVM is killed rather than waited on forever.
    int status = 0;
    bool done = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        done = waitpid(pid, &status, WNOHANG) == pid;
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!done) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    std::string output = tmp.read("child.log");
    ASSERT_TRUE(done) << "the JVM child did not finish in time:\n" << output;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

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
    if (!std::getenv(kChildFlag)) {
        runInChildProcess("JniHelperJvm.CallsReachJavaAndJavaCallsBackIntoNativeCode");
        return;
    }

    void* lib = dlopen(FISHHALL_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using CreateVm = jint(JNICALL*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateVm>(dlsym(lib, "JNI_CreateJavaVM"));
    ASSERT_NE(create, nullptr);

    std::string classPath = std::string("-Djava.class.path=") + FISHHALL_TEST_JAVA_CLASSES;
    JavaVMOption options[] = {
        {classPath.data(), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(create(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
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
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "record", "(Ljava/lang/String;IZ)V", std::string("金币🐟"),
                                                -5, true));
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
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kProbe, "add", "(I)I", 1).has_value());   // wrong signature
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", "1", 2).has_value());  // wrong argument
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 1).has_value());  // one too few
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kProbe, "echo", kStringToString, "x").has_value());  // wrong result
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kProbe, "noArgs", "(J)V"));  // unsupported type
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
