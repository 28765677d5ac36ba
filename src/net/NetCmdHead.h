#pragma once
// The 14-byte header that starts every frame in both directions, and the little-endian helpers
// the framing code uses to read and write it. Records are packed structs laid out exactly as on
// the wire; the targets we build for (Linux desktop, Android ARM) are little-endian, so a packed
// struct of native integers is the wire format itself.
#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "wire records are packed little-endian structs");

namespace netle {

inline uint16_t readU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t readU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
inline uint64_t readU64(const uint8_t* p) {
    return static_cast<uint64_t>(readU32(p)) | (static_cast<uint64_t>(readU32(p + 4)) << 32);
}
inline void writeU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void writeU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace netle

#pragma pack(push, 1)
struct NetCmdHead {
    static constexpr int kSize = 14;
    // The largest frame either side may send, header included.
    static constexpr int kMaxFrame = 16384;

    uint32_t length; // whole frame, header included
    uint16_t msgId;
    uint32_t userId; // requests: the sender's user id
    uint32_t status; // requests: 0; replies: 0 success, anything else an error code

    // Fills the header of an outgoing record of `frameLength` bytes.
    void fill(uint16_t id, uint32_t user, uint32_t frameLength) {
        length = frameLength;
        msgId = id;
        userId = user;
        status = 0;
    }

    // Decodes a header from at least kSize bytes.
    static NetCmdHead read(const uint8_t* p) {
        NetCmdHead h;
        h.length = netle::readU32(p);
        h.msgId = netle::readU16(p + 4);
        h.userId = netle::readU32(p + 6);
        h.status = netle::readU32(p + 10);
        return h;
    }
};
#pragma pack(pop)

static_assert(sizeof(NetCmdHead) == NetCmdHead::kSize, "the header is 14 bytes on the wire");
