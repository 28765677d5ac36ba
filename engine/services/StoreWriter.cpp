#include "engine/services/StoreWriter.h"

#include <unistd.h>

#include <cerrno>

#include <memory>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/services/FileUtils.h"

namespace eng {

namespace {
std::unique_ptr<StoreWriter>& instanceSlot() {
    static std::unique_ptr<StoreWriter> instance;
    return instance;
}
std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}
} // namespace

StoreWriter* StoreWriter::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) {
        static bool hooked = false;
        if (!hooked) {
            // A fresh engine starts after every store of the last one is on disk.
            Director::addResetHook([] { StoreWriter::destroyInstance(); });
            hooked = true;
        }
        slot.reset(new StoreWriter());
    }
    return slot.get();
}

void StoreWriter::destroyInstance() {
    std::unique_ptr<StoreWriter> writer;
    {
        std::lock_guard<std::mutex> lock(instanceMutex());
        writer = std::move(instanceSlot());
    }
    writer.reset();
}

StoreWriter::StoreWriter() : worker_([this] { workerLoop(); }) {}

StoreWriter::~StoreWriter() {
    finish();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void StoreWriter::write(const std::string& fullPath, std::string bytes, Done done) {
    Job job;
    job.path = fullPath;
    job.bytes = std::move(bytes);
    if (done) job.done.push_back(std::move(done));
    enqueue(std::move(job));
}

void StoreWriter::remove(const std::string& fullPath, Done done) {
    Job job;
    job.path = fullPath;
    job.removes = true;
    if (done) job.done.push_back(std::move(done));
    enqueue(std::move(job));
}

void StoreWriter::enqueue(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            if (it->path != job.path) continue;
            // The waiting job's content is superseded; its callers are told when this one ran.
            job.done.insert(job.done.begin(), std::make_move_iterator(it->done.begin()),
                            std::make_move_iterator(it->done.end()));
            queue_.erase(it);
            break;
        }
        if (!job.done.empty()) job.scheduler = Director::getInstance()->getScheduler();
        queue_.push_back(std::move(job));
    }
    wake_.notify_all();
}

bool StoreWriter::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
    const bool ok = !failedSinceFinish_;
    failedSinceFinish_ = false;
    return ok;
}

size_t StoreWriter::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + (running_ ? 1 : 0);
}

void StoreWriter::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            running_ = true;
        }
        const bool ok = job.removes ? (::unlink(job.path.c_str()) == 0 || errno == ENOENT)
                                    : FileUtils::replaceFile(job.path, job.bytes.data(), job.bytes.size());
        if (job.scheduler) {
            auto done = std::make_shared<std::vector<Done>>(std::move(job.done));
            job.scheduler->runOnFrameThread([done, ok] {
                for (const Done& d : *done) d(ok);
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
