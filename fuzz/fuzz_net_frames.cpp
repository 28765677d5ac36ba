// Random byte streams through the receive ring and its frame cutting, arriving in random pieces,
// and every frame's payload through the payload reader driven by a random script.
#include "net/FrameRing.h"
#include "net/NetCmdHead.h"
#include "net/PayloadReader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Reads the payload with operations chosen by `script`, as a handler with a wrong idea of the
// layout would; the reader must stay inside the payload whatever is asked.
void readWithScript(const uint8_t* payload, size_t size, const uint8_t* script, size_t scriptSize) {
    PayloadReader r(payload, size);
    for (size_t i = 0; i < scriptSize && r.ok(); ++i) {
        const uint8_t op = script[i];
        const size_t arg = static_cast<size_t>(op >> 4) * 37;
        switch (op % 13) {
        case 0: r.u8(); break;
        case 1: r.u16(); break;
        case 2: r.u32(); break;
        case 3: r.i32(); break;
        case 4: r.u64(); break;
        case 5: r.f32(); break;
        case 6: r.f64(); break;
        case 7: r.text(arg); break;
        case 8: r.skip(arg); break;
        case 9: {
            uint8_t out[16 * 37];
            r.bytes(out, arg);
            break;
        }
        case 10: {
            const size_t n = r.count16(op & 7);
            for (size_t k = 0; k < n && r.ok(); ++k) r.skip(op & 7);
            break;
        }
        case 11: r.checkCount(-static_cast<int64_t>(arg), 4); break;
        default: {
            const size_t n = r.count32(arg);
            for (size_t k = 0; k < n && r.ok(); ++k) r.skip(arg ? arg : 1);
            break;
        }
        }
        if (r.remaining() > size || r.offset() > size) abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FrameRing ring;
    static uint8_t frame[NetCmdHead::kMaxFrame];
    ring.reset();

    size_t pos = 0;
    // Each piece: one byte giving its size, then that many bytes of stream.
    auto fill = [&] {
        if (pos >= size) return;
        size_t piece = (static_cast<size_t>(data[pos++]) + 1) * 29;
        int room = 0;
        uint8_t* dst = ring.freeSpace(&room);
        if (piece > static_cast<size_t>(room)) piece = static_cast<size_t>(room);
        if (piece > size - pos) piece = size - pos;
        std::memcpy(dst, data + pos, piece);
        ring.commit(static_cast<int>(piece));
        pos += piece;
    };

    while (true) {
        int length = 0;
        const FrameRing::Take took = ring.next(frame, sizeof frame, &length, fill);
        if (ring.count() < 0 || ring.count() > FrameRing::kCapacity) abort();
        if (took == FrameRing::Take::kBroken) break;
        if (took == FrameRing::Take::kNone) {
            if (pos >= size) break;
            continue;
        }
        if (length < 0 || length > NetCmdHead::kMaxFrame) abort();
        if (length < NetCmdHead::kSize) break; // the client drops such a stream
        const NetCmdHead head = NetCmdHead::read(frame);
        if (head.length != static_cast<uint32_t>(length)) abort();
        readWithScript(frame + NetCmdHead::kSize, static_cast<size_t>(length - NetCmdHead::kSize),
                       frame + NetCmdHead::kSize, static_cast<size_t>(length - NetCmdHead::kSize));
    }
    return 0;
}
