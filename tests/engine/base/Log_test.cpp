/*
 * Swaps in a sink that collects lines in a vector, logs a short and an overlong line, puts the old
 * sink back, then checks that the later line stayed out of the vector.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, ASinkTakesEveryLineUntilThePreviousOneIsPutBack) {
    std::vector<std::string> lines;
    eng::LogSink previous = eng::setLogSink([&](const char* line) { lines.emplace_back(line); });
    eng::log("message %d refused", 44005);
    eng::log("%s", std::string(3000, 'x').c_str()); // cut to the line buffer, never past it
    eng::LogSink mine = eng::setLogSink(previous);
    eng::log("back on stderr");

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "message 44005 refused");
    EXPECT_EQ(lines[1], std::string(2047, 'x'));
    EXPECT_TRUE(static_cast<bool>(mine));
}
