#pragma once
// One plain line to stderr. The format is always a literal of ours; outside text goes in as %s.
// A program that must keep its output out of what it measures (a benchmark) hands the lines to a
// sink of its own for a while, then puts the previous one back.
#include <functional>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives each formatted line, without its line feed.
using LogSink = std::function<void(const char* line)>;
// Sends every later line to `sink` (an empty one: stderr again); returns the sink it replaces.
LogSink setLogSink(LogSink sink);

} // namespace eng
