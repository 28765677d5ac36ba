/*
 * Runs a named test a second time in a child process and gives that child a Java VM. In the
 * parent, inJvmChild builds the environment, has spawnAndWait start the same binary with a filter
 * for the one test, then checks the exit status and the log. The child finds the flag variable in
 * its environment, gets true at once and goes on to startJvm.
 */
#include "support/JvmRunner.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace fh_test {

namespace {

const char* const kChildFlag = "FISHHALL_JVM_CHILD";
constexpr int kChildSeconds = 120;

// Spawns args with env, stdout and stderr to logPath; waits at most `seconds` and kills the
// child past that. Returns the exit status, or -1 when it did not start, crashed or hung.
int spawnAndWait(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& logPath,
                 int seconds) {
    // Copies, because posix_spawn takes pointers to mutable char; they must stay unchanged while
    // argv and envp point into them.
    std::vector<std::string> a(args), e(env);
    std::vector<char*> argv, envp;
    for (std::string& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (std::string& s : e) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open, so that stderr joins stdout in the same log.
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
        // Reaps the killed child so that no zombie is left.
        waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

bool inJvmChild(const std::string& testName) {
    if (std::getenv(kChildFlag)) return true;
    TempDir tmp;
    std::vector<std::string> env;
    std::string asan = "ASAN_OPTIONS=";
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("ASAN_OPTIONS=", 0) == 0) {
            // Keeps the caller's options in one merged entry: ASAN_OPTIONS=a=1 becomes
            // ASAN_OPTIONS=a=1:handle_segv=0 and so on.
            asan = entry + ":";
        } else {
            env.push_back(entry);
        }
    }
    env.push_back(asan + "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0");
    // Without this the child would spawn a child of its own.
    env.push_back(std::string(kChildFlag) + "=1");
    const int status = spawnAndWait({"/proc/self/exe", "--gtest_filter=" + testName}, env, tmp.file("child.log"),
                                    kChildSeconds);
    const std::string output = tmp.read("child.log");
    EXPECT_EQ(status, 0) << "the JVM child failed or did not finish in time:\n" << output;
    // A filter that matches no test can also exit with 0, so the log must show that one test
    // passed.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return false;
}

JavaVM* startJvm() {
    void* lib = dlopen(FISHHALL_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return nullptr;
    using CreateVm = jint(JNICALL*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateVm>(dlsym(lib, "JNI_CreateJavaVM"));
    if (!create) return nullptr;
    // Must outlive the create call, since the first option points into this string.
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
    // The calling thread is now attached to the new VM; its JNIEnv is not returned, but callers
    // can get it from the VM.
    return create(&vm, reinterpret_cast<void**>(&env), &args) == JNI_OK ? vm : nullptr;
}

} // namespace fh_test
