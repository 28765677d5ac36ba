#pragma once
// The requests a seat cannon sends on the hall connection: its shots (44004), its level (44006)
// and cannon changes (44057), and the hit reports (44005) of the shots that hit at once. The
// records are declared in net/msg/TableMsgs.h; every request carries the local player's user id
// and expects a reply.
#include "net/msg/TableMsgs.h"

#include <cstdint>
#include <vector>

class CannonMessages {
public:
    // Tells the open table about the shot (for its ping measurement), then sends it.
    static void sendShot(uint32_t level, uint8_t kind, uint32_t bulletId, int32_t target, uint8_t itemLevel);
    static void sendChangeCannonLevel(int level);
    static void sendChangeCannonType(int cannon);
    // NetCmd_HitFish: u16 count, u32 bullet id, then the fish ids. A list too long for one frame
    // is not sent (one log line).
    static void sendHitFish(uint32_t bulletId, const std::vector<uint32_t>& fishIds);
};
