#pragma once
// Runs every node's actions, once per frame, in the order the actions were added. Actions are
// retained while they run; targets are not (a node removes its actions when it goes), except
// for the length of their own step, so that an action whose callback removes its node finishes
// the call safely.
#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

// The manager's record of one node's actions. The node holds a pointer to its record, so a
// lookup by node is one load; records of nodes left without actions are kept for reuse, storage
// and all, so that nodes coming and going every frame allocate nothing here.
struct ActionElement {
    Node* target = nullptr;       // null once the node is gone
    std::vector<Action*> actions; // retained; null slots are removed after the frame
    size_t live = 0;              // non-null slots
    size_t holding = 0;           // live actions whose steps may remove the target
    bool paused = false;
    bool holes = false; // some slot was emptied since the last compaction
};

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`; a paused target keeps the action until it resumes.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // A node that is being destroyed: its actions go and nothing here points at it afterwards.
    void removeTarget(Node* target);
    void removeAllActions();
    // The first running action with the tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    // The running actions of a target, in order (for dumps and tests).
    std::vector<Action*> getActionsOfTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

    // True while an action is being stepped and that action was removed, or its target paused,
    // during the step (a callback stopped it or removed its node). Containers check it between
    // their children.
    static bool isStepInterrupted();

private:
    using Element = ActionElement;

    static Element* find(const Node* target);
    Element* attach(Node* target, bool paused);
    void releaseAt(Element* e, size_t index);
    void compact();

    std::vector<Element*> elements_; // in the order their nodes got their first action
    std::vector<Element*> spare_;    // emptied records kept for reuse
    bool inUpdate_ = false;
    bool dirty_ = false;
};

} // namespace eng
