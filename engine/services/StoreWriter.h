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
#include <cstddef>
#include <string>

#include "engine/services/BackgroundQueue.h"

namespace eng {

class StoreWriter {
public:
    using Done = BackgroundQueue::Done;

    static StoreWriter* getInstance();
    // Finishes the queued jobs, then stops the worker.
    static void destroyInstance();

    // The file's path is the job's key: a write or removal replaces the one of that file that waits.
    void write(const std::string& fullPath, std::string bytes, Done done = nullptr);
    void remove(const std::string& fullPath, Done done = nullptr);
    // Waits until every job given so far has run; false when one of them failed.
    bool finish() { return queue_.finish(); }
    // Jobs given and not yet run.
    size_t pendingCount() const { return queue_.pendingCount(); }

private:
    StoreWriter() = default;
    BackgroundQueue queue_;
};

} // namespace eng
