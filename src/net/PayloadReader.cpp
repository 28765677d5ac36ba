/*
 * Decodes a received payload through one bounds-checked cursor. The reads get their bytes from
 * take(), which alone moves pos_, and the first short read clears ok_ so that later ones fail too.
 * Callers can therefore read a run of fields and test ok() once.
 */
#include "net/PayloadReader.h"

#include "net/NetLog.h"

#include <cstring>

// Null data counts as empty, so reading a field fails instead of touching the pointer.
PayloadReader::PayloadReader(const void* data, size_t size)
    : data_(static_cast<const uint8_t*>(data)), size_(data ? size : 0) {}

PayloadReader::PayloadReader(const MsgParam& param)
    : PayloadReader(param.payload, param.payloadLen > 0 ? static_cast<size_t>(param.payloadLen) : 0) {}

const uint8_t* PayloadReader::take(size_t n) {
    // pos_ never exceeds size_, so the subtraction cannot wrap, whereas pos_ + n could. With 2
    // bytes left, take(4) fails, and a following take(1) fails as well.
    if (!ok_ || n > size_ - pos_) {
        ok_ = false;
        return nullptr;
    }
    const uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
}

uint8_t PayloadReader::u8() {
    const uint8_t* p = take(1);
    return p ? p[0] : 0;
}

uint16_t PayloadReader::u16() {
    const uint8_t* p = take(2);
    return p ? static_cast<uint16_t>(p[0] | (p[1] << 8)) : 0;
}

uint32_t PayloadReader::u32() {
    const uint8_t* p = take(4);
    if (!p) return 0;
    // Widened before shifting, since a top byte of 128 or more would not fit a signed int after <<
    // 24.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t PayloadReader::u64() {
    const uint8_t* p = take(8);
    if (!p) return 0;
    uint64_t v = 0;
    // Starts at the highest byte, so p[0] ends up lowest.
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

float PayloadReader::f32() {
    const uint32_t bits = u32();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double PayloadReader::f64() {
    const uint64_t bits = u64();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string PayloadReader::text(size_t fieldSize) {
    const uint8_t* p = take(fieldSize);
    if (!p) return std::string();
    const void* zero = std::memchr(p, 0, fieldSize);
    // A field filled to its end has no zero byte and yields all fieldSize characters.
    const size_t n = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - p) : fieldSize;
    return std::string(reinterpret_cast<const char*>(p), n);
}

bool PayloadReader::bytes(void* out, size_t n) {
    const uint8_t* p = take(n);
    if (!p) return false;
    if (n) std::memcpy(out, p, n);
    return true;
}

bool PayloadReader::skip(size_t n) { return take(n) != nullptr; }

size_t PayloadReader::checkCount(int64_t count, size_t recordSize) {
    if (!ok_ || count <= 0) return 0;
    const uint64_t n = static_cast<uint64_t>(count);
    const size_t left = size_ - pos_;
    // Every record takes at least one byte, so no count can outgrow the payload.
    if (recordSize == 0) recordSize = 1;
    // Dividing avoids an overflowing product. With 20 bytes left and 6-byte records, 20 / 6 is 3:
    // a count of 3 passes, 4 fails the reader.
    if (n > left / recordSize) {
        ok_ = false;
        return 0;
    }
    return static_cast<size_t>(n);
}

void logDroppedMessage(int msgId, int payloadLength) {
    NetLog::write("message %d dropped: its payload of %d bytes does not hold it", msgId, payloadLength);
}
