#pragma once
// Every record list of net/msg in one, for the tests and the fuzz target that walk all declared
// records (scripts/check_records.sh fails when a record of a header is in none of its lists, or a
// list is missing here):
//
//     fh_test::forEachRecord(fh_test::AllRecords(), [](auto blank, const char* name) { ... });
#include "net/Wire.h"
#include "net/msg/AccountMsgs.h"
#include "net/msg/BettingMsgs.h"
#include "net/msg/BlackJackMsgs.h"
#include "net/msg/CrabMsgs.h"
#include "net/msg/FQZSMsgs.h"
#include "net/msg/GiftMsgs.h"
#include "net/msg/HallSessionMsgs.h"
#include "net/msg/LobbyMsgs.h"
#include "net/msg/LoginMsgs.h"
#include "net/msg/MatchMsgs.h"
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/SGJMsgs.h"
#include "net/msg/SLWHMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "net/msg/TableMsgs.h"

#include <typeinfo>

namespace fh_test {

template <class... Lists>
struct JoinRecords;
template <class... A>
struct JoinRecords<wire::Records<A...>> {
    using type = wire::Records<A...>;
};
template <class... A, class... B, class... Rest>
struct JoinRecords<wire::Records<A...>, wire::Records<B...>, Rest...>
    : JoinRecords<wire::Records<A..., B...>, Rest...> {};

using AllRecords =
    JoinRecords<wire::LoginRecords, wire::HallSessionRecords, wire::RoomRecords, wire::PlayerRecords,
                wire::AccountRecords, wire::RewardRecords, wire::GiftRecords, wire::LobbyRecords, wire::SocialRecords,
                wire::ShopRecords, wire::TableRecords, wire::MiniGameRecords, wire::BlackJackRecords, wire::SLWHRecords,
                wire::FQZSRecords, wire::SGJRecords, wire::CrabRecords, wire::MatchRecords, wire::BettingRecords>::type;

// Runs `check(R(), name)` for every record R of the list.
template <class F, class... R>
void forEachRecord(wire::Records<R...>, F&& check) {
    (check(R(), typeid(R).name()), ...);
}

} // namespace fh_test
