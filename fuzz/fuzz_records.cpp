// Random payloads through every listed message record (fh_test::AllRecords): the first byte picks
// the record, the rest is its payload in a buffer of exactly that size. The bounded reader must
// stay inside the payload whatever it holds, and a record that reads is stable: written and read
// again, it gives the same frame.
#include "tests/support/AllRecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

using Reader = void (*)(const uint8_t* data, size_t size);

template <class R, class = void>
struct HasId : std::false_type {};
template <class R>
struct HasId<R, std::void_t<decltype(R::kId)>> : std::true_type {};

template <class R>
std::vector<uint8_t> frameFor(const R& rec) {
    if constexpr (HasId<R>::value) {
        return wire::frameOf(rec);
    } else {
        return wire::frameOf(uint16_t{1}, rec);
    }
}

template <class R>
void readAs(const uint8_t* data, size_t size) {
    R rec;
    if (!wire::readBody(data, size, rec)) return;
    const std::vector<uint8_t> first = frameFor(rec);
    R again;
    if (!wire::readBody(first.data() + NetCmdHead::kSize, first.size() - NetCmdHead::kSize, again)) std::abort();
    if (frameFor(again) != first) std::abort();
}

template <class... R>
const std::vector<Reader>& readers(wire::Records<R...>) {
    static const std::vector<Reader> all = {&readAs<R>...};
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<Reader>& all = readers(fh_test::AllRecords());
    const Reader read = all[data[0] % all.size()];
    // A copy of exactly the payload's size, so that a read past its end is caught.
    std::vector<uint8_t> payload(data + 1, data + size);
    read(payload.empty() ? nullptr : payload.data(), payload.size());
    return 0;
}
