#pragma once
// The player's bar across the top of the match-type choice and the match hall: head, name
// (coloured by VIP level), level with its progress, gold, diamonds and trophies, the two top-up
// buttons (the shop's gold and diamond pages) and the mail button with the lobby's unread count.
#include "engine/scene/Node.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
} // namespace eng
class PlayerHeadItem;

class BiSaiInfoBar : public eng::Node {
public:
    static BiSaiInfoBar* createWithInfo();
    bool initWithInfo();

    // Every value again from the player model, then the badge.
    void updateView();
    // The mail badge: the lobby's unread system and private messages.
    void updateNewMsgNum();

    // The buttons.
    void goldTouched();
    void diamondTouched();
    void mailTouched();

    const char* typeName() const override { return "BiSaiInfoBar"; }

private:
    void colourName();
    void showSexIcons();
    // The analytics text by where the bar is: the choice panel ("主界面") or the hall ("列表").
    static std::string eventText(const char* what);

    PlayerHeadItem* head_ = nullptr;
    eng::Label* name_ = nullptr;
    eng::Label* level_ = nullptr;
    eng::Label* gold_ = nullptr;
    eng::Label* diamonds_ = nullptr;
    eng::Label* trophies_ = nullptr;
    eng::ProgressTimer* levelBar_ = nullptr;
    eng::Sprite* sexIcons_[2] = {nullptr, nullptr};
    eng::Sprite* dots_[2] = {nullptr, nullptr};
    eng::Label* counts_[2] = {nullptr, nullptr};
};
