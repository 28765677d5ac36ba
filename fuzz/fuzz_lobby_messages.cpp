// Random server messages through the open lobby as the hall session delivers them: the UI
// controller first (its pushes and player-model replies), then the lobby when the controller leaves
// the message. Each input is cut into a few messages (an id from the ids the two handle, a status,
// a source, a payload of the input's own bytes in a buffer of exactly that size), with frames
// stepped after each so that the countdowns, shakes and panels they start run too.
//
// Input: one byte of set-up (the player's VIP level and the review flag), then messages, each a
// three-byte head (id, status and source, payload size selectors) and its payload.
#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "lobby/ChooseRoomLayer.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "net/SLWHOnline.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr float kFrame = 1 / 40.f;
constexpr size_t kMaxMessages = 8;
// Past this many nodes under the UI scene (panels and message boxes pile up) the controller and
// the lobby are made again.
constexpr size_t kUiChildrenCap = 48;

// The ids the lobby and the controller's hall pushes own, the lobby's first.
constexpr int kIds[] = {45010, 42000, 44015, 44072, 44068, 44066, 44065, 44053, 44105, 44107, 44112, 44071,
                        44100, 44085, 44078, 45016, 44009, 44116};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];

// Statuses the handlers tell apart; the rest of the selector's range means success.
constexpr uint32_t kStatuses[] = {9115, 5101, 9132, 9166, 5001, 100100, 1};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

std::unique_ptr<std::string> g_scratch;

void setUpOnce() {
    installGameScreens();
    // The lobby's analytics markers flush the key-value store: into a scratch folder.
    char dir[] = "/tmp/fuzz_lobby_messages.XXXXXX";
    if (!mkdtemp(dir)) abort();
    g_scratch = std::make_unique<std::string>(dir);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(*g_scratch, ignored);
    });
    eng::FileUtils::getInstance()->setWritablePath(*g_scratch + "/");
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(1280, 720);
    director->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NO_BORDER);
    director->runWithScene(eng::Scene::create());
    eng::Clock::setMillis(kStartMillis);
    CConfigDataMgr::resetAll();
}

// The controller with its scene under the running one, and the lobby open in it.
ChooseRoomLayer* openLobby() {
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setScreenSize();
    eng::Scene* ui = ctr->getUIScene();
    if (!ui->getParent()) eng::Director::getInstance()->getRunningScene()->addChild(ui);
    auto* lobby = ctr->panelAt<ChooseRoomLayer>(UILK_ChooseRoomLayer);
    if (!lobby) abort();
    if (!lobby->isActivate()) lobby->activate();
    return lobby;
}

void step(int frames) {
    for (int i = 0; i < frames; ++i) {
        eng::Clock::advanceMillis(25);
        eng::Director::getInstance()->mainLoop(kFrame);
    }
}

void deliver(ChooseRoomLayer* lobby, int id, uint32_t status, bool fromHall, const uint8_t* bytes, size_t size) {
    // The payload in a buffer of exactly its size: a read past it is a heap overflow.
    std::unique_ptr<uint8_t[]> payload(size ? new uint8_t[size] : nullptr);
    if (size) std::memcpy(payload.get(), bytes, size);
    CDrenakServer* server = fromHall ? static_cast<CDrenakServer*>(COnlineServer::sharedOnlineServer())
                                     : static_cast<CDrenakServer*>(SLWHOnline::getInstance());
    MsgParam param{static_cast<uint32_t>(kMe), status, payload.get(), static_cast<int>(size), server};
    if (UICtr::shareUICtr()->onMessage(id, param)) return;
    if (lobby->isActivate()) lobby->onMessage(id, param);
}

} // namespace

// Undefined behaviour stops the run like a crash, so that libFuzzer keeps the input.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

// The engine, the controller and the lobby live across inputs, so panels an input leaves open are
// no leak: libFuzzer's per-input leak check is off unless the command line sets it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    bool leaksGiven = false;
    for (int i = 0; i < *argc; ++i) {
        args.push_back((*argv)[i]);
        leaksGiven = leaksGiven || std::strncmp((*argv)[i], "-detect_leaks=", 14) == 0;
    }
    static char noLeakCheck[] = "-detect_leaks=0";
    if (!leaksGiven) args.push_back(noLeakCheck);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        setUpOnce();
        ready = true;
    }
    if (size < 1) return 0;
    eng::Random::seed(12345);
    eng::Clock::setMillis(kStartMillis);
    if (UICtr::shareUICtr()->getUIScene()->getChildrenCount() > kUiChildrenCap) {
        UICtr::shareUICtr()->getUIScene()->removeFromParent();
        UICtr::destroyInstance();
        step(1);  // lets the pool take what the old controller held
    }
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setGameGold(100000);
    me->setUserType(data[0] % 14);
    me->setIsHaoPing(data[0] >> 7);
    UICtr::shareUICtr()->setIsLeaveFishGameRoom((data[0] & 0x40) != 0);
    ChooseRoomLayer* lobby = openLobby();

    size_t pos = 1;
    for (size_t n = 0; n < kMaxMessages && pos + 3 <= size; ++n) {
        const uint8_t idSel = data[pos];
        const uint8_t statusSel = data[pos + 1];
        const uint8_t lenSel = data[pos + 2];
        pos += 3;
        const int id = kIds[idSel % kIdCount];
        const uint32_t status = statusSel < 0xC0 ? 0 : kStatuses[(statusSel - 0xC0) % kStatusCount];
        const bool fromHall = (statusSel & 0x30) != 0x30;
        size_t len = lenSel == 0xFF ? size - pos : lenSel;
        if (len > size - pos) len = size - pos;
        deliver(lobby, id, status, fromHall, data + pos, len);
        pos += len;
        step(1 + (idSel >> 6) * 20);
    }
    step(3);

    // Nothing may pile up without bound: the broadcast queue keeps at most its 50 texts and a few
    // tips, and the hall session its few delegates.
    if (lobby->ticker().getMsgTipList().size() > 60) abort();
    if (COnlineServer::sharedOnlineServer()->getDelegateCount() > 4) abort();
    return 0;
}
