/*
 * Writes the tree depth-first into one shared string, finishing a node's line before its
 * children's lines begin.
 */
#include "engine/scene/NodeDump.h"

#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
void dumpInto(Node* node, int depth, std::string& out) {
    // Two spaces a level, so a grandchild of the root (depth 2) starts after four.
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->typeName();
    if (!node->getName().empty()) out += " name=" + node->getName();
    char buf[160];
    // Output past 159 characters is cut; the name and description, of any length, bypass this
    // buffer.
    std::snprintf(buf, sizeof buf, " tag=%d z=%d pos=%s size=%s", node->getTag(), node->getLocalZOrder(),
                  toString(node->getPosition()).c_str(), toString(node->getContentSize()).c_str());
    out += buf;
    if (!node->isVisible()) out += " [hidden]";
    std::string extra = node->describe();
    if (!extra.empty()) out += " " + extra;
    auto actions = node->getActionManager()->getActionsOfTarget(node);
    if (!actions.empty()) {
        out += " actions=";
        for (size_t i = 0; i < actions.size(); ++i) {
            if (i) out += ",";
            out += actions[i]->typeName();
        }
    }
    out += "\n";
    // getChildren() only compacts empty slots, so without this sort siblings could be listed in a
    // stale order.
    node->sortAllChildren();
    for (Node* child : node->getChildren()) dumpInto(child, depth + 1, out);
}
} // namespace

std::string dumpNodeTree(Node* root) {
    std::string out;
    // A null root yields an empty string.
    if (root) dumpInto(root, 0, out);
    return out;
}

} // namespace eng
