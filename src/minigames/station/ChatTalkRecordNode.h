#pragma once
// One line of a mini-game chat record: the speaker's head, name and sex mark, and a speech bubble
// whose text shows face codes as face animations. The local player's lines stand on the right
// (x 900 in a record list), everybody else's on the left (x 40); a line hangs down from its
// position, its bubble below y -10.
#include <string>

#include "engine/scene/Node.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
namespace ui {
class RichText;
}
} // namespace eng

class Player;
class PlayerHeadItem;

class TalkRecordNode : public eng::Node {
public:
    static constexpr float kTextWidth = 700.0f;
    static constexpr float kOwnPosX = 900.0f;
    static constexpr float kOtherPosX = 40.0f;

    // Null for a null speaker or an empty text.
    static TalkRecordNode* createWithInfo(Player* speaker, const std::string& text);
    bool initWithInfo(Player* speaker, const std::string& text);

    // The room the line takes in a record list (the bubble's height + 70) and the x it stands at.
    float getRecordHeight() const { return recordHeight; }
    float getRecordPosX() const { return recordPosX; }

    bool isOwn() const { return own_; }
    PlayerHeadItem* getHead() const { return head_; }
    eng::Label* getNameLabel() const { return name_; }
    eng::Sprite* getSexMark() const { return sexMark_; }
    eng::Scale9Sprite* getBubble() const { return bubble_; }
    eng::ui::RichText* getRichText() const { return text_; }

    const char* typeName() const override { return "TalkRecordNode"; }

    float recordHeight = 0;
    float recordPosX = 0;

private:
    bool own_ = false;
    PlayerHeadItem* head_ = nullptr;
    eng::Label* name_ = nullptr;
    eng::Sprite* sexMark_ = nullptr;
    eng::Scale9Sprite* bubble_ = nullptr;
    eng::ui::RichText* text_ = nullptr;
};
