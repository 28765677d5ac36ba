#pragma once
// The records of the hall's broadcasts (44053), asked for by the lobby's ticker and by the fishing
// table.
// One struct per message id, each declaring its fields once in wire order (net/Wire.h); a request
// that is the header alone is a wire::Empty under its own name.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

// 44053: the broadcasts after the newest one already received (UICtr's highest broadcast id),
// asked for by the lobby and by the fishing table.
struct NetCmd_GlobalMsgList {
    static constexpr uint16_t kId = HallMsg::GlobalMsgList;
    uint32_t newestId = 0; // the id of the newest broadcast already received

    template <class V>
    void fields(V& v) {
        v.u32(newestId);
    }
};
using NetCmd_GetGlobalMsg = NetCmd_GlobalMsgList;

// Its reply: the broadcasts, oldest first. Each record is 4 leading bytes, a text length of one
// byte (0..127; a longer one refuses the reply) and the text without a terminating zero. The u32
// that follows a record's text (the next record's leading bytes, or one closing u32 when the server
// sends it) is the newest broadcast id received.
struct NetCmd_GlobalMsgListReply {
    static constexpr uint16_t kId = HallMsg::GlobalMsgList;
    static constexpr size_t kMaxText = 127;
    struct Broadcast {
        uint32_t kind = 0; // 1..7 are shown in the lobby's ticker
        std::vector<uint8_t> text;

        template <class V>
        void fields(V& v) {
            v.u32(kind);
            v.list8(text);
            v.require(text.size() <= kMaxText);
        }
        std::string textToZero() const { return wire::textToZero(text); }
    };
    std::vector<Broadcast> broadcasts;
    uint32_t closing = 0;
    bool hasClosing = true;

    template <class V>
    void fields(V& v) {
        v.listI8(broadcasts);
        v.tailU32(closing, hasClosing);
    }

    // The u32 that follows the text of broadcast `i` (0 after the last when none came).
    uint32_t idAfter(size_t i) const {
        if (i + 1 < broadcasts.size()) return broadcasts[i + 1].kind;
        return hasClosing ? closing : 0;
    }
};

namespace wire {
using LobbyRecords = Records<NetCmd_GlobalMsgList, NetCmd_GlobalMsgListReply>;
} // namespace wire
