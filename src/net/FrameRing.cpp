/*
 * Moves bytes through a circular buffer described by head_ and count_. A writer fills freeSpace
 * and then calls commit, while copyOut releases bytes from the head.
 */
#include "net/FrameRing.h"

#include <cstring>

uint8_t* FrameRing::freeSpace(int* size) {
    const int start = freeStart();
    if (count_ == kCapacity) {
        *size = 0;
    } else if (start >= head_) {
        // Held bytes do not wrap: the free space runs to the end of the ring first.
        *size = kCapacity - start;
    } else {
        *size = kCapacity - count_;
    }
    return data_ + start;
}

void FrameRing::commit(int n) {
    if (n <= 0) return;
    count_ += n;
    if (count_ > kCapacity) count_ = kCapacity;
}

bool FrameRing::peekLength(uint32_t* length) const {
    if (count_ < 4) return false;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        v |= static_cast<uint32_t>(data_[(head_ + i) % kCapacity]) << (8 * i);
    }
    *length = v;
    return true;
}

void FrameRing::copyOut(uint8_t* out, int n) {
    // Needs n <= count_. Taking 100 bytes at head_ 65500 copies 36, then 64 from the ring's start.
    const int first = n < kCapacity - head_ ? n : kCapacity - head_;
    std::memcpy(out, data_ + head_, static_cast<size_t>(first));
    if (n > first) std::memcpy(out + first, data_, static_cast<size_t>(n - first));
    head_ = (head_ + n) % kCapacity;
    count_ -= n;
}

void FrameRing::wipe() {
    reset();
    std::memset(data_, 0, sizeof data_);
}
