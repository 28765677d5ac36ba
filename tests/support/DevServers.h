#pragma once
// The development servers: a fake login server and a fake hall server on 127.0.0.1 that answer
// what the road from the title screen to the lobby asks for, and a fake avatar server that takes
// the avatar upload (4402). The program fishhall_devservers runs
// them for a person at the desktop host; tests run them the same way on free ports:
//
//     fake::DevServers servers;                    // free ports; options() for fixed ones
//     Settings::shared()->set("net.loginPort", servers.loginPort());
//     ... launch, tap, then
//     fake::runFrames([&] { return servers.hall().count(44107) == 1; });
//
// The road: quick login 112 (or account login 103) -> 112/103 with the user id and a new
// session key; hall address 110 -> the hall's address and port; then on the hall 40102 (accepted
// only with the user id and session key just handed out) -> the player's profile; 44100 backpack,
// 44085 shop states, 44078 lottery progress, 44107 sign-in state. The lobby's requests as it
// opens and from its buttons: 44105 prize wheel, 44112 share state, 44053 broadcasts (those of
// the player's news newer than asked for), 44010 the player's own info, 44120 private messages
// (none). The account forms' requests are accepted: 44012 registration, 44013 password change,
// 44096 real-name check, 44011 profile change.
//
// The shop: a pre-order (44083) is given the next order number; a receipt (44084) gets the
// player's receipt result, and with 0 the product's gold or diamonds and its price in the
// recharge sum, followed by the money push (45010); items bought with diamonds (44074) go into the
// backpack, item uses (44073) take them out again; equipping a cannon level (44101) and a
// real-prize claim (44122) are accepted. A timed cannon's renewal (44081) gives its price list,
// or with an option charges its diamonds and adds its days; an upgrade (44086) charges 100
// diamonds a level and raises the cannon's highest level; 50 fragments (item 411) make the bomb
// cannon (44115). Upgrades and renewals are followed by the money push.
//
// In a room (44063, 44002, 44046) the hall also plays the table: after the snapshot it pushes a
// wave of fish (45006) every few seconds, answers the table's periodic requests (44053, 44097),
// answers shots (44004, charging an energy cannon's gauge) and hits (44005, every fish caught), takes the cannon's
// level and cannon as asked (44006, 44057), uses every item (44073; the golden conch calls two new fish), and after
// some of the player's shots pushes the neighbour's shot (45001) and catch (45002); after the
// snapshot it pushes a broadcast (44053) and the neighbour's chat line and emoticon (45009), and it
// takes the player's chat lines (44009). Leaving the table (44003) is logged and not answered.
//
// The avatar server takes an upload (4402) whose two pictures read whole and answers status 0;
// a broken one is answered with status 5001.
//
// Every answer is one row of a table, and the pushes that follow answers are rows of a second
// one. Each subsystem keeps its rows and the functions that build them in a file of its own
// (DevLogin.cpp, DevHall.cpp, DevRewards.cpp, DevLobby.cpp, DevSocial.cpp, DevAccount.cpp,
// DevAvatar.cpp, DevShop.cpp, DevTable.cpp); DevServers::answers() and pushes() gather them. To
// answer a new message, add a row to its subsystem's script (`answer<Record>`: the id and the size
// come from the request's record) and the function that builds its reply. Requests of the wrong
// size are not answered. Each message received writes one line to the log: what it was and what
// was answered.
//
// Beside the login, hall and avatar servers the dev servers host one session server per mini-game
// (blackjack, forest party, birds and beasts, fruit machine), each on its own port; they answer
// what their subsystem's rows script (DevBlackJack.cpp for blackjack) and log the rest.
#include "net/NetCmdHead.h"
#include "net/Wire.h"
#include "net/msg/HallSessionMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "support/FakeServer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fh_test::fake {

// The player the servers hand out: the hall login reply's profile (40102) with the defaults of a
// registered player with nothing due after login (today's sign-in is done), so that the lobby opens
// on its own, and what the other replies carry.
struct DevPlayer : NetCmd_OnlineLoginReply {
    DevPlayer() {
        nickName = "dev10001";
        sexCode = 1;
        city = "Harbour";
        birthday = 19900101;
        gold = 100000;
        diamonds = 500;
        flowers = 3;
        flowerPrice = 100;
        eggs = 2;
        eggPrice = 100;
        levelRatio = 40;
        level = 5;
        loginDays = 1;
        registerTime = 1700000000;
        lastLoginTime = 1700000000;
        lineId = 1;
        newbeeRoom = 1;
        beginnerRoom = 2;
        middleRoom = 3;
        expertRoom = 4;
        vipRoom = 13;
        realNameDone = 1;
    }

    uint32_t userId = 10001;
    uint8_t guest = 0; // 112's guest flag
    // Two cannon items (1 and 2: the scatter and the two-barrel cannons) beside the normal cannon
    // every player has, and 500 lottery tickets (item 101) for the exchange shop.
    std::vector<NetCmd_BackpackListReply::Item> backpack = {{1, 0, 3, 1, 1}, {2, 0, 1, 1, 1}, {101, 0, 500, 0, 0}};
    // The treasure materials pushed when the player sits at a table (45015).
    uint16_t treasureStars = 30;
    uint32_t treasureSand = 5000;
    int64_t goldShopState = 1;
    int64_t diamondShopState = 0;
    uint16_t lotteryFish = 0;
    uint32_t lotteryGold = 0;
    uint8_t signInGroup = 1;
    uint8_t signInToday = 1;
    std::vector<uint8_t> signedDays = {1}; // days 1.. already signed (1) or not (0); the rest 0
    uint8_t signInPrizeTaken = 0;
    // The seconds until the prize wheel's next free spin (0: one is free now) and the three
    // counters of the share state (the third: share rewards waiting).
    uint32_t wheelSeconds = 0;
    uint32_t shareCounters[3] = {0, 0, 0};
    // The seconds until the table's relief gold (44015) may be claimed (0: now) and what it grants.
    uint32_t reliefSeconds = 125;
    uint32_t reliefGold = 3000;
    // The new-player pack the hall offers (44109): below 0 none (the query is not answered), 0 the
    // pack for sale, more its collection with that many days left.
    int starterPackDays = -1;
    std::string signature; // the profile's, as last saved
    // The rankings: the votes left today in each of the five tabs, whether yesterday's prize of a
    // tab was claimed, and the votes each ranked player got today. The review reward (44071) is
    // paid once.
    uint8_t rankVotesLeft[5] = {3, 3, 3, 3, 3};
    bool rankPrizeTaken[5] = {};
    std::vector<std::pair<uint32_t, uint32_t>> rankVotes; // user id, votes received
    bool reviewRewardTaken = false;
    // The friends (the first has 5000 gold waiting to be collected) and the mail: a system
    // message with 3 pearls (item 421) and 2 roses (301, 20 charm) to claim, and a player's
    // unread message; the
    // answers page them by the ids the requests name.
    std::vector<FriendItem> friends = devFriends();
    std::vector<FriendPrivateMessage> mails = devMails();
    static std::vector<FriendItem> devFriends();
    static std::vector<FriendPrivateMessage> devMails();
    // The items sold for diamonds (item id, price) and the store's products (product id, gold,
    // diamonds); the result every receipt gets and the next order number handed out.
    std::vector<std::pair<uint32_t, uint32_t>> itemPrices = {{201, 10}, {202, 20}, {203, 30}, {204, 30}};
    struct Product {
        uint32_t id;
        uint32_t gold;
        uint32_t diamonds;
        uint32_t priceFen;
    };
    std::vector<Product> products = {{4, 350000, 0, 3000}, {12, 0, 300, 3000}};
    uint8_t receiptResult = 0;
    uint32_t nextOrder = 5001;
    // The cannon the table snapshot seats the player with, its item level and energy percentage
    // (0: the normal cannon, as the roads start).
    int8_t tableCannon = 0;
    uint8_t tableItemLevel = 1;
    uint8_t tableEnergy = 0;

    // Seats the player with an energy cannon (10, 14 or 19) at item level 7, its gauge at 40 %,
    // and puts the cannon's item in the backpack.
    void seatWithEnergyCannon(int type);
    // The hall's broadcasts, oldest first: a request gets those newer than the newest it names.
    struct News {
        uint32_t id;
        uint32_t kind; // 1..7 are the lobby's
        std::string text;
    };
    std::vector<News> news;
};

struct DevServersOptions {
    int loginPort = 0;  // 0: a free port
    int hallPort = 0;   // 0: a free port; the login server hands out whichever it got
    int avatarPort = 0; // 0: a free port
    // The mini-game session servers' ports (0: a free port each).
    int blackJackPort = 0;
    int forestPartyPort = 0;
    int birdsBeastsPort = 0;
    int fruitMachinePort = 0;
    std::string hallAddress = "127.0.0.1"; // handed out as both the numeric and the domain name
    DevPlayer player;
    // Receives one line per message; null: the lines are dropped.
    std::function<void(const std::string&)> log;
};

class DevServers {
public:
    // The servers hosted: login, hall and avatar, then one per mini-game session.
    enum class Side { Login, Hall, Avatar, BlackJack, ForestParty, BirdsBeasts, FruitMachine };
    static constexpr Side kSides[] = {Side::Login,       Side::Hall,        Side::Avatar,      Side::BlackJack,
                                      Side::ForestParty, Side::BirdsBeasts, Side::FruitMachine};
    static constexpr size_t kSideCount = sizeof kSides / sizeof kSides[0];
    static const char* sideName(Side side);

    // What one answer sends (nothing when `bytes` is empty) and says in the log.
    struct Outcome {
        Bytes bytes;
        std::string note;
    };
    // One row of the script table: the server, the request id, its size (0: any), a few words for
    // the log and the function that builds the answer.
    struct Answer {
        Side side;
        uint16_t id;
        size_t requestSize;
        const char* what;
        Outcome (*make)(DevServers& servers, const Received& request);
    };
    // How a row takes the request's size: exactly its record's (others are not answered) or any.
    enum class Sized { Exact, Any };
    // The row answering requests of `Request` on `side`: its id and its size are the record's.
    template <class Request>
    static Answer answer(Side side, const char* what, Outcome (*make)(DevServers&, const Received&),
                         Sized sized = Sized::Exact) {
        return {side, Request::kId, sized == Sized::Exact ? NetCmdHead::kSize + wire::bodySize(Request()) : 0, what,
                make};
    }
    static const std::vector<Answer>& answers();
    // One row of the push table: after every `every`-th answered `after` request of that server,
    // `make` is pushed `delayMs` later (engine clock, checked by poll()) to the newest connection;
    // with `repeatMs` set it is pushed again every `repeatMs` while a client is connected, until
    // the next trigger starts the schedule afresh. An empty outcome pushes nothing.
    struct Push {
        Side side;
        uint16_t after;
        int every;
        int64_t delayMs;
        int64_t repeatMs;
        const char* what;
        Outcome (*make)(DevServers& servers, const Received& trigger);
    };
    static const std::vector<Push>& pushes();
    // The rows of one subsystem.
    struct Script {
        std::vector<Answer> answers;
        std::vector<Push> pushes;
    };

    // The room's state: the fish pushed and not yet caught (oldest first), the next fish id and
    // the neighbour's last bullet and gold.
    struct Room {
        std::vector<uint32_t> swimming;
        uint32_t nextFishId = 1;
        uint32_t neighbourBullet = 0;
        uint32_t neighbourGold = 50000;
        // Whether the player's hits catch what they name; false makes every hit a miss, so that
        // fish are left for the neighbour.
        bool playerCatches = true;
        // The energy percentage of the player's energy cannon: each of its shots adds 20, its
        // release (shot kinds 102 to 104) empties it.
        uint8_t energy = 0;
    };
    Room& room() { return room_; }
    // The orders handed out, with their products, until a receipt settled them.
    std::vector<std::pair<uint32_t, uint32_t>>& openOrders() { return orders_; }

    explicit DevServers(DevServersOptions options = DevServersOptions());
    DevServers(const DevServers&) = delete;
    DevServers& operator=(const DevServers&) = delete;

    // The login and the hall server listen (false when a port was taken).
    bool listening() const { return login().listening() && hall().listening(); }
    // The avatar server listens (false when its port was taken).
    bool avatarListening() const { return avatar().listening(); }
    int loginPort() const { return login().port(); }
    int hallPort() const { return hall().port(); }
    int avatarPort() const { return avatar().port(); }
    int port(Side side) const { return server(side).port(); }
    FakeServer& login() { return server(Side::Login); }
    FakeServer& hall() { return server(Side::Hall); }
    FakeServer& avatar() { return server(Side::Avatar); }
    const FakeServer& login() const { return server(Side::Login); }
    const FakeServer& hall() const { return server(Side::Hall); }
    const FakeServer& avatar() const { return server(Side::Avatar); }
    FakeServer& server(Side side) { return *servers_[static_cast<size_t>(side)]; }
    const FakeServer& server(Side side) const { return *servers_[static_cast<size_t>(side)]; }

    DevPlayer& player() { return options_.player; }
    const DevServersOptions& options() const { return options_; }
    // The session key handed out by the latest login (zeros before the first).
    const std::array<uint8_t, 16>& sessionKey() const { return sessionKey_; }
    int loginsAccepted() const { return logins_; }

    // One step of every server, waiting up to `waitMs` for network activity; runs due pushes.
    void poll(int waitMs = 0);
    // The engine-clock time of the earliest push waiting to be made; INT64_MAX when none waits.
    int64_t nextPushDueMillis() const;

    // Builders of the replies, public for the table and for tests that script variations.
    static Outcome quickLogin(DevServers& s, const Received& r);
    static Outcome accountLogin(DevServers& s, const Received& r);
    static Outcome hallAddress(DevServers& s, const Received& r);
    static Outcome hallLogin(DevServers& s, const Received& r);
    static Outcome backpackList(DevServers& s, const Received& r);
    static Outcome shopStates(DevServers& s, const Received& r);
    static Outcome lotteryProgress(DevServers& s, const Received& r);
    static Outcome signInState(DevServers& s, const Received& r);
    static Outcome avatarUpload(DevServers& s, const Received& r);
    static Outcome wheelState(DevServers& s, const Received& r);
    static Outcome shareState(DevServers& s, const Received& r);
    static Outcome myInfo(DevServers& s, const Received& r);
    static Outcome privateMessages(DevServers& s, const Received& r);
    // What the script table's row for this server and id answers to `request` (nothing when no
    // row has them), for tests that send a real answer broken on purpose.
    static Outcome answerTo(Side side, DevServers& s, const Received& request);
    static Outcome registration(DevServers& s, const Received& r);
    static Outcome passwordChange(DevServers& s, const Received& r);
    static Outcome realNameCheck(DevServers& s, const Received& r);
    static Outcome profileChange(DevServers& s, const Received& r);

private:
    void say(const std::string& line) const;
    void handOutSessionKey();
    void schedule(const Push* row, const Received& trigger, int64_t delayMs, int generation);
    void runDuePushes();
    int optionPort(Side side) const;

    DevServersOptions options_;
    std::vector<std::unique_ptr<FakeServer>> servers_; // by Side
    std::array<uint8_t, 16> sessionKey_{};
    int logins_ = 0;
    Room room_;
    std::vector<std::pair<uint32_t, uint32_t>> orders_;
    // Per push row: triggers counted so far and the generation of its running schedule.
    std::vector<int> pushTriggers_;
    std::vector<int> pushGeneration_;
    struct Timer {
        const Push* row;
        int64_t dueMs;
        Received trigger;
        int generation;
    };
    std::vector<Timer> timers_;
};

} // namespace fh_test::fake
