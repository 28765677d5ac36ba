#pragma once
// The item icon of the whole game: a 131x131 node with the item's picture, optionally a count
// plate with the count the player owns, a value label and a special-award mark. The assault
// cannons of the crab game (items 501..571) show a swimming fish instead of a picture.
#include "shell/BackpackIcon.h"

namespace eng {
class Label;
class Sprite;
}

class PlayBackpackSprite : public BackpackIcon {
public:
    static constexpr int kFishTag = 500;

    // Null when the item has no row in the item table or its picture is missing.
    static PlayBackpackSprite* createWithItemId(int itemId, bool withCountPlate, bool withValue);
    virtual bool initWithItemId(int itemId, bool withCountPlate, bool withValue);

    // The count plate "back_itD.png" with the backpack count, made on first use, or hidden.
    void setSpriteBgVisible(bool show) override;
    void setItemCount(int count) override;
    void setCntLVisible(bool show) override;
    void setSpecialAwardsIconVisible(bool show);
    // Stops the swimming fish of an assault-cannon icon.
    void setPXPItemStopAllActions() override;

    int getItemId() const override { return itemId_; }
    eng::Label* getCntL() const override { return cntL_; }
    virtual void setCntL(eng::Label* label) { cntL_ = label; }
    eng::Sprite* getSpecialAwardsIcon() const { return specialMark_; }
    eng::Label* getValueL() const { return valueL_; }

    const char* typeName() const override { return "PlayBackpackSprite"; }

protected:
    int itemId_ = 0;
    eng::Label* cntL_ = nullptr; // children of the icon
    eng::Sprite* plate_ = nullptr;
    eng::Node* picture_ = nullptr;
    eng::Sprite* specialMark_ = nullptr;
    eng::Label* valueL_ = nullptr;
};
