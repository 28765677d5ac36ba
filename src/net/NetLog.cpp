/*
 * Formats each line into a bounded buffer, cutting it at 511 characters, and passes it to the hook
 * if one is set.
 */
#include "net/NetLog.h"

#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace {
NetLog::Hook& hook() {
    static NetLog::Hook h;
    return h;
}
} // namespace

void NetLog::write(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (hook()) {
        hook()(line);
    } else {
        eng::log("%s", line);
    }
}

void NetLog::setHook(Hook h) { hook() = std::move(h); }
