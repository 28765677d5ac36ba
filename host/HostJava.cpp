/*
 * Runs a JVM inside the host process and links it both ways with the game. Starting creates the
 * JVM, hands it to the engine's JNI helper, binds the native methods and sets the store's answer;
 * g_vm is set only once all of that has worked, and the calls that need the JVM do nothing while
 * it is null. Game time and named callbacks go out to Java. Download requests and the count of
 * store calls come in from Java through the bound natives, and a download's progress and end are
 * reported back.
 */
#include "HostJava.h"

#include <dlfcn.h>
#include <jni.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <cstdint>
#include <vector>

#include "data/SafePath.h"
#include "data/Settings.h"
#include "engine/platform/JniHelper.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "platform/JniHelpRira.h"

namespace {

const char* const kJavaLayer = "fishhall/host/JavaLayer";

const char* const kDownloads = "fishhall/host/JavaLayer$Downloads";

JavaVM* g_vm = nullptr;
// Calls of the game into the stand-in's store so far.
long g_storeCalls = 0;
// Game time not yet handed to the stand-in, below one millisecond.
double g_pendingMillis = 0;

JavaVM* createVm(const std::string& classPath) {
    // Loaded at run time rather than linked, so that on a machine without the library this returns
    // null and the host can still run.
    void* lib = dlopen(FISHHALL_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return nullptr;
    using CreateVm = jint(JNICALL*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateVm>(dlsym(lib, "JNI_CreateJavaVM"));
    if (!create) return nullptr;
    // The first option points into this string's buffer, so the string has to live until create
    // returns.
    std::string path = "-Djava.class.path=" + classPath;
    // -Xrs: the host keeps its own handlers of SIGINT and SIGTERM.
    JavaVMOption options[] = {
        {path.data(), nullptr},
        {const_cast<char*>("-Djava.awt.headless=true"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
    };
    // Zeroing leaves ignoreUnrecognized false, so a JVM that does not know one of the options
    // refuses to start.
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    return create(&vm, reinterpret_cast<void**>(&env), &args) == JNI_OK ? vm : nullptr;
}

// The stand-in's download of a mini-game pack: the address fetched with the engine's HTTP client,
// each whole percent and the end reported back to the stand-in on the frame thread, which tells
// the game through the same native methods as the phone's Java layer. The file is written only
// under a bare name, whole or not at all: the body streams into it, within the pack bound
// ("update.maxPackBytes", 64 MB by default).
void JNICALL fetchPack(JNIEnv* env, jclass, jstring url, jstring folder, jstring name) {
    const std::string address = eng::JniHelper::jstringToString(env, url);
    std::string into = eng::JniHelper::jstringToString(env, folder);
    const std::string file = eng::JniHelper::jstringToString(env, name);
    // A refused name still ends in "done" with false, so that the Java side is told the download
    // is over.
    if (!isBareName(file) || into.empty()) {
        std::fprintf(stderr, "fishhall: the Java layer's download of %s has no bare file name\n", address.c_str());
        eng::JniHelper::callStaticVoidMethod(kDownloads, "done", "(Ljava/lang/String;Z)V", file, false);
        return;
    }
    if (into.back() != '/') into.push_back('/');
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(address);
    request->setRequestType(eng::HttpRequest::Type::GET);
    // file is captured by value because the callbacks can run after this function has returned.
    // The product is 64-bit: 30,000,000 bytes times 100 would not fit a 32-bit int; of 120,000,000
    // in total it gives 25. A total of zero or less reports 0.
    request->setProgressCallback([file](int64_t received, int64_t total) {
        const int percent = total > 0 ? static_cast<int>(received * 100 / total) : 0;
        eng::JniHelper::callStaticVoidMethod(kDownloads, "progress", "(ILjava/lang/String;)V", percent, file);
    });
    request->setResponseFile(into + file);
    request->setMaxResponseBytes(Settings::shared()->getInt("update.maxPackBytes", 64 * 1024 * 1024));
    request->setResponseCallback([file](eng::HttpClient*, eng::HttpResponse* response) {
        const bool ok = response && response->isSucceed();
        eng::JniHelper::callStaticVoidMethod(kDownloads, "done", "(Ljava/lang/String;Z)V", file, ok);
    });
    eng::HttpClient::getInstance()->send(request);
}

void JNICALL storeCalled(JNIEnv*, jclass) { ++g_storeCalls; }

bool bindHostNatives(JNIEnv* env) {
    jclass layer = env->FindClass(kJavaLayer);
    if (!layer) {
        // A failed FindClass leaves an exception pending, and most JNI calls are not allowed until
        // it is cleared.
        if (env->ExceptionCheck()) env->ExceptionClear();
        return false;
    }
    JNINativeMethod natives[] = {
        {const_cast<char*>("fetch"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&fetchPack)},
        {const_cast<char*>("storeCalled"), const_cast<char*>("()V"), reinterpret_cast<void*>(&storeCalled)},
    };
    // Each name and signature has to match a native method declared in the Java class, or the
    // binding fails.
    const bool bound = env->RegisterNatives(layer, natives, sizeof natives / sizeof natives[0]) == JNI_OK;
    if (!bound && env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(layer);
    return bound;
}

} // namespace

bool HostJava::isStoreAnswer(const std::string& answer) {
    return answer == "purchase" || answer == "cancel" || answer == "error";
}

bool HostJava::start(const std::string& classPath, const std::string& storeAnswer) {
    // A second start keeps the running JVM with its first class path and store answer; the new
    // arguments are ignored.
    if (g_vm) return true;
#if defined(__SANITIZE_ADDRESS__)
    // The JVM takes SIGSEGV for its own checks, which AddressSanitizer reports as a crash unless
    // told to leave the signal alone.
    const char* asan = std::getenv("ASAN_OPTIONS");
    if (!asan || !std::strstr(asan, "handle_segv=0")) {
        std::fprintf(stderr,
                     "fishhall: no Java layer: under AddressSanitizer a JVM needs ASAN_OPTIONS=handle_segv=0\n");
        return false;
    }
#endif
    JavaVM* vm = createVm(classPath);
    if (!vm) {
        std::fprintf(stderr, "fishhall: no Java layer: the JVM could not be started\n");
        return false;
    }
    eng::JniHelper::setJavaVM(vm);
    JNIEnv* env = eng::JniHelper::getEnv();
    jclass callbacks = env ? env->FindClass("com/tavek/quobrix/JniHelpRira") : nullptr;
    if (!callbacks) {
        if (env && env->ExceptionCheck()) env->ExceptionClear();
        std::fprintf(stderr, "fishhall: no Java layer: its classes are not in %s\n", classPath.c_str());
        // Takes back the link made above, so that the game does not call into a JVM that lacks its
        // classes.
        eng::JniHelper::setJavaVM(nullptr);
        return false;
    }
    const bool bound = JniHelpRira::registerNatives(env, callbacks) && bindHostNatives(env);
    env->DeleteLocalRef(callbacks);
    if (!bound ||
        !eng::JniHelper::callStaticBooleanMethod(kJavaLayer, "setStoreAnswer", "(Ljava/lang/String;)Z", storeAnswer)
             .value_or(false)) {
        std::fprintf(stderr, "fishhall: no Java layer: its classes do not fit the game\n");
        eng::JniHelper::setJavaVM(nullptr);
        return false;
    }
    // Set last: from here on advance and deliver reach the JVM.
    g_vm = vm;
    g_pendingMillis = 0;
    std::fprintf(stderr, "fishhall: the Java layer stands in for the phone's (the store answers with %s)\n",
                 storeAnswer.c_str());
    return true;
}

bool HostJava::isStarted() { return g_vm != nullptr; }

long HostJava::storeCalls() { return g_storeCalls; }

void HostJava::advance(float seconds) {
    if (!g_vm) return;
    g_pendingMillis += seconds * 1000.0;
    // Java takes whole milliseconds, so the fraction is carried to the next frame instead of being
    // lost. With frames of 0.015625 s the first sends 15 and keeps 0.625; the second has 16.25,
    // sends 16 and keeps 0.25.
    const double whole = std::floor(g_pendingMillis);
    g_pendingMillis -= whole;
    eng::JniHelper::callStaticVoidMethod(kJavaLayer, "advanceMillis", "(I)V", static_cast<int>(whole));
}

bool HostJava::deliver(const std::string& name, const std::string& argument) {
    if (!g_vm) return false;
    return eng::JniHelper::callStaticBooleanMethod(kJavaLayer, "deliver", "(Ljava/lang/String;Ljava/lang/String;)Z",
                                                   name, argument)
        .value_or(false);
}

void HostJava::detach() {
    // After this isStarted is false, but a later start cannot succeed, since the process already
    // holds its one JVM and creating another fails.
    if (!g_vm) return;
    eng::JniHelper::setJavaVM(nullptr);
    g_vm = nullptr;
}
