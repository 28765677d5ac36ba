#include "support/DevServers.h"

#include <algorithm>
#include <cstring>

namespace fake {

namespace {

// A NUL-terminated text of its own length.
Frame& terminatedText(Frame& f, const std::string& s) { return f.text(s, s.size() + 1); }

} // namespace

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
    };
    return table;
}

DevServers::DevServers(DevServersOptions options)
    : options_(std::move(options)), login_(options_.loginPort), hall_(options_.hallPort) {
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

void DevServers::poll(int waitMs) {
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

} // namespace fake
