#pragma once
// Frames and bodies of declared message records, for tests that deliver messages or check what
// was sent:
//
//     NetCmd_PlayerLeave leave;
//     leave.seat = 3;
//     deliver(leave.kId, fh_test::bodyOf(leave));
//     EXPECT_EQ(hall.last(44004).raw, wire::frameOf(shot, kUser));
#include "net/NetCmdHead.h"
#include "net/Wire.h"

#include <cstdint>
#include <vector>

namespace fh_test {

// The payload a handler receives for `rec` (the frame without its header).
template <class Record>
std::vector<uint8_t> bodyOf(const Record& rec) {
    const std::vector<uint8_t> frame = wire::frameOf(uint16_t{0}, rec);
    return std::vector<uint8_t>(frame.begin() + NetCmdHead::kSize, frame.end());
}

} // namespace fh_test
