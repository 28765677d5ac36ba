#pragma once
// A worker thread of its own that runs jobs off the frame thread, one at a time, in the order
// they were given, so that the frame that asks never waits for the disk. A job given with a key
// replaces a job of the same key that still waits: only the newest work of that key runs, after
// everything given before it, and the replaced job's completions wait for it.
//
// A job's completion runs on the frame thread (through the scheduler of the engine that gave it)
// with the job's result; before it, the lines the job logged are logged there, in order, so that
// the log's sinks see them from the frame thread (a job with no completion logs as it goes). A queue whose owner goes
// with its engine drops the completions still to come (dropCompletions), so that none of them reaches a game that is
// gone; the jobs themselves still run to the end.
//
// finish() waits for every job given so far, and so does the destructor, which then stops the
// worker. finishEverywhere() and pendingEverywhere() cover every queue alive, for a frame loop
// that steps time itself and must not run ahead of the work (a test, a fast run).
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class Scheduler;

class BackgroundQueue {
public:
    using Work = std::function<bool()>;
    using Done = std::function<void(bool ok)>;

    BackgroundQueue();
    ~BackgroundQueue();
    BackgroundQueue(const BackgroundQueue&) = delete;
    BackgroundQueue& operator=(const BackgroundQueue&) = delete;

    // Runs `work` on the worker; `done` (optional) is told its result on the frame thread. An
    // empty key replaces nothing.
    void post(Work work, Done done = nullptr, const std::string& key = std::string());
    // Waits until every job given so far has run; false when one of them failed since the last
    // finish().
    bool finish();
    // Jobs given and not yet run.
    size_t pendingCount() const;
    // The completions of jobs given so far and of jobs given later are not run.
    void dropCompletions();

    static void finishEverywhere();
    static size_t pendingEverywhere();

private:
    struct Job {
        std::string key;
        Work work;
        std::vector<Done> done;
        Scheduler* scheduler = nullptr;
    };
    void workerLoop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool running_ = false;
    bool quit_ = false;
    bool failedSinceFinish_ = false;
    // Read by the completions on the frame thread; they may outlive the queue.
    std::shared_ptr<std::atomic<bool>> completionsWanted_;
    std::thread worker_;
};

} // namespace eng
