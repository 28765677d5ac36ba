#pragma once
// What the forest-party table reads from the parts of its messages that come at a record size the
// server names: the snapshot's seat rows (44201) and the result of a round (45152 of status 2).
// Every count and size is checked against the bytes received; nothing past them is read.
#include "net/msg/SLWHMsgs.h"

#include <cstdint>
#include <vector>

// One seat of a snapshot: the player block and, in a row long enough, the seat's bets.
struct SLWHSeat {
    SLWHSeatRow row;
    bool hasBets = false;
    SLWHBetVector bets{};
};

// Splits the snapshot's seat rows; false when they do not fit the bytes received or a row is too
// short for the player block.
bool slwhSplitSeats(const NetCmd_SLWHEnterReply& reply, std::vector<SLWHSeat>& out);

// What a 45152 of status 2 carries after the time left: the special kind, the side result, the
// jackpot, the results and the settlement rows (each at the record size the server names, at least
// their own fields), then the player's bets and the table's as the server holds them.
struct SLWHResult {
    uint8_t kind = 0;
    uint8_t side = 0;
    uint32_t jackpot = 0;
    std::vector<SLWHResultEntry> entries;
    std::vector<SLWHSettleRow> settlements;
    SLWHBetVector myBets{};
    SLWHBetVector tableBets{};

    // Reads the result from the bytes after the time left; false when they do not hold it.
    bool read(const std::vector<uint8_t>& rest);
    // The bytes of the result with entries and rows at their own sizes.
    std::vector<uint8_t> write() const;
};

// The bytes of a snapshot's seat rows at `rowSize` (48, or 108 with the bets), with the count and
// size set in `reply`.
void slwhWriteSeats(const std::vector<SLWHSeat>& seats, uint16_t rowSize, NetCmd_SLWHEnterReply& reply);
