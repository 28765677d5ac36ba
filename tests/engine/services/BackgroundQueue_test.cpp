// The background queue: a job's log lines reach the log on the frame thread, ahead of its
// completion, and a queue that drops its completions still runs its jobs and logs their lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/services/BackgroundQueue.h"

namespace {

class BackgroundQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = eng::setLogSink([this](const char* line) { told.push_back(std::string("log ") + line); });
    }
    void TearDown() override {
        eng::setLogSink(before_);
        eng::Director::destroyInstance();
    }
    void frame() { eng::Director::getInstance()->mainLoop(0.0f); }
    eng::BackgroundQueue::Done note(const std::string& what) {
        return [this, what](bool ok) { told.push_back(what + (ok ? "" : " failed")); };
    }

    std::vector<std::string> told;
    eng::LogSink before_;
};

TEST_F(BackgroundQueueTest, AJobsLinesAreLoggedOnTheFrameAheadOfItsCompletion) {
    eng::BackgroundQueue queue;
    queue.post(
        [] {
            eng::log("first %d", 1);
            eng::log("second");
            return true;
        },
        note("a"));
    queue.post([] { return false; }, note("b"));
    EXPECT_FALSE(queue.finish());
    EXPECT_TRUE(told.empty()) << "nothing reaches the sink off the frame thread";
    frame();
    EXPECT_EQ(told, (std::vector<std::string>{"log first 1", "log second", "a", "b failed"}));
    EXPECT_EQ(queue.pendingCount(), 0u);
    EXPECT_EQ(eng::BackgroundQueue::pendingEverywhere(), 0u);
}

TEST_F(BackgroundQueueTest, DroppedCompletionsAreNotRunButTheJobsAndTheirLinesAre) {
    bool ran = false;
    {
        eng::BackgroundQueue queue;
        queue.post(
            [&ran] {
                ran = true;
                eng::log("worked");
                return true;
            },
            note("a"));
        queue.dropCompletions();
    } // the queue goes before the frame that would tell its completion
    EXPECT_TRUE(ran);
    frame();
    EXPECT_EQ(told, std::vector<std::string>{"log worked"});
}

} // namespace
