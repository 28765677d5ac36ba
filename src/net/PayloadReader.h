#pragma once
// The bounded little-endian reader that every message handler reads a received payload with.
//
// A cursor plus the bytes left. Every read checks that its bytes are there; a read that does not
// fit returns 0 (or an empty text), consumes nothing and sets a sticky failure flag, so a parse
// step can read all its fields and check ok() once at the end. Counts are checked against the
// bytes left before anything is sized by them.
//
// Message records are declared once and read through it by net/Wire.h.
#include "net/MsgParam.h"

#include <cstddef>
#include <cstdint>
#include <string>

class PayloadReader {
public:
    PayloadReader(const void* data, size_t size);
    explicit PayloadReader(const MsgParam& param);

    uint8_t u8();
    uint16_t u16();
    int16_t i16() { return static_cast<int16_t>(u16()); }
    uint32_t u32();
    int32_t i32() { return static_cast<int32_t>(u32()); }
    uint64_t u64();
    int64_t i64() { return static_cast<int64_t>(u64()); }
    float f32();
    double f64();
    bool boolean() { return u8() != 0; }

    // A fixed text field of `fieldSize` bytes: the text runs to the first zero byte or to the
    // field's end; the whole field is consumed.
    std::string text(size_t fieldSize);
    // Copies `n` raw bytes; false (and nothing copied) when they are not all there.
    bool bytes(void* out, size_t n);
    bool skip(size_t n);

    // Counts that size what follows: a count read as u8/u16/u32/i32 (negative counts as 0) is
    // returned when count * recordSize bytes are left, otherwise the reader fails and 0 comes back.
    // A record size of 0 (records of varying size) is checked as one byte per record.
    size_t count8(size_t recordSize) { return checkCount(u8(), recordSize); }
    size_t count16(size_t recordSize) { return checkCount(u16(), recordSize); }
    size_t count32(size_t recordSize) { return checkCount(u32(), recordSize); }
    size_t countI32(size_t recordSize) { return checkCount(i32(), recordSize); }
    // The same check for a count read some other way.
    size_t checkCount(int64_t count, size_t recordSize);

    size_t remaining() const { return ok_ ? size_ - pos_ : 0; }
    size_t offset() const { return pos_; }
    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Marks the payload as unusable (a field out of its range, for example).
    void fail() { ok_ = false; }

private:
    const uint8_t* take(size_t n);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// Logs one line for a payload that does not hold what its message must carry.
void logDroppedMessage(int msgId, int payloadLength);
