// Frame statistics of a host run: mean, nearest-rank p99 and worst, overall and by road step,
// with the frame of the worst, and the slow frames one by one; a run without frames reports that.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FrameStats.h"

namespace {

TEST(FrameStats, SummarisesTheRunAndEachStep) {
    FrameStats stats;
    for (long f = 0; f < 100; ++f) stats.add(f, 1.0); // "start": 100 frames of 1 ms
    stats.beginStep("tap 640,490@10");
    stats.add(100, 20.0); // the build frame of the table
    for (long f = 101; f < 300; ++f) stats.add(f, f % 40 == 0 ? 3.0 : 0.5);
    // A reply handled while a fast run waited counts like any frame, in its step.
    stats.add(299, 7.5, true);
    stats.noteHeap(3u << 20);
    stats.noteHeap(5u << 20);
    stats.noteHeap(4u << 20);

    const FrameStats::Summary all = stats.summary();
    EXPECT_EQ(all.frames, 301u);
    EXPECT_EQ(all.answered, 1u);
    EXPECT_DOUBLE_EQ(all.worst, 20.0);
    EXPECT_EQ(all.worstFrame, 100);
    EXPECT_DOUBLE_EQ(all.p99, 3.0); // rank 298 of 301: past the 294 frames of 1 ms or less
    EXPECT_NEAR(all.mean, (100 * 1.0 + 20 + 194 * 0.5 + 5 * 3.0 + 7.5) / 301, 1e-9);
    EXPECT_EQ(stats.heapPeak(), 5u << 20);

    ASSERT_EQ(stats.steps(), 2u);
    const FrameStats::Summary start = stats.summary(0);
    EXPECT_EQ(start.frames, 100u);
    EXPECT_DOUBLE_EQ(start.p99, 1.0);
    const FrameStats::Summary table = stats.summary(1);
    EXPECT_EQ(table.frames, 201u);
    EXPECT_EQ(table.answered, 1u);
    EXPECT_EQ(table.worstFrame, 100);
    EXPECT_DOUBLE_EQ(table.p99, 3.0);

    char text[1024] = {};
    std::FILE* out = fmemopen(text, sizeof text - 1, "w");
    ASSERT_NE(out, nullptr);
    stats.print(out);
    std::fclose(out);
    EXPECT_NE(std::string(text).find("worst 20.000 ms at frame 100 (step tap 640,490@10)"), std::string::npos) << text;
    EXPECT_NE(std::string(text).find("1 of them handled replies"), std::string::npos) << text;
    EXPECT_NE(std::string(text).find("heap peak 5.0 MB"), std::string::npos) << text;
}

// Every frame over 2.5 ms is listed, slowest first, with its step, the nodes it made and what
// the host named in it; the worst frame's line carries its name too.
TEST(FrameStats, ListsTheSlowFramesWithWhatRanInThem) {
    FrameStats stats;
    stats.add(0, 30.0, false, 900); // the launch
    for (long f = 1; f < 50; ++f) stats.add(f, 0.2, false, 1);
    stats.beginStep("tap 485,364@19.5");
    stats.add(50, 2.5, false, 3); // at the bound: not over it
    // The store's first call, in a reply handled while the fast run waited before frame 51.
    stats.add(51, 40.0, true, 2);
    stats.name("the JVM's first store call");
    stats.add(51, 0.3, false, 0);
    stats.add(52, 3.0, false, 0);

    char text[2048] = {};
    std::FILE* out = fmemopen(text, sizeof text - 1, "w");
    ASSERT_NE(out, nullptr);
    stats.print(out);
    std::fclose(out);
    const std::string printed(text);
    auto at = [&printed](const char* line) { return printed.find(line); };
    EXPECT_NE(at("worst 40.000 ms at frame 51 (step tap 485,364@19.5, the JVM's first store call)"), std::string::npos)
        << printed;
    EXPECT_NE(at("frame stats: frame 51 (a reply while the fast run waited), 40.000 ms, step tap 485,364@19.5 was "
                 "the JVM's first store call\n"),
              std::string::npos)
        << printed;
    EXPECT_NE(at("frame stats: 3 frames over 2.5 ms\n"), std::string::npos) << printed;
    const size_t store = at(
        "over 2.5 ms: frame 51 (a reply while the fast run waited), 40.000 ms, step tap 485,364@19.5, 2 nodes made: "
        "the JVM's first store call\n");
    const size_t launch = at("over 2.5 ms: frame 0, 30.000 ms, step start, 900 nodes made\n");
    const size_t next = at("over 2.5 ms: frame 52, 3.000 ms, step tap 485,364@19.5, 0 nodes made\n");
    ASSERT_NE(store, std::string::npos) << printed;
    ASSERT_NE(launch, std::string::npos) << printed;
    ASSERT_NE(next, std::string::npos) << printed;
    EXPECT_LT(store, launch);
    EXPECT_LT(launch, next);
    EXPECT_EQ(at("frame 50,"), std::string::npos) << printed;
}

TEST(FrameStats, ARunWithoutFramesSaysSo) {
    FrameStats stats;
    EXPECT_EQ(stats.summary().frames, 0u);
    EXPECT_EQ(stats.summary().worstFrame, -1);
    char text[256] = {};
    std::FILE* out = fmemopen(text, sizeof text - 1, "w");
    ASSERT_NE(out, nullptr);
    stats.print(out);
    std::fclose(out);
    EXPECT_STREQ(text, "frame stats: no frame ran\n");
}

} // namespace
