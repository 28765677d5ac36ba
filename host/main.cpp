// The desktop host plays the phone's part: it creates the director and the scene and runs the
// frame loop at the frame interval, in real time or as fast as it can.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "HostOptions.h"
#include "engine/base/Director.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }
} // namespace

int main(int argc, char** argv) {
    HostOptions options = parseHostOptions(argc, argv);
    if (!options.error.empty()) {
        if (options.error != "help") std::fprintf(stderr, "fishhall: %s\n", options.error.c_str());
        std::fputs(hostUsage(), stderr);
        return options.error == "help" ? 0 : 2;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(options.frameWidth, options.frameHeight);
    director->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NO_BORDER);
    director->setAnimationInterval(0.025);
    director->runWithScene(eng::Scene::create());

    // The game's screen capture draws through the software renderer; the screenshots asked for
    // on the command line go the same way, at their game times.
    eng::FrameCapture::installCaptureBackend();
    int shotsFailed = 0;
    for (const HostOptions::Screenshot& shot : options.screenshots) {
        std::error_code ec;
        std::string path = std::filesystem::absolute(shot.file, ec).string();
        if (ec) path = shot.file;
        eng::FrameCapture::scheduleScreenshot(path, shot.seconds, [&shotsFailed](bool ok, const std::string& p) {
            if (!ok) {
                std::fprintf(stderr, "fishhall: screenshot %s could not be written\n", p.c_str());
                ++shotsFailed;
            }
        });
    }
    // Without a frame count, a run that was asked for screenshots ends after the last one.
    const bool untilShots = options.frames < 0 && !options.screenshots.empty();

    const float dt = static_cast<float>(director->getAnimationInterval());
    auto start = std::chrono::steady_clock::now();
    auto next = start;
    long frames = 0;
    while (!g_stop && !director->isEnded() && (options.frames < 0 || frames < options.frames)) {
        director->mainLoop(dt);
        ++frames;
        if (untilShots && eng::FrameCapture::pendingScreenshots() == 0) break;
        if (!options.fast) {
            next += std::chrono::microseconds(static_cast<long>(dt * 1e6));
            std::this_thread::sleep_until(next);
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.showTree) std::fputs(eng::dumpNodeTree(director->getRunningScene()).c_str(), stdout);
    std::printf("fishhall: %ld frames, %.2f s of game time, %.3f s of wall time\n", frames, frames * dt, wall);
    const size_t shotsMissed = eng::FrameCapture::pendingScreenshots();
    if (shotsMissed)
        std::fprintf(stderr, "fishhall: %zu screenshot(s) not taken: the run ended before their time\n", shotsMissed);
    eng::Director::destroyInstance();
    return (shotsFailed || shotsMissed) ? 1 : 0;
}
