// Message records declared once: every declared record written, read back and written again gives
// the same frame; every prefix too short for a record is refused; counts, open tails and frame
// limits behave as the reader and the writer promise.
#include "net/Wire.h"

#include "net/NetLog.h"
#include "net/msg/LoginMsgs.h"
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "net/msg/TableMsgs.h"
#include "support/AllRecords.h"
#include "support/Records.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

template <class R, class = void>
struct HasId : std::false_type {};
template <class R>
struct HasId<R, std::void_t<decltype(R::kId)>> : std::true_type {};

template <class R>
Bytes frameFor(const R& rec) {
    if constexpr (HasId<R>::value) {
        return wire::frameOf(rec, 7, 0);
    } else {
        return wire::frameOf(uint16_t{1}, rec, 7, 0);
    }
}

template <class F>
void forEveryDeclaredRecord(F&& check) {
    fh_test::forEachRecord(fh_test::AllRecords(), check);
}

TEST(Wire, EveryDeclaredRecordReadsBackWhatWasWritten) {
    forEveryDeclaredRecord([](auto blank, const char* name) {
        using R = decltype(blank);
        R filled = blank;
        fh_test::fill(filled);
        const Bytes first = frameFor(filled);
        ASSERT_GE(first.size(), 14u) << name;
        EXPECT_EQ(first.size(), 14 + wire::bodySize(filled)) << name;
        EXPECT_EQ(first[0] | first[1] << 8, static_cast<int>(first.size())) << name;

        R back = blank;
        ASSERT_TRUE(wire::readBody(first.data() + 14, first.size() - 14, back)) << name;
        EXPECT_EQ(frameFor(back), first) << name;
        // The filled record differs from the blank one, so the comparison above has teeth.
        if (wire::bodySize(blank) > 0) {
            EXPECT_NE(frameFor(blank), first) << name;
        }
    });
}

TEST(Wire, EveryPrefixTooShortForARecordIsRefused) {
    forEveryDeclaredRecord([](auto blank, const char* name) {
        using R = decltype(blank);
        R filled = blank;
        fh_test::fill(filled);
        const Bytes frame = frameFor(filled);
        const Bytes body(frame.begin() + 14, frame.end());
        wire::Size size;
        filled.fields(size);
        // A record with an open tail (a text or bytes to the end, a list kept as it arrived)
        // may end anywhere after its fixed part; before it, every cut is refused.
        const size_t mustHave = size.hasOpenTail ? size.fixedPrefix : body.size();
        for (size_t n = 0; n < mustHave; ++n) {
            R cut = blank;
            EXPECT_FALSE(wire::readBody(body.data(), n, cut)) << name << " accepted " << n << " of " << body.size();
        }
    });
}

TEST(Wire, ReadMessageParsesOrDropsWithOneLogLine) {
    std::vector<std::string> lines;
    NetLog::setHook([&](const std::string& l) { lines.push_back(l); });

    NetCmd_PlayerLeave leave;
    leave.seat = 2;
    leave.userId = 10;
    const Bytes good = wire::frameOf(leave);
    MsgParam p{0, 0, good.data() + 14, static_cast<int>(good.size() - 14), nullptr};
    NetCmd_PlayerLeave m;
    EXPECT_TRUE(readMessage(p, m));
    EXPECT_EQ(m.seat, 2);
    EXPECT_EQ(m.userId, 10u);
    EXPECT_TRUE(lines.empty());

    struct Case {
        Bytes body;
        int length;
    };
    const Case refused[] = {
        {{5, 10, 0, 0, 0}, 5},  // seat 5
        {{0, 10, 0, 0, 0}, 5},  // seat 0
        {{2, 10, 0, 0}, 4},     // one byte short
        {{2, 10, 0, 0, 0}, -5}, // a negative length reads nothing
    };
    for (const Case& c : refused) {
        MsgParam q{0, 0, c.body.data(), c.length, nullptr};
        NetCmd_PlayerLeave bad;
        EXPECT_FALSE(readMessage(q, bad));
    }
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("45004"), std::string::npos);
    NetLog::setHook({});
}

// Counted lists: negative counts are none, counts past the bytes refuse the record, and the one
// list read as it arrives keeps its whole items.
TEST(Wire, CountsAreCheckedBeforeAnythingIsSizedByThem) {
    struct Case {
        const char* what;
        Bytes body; // a 45006 body: i16 count, 32-byte fish
        bool ok;
        size_t fish;
    };
    Bytes oneFish = {1, 0};
    oneFish.resize(2 + 32, 0);
    Bytes twoAnnounced = oneFish;
    twoAnnounced[0] = 2;
    const Case cases[] = {
        {"one fish", oneFish, true, 1},
        {"two announced, one sent", twoAnnounced, false, 0},
        {"negative count", {0xFF, 0xFF}, true, 0},
        {"largest count, nothing sent", {0xFF, 0x7F}, false, 0},
        {"no count", {}, false, 0},
    };
    for (const Case& c : cases) {
        NetCmd_AddFish msg;
        EXPECT_EQ(wire::readBody(c.body.data(), c.body.size(), msg), c.ok) << c.what;
        EXPECT_EQ(msg.fish.size(), c.fish) << c.what;
    }

    // The backpack list: 12 bytes, a signed count of 3, 4 bytes, then two whole items and a half.
    Bytes backpack(12, 0);
    backpack.push_back(3);
    backpack.resize(backpack.size() + 4 + 16 * 2 + 8, 0);
    backpack[17] = 41;      // first item id
    backpack[17 + 16] = 42; // second item id
    NetCmd_BackpackListReply list;
    ASSERT_TRUE(wire::readBody(backpack.data(), backpack.size(), list));
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[1].itemId, 42u);
}

TEST(Wire, StridedListsSkipWhatTheyDoNotReadAndRefuseShortStrides) {
    // Two called fish with 12-byte records: the 4 trailing bytes of each are not read.
    const Bytes data = {2, 12, 0, 7, 0, 0, 0, 3, 0, 100, 0, 9, 9, 9, 9, 8, 0, 0, 0, 4, 0, 0, 0, 9, 9, 9, 9};
    CallFishList list;
    ASSERT_TRUE(wire::readBody(data.data(), data.size(), list));
    ASSERT_EQ(list.fish.size(), 2u);
    EXPECT_EQ(list.fish[0].fishId, 7);
    EXPECT_EQ(list.fish[0].attachType, 100);
    EXPECT_EQ(list.fish[1].fishId, 8);
    EXPECT_EQ(list.fish[1].fishType, 4);

    const Bytes shortStride = {1, 6, 0, 7, 0, 0, 0, 3, 0};
    const Bytes emptyShortStride = {0, 6, 0};
    for (const Bytes* b : {&shortStride, &emptyShortStride}) {
        CallFishList bad;
        EXPECT_FALSE(wire::readBody(b->data(), b->size(), bad));
    }
}

TEST(Wire, TextsEndAtTheirFieldOrTheirZeroAndOpenTailsRunToTheEnd) {
    // The hall address: a 16-byte field without its zero, the port, the domain to the payload end.
    Bytes body = {'1', '2', '7', '.', '0', '.', '0', '.', '1', '2', '3', '4', '5', '6', '7', '8', 0x39, 0x30};
    for (char c : std::string("hall.example")) body.push_back(static_cast<uint8_t>(c));
    NetCmd_GetOnlineAddrReply reply;
    ASSERT_TRUE(wire::readBody(body.data(), body.size(), reply));
    EXPECT_EQ(reply.server.address, "127.0.0.12345678");
    EXPECT_EQ(reply.server.port, 12345);
    EXPECT_EQ(reply.server.domain, "hall.example");

    // The shop states: the diamond shop's text may stop at the end of the body.
    Bytes shop(32, 0);
    shop[0] = '1';
    shop.push_back('2');
    shop.push_back('5');
    NetCmd_ShopStatusReply states;
    ASSERT_TRUE(wire::readBody(shop.data(), shop.size(), states));
    EXPECT_EQ(states.goldShop, "1");
    EXPECT_EQ(states.diamondShop, "25");
}

TEST(Wire, TheWriterRefusesFramesItCannotBuild) {
    // More items than the count can say: the seats' count is one signed byte.
    NetCmd_TableSnapshotReply tooMany;
    tooMany.seats.resize(128);
    EXPECT_TRUE(wire::frameOf(tooMany).empty());
    tooMany.seats.resize(127);
    EXPECT_FALSE(wire::frameOf(tooMany).empty());
    // Longer than a frame may be.
    NetCmd_HitFish tooLong;
    tooLong.fishIds.assign((NetCmdHead::kMaxFrame - 20) / 4 + 1, 1);
    EXPECT_TRUE(wire::frameOf(tooLong).empty());
    NetCmd_HitFish longest;
    longest.fishIds.assign((NetCmdHead::kMaxFrame - 20) / 4, 1);
    EXPECT_EQ(wire::frameOf(longest).size(), 20 + 4 * longest.fishIds.size());
    // A text is cut to its field.
    NetCmd_QuickLogin login;
    login.deviceId = std::string(100, 'x');
    const Bytes frame = wire::frameOf(login);
    ASSERT_EQ(frame.size(), 755u);
    EXPECT_EQ(frame[14 + 63], 'x');
    EXPECT_EQ(frame[14 + 64], 118);
}

} // namespace

namespace {

// A few frames typed by hand, so that a wrong declaration cannot pass on both sides.
TEST(Wire, DeclarationsMatchFramesTypedByHand) {
    auto le16 = [](Bytes& b, uint16_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    auto le32 = [](Bytes& b, uint32_t v) {
        b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
    };
    auto header = [&](uint32_t length, uint16_t id, uint32_t user) {
        Bytes b;
        le32(b, length);
        le16(b, id);
        le32(b, user);
        le32(b, 0);
        return b;
    };

    // Avatar server: the two pictures, each after its byte count.
    NetCmd_UploadHeadImage upload;
    upload.smallPicture = {1, 2};
    upload.largePicture = {3};
    Bytes avatar = header(14 + 4 + 2 + 4 + 1, 4402, 55);
    le32(avatar, 2);
    avatar.insert(avatar.end(), {1, 2});
    le32(avatar, 1);
    avatar.push_back(3);
    EXPECT_EQ(wire::frameOf(upload, 55), avatar);

    // Login server: the quick-login reply with its guest flag before the key.
    NetCmd_QuickLoginReply quick;
    quick.result = 0;
    quick.guest = 1;
    for (int i = 0; i < 16; ++i) quick.sessionKey[i] = static_cast<uint8_t>(0xA0 + i);
    Bytes login = header(14 + 21, 112, 10001);
    le32(login, 0);
    login.push_back(1);
    for (int i = 0; i < 16; ++i) login.push_back(static_cast<uint8_t>(0xA0 + i));
    EXPECT_EQ(wire::frameOf(quick, 10001), login);

    // Hall server: a table snapshot with one other player and one alive fish.
    NetCmd_TableSnapshotReply snap;
    snap.roomId = 2;
    snap.mySeat = 3;
    snap.sceneId = 5;
    snap.elapsedMs = 1000;
    snap.cannonLevel = 10;
    snap.cannonType = 4;
    snap.tableId = 9;
    snap.itemLevel = 2;
    snap.extra = 1;
    NetCmd_TableSnapshotReply::Seat other;
    other.seat = 4;
    other.userId = 20002;
    other.sexCode = 1;
    other.gold = 50000;
    other.cannonLevel = 20;
    other.cannonType = 5;
    other.itemLevel = 3;
    other.level = 7;
    other.levelRatio = 60;
    other.nickName = "Ana";
    snap.seats.push_back(other);
    snap.alive = {1, 0, 8, 0};
    Bytes hall = header(14 + 21 + 57 + 4, 44046, 0);
    le32(hall, 2);
    hall.push_back(3);
    le16(hall, 5);
    le32(hall, 1000);
    le32(hall, 10);
    hall.push_back(4);
    le16(hall, 9);
    hall.insert(hall.end(), {2, 1, 1}); // item level, extra, one seat
    hall.push_back(4);
    le32(hall, 20002);
    hall.insert(hall.end(), {1, 0});
    le32(hall, 50000);
    hall.push_back(0);
    le32(hall, 20);
    hall.insert(hall.end(), {5, 3, 0, 0, 0});
    le16(hall, 7);
    le16(hall, 60);
    const char name[32] = "Ana";
    hall.insert(hall.end(), name, name + 32);
    hall.insert(hall.end(), {1, 0, 8, 0});
    EXPECT_EQ(wire::frameOf(snap), hall);
}

// Each mini-game server's login and its reply, typed by hand: the request under the game's own id
// as the session writes it, and a reply read whole by the game's reply record.
template <class Login, class Reply>
void checkMiniGameLogin(uint16_t id, const char* game) {
    SCOPED_TRACE(game);
    Bytes sent = {14 + 154, 0, 0, 0};
    sent.insert(sent.end(), {uint8_t(id), uint8_t(id >> 8), 0x11, 0x27, 0, 0, 0, 0, 0, 0}); // user 10001
    for (int i = 0; i < 16; ++i) sent.push_back(static_cast<uint8_t>(0x10 + i));
    const char device[64] = "dev";
    sent.insert(sent.end(), device, device + 64);
    sent.insert(sent.end(), {0, 7, 0, 1, 2, 1, 0x03, 0x04, 0x10, 0x00}); // channel 7, marks, version 1.1.3
    sent.insert(sent.end(), 64, 0);                                      // no push token
    Login login;
    for (int i = 0; i < 16; ++i) login.sessionKey[i] = static_cast<uint8_t>(0x10 + i);
    login.deviceId = "dev";
    login.channelId = 7;
    login.screenClass = 2;
    login.version = (1 << 20) + (1 << 10) + 3;
    EXPECT_EQ(wire::frameOf(login, 10001), sent);

    Bytes body;
    const char nick[32] = "Ana";
    const char city[32] = "Port";
    body.insert(body.end(), nick, nick + 32);
    body.push_back(1);
    body.insert(body.end(), city, city + 32);
    body.push_back(0);
    body.insert(body.end(), {0xE5, 0xA6, 0x2F, 0x01}); // birthday 19900133
    body.insert(body.end(), {0x88, 0x13, 0, 0, 7, 0, 0, 0, 40, 0, 3, 0, 1, 0x58, 0x02, 0, 0});
    ASSERT_EQ(body.size(), 87u);
    Reply reply;
    ASSERT_TRUE(wire::readBody(body.data(), body.size(), reply));
    EXPECT_EQ(reply.kId, id);
    EXPECT_EQ(reply.nickName, "Ana");
    EXPECT_EQ(reply.sexCode, 1);
    EXPECT_EQ(reply.city, "Port");
    EXPECT_EQ(reply.birthday, 19900133u);
    EXPECT_EQ(reply.gold, 5000u);
    EXPECT_EQ(reply.diamonds, 7u);
    EXPECT_EQ(reply.levelRatio, 40);
    EXPECT_EQ(reply.level, 3);
    EXPECT_EQ(reply.ownAvatar, 1);
    EXPECT_EQ(reply.recharge, 600u);
}

TEST(Wire, EveryMiniGameServersLoginMatchesFramesTypedByHand) {
    checkMiniGameLogin<NetCmd_BlackJackLogin, NetCmd_BlackJackLoginReply>(44150, "blackjack");
    checkMiniGameLogin<NetCmd_SLWHLogin, NetCmd_SLWHLoginReply>(44200, "forest party");
    checkMiniGameLogin<NetCmd_FQZSLogin, NetCmd_FQZSLoginReply>(44300, "birds and beasts");
    checkMiniGameLogin<NetCmd_SGJLogin, NetCmd_SGJLoginReply>(44400, "fruit machine");
}

} // namespace
