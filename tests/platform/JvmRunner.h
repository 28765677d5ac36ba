#pragma once
// Runs a test against a real JVM holding the Java classes of tests/platform/java. A process can
// create one JVM only, and under AddressSanitizer the JVM must handle its own signals, so the
// test runs again in a child process with those options; the parent compiles the classes with the
// JDK's javac first and hands their folder to the child.
#include <gtest/gtest.h>
#include <jni.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace fh_test {

inline const char* jvmChildFlag() { return "FISHHALL_PLATFORM_JVM_CLASSES"; }

// Spawns argv with envp, output to logPath; waits at most `seconds`. Returns the exit status or -1.
inline int spawnAndWait(const std::vector<std::string>& args, const std::vector<std::string>& env,
                        const std::string& logPath, int seconds) {
    std::vector<char*> argv, envp;
    std::vector<std::string> a(args), e(env);
    for (std::string& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (std::string& s : e) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    bool done = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        done = waitpid(pid, &status, WNOHANG) == pid;
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!done) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::vector<std::string> currentEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    return env;
}

// Compiles the test's Java classes into dir; "" on success, else javac's output.
inline std::string compileJavaClasses(const TempDir& dir) {
    const char* root = std::getenv("FISHHALL_SOURCE_DIR");
    const std::string sources = std::string(root ? root : ".") + "/tests/platform/java/com/tavek/quobrix/";
    std::string jdk = FISHHALL_JVM_LIBRARY;
    jdk = jdk.substr(0, jdk.rfind("/lib/"));
    const std::vector<std::string> args = {jdk + "/bin/javac", "--release", "11", "-d", dir.path() + "classes",
                                           sources + "AppActivity.java", sources + "BareActivity.java"};
    std::vector<std::string> env;
    for (const std::string& e : currentEnvironment()) {
        if (e.rfind("LD_PRELOAD=", 0) != 0) env.push_back(e);
    }
    const int status = spawnAndWait(args, env, dir.file("javac.log"), 120);
    return status == 0 ? std::string() : "javac failed:\n" + dir.read("javac.log");
}

// In the parent: compiles the classes and runs the named test in a child; returns false there.
// In the child: returns true, and the test goes on with startJvm().
inline bool inJvmChild(const std::string& testName) {
    if (std::getenv(jvmChildFlag())) return true;
    TempDir tmp;
    const std::string failure = compileJavaClasses(tmp);
    EXPECT_EQ(failure, "");
    if (!failure.empty()) return false;

    std::vector<std::string> env;
    std::string asan = "ASAN_OPTIONS=";
    for (const std::string& e : currentEnvironment()) {
        if (e.rfind("ASAN_OPTIONS=", 0) == 0) {
            asan = e + ":";
        } else {
            env.push_back(e);
        }
    }
    env.push_back(asan + "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0");
    env.push_back(std::string(jvmChildFlag()) + "=" + tmp.path() + "classes");
    const int status = spawnAndWait({"/proc/self/exe", "--gtest_filter=" + testName}, env, tmp.file("child.log"), 120);
    const std::string output = tmp.read("child.log");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return false;
}

// Creates the JVM of the child with the compiled classes on its class path.
inline JavaVM* startJvm() {
    void* lib = dlopen(FISHHALL_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return nullptr;
    using CreateVm = jint(JNICALL*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateVm>(dlsym(lib, "JNI_CreateJavaVM"));
    if (!create) return nullptr;
    std::string classPath = std::string("-Djava.class.path=") + std::getenv(jvmChildFlag());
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
    return create(&vm, reinterpret_cast<void**>(&env), &args) == JNI_OK ? vm : nullptr;
}

} // namespace fh_test
