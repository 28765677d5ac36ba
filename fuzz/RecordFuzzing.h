#pragma once
// What the wire-level record targets share: the input's first byte picks a record of a list, the
// rest is a payload read through the record's own declaration. A payload that reads is written
// again and read back: the second frame must be the first byte for byte, so that no field is read
// one way and written another. No screen is involved, so each input costs only the reads.
#include "net/NetCmdHead.h"
#include "net/Wire.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace fuzzing {

template <class Record>
void roundTrip(const uint8_t* payload, size_t size) {
    Record first;
    if (!wire::readBody(payload, size, first)) return;
    const std::vector<uint8_t> frame = wire::frameOf(first);
    // A record read from a payload always fits a frame (a frame holds at most 16384 bytes).
    if (frame.size() < NetCmdHead::kSize) {
        if (size + NetCmdHead::kSize <= NetCmdHead::kMaxFrame) abort();
        return;
    }
    Record second;
    if (!wire::readBody(frame.data() + NetCmdHead::kSize, frame.size() - NetCmdHead::kSize, second)) abort();
    if (wire::frameOf(second) != frame) abort();
}

template <class... R>
void roundTripOne(wire::Records<R...>, size_t index, const uint8_t* payload, size_t size) {
    size_t i = 0;
    ((i++ == index ? roundTrip<R>(payload, size) : void()), ...);
}

template <class... R>
constexpr size_t countOf(wire::Records<R...>) {
    return sizeof...(R);
}

} // namespace fuzzing
