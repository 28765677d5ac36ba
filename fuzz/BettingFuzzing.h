#pragma once
// What the fuzz targets of the three betting games share. Building a table (its ring or wheel, its
// board, six seats) costs far more than an input, so the table stays open from one input to the
// next, as a visit does: an input goes to the open table, and a table is built only when none is
// open (a message closed it), when the input asks for a fresh one, or when nodes piled up on it.
// Time passes in long frames (fuzzing::stepFrames), not one frame of 25 ms at a time.
//
// Input: two bytes of set-up, then steps. The first set-up byte is each game's own (the seat and
// the room of a table it opens); the second asks for a fresh table when its low five bits are 0x15
// (granted only to a table that served kFreshAfter inputs, so that a corpus of such inputs does not
// rebuild it at each: the opening paths stay covered at a bounded cost). Each step is a three-byte
// head (kind, status, payload size selectors) and, for a message, its payload (the size selector
// 0xFF: the rest of the input).
#include "fuzz/GameFuzzing.h"

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "net/CDrenakServer.h"
#include "net/CDrenakServerDelg.h"
#include "net/MsgParam.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/PlayBackpackTipPanel.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace betting_fuzz {

constexpr size_t kSetUpBytes = 2;
// Nodes a table may gather over inputs before it is built afresh: more than the chips a message
// throws can leave in flight (they go by themselves a moment later), so that only a real pile-up
// rebuilds the table.
constexpr size_t kTablePileCap = 1000;
// Inputs an open table serves before an input's ask for a fresh one is granted.
constexpr int kFreshAfter = 32;
// Boxes left up on the UI scene before they go.
constexpr size_t kBoxesKept = 6;

struct SetUp {
    uint8_t table; // the game's own set-up byte
    bool fresh;    // build the table afresh
};

inline SetUp readSetUp(const uint8_t* data, size_t size) { return {data[0], size > 1 && (data[1] & 0x1F) == 0x15}; }

// The status of a message: plain (0) for selectors below 0xC0, else one of `statuses`.
template <size_t N>
uint32_t statusOf(uint8_t selector, const uint32_t (&statuses)[N]) {
    return selector < 0xC0 ? 0 : statuses[(selector - 0xC0) % N];
}

// A server message of `from` with its payload in a buffer of exactly its size (a read past it is a
// heap overflow): to the UI controller first when `controllerFirst` (as the session hands it over),
// then to the delegates registered under `keys` in order until one takes it.
inline void deliver(int id, uint32_t status, const uint8_t* bytes, size_t size, int me, CDrenakServer* from,
                    bool controllerFirst, std::initializer_list<int> keys) {
    const fuzzing::Payload payload(bytes, size);
    MsgParam param = payload.param(static_cast<uint32_t>(me), status, from);
    fuzzing::deliverToKeys(id, param, keys, controllerFirst);
}

// The table under `key`, kept open across inputs. `open` builds and opens one; it runs when no
// table is open, when `fresh` is asked of a table that served kFreshAfter inputs, or when the open
// table's children grew past kTablePileCap over what a new one holds (the open one is closed
// first).
template <class Table, class Open>
Table* keepTable(int key, bool fresh, Open&& open) {
    static size_t builtChildren = 0;
    static int served = 0;
    Table* t = UICtr::shareUICtr()->find<Table>(key);
    const bool renew = fresh && served >= kFreshAfter;
    if (t && t->isActivate() && !renew && t->getChildrenCount() <= builtChildren + kTablePileCap) {
        ++served;
        return t;
    }
    if (t && t->isActivate()) t->deactivate();
    open();
    t = UICtr::shareUICtr()->find<Table>(key);
    if (t) builtChildren = t->getChildrenCount();
    served = 0;
    return t;
}

// A box a message shows over the table: a message box or the items-received box (every refusal, or
// every review reward, shows a new one).
inline bool isBox(const eng::Node* node) {
    return node && (dynamic_cast<const TipPanel*>(node) || dynamic_cast<const PlayBackpackTipPanel*>(node));
}

// Takes the boxes off the UI scene, without their buttons' actions, once more than kBoxesKept are
// up, so that the controller's scene stays small and is not rebuilt for them.
inline void closeBoxes() {
    UICtr* ctr = UICtr::shareUICtr();
    eng::Scene* ui = ctr->getUIScene();
    size_t boxes = 0;
    for (eng::Node* child : ui->getChildren()) boxes += isBox(child) ? 1 : 0;
    if (boxes <= kBoxesKept) return;
    eng::Vector<eng::Node*> children(ui->getChildren());
    for (eng::Node* child : children) {
        if (!isBox(child)) continue;
        if (ctr->getLayerByKey(UILK_TipPanel) == child) ctr->deleteLayerFromMapByKey(UILK_TipPanel);
        child->removeFromParent();
    }
}

// One step cut from an input: its kind and status selectors and the payload that follows its head.
struct Step {
    uint8_t kindSelector;
    uint8_t statusSelector;
    const uint8_t* payload;
    size_t size;
};

// Cuts at most `most` steps from the input after its set-up and hands each to `take`, which tells
// whether the step was a message (its payload is then used up; a step of play leaves it for the
// next head).
template <class Take>
void forEachStep(const uint8_t* data, size_t size, size_t most, Take&& take) {
    size_t pos = kSetUpBytes;
    for (size_t n = 0; n < most && pos + 3 <= size; ++n) {
        const uint8_t kindSel = data[pos], statusSel = data[pos + 1], lenSel = data[pos + 2];
        pos += 3;
        size_t len = lenSel == 0xFF ? size - pos : lenSel;
        if (len > size - pos) len = size - pos;
        if (take(Step{kindSel, statusSel, data + pos, len})) pos += len;
    }
}

} // namespace betting_fuzz
