#pragma once
// A text dump of a node tree: one line per node, indented by depth, in draw order.
//   Sprite name=fish tag=3 z=1 pos=(10,20) size=64x64 [hidden] "fish_01.png" actions=MoveBy,Sequence
#include <string>

namespace eng {

class Node;

std::string dumpNodeTree(Node* root);

} // namespace eng
