#pragma once
// Writes the program's stores off the frame thread. Each job replaces one file atomically and
// syncs it (a temporary file, then a rename), or removes one, on a worker thread of its own, in
// the order the jobs were given, so the frame that asks never waits for the disk. A job for a
// file whose earlier job still waits replaces that one: only the newest content of a store is
// written, after everything asked before it, and the earlier job's completions wait for it.
//
// A completion runs on the frame thread (through the scheduler) once the file holds what was
// asked or something newer, with whether that write succeeded. finish() waits for every job
// given so far; Director::destroyInstance() and the end of the program do too.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class Scheduler;

class StoreWriter {
public:
    using Done = std::function<void(bool ok)>;

    static StoreWriter* getInstance();
    // Finishes the queued jobs, then stops the worker.
    static void destroyInstance();

    void write(const std::string& fullPath, std::string bytes, Done done = nullptr);
    void remove(const std::string& fullPath, Done done = nullptr);
    // Waits until every job given so far has run; false when one of them failed.
    bool finish();
    // Jobs given and not yet run.
    size_t pendingCount() const;

    ~StoreWriter();

private:
    StoreWriter();
    struct Job {
        std::string path;
        bool removes = false;
        std::string bytes;
        std::vector<Done> done;
        Scheduler* scheduler = nullptr;
    };
    void enqueue(Job job);
    void workerLoop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool running_ = false;
    bool quit_ = false;
    bool failedSinceFinish_ = false;
    std::thread worker_;
};

} // namespace eng
