#pragma once
// Runs every node's actions, once per frame, in the order the actions were added. Actions are
// retained while they run; targets are not (a node removes its actions when it goes), except
// for the length of their own step, so that an action whose callback removes its node finishes
// the call safely.
#include <unordered_map>
#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    // Starts `action` on `target`; a paused target keeps the action until it resumes.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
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
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions; // retained; null slots are removed after the frame
        bool paused = false;
    };

    Element* find(const Node* target) const;
    void releaseAt(Element* e, size_t index);
    void compact();

    std::vector<Element*> elements_;
    std::unordered_map<const Node*, Element*> index_;
    bool inUpdate_ = false;
    bool dirty_ = false;
};

} // namespace eng
