#pragma once
// A few threads that share out the pieces of one job with the thread that hands it to them: made
// once and parked between jobs, joined when the pool goes. The renderer draws the bands of a frame
// on them.
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkerPool {
public:
    // `threads` counting the caller's own (1: no helper threads; every job runs on the caller).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(helpers_.size()) + 1; }

    // Calls piece(i) once for every i in [0, count), on the calling thread and the helpers at once,
    // each thread taking the next piece not yet taken; returns when every piece is done. When a
    // piece throws, the first exception is thrown from run() once no thread is in the job any
    // more. One job at a time: run() is called from one thread only.
    void run(int count, const std::function<void(int)>& piece);

private:
    void helperLoop();
    // Takes pieces until none is left.
    void drain();

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_; // a job is there, or the pool is going
    std::condition_variable idle_; // the last helper of a job is done with it
    // The job in hand; helpers read it only between joining (busy_ raised while the job is open)
    // and leaving it.
    const std::function<void(int)>* piece_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    unsigned job_ = 0;  // counts jobs, so that a helper joins each at most once
    bool open_ = false; // helpers may still join the job in hand
    int busy_ = 0;      // helpers inside the job in hand
    bool stopping_ = false;
    std::exception_ptr failure_; // the first exception of the job in hand
};

} // namespace eng
