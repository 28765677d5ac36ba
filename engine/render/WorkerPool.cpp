/*
 * Shares the pieces of a job between the calling thread and parked helpers. run() publishes the
 * job under the mutex and wakes the helpers, all threads take indexes from one atomic counter in
 * drain(), and run() then closes the job and waits until no helper is inside. Only then may it
 * drop the pointer to the caller's function.
 */
#include "engine/render/WorkerPool.h"

#include <utility>

namespace eng {

WorkerPool::WorkerPool(int threads) {
    for (int i = 1; i < threads; ++i) helpers_.emplace_back([this] { helperLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

void WorkerPool::drain() {
    // Relaxed order is enough: the counter only hands out distinct indexes, and the mutex
    // publishes the job's other fields.
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count_;
         i = next_.fetch_add(1, std::memory_order_relaxed)) {
        // A piece that throws does not stop the job; the remaining indexes are still taken.
        try {
            (*piece_)(i);
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
        }
    }
}

void WorkerPool::run(int count, const std::function<void(int)>& piece) {
    if (count <= 0) return;
    if (helpers_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) piece(i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        piece_ = &piece;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        ++job_;
        open_ = true;
    }
    wake_.notify_all();
    drain();
    // Every piece is taken: a helper that has not joined yet (the machine may be busy) no longer
    // needs to, and those inside finish their last piece.
    std::unique_lock<std::mutex> lock(mutex_);
    open_ = false;
    idle_.wait(lock, [this] { return busy_ == 0; });
    piece_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkerPool::helperLoop() {
    // Jobs are numbered from 1, so 0 matches none at the start.
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (open_ && job_ != seen); });
        if (stopping_) return;
        seen = job_;
        ++busy_;
        lock.unlock();
        drain();
        lock.lock();
        if (--busy_ == 0) idle_.notify_one();
    }
}

} // namespace eng
