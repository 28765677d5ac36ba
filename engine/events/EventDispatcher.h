#pragma once
// Dispatches touches, keys and custom events to listeners (see EventListener*.h).
// Scene-graph listeners belong to a node: they fire only while the node is running and are
// removed when the node is cleaned up or destroyed.

namespace eng {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    // Removes every listener bound to `target` (and, when recursive, to its subtree).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
};

} // namespace eng
