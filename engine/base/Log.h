#pragma once
// One plain line to stderr. The format is always a literal of ours; outside text goes in as %s.

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace eng
