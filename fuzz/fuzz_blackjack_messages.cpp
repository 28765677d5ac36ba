// Random server messages through the blackjack table's dispatch: every id of the table (the replies
// 44151 to 44157 and the pushes 45100 to 45108), delivered as the blackjack session would (the UI
// controller first, then the delegates registered on the session: the table, the chat panel while
// it is open), between steps of play (the bid, split, double, hit and stand buttons, the chat panel
// opened, frames that run the deal, the banker reel and the settlement).
//
// The table lives across inputs; the set-up may ask for a new one now and then.
//
// Input: one byte of set-up (a new table or the open one, whether a well-formed room entry seats me
// first, and at which seat), then steps, each a three-byte head (kind, status, payload size
// selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "data/Player.h"
#include "minigames/station/BlackJackGameLayer.h"
#include "net/BlackJackOnline.h"
#include "net/CDrenakServerDelg.h"
#include "net/MsgParam.h"
#include "net/msg/BlackJackMsgs.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int64_t kStartMillis = 1798000000000;
constexpr int kMe = 7003;
constexpr size_t kMaxSteps = 10;
constexpr size_t kUiChildrenCap = 64;

constexpr int kIds[] = {44151, 44152, 44153, 44154, 44155, 44156, 44157, 45100,
                        45101, 45102, 45103, 45104, 45105, 45106, 45107, 45108};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
enum Play { BID = 0, SPLIT, DOUBLE, HIT, STAND, CHAT, FRAMES, PLAY_COUNT };
constexpr uint32_t kStatuses[] = {9113, 7, 100100};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

void step(int frames) { fuzzing::stepFrames(frames); }

BlackJackGameLayer* table() { return UICtr::shareUICtr()->find<BlackJackGameLayer>(UILK_BlackJackGameLayer); }

void deliver(int id, uint32_t status, const uint8_t* bytes, size_t size) {
    const fuzzing::Payload payload(bytes, size);
    MsgParam param = payload.param(static_cast<uint32_t>(kMe), status, BlackJackOnline::getInstance());
    if (UICtr::shareUICtr()->onMessage(id, param)) return;
    BlackJackOnline::getInstance()->enumDelegate(id, param);
}

// A room entry at my server seat with two others seated, in a round of bidding.
std::vector<uint8_t> seatingBody(uint8_t mySeat) {
    NetCmd_BJEnterRoomReply r;
    r.mySeat = mySeat;
    r.baseStake = 100;
    r.bankerSeat = static_cast<uint8_t>(mySeat % 5 + 1);
    r.status = BJRS_Bidding;
    for (uint8_t s : {static_cast<uint8_t>(mySeat % 5 + 1), static_cast<uint8_t>((mySeat + 2) % 5 + 1), mySeat}) {
        BJ_UserInfo u;
        u.player.seat = s;
        u.player.userId = 100u + s;
        u.player.nickName = "p";
        u.inRound = 1;
        u.firstCards[0] = 71;
        u.firstCards[1] = 72;
        r.seats.push_back(u);
    }
    r.self.seat = mySeat;
    r.self.inRound = 1;
    r.self.firstCards[0] = 71;
    r.self.firstCards[1] = 72;
    std::vector<uint8_t> frame = wire::frameOf(r, kMe);
    return std::vector<uint8_t>(frame.begin() + 14, frame.end());
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        fuzzing::startGame("fuzz_blackjack_messages", kStartMillis);
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, [] {
        if (BlackJackGameLayer* t = table()) t->deactivate();
    });
    UICtr* ctr = UICtr::shareUICtr();
    Player::currentPlayer()->setUserId(kMe);
    // The table stays open from one input to the next (building it lays out the whole room): an
    // input with the set-up's four top bits, or one that finds the table closed (a message took it
    // down), gets a new one, as a room entry builds it.
    BlackJackGameLayer* open = table();
    if (!open || !open->isActivate() || (data[0] & 0xF0) == 0xF0) {
        if (open) open->deactivate();
        step(1);
        auto* fresh = ctr->panelAt<BlackJackGameLayer>(UILK_BlackJackGameLayer);
        if (!fresh) abort();
        fresh->activate();
    }
    if (data[0] & 8) {
        const std::vector<uint8_t> body = seatingBody(static_cast<uint8_t>(data[0] % 5 + 1));
        deliver(44151, 0, body.data(), body.size());
    }

    size_t pos = 1;
    for (size_t n = 0; n < kMaxSteps && pos + 3 <= size; ++n) {
        const uint8_t kindSel = data[pos];
        const uint8_t statusSel = data[pos + 1];
        const uint8_t lenSel = data[pos + 2];
        pos += 3;
        size_t len = lenSel == 0xFF ? size - pos : lenSel;
        if (len > size - pos) len = size - pos;
        const size_t kind = kindSel % (kIdCount + PLAY_COUNT);
        BlackJackGameLayer* t = table();
        if (kind < kIdCount) {
            const uint32_t status = statusSel < 0xC0 ? 0 : kStatuses[(statusSel - 0xC0) % kStatusCount];
            deliver(kIds[kind], status, data + pos, len);
            pos += len;
        } else if (t) {
            eng::RefPtr<eng::Node> keep(t);
            switch (kind - kIdCount) {
            case BID: statusSel & 1 ? t->qiangzhuangBtnCB(nullptr) : t->buqiangBtnCB(nullptr); break;
            case SPLIT: t->fenpaiBtnCB(nullptr); break;
            case DOUBLE: t->jiabeiBtnCB(nullptr); break;
            case HIT: t->hitBtnCB(1 + (statusSel & 1)); break;
            case STAND: t->standBtnCB(1 + (statusSel & 1)); break;
            case CHAT: t->talkBtnCB(nullptr); break;
            default: step(statusSel); break;
            }
        }
        step(1 + (kindSel >> 7) * 8);
    }
    step(3);

    // The session itself, the table and the chat panel at most; the buttons' requests wait for a
    // connection that never comes.
    if (BlackJackOnline::getInstance()->getDelegateCount() > 3) abort();
    BlackJackOnline::getInstance()->closeConnect();
    return 0;
}
