// Random server messages and finished pack downloads through the mini-game road: the room-entry
// replies of the four games (44151, 44201, 44301, 44401) delivered as each game's session would
// (the UI controller first, then the table registered under the game's key), with the blackjack
// room choice open or not, and a pack file of the input's bytes reported finished under one of the
// four pack names or another (UICtr::onZIPLoaded, as the native entry point calls it) while the
// station is open.
//
// Input: one byte of set-up (whether the room choice is open, which station tiles the switch
// shows, whether the open tables close first), then steps, each a three-byte head (kind, status,
// payload size selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/services/BackgroundQueue.h"
#include "engine/services/FileUtils.h"
#include "net/BlackJackOnline.h"
#include "net/FQZSOnline.h"
#include "net/MsgParam.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int64_t kStartMillis = 1798000000000;
constexpr int kMe = 7003;
constexpr size_t kMaxSteps = 6;
constexpr size_t kUiChildrenCap = 64;

struct Game {
    int enterId;
    CDrenakServer* (*session)();
    int tableKey;
};
template <class S>
CDrenakServer* sessionOf() {
    return S::getInstance();
}
const Game kGames[] = {
    {44151, &sessionOf<BlackJackOnline>, UILK_BlackJackGameLayer},
    {44201, &sessionOf<SLWHOnline>, UILK_SLWHGameLayer},
    {44301, &sessionOf<FQZSOnline>, UILK_FQZSGameLayer},
    {44401, &sessionOf<SGJOnline>, UILK_SGJGameLayer},
};
constexpr size_t kGameCount = sizeof kGames / sizeof kGames[0];
const char* const kPackNames[] = {"zip_bj_android_jianti.zip", "zip_slwh_android_jianti_1128_1538.zip",
                                  "zip_fqzs_android_jianti_1128_1538.zip", "zip_sgj_android_jianti_1128_1538.zip",
                                  "zip_other.zip"};
constexpr size_t kPackCount = sizeof kPackNames / sizeof kPackNames[0];
constexpr uint32_t kStatuses[] = {9113, 9114, 7, 100100};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];
const char* const kSwitches[] = {"", "1", "1234", "4x31"};

void step(int frames) { fuzzing::stepFrames(frames); }

void deliver(const Game& game, uint32_t status, const uint8_t* bytes, size_t size) {
    const fuzzing::Payload payload(bytes, size);
    UICtr* ctr = UICtr::shareUICtr();
    MsgParam param = payload.param(static_cast<uint32_t>(kMe), status, game.session());
    if (ctr->onMessage(game.enterId, param)) return;
    if (eng::Node* table = ctr->getLayerByKey(game.tableKey)) {
        eng::RefPtr<eng::Node> keep(table);
        if (auto* delegate = dynamic_cast<CDrenakServerDelg*>(table)) delegate->onMessage(game.enterId, param);
    }
}

void packFinished(const char* name, const uint8_t* bytes, size_t size) {
    const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    if (std::strcmp(name, "zip_other.zip") != 0) {
        std::FILE* out = std::fopen((folder + name).c_str(), "wb");
        if (!out) abort();
        if (size) std::fwrite(bytes, 1, size, out);
        std::fclose(out);
    }
    UICtr::shareUICtr()->onZIPLoaded(name);
    // The pack unpacks on its worker, reading the file as it lies; the Java layer writes a pack
    // only while the station waits for none, so the next input's pack waits for this one.
    eng::BackgroundQueue::finishEverywhere();
    // Whatever the archive held, no temporary file of it is left and nothing left the folder.
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".part") abort();
    if (std::filesystem::exists(std::filesystem::path(folder).parent_path().parent_path() / "evil", ec)) abort();
}

void closeTables() {
    UICtr* ctr = UICtr::shareUICtr();
    for (const Game& g : kGames) {
        auto* table = ctr->find<DRBasePanelDelegate>(g.tableKey);
        if (table && table->isActivate()) table->deactivate();
    }
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        fuzzing::startGame("fuzz_station_messages", kStartMillis);
        for (int type = 1; type <= 4; ++type) {
            auto* row = new BJRoomCfg();
            row->RoomType = type;
            BJRoomList::getInstance()->adopt(row);
        }
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, closeTables);
    UICtr* ctr = UICtr::shareUICtr();
    Player::currentPlayer()->setUserId(kMe);
    SCList::getConfigByName("openSmallGames")->scValue = kSwitches[(data[0] >> 1) & 3];
    // The tables a room entry opened stay open from one input to the next (each entry reply then
    // goes to the open table); an input with the set-up's bits 3 to 5 closes them first, so that
    // the next entry builds its table. The room choice opens when the set-up asks and finds it
    // closed, and closes when it does not ask.
    if ((data[0] & 0x38) == 0x38) closeTables();
    ctr->openPanel(UILK_TolvaneYiZhanPanel);
    auto* choice = ctr->find<DRBasePanelDelegate>(UILK_BJChooseRoomPanel);
    const bool choiceOpen = choice && choice->isActivate();
    if ((data[0] & 1) && !choiceOpen) ctr->openNewPanel(UILK_BJChooseRoomPanel);
    if (!(data[0] & 1) && choiceOpen) choice->deactivate();
    step(2);

    fuzzing::cutMessages(data, size, 1, kMaxSteps, [](const fuzzing::CutMessage& m) {
        const size_t kind = m.idSelector % (kGameCount + 2);
        if (kind < kGameCount) {
            const uint32_t status = m.statusSelector < 0xC0 ? 0 : kStatuses[(m.statusSelector - 0xC0) % kStatusCount];
            deliver(kGames[kind], status, m.payload, m.size);
        } else if (kind == kGameCount) {
            packFinished(kPackNames[m.statusSelector % kPackCount], m.payload, m.size);
        } else {
            step(m.statusSelector % 60);
        }
        step(1 + (m.idSelector >> 7) * 8);
    });
    step(3);
    return 0;
}
