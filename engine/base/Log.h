#pragma once
// One plain line to stderr. The format is always a literal of ours; outside text goes in as %s.
// A program that must keep its output out of what it measures (a benchmark) hands the lines to a
// sink of its own for a while, then puts the previous one back.
#include <functional>
#include <string>
#include <vector>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives each formatted line, without its line feed.
using LogSink = std::function<void(const char* line)>;
// Sends every later line to `sink` (an empty one: stderr again); returns the sink it replaces.
LogSink setLogSink(LogSink sink);

// While one is open on a thread, the lines that thread logs are kept in it instead of written:
// a worker thread keeps its lines so that the frame thread can log them, in order, when it takes
// the work's result (the sinks belong to the frame thread). Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // The lines kept so far, oldest first; the capture goes on empty.
    std::vector<std::string> take();

private:
    friend void log(const char* format, ...);
    void keep(const char* line);
    std::vector<std::string> lines_;
    LogCapture* outer_;
};

} // namespace eng
