/*
 * Reads the table's server payloads field by field through the shared PayloadReader. The order,
 * width and signedness of the reads are the wire layout, so reordering two lines shifts the fields
 * after them. Failure is kept in the reader, so a parse runs to its end and reports once through
 * ok(). Use a record's fields only after parse returned true.
 */
#include "fishing/table/TableMessages.h"

namespace {

// A server seat byte; anything outside 1..4 fails the record.
int readSeat(PayloadReader& r) {
    // The byte is read as signed, so 0xFF becomes -1 and fails the lower bound.
    const int seat = static_cast<int8_t>(r.u8());
    if (r.ok() && (seat < 1 || seat > 4)) r.fail();
    return seat;
}

} // namespace

bool NetCmd_ShotReply::parse(PayloadReader& r) {
    shotValue = r.i32();
    levelRatio = r.u16();
    level = r.u16();
    bulletId = r.u32();
    r.skip(1);
    energy = r.u8();
    return r.ok();
}

bool NetCmd_ShotCannonRecord::parse(PayloadReader& r) {
    cannonType = r.u16();
    extra = r.u8();
    // Two bytes here, while the shot and catch records carry itemLevel in one.
    itemLevel = r.u16();
    return r.ok();
}

bool NetCmd_PlayerSitDown::parse(PayloadReader& r) {
    seat = readSeat(r);
    userId = r.u32();
    sexCode = static_cast<int8_t>(r.u8());
    hasHeadIcon = static_cast<int8_t>(r.u8());
    gold = r.u32();
    userType = static_cast<int8_t>(r.u8());
    cannonLevel = r.u32();
    // Level comes before levelRatio here, the reverse of the other records.
    level = r.u16();
    levelRatio = r.u16();
    nickName = r.text(32);
    matchScore = r.u32();
    return r.ok();
}

bool NetCmd_PlayerLeave::parse(PayloadReader& r) {
    seat = readSeat(r);
    userId = r.u32();
    return r.ok();
}

bool NetCmd_OtherShot::parse(PayloadReader& r) {
    seat = readSeat(r);
    bulletId = r.u32();
    cannonLevel = r.u32();
    kind = static_cast<int8_t>(r.u8());
    target = r.u32();
    shotValue = r.u32();
    levelRatio = r.u16();
    level = r.u16();
    itemLevel = r.u8();
    energy = r.u8();
    return r.ok();
}

bool CatchRecord::parse(PayloadReader& r, bool withSeat) {
    if (withSeat) {
        seat = readSeat(r);
    } else {
        // The byte is still consumed, so both forms share the offsets that follow; seat keeps its
        // value.
        r.skip(1);
    }
    gold = r.u32();
    levelRatio = r.u16();
    level = r.u16();
    bulletId = r.u32();
    shotLevel = r.u32();
    kind = static_cast<int8_t>(r.u8());
    itemLevel = r.u8();
    r.skip(3);
    // n caught entries of 6 bytes; a negative count counts as 0.
    const size_t n = r.checkCount(r.i16(), 6);
    caught.clear();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t id = r.u32();
        caught.push_back({id, r.i16()});
    }
    // Each drop takes 4 + 4 + 2 = 10 bytes. This count follows the caught entries, so its offset
    // varies: with two of them it starts 12 bytes later than with none.
    const size_t m = r.count16(10);
    drops.clear();
    for (size_t j = 0; j < m; ++j) {
        const uint32_t fish = r.u32();
        const uint32_t item = r.u32();
        drops.push_back({fish, item, r.u16()});
    }
    score = r.i32();
    return r.ok();
}

bool NetCmd_AddFish::parse(PayloadReader& r) {
    // The 32 bytes include the four skipped below; a changed field must change this size too.
    const size_t n = r.checkCount(r.i16(), 32);
    fish.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        Fish f{};
        f.fishId = r.u32();
        f.fishType = r.u8();
        f.attachType = r.u8();
        f.delayMs = r.i16();
        f.startX = r.i16();
        f.startY = r.i16();
        f.p1x = r.i16();
        f.p1y = r.i16();
        f.p2x = r.i16();
        f.p2y = r.i16();
        f.p3x = r.i16();
        f.p3y = r.i16();
        f.lineId = r.i16();
        r.skip(4);
        f.durationMs = r.u16();
        fish.push_back(f);
    }
    return r.ok();
}

bool NetCmd_SwitchScene::parse(PayloadReader& r) {
    sceneId = r.u16();
    return r.ok();
}
