#pragma once
// The records of the social side on the hall server: the count of friend requests and the
// private messages.
// One struct per message id, each declaring its fields once in wire order (net/Wire.h); a request
// that is the header alone is a wire::Empty under its own name.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

// 42000, a push: the friend requests waiting for an answer.
struct NetCmd_FriendApplyCount {
    static constexpr uint16_t kId = HallMsg::FriendApplyCount;
    uint32_t count = 0;

    template <class V>
    void fields(V& v) {
        v.u32(count);
    }
};

// 44120: the mailbox's private messages after those already held (none: both ids 0).
struct NetCmd_PrivateMessages {
    static constexpr uint16_t kId = HallMsg::PrivateMessages;
    uint32_t lowestHeld = 0;
    uint32_t highestHeld = 0;

    template <class V>
    void fields(V& v) {
        v.u32(lowestHeld);
        v.u32(highestHeld);
    }
};

// Its reply's head: the total and the count of the records that follow (read by the mailbox).
struct NetCmd_PrivateMessagesReply {
    static constexpr uint16_t kId = HallMsg::PrivateMessages;
    int32_t total = 0;
    int8_t count = 0;

    template <class V>
    void fields(V& v) {
        v.i32(total);
        v.i8(count);
    }
};

namespace wire {
using SocialRecords = Records<NetCmd_FriendApplyCount, NetCmd_PrivateMessages, NetCmd_PrivateMessagesReply>;
} // namespace wire
