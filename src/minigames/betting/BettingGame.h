#pragma once
// The values that tell the three betting games apart (forest party, birds and beasts, fruit
// machine), one row per game: the game's session, layer keys, message ids, bet targets and room
// rows. Every class of the betting-game shell takes its game's row and otherwise works the same.
#include <cstddef>
#include <cstdint>
#include <vector>

class BettingRoomCfg;
class CDrenakServer;
class OnlineSession;

namespace betting {

struct GameValues {
    int gameId; // GAME_ID
    // Layer keys; a game without a bet board of its own has boardKey 0 (its table is the board).
    int tableKey, boardKey, roomsKey, chatKey, rankKey;
    size_t bets; // bet targets: the length of every bet vector
    // Message ids of the game's server (countdown 0: the game has no countdown sync).
    uint16_t enter, leave, ownBets, seatSits, seatLeaves, state, countdown, otherBets;
    int leaveBoxTag;            // the tag of the leave-confirmation box
    const char* countdownSound; // played while betting at the last countdownFrom seconds
    int countdownFrom;
    OnlineSession* (*session)();
    CDrenakServer* (*connection)(); // the same session, as the delegate lists take it
    const BettingRoomCfg* (*room)(int roomType);
};

const GameValues& forestParty();
const GameValues& birdsAndBeasts();
const GameValues& fruitMachine();

// The game's session is logged in: bet vectors go out (and count as sent) only then.
bool isLoggedIn(const GameValues& game);

// The chip denominations of the betting games, largest first.
constexpr int kChipValues[] = {100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10};
// At most this many chips fly for one amount: a huge win shows its largest chips, never one node
// per unit.
constexpr size_t kMaxChipsPerFlight = 24;
// The chips of `amount`, smallest first, taking the largest denomination that fits at each step
// (a rest below the smallest is dropped); at most kMaxChipsPerFlight, the largest kept.
// `denominations` are `count` values, largest first.
std::vector<int> splitIntoChips(long long amount, const int* denominations, size_t count);
inline std::vector<int> splitIntoChips(long long amount) {
    return splitIntoChips(amount, kChipValues, sizeof kChipValues / sizeof kChipValues[0]);
}

} // namespace betting
