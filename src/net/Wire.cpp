/*
 * Logs the announced and whole item counts when a KeepWhole list is clipped.
 */
#include "net/Wire.h"

#include "net/NetLog.h"

namespace wire {

void logClippedList(int64_t announced, size_t whole) {
    NetLog::write("a list announces %lld items, %zu arrived whole", static_cast<long long>(announced), whole);
}

} // namespace wire
