#include "support/DevServers.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include <cstring>

namespace fh_test::fake {

namespace {

// A NUL-terminated text of its own length.
Frame& terminatedText(Frame& f, const std::string& s) { return f.text(s, s.size() + 1); }

// --- the room road: entry, join, the table snapshot, shots and catches ---------------------------

uint32_t le32At(const Bytes& b, size_t at) {
    return at + 4 <= b.size() ? b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24)
                              : 0;
}

// The room the dev servers seat the player in, at table 1, server seat 3 (bottom left).
constexpr uint32_t kDevRoomId = 1;
constexpr uint32_t kDevTableId = 1;
// A second player already seated at server seat 4 when the player arrives.
constexpr uint32_t kDevNeighbourId = 20002;

DevServers::Outcome enterRoom(DevServers&, const Received&) {
    Frame reply(44063);
    reply.u32(kDevRoomId).u32(kDevTableId);
    return {reply.build(), "44063 room " + std::to_string(kDevRoomId) + " table " + std::to_string(kDevTableId)};
}

DevServers::Outcome joinTable(DevServers&, const Received& r) {
    Frame reply(44002);
    reply.u32(10000).u32(10000);
    return {reply.build(), "44002 joined room " + std::to_string(le32At(r.payload, 0)) + " table " +
                               std::to_string(le32At(r.payload, 4))};
}

DevServers::Outcome tableSnapshot(DevServers& s, const Received&) {
    const DevPlayer& p = s.player();
    Frame reply(44046);
    reply.u32(kDevRoomId).u8(3).u16(0).u32(0).u32(10).u8(0).u16(static_cast<uint16_t>(kDevTableId)).u8(1).u8(0);
    reply.u8(1);  // one other player
    reply.u8(4).u32(kDevNeighbourId).u8(1).u8(0).u32(50000).u8(0).u32(10).u8(0).u8(1).zeros(3).u16(3).u16(10);
    terminatedText(reply, "neighbour").zeros(32 - 10);
    reply.u16(0);  // no scene fish alive
    return {reply.build(), "44046 seated user " + std::to_string(p.userId) + " at seat 3 beside user " +
                               std::to_string(kDevNeighbourId) + " at seat 4"};
}

DevServers::Outcome shot(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const uint32_t cost = le32At(r.payload, 0);
    p.gold = p.gold > cost ? p.gold - cost : 0;
    Frame reply(44004);
    reply.i32(static_cast<int32_t>(p.gold)).u16(p.levelRatio).u16(p.level).u32(le32At(r.payload, 5)).u8(0).u8(0);
    return {reply.build(), "44004 shot for " + std::to_string(cost) + ", gold " + std::to_string(p.gold)};
}

// Every fish hit is caught, each paying 10 times the shot (none while the room lets every hit miss).
DevServers::Outcome hitFish(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const size_t named = r.payload.size() >= 6 ? (r.payload.size() - 6) / 4 : 0;
    const size_t n = s.room().playerCatches ? named : 0;
    const uint32_t bullet = le32At(r.payload, 2);
    p.gold += static_cast<uint32_t>(100 * n);
    std::vector<uint32_t>& swimming = s.room().swimming;
    for (size_t i = 0; i < n; ++i) {
        swimming.erase(std::remove(swimming.begin(), swimming.end(), le32At(r.payload, 6 + 4 * i)), swimming.end());
    }
    Frame reply(44005);
    reply.u8(0).u32(p.gold).u16(p.levelRatio).u16(p.level).u32(bullet).u32(10).u8(0).u8(1).zeros(3);
    reply.u16(static_cast<uint16_t>(n));
    for (size_t i = 0; i < n; ++i) reply.u32(le32At(r.payload, 6 + 4 * i)).u16(10);
    reply.u16(0).i32(0);
    return {reply.build(), "44005 caught " + std::to_string(n) + " fish, gold " + std::to_string(p.gold)};
}

// The table's periodic requests: no new broadcasts (count 0), and a bullet check that leaves the
// player all the shots allowed.
constexpr uint32_t kDevShotsAllowed = 1000;

DevServers::Outcome broadcasts(DevServers&, const Received& r) {
    Frame reply(44053);
    reply.u8(0);
    return {reply.build(), "44053 no broadcasts after " + std::to_string(le32At(r.payload, 0))};
}

DevServers::Outcome bulletCheck(DevServers&, const Received&) {
    Frame reply(44097);
    reply.u32(kDevShotsAllowed).u32(kDevShotsAllowed);
    return {reply.build(), "44097 " + std::to_string(kDevShotsAllowed) + " shots left"};
}

// Four fish that swim in from the left edge over 20 s, each on its own line across the screen.
constexpr int kWaveFish = 4;
constexpr size_t kSwimmingKept = 64;

DevServers::Outcome fishWave(DevServers& s, const Received&) {
    DevServers::Room& room = s.room();
    Frame reply(45006);
    reply.u16(kWaveFish);
    std::string ids;
    for (int i = 0; i < kWaveFish; ++i) {
        const uint32_t id = room.nextFishId++;
        const int16_t y = static_cast<int16_t>(120 + 140 * i);
        reply.u32(id).u8(static_cast<uint8_t>(1 + id % 4)).u8(0).u16(static_cast<uint16_t>(300 * i));
        reply.u16(static_cast<uint16_t>(-100)).u16(static_cast<uint16_t>(y));
        reply.u16(400).u16(static_cast<uint16_t>(y + 80)).u16(800).u16(static_cast<uint16_t>(y - 80));
        reply.u16(1380).u16(static_cast<uint16_t>(y));
        reply.u16(0).zeros(4).u16(20000);
        room.swimming.push_back(id);
        ids += (i ? "," : "") + std::to_string(id);
    }
    // Fish nobody caught have swum away long since.
    if (room.swimming.size() > kSwimmingKept) {
        room.swimming.erase(room.swimming.begin(), room.swimming.end() - kSwimmingKept);
    }
    return {reply.build(), "45006 fish " + ids};
}

DevServers::Outcome neighbourShot(DevServers& s, const Received&) {
    DevServers::Room& room = s.room();
    const uint32_t bullet = ++room.neighbourBullet;
    room.neighbourGold = room.neighbourGold > 10 ? room.neighbourGold - 10 : 0;
    Frame reply(45001);
    reply.u8(4).u32(bullet).u32(10).u8(0).u32(0).u32(10).u16(10).u16(3).u8(0).u8(0);
    return {reply.build(), "45001 user " + std::to_string(kDevNeighbourId) + " shot bullet " + std::to_string(bullet)};
}

// The neighbour catches the oldest fish still swimming.
DevServers::Outcome neighbourCatch(DevServers& s, const Received&) {
    DevServers::Room& room = s.room();
    if (room.swimming.empty()) return {{}, "45002 nothing to catch"};
    const uint32_t fish = room.swimming.front();
    room.swimming.erase(room.swimming.begin());
    room.neighbourGold += 100;
    Frame reply(45002);
    reply.u8(4).u32(room.neighbourGold).u16(10).u16(3).u32(room.neighbourBullet).u32(10).u8(0).u8(1).zeros(3);
    reply.u16(1).u32(fish).u16(10);
    reply.u16(0).i32(0);
    return {reply.build(), "45002 user " + std::to_string(kDevNeighbourId) + " caught fish " + std::to_string(fish) +
                               ", gold " + std::to_string(room.neighbourGold)};
}

} // namespace

// Pushes that follow answers: a wave of fish every 4 s from half a second after the snapshot, the
// neighbour's shot after every third shot of the player and a catch after every sixth.
const std::vector<DevServers::Push>& DevServers::pushes() {
    static const std::vector<Push> table = {
        {Side::Hall, 44046, 1, 500, 4000, "fish wave", &fishWave},
        {Side::Hall, 44004, 3, 300, 0, "neighbour's shot", &neighbourShot},
        {Side::Hall, 44004, 6, 600, 0, "neighbour's catch", &neighbourCatch},
    };
    return table;
}

// The script table. Rows are matched by server and id; the request sizes are those the client
// sends (0: any size).
const std::vector<DevServers::Answer>& DevServers::answers() {
    static const std::vector<Answer> table = {
        {Side::Login, 112, 755, "quick login", &DevServers::quickLogin},
        {Side::Login, 103, 755, "account login", &DevServers::accountLogin},
        {Side::Login, 110, 15, "hall address", &DevServers::hallAddress},
        {Side::Hall, 40102, 168, "hall login", &DevServers::hallLogin},
        {Side::Hall, 44100, 14, "backpack list", &DevServers::backpackList},
        {Side::Hall, 44085, 14, "shop states", &DevServers::shopStates},
        {Side::Hall, 44078, 15, "lottery progress", &DevServers::lotteryProgress},
        {Side::Hall, 44107, 14, "sign-in state", &DevServers::signInState},
        {Side::Hall, 44063, 0, "room entry", &enterRoom},
        {Side::Hall, 44002, 22, "join table", &joinTable},
        {Side::Hall, 44046, 14, "table snapshot", &tableSnapshot},
        {Side::Hall, 44004, 0, "shot", &shot},
        {Side::Hall, 44005, 0, "hit fish", &hitFish},
        {Side::Hall, 44053, 18, "broadcasts", &broadcasts},
        {Side::Hall, 44097, 14, "bullet count check", &bulletCheck},
    };
    return table;
}

DevServers::DevServers(DevServersOptions options)
    : options_(std::move(options)),
      login_(options_.loginPort),
      hall_(options_.hallPort),
      pushTriggers_(pushes().size(), 0),
      pushGeneration_(pushes().size(), 0) {
    for (const Answer& answer : answers()) {
        const Answer* row = &answer;
        server(answer.side).on(answer.id).reply([this, row](const Received& r) {
            const std::string head = std::string(sideName(row->side)) + ": " + std::to_string(r.id) + " " +
                                     row->what + " (" + std::to_string(r.length) + " bytes)";
            if (row->requestSize != 0 && r.length != row->requestSize) {
                say(head + " not answered: " + std::to_string(row->requestSize) + " bytes expected");
                return Bytes();
            }
            Outcome outcome = row->make(*this, r);
            say(head + " -> " + outcome.note);
            const std::vector<Push>& rows = pushes();
            for (size_t k = 0; k < rows.size(); ++k) {
                if (rows[k].side != row->side || rows[k].after != row->id) continue;
                if (++pushTriggers_[k] % rows[k].every != 0) continue;
                schedule(&rows[k], r, rows[k].delayMs, ++pushGeneration_[k]);
            }
            return outcome.bytes;
        });
    }
    for (Side side : {Side::Login, Side::Hall}) {
        server(side).onAny().reply([this, side](const Received& r) {
            say(std::string(sideName(side)) + ": " + std::to_string(r.id) + " (" + std::to_string(r.length) +
                " bytes) not answered");
            return Bytes();
        });
    }
}

void DevServers::schedule(const Push* row, const Received& trigger, int64_t delayMs, int generation) {
    timers_.push_back({row, eng::Clock::nowMillis() + delayMs, trigger, generation});
}

void DevServers::runDuePushes() {
    const std::vector<Push>& rows = pushes();
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        const size_t k = static_cast<size_t>(it->row - rows.data());
        if ((it->row->repeatMs > 0 && pushGeneration_[k] != it->generation) || server(it->row->side).openClients() == 0) {
            it = timers_.erase(it);  // started afresh by a later trigger, or nobody to push to
        } else if (eng::Clock::nowMillis() >= it->dueMs) {
            due.push_back(*it);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Timer& t : due) {
        Outcome outcome = t.row->make(*this, t.trigger);
        say(std::string(sideName(t.row->side)) + ": push " + t.row->what + " -> " + outcome.note);
        if (!outcome.bytes.empty()) server(t.row->side).send(outcome.bytes);
        if (t.row->repeatMs > 0) schedule(t.row, t.trigger, t.row->repeatMs, t.generation);
    }
}

void DevServers::poll(int waitMs) {
    runDuePushes();
    login_.poll(waitMs);
    hall_.poll(0);
}

void DevServers::say(const std::string& line) const {
    if (options_.log) options_.log(line);
}

// A new key for every login, so that a hall login with the key of an earlier one is refused.
void DevServers::handOutSessionKey() {
    ++logins_;
    uint32_t x = options_.player.userId * 2654435761u + static_cast<uint32_t>(logins_) * 40503u + 1u;
    for (uint8_t& b : sessionKey_) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
}

// --- the login server ------------------------------------------------------------------------------

DevServers::Outcome DevServers::quickLogin(DevServers& s, const Received&) {
    s.handOutSessionKey();
    const DevPlayer& p = s.player();
    Frame reply(112);
    reply.user(p.userId).u32(0).u8(p.guest).bytes(s.sessionKey_.data(), s.sessionKey_.size());
    return {reply.build(), "112 user " + std::to_string(p.userId) + (p.guest ? " (guest)" : "") + ", new session key"};
}

DevServers::Outcome DevServers::accountLogin(DevServers& s, const Received& r) {
    // Any account and password are accepted; the account is the text at the start of the body.
    const size_t n = std::min<size_t>(64, r.payload.size());
    const auto* text = reinterpret_cast<const char*>(r.payload.data());
    const std::string account(text, strnlen(text, n));
    s.handOutSessionKey();
    const DevPlayer& p = s.player();
    Frame reply(103);
    reply.user(p.userId).u32(0).bytes(s.sessionKey_.data(), s.sessionKey_.size());
    return {reply.build(), "103 account \"" + account + "\" is user " + std::to_string(p.userId) + ", new session key"};
}

DevServers::Outcome DevServers::hallAddress(DevServers& s, const Received& r) {
    const std::string& address = s.options_.hallAddress;
    Frame reply(110);
    reply.user(r.userId).text(address, 16).u16(static_cast<uint16_t>(s.hallPort()));
    terminatedText(reply, address);
    return {reply.build(), "110 hall at " + address + ":" + std::to_string(s.hallPort())};
}

// --- the hall server -------------------------------------------------------------------------------

DevServers::Outcome DevServers::hallLogin(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    const bool keyMatches = s.logins_ > 0 && r.payload.size() >= 16 &&
                            std::equal(s.sessionKey_.begin(), s.sessionKey_.end(), r.payload.begin());
    if (r.userId != p.userId || !keyMatches) {
        Frame refused(40102);
        refused.user(r.userId).status(5001);
        return {refused.build(), std::string("40102 status 5001: ") +
                                     (r.userId != p.userId ? "unknown user " + std::to_string(r.userId)
                                                           : std::string("not the session key handed out"))};
    }
    Frame reply(40102);
    reply.user(p.userId)
        .text(p.nickName, 32)
        .u8(p.sexCode)
        .text(p.city, 32)
        .u8(p.userType)
        .u32(p.birthday)
        .u32(p.gold)
        .u32(p.diamonds)
        .u32(p.flowers)
        .u16(p.flowerPrice)
        .u32(p.eggs)
        .u16(p.eggPrice)
        .u16(p.levelRatio)
        .u16(p.level)
        .u8(p.ownAvatar)
        .u16(p.loginDays)
        .u8(p.dailyGifts)
        .u32(p.registerTime)
        .u32(p.lastLoginTime)
        .u16(p.lineId)
        .u32(p.newbeeRoomId)
        .u32(p.beginnerRoomId)
        .u32(p.middleRoomId)
        .u32(p.expertRoomId)
        .u16(p.friendRequests)
        .zeros(2)
        .u16(p.unreadMessages)
        .u32(p.recharge)
        .u32(p.vipRoomId)
        .u32(p.vipReliefGold)
        .u8(p.newPlayerGuideDue)
        .u16(p.giftPacksPending)
        .u8(p.reviewState)
        .u8(p.realNameDone)
        .u8(p.rejoinValue);
    return {reply.build(), "40102 user " + std::to_string(p.userId) + " \"" + p.nickName + "\" logged in, gold " +
                               std::to_string(p.gold)};
}

DevServers::Outcome DevServers::backpackList(DevServers& s, const Received& r) {
    const std::vector<DevBackpackItem>& items = s.player().backpack;
    const size_t n = std::min<size_t>(items.size(), 127);  // the count is one signed byte
    Frame reply(44100);
    reply.user(r.userId).zeros(12).u8(static_cast<uint8_t>(n)).zeros(4);
    for (size_t i = 0; i < n; ++i) {
        const DevBackpackItem& item = items[i];
        reply.u32(item.itemId).u32(item.remainingTime).u32(item.count).u8(item.maxLevel).u8(item.useLevel).zeros(2);
    }
    return {reply.build(), "44100 with " + std::to_string(n) + " items"};
}

DevServers::Outcome DevServers::shopStates(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    Frame reply(44085);
    reply.user(r.userId).text(std::to_string(p.goldShopState), 32).text(std::to_string(p.diamondShopState), 32);
    return {reply.build(), "44085 gold shop " + std::to_string(p.goldShopState) + ", diamond shop " +
                               std::to_string(p.diamondShopState)};
}

DevServers::Outcome DevServers::lotteryProgress(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    const uint8_t lottery = r.payload.empty() ? 0 : r.payload[0];
    Frame reply(44078);
    reply.user(r.userId).u8(lottery).u16(p.lotteryFish).u32(p.lotteryGold);
    return {reply.build(), "44078 lottery " + std::to_string(lottery) + ": fish " + std::to_string(p.lotteryFish) +
                               ", gold " + std::to_string(p.lotteryGold)};
}

DevServers::Outcome DevServers::signInState(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    uint8_t days[30] = {};
    int signedCount = 0;
    for (size_t d = 0; d < p.signedDays.size() && d < 30; ++d) {
        days[d] = p.signedDays[d] ? 1 : 0;
        signedCount += days[d];
    }
    Frame reply(44107);
    reply.user(r.userId).u8(p.signInGroup).u8(static_cast<uint8_t>(signedCount)).u8(p.signInToday);
    reply.bytes(days, sizeof days).u8(p.signInPrizeTaken);
    return {reply.build(), "44107 group " + std::to_string(p.signInGroup) + ", today day " +
                               std::to_string(p.signInToday) + ", " + std::to_string(signedCount) + " signed"};
}

} // namespace fh_test::fake
