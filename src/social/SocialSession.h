#pragma once
// The session that friend requests and friend deletions go out on: the table session of the
// betting game whose table is open and active (forest party, then birds and beasts, then the fruit
// machine), else the hall session. The panels that await their replies listen on all five.
#include "net/CDrenakServer.h"
#include "net/OnlineSession.h"

namespace social {

OnlineSession* requestSession();

// Sends `rec` with the local player's user id on `session` (nothing without one).
template <class Record>
void sendOn(OnlineSession* session, const Record& rec) {
    if (session) session->sendOnlineRecord(rec);
}

// The colour of another player's name by VIP level: 0 white, 1 to 10 red, 11 and above orange.
struct NameColour {
    uint8_t r, g, b;
    bool outlined;
};
NameColour nameColourOf(int vipLevel);

} // namespace social
