// The desktop host plays the phone's part: it loads the settings file, sets up the device's
// writable folder and resource search paths, starts the phone's Java layer (a JVM with the host's
// stand-in classes: the store, the head-picture chooser), launches the application and runs the
// frame loop at the frame interval, in real time or as fast as it can. Scripted input (taps, the
// back key, moves to the background and back, Java-layer callbacks) lets a person or a script
// drive it headless.
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "FrameStats.h"
#include "HostJava.h"
#include "HostOptions.h"
#include "SharedGameClock.h"
#include "app/GameScreens.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"
#include "engine/services/BackgroundQueue.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/ui/IMEDispatcher.h"
#include "net/CDrenakServer.h"
#include "shell/AppDelegate.h"

#ifndef FISHHALL_SOURCE_DIR
#define FISHHALL_SOURCE_DIR "."
#endif

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// The settings file: the one asked for, else config/fishhall.json of the working folder, else the
// source folder's. Empty when none exists.
std::string findSettings(const HostOptions& options) {
    if (!options.settingsPath.empty()) return options.settingsPath;
    const std::string candidates[] = {"config/fishhall.json",
                                      std::string(FISHHALL_SOURCE_DIR) + "/config/fishhall.json"};
    for (const std::string& path : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::string();
}

// The writable folder: the one asked for (created when missing), else a fresh one under /tmp.
std::string prepareWritable(const HostOptions& options) {
    if (!options.writablePath.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.writablePath, ec);
        return std::filesystem::absolute(options.writablePath, ec).string();
    }
    char pattern[] = "/tmp/fishhall-device-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? std::string(made) : std::string();
}

// A hold's finger uses its own touch id, so that taps given while it is down stay apart.
constexpr int kHoldTouchId = 2;

// One scripted step: an input, or (for a hold) the lifting of its finger.
struct ScriptStep {
    HostOptions::Input input;
    bool release = false;
};

// A scripted input as the command line gave it ("tap 640,490@10", "lift 640,500@22").
std::string describeStep(const ScriptStep& step) {
    const HostOptions::Input& in = step.input;
    static const char* kinds[] = {"tap", "hold", "back", "background", "foreground", "type", "java"};
    char buf[96];
    const char* kind = step.release ? "lift" : kinds[static_cast<int>(in.kind)];
    if (in.kind == HostOptions::Input::Kind::TAP || in.kind == HostOptions::Input::Kind::HOLD) {
        std::snprintf(buf, sizeof buf, "%s %g,%g@%g", kind, in.x, in.y, in.seconds);
    } else {
        std::snprintf(buf, sizeof buf, "%s@%g", kind, in.seconds);
    }
    return buf;
}

// The phone's Java layer: the host's stand-in classes in a JVM of their own. Without a JVM the
// game runs on and takes the defaults of every Java call.
void startJavaLayer(const HostOptions& options) { HostJava::start(FISHHALL_HOST_JAVA_CLASSES, options.storeAnswer); }

// A callback of the Java layer asked for on the command line.
void deliverJavaCallback(const HostOptions::Input& input) {
    std::fprintf(stderr, "fishhall: Java layer callback %s\n", input.text.c_str());
    if (!HostJava::deliver(input.text, input.argument))
        std::fprintf(stderr, "fishhall: the Java layer could not make the callback %s\n", input.text.c_str());
}

void runInput(const ScriptStep& step, AppDelegate& app) {
    const HostOptions::Input& input = step.input;
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    switch (input.kind) {
    case HostOptions::Input::Kind::TAP:
        std::fprintf(stderr, "fishhall: tap at %.0f,%.0f\n", input.x, input.y);
        events->injectTap(1, eng::Vec2(input.x, input.y));
        break;
    case HostOptions::Input::Kind::HOLD:
        if (step.release) {
            std::fprintf(stderr, "fishhall: touch at %.0f,%.0f lifted\n", input.x, input.y);
            events->injectTouchEnded(kHoldTouchId, eng::Vec2(input.x, input.y));
        } else {
            std::fprintf(stderr, "fishhall: touch held at %.0f,%.0f for %.1f s\n", input.x, input.y, input.duration);
            events->injectTouchBegan(kHoldTouchId, eng::Vec2(input.x, input.y));
        }
        break;
    case HostOptions::Input::Kind::BACK:
        std::fprintf(stderr, "fishhall: back key\n");
        events->injectKey(eng::EventKeyboard::KeyCode::KEY_BACK, true);
        events->injectKey(eng::EventKeyboard::KeyCode::KEY_BACK, false);
        break;
    case HostOptions::Input::Kind::BACKGROUND:
        std::fprintf(stderr, "fishhall: to the background\n");
        app.applicationDidEnterBackground();
        break;
    case HostOptions::Input::Kind::TYPE:
        // The count only: what is typed may be a password.
        std::fprintf(stderr, "fishhall: %zu keys typed\n", input.text.size());
        eng::ui::IMEDispatcher::getInstance()->dispatchInsertText(input.text.data(), input.text.size());
        break;
    case HostOptions::Input::Kind::FOREGROUND:
        std::fprintf(stderr, "fishhall: back to the foreground\n");
        app.applicationWillEnterForeground();
        break;
    case HostOptions::Input::Kind::JAVA: deliverJavaCallback(input); break;
    }
}

// In a fast run the servers answer in real time while frames race ahead: before a frame, while a
// connection waits for its server (to connect or to reply), an HTTP request is out, pictures
// load or stores are written in the background, frames of no length run (the connections poll,
// game time stands) until the answer is in, at most kFastWaitMs of real time for each wait; a
// wait given up on (a request no server answers) is not waited for again and runs out on the
// game's clock. `answered` is told the wall time of each such frame after which a wait had ended
// (it handled a reply), for the frame statistics.
constexpr int kFastWaitMs = 2000;

void letServersAnswer(eng::Director* director,
                      const std::function<void(double ms, unsigned long nodesMade)>& answered) {
    static std::set<std::pair<const CDrenakServer*, int64_t>> givenUp;
    static size_t httpGivenUpAt = 0;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const std::vector<CDrenakServer::Wait> waits = CDrenakServer::openWaits();
        bool waiting = false;
        for (const CDrenakServer::Wait& w : waits) waiting = waiting || !givenUp.count({w.connection, w.since});
        const size_t http = eng::HttpClient::getInstance()->getPendingCount();
        if (http == 0) httpGivenUpAt = 0;
        waiting = waiting || (http > 0 && http != httpGivenUpAt);
        // The background picture loads, store writes and pack unpacks end in real time too (a
        // purchase's receipt waits for its write, the station for its pack).
        waiting = waiting || eng::TextureCache::getInstance()->getPendingAsyncCount() > 0 ||
                  eng::BackgroundQueue::pendingEverywhere() > 0;
        if (!waiting || g_stop) return;
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kFastWaitMs)) {
            for (const CDrenakServer::Wait& w : waits) givenUp.insert({w.connection, w.since});
            httpGivenUpAt = http;
            return;
        }
        if (director->isAnimating()) {
            const uint64_t nodesBefore = eng::Node::madeSoFar();
            const auto f0 = std::chrono::steady_clock::now();
            director->mainLoop(0);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - f0).count();
            const auto nodesMade = static_cast<unsigned long>(eng::Node::madeSoFar() - nodesBefore);
            // A wait that ended in this frame: its reply was handled here.
            const bool ended = CDrenakServer::openWaits().size() < waits.size() ||
                               eng::HttpClient::getInstance()->getPendingCount() < http;
            if (ended && answered) answered(ms, nodesMade);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// With a shared game clock: when the servers have a push due by the game time, the frame waits
// (at most kPushWaitMs of real time) until they have run up to it, so the push is in before the
// frame reads its connections. Servers that never answer are not waited for again.
constexpr int kPushWaitMs = 2000;

void waitForServerPushes(const SharedGameClock& clock) {
    static bool serversGone = false;
    if (serversGone || !clock.serversBehind()) return;
    const auto start = std::chrono::steady_clock::now();
    while (clock.serversBehind() && !g_stop) {
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kPushWaitMs)) {
            std::fprintf(stderr, "fishhall: the development servers do not follow the game clock; not waiting again\n");
            serversGone = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

// The run's missing pictures (each was logged once when first asked for) in one line.
void reportMissingPictures() {
    std::set<std::string> missing = eng::TextureCache::unreadablePictures();
    const std::set<std::string>& names = eng::SpriteFrameCache::getInstance()->missingPictures();
    missing.insert(names.begin(), names.end());
    if (missing.empty()) return;
    std::fprintf(stderr, "fishhall: %zu pictures missing: the game's art is not in the repository\n", missing.size());
}

} // namespace

int main(int argc, char** argv) {
    HostOptions options = parseHostOptions(argc, argv);
    if (!options.error.empty()) {
        if (options.error != "help") std::fprintf(stderr, "fishhall: %s\n", options.error.c_str());
        std::fputs(hostUsage(), stderr);
        return options.error == "help" ? 0 : 2;
    }
    if (options.checkOnly) return 0;
    if (options.resourcePaths.empty()) {
        std::fprintf(stderr,
                     "fishhall: no resource folder: the game needs its tables, e.g. --resources devassets of the\n"
                     "source tree, and servers to log in to. scripts/run.sh builds the host, starts the development\n"
                     "servers and plays a road with the right folders: it is the way in (scripts/run.sh --help).\n");
        return 2;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    const std::string settings = findSettings(options);
    if (settings.empty() || !Settings::shared()->loadFile(settings)) {
        std::fprintf(stderr, "fishhall: no settings file could be read (%s); the built-in defaults apply\n",
                     settings.empty() ? "config/fishhall.json not found" : settings.c_str());
    } else {
        std::fprintf(stderr, "fishhall: settings from %s\n", settings.c_str());
    }

    const std::string writable = prepareWritable(options);
    if (writable.empty()) {
        std::fprintf(stderr, "fishhall: no writable folder could be made\n");
        return 1;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(writable);
    // Search paths are looked up as given, so a folder named relative to where the host was started
    // is made absolute first.
    for (const std::string& dir : options.resourcePaths) {
        std::error_code ec;
        const std::filesystem::path abs = std::filesystem::absolute(dir, ec);
        files->addSearchPath(ec ? dir : abs.string());
    }
    std::fprintf(stderr, "fishhall: writable folder %s, %zu resource folder(s)\n", files->getWritablePath().c_str(),
                 options.resourcePaths.size());

    // The game's art is not part of the desktop build: a missing picture becomes a named box.
    eng::SpriteFrameCache::setPictureMode(eng::PictureMode::PLACEHOLDER);
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(options.frameWidth, options.frameHeight);

    // The game's screen capture draws through the software renderer; the screenshots asked for
    // on the command line go the same way, at their game times.
    eng::FrameCapture::installCaptureBackend();

    startJavaLayer(options);
    // A fast run keeps the game's clock on game time: its time-outs, waits and the update check
    // count frames, not the wall clock that runs far behind.
    if (options.fast) eng::Clock::setMillis(eng::Clock::nowMillis());
    // The development servers follow this clock; a second launch goes on from the first's time.
    SharedGameClock gameClock;
    if (!options.gameClockPath.empty()) {
        if (!gameClock.open(options.gameClockPath)) {
            std::fprintf(stderr, "fishhall: cannot open the game clock %s\n", options.gameClockPath.c_str());
            return 1;
        }
        if (options.fast && gameClock.hostMillis() > eng::Clock::nowMillis())
            eng::Clock::setMillis(gameClock.hostMillis());
        gameClock.setHostMillis(eng::Clock::nowMillis());
    }
    std::fprintf(stderr, "fishhall: launching\n");
    installGameScreens();
    AppDelegate app;
    app.applicationDidFinishLaunching();

    int shotsFailed = 0;
    for (const HostOptions::Screenshot& shot : options.screenshots) {
        std::error_code ec;
        std::string path = std::filesystem::absolute(shot.file, ec).string();
        if (ec) path = shot.file;
        eng::FrameCapture::scheduleScreenshot(path, shot.seconds, [&shotsFailed](bool ok, const std::string& p) {
            if (ok) {
                std::fprintf(stderr, "fishhall: screenshot %s written\n", p.c_str());
            } else {
                std::fprintf(stderr, "fishhall: screenshot %s could not be written\n", p.c_str());
                ++shotsFailed;
            }
        });
    }

    // Scripted input in time order (the order given among equal times); a hold's finger is
    // lifted as a step of its own.
    std::vector<ScriptStep> inputs;
    for (const HostOptions::Input& input : options.inputs) {
        inputs.push_back({input, false});
        if (input.kind == HostOptions::Input::Kind::HOLD) {
            ScriptStep lift{input, true};
            lift.input.seconds = input.seconds + input.duration;
            inputs.push_back(lift);
        }
    }
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.input.seconds < b.input.seconds; });
    size_t nextInput = 0;
    // Without a frame count, a run that was asked for screenshots ends after the last one (and
    // after the last scripted input).
    const bool untilShots = options.frames < 0 && !options.screenshots.empty();

    const float dt = static_cast<float>(director->getAnimationInterval());
    auto start = std::chrono::steady_clock::now();
    auto next = start;
    long frames = 0;
    FrameStats stats;
    // The first call loads the stand-in store's classes into the JVM: the frame that made it is
    // named, since the JVM's work, not the game's, makes it long.
    bool storeCallNamed = false;
    auto nameFirstStoreCall = [&] {
        if (storeCallNamed || HostJava::storeCalls() == 0) return;
        storeCallNamed = true;
        stats.name("the JVM's first store call");
    };
    while (!g_stop && !director->isEnded() && (options.frames < 0 || frames < options.frames)) {
        // Input due by this frame's game time reaches the game before the frame runs.
        while (nextInput < inputs.size() && inputs[nextInput].input.seconds <= frames * dt) {
            if (options.frameStats) stats.beginStep(describeStep(inputs[nextInput]));
            runInput(inputs[nextInput++], app);
        }
        // In the background the phone runs no frames; the host's clock for its script goes on,
        // and so does the Java layer's.
        HostJava::advance(dt);
        if (gameClock.isOpen()) waitForServerPushes(gameClock);
        if (options.fast) {
            letServersAnswer(director, [&](double ms, unsigned long nodesMade) {
                if (!options.frameStats) return;
                stats.add(frames, ms, true, nodesMade);
                nameFirstStoreCall();
            });
        }
        if (director->isAnimating()) {
            const uint64_t nodesBefore = eng::Node::madeSoFar();
            const auto f0 = std::chrono::steady_clock::now();
            director->mainLoop(dt);
            if (options.frameStats) {
                stats.add(frames,
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - f0).count(),
                          false, static_cast<unsigned long>(eng::Node::madeSoFar() - nodesBefore));
                stats.noteHeap(mallinfo2().uordblks);
                nameFirstStoreCall();
            }
        }
        if (options.fast) eng::Clock::advanceMillis(static_cast<int64_t>(dt * 1000 + 0.5f));
        if (gameClock.isOpen()) gameClock.setHostMillis(eng::Clock::nowMillis());
        ++frames;
        if (untilShots && eng::FrameCapture::pendingScreenshots() == 0 && nextInput == inputs.size()) break;
        if (options.untilLastShot && !options.screenshots.empty() && eng::FrameCapture::pendingScreenshots() == 0)
            break;
        if (!options.fast) {
            next += std::chrono::microseconds(static_cast<long>(dt * 1e6));
            std::this_thread::sleep_until(next);
        }
    }
    if (director->isEnded()) std::fprintf(stderr, "fishhall: the game ended itself\n");
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.showTree) std::fputs(eng::dumpNodeTree(director->getRunningScene()).c_str(), stdout);
    std::printf("fishhall: %ld frames, %.2f s of game time, %.3f s of wall time\n", frames, frames * dt, wall);
    if (options.frameStats) stats.print(stdout);
    const size_t shotsMissed = eng::FrameCapture::pendingScreenshots();
    if (shotsMissed)
        std::fprintf(stderr, "fishhall: %zu screenshot(s) not taken: the run ended before their time\n", shotsMissed);
    if (nextInput < inputs.size())
        std::fprintf(stderr, "fishhall: %zu scripted input(s) not given: the run ended before their time\n",
                     inputs.size() - nextInput);
    reportMissingPictures();
    eng::Director::destroyInstance();
    HostJava::detach();
    return (shotsFailed || shotsMissed) ? 1 : 0;
}
