#pragma once
// Message ids the three betting-game servers (forest party, birds and beasts, fruit machine)
// share: the room chat. Each game's own ids are in its header (SLWHIds.h, FQZSIds.h, SGJIds.h).
#include <cstdint>

namespace BettingMsg {
constexpr uint16_t Chat = 44204;     // the player's line and its reply
constexpr uint16_t ChatPush = 45155; // another player's line
} // namespace BettingMsg
