/*
 * Runs posted jobs one at a time on a worker thread and reports their results on the frame thread.
 * A job goes from post into queue_, is taken by workerLoop, and its callbacks travel back through
 * the scheduler. The queue, running_ and the failure mark are shared under mutex_; wake_ signals
 * new work and idle_ signals a finished job. Queues also enter themselves in a global list, so
 * that one call can wait for them all.
 */
#include "engine/services/BackgroundQueue.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace eng {

namespace {
// Every queue alive, for the waits that cover them all. Never destroyed: a queue held in a
// static of its own may go at the very end of the program, after any other static.
std::mutex& registryMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<BackgroundQueue*>& registry() {
    static auto* queues = new std::vector<BackgroundQueue*>;
    return *queues;
}
} // namespace

// The thread may run before this constructor's body does, so worker_ must be initialised after
// every member that workerLoop uses.
BackgroundQueue::BackgroundQueue()
    : completionsWanted_(std::make_shared<std::atomic<bool>>(true)), worker_([this] { workerLoop(); }) {
    std::lock_guard<std::mutex> lock(registryMutex());
    registry().push_back(this);
}

// The order matters. The queue leaves the list first, so finishEverywhere cannot reach it while it
// is going away; then waiting jobs are run to the end, and only then is the worker told to quit
// and joined.
BackgroundQueue::~BackgroundQueue() {
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        auto& queues = registry();
        queues.erase(std::remove(queues.begin(), queues.end(), this), queues.end());
    }
    finish();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

// A job with a key replaces a waiting one with the same key and goes to the back: with A(k) and B
// waiting, posting C(k) leaves B, C, and C's result goes to A's callback before C's own. A job
// already running is no longer in queue_ and is not replaced.
void BackgroundQueue::post(Work work, Done done, const std::string& key) {
    Job job;
    job.key = key;
    job.work = std::move(work);
    if (done) job.done.push_back(std::move(done));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!key.empty()) {
            for (auto it = queue_.begin(); it != queue_.end(); ++it) {
                if (it->key != key) continue;
                // The waiting job's work is superseded; its callers are told when this one ran.
                job.done.insert(job.done.begin(), std::make_move_iterator(it->done.begin()),
                                std::make_move_iterator(it->done.end()));
                queue_.erase(it);
                break;
            }
        }
        // Only a job with someone to tell needs an engine; a plain one may run with none.
        if (!job.done.empty()) job.scheduler = Director::getInstance()->getScheduler();
        queue_.push_back(std::move(job));
    }
    wake_.notify_all();
}

// Waits for the work, not for the callbacks, which may still be due on the frame thread. The
// result covers all jobs since the previous finish and resets the mark. Calling it from inside a
// job would wait on that job for ever.
bool BackgroundQueue::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
    const bool ok = !failedSinceFinish_;
    failedSinceFinish_ = false;
    return ok;
}

size_t BackgroundQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + (running_ ? 1 : 0);
}

// The flag is shared with callbacks already handed to the scheduler, so those are silenced too,
// even if the queue is gone by then. Captured log lines are still written.
void BackgroundQueue::dropCompletions() { completionsWanted_->store(false); }

// The list stays locked during the wait, so a job must not create or destroy a queue meanwhile:
// both need the same lock.
void BackgroundQueue::finishEverywhere() {
    std::lock_guard<std::mutex> lock(registryMutex());
    for (BackgroundQueue* queue : registry()) queue->finish();
}

size_t BackgroundQueue::pendingEverywhere() {
    std::lock_guard<std::mutex> lock(registryMutex());
    size_t n = 0;
    for (const BackgroundQueue* queue : registry()) n += queue->pendingCount();
    return n;
}

void BackgroundQueue::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
            // Quitting counts only once the queue is empty, so jobs posted before it still run.
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, or finish could see an empty queue while a job
            // is in hand.
            running_ = true;
        }
        bool ok;
        std::vector<std::string> lines;
        if (job.scheduler) {
            // Lines logged by the work are held back and written on the frame thread, just before
            // the callbacks.
            LogCapture capture;
            ok = job.work();
            lines = capture.take();
        } else {
            ok = job.work();
        }
        if (job.scheduler) {
            struct Result {
                std::vector<std::string> lines;
                std::vector<Done> done;
            };
            auto result = std::make_shared<Result>(Result{std::move(lines), std::move(job.done)});
            // Handed over before running_ is cleared, so when finish returns, the callbacks of
            // completed jobs are already with the scheduler.
            job.scheduler->runOnFrameThread([result, ok, wanted = completionsWanted_] {
                for (const std::string& line : result->lines) log("%s", line.c_str());
                if (!wanted->load()) return;
                for (const Done& d : result->done) d(ok);
            });
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            running_ = false;
            if (!ok) failedSinceFinish_ = true;
        }
        idle_.notify_all();
    }
}

} // namespace eng
