#pragma once
// The lobby's news ticker: the bar at the top of the screen with its clipped window, and the queue
// of texts it shows one at a time: the hall's broadcasts (appended by the broadcast reply) and the
// lobby's own tips (put in front by their timers). Every 25 s the front text is taken.
#include <deque>
#include <string>

#include "engine/base/Types.h"

class ChooseRoomLayer;

namespace eng {
class ClippingNode;
class Node;
class Sprite;
}

class LobbyTicker {
public:
    explicit LobbyTicker(ChooseRoomLayer& lobby) : lobby_(lobby) {}
    LobbyTicker(const LobbyTicker&) = delete;
    LobbyTicker& operator=(const LobbyTicker&) = delete;

    // The bar, its loudspeaker and the window of the line, hidden.
    void build(const eng::Size& size);

    void pushBack(const std::string& text) { msgTipList_.push_back(text); }
    // Drops the oldest texts until at most `n` remain.
    void keepNewest(size_t n);
    const std::deque<std::string>& getMsgTipList() const { return msgTipList_; }

    // The lobby's own tips, each put in front of the queue.
    void updateTipMsg101();
    void updateTipMsg102();
    void updateTipMsg103();
    // Takes the front text, if any, and shows it.
    void updateShowMsgTip();
    void showMsgTip(const std::string& text);
    // Ends the line on show: the bar goes idle.
    void resetTip();

    eng::Sprite* getTipBarSprite() const { return tipBarSprite_; }
    eng::Node* getTipLineNode() const { return tipLineNode_; }

private:
    ChooseRoomLayer& lobby_;
    std::deque<std::string> msgTipList_;
    eng::Sprite* tipBarSprite_ = nullptr;
    eng::Sprite* tipHornSprite_ = nullptr;
    eng::Node* tipLineNode_ = nullptr;
};
