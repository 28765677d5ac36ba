#pragma once
// Timers and per-frame updates, driven only by the director's frame steps.
//
// schedule(fn, target, interval, repeat, delay): the first call comes after `delay` (after
// `interval` when delay is 0), then every `interval`; `repeat` counts the calls after the first, so
// a timer runs repeat + 1 times (REPEAT_FOREVER: until unscheduled). Interval 0 means every frame.
// A timer shorter than the frame catches up: it is called once for every interval that passed,
// each time with the interval as dt. Scheduling a key that is already scheduled for a target
// replaces its interval and repeat. Unscheduling from inside a callback is safe. Paused targets do
// not tick.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/PointerSet.h"

namespace eng {

constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();

    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.f, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // A per-frame update with a priority: lower priorities run first, before every timer.
    void scheduleUpdate(Callback callback, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: `fn` runs on the frame thread at the start of the next update, in queued order.
    void runOnFrameThread(std::function<void()> fn);
    // Runs what other threads handed over; update() calls it first.
    void runPendingFunctions();
    size_t pendingFunctionCount() const;

    // One frame: handed-over functions, then updates by priority, then timers.
    void update(float dt);

    // Scales every dt passed to callbacks (1 by default).
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    size_t timerCount() const;

private:
    struct Timer;
    struct UpdateEntry;

    Timer* findTimer(const std::string& key, const void* target) const;
    void purge();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    // The paused targets: a node leaving the scene is paused and, when cleaned up, taken out
    // again, every frame for many nodes, and a closed panel pauses its whole tree. An open-addressed
    // set does each in constant time and, once grown, with no heap allocation.
    PointerSet pausedTargets_;
    bool inUpdate_ = false;
    bool dirty_ = false;
    // Update entries were appended during a frame, out of priority order.
    bool unsorted_ = false;
    float timeScale_ = 1.f;

    mutable std::mutex pendingMutex_;
    std::vector<std::function<void()>> pending_;
};

} // namespace eng
