#pragma once
// Builds one frame field by field, little-endian: begin, u16 message id, u32 user id, u32 status,
// the body, then end(0) writes the total length at offset 0. The shot and hit reports of the
// fishing table use it; most senders fill a fixed record instead.
//
// Appends never run past the target: an append that would not fit writes nothing, returns -1 and
// marks the frame as overflowed, so that end() reports it and the caller does not send it.
#include <cstddef>
#include <cstdint>

class c_pack {
public:
    static constexpr int kBufferSize = 6144;

    // Starts a frame in the own 6144-byte buffer.
    void begin(std::nullptr_t = nullptr);
    // Starts a frame in a caller's buffer of `capacity` bytes.
    void begin(char* buffer, int capacity);

    // offset 0 appends at the cursor; a non-zero offset overwrites the value there, allowed only
    // within the part already written (offset + size <= cursor). 0 on success, -1 when refused.
    int pack(unsigned short value, int offset);
    int pack(unsigned int value, int offset);
    int pack(unsigned char value, int offset);
    // Appends `length` raw bytes. 0 on success, -1 when they do not fit.
    int pack(const char* bytes, int length);

    // Writes `length`, or the cursor when it is 0, as the u32 at offset 0. Returns the length
    // written, or -1 when an append of this frame was refused (the frame is incomplete).
    int end(int length);

    char* getData() { return target_; }
    const char* getData() const { return target_; }
    int getCursor() const { return cursor_; }
    bool isOverflowed() const { return overflowed_; }

private:
    int put(const void* bytes, int size, int offset);

    // Every byte of a frame is written before it is read, so the own buffer is not cleared (a
    // record written into a caller's buffer would otherwise clear 6 KB for nothing).
    char buffer_[kBufferSize];
    char* target_ = buffer_;
    int capacity_ = kBufferSize;
    int cursor_ = 0;
    bool overflowed_ = false;
};
