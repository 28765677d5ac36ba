#pragma once
// The broadcast banner across the upper table: a strip whose clipped inside holds the node the
// broadcast text scrolls in. It is built hidden and nothing fills it: the banner's 15 s turn
// (updateShowMsgTip) shows nothing.
namespace eng {
class Node;
class Sprite;
}

class TableNewsBanner {
public:
    // Builds the banner on the table (z-order 8) for a screen W wide.
    void build(eng::Node* table, float W);
    // The next queued broadcast's turn.
    void showNext() {}

    eng::Sprite* getNewsTipBg() const { return NewsTipBg; }
    eng::Node* getNewsTextNode() const { return NewsTextNode; }

private:
    eng::Sprite* NewsTipBg = nullptr;
    eng::Node* NewsTextNode = nullptr;
};
