#pragma once
// What the game sent, read back through the request's record, for tests that check a request:
//
//     const auto shot = fh_test::requestOf<NetCmd_Shot>(hall.last(44004));
//     EXPECT_EQ(shot.kind, NetCmd_Shot::kKindLaserRelease);
//
// The request must carry the record's id and read whole (no byte left over, none missing);
// otherwise the test fails there, naming the request, and the fields read so far are returned.
// Valid requests that a test sends itself are built from records too (wire::frameOf(record)).
#include "net/NetCmdHead.h"
#include "net/Wire.h"
#include "support/FakeServer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace fh_test {

// `r` read as the record `Record`.
template <class Record>
Record requestOf(const fake::Received& r) {
    Record rec;
    EXPECT_EQ(r.id, Record::kId) << "a request of another id";
    const bool read = wire::readBody(r.payload.data(), r.payload.size(), rec);
    EXPECT_TRUE(read && wire::bodySize(rec) == r.payload.size())
        << "request " << r.id << " of " << r.payload.size() << " bytes does not read whole as its record";
    return rec;
}

// A whole frame, header included, read as the record `Record`.
template <class Record>
Record requestOf(const fake::Bytes& frame) {
    fake::Received r;
    EXPECT_GE(frame.size(), NetCmdHead::kSize) << "no whole header";
    if (frame.size() < NetCmdHead::kSize) return Record();
    r.id = static_cast<uint16_t>(frame[4] | frame[5] << 8);
    r.payload.assign(frame.begin() + static_cast<std::ptrdiff_t>(NetCmdHead::kSize), frame.end());
    return requestOf<Record>(r);
}

} // namespace fh_test
