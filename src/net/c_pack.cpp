/*
 * Appends and patches share put(), where only an append that fits moves the cursor; a refused one
 * marks the frame until the next begin().
 */
#include "net/c_pack.h"

#include <cstring>

void c_pack::begin(std::nullptr_t) { begin(buffer_, kBufferSize); }

void c_pack::begin(char* buffer, int capacity) {
    // The fallback leaves the caller's buffer untouched, so the frame is then found only through
    // getData().
    if (!buffer || capacity < 4) {
        buffer = buffer_;
        capacity = kBufferSize;
    }
    target_ = buffer;
    capacity_ = capacity;
    cursor_ = 4; // just past the length word
    overflowed_ = false;
}

int c_pack::put(const void* bytes, int size, int offset) {
    if (offset == 0) {
        // Subtracting avoids the int overflow that cursor_ + size could hit.
        if (size < 0 || size > capacity_ - cursor_) {
            overflowed_ = true;
            return -1;
        }
        if (size > 0) std::memcpy(target_ + cursor_, bytes, static_cast<size_t>(size));
        cursor_ += size;
        return 0;
    }
    // A refused patch leaves overflowed_ alone; at cursor 14 a u32 fits at offset 10, not 11.
    if (offset < 0 || offset > cursor_ - size) return -1;
    std::memcpy(target_ + offset, bytes, static_cast<size_t>(size));
    return 0;
}

int c_pack::pack(unsigned short value, int offset) {
    const uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    return put(b, 2, offset);
}

int c_pack::pack(unsigned int value, int offset) {
    uint8_t b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(value >> (8 * i));
    return put(b, 4, offset);
}

int c_pack::pack(unsigned char value, int offset) { return put(&value, 1, offset); }

int c_pack::pack(const char* bytes, int length) {
    if (!bytes && length > 0) return -1;
    return put(bytes, length, 0);
}

int c_pack::end(int length) {
    const uint32_t v = static_cast<uint32_t>(length != 0 ? length : cursor_);
    for (int i = 0; i < 4; ++i) target_[i] = static_cast<char>(v >> (8 * i));
    // The length word is written even after an overflow; only the result tells.
    return overflowed_ ? -1 : static_cast<int>(v);
}
