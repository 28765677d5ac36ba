// The frame builder: the header layout, offset writes inside the written part, and refusing to
// write past its buffer.
#include "net/c_pack.h"

#include "net/NetCmdHead.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> bytesOf(const c_pack& p) {
    const auto* d = reinterpret_cast<const uint8_t*>(p.getData());
    return std::vector<uint8_t>(d, d + p.getCursor());
}

TEST(CPack, BuildsAHeaderAndBodyLittleEndian) {
    c_pack p;
    p.begin(nullptr);
    EXPECT_EQ(p.getCursor(), 4);
    p.pack(static_cast<unsigned short>(44004), 0);
    p.pack(static_cast<unsigned int>(0x01020304), 0);
    p.pack(0u, 0);
    EXPECT_EQ(p.getCursor(), 14);
    p.pack(static_cast<unsigned char>(0xAB), 0);
    p.pack("xyz", 3);
    EXPECT_EQ(p.end(0), 18);

    const std::vector<uint8_t> expect = {18, 0, 0, 0, 0xE4, 0xAB, 4, 3, 2, 1, 0, 0, 0, 0, 0xAB, 'x', 'y', 'z'};
    EXPECT_EQ(bytesOf(p), expect);
    const NetCmdHead h = NetCmdHead::read(reinterpret_cast<const uint8_t*>(p.getData()));
    // Copies: the packed fields are unaligned.
    EXPECT_EQ(uint32_t{h.length}, 18u);
    EXPECT_EQ(uint16_t{h.msgId}, 44004);
    EXPECT_EQ(uint32_t{h.userId}, 0x01020304u);
}

TEST(CPack, OffsetWritesOnlyInsideTheWrittenPart) {
    struct Case {
        int cursorBefore; // bytes written before the offset write
        int offset;
        int result;
    };
    const Case cases[] = {
        {14, 10, 0},  // a u32 at 10 ends at 14: inside
        {12, 10, -1}, // ends at 14, past a cursor of 12
        {14, 11, -1},
        {18, 14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        c_pack p;
        p.begin(nullptr);
        p.pack(static_cast<unsigned short>(1), 0);
        while (p.getCursor() < c.cursorBefore) p.pack(static_cast<unsigned short>(0), 0);
        ASSERT_EQ(p.getCursor(), c.cursorBefore);
        const std::vector<uint8_t> before = bytesOf(p);
        EXPECT_EQ(p.pack(0xDDCCBBAAu, c.offset), c.result);
        EXPECT_EQ(p.getCursor(), c.cursorBefore);
        if (c.result == 0) {
            EXPECT_EQ(static_cast<uint8_t>(p.getData()[c.offset]), 0xAA);
        } else {
            EXPECT_EQ(bytesOf(p), before);
        }
    }
}

TEST(CPack, RefusesToWritePastItsBuffer) {
    c_pack p;
    p.begin(nullptr);
    std::vector<char> body(c_pack::kBufferSize - 4 - 2, 'b');
    EXPECT_EQ(p.pack(body.data(), static_cast<int>(body.size())), 0);
    EXPECT_EQ(p.pack(static_cast<unsigned short>(7), 0), 0); // exactly full
    EXPECT_EQ(p.getCursor(), c_pack::kBufferSize);
    EXPECT_EQ(p.pack(static_cast<unsigned char>(1), 0), -1);
    EXPECT_EQ(p.pack(1u, 0), -1);
    EXPECT_EQ(p.getCursor(), c_pack::kBufferSize);
    EXPECT_TRUE(p.isOverflowed());
    // The frame is incomplete: end says so, and the next begin starts clean.
    EXPECT_EQ(p.end(0), -1);
    p.begin(nullptr);
    EXPECT_FALSE(p.isOverflowed());
}

TEST(CPack, CallersBufferIsBoundedByItsCapacity) {
    char guard[32];
    std::memset(guard, 0x5A, sizeof guard);
    c_pack p;
    p.begin(guard, 16);
    p.pack(static_cast<unsigned short>(1), 0);
    p.pack(2u, 0);
    p.pack(3u, 0);
    EXPECT_EQ(p.pack(static_cast<unsigned short>(4), 0), 0); // 16 bytes: full
    EXPECT_EQ(p.pack(static_cast<unsigned char>(5), 0), -1);
    EXPECT_EQ(static_cast<unsigned char>(guard[16]), 0x5A);
    EXPECT_EQ(p.end(0), -1);
    EXPECT_EQ(guard[0], 16);
}

} // namespace
