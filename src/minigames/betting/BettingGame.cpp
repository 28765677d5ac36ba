#include "minigames/betting/BettingGame.h"

#include "data/MiniGameRoomCfg.h"
#include "net/FQZSOnline.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"
#include "net/msg/FQZSIds.h"
#include "net/msg/SGJIds.h"
#include "net/msg/SLWHIds.h"
#include "shell/GameId.h"
#include "shell/UILayerKey.h"

#include <algorithm>

namespace betting {

namespace {

template <class Session>
OnlineSession* sessionOf() {
    return Session::getInstance();
}
template <class Session>
CDrenakServer* connectionOf() {
    return Session::getInstance();
}
template <class List>
const BettingRoomCfg* roomOf(int type) {
    return List::getConfigByType(type);
}

} // namespace

const GameValues& forestParty() {
    static const GameValues values{GAME_ID_SLWH,
                                   UILK_SLWHGameLayer,
                                   UILK_SLWHXiaZhuPanel,
                                   UILK_SLWHChooseRoomPanel,
                                   UILK_SLWHTalkPanel,
                                   UILK_SLWHRankPanel,
                                   15,
                                   SLWHMsg::EnterRoom,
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
                                   &sessionOf<SLWHOnline>,
                                   &connectionOf<SLWHOnline>,
                                   &roomOf<SLWHRoomList>};
    return values;
}

const GameValues& birdsAndBeasts() {
    static const GameValues values{GAME_ID_FQZS,
                                   UILK_FQZSGameLayer,
                                   UILK_FQZSXiaZhuPanel,
                                   UILK_FQZSChooseRoomPanel,
                                   UILK_FQZSTalkPanel,
                                   UILK_FQZSRankPanel,
                                   12,
                                   FQZSMsg::EnterRoom,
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
                                   &sessionOf<FQZSOnline>,
                                   &connectionOf<FQZSOnline>,
                                   &roomOf<FQZSRoomList>};
    return values;
}

const GameValues& fruitMachine() {
    static const GameValues values{GAME_ID_SGJ,
                                   UILK_SGJGameLayer,
                                   0,
                                   UILK_SGJChooseRoomPanel,
                                   UILK_SGJTalkPanel,
                                   UILK_SGJRankPanel,
                                   8,
                                   SGJMsg::EnterRoom,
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
                                   &sessionOf<SGJOnline>,
                                   &connectionOf<SGJOnline>,
                                   &roomOf<SGJRoomList>};
    return values;
}

std::vector<int> splitIntoChips(long long amount, const int* denominations, size_t count) {
    std::vector<int> chips;
    // Largest first, then reversed: the chips fly from the smallest to the largest.
    for (size_t d = 0; d < count && chips.size() < kMaxChipsPerFlight && amount > 0; ++d) {
        const long long value = denominations[d];
        if (value <= 0) continue;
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
    return session && session->isConnected() && !session->isLoginAwaited();
}

} // namespace betting
