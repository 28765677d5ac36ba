#pragma once
// What the fuzz targets that run the game's screens share: the game's screens on a headless engine
// with its scene running at 1280x720, the clock pinned, empty tables and a scratch writable folder
// (the screens flush the key-value store and write their files there; it goes at exit); the UI
// controller as start-up leaves it; and libFuzzer's options for a game that lives across inputs.
#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/graphics/SpriteFrameCache.h"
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
    // In memory where there is such a folder: the screens' atomic writes sync every file, which
    // on a disk costs more than the whole input.
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/" : "/tmp/";
    std::string pattern = std::string(base) + scratchPrefix + ".XXXXXX";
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

// What every input starts from: the same random numbers and clock, and the controller in place.
inline void sameStart(int64_t startMillis) {
    eng::SpriteFrameCache::getInstance()->adoptPlaceholders();
    eng::Random::seed(12345);
    eng::Clock::setMillis(startMillis);
    makeController();
}

// The start of one input (sameStart), and the controller made again when screens piled up under
// its scene past `childrenCap` (`closeScreens` first closes what must close with it).
inline void beginInput(int64_t startMillis, size_t childrenCap, const std::function<void()>& closeScreens) {
    sameStart(startMillis);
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
// far more than the run itself). Each target runs as one process, so the corpus folder is not read
// again for units another process found (that re-reading took 5 to 19 % of a screen target's time).
inline void defaultArgs(int* argc, char*** argv, bool entropicOff) {
    static std::vector<char*> args;
    bool leaksGiven = false;
    bool entropicGiven = false;
    bool reloadGiven = false;
    for (int i = 0; i < *argc; ++i) {
        args.push_back((*argv)[i]);
        leaksGiven = leaksGiven || std::strncmp((*argv)[i], "-detect_leaks=", 14) == 0;
        entropicGiven = entropicGiven || std::strncmp((*argv)[i], "-entropic=", 10) == 0;
        reloadGiven = reloadGiven || std::strncmp((*argv)[i], "-reload=", 8) == 0;
    }
    static char noLeakCheck[] = "-detect_leaks=0";
    static char noEntropic[] = "-entropic=0";
    if (!leaksGiven) args.push_back(noLeakCheck);
    static char noReload[] = "-reload=0";
    if (entropicOff && !entropicGiven) args.push_back(noEntropic);
    if (!reloadGiven) args.push_back(noReload);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

// One message cut from an input: the selectors of its three-byte head (id, status and source) and
// its payload, which follows the head (its size selector 0xFF: the rest of the input).
struct CutMessage {
    uint8_t idSelector;
    uint8_t statusSelector;
    const uint8_t* payload;
    size_t size;
};

// Cuts at most `most` messages from the input from `pos` on and hands each to `take` in order.
inline void cutMessages(const uint8_t* data, size_t size, size_t pos, size_t most,
                        const std::function<void(const CutMessage&)>& take) {
    for (size_t n = 0; n < most && pos + 3 <= size; ++n) {
        const uint8_t idSel = data[pos], statusSel = data[pos + 1], lenSel = data[pos + 2];
        pos += 3;
        size_t len = lenSel == 0xFF ? size - pos : lenSel;
        if (len > size - pos) len = size - pos;
        take({idSel, statusSel, data + pos, len});
        pos += len;
    }
}

// The time of `frames` frames of 25 ms on the pinned clock, in at most two frames: one of 25 ms
// (what waits for the next frame runs), then one of the rest. The engine's timers catch up and its
// actions deliver every callback within one long frame, so the screens reach the same states as
// over many frames, for a fraction of the cost of walking the scene each time.
inline void stepFrames(int frames) {
    if (frames <= 0) return;
    eng::Clock::advanceMillis(25);
    eng::Director::getInstance()->mainLoop(1 / 40.f);
    if (frames == 1) return;
    eng::Clock::advanceMillis(25 * (frames - 1));
    eng::Director::getInstance()->mainLoop((frames - 1) / 40.f);
}

} // namespace fuzzing

// The entry points every target of the game's screens shares, written before its
// LLVMFuzzerTestOneInput: undefined behaviour stops the run like a crash (so that libFuzzer keeps
// the input), and libFuzzer takes the options of a game that lives across inputs (defaultArgs with
// the entropic schedule off: its bookkeeping over the whole game's counters costs more than an
// input).
#define FISHHALL_GAME_FUZZ_TARGET()                                                                   \
    extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; } \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                                    \
        fuzzing::defaultArgs(argc, argv, true);                                                       \
        return 0;                                                                                     \
    }

// --- screens kept open across inputs ------------------------------------------------------------

#include "net/CDrenakServer.h"
#include "net/CDrenakServerDelg.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "shell/DRBasePanelDelegate.h"

#include <algorithm>
#include <initializer_list>

namespace fuzzing {

// One message's payload copied into a buffer of exactly its size (a read past it is a heap
// overflow), and the parameter the hall session hands with it.
class Payload {
public:
    Payload(const uint8_t* bytes, size_t size) : size_(size), bytes_(size ? new uint8_t[size] : nullptr) {
        if (size) std::memcpy(bytes_.get(), bytes, size);
    }
    MsgParam param(uint32_t me, uint32_t status, CDrenakServer* server = COnlineServer::sharedOnlineServer()) const {
        return {me, status, bytes_.get(), static_cast<int>(size_), server};
    }

private:
    size_t size_;
    std::unique_ptr<uint8_t[]> bytes_;
};

// Message `id` as the hall session hands it on: the UI controller first (unless `controllerFirst`
// is false: a mini-game's session hands some messages to its delegates alone), then the screens
// registered under `keys` in that order (each kept alive through its turn) until one takes it.
inline bool deliverToKeys(int id, MsgParam& param, const std::vector<int>& keys, bool controllerFirst = true) {
    UICtr* ctr = UICtr::shareUICtr();
    if (controllerFirst && ctr->onMessage(id, param)) return true;
    for (int key : keys) {
        eng::RefPtr<eng::Node> keep(ctr->getLayerByKey(key));
        auto* delegate = dynamic_cast<CDrenakServerDelg*>(keep.get());
        if (delegate && delegate->onMessage(id, param)) return true;
    }
    return false;
}

// Takes off the UI scene, at once and without a closing animation, every box of the types given
// (message boxes, reward panels: what messages open over the screens and only a tap closes),
// unregistered first from whichever of `keys` holds it. The screens under them stay open, so
// that the next input costs what its messages cost rather than a new controller.
template <class... Boxes>
void dropBoxes(std::initializer_list<int> keys) {
    UICtr* ctr = UICtr::shareUICtr();
    std::vector<eng::RefPtr<eng::Node>> found;
    for (eng::Node* child : ctr->getUIScene()->getChildren()) {
        if ((... || (dynamic_cast<Boxes*>(child) != nullptr))) found.emplace_back(child);
    }
    for (const auto& box : found) {
        for (int key : keys) {
            if (ctr->getLayerByKey(key) == box.get()) ctr->deleteLayerFromMapByKey(key);
        }
        box->removeFromParent();
    }
}

} // namespace fuzzing

namespace fuzzing {

// Whether an input that asks for its screens opened afresh gets them: at most one input in `gap`
// does. Inputs that open afresh reach states the others do not, so the fuzzer's corpus fills with
// them; without the gap most inputs would pay for every screen again.
class FreshOpenings {
public:
    explicit FreshOpenings(unsigned gap) : gap_(gap) {}
    bool take(bool asked) {
        if (sinceLast_ < gap_) ++sinceLast_;
        if (!asked || sinceLast_ < gap_) return false;
        sinceLast_ = 0;
        return true;
    }

private:
    unsigned gap_;
    unsigned sinceLast_ = 0;
};

// Keys past every layer key the game registers screens under.
constexpr int kLayerKeyBound = 1024;

// Takes off the UI scene, when more than `cap` nodes stand under it, the boxes, tips and banners
// the screens left behind: every child but the cameras, the screens registered in the controller,
// the ones `keep` names, the panels that are closed (kept for their next showing, as the shared
// spinner) and the ones that listen to a connection (taken off, they would leave the connection a
// freed delegate). The screens stay open, so the next input goes on with them instead of building
// the controller and its screens again.
inline void trimUiScene(size_t cap, const std::function<bool(eng::Node*)>& keep = {}) {
    UICtr* ctr = UICtr::shareUICtr();
    eng::Scene* ui = ctr->getUIScene();
    if (ui->getChildrenCount() <= cap) return;
    std::vector<eng::Node*> registered;
    for (int key = 0; key < kLayerKeyBound; ++key) {
        if (eng::Node* node = ctr->getLayerByKey(key)) registered.push_back(node);
    }
    eng::Vector<eng::Node*> children(ui->getChildren());
    for (eng::Node* child : children) {
        if (dynamic_cast<eng::Camera*>(child)) continue;
        if (std::find(registered.begin(), registered.end(), child) != registered.end()) continue;
        if (keep && keep(child)) continue;
        if (dynamic_cast<CDrenakServerDelg*>(child)) continue;
        if (auto* panel = dynamic_cast<DRBasePanelDelegate*>(child); panel && !panel->isActivate()) continue;
        child->removeFromParent();
    }
}

// The start of one input over screens kept open (sameStart), and what piled up on the UI scene past
// `cap` taken off (trimUiScene).
inline void beginKeptInput(int64_t startMillis, size_t cap, const std::function<bool(eng::Node*)>& keep = {}) {
    sameStart(startMillis);
    trimUiScene(cap, keep);
}

// Whether an input's set-up byte asks for a screen opened afresh: one input in sixteen, so that the
// opening paths stay covered while most inputs go to the screens already open.
inline bool freshAsked(uint8_t setup) { return (setup & 0xF0) == 0xF0; }

// Closes the panel registered under `key` when it is open, so that the next opening shows it (or
// builds it) afresh.
inline void closePanel(int key) {
    auto* panel = dynamic_cast<DRBasePanelDelegate*>(UICtr::shareUICtr()->getLayerByKey(key));
    if (panel && panel->isActivate()) panel->deactivate();
}

// Delivers a message as a session does: `id`, the header's user id and `status`, and a payload of
// the input's own bytes copied into a buffer of exactly its size (a read past it is a heap
// overflow), from `server`, to `take` (a delegate's onMessage or a chain of them).
inline void deliverCopy(int id, uint32_t userId, uint32_t status, const uint8_t* bytes, size_t size,
                        CDrenakServer* server, const std::function<void(int, MsgParam&)>& take) {
    const Payload payload(bytes, size);
    MsgParam param = payload.param(userId, status, server);
    take(id, param);
}

} // namespace fuzzing
