#include "engine/base/Scheduler.h"

#include <algorithm>
#include <functional>

namespace eng {

namespace {
// Float frame steps add up with rounding; a timer that is this close to due counts as due.
constexpr double kDueSlack = 1e-6;
} // namespace

// A callback is kept behind a shared pointer: a tick holds it by copying the pointer (no heap
// allocation, unlike copying the function itself) so that replacing or unscheduling the entry
// from inside the call leaves the running function alive.
using SharedCallback = std::shared_ptr<const Scheduler::Callback>;

struct Scheduler::Timer {
    SharedCallback callback;
    void* target = nullptr;
    std::string key;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = REPEAT_FOREVER;
    unsigned executed = 0;
    bool useDelay = false;
    bool paused = false;
    bool alive = true;

    bool forever() const { return repeat == REPEAT_FOREVER; }
    bool finished() const { return !forever() && executed > repeat; }
};

struct Scheduler::UpdateEntry {
    SharedCallback callback;
    void* target = nullptr;
    int priority = 0;
    bool paused = false;
    bool alive = true;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (auto& t : timers_)
        if (t->alive && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (Timer* existing = findTimer(key, target)) {
        existing->interval = interval < 0 ? 0 : interval;
        existing->repeat = repeat;
        existing->executed = 0;
        existing->callback = std::make_shared<const Callback>(std::move(callback));
        return;
    }
    auto t = std::make_unique<Timer>();
    t->callback = std::make_shared<const Callback>(std::move(callback));
    t->target = target;
    t->key = key;
    t->interval = interval < 0 ? 0 : interval;
    t->delay = delay < 0 ? 0 : delay;
    t->useDelay = delay > 0;
    t->repeat = repeat;
    t->paused = isTargetPaused(target) || paused;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(key, target)) {
        t->alive = false;
        dirty_ = true;
        if (!inUpdate_) purge();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Callback callback, void* target, int priority, bool paused) {
    for (auto& u : updates_) {
        if (u->alive && u->target == target) {
            u->callback = std::make_shared<const Callback>(std::move(callback));
            u->priority = priority;
            return;
        }
    }
    auto u = std::make_unique<UpdateEntry>();
    u->callback = std::make_shared<const Callback>(std::move(callback));
    u->target = target;
    u->priority = priority;
    u->paused = isTargetPaused(target) || paused;
    // Stable insertion by priority keeps registration order among equals.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    if (inUpdate_) {
        // Inserting while iterating would shift indices; append and sort after the frame.
        updates_.push_back(std::move(u));
        dirty_ = true;
        unsorted_ = true;
    } else {
        updates_.insert(pos, std::move(u));
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& u : updates_) {
        if (u->alive && u->target == target) {
            u->alive = false;
            dirty_ = true;
        }
    }
    if (!inUpdate_) purge();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    // Every node leaving the scene comes here, most with nothing scheduled: only a target that had
    // something makes the lists be swept.
    bool found = false;
    for (auto& t : timers_)
        if (t->target == target && t->alive) t->alive = false, found = true;
    for (auto& u : updates_)
        if (u->target == target && u->alive) u->alive = false, found = true;
    pausedTargets_.erase(target);
    if (!found) return;
    dirty_ = true;
    if (!inUpdate_) purge();
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_) t->alive = false;
    for (auto& u : updates_) u->alive = false;
    pausedTargets_.clear();
    dirty_ = true;
    if (!inUpdate_) purge();
}

void Scheduler::pauseTarget(void* target) {
    // A target already paused has every entry paused: what is scheduled for it meanwhile starts
    // paused, and only resumeTarget lets its entries go. Pausing a whole tree again stays cheap.
    if (!pausedTargets_.insert(target)) return;
    for (auto& t : timers_)
        if (t->target == target) t->paused = true;
    for (auto& u : updates_)
        if (u->target == target) u->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    pausedTargets_.erase(target);
    for (auto& t : timers_)
        if (t->target == target) t->paused = false;
    for (auto& u : updates_)
        if (u->target == target) u->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.contains(target); }

void Scheduler::runOnFrameThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(pendingMutex_);
    pending_.push_back(std::move(fn));
}

void Scheduler::runPendingFunctions() {
    std::vector<std::function<void()>> run;
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        run.swap(pending_);
    }
    for (auto& fn : run) fn();
}

size_t Scheduler::pendingFunctionCount() const {
    std::lock_guard<std::mutex> lock(pendingMutex_);
    return pending_.size();
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (auto& t : timers_) n += t->alive ? 1 : 0;
    return n;
}

void Scheduler::purge() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const std::unique_ptr<Timer>& t) { return !t->alive; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const std::unique_ptr<UpdateEntry>& u) { return !u->alive; }),
                   updates_.end());
    // Removing keeps the order; only entries appended during a frame need sorting into place.
    if (unsorted_) {
        std::stable_sort(updates_.begin(), updates_.end(),
                         [](const std::unique_ptr<UpdateEntry>& x, const std::unique_ptr<UpdateEntry>& y) {
                             return x->priority < y->priority;
                         });
        unsorted_ = false;
    }
    dirty_ = false;
}

void Scheduler::update(float rawDt) {
    runPendingFunctions();
    const float dt = rawDt * timeScale_;
    inUpdate_ = true;

    // Entries added during this frame start ticking next frame.
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        UpdateEntry* u = updates_[i].get();
        if (u->alive && !u->paused) {
            const SharedCallback cb = u->callback; // the entry may be replaced from inside
            (*cb)(dt);
        }
    }

    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* t = timers_[i].get();
        if (!t->alive || t->paused) continue;
        t->elapsed += dt;
        if (t->useDelay) {
            if (t->elapsed + kDueSlack < t->delay) continue;
            t->elapsed -= t->delay;
            t->useDelay = false;
            ++t->executed;
            const SharedCallback cb = t->callback;
            (*cb)(static_cast<float>(t->delay));
            if (t->alive && t->finished()) t->alive = false;
            if (!t->alive || t->paused) continue;
            if (t->interval <= 0) {
                t->elapsed = 0;
                continue; // an every-frame timer starts with the next frame
            }
        }
        if (t->interval <= 0) {
            ++t->executed;
            t->elapsed = 0;
            const SharedCallback cb = t->callback;
            (*cb)(dt);
            if (t->alive && t->finished()) t->alive = false;
            continue;
        }
        while (t->alive && !t->paused && t->elapsed + kDueSlack >= t->interval) {
            t->elapsed -= t->interval;
            ++t->executed;
            const SharedCallback cb = t->callback;
            (*cb)(static_cast<float>(t->interval));
            if (t->alive && t->finished()) t->alive = false;
        }
    }

    inUpdate_ = false;
    if (dirty_ || updates_.size() != updateCount) purge();
}

} // namespace eng
