// The blackjack table's round (the session's login is DevStation.cpp's): one scripted round at a
// table of three. The player sits at server seat 3 (client position 4) beside "dev20002" at seat 1 and "dev20003" at
// seat 4. After the room entry (44151) the round starts (45102: about to start, then banker bidding, with dev20002's
// grab, 45108); the player's bid (44153) is answered and followed by the banker choice (dev20002, by the reel when the
// player grabbed too), the deal (the player's two sevens, so that the split is offered) and the players' turn. Splits,
// doubles, hits and stands (44154 to 44157) are answered with the player's hands, cards coming from a fixed shoe; once
// no own hand is open the others stand, the banker shows his cards and the settlement (45102 status 7) follows. Leaving
// (44152) is answered with the player's gold.
#include "support/DevScript.h"

#include "net/msg/BlackJackMsgs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fh_test::fake {

namespace {

using dev::readRequest;
using dev::statusOnly;

// Seats count from 1, while the per-seat arrays of the room status count from 0, hence the "seat -
// 1" where they are filled.
constexpr uint8_t kMySeat = 3;
constexpr uint8_t kBankerSeat = 1;
constexpr uint8_t kNeighbourSeat = 4;
// The amounts are derived from this stake: 300 for a win, 150 for a draw, a split or a double. The
// code multiplies by 3 before halving, so an odd stake would lose the half.
constexpr int32_t kBaseStake = 100;

// The round as the server plays it.
struct Round {
    // The order matters: othersStand, bankerShows and settle each demand the phase before their
    // own and then move on, so a step whose timer fires twice or too early sends nothing.
    enum Phase { Waiting, Bidding, Playing, BankersTurn, Revealed, Settled };
    Phase phase = Waiting;
    uint8_t myBid = 0;
    // The second hand exists only after a split; empty means there is none, and several handlers
    // test for that.
    std::vector<uint8_t> hands[2];
    // Set by a stand or a double. A hand that reaches 21 or busts isn't marked; ownHandsDone
    // recognises it by its value.
    bool done[2] = {false, false};
    size_t shoe = 0;
    // A working copy of the player's gold, taken at the entry. Splits, doubles and the settlement
    // change it, and only settle writes it back to the player.
    int32_t gold = 0;
};

// One round for the whole process, whichever server asks, so enter has to reset it before a new
// game.
Round& round() {
    static Round r;
    return r;
}

// The cards the player draws, in order.
const uint8_t kShoe[] = {53, 101, 33, 24, 62, 13, 84, 92};

// Takes the next card and starts again from the first after the eighth, so the index can't leave
// the table.
uint8_t draw() {
    Round& r = round();
    return kShoe[r.shoe++ % (sizeof kShoe / sizeof kShoe[0])];
}

// A card's rank is its number divided by 10, and ranks above 10 count 10: 131 and 91 make 10 + 9 =
// 19. An ace is summed as 1 and raised by 10 if that keeps the hand within 21, so ranks 1 and 9
// give 20. One raise is enough, since two aces at 11 would already be 22. An empty hand is worth
// 0.
int handValue(const std::vector<uint8_t>& hand) {
    int sum = 0;
    bool ace = false;
    for (uint8_t c : hand) {
        const int rank = c / 10;
        sum += rank > 10 ? 10 : rank;
        ace = ace || rank == 1;
    }
    return ace && sum <= 11 ? sum + 10 : sum;
}

// A hand is closed when it is empty, stood or doubled, or worth 21 or more. Before the deal both
// hands are empty and the answer is true, so the caller must check the phase as well.
bool ownHandsDone() {
    const Round& r = round();
    for (int h = 0; h < 2; ++h) {
        if (!r.hands[h].empty() && !r.done[h] && handValue(r.hands[h]) < 21) return false;
    }
    return true;
}

// The messages carry five fixed places per hand. The unused ones are cleared first, and no more
// than five cards are copied, so a longer hand can't overrun the array.
void copyHand(const std::vector<uint8_t>& hand, uint8_t out[5]) {
    std::fill(out, out + 5, uint8_t{0});
    std::copy_n(hand.begin(), std::min<size_t>(hand.size(), 5), out);
}

// Call it after the hands and the gold have been changed; it copies the state as it stands at that
// moment.
BJ_OwnHands ownHands() {
    BJ_OwnHands h;
    copyHand(round().hands[0], h.firstCards);
    copyHand(round().hands[1], h.secondCards);
    h.gold = round().gold;
    return h;
}

BJ_UserInfo seatRecord(uint8_t seat, uint32_t user, const std::string& nick, uint8_t sex, int32_t gold) {
    BJ_UserInfo info;
    info.player.seat = seat;
    info.player.userId = user;
    info.player.sex = sex;
    info.player.gold = gold;
    info.player.level = 3;
    info.player.nickName = nick;
    return info;
}

// An outcome holds a single block of bytes, so several messages are joined into one, in the order
// in which the client is to read them.
Bytes framesOf(std::initializer_list<Bytes> frames) {
    Bytes out;
    for (const Bytes& f : frames) out.insert(out.end(), f.begin(), f.end());
    return out;
}

DevServers::Outcome enter(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_BlackJackEnterRoom>(r);
    // The reset has to come before the gold is set, as it would clear it. It also drops the hands,
    // the bid and the shoe position of an earlier game.
    round() = Round();
    round().gold = static_cast<int32_t>(s.player().gold);
    NetCmd_BJEnterRoomReply reply;
    reply.roomType = request.roomType;
    reply.mySeat = kMySeat;
    reply.baseStake = kBaseStake;
    reply.status = NetCmd_BJRoomStatus::kWaiting;
    reply.seats = {seatRecord(kBankerSeat, 20002, "dev20002", 1, 80000),
                   seatRecord(kNeighbourSeat, 20003, "dev20003", 2, 60000),
                   seatRecord(kMySeat, s.player().userId, s.player().nickName, 1, round().gold)};
    reply.self.seat = kMySeat;
    return {wire::frameOf(reply, r.userId), "44151 room " + std::to_string(request.roomType) + ", seat 3 of three"};
}

NetCmd_BJRoomStatus phase(uint16_t status, uint32_t ms) {
    NetCmd_BJRoomStatus st;
    st.status = status;
    st.msLeft = ms;
    return st;
}

DevServers::Outcome starting(DevServers&, const Received& r) {
    // The 2000 ms match the script: this message goes out 1 s after the entry and the bidding
    // follows at 3 s.
    return {wire::frameOf(phase(NetCmd_BJRoomStatus::kStarting, 2000), r.userId), "45102 about to start"};
}

DevServers::Outcome bidding(DevServers&, const Received& r) {
    round().phase = Round::Bidding;
    NetCmd_BJSeatBid grab;
    grab.seat = kBankerSeat;
    grab.choice = NetCmd_BJBid::kGrab;
    return {framesOf(
                {wire::frameOf(phase(NetCmd_BJRoomStatus::kBidding, 8000), r.userId), wire::frameOf(grab, r.userId)}),
            "45102 banker bidding, 45108 dev20002 grabs"};
}

DevServers::Outcome bid(DevServers&, const Received& r) {
    const auto request = readRequest<NetCmd_BJBid>(r);
    // Kept for bankerDecided, which reports later whether the player grabbed. The banker doesn't
    // depend on it.
    round().myBid = request.choice;
    NetCmd_BJBidReply reply;
    reply.choice = request.choice;
    return {wire::frameOf(reply, r.userId), request.choice == NetCmd_BJBid::kGrab ? "44153 grab" : "44153 pass"};
}

DevServers::Outcome bankerDecided(DevServers&, const Received& r) {
    NetCmd_BJRoomStatus st = phase(NetCmd_BJRoomStatus::kBankerDecided, 0);
    st.bankerSeat = kBankerSeat;
    st.grabbed[kBankerSeat - 1] = 1;
    st.grabbed[kMySeat - 1] = round().myBid == NetCmd_BJBid::kGrab ? 1 : 0;
    return {wire::frameOf(st, r.userId), "45102 banker dev20002"};
}

DevServers::Outcome deal(DevServers&, const Received& r) {
    Round& round = fake::round();
    // The local reference hides the function of the same name, hence the qualified call.
    round.phase = Round::Playing;
    round.hands[0] = {71, 72};
    NetCmd_BJRoomStatus st = phase(NetCmd_BJRoomStatus::kDealing, 0);
    // The first cards of all three seats are sent, but only the player's second card. His two
    // cards must be the same as those put in hands[0] above.
    st.firstCards[kBankerSeat - 1] = 131;
    st.firstCards[kMySeat - 1] = 71;
    st.firstCards[kNeighbourSeat - 1] = 41;
    st.ownSecondCard = 72;
    return {wire::frameOf(st, r.userId), "45102 dealing: two sevens for the player"};
}

DevServers::Outcome playersTurn(DevServers&, const Received& r) {
    return {wire::frameOf(phase(NetCmd_BJRoomStatus::kPlayersTurn, 15000), r.userId), "45102 players' turn"};
}

// Needs exactly two cards and no second hand. The ranks aren't compared, because the deal is fixed
// to two sevens and a hit makes it three cards.
DevServers::Outcome split(DevServers&, const Received& r) {
    Round& round = fake::round();
    if (round.phase != Round::Playing || round.hands[0].size() != 2 || !round.hands[1].empty()) {
        return statusOnly(BlackJackMsg::Split, r, 9201, "44154 refused: no pair to split");
    }
    // The second card is copied before it is removed from the first hand. If this is the first
    // draw from the shoe, 71 and 72 become {71, 53} and {72, 101}, worth 12 and 17.
    round.hands[1] = {round.hands[0][1]};
    round.hands[0].pop_back();
    round.hands[0].push_back(draw());
    round.hands[1].push_back(draw());
    round.gold -= kBaseStake * 3 / 2;
    NetCmd_BJSplitReply reply;
    // Only the base part of the reply is assigned; the other fields keep their defaults.
    static_cast<BJ_OwnHands&>(reply) = ownHands();
    return {wire::frameOf(reply, r.userId), "44154 split"};
}

DevServers::Outcome doubleDown(DevServers&, const Received& r) {
    Round& round = fake::round();
    if (round.phase != Round::Playing || !round.hands[1].empty()) {
        return statusOnly(BlackJackMsg::Double, r, 9202, "44155 refused");
    }
    round.hands[0].push_back(draw());
    // A doubled hand gets one card and is closed whatever its value, so no further hit is taken.
    round.done[0] = true;
    round.gold -= kBaseStake * 3 / 2;
    NetCmd_BJDoubleReply reply;
    static_cast<BJ_OwnHands&>(reply) = ownHands();
    return {wire::frameOf(reply, r.userId), "44155 double"};
}

DevServers::Outcome hit(DevServers&, const Received& r) {
    Round& round = fake::round();
    const auto request = readRequest<NetCmd_BJHit>(r);
    // Hand 2 is index 1; other values fall back to the first hand, so the index stays within the
    // array.
    const int h = request.hand == 2 ? 1 : 0;
    if (round.phase != Round::Playing || round.hands[h].empty() || round.done[h]) {
        return statusOnly(BlackJackMsg::Hit, r, 9203, "44156 refused: no open hand");
    }
    round.hands[h].push_back(draw());
    NetCmd_BJHitReply reply;
    static_cast<BJ_OwnHands&>(reply) = ownHands();
    return {wire::frameOf(reply, r.userId),
            "44156 hand " + std::to_string(h + 1) + " now " + std::to_string(handValue(round.hands[h]))};
}

DevServers::Outcome stand(DevServers&, const Received& r) {
    const auto request = readRequest<NetCmd_BJStand>(r);
    const int h = request.hand == 2 ? 1 : 0;
    // After a split the other hand may still be open. The timer that follows a stand asks
    // ownHandsDone, and the round goes on only once both are closed.
    round().done[h] = true;
    NetCmd_BJStandReply reply;
    reply.hand = request.hand;
    return {wire::frameOf(reply, r.userId), "44157 hand " + std::to_string(h + 1) + " stands"};
}

// Once no own hand is open: the player's and the neighbour's stand, then the banker's turn.
DevServers::Outcome othersStand(DevServers&, const Received& r) {
    Round& round = fake::round();
    // This runs after each hit, double and stand, so an open hand is the normal case and sends no
    // frame. The phase is tested first because empty hands count as done.
    if (round.phase != Round::Playing || !ownHandsDone()) return {{}, "the player still plays"};
    round.phase = Round::BankersTurn;
    NetCmd_BJSeatStand mine;
    mine.seat = kMySeat;
    mine.firstDone = 1;
    mine.secondDone = round.hands[1].empty() ? 0 : 1;
    copyHand(round.hands[0], mine.firstCards);
    copyHand(round.hands[1], mine.secondCards);
    mine.gold = round.gold;
    NetCmd_BJSeatHit neighbour;
    neighbour.seat = kNeighbourSeat;
    // The neighbour holds 4 + 9 + 8 = 21. The settlement row repeats these cards, and his gold is
    // the 60000 of the entry less 150.
    const uint8_t cards[5] = {41, 91, 81, 0, 0};
    std::copy(cards, cards + 5, neighbour.firstCards);
    neighbour.gold = 59850;
    NetCmd_BJSeatStand neighbourStood;
    // The stand repeats the cards and gold of the hit sent just before it, so both messages show
    // the same hand.
    static_cast<BJ_SeatHands&>(neighbourStood) = neighbour;
    neighbourStood.firstDone = 1;
    return {framesOf({wire::frameOf(mine, r.userId), wire::frameOf(neighbour, r.userId),
                      wire::frameOf(neighbourStood, r.userId),
                      wire::frameOf(phase(NetCmd_BJRoomStatus::kBankersTurn, 10000), r.userId)}),
            "45107, 45106, 45107 the others stand; 45102 banker's turn"};
}

DevServers::Outcome bankerShows(DevServers&, const Received& r) {
    Round& round = fake::round();
    if (round.phase != Round::BankersTurn) return {{}, "no banker's turn"};
    round.phase = Round::Revealed;
    NetCmd_BJSeatHit banker;
    banker.seat = kBankerSeat;
    // The same two cards appear in the settlement, and outcomeOf has their total of 19 built into
    // its comparisons. Change all three together.
    banker.firstCards[0] = 131;
    banker.firstCards[1] = 91;
    banker.gold = 79850;
    return {wire::frameOf(banker, r.userId), "45106 the banker shows 19"};
}

BJ_SettleInfo settleRow(uint8_t seat, const std::vector<uint8_t>& first, const std::vector<uint8_t>& second,
                        uint8_t outcome1, uint8_t outcome2, int32_t amount) {
    BJ_SettleInfo row;
    row.seat = static_cast<int8_t>(seat);
    copyHand(first, row.firstCards);
    copyHand(second, row.secondCards);
    row.firstOutcome = outcome1;
    row.secondOutcome = outcome2;
    row.amount = amount;
    return row;
}

// Against the banker's 19: 20 and 21 win, 19 draws, the rest loses.
uint8_t outcomeOf(const std::vector<uint8_t>& hand) {
    const int v = handValue(hand);
    // The codes are 1 for a draw, 2 for a win and 3 for a loss. A hand of 22 loses, as does one of
    // 18.
    if (hand.empty() || v > 21 || v < 19) return 3;
    return v == 19 ? 1 : 2;
}

DevServers::Outcome settle(DevServers& s, const Received& r) {
    Round& round = fake::round();
    if (round.phase != Round::Revealed) return {{}, "nothing to settle"};
    round.phase = Round::Settled;
    int32_t mine = 0;
    for (int h = 0; h < 2; ++h) {
        if (round.hands[h].empty()) continue;
        const uint8_t o = outcomeOf(round.hands[h]);
        // Each hand is paid on its own: a split with 20 and 19 brings 300 + 150 = 450.
        mine += o == 2 ? kBaseStake * 3 : o == 1 ? kBaseStake * 3 / 2 : 0;
    }
    round.gold += mine;
    // The gold can fall below zero through splits and doubles; it is raised to 0 before the cast,
    // which would otherwise turn it into a huge unsigned number.
    s.player().gold = static_cast<uint32_t>(std::max(round.gold, 0));
    NetCmd_BJRoomStatus st = phase(NetCmd_BJRoomStatus::kSettlement, 0);
    const uint8_t o1 = outcomeOf(round.hands[0]);
    // A missing second hand is sent as 0; outcomeOf would call it lost.
    const uint8_t o2 = round.hands[1].empty() ? 0 : outcomeOf(round.hands[1]);
    st.rows = {settleRow(kBankerSeat, {131, 91}, {}, 3, 0, -300),
               settleRow(kMySeat, round.hands[0], round.hands[1], o1, o2, mine),
               settleRow(kNeighbourSeat, {41, 91, 81}, {}, 2, 0, 150)};
    return {wire::frameOf(st, r.userId), "45102 settlement: the player gets " + std::to_string(mine)};
}

DevServers::Outcome leave(DevServers& s, const Received& r) {
    NetCmd_BJLeaveRoomReply reply;
    // This is the player's stored gold, which settle updates, not the round's working copy.
    reply.gold = s.player().gold;
    reply.hasGold = true;
    // Back to the waiting phase, so a stand, reveal or settlement timer that is still to fire
    // finds the wrong phase and sends nothing.
    round() = Round();
    return {wire::frameOf(reply, r.userId), "44152 left with " + std::to_string(reply.gold) + " gold"};
}

} // namespace

namespace dev {

// A hit, a double or a stand can each close the last open hand, so all three carry the same chain:
// the others stand after 0.5 s, the banker shows after 2.5 s and the settlement comes after 4.5 s.
// The delays must keep this order, as each step needs the phase set by the one before.
DevServers::Script blackJackScript() {
    const Side bj = Side::BlackJack;
    return {{
                DevServers::answer<NetCmd_BlackJackEnterRoom>(bj, "enter", &enter),
                DevServers::answer<NetCmd_BJLeaveRoom>(bj, "leave", &leave),
                DevServers::answer<NetCmd_BJBid>(bj, "bid", &bid),
                DevServers::answer<NetCmd_BJSplit>(bj, "split", &split),
                DevServers::answer<NetCmd_BJDouble>(bj, "double", &doubleDown),
                DevServers::answer<NetCmd_BJHit>(bj, "hit", &hit),
                DevServers::answer<NetCmd_BJStand>(bj, "stand", &stand),
            },
            {
                {bj, BlackJackMsg::EnterRoom, 1, 1000, 0, "round starts", &starting},
                {bj, BlackJackMsg::EnterRoom, 1, 3000, 0, "banker bidding", &bidding},
                {bj, BlackJackMsg::Bid, 1, 500, 0, "banker decided", &bankerDecided},
                {bj, BlackJackMsg::Bid, 1, 8000, 0, "deal", &deal},
                {bj, BlackJackMsg::Bid, 1, 10500, 0, "players' turn", &playersTurn},
                {bj, BlackJackMsg::Stand, 1, 500, 0, "the others stand", &othersStand},
                {bj, BlackJackMsg::Double, 1, 500, 0, "the others stand", &othersStand},
                {bj, BlackJackMsg::Hit, 1, 500, 0, "the others stand", &othersStand},
                {bj, BlackJackMsg::Stand, 1, 2500, 0, "the banker shows", &bankerShows},
                {bj, BlackJackMsg::Double, 1, 2500, 0, "the banker shows", &bankerShows},
                {bj, BlackJackMsg::Hit, 1, 2500, 0, "the banker shows", &bankerShows},
                {bj, BlackJackMsg::Stand, 1, 4500, 0, "settlement", &settle},
                {bj, BlackJackMsg::Double, 1, 4500, 0, "settlement", &settle},
                {bj, BlackJackMsg::Hit, 1, 4500, 0, "settlement", &settle},
            }};
}

} // namespace dev

} // namespace fh_test::fake
