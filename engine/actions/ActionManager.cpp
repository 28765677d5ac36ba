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
} // namespace

bool ActionManager::isStepInterrupted() { return g_steppingAction && g_stepInterrupted; }

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    compact();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        e = new Element;
        e->target = target;
        e->paused = paused;
        elements_.push_back(e);
        index_[target] = e;
    } else if (std::none_of(e->actions.begin(), e->actions.end(), [](Action* a) { return a != nullptr; })) {
        // Only empty slots are left (they go after the frame): the target starts afresh.
        e->paused = paused;
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::releaseAt(Element* e, size_t index) {
    Action* a = e->actions[index];
    if (!a) return;
    e->actions[index] = nullptr;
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
    for (size_t i = 0; i < e->actions.size(); ++i) releaseAt(e, i);
}

void ActionManager::removeAllActions() {
    for (Element* e : elements_)
        for (size_t i = 0; i < e->actions.size(); ++i) releaseAt(e, i);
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
    if (!e) return 0;
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (Element* e : elements_) n += getNumberOfRunningActionsInTarget(e->target);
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
    std::vector<Element*> kept;
    kept.reserve(elements_.size());
    for (Element* e : elements_) {
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
        if (e->actions.empty()) {
            index_.erase(e->target);
            delete e;
        } else {
            kept.push_back(e);
        }
    }
    elements_.swap(kept);
    dirty_ = false;
}

void ActionManager::update(float dt) {
    inUpdate_ = true;
    // Elements and actions added during the frame are stepped in the same frame.
    for (size_t ei = 0; ei < elements_.size(); ++ei) {
        Element* e = elements_[ei];
        if (e->paused) continue;
        // A target that went away during the frame left only empty slots; never touch it.
        if (std::none_of(e->actions.begin(), e->actions.end(), [](Action* a) { return a != nullptr; })) continue;
        Node* target = e->target;
        target->retain();
        for (size_t ai = 0; ai < e->actions.size(); ++ai) {
            Action* a = e->actions[ai];
            if (!a) continue;
            g_steppingAction = a;
            g_steppingTarget = target;
            g_stepInterrupted = false;
            a->step(dt);
            g_steppingAction = nullptr;
            g_steppingTarget = nullptr;
            // The step may have removed the action (or all of the target's actions).
            if (ai < e->actions.size() && e->actions[ai] == a && a->isDone()) {
                a->stop();
                releaseAt(e, ai);
            }
            if (e->paused) break;
        }
        target->release();
    }
    inUpdate_ = false;
    compact();
}

} // namespace eng
