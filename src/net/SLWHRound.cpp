/*
 * Converts seat rows and round results between wire bytes and structs. Both come as tables whose
 * row size is named in the message, so readers step by that size and decode only the fields they
 * know. Seats are cut from an already decoded reply, while SLWHResult walks raw bytes with a
 * PayloadReader. The write functions produce the same layouts, so a change to one side needs the
 * other changed too.
 */
#include "net/SLWHRound.h"

#include "net/NetCmdHead.h"
#include "net/Wire.h"

namespace {

// Reads `count` records of `stride` bytes, each at least the record's own size.
template <class R>
bool readStrided(PayloadReader& r, size_t count, size_t stride, std::vector<R>& out) {
    out.clear();
    // An empty table passes whatever its stride, even 0.
    if (count == 0) return r.ok();
    if (stride < wire::minimumSize<R>()) return false;
    // Checked before reserve, so a large count cannot claim memory that the payload does not back.
    const size_t n = r.checkCount(static_cast<int64_t>(count), stride);
    if (!r.ok()) return false;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        uint8_t row[256] = {};
        const size_t own = wire::minimumSize<R>();
        if (!r.bytes(row, own)) return false;
        // Steps over fields beyond the known ones: with 8 known bytes and a stride of 12, 8 are
        // decoded and 4 skipped.
        r.skip(stride - own);
        out.emplace_back();
        if (!wire::readBody(row, own, out.back())) return false;
    }
    return r.ok();
}

// Borrows the frame encoder under a dummy id 0 and strips the header, leaving just the record's
// fields. An empty frame appends nothing.
template <class R>
void append(std::vector<uint8_t>& out, const R& rec) {
    const std::vector<uint8_t> frame = wire::frameOf(uint16_t{0}, rec);
    if (frame.size() > static_cast<size_t>(NetCmdHead::kSize))
        out.insert(out.end(), frame.begin() + NetCmdHead::kSize, frame.end());
}

void appendU16(std::vector<uint8_t>& out, uint16_t x) {
    out.push_back(static_cast<uint8_t>(x));
    out.push_back(static_cast<uint8_t>(x >> 8));
}

void appendU32(std::vector<uint8_t>& out, uint32_t x) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

} // namespace

// Use out only when this returns true: a row that fails to decode leaves the earlier seats in it.
bool slwhSplitSeats(const NetCmd_SLWHEnterReply& reply, std::vector<SLWHSeat>& out) {
    out.clear();
    if (reply.seatCount == 0) return true;
    const size_t rowSize = reply.seatRowSize;
    if (rowSize < SLWHSeatRow::kSize) return false;
    // Three rows of 108 bytes need 324; bytes beyond that are ignored.
    if (static_cast<size_t>(reply.seatCount) * rowSize > reply.seatRows.size()) return false;
    for (size_t i = 0; i < reply.seatCount; ++i) {
        const uint8_t* row = reply.seatRows.data() + i * rowSize;
        SLWHSeat seat;
        if (!wire::readBody(row, SLWHSeatRow::kSize, seat.row)) return false;
        // A row of 108 holds the 48-byte player block and 60 bytes of bets. Any size between
        // leaves hasBets false and the bets zero.
        if (rowSize >= SLWHSeatRow::kSize + SLWHSeatRowBets::kSize) {
            SLWHSeatRowBets bets;
            seat.hasBets = wire::readBody(row + SLWHSeatRow::kSize, SLWHSeatRowBets::kSize, bets);
            seat.bets = bets.bets;
        }
        out.push_back(seat);
    }
    return true;
}

void slwhWriteSeats(const std::vector<SLWHSeat>& seats, uint16_t rowSize, NetCmd_SLWHEnterReply& reply) {
    reply.seatCount = static_cast<uint8_t>(seats.size());
    reply.seatRowSize = rowSize;
    reply.seatRows.clear();
    for (const SLWHSeat& seat : seats) {
        std::vector<uint8_t> row;
        append(row, seat.row);
        SLWHSeatRowBets bets;
        bets.bets = seat.bets;
        append(row, bets);
        // The row is built with its bets and then fitted: 48 cuts them off, 108 keeps them.
        row.resize(rowSize, 0);
        reply.seatRows.insert(reply.seatRows.end(), row.begin(), row.end());
    }
}

// Fields are filled as they are read, so a false return can leave the result partly overwritten.
// The order must match write().
bool SLWHResult::read(const std::vector<uint8_t>& rest) {
    PayloadReader r(rest.data(), rest.size());
    kind = r.u8();
    side = r.u8();
    jackpot = r.u32();
    const uint16_t count = r.u16();
    const uint16_t entrySize = r.u16();
    if (!r.ok() || !readStrided(r, count, entrySize, entries)) return false;
    const uint16_t rows = r.u16();
    const uint16_t rowSize = r.u16();
    if (!r.ok() || !readStrided(r, rows, rowSize, settlements)) return false;
    // The bets follow both tables, so their position depends on each stride being honoured.
    // Missing bytes read as 0 and are caught by the final ok().
    for (uint32_t& b : myBets) b = r.u32();
    for (uint32_t& b : tableBets) b = r.u32();
    return r.ok();
}

std::vector<uint8_t> SLWHResult::write() const {
    std::vector<uint8_t> out;
    out.push_back(kind);
    out.push_back(side);
    appendU32(out, jackpot);
    appendU16(out, static_cast<uint16_t>(entries.size()));
    // The entry size is written along with the count because read() takes its stride from the
    // message.
    appendU16(out, static_cast<uint16_t>(SLWHResultEntry::kSize));
    for (const SLWHResultEntry& e : entries) append(out, e);
    appendU16(out, static_cast<uint16_t>(settlements.size()));
    appendU16(out, static_cast<uint16_t>(SLWHSettleRow::kSize));
    for (const SLWHSettleRow& s : settlements) append(out, s);
    for (uint32_t b : myBets) appendU32(out, b);
    for (uint32_t b : tableBets) appendU32(out, b);
    return out;
}
