// The shop's records at the wire level (pre-orders, receipts and their replies, cannon upgrades
// and renewals, the real-prize claim, ...): a payload of the input read through a record picked by
// its first byte, then written and read again to the same bytes.
#include "fuzz/RecordFuzzing.h"
#include "net/msg/ShopMsgs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const wire::ShopRecords records;
    fuzzing::roundTripOne(records, data[0] % fuzzing::countOf(records), data + 1, size - 1);
    return 0;
}
