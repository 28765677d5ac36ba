#pragma once
// The receive ring of one connection: a fixed 64 KiB circular buffer of received bytes that are
// not consumed yet, and the cutting of that byte stream into length-prefixed frames. The socket
// fills it; `next` takes one whole frame out at a time. Kept apart from the socket so that the
// framing can be exercised (and fuzzed) without one.
#include <cstdint>

class FrameRing {
public:
    static constexpr int kCapacity = 65536;

    enum class Take {
        kNone,   // no complete frame yet
        kFrame,  // one frame copied out
        kBroken, // the length field cannot start a frame: the stream is unusable
    };

    int count() const { return count_; }
    int head() const { return head_; }
    bool isFull() const { return count_ == kCapacity; }
    int freeStart() const { return (head_ + count_) % kCapacity; }

    // The contiguous free space that starts at the free start: up to the ring's end, or up to the
    // head when the free space wraps. Its size is 0 when the ring is full.
    uint8_t* freeSpace(int* size);
    // Accounts for `n` bytes written into freeSpace().
    void commit(int n);

    // The little-endian u32 length field at the head; false with fewer than 4 bytes held.
    bool peekLength(uint32_t* length) const;

    // Takes one frame into `out` (capacity `capacity`). `fill` is called (with no arguments) to
    // add bytes when too few are held, at most once per stage, like a socket read. A length field
    // above NetCmdHead::kMaxFrame, or one that would not fit in `capacity`, is kBroken and nothing
    // is taken. A frame shorter than the header is delivered as it is: the caller rejects it.
    template <class Fill>
    Take next(uint8_t* out, int capacity, int* outLength, Fill&& fill);

    // Forgets every held byte (counters only, or the bytes too).
    void reset() { count_ = head_ = 0; }
    void wipe();

private:
    void copyOut(uint8_t* out, int n);

    uint8_t data_[kCapacity] = {};
    int count_ = 0;
    int head_ = 0;
};

template <class Fill>
FrameRing::Take FrameRing::next(uint8_t* out, int capacity, int* outLength, Fill&& fill) {
    constexpr uint32_t kMaxFrame = 16384;
    if (count_ < 4) {
        fill();
        if (count_ < 4) return Take::kNone;
    }
    uint32_t length = 0;
    peekLength(&length);
    if (length > kMaxFrame || length > static_cast<uint32_t>(capacity)) return Take::kBroken;
    if (static_cast<uint32_t>(count_) < length) {
        fill();
        if (static_cast<uint32_t>(count_) < length) return Take::kNone;
    }
    copyOut(out, static_cast<int>(length));
    *outLength = static_cast<int>(length);
    return Take::kFrame;
}
