#pragma once
// Chat at the table's seats: a speech bubble beside a seat with a text or with an animated
// emoticon and its sound, removed after 3 s. The chat panel shows my own lines through it, and
// the server's chat push (45009) the lines of every seat: a typed line masked for sensitive words
// (shown only while the server switch "isShowPlayerInfo" allows), an emoticon by its number.
#include "engine/base/Types.h"

#include <string>

namespace eng {
class Node;
class Scale9Sprite;
}
struct NetCmd_TableChatPush;

// What the table chat uses of the table.
class TableChatHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;
    virtual int getGamePosByServerPos(int serverSeat) const = 0;

protected:
    ~TableChatHost() = default;
};

class TableChat {
public:
    static constexpr float kShownSeconds = 3;
    // The bubble's z-order on the table.
    static constexpr int kBubbleZ = 9;
    // The emoticons there are; a higher number shows nothing.
    static constexpr int kLastFace = 15;
    // A received line is cut to the length of a line one can send, at a character boundary.
    static constexpr size_t kMaxLineBytes = 60;

    explicit TableChat(TableChatHost& table) : table_(table) {}

    // A text bubble at a screen seat; null when none was made.
    eng::Scale9Sprite* showFontTip(int screenSeat, const std::string& text);
    // An emoticon bubble at a screen seat, after the emoticon's sound; nothing for a face above 15.
    eng::Scale9Sprite* showFaceTip(int screenSeat, int face);
    // 45009: a seat's chat line (the table's reply route shows the generic error box for a
    // refusal). Consumed.
    void onTableChat(const NetCmd_TableChatPush& push);

private:
    // The bubble of a seat's edge (seats 1 and 2 at the top), on the table for 3 s.
    eng::Scale9Sprite* addBubble(int screenSeat, float width, float height);

    TableChatHost& table_;
};
