// The development servers against the game's own TCP client on loopback: the road to the lobby
// with the replies laid out as the client reads them, the hall login's check of the session key,
// requests that are not answered, the room road's pushes, and the ports; and the development
// resource folder's tables, read by the game's own loader, against the fish the servers push.
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/CConfigDataMgr.h"
#include "data/CommodityConfig.h"
#include "data/FishTypeConfig.h"
#include "data/ItemConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/services/FileUtils.h"
#include "net/CDrenakServer.h"
#include "net/COnlineServer.h"
#include "net/Wire.h"
#include "net/msg/BlackJackMsgs.h"
#include "net/msg/FQZSMsgs.h"
#include "net/msg/HallSessionMsgs.h"
#include "net/msg/LobbyMsgs.h"
#include "net/msg/LoginMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/SGJMsgs.h"
#include "net/msg/SLWHMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/UICtr.h"
#include "support/DevServers.h"
#include "support/FakeServer.h"
#include "support/TempDir.h"

using namespace fh_test;

namespace {

struct Message {
    int id = 0;
    uint32_t userId = 0;
    uint32_t status = 0;
    fake::Bytes body;

    uint32_t u32(size_t at) const {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | body.at(at + static_cast<size_t>(i));
        return v;
    }
    uint16_t u16(size_t at) const { return static_cast<uint16_t>(body.at(at) | (body.at(at + 1) << 8)); }
    // The NUL-terminated text at `at`, within `field` bytes.
    std::string text(size_t at, size_t field) const {
        std::string s;
        for (size_t i = at; i < at + field && i < body.size() && body[i]; ++i) s += static_cast<char>(body[i]);
        return s;
    }
};

// One connection of the game's client that records every message it receives.
class Client : public CDrenakServerDelg {
public:
    Client() { conn.addMessageDelegate(this); }
    ~Client() override { conn.removeMessageDelegate(this); }

    bool onMessage(int id, MsgParam& p) override {
        got.push_back({id, p.userId, p.status, fake::Bytes(p.payload, p.payload + p.payloadLen)});
        return true;
    }

    CDrenakServer conn;
    std::vector<Message> got;
};

class DevServersTest : public ::testing::Test {
protected:
    void TearDown() override {
        eng::Director::destroyInstance();
        eng::Clock::useRealTime();
    }

    fake::DevServersOptions logged() {
        fake::DevServersOptions o;
        o.log = [this](const std::string& line) { lines.push_back(line); };
        return o;
    }
    void stepAll() {
        for (Client* c : clients) c->conn.updateNetEvent();
    }
    bool open(Client& c, int port) {
        clients.push_back(&c);
        c.conn.connect("127.0.0.1", port, false);
        return fake::runFrames([&] { return c.conn.isConnected(); }, 400, [this] { stepAll(); });
    }
    // Sends a frame and waits for the next message on that connection.
    const Message* ask(Client& c, const fake::Bytes& frame) {
        const size_t before = c.got.size();
        c.conn.sendMsg(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()), false);
        if (!fake::runFrames([&] { return c.got.size() > before; }, 400, [this] { stepAll(); })) return nullptr;
        return &c.got.back();
    }
    // Sends a frame that must not be answered: waits until the server logged it, then a little more.
    bool unanswered(Client& c, const fake::Bytes& frame) {
        const size_t before = c.got.size();
        const size_t logBefore = lines.size();
        c.conn.sendMsg(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()), false);
        if (!fake::runFrames([&] { return lines.size() > logBefore; }, 400, [this] { stepAll(); })) return false;
        fake::stepFrames(10, [this] { stepAll(); });
        return c.got.size() == before;
    }

    static fake::Bytes quickLogin() { return wire::frameOf(NetCmd_QuickLogin()); }
    static fake::Bytes hallLogin(uint32_t userId, const uint8_t* key) {
        NetCmd_OnlineLogin login;
        std::memcpy(login.sessionKey, key, sizeof login.sessionKey);
        return wire::frameOf(login, userId);
    }
    static fake::Bytes accountLogin(const std::string& account) {
        NetCmd_AccountLogin login;
        login.account = account;
        return wire::frameOf(login);
    }
    // The frame of a valid request, from the player.
    template <class Record>
    static fake::Bytes request(const Record& rec, uint32_t userId = 10001) {
        return wire::frameOf(rec, userId);
    }

    std::vector<std::string> lines;
    std::vector<Client*> clients;
};

// The development resource folder as the game's loader finds it (a packaged folder behind a fresh
// writable one), for the tests of its tables; the tables and the file lookup go back to a fresh
// start however the test ends.
struct DevelopmentFolder {
    DevelopmentFolder() {
        const char* root = std::getenv("FISHHALL_SOURCE_DIR");
        // The engine looks relative names up in its search folders, so the folder goes in absolute.
        folder = std::filesystem::absolute(std::filesystem::path(root && *root ? root : ".") / "devassets").string();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setWritablePath(device.path());
        files->addSearchPath(folder);
    }
    ~DevelopmentFolder() {
        CConfigDataMgr::resetAll();
        eng::FileUtils::destroyInstance();
    }
    std::string folder;
    fh_test::TempDir device;
};

} // namespace

TEST_F(DevServersTest, TheRoadToTheLobbyIsAnsweredAsTheClientReadsIt) {
    fake::DevServers servers(logged());
    ASSERT_TRUE(servers.listening());
    Client login;
    ASSERT_TRUE(open(login, servers.loginPort()));

    const Message* m = ask(login, quickLogin());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->id, 112);
    EXPECT_EQ(m->userId, 10001u);
    EXPECT_EQ(m->status, 0u);
    ASSERT_EQ(m->body.size(), 21u);
    EXPECT_EQ(m->u32(0), 0u); // accepted
    EXPECT_EQ(m->body[4], 0); // a registered player
    uint8_t key[16];
    std::memcpy(key, m->body.data() + 5, 16);
    EXPECT_EQ(0, std::memcmp(key, servers.sessionKey().data(), 16));

    m = ask(login, request(NetCmd_GetOnlineAddr{3}));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->id, 110);
    EXPECT_EQ(m->text(0, 16), "127.0.0.1");
    const int hallPort = m->u16(16);
    EXPECT_EQ(hallPort, servers.hallPort());
    EXPECT_EQ(m->text(18, m->body.size() - 18), "127.0.0.1");
    EXPECT_EQ(m->body.back(), 0);

    Client hall;
    ASSERT_TRUE(open(hall, hallPort));
    m = ask(hall, hallLogin(10001, key));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->id, 40102);
    EXPECT_EQ(m->status, 0u);
    ASSERT_EQ(m->body.size(), 148u);
    const fake::DevPlayer& p = servers.player();
    EXPECT_EQ(m->text(0, 32), p.nickName);
    EXPECT_EQ(m->text(33, 32), p.city);
    EXPECT_EQ(m->u32(70), p.gold);
    EXPECT_EQ(m->u32(74), p.diamonds);
    EXPECT_EQ(m->u16(92), p.level);
    EXPECT_EQ(m->u16(95), p.loginDays);
    EXPECT_EQ(m->u16(106), p.lineId);
    EXPECT_EQ(m->u32(108), p.newbeeRoom);
    EXPECT_EQ(m->u32(120), p.expertRoom);
    EXPECT_EQ(m->u32(134), p.vipRoom);
    EXPECT_EQ(m->u32(138), 0u); // no VIP relief gold
    EXPECT_EQ(m->body[142], 0); // no new-player guide
    EXPECT_EQ(m->body[146], 1); // real-name check done

    m = ask(hall, request(NetCmd_BackpackList()));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->id, 44100);
    ASSERT_EQ(m->body.size(), 17u + 3 * 16);
    EXPECT_EQ(m->body[12], 3);
    // The player owns cannon items: the backpack list grants their cannon types; then the tickets.
    for (size_t at = 17; at < 17 + 2 * 16; at += 16) {
        EXPECT_NE(UICtr::cannonTypeOfBackpackItem(m->u32(at)), 0) << "item " << m->u32(at);
    }
    EXPECT_EQ(m->u32(17 + 2 * 16), 101u);
    EXPECT_EQ(m->u32(17 + 2 * 16 + 8), 500u);

    m = ask(hall, request(NetCmd_ShopStatus()));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->id, 44085);
    ASSERT_EQ(m->body.size(), 64u);
    EXPECT_EQ(m->text(0, 32), "1");
    EXPECT_EQ(m->text(32, 32), "0");

    m = ask(hall, request(NetCmd_LotteryProgress{1}));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->id, 44078);
    ASSERT_EQ(m->body.size(), 7u);
    EXPECT_EQ(m->body[0], 1);

    m = ask(hall, request(NetCmd_SignInState()));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->id, 44107);
    ASSERT_EQ(m->body.size(), 34u);
    EXPECT_EQ(m->body[0], 1); // group
    EXPECT_EQ(m->body[2], 1); // today

    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].rfind("login: 112 quick login (755 bytes) -> 112 user 10001", 0), 0u) << lines[0];
    EXPECT_EQ(lines[2].rfind("hall: 40102 hall login (168 bytes) -> 40102 user 10001", 0), 0u) << lines[2];
}

TEST_F(DevServersTest, HallLoginIsRefusedWithoutTheUserAndKeyJustHandedOut) {
    fake::DevServers servers(logged());
    Client login;
    Client hall;
    ASSERT_TRUE(open(login, servers.loginPort()));
    ASSERT_TRUE(open(hall, servers.hallPort()));
    const uint8_t zeros[16] = {};
    const Message* m = ask(hall, hallLogin(10001, zeros)); // before any login
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 5001u);

    ASSERT_NE(ask(login, quickLogin()), nullptr);
    uint8_t first[16];
    std::memcpy(first, servers.sessionKey().data(), 16);
    ASSERT_NE(ask(login, accountLogin("player")), nullptr);
    uint8_t second[16];
    std::memcpy(second, servers.sessionKey().data(), 16);
    ASSERT_NE(0, std::memcmp(first, second, 16));

    const struct {
        const char* name;
        uint32_t user;
        const uint8_t* key;
        uint32_t status;
    } cases[] = {
        {"key of the earlier login", 10001, first, 5001},
        {"another user", 10002, second, 5001},
        {"the latest key", 10001, second, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m = ask(hall, hallLogin(c.user, c.key));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->id, 40102);
        EXPECT_EQ(m->status, c.status);
        EXPECT_EQ(m->body.size(), c.status ? 0u : 148u);
    }
}

TEST_F(DevServersTest, WrongSizesAndUnknownMessagesAreLoggedAndNotAnswered) {
    fake::DevServers servers(logged());
    Client login;
    Client hall;
    ASSERT_TRUE(open(login, servers.loginPort()));
    ASSERT_TRUE(open(hall, servers.hallPort()));

    EXPECT_TRUE(unanswered(login, fake::Frame(112).zeros(100)));
    EXPECT_EQ(lines.back(), "login: 112 quick login (114 bytes) not answered: 755 bytes expected");
    EXPECT_TRUE(unanswered(hall, fake::Frame(40102).user(10001).zeros(10)));
    EXPECT_EQ(lines.back(), "hall: 40102 hall login (24 bytes) not answered: 168 bytes expected");
    EXPECT_TRUE(unanswered(hall, fake::Frame(44998).user(10001).u8(0)));
    EXPECT_EQ(lines.back(), "hall: 44998 (15 bytes) not answered");
    // The connection still answers afterwards.
    ASSERT_NE(ask(hall, request(NetCmd_ShopStatus())), nullptr);
}

// Each mini-game session has a server of its own, which the login server names (116 with the
// game id) and which takes its login only with the user and session key just handed out.
TEST_F(DevServersTest, EveryMiniGameSessionHasAServerOfItsOwnNamedByTheLoginServer) {
    fake::DevServers servers(logged());
    Client login;
    ASSERT_TRUE(open(login, servers.loginPort()));
    ASSERT_NE(ask(login, quickLogin()), nullptr);
    struct Case {
        fake::DevServers::Side side;
        uint8_t gameId;
        NetCmd_GameLogin login;
        uint16_t loginId;
    };
    const Case cases[] = {
        {fake::DevServers::Side::BlackJack, 2, NetCmd_BlackJackLogin(), NetCmd_BlackJackLogin::kId},
        {fake::DevServers::Side::ForestParty, 3, NetCmd_SLWHLogin(), NetCmd_SLWHLogin::kId},
        {fake::DevServers::Side::BirdsBeasts, 4, NetCmd_FQZSLogin(), NetCmd_FQZSLogin::kId},
        {fake::DevServers::Side::FruitMachine, 5, NetCmd_SGJLogin(), NetCmd_SGJLogin::kId},
    };
    std::vector<int> ports = {servers.loginPort(), servers.hallPort(), servers.avatarPort()};
    for (const Case& c : cases) {
        SCOPED_TRACE(fake::DevServers::sideName(c.side));
        const Message* m = ask(login, request(NetCmd_GetGameAddr{c.gameId}));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->id, 116);
        EXPECT_EQ(m->body.at(0), c.gameId);
        const int port = m->u16(17);
        EXPECT_EQ(port, servers.port(c.side));
        EXPECT_EQ(std::count(ports.begin(), ports.end(), port), 0);
        ports.push_back(port);

        Client game;
        ASSERT_TRUE(open(game, port));
        m = ask(game, wire::frameOf(c.loginId, c.login, 10001));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->status, 5001u); // not the session key handed out
        NetCmd_GameLogin keyed = c.login;
        std::memcpy(keyed.sessionKey, servers.sessionKey().data(), 16);
        m = ask(game, wire::frameOf(c.loginId, keyed, 10001));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->id, c.loginId);
        EXPECT_EQ(m->status, 0u);
        EXPECT_EQ(m->text(0, 32), servers.player().nickName);
        EXPECT_EQ(m->u32(70), servers.player().gold);
        EXPECT_EQ(servers.hall().received().size(), 0u);
        clients.pop_back();
    }
    EXPECT_EQ(ask(login, request(NetCmd_GetGameAddr{9}))->status, 5001u);
}

// The avatar server answers an upload whose two pictures read whole with status 0 and logs their
// sizes; one whose counts run past its bytes is refused with 5001.
TEST_F(DevServersTest, TheAvatarServerTakesWholeUploadsOnly) {
    fake::DevServers servers(logged());
    ASSERT_TRUE(servers.avatarListening());
    Client avatar;
    ASSERT_TRUE(open(avatar, servers.avatarPort()));
    NetCmd_UploadHeadImage upload;
    upload.smallPicture = {'a', 'b'};
    upload.largePicture = {'c', 'd', 'e'};
    const Message* m = ask(avatar, request(upload));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->id, 4402);
    EXPECT_EQ(m->status, 0u);
    EXPECT_EQ(m->userId, 10001u);
    EXPECT_EQ(lines.back(),
              "avatar: 4402 avatar upload (27 bytes) -> 4402 user 10001: small picture 2 bytes, large "
              "picture 3 bytes");
    // Broken on purpose: the large picture's count runs past its bytes.
    m = ask(avatar, fake::Frame(4402).user(10001).u32(2).bytes("ab", 2).u32(9).bytes("cde", 3));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 5001u);
}

TEST_F(DevServersTest, BackpackAndSignInRepliesCarryThePlayersState) {
    fake::DevServersOptions options = logged();
    options.player.backpack = {{3, 600, 2, 5, 4}, {101, 0, 7, 0, 0}};
    options.player.signedDays = {1, 1, 0, 1};
    options.player.signInToday = 5;
    fake::DevServers servers(options);
    Client hall;
    ASSERT_TRUE(open(hall, servers.hallPort()));

    const Message* m = ask(hall, request(NetCmd_BackpackList()));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->body.size(), 17u + 2 * 16);
    EXPECT_EQ(m->body[12], 2);
    EXPECT_EQ(m->u32(17), 3u);
    EXPECT_EQ(m->u32(21), 600u);
    EXPECT_EQ(m->u32(25), 2u);
    EXPECT_EQ(m->body[29], 5);
    EXPECT_EQ(m->body[30], 4);
    EXPECT_EQ(m->u32(33), 101u);
    EXPECT_EQ(m->u32(41), 7u);

    m = ask(hall, request(NetCmd_SignInState()));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->body[1], 3); // signed days
    EXPECT_EQ(m->body[2], 5); // today
    EXPECT_EQ(fake::Bytes(m->body.begin() + 3, m->body.begin() + 8), (fake::Bytes{1, 1, 0, 1, 0}));
}

// What the lobby asks as it opens and from its buttons, answered with the player's state.
TEST_F(DevServersTest, TheLobbysRequestsAreAnsweredWithThePlayersState) {
    fake::DevServersOptions options = logged();
    options.player.wheelSeconds = 90;
    options.player.shareCounters[2] = 1;
    fake::DevServers servers(options);
    Client hall;
    ASSERT_TRUE(open(hall, servers.hallPort()));
    struct Case {
        fake::Bytes request;
        size_t bodySize;
        size_t at;      // a field of the reply
        uint32_t value; // its u32 value
    };
    const Case cases[] = {
        {request(NetCmd_WheelState()), 78, 2, 90},       // seconds to the next free spin
        {request(NetCmd_GetShareState()), 13, 9, 1},     // share rewards waiting
        {request(NetCmd_GetMyInfo()), 170, 134, 100000}, // the whole record: gold
        {request(NetCmd_PrivateMessages()), 250, 0, 2},  // the two mails of the hall: total 2
        {request(NetCmd_GlobalMsgList{33}), 5, 1, 33},   // no broadcasts after 33
    };
    for (const Case& c : cases) {
        const Message* m = ask(hall, c.request);
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(m->id);
        EXPECT_EQ(m->status, 0u);
        ASSERT_EQ(m->body.size(), c.bodySize);
        EXPECT_EQ(m->u32(c.at), c.value);
    }
}

TEST_F(DevServersTest, TheShopsRequestsAreAnsweredWithThePlayersState) {
    fake::DevServersOptions options = logged();
    options.player.diamonds = 50;
    fake::DevServers servers(options);
    Client hall;
    ASSERT_TRUE(open(hall, servers.hallPort()));
    const uint32_t me = 10001;
    const uint32_t gold = servers.player().gold;

    // A store purchase: the order handed out, the receipt credited, then the money push.
    const Message* m = ask(hall, request(NetCmd_PreOrder{4, "device", 11020103}, me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->u32(0), 4u);
    EXPECT_EQ(m->u32(4), 5001u);
    const NetCmd_VerifyReceipt receipt{5001, {'{', '}'}, {'s'}};
    m = ask(hall, request(receipt, me));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->body.size(), 5u);
    EXPECT_EQ(m->body[0], 0);
    EXPECT_EQ(m->u32(1), 5001u);
    ASSERT_TRUE(fake::runFrames([&] { return hall.got.back().id == 45010; }, 400,
                                [&] {
                                    servers.poll();
                                    stepAll();
                                }));
    EXPECT_EQ(hall.got.back().u32(0), gold + 350000);
    EXPECT_EQ(hall.got.back().u32(4), 3000u);
    // The same order again is not credited twice.
    ask(hall, request(receipt, me));
    EXPECT_EQ(servers.player().gold, gold + 350000);

    // Diamonds buy items into the backpack, and a use takes one out.
    m = ask(hall, request(NetCmd_BuyItemByDiamond{201, 2}, me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 0u);
    EXPECT_EQ(m->u32(0), 201u);
    EXPECT_EQ(m->u32(4), 2u);
    EXPECT_EQ(m->u32(8), 30u);
    m = ask(hall, request(NetCmd_BuyItemByDiamond{203, 2}, me)); // 60 of the 30 left
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 9124u);
    m = ask(hall, request(NetCmd_UseItem{201}, me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 0u);
    EXPECT_EQ(m->u32(0), 201u);
    m = ask(hall, request(NetCmd_UseItem{203}, me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 9144u);
    m = ask(hall, request(NetCmd_EquipCannonLevel{2, 3}, me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 0u);
}

// The hall's broadcasts: those newer than the one asked about, the newest id closing the reply.
TEST_F(DevServersTest, TheCrabGamesReportsAndCatchesAreAnswered) {
    fake::DevServersOptions options = logged();
    options.player.diamonds = 40;
    fake::DevServers servers(options);
    Client hall;
    ASSERT_TRUE(open(hall, servers.hallPort()));
    const uint32_t me = 10001;
    // A strong pull on a bought rope is caught and paid with diamonds, a weak one escapes; then
    // the diamonds run out.
    const Message* m = ask(hall, fake::Frame(44102).user(me).u32(1000009).u32(803).u32(505).u8(45));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 0u);
    EXPECT_EQ(m->u32(0), 803u);
    ASSERT_EQ(m->body.size(), 17u);
    EXPECT_EQ(m->body[8], 1);
    EXPECT_EQ(m->u32(13), 20u);
    m = ask(hall, fake::Frame(44102).user(me).u32(1000010).u32(801).u32(505).u8(5));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->body.size(), 17u);
    EXPECT_EQ(m->body[8], 0);
    EXPECT_EQ(m->u32(13), 0u);
    m = ask(hall, fake::Frame(44102).user(me).u32(1000011).u32(801).u32(505).u8(90));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 9124u);
    // The bounty panel's ticker: three 42-byte records after the unread byte and the count.
    m = ask(hall, fake::Frame(44117).user(me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->u32(1), 3u);
    EXPECT_EQ(m->body.size(), 5u + 3 * 42);
}

TEST_F(DevServersTest, TheBroadcastsNewerThanTheOneAskedAboutAreSent) {
    fake::DevServersOptions options = logged();
    options.player.news = {{3, 4, "4,a,50"}, {8, 101, "101,x"}};
    fake::DevServers servers(options);
    Client hall;
    ASSERT_TRUE(open(hall, servers.hallPort()));
    const struct {
        uint32_t asked;
        fake::Bytes body;
        const char* line;
    } cases[] = {
        {0,
         {2, 4, 0, 0, 0, 6, '4', ',', 'a', ',', '5', '0', 101, 0, 0, 0, 5, '1', '0', '1', ',', 'x', 8, 0, 0, 0},
         "2 broadcasts after 0, newest 8"},
        {3, {1, 101, 0, 0, 0, 5, '1', '0', '1', ',', 'x', 8, 0, 0, 0}, "1 broadcasts after 3, newest 8"},
        {8, {0, 8, 0, 0, 0}, "no broadcasts after 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const Message* m = ask(hall, request(NetCmd_GlobalMsgList{c.asked}));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->body, c.body);
        EXPECT_EQ(lines.back(), std::string("hall: 44053 broadcasts (18 bytes) -> 44053 ") + c.line);
    }
}

TEST_F(DevServersTest, FixedPortsAreUsedAndATakenPortIsReported) {
    int freePort = 0;
    {
        fake::FakeServer probe;
        freePort = probe.port();
    }
    fake::DevServersOptions options;
    options.loginPort = freePort;
    fake::DevServers servers(options);
    EXPECT_TRUE(servers.listening());
    EXPECT_EQ(servers.loginPort(), freePort);

    fake::DevServers second(options); // the login port is taken now
    EXPECT_FALSE(second.listening());
}

// In the room the hall plays the table: fish after the snapshot on a schedule, the periodic
// requests answered, and the neighbour's shot and catch after the player's shots, each push in a
// shape the table's records read whole.
TEST_F(DevServersTest, TheRoomRoadPushesFishAndTheNeighboursShotsAndCatches) {
    eng::Clock::setMillis(1700000000000);
    fake::DevServers servers(logged());
    Client hall;
    ASSERT_TRUE(open(hall, servers.hallPort()));
    auto ticking = [&] {
        eng::Clock::advanceMillis(25);
        servers.poll();
        stepAll();
    };
    auto nextOf = [&](int id, size_t from) -> const Message* {
        if (!fake::runFrames(
                [&] {
                    for (size_t i = from; i < hall.got.size(); ++i)
                        if (hall.got[i].id == id) return true;
                    return false;
                },
                400, ticking)) {
            return nullptr;
        }
        for (size_t i = from; i < hall.got.size(); ++i)
            if (hall.got[i].id == id) return &hall.got[i];
        return nullptr;
    };

    // The earliest push waiting is what a host on game time waits for: none before the snapshot,
    // the first fish wave after it.
    EXPECT_EQ(servers.nextPushDueMillis(), std::numeric_limits<int64_t>::max());
    ASSERT_NE(ask(hall, request(NetCmd_TableSnapshot())), nullptr);
    const int64_t snapshotAt = eng::Clock::nowMillis();
    EXPECT_GT(servers.nextPushDueMillis(), 1700000000000);
    EXPECT_LE(servers.nextPushDueMillis(), snapshotAt + 500);
    const Message* wave = nextOf(45006, 0);
    ASSERT_NE(wave, nullptr);
    EXPECT_GE(eng::Clock::nowMillis() - snapshotAt, 500);
    NetCmd_AddFish fish;
    ASSERT_TRUE(wire::readBody(wave->body.data(), wave->body.size(), fish));
    ASSERT_EQ(fish.fish.size(), 4u);
    EXPECT_EQ(fish.fish[0].fishId, 1u);
    EXPECT_EQ(fish.fish[3].fishId, 4u);
    // The schedule goes on: the next wave carries the next ids.
    const size_t afterFirst = static_cast<size_t>(wave - hall.got.data()) + 1;
    wave = nextOf(45006, afterFirst);
    ASSERT_NE(wave, nullptr);
    NetCmd_AddFish second;
    ASSERT_TRUE(wire::readBody(wave->body.data(), wave->body.size(), second));
    ASSERT_EQ(second.fish.size(), 4u);
    EXPECT_EQ(second.fish[0].fishId, 5u);
    // Between the waves: a broadcast and the neighbour's chat line.
    const Message* news = nextOf(44053, 0);
    ASSERT_NE(news, nullptr);
    NetCmd_GlobalMsgListReply broadcast;
    ASSERT_TRUE(wire::readBody(news->body.data(), news->body.size(), broadcast));
    ASSERT_EQ(broadcast.broadcasts.size(), 1u);
    EXPECT_EQ(broadcast.broadcasts[0].textToZero(), "1,dev20002,2,15,800");
    const Message* chat = nextOf(45009, 0);
    ASSERT_NE(chat, nullptr);
    NetCmd_TableChatPush line;
    ASSERT_TRUE(wire::readBody(chat->body.data(), chat->body.size(), line));
    EXPECT_EQ(line.seat, 4);
    EXPECT_EQ(line.textToZero(), "hello");

    auto send = [&](const fake::Bytes& frame) {
        hall.conn.sendMsg(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()), false);
    };
    size_t from = hall.got.size();
    send(request(NetCmd_GlobalMsgList{0}));
    const Message* reply = nextOf(44053, from);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->body, (fake::Bytes{0, 0, 0, 0, 0})); // no broadcasts; the newest id stays the one asked about
    from = hall.got.size();
    send(request(NetCmd_CheckBulletNum()));
    reply = nextOf(44097, from);
    ASSERT_NE(reply, nullptr);
    ASSERT_EQ(reply->body.size(), 8u);
    EXPECT_GT(reply->u32(0), 0u);

    // My hit on fish 1 takes it out of the water; the neighbour then catches the oldest left.
    const size_t beforeHit = hall.got.size();
    send(request(NetCmd_HitFish{9, {1}}));
    ASSERT_NE(nextOf(44005, beforeHit), nullptr);
    const size_t beforeShots = hall.got.size();
    for (uint32_t bullet = 1; bullet <= 6; ++bullet) send(request(NetCmd_Shot{10, 0, bullet}));
    const Message* other = nextOf(45001, beforeShots);
    ASSERT_NE(other, nullptr);
    NetCmd_OtherShot shot;
    ASSERT_TRUE(wire::readBody(other->body.data(), other->body.size(), shot));
    EXPECT_EQ(shot.seat, 4);
    const Message* caught = nextOf(45002, beforeShots);
    ASSERT_NE(caught, nullptr);
    NetCmd_OtherCatch rec;
    ASSERT_TRUE(wire::readBody(caught->body.data(), caught->body.size(), rec));
    EXPECT_EQ(rec.seat, 4);
    ASSERT_EQ(rec.caught.size(), 1u);
    EXPECT_EQ(rec.caught[0].fishId, 2u);
    int neighbourShots = 0;
    for (size_t i = beforeShots; i < hall.got.size(); ++i) neighbourShots += hall.got[i].id == 45001;
    EXPECT_EQ(neighbourShots, 2); // after the third and the sixth shot
}

TEST_F(DevServersTest, CannonAndItemRequestsAreTakenAsAsked) {
    fake::DevServersOptions options = logged();
    options.player.backpack.push_back({203, 0, 1, 1, 1}); // one conch
    fake::DevServers servers(options);
    Client hall;
    ASSERT_TRUE(open(hall, servers.hallPort()));
    const Message* level = ask(hall, request(NetCmd_ChangeCannonLevel{50}));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->body, (fake::Bytes{50, 0, 0, 0}));
    const Message* cannon = ask(hall, request(NetCmd_ChangeCannonType{14}));
    ASSERT_NE(cannon, nullptr);
    NetCmd_ChangeCannonTypeReply switched;
    ASSERT_TRUE(wire::readBody(cannon->body.data(), cannon->body.size(), switched));
    EXPECT_EQ(switched.cannonType, 14);
    EXPECT_EQ(switched.itemLevel, 1);
    const Message* chat = ask(hall, request(NetCmd_TableChat{NetCmd_TableChat::kKindText, {'h', 'i'}}));
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->body.empty());
    const Message* conch = ask(hall, request(NetCmd_UseItem{203}));
    ASSERT_NE(conch, nullptr);
    NetCmd_UseItemReply used;
    ASSERT_TRUE(wire::readBody(conch->body.data(), conch->body.size(), used));
    EXPECT_EQ(used.itemId, 203u);
    CallFishList called;
    ASSERT_TRUE(wire::readBody(used.data.data(), used.data.size(), called));
    ASSERT_EQ(called.fish.size(), 2u);
    EXPECT_EQ(called.fish[1].fishId, called.fish[0].fishId + 1);
    EXPECT_EQ(lines.back(), "hall: 44073 item use (18 bytes) -> 44073 used item 203, 0 left, the conch calls fish " +
                                std::to_string(called.fish[0].fishId) + "," + std::to_string(called.fish[1].fishId));
}

// The shop road buys the table's items with diamonds: the development folder's item and commodity
// tables must hold every item the servers sell, at the servers' prices.
TEST_F(DevServersTest, CannonRenewalsUpgradesAndTheBombCannonAreAnsweredAsTheClientReadsThem) {
    fake::DevServersOptions options = logged();
    options.player.diamonds = 250;
    options.player.backpack = {{3, 0, 1, 2, 2}, {411, 0, 60, 1, 1}};
    fake::DevServers servers(options);
    Client hall;
    ASSERT_TRUE(open(hall, servers.hallPort()));
    const uint32_t me = 10001;
    auto reply = [](const Message* m, NetCmd_RenewItemReply& out) {
        MsgParam p{m->userId, m->status, m->body.data(), static_cast<int>(m->body.size()), nullptr};
        return readMessage(p, out);
    };

    // The price list, read by the panel's own record; then 7 days for 100 of the 250 diamonds.
    const Message* m = ask(hall, request(NetCmd_RenewItem{0, 3}, me));
    ASSERT_NE(m, nullptr);
    NetCmd_RenewItemReply prices;
    ASSERT_TRUE(reply(m, prices));
    EXPECT_EQ(prices.kind, 0);
    ASSERT_EQ(prices.rows.size(), 1u);
    EXPECT_EQ(prices.rows[0].price[1], 100u);
    EXPECT_EQ(prices.rows[0].days[2], 30);
    m = ask(hall, request(NetCmd_RenewItem{2, 3}, me));
    ASSERT_NE(m, nullptr);
    NetCmd_RenewItemReply done;
    ASSERT_TRUE(reply(m, done));
    EXPECT_EQ(done.kind, 2);
    EXPECT_EQ(servers.player().backpack[0].time, 7 * 86400);
    m = ask(hall, request(NetCmd_RenewItem{3, 3}, me)); // 300 of the 150 left
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 9124u);

    // An upgrade from the level the cannon has: 300 diamonds for level 3 are more than 150; then
    // with diamonds enough the level rises. From another level it is refused.
    m = ask(hall, request(NetCmd_UpgradeCannon{{3, 2}}, me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 9124u);
    servers.player().diamonds = 1000;
    m = ask(hall, request(NetCmd_UpgradeCannon{{3, 2}}, me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 0u);
    EXPECT_EQ(m->u32(0), 300u);
    EXPECT_EQ(m->u32(4), 3u);
    EXPECT_EQ(m->body.at(8), 3);
    m = ask(hall, request(NetCmd_UpgradeCannon{{3, 2}}, me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 1u);

    // 50 of the 60 fragments make the bomb cannon; the 10 left do not.
    m = ask(hall, request(NetCmd_BombCannonUpgrade(), me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 0u);
    EXPECT_EQ(servers.player().backpack.back().itemId, 13u);
    m = ask(hall, request(NetCmd_BombCannonUpgrade(), me));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status, 9174u);
}

TEST_F(DevServersTest, TheDevelopmentFolderSellsTheServersItemsAtTheirPrices) {
    DevelopmentFolder devassets;
    CConfigDataMgr* mgr = CConfigDataMgr::SharedPetDataConfigMgr();
    ASSERT_EQ(mgr->loadItemConfig(), 1);
    ASSERT_EQ(mgr->loadCommodityConfig(), 1);
    for (const auto& sold : fake::DevPlayer().itemPrices) {
        ASSERT_NE(ItemList::getItemById(static_cast<int>(sold.first)), nullptr) << sold.first;
        const CommodityConfig* offer = CommodityList::getItemById(static_cast<int>(sold.first));
        ASSERT_NE(offer, nullptr) << sold.first;
        EXPECT_EQ(offer->DiamondValue, static_cast<int>(sold.second)) << sold.first;
    }
    EXPECT_NE(ItemList::getItemById(103), nullptr); // the diamond of the buttons' prices
}

// The energy cannons' shots charge the gauge in the shot replies, 20 a shot up to 100; a release
// empties it; other shots leave it. The snapshot seats the player with the cannon asked for.
TEST_F(DevServersTest, EnergyCannonShotsChargeTheGaugeAndAReleaseEmptiesIt) {
    fake::DevServersOptions options = logged();
    options.player.seatWithEnergyCannon(14);
    fake::DevServers servers(options);
    Client hall;
    ASSERT_TRUE(open(hall, servers.hallPort()));
    const Message* snap = ask(hall, request(NetCmd_TableSnapshot()));
    ASSERT_NE(snap, nullptr);
    NetCmd_TableSnapshotReply seated;
    ASSERT_TRUE(wire::readBody(snap->body.data(), snap->body.size(), seated));
    EXPECT_EQ(seated.cannonType, 14);
    EXPECT_EQ(seated.itemLevel, 7);
    EXPECT_EQ(seated.extra, 40);
    const struct {
        uint8_t kind;
        uint8_t energy;
    } shots[] = {{14, 60}, {0, 60}, {14, 80}, {14, 100}, {14, 100}, {103, 0}, {10, 20}};
    uint32_t bullet = 0;
    for (const auto& k : shots) {
        const Message* reply = ask(hall, request(NetCmd_Shot{10, k.kind, ++bullet, 0, 1}));
        ASSERT_NE(reply, nullptr);
        NetCmd_ShotReply r;
        ASSERT_TRUE(wire::readBody(reply->body.data(), reply->body.size(), r));
        EXPECT_EQ(r.energy, k.energy) << static_cast<int>(k.kind) << " bullet " << bullet;
    }
    EXPECT_EQ(lines.back(), "hall: 44004 shot (28 bytes) -> 44004 shot for 10, gold 99930, energy 20");
}

// scripts/run.sh gives the host devassets/ as its resource folder: the game's start-up loader must
// find its fish table there, with a row that can swim and be hit for every kind of fish the
// servers' waves push (a fish without its row is never built, so nothing could be hit).
TEST_F(DevServersTest, TheDevelopmentFolderHasARowForEveryFishTheWavesPush) {
    DevelopmentFolder devassets;
    CConfigDataMgr* mgr = CConfigDataMgr::SharedPetDataConfigMgr();
    mgr->LoadFromBinary();
    EXPECT_EQ(mgr->loadFishCfg(), 1) << "no fish table in " << devassets.folder;
    // The backpack's cannon items have their rows, so that the backpack keeps them.
    EXPECT_EQ(mgr->loadItemConfig(), 1) << "no item table in " << devassets.folder;
    for (const NetCmd_BackpackListReply::Item& item : fake::DevPlayer().backpack) {
        EXPECT_NE(ItemList::getItemById(static_cast<int>(item.itemId)), nullptr) << item.itemId;
    }

    eng::Clock::setMillis(1700000000000);
    fake::DevServers servers(logged());
    Client hall;
    ASSERT_TRUE(open(hall, servers.hallPort()));
    ASSERT_NE(ask(hall, request(NetCmd_TableSnapshot())), nullptr);
    // Two waves: the kinds go round with the fish ids.
    std::vector<NetCmd_AddFish::Fish> pushed;
    ASSERT_TRUE(fake::runFrames(
        [&] {
            pushed.clear();
            for (const Message& m : hall.got) {
                if (m.id != NetCmd_AddFish::kId) continue;
                NetCmd_AddFish wave;
                if (wire::readBody(m.body.data(), m.body.size(), wave))
                    pushed.insert(pushed.end(), wave.fish.begin(), wave.fish.end());
            }
            return pushed.size() >= 8;
        },
        800,
        [&] {
            eng::Clock::advanceMillis(25);
            servers.poll();
            stepAll();
        }));
    for (const NetCmd_AddFish::Fish& f : pushed) {
        SCOPED_TRACE("fish " + std::to_string(f.fishId) + " of type " + std::to_string(f.fishType) + "/" +
                     std::to_string(f.attachType));
        const FishTypeConfig* row = FishList::getFishConfigByTypeAndAFType(f.fishType, f.attachType);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(row->fishFrameNum, 1);
        EXPECT_GT(row->fishCrashRect[2], 0);
        EXPECT_GT(row->fishCrashRect[3], 0);
    }
}
