/*
 * Builds the constant row of values for each of the three betting games and holds two helpers the
 * shell shares. Each row is filled once, on the first call, from the game's entry in the games
 * table plus the message ids and numbers given here, and later calls return a reference to the
 * same object. The session is not stored but looked up through a function pointer at each use, as
 * isLoggedIn does. splitIntoChips turns an amount into the chips that fly.
 */
#include "minigames/betting/BettingGame.h"

#include "net/OnlineSession.h"
#include "net/msg/FQZSIds.h"
#include "net/msg/SGJIds.h"
#include "net/msg/SLWHIds.h"
#include "shell/GameRows.h"
#include "shell/UILayerKey.h"

#include <algorithm>

namespace betting {

namespace {

// The game's session, from its row.
template <GAME_ID Game>
OnlineSession* sessionOf() {
    // GameValues stores a plain function pointer that takes no argument, so the game id has to be
    // a template argument.
    return games::sessionOf(Game);
}
template <GAME_ID Game>
CDrenakServer* connectionOf() {
    return games::connectionOf(Game);
}

} // namespace

const GameValues& forestParty() {
    // The lookup is dereferenced at once, so the games table must have a row for this game.
    static const GameRow& row = *games::byGame(GAME_ID_SLWH);
    // The values are matched to the members of GameValues by position alone, so two swapped
    // integers would still compile. Here 15 is the number of bet targets, 881 the tag of the leave
    // box and 5 the seconds with a countdown sound.
    static const GameValues values{row.game,
                                   row.tableKey,
                                   UILK_SLWHXiaZhuPanel,
                                   row.roomsKey,
                                   row.chatKey,
                                   row.rankKey,
                                   15,
                                   row.enterId,
                                   SLWHMsg::Leave,
                                   SLWHMsg::Bets,
                                   SLWHMsg::SitDown,
                                   SLWHMsg::StandUp,
                                   SLWHMsg::RoundState,
                                   SLWHMsg::Countdown,
                                   SLWHMsg::SeatBets,
                                   881,
                                   "slwh_Countdown_1.mp3",
                                   5,
                                   &sessionOf<GAME_ID_SLWH>,
                                   &connectionOf<GAME_ID_SLWH>,
                                   row.roomOfType};
    return values;
}

const GameValues& birdsAndBeasts() {
    static const GameRow& row = *games::byGame(GAME_ID_FQZS);
    static const GameValues values{row.game,
                                   row.tableKey,
                                   UILK_FQZSXiaZhuPanel,
                                   row.roomsKey,
                                   row.chatKey,
                                   row.rankKey,
                                   12,
                                   row.enterId,
                                   FQZSMsg::Leave,
                                   FQZSMsg::OwnBets,
                                   FQZSMsg::SeatSits,
                                   FQZSMsg::SeatLeaves,
                                   FQZSMsg::State,
                                   FQZSMsg::Countdown,
                                   FQZSMsg::OtherBets,
                                   886,
                                   "fqzs_countDown.mp3",
                                   6,
                                   &sessionOf<GAME_ID_FQZS>,
                                   &connectionOf<GAME_ID_FQZS>,
                                   row.roomOfType};
    return values;
}

const GameValues& fruitMachine() {
    static const GameRow& row = *games::byGame(GAME_ID_SGJ);
    // boardKey is 0 since this table is its own board; GameLayer::clearOwnBets then searches under
    // tableKey instead.
    static const GameValues values{row.game,
                                   row.tableKey,
                                   0,
                                   row.roomsKey,
                                   row.chatKey,
                                   row.rankKey,
                                   8,
                                   row.enterId,
                                   SGJMsg::Leave,
                                   SGJMsg::OwnBets,
                                   SGJMsg::SeatSits,
                                   SGJMsg::SeatLeaves,
                                   SGJMsg::State,
                                   SGJMsg::Countdown,
                                   SGJMsg::OtherBets,
                                   882,
                                   "fqzs_countDown.mp3",
                                   5,
                                   &sessionOf<GAME_ID_SGJ>,
                                   &connectionOf<GAME_ID_SGJ>,
                                   row.roomOfType};
    return values;
}

std::vector<int> splitIntoChips(long long amount, const int* denominations, size_t count) {
    std::vector<int> chips;
    // Largest first, then reversed: the chips fly from the smallest to the largest.
    for (size_t d = 0; d < count && chips.size() < kMaxChipsPerFlight && amount > 0; ++d) {
        const long long value = denominations[d];
        // A zero value would never lower the amount and would only fill the flight with worthless
        // chips, and a negative one would raise it.
        if (value <= 0) continue;
        // With kChipValues, 1730 gives 1000, 500, 200, 20 and 10, returned in reverse. 3000000
        // stops at 24 chips of 100000, so the chips need not add up to the amount.
        while (amount >= value && chips.size() < kMaxChipsPerFlight) {
            chips.push_back(static_cast<int>(value));
            amount -= value;
        }
    }
    std::reverse(chips.begin(), chips.end());
    return chips;
}

bool isLoggedIn(const GameValues& game) {
    OnlineSession* session = game.session();
    // A session that is connected but still waiting for its login counts as not logged in, and so
    // does a missing one.
    return session && session->isConnected() && !session->isLoginAwaited();
}

} // namespace betting
