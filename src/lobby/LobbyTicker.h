#pragma once
// The lobby's news ticker: the bar at the top of the screen with its clipped window, and the queue
// of texts it shows one at a time: the hall's broadcasts (appended by the broadcast reply) and the
// lobby's own tips (put in front by their timers). Every 25 s the front text is taken.
//
// A text is a comma-separated record whose first field is its kind; each kind (a row of the kinds
// table) says how many fields it takes, which labels its line is made of (some yellow) and which
// button stands beside the line. The labels touch one another and scroll from right to left
// through the window at a fixed speed; a text that fits no kind is dropped and the next one shown
// at once.
#include <deque>
#include <string>
#include <vector>

#include "engine/base/Types.h"

class ChooseRoomLayer;

namespace eng {
class ClippingNode;
class Node;
class Sprite;
}

class LobbyTicker {
public:
    // Where a line starts in the window and how fast it moves, in points per second.
    static constexpr float kLineStartX = 720;
    static constexpr float kScrollSpeed = 150;
    static constexpr float kFontSize = 30;
    // The tag of the menu of a line's button on the loudspeaker.
    static constexpr int kButtonMenuTag = 888;

    // One label of a line.
    struct Piece {
        std::string text;
        bool yellow = false;
    };
    using Fields = std::vector<std::string>;

    explicit LobbyTicker(ChooseRoomLayer& lobby) : lobby_(lobby) {}
    LobbyTicker(const LobbyTicker&) = delete;
    LobbyTicker& operator=(const LobbyTicker&) = delete;

    // The bar, its loudspeaker and the window of the line, hidden.
    void build(const eng::Size& size);

    // Broadcasts waiting to be shown; a longer queue drops its oldest.
    static constexpr size_t kMaxQueued = 50;

    void pushBack(const std::string& text);
    // Drops the oldest texts until at most `n` remain.
    void keepNewest(size_t n);
    const std::deque<std::string>& getMsgTipList() const { return msgTipList_; }

    // The lobby's own tips, each put in front of the queue (once: a waiting one moves to the front).
    void updateTipMsg101();
    void updateTipMsg102();
    void updateTipMsg103();
    // Takes the front text, if any, and shows it.
    void updateShowMsgTip();
    // Shows one text; one that fits no kind (or is not for this player) is dropped and the next
    // one taken at once.
    void showMsgTip(const std::string& text);
    // Ends the line on show: labels and button go, the bar goes idle.
    void resetTip();

    // The labels of a text's line, empty when the text is dropped; `button` gets the title of the
    // line's button (empty for none).
    static std::vector<Piece> lineOf(const std::string& text, std::string* button);
    // How long a line `width` points wide takes to scroll out of the window.
    static float scrollSeconds(float width) { return (kLineStartX + width) / kScrollSpeed; }

    eng::Sprite* getTipBarSprite() const { return tipBarSprite_; }
    eng::Sprite* getTipHornSprite() const { return tipHornSprite_; }
    eng::Node* getTipLineNode() const { return tipLineNode_; }
    eng::ClippingNode* getTipWindow() const { return window_; }

private:
    void pushTip(const std::string& text);
    void addButton(const std::string& title);

    ChooseRoomLayer& lobby_;
    std::deque<std::string> msgTipList_;
    eng::Sprite* tipBarSprite_ = nullptr;
    eng::Sprite* tipHornSprite_ = nullptr;
    eng::ClippingNode* window_ = nullptr;
    eng::Node* tipLineNode_ = nullptr;
    bool narrow_ = false;
    bool wide_ = false;
};
