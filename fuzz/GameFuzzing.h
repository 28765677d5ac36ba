#pragma once
// What the fuzz targets that run the game's screens share: the game's screens on a headless engine
// with its scene running at 1280x720, the clock pinned, empty tables and a scratch writable folder
// (the screens flush the key-value store and write their files there; it goes at exit); the UI
// controller as start-up leaves it; and libFuzzer's options for a game that lives across inputs.
#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "shell/UICtr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fuzzing {

inline void startGame(const char* scratchPrefix, int64_t startMillis) {
    static std::unique_ptr<std::string> scratch;
    installGameScreens();
    std::string pattern = std::string("/tmp/") + scratchPrefix + ".XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    scratch = std::make_unique<std::string>(pattern);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(*scratch, ignored);
    });
    eng::FileUtils::getInstance()->setWritablePath(*scratch + "/");

    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(1280, 720);
    director->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NO_BORDER);
    director->runWithScene(eng::Scene::create());
    eng::Clock::setMillis(startMillis);
    CConfigDataMgr::resetAll();
}

// The controller with its scene under the running one and the screen size, as start-up leaves it.
inline void makeController() {
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setScreenSize();
    eng::Scene* ui = ctr->getUIScene();
    if (!ui->getParent()) eng::Director::getInstance()->getRunningScene()->addChild(ui);
}

// The start of one input: the same random numbers and clock each time, and the controller made
// again when screens piled up under its scene past `childrenCap` (`closeScreens` first closes what
// must close with it).
inline void beginInput(int64_t startMillis, size_t childrenCap, const std::function<void()>& closeScreens) {
    eng::Random::seed(12345);
    eng::Clock::setMillis(startMillis);
    makeController();
    if (UICtr::shareUICtr()->getUIScene()->getChildrenCount() <= childrenCap) return;
    closeScreens();
    UICtr::shareUICtr()->getUIScene()->removeFromParent();
    UICtr::destroyInstance();
    // One frame lets the pool take what the old controller held.
    eng::Clock::advanceMillis(25);
    eng::Director::getInstance()->mainLoop(1 / 40.f);
    makeController();
}

// The engine and the controller live across inputs, so an input that leaves screens behind is no
// leak: libFuzzer's per-input leak check is turned off unless the command line sets it, and so is
// its entropic schedule when asked (its bookkeeping over the counters of the whole game can cost
// far more than the run itself).
inline void defaultArgs(int* argc, char*** argv, bool entropicOff) {
    static std::vector<char*> args;
    bool leaksGiven = false;
    bool entropicGiven = false;
    for (int i = 0; i < *argc; ++i) {
        args.push_back((*argv)[i]);
        leaksGiven = leaksGiven || std::strncmp((*argv)[i], "-detect_leaks=", 14) == 0;
        entropicGiven = entropicGiven || std::strncmp((*argv)[i], "-entropic=", 10) == 0;
    }
    static char noLeakCheck[] = "-detect_leaks=0";
    static char noEntropic[] = "-entropic=0";
    if (!leaksGiven) args.push_back(noLeakCheck);
    if (entropicOff && !entropicGiven) args.push_back(noEntropic);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

} // namespace fuzzing
