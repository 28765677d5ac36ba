// The bounded payload reader that every message handler uses.
#include "net/PayloadReader.h"

#include "net/NetLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(PayloadReader, ReadsLittleEndianFieldsInOrder) {
    const std::vector<uint8_t> bytes = {
        0x7F,                                           // u8
        0x34, 0x12,                                     // u16
        0x78, 0x56, 0x34, 0x12,                         // u32
        0xFE, 0xFF, 0xFF, 0xFF,                         // i32 -2
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, // u64
        0x00, 0x00, 0xC0, 0x3F,                         // f32 1.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0, // f64 -2.5
    };
    PayloadReader r(bytes.data(), bytes.size());
    EXPECT_EQ(r.u8(), 0x7F);
    EXPECT_EQ(r.u16(), 0x1234);
    EXPECT_EQ(r.u32(), 0x12345678u);
    EXPECT_EQ(r.i32(), -2);
    EXPECT_EQ(r.u64(), 0x0102030405060708ull);
    EXPECT_EQ(r.f32(), 1.5f);
    EXPECT_EQ(r.f64(), -2.5);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(PayloadReader, ShortReadFailsStickyAndConsumesNothing) {
    const std::vector<uint8_t> bytes = {1, 2, 3};
    PayloadReader r(bytes.data(), bytes.size());
    EXPECT_EQ(r.u16(), 0x0201);
    EXPECT_EQ(r.u32(), 0u); // 1 byte left
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.offset(), 2u);
    // Once failed, even a read that would fit gives nothing.
    EXPECT_EQ(r.u8(), 0);
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(r.text(1), "");
}

TEST(PayloadReader, FixedTextsEndAtZeroOrAtTheFieldsEnd) {
    const std::vector<uint8_t> bytes = {'a', 'b', 0, 'z', 'c', 'd', 'e', 'f', 9};
    PayloadReader r(bytes.data(), bytes.size());
    EXPECT_EQ(r.text(4), "ab");   // the bytes after the zero belong to the field too
    EXPECT_EQ(r.text(4), "cdef"); // no zero at all: the whole field
    EXPECT_EQ(r.u8(), 9);
    EXPECT_EQ(r.text(1), "");
    EXPECT_FALSE(r.ok());
}

TEST(PayloadReader, CountsAreCheckedAgainstTheBytesLeft) {
    struct Case {
        std::vector<uint8_t> bytes; // a u16 count, then records of 4 bytes
        size_t count;
        bool ok;
    };
    const Case cases[] = {
        {{2, 0, 1, 1, 1, 1, 2, 2, 2, 2}, 2, true},
        {{3, 0, 1, 1, 1, 1, 2, 2, 2, 2}, 0, false}, // one record short
        {{0, 0}, 0, true},
        {{0xFF, 0xFF}, 0, false}, // a huge count with nothing behind it
    };
    for (const Case& c : cases) {
        PayloadReader r(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(r.count16(4), c.count);
        EXPECT_EQ(r.ok(), c.ok);
    }

    // A negative count is no records, not a failure; a count too big for its type cannot wrap.
    const std::vector<uint8_t> negative = {0xFF, 0xFF, 0xFF, 0xFF};
    PayloadReader n(negative.data(), negative.size());
    EXPECT_EQ(n.countI32(8), 0u);
    EXPECT_TRUE(n.ok());
    PayloadReader big(negative.data(), negative.size());
    EXPECT_EQ(big.count32(0x40000000), 0u);
    EXPECT_FALSE(big.ok());
    PayloadReader zeroSize(negative.data(), negative.size());
    EXPECT_EQ(zeroSize.checkCount(5, 0), 0u); // records of unknown size still take a byte each
    EXPECT_FALSE(zeroSize.ok());
}

TEST(PayloadReader, SkipAndBytesStayInBounds) {
    const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};
    PayloadReader r(bytes.data(), bytes.size());
    EXPECT_TRUE(r.skip(2));
    uint8_t out[3] = {};
    EXPECT_TRUE(r.bytes(out, 3));
    EXPECT_EQ(out[2], 5);
    EXPECT_FALSE(r.skip(1));
    PayloadReader empty(nullptr, 10); // no bytes behind the pointer: nothing to read
    EXPECT_EQ(empty.remaining(), 0u);
    EXPECT_EQ(empty.u8(), 0);
    EXPECT_FALSE(empty.ok());
}

} // namespace
