/*
 * Formats each line once, then hands it to the first taker present: the calling thread's innermost
 * capture, the shared sink, or stderr.
 */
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
thread_local LogCapture* t_capture = nullptr;
} // namespace

void log(const char* format, ...) {
    // Longer lines are cut to 2047 characters plus the terminator.
    char buf[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (LogCapture* capture = t_capture) {
        capture->keep(buf);
        return;
    }
    if (const LogSink& sink = currentSink()) {
        sink(buf);
        return;
    }
    std::fprintf(stderr, "%s\n", buf);
}

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink(), std::move(sink)); }

LogCapture::LogCapture() : outer_(std::exchange(t_capture, this)) {}

// Captures must therefore close in reverse order of opening, on the thread that opened them.
LogCapture::~LogCapture() { t_capture = outer_; }

void LogCapture::keep(const char* line) { lines_.emplace_back(line); }

std::vector<std::string> LogCapture::take() { return std::exchange(lines_, {}); }

} // namespace eng
