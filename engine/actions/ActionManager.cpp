#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
// The action the manager is stepping right now, its target, and whether the step was cut short.
const Action* g_steppingAction = nullptr;
const Node* g_steppingTarget = nullptr;
bool g_stepInterrupted = false;

// Each frame touches every record, its action list, its first action and its node for the first
// time since the last frame, one chain of loads after another. Asking for them a few records ahead
// lets the memory fetches overlap with the stepping instead of stalling it: each link of the chain
// is asked for once the one before it has had a few records' time to arrive. Prefetches never
// fault, and every record in the list is a live object until the frame's compaction. The function
// must be inlined before the optimiser judges calls: a prefetch has no effect it can see, so a
// separate call of it counts as doing nothing and is dropped, and with it every prefetch.
inline __attribute__((always_inline)) void prefetchAhead(const std::vector<ActionElement*>& elements, size_t index) {
    const size_t n = elements.size();
    if (index + 12 >= n) {
        // The last records of the list: only the links that are there.
        if (index + 8 < n) {
            const ActionElement* e = elements[index + 8];
            __builtin_prefetch(e->actions.data());
            __builtin_prefetch(e->target);
        }
        if (index + 4 < n) {
            const ActionElement* e = elements[index + 4];
            if (!e->actions.empty()) __builtin_prefetch(e->actions.front());
        }
        return;
    }
    ActionElement* const* ahead = elements.data() + index;
    __builtin_prefetch(ahead[12]);
    __builtin_prefetch(ahead[8]->actions.data());
    __builtin_prefetch(ahead[8]->target);
    const std::vector<Action*>& actions = ahead[4]->actions;
    if (!actions.empty()) __builtin_prefetch(actions.front());
}
} // namespace

bool ActionManager::isStepInterrupted() { return g_steppingAction && g_stepInterrupted; }

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    compact();
    for (Element* e : elements_) {
        if (e->target) e->target->actionElement_ = nullptr;
        delete e;
    }
    for (Element* e : spare_) delete e;
}

ActionManager::Element* ActionManager::find(const Node* target) { return target ? target->actionElement_ : nullptr; }

ActionManager::Element* ActionManager::attach(Node* target, bool paused) {
    Element* e;
    if (spare_.empty()) {
        e = new Element;
    } else {
        e = spare_.back();
        spare_.pop_back();
    }
    e->target = target;
    e->paused = paused;
    elements_.push_back(e);
    target->actionElement_ = e;
    return e;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        e = attach(target, paused);
    } else if (e->live == 0) {
        // Only empty slots are left (they go after the frame): the target starts afresh.
        e->paused = paused;
    }
    action->retain();
    e->actions.push_back(action);
    ++e->live;
    if (action->mayRemoveTarget()) ++e->holding;
    action->startWithTarget(target);
}

void ActionManager::releaseAt(Element* e, size_t index) {
    Action* a = e->actions[index];
    if (!a) return;
    e->actions[index] = nullptr;
    --e->live;
    if (a->mayRemoveTarget()) --e->holding;
    e->holes = true;
    dirty_ = true;
    if (a == g_steppingAction) g_stepInterrupted = true;
    if (inUpdate_) {
        // Released after the frame: the action may be the one stepping right now.
        a->autorelease();
    } else {
        a->release();
    }
}

// Removals only empty their slots: the slots and the targets left without actions are dropped once,
// at the end of the next update. Compacting on every removal walked every target each time a node
// went, which made tearing down many nodes quadratic.
void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element* e : elements_) {
        if (e->live == 0) continue;
        for (size_t i = 0; i < e->actions.size(); ++i) {
            if (e->actions[i] == action) {
                releaseAt(e, i);
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            releaseAt(e, i);
            break;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) releaseAt(e, i);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size() && e->live > 0; ++i) releaseAt(e, i);
}

void ActionManager::removeTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    removeAllActionsFromTarget(target);
    // The record stays in the list until the frame's compaction, marked as belonging to no one.
    e->target = nullptr;
    target->actionElement_ = nullptr;
}

void ActionManager::removeAllActions() {
    for (Element* e : elements_)
        for (size_t i = 0; i < e->actions.size() && e->live > 0; ++i) releaseAt(e, i);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    return e ? e->live : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (Element* e : elements_) n += e->live;
    return n;
}

std::vector<Action*> ActionManager::getActionsOfTarget(const Node* target) const {
    std::vector<Action*> out;
    if (Element* e = find(target))
        for (Action* a : e->actions)
            if (a) out.push_back(a);
    return out;
}

void ActionManager::pauseTarget(Node* target) {
    if (target == g_steppingTarget) g_stepInterrupted = true;
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::compact() {
    if (!dirty_) return;
    size_t kept = 0;
    for (Element* e : elements_) {
        if (e->holes) {
            e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
            e->holes = false;
        }
        if (!e->actions.empty()) {
            elements_[kept++] = e;
            continue;
        }
        // Left without actions: the record goes back to the spares, its storage with it.
        if (e->target) e->target->actionElement_ = nullptr;
        e->target = nullptr;
        e->paused = false;
        e->holding = 0;
        spare_.push_back(e);
    }
    elements_.resize(kept);
    dirty_ = false;
}

void ActionManager::update(float dt) {
    inUpdate_ = true;
    // Elements and actions added during the frame are stepped in the same frame.
    for (size_t ei = 0; ei < elements_.size(); ++ei) {
        prefetchAhead(elements_, ei);
        Element* e = elements_[ei];
        // A target that went away during the frame left only empty slots; never touch it.
        if (e->paused || e->live == 0) continue;
        Node* target = e->target;
        // Only a step that may remove the target needs it kept alive through the steps; plain
        // motions leave it alone, and most targets have only those.
        const bool hold = e->holding > 0;
        if (hold) target->retain();
        // The target stays the one stepping from its first action to its last: between the steps
        // only finished actions stop, and each step starts uninterrupted.
        g_steppingTarget = target;
        for (size_t ai = 0; ai < e->actions.size(); ++ai) {
            Action* a = e->actions[ai];
            if (!a) continue;
            g_steppingAction = a;
            g_stepInterrupted = false;
            const bool done = a->step(dt);
            g_steppingAction = nullptr;
            // The step may have removed the action (or all of the target's actions).
            if (done && ai < e->actions.size() && e->actions[ai] == a) {
                a->stop();
                releaseAt(e, ai);
            }
            if (e->paused) break;
        }
        g_steppingTarget = nullptr;
        if (hold) target->release();
    }
    inUpdate_ = false;
    compact();
}

} // namespace eng
