/*
 * Drives child actions one after another, side by side or repeatedly, and keeps the starts and
 * stops of each child paired. There are two ways in after startWithTarget: step(dt) passes real
 * time down and reads back each child's overshoot, while update(t) turns the container's progress
 * into a progress for each child. Both share the same bookkeeping of current, finished or
 * completed children. After a child has run, stepInterrupted() is consulted before another one is
 * touched, since a callback may have removed or paused the target.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A null in the middle cuts the list short: {a, null, b} yields only a.
Vector<FiniteTimeAction*> listUntilNull(std::initializer_list<FiniteTimeAction*> list) {
    Vector<FiniteTimeAction*> out;
    out.reserve(list.size());
    for (FiniteTimeAction* a : list) {
        if (!a) break;
        out.pushBack(a);
    }
    return out;
}

// Children hold the state of their own run, so a copied container needs copies of them and cannot
// share the originals.
Vector<FiniteTimeAction*> cloneAll(const Vector<FiniteTimeAction*>& actions) {
    Vector<FiniteTimeAction*> out;
    out.reserve(actions.size());
    for (FiniteTimeAction* a : actions) out.pushBack(a->clone());
    return out;
}

} // namespace

// --- DelayTime ---------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime();
    return autoreleased(a, a->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const { return create(duration_); }

DelayTime* DelayTime::reverse() const { return create(duration_); }

// --- Sequence ----------------------------------------------------------------------------------

Sequence* Sequence::createFromList(std::initializer_list<FiniteTimeAction*> list) {
    // The list is built straight into the sequence: no second copy of it.
    auto* s = new Sequence();
    s->actions_ = listUntilNull(list);
    return autoreleased(s, s->initFromActions());
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    return autoreleased(s, s->initWithActions(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createFromList({first, second});
}

bool Sequence::initWithActions(const Vector<FiniteTimeAction*>& actions) {
    actions_ = actions;
    return initFromActions();
}

// Expects actions_ to be filled already. Durations 1, 0 and 2 give starts 0, 1 and 1 and a total
// of 3; an empty list gives a total of 0 and no current action.
bool Sequence::initFromActions() {
    count_ = actions_.size();
    starts_.clear();
    starts_.reserve(count_);
    float total = 0;
    for (FiniteTimeAction* a : actions_) {
        starts_.push_back(total);
        total += a->getDuration();
    }
    setCurrent(0);
    return initWithDuration(total);
}

void Sequence::setCurrent(size_t index) {
    current_ = index;
    currentAction_ = index < count_ ? actions_[index] : nullptr;
}

// Only rewinds. Each child is started when its turn comes, so one that reads its start value from
// the node sees what the earlier children left there.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    setCurrent(0);
    currentStarted_ = false;
    done_ = false;
    overshoot_ = 0;
}

void Sequence::startCurrent() {
    if (currentStarted_) return;
    currentAction_->startWithTarget(target_);
    currentStarted_ = true;
}

// The child must be stopped before setCurrent moves on, and clearing the flag is what makes
// startCurrent start the next one.
void Sequence::finishCurrent() {
    currentAction_->stop();
    currentStarted_ = false;
    setCurrent(current_ + 1);
}

// With three children of 0.1 and dt = 0.25, the first leaves 0.15, the second leaves 0.05, and the
// third is stepped by 0.05 and stays current. An empty sequence is done at once and hands back all
// of dt.
bool Sequence::step(float dt) {
    if (dt < 0) dt = 0;
    started_ = true;
    elapsed_ += dt;
    float remaining = dt;
    while (current_ < count_) {
        FiniteTimeAction* a = currentAction_;
        startCurrent();
        if (!a->step(remaining)) return done_;
        // A finished action is recorded even when its step stopped us, so it never runs twice.
        remaining = a->getOvershoot();
        finishCurrent();
        // The next child must not start on a target that was just removed or paused. If the
        // finished child was the last, the code below still marks the sequence as done.
        if (stepInterrupted()) break;
    }
    if (current_ < count_) return done_;
    done_ = true;
    overshoot_ = remaining;
    return done_;
}

// For durations 1 and 3, t = 0.5 means now = 2: the first child is brought to its end and stopped,
// and the second gets (2 - 1) / 3. A jump in progress thus passes through every child in between,
// in order.
void Sequence::update(float t) {
    const float now = t * duration_;
    while (current_ < count_) {
        FiniteTimeAction* a = currentAction_;
        startCurrent();
        const float d = a->getDuration();
        // This branch also keeps the division by d below away from zero.
        if (d <= 0) {
            // Takes no time: runs once, the moment the progress reaches it.
            a->step(0);
            finishCurrent();
            if (stepInterrupted()) break;
            continue;
        }
        const bool last = current_ + 1 == count_;
        const float end = starts_[current_] + d;
        // The slack lets a child end when rounding leaves now a hair short of its end. The last
        // child is exempt: it stays current and is ended by stop().
        if (!last && now + timeSlack(d) >= end) {
            a->update(1);
            finishCurrent();
            if (stepInterrupted()) break;
            continue;
        }
        // The last action also takes progress beyond 1 (and the current one below its start),
        // which the overshooting easings use.
        a->update(last && t == 1 ? 1.0f : (now - starts_[current_]) / d);
        return;
    }
    if (current_ == count_) done_ = true;
}

// Children before the current one were stopped by finishCurrent and later ones never started, so
// at most one child needs stopping.
void Sequence::stop() {
    if (currentAction_ && currentStarted_) currentAction_->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const { return create(cloneAll(actions_)); }

// Turns both the order and the children round: a, b becomes reverse of b, then reverse of a. A
// single FadeTo in the list makes the result null, as it has no reverse.
Sequence* Sequence::reverse() const {
    Vector<FiniteTimeAction*> reversed;
    reversed.reserve(actions_.size());
    for (size_t i = actions_.size(); i-- > 0;) {
        FiniteTimeAction* r = actions_[i]->reverse();
        if (!r) return nullptr;
        reversed.pushBack(r);
    }
    return create(reversed);
}

// --- Spawn -------------------------------------------------------------------------------------

Spawn* Spawn::createFromList(std::initializer_list<FiniteTimeAction*> list) { return create(listUntilNull(list)); }

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    return autoreleased(s, s->initWithActions(actions));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createFromList({first, second});
}

bool Spawn::initWithActions(const Vector<FiniteTimeAction*>& actions) {
    actions_ = actions;
    float longest = 0;
    for (FiniteTimeAction* a : actions_) longest = std::max(longest, a->getDuration());
    return initWithDuration(longest);
}

// Unlike in a sequence, all children start here, so each reads its start values before any of them
// has changed the node.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = false;
    overshoot_ = 0;
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::finish(size_t i) {
    actions_[i]->stop();
    finished_[i] = true;
}

// Children of 1 and 3 stepped by 4 leave 3 and 1 over, and the smaller value, 1, is the time the
// spawn did not use. Starting the minimum at dt makes an empty spawn return the whole step.
bool Spawn::step(float dt) {
    if (dt < 0) dt = 0;
    started_ = true;
    elapsed_ += dt;
    if (finished_.size() != actions_.size()) finished_.assign(actions_.size(), false);
    bool all = true;
    float overshoot = dt;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        if (a->step(dt)) {
            // The longest action finishes last and carries the least time over.
            overshoot = std::min(overshoot, a->getOvershoot());
            finish(i);
        } else {
            all = false;
        }
        // Leaves the remaining children unstepped; finished_ already records the ones that ended,
        // so a later step does not run them again.
        if (stepInterrupted()) return done_;
    }
    if (all) {
        done_ = true;
        overshoot_ = overshoot;
    }
    return done_;
}

// For durations 1 and 4, t = 0.5 means now = 2: the shorter child is finished at its end and the
// longer one gets 0.5.
void Spawn::update(float t) {
    const float now = t * duration_;
    if (finished_.size() != actions_.size()) finished_.assign(actions_.size(), false);
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        const float d = a->getDuration();
        if (d <= 0) {
            a->step(0);
            finish(i);
            if (stepInterrupted()) return;
            continue;
        }
        // The first test keeps children that are as long as the spawn, give or take the slack, out
        // of this branch, so they can still follow progress beyond 1.
        if (d + timeSlack(d) < duration_ && now + timeSlack(d) >= d) {
            // A shorter action ends and stays at its end.
            a->update(1);
            finish(i);
            if (stepInterrupted()) return;
            continue;
        }
        // The longest actions take the progress as it is (exactly 1 at the end).
        a->update(d >= duration_ ? t : now / d);
        if (stepInterrupted()) return;
        all = false;
    }
    if (all) done_ = true;
}

// Children that ended earlier were already stopped by finish(). Before the first start finished_
// is empty, so the second bound keeps unstarted children from being stopped.
void Spawn::stop() {
    for (size_t i = 0; i < actions_.size() && i < finished_.size(); ++i)
        if (!finished_[i]) finish(i);
    ActionInterval::stop();
}

Spawn* Spawn::clone() const { return create(cloneAll(actions_)); }

// The order is kept because the children run together. The reversed children all begin at time 0
// too, so a shorter one is not delayed to line up with the end.
Spawn* Spawn::reverse() const {
    Vector<FiniteTimeAction*> reversed;
    reversed.reserve(actions_.size());
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.pushBack(r);
    }
    return create(reversed);
}

// --- Repeat ------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* r = new Repeat();
    return autoreleased(r, r->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    // Retained before the old one is released, so that passing the action already held cannot
    // destroy it.
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    done_ = false;
    overshoot_ = 0;
    innerRunning_ = false;
    if (times_ > 0) {
        inner_->startWithTarget(target);
        innerRunning_ = true;
    }
}

// Counts the run before deciding on a restart: with times_ = 3 it returns true, true, then false,
// and after the last run the inner action is left stopped.
bool Repeat::finishRun() {
    inner_->stop();
    innerRunning_ = false;
    ++completed_;
    if (completed_ >= times_) {
        done_ = true;
        return false;
    }
    inner_->startWithTarget(target_);
    innerRunning_ = true;
    return true;
}

// An inner action of 0.1 stepped by 0.25 completes two runs and gives 0.05 to the third. An inner
// action that takes no time still ends the loop, because finishRun limits the number of runs.
bool Repeat::step(float dt) {
    if (dt < 0) dt = 0;
    started_ = true;
    elapsed_ += dt;
    if (done_) return done_;
    if (times_ == 0) {
        done_ = true;
        overshoot_ = dt;
        return done_;
    }
    float remaining = dt;
    for (;;) {
        if (!inner_->step(remaining)) return done_;
        // Read before finishRun, since restarting the inner action may reset its overshoot, as the
        // containers here do.
        remaining = inner_->getOvershoot();
        if (!finishRun()) {
            overshoot_ = remaining;
            return done_;
        }
        if (stepInterrupted()) return done_;
    }
}

void Repeat::update(float t) {
    if (done_) return;
    if (times_ == 0) {
        done_ = true;
        return;
    }
    const float d = inner_->getDuration();
    if (d <= 0) {
        // Every run takes no time: all of them happen as soon as the progress starts.
        do {
            inner_->step(0);
        } while (finishRun() && !stepInterrupted());
        return;
    }
    const float now = t * duration_;
    // The last run stays current so that it takes progress beyond 1 too.
    double runs = std::floor((static_cast<double>(now) + timeSlack(d)) / d);
    // Clamping to times_ - 1 holds the last run open: with 3 runs of 1, t = 1 gives runs = 3 but
    // target = 2. It also keeps a negative progress from being cast to unsigned.
    const unsigned target = static_cast<unsigned>(std::clamp(runs, 0.0, static_cast<double>(times_ - 1)));
    // Runs that the progress jumped over are each taken to their end first. The result of
    // finishRun can be ignored, as target is at most times_ - 1 and the last run is never ended
    // here.
    while (completed_ < target) {
        inner_->update(1);
        finishRun();
        if (stepInterrupted()) return;
    }
    const bool lastRun = completed_ + 1 == times_;
    // With 3 runs of 1, t = 0.5 means now = 1.5 and one completed run, so the inner action gets
    // 0.5.
    inner_->update(lastRun && t == 1 ? 1.0f : (now - static_cast<float>(completed_) * d) / d);
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

// --- RepeatForever -----------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* r = new RepeatForever();
    return autoreleased(r, r->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
    return initWithDuration(0);
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

// Restarts the inner action as often as the time allows: a run of 0.1 with dt = 0.25 completes
// twice and the third run gets 0.05.
bool RepeatForever::step(float dt) {
    if (dt < 0) dt = 0;
    started_ = true;
    elapsed_ += dt;
    float remaining = dt;
    for (;;) {
        if (!inner_->step(remaining)) return false;
        // Has to be taken before stop and restart, because starting again may clear it.
        const float left = inner_->getOvershoot();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A run that used no time would loop for ever within this step.
        if (left >= remaining || stepInterrupted()) return false;
        // Smaller than before at this point, so each further pass has less time to hand out.
        remaining = left;
    }
}

void RepeatForever::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

} // namespace eng
