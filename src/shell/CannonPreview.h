#pragma once
// The live preview of a special cannon at one level (the shop's cannon preview), which the panels
// of other screens show too. The composition root installs the function that builds one.
namespace eng {
class Node;
}

class CannonPreview {
public:
    using Maker = eng::Node* (*)(int itemId, int level);
    static void setMaker(Maker maker);
    // A new autoreleased preview showing the idle look of the cannon at that level; null when no
    // maker is installed or the item has no preview.
    static eng::Node* create(int itemId, int level);
};
