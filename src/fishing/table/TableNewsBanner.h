#pragma once
// The broadcast marquee across the upper table: the hall's broadcasts (big catches, exchanges,
// gifts, VIP purchases, treasure chests) wait in a queue, oldest first, at most the newest 50. On
// each of the table's 15 s turns the oldest one scrolls across the strip as one line of coloured
// pieces (150 points a second), the strip hiding again when it has passed; a broadcast still
// scrolling at the next turn is replaced at once. A broadcast is a comma-separated text whose
// first field is its kind; each kind has one layout for its field count (rows in the .cpp). A
// text of another kind or field count is skipped and the next one is taken at once, so a run of
// them drains without waiting. Kinds 5, 7 and 11 also put a button on the strip that opens the VIP
// panel, the gift exchange or the crab bounty list.
#include <deque>
#include <string>
#include <vector>

namespace eng {
class Node;
class Sprite;
}
struct MsgParam;

class TableNewsBanner {
public:
    static constexpr size_t kMaxQueued = 50;
    // The tag of the menu that holds a broadcast's button on the strip.
    static constexpr int kButtonTag = 888;
    static constexpr float kScrollSpeed = 150;
    static constexpr float kStartX = 1000;

    // Builds the strip on the table (z-order 8) for a screen W wide, hidden.
    void build(eng::Node* table, float W);

    // 44053, the broadcast list: each text (to its first zero) joins the queue, and the highest
    // broadcast id seen is kept for the next request. Consumed; an error status or an empty list
    // changes nothing.
    void onBroadcasts(MsgParam& param);
    // Appends a text, dropping the oldest past the newest 50.
    void queue(const std::string& text);
    // The table's 15 s turn: the oldest queued broadcast scrolls, or the strip hides when none waits.
    void showNext();
    // Builds and scrolls one broadcast (or skips it and takes the next).
    void showMsgTip(const std::string& text);
    // The end of a scroll: the line and the button go and the strip hides.
    void resetTip();

    const std::deque<std::string>& getQueue() const { return queue_; }
    eng::Sprite* getNewsTipBg() const { return NewsTipBg; }
    eng::Node* getNewsTextNode() const { return NewsTextNode; }

private:
    // Lays the pieces of a broadcast's fields out in the line; false when it has no layout.
    bool layOut(const std::vector<std::string>& fields);
    // One piece at x, which moves on by the piece's width.
    void addPiece(const std::string& text, bool yellow, float& x);
    void addButton(int kind, const std::string& title);

    std::deque<std::string> queue_;
    eng::Sprite* NewsTipBg = nullptr;
    eng::Node* NewsTextNode = nullptr;
};
