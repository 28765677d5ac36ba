#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace eng {

namespace {
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
} // namespace

void log(const char* format, ...) {
    char buf[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (const LogSink& sink = currentSink()) {
        sink(buf);
        return;
    }
    std::fprintf(stderr, "%s\n", buf);
}

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink(), std::move(sink)); }

} // namespace eng
