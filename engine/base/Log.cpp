#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

void log(const char* format, ...) {
    char buf[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", buf);
}

} // namespace eng
