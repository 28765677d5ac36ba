#pragma once
// One playing card of the blackjack table, drawn from its value: rank x 10 + suit (rank 1 ace to
// 13 king; suit 1 diamond, 2 club, 3 heart, 4 spade), 160 the small and 170 the big joker, 200 a
// face-down card. A value that names no card of the sheet draws nothing on the card.
#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

class PokerSprite : public eng::Node {
public:
    static constexpr int kFaceDown = 200;
    static constexpr int kSmallJoker = 160;
    static constexpr int kBigJoker = 170;

    static PokerSprite* createWithValue(int value);
    virtual bool initWithValue(int value);

    // A new face: above 200 the card stays as it was (a message box tells so); 200 shows the
    // back; a value naming no card of the sheet keeps the value and draws no face.
    void setPokerValue(int value);
    int getPokerValue() const { return value_; }
    // 200 for a face-down card, else the rank number (value / 10).
    int getNumValue() const;

    void setBackSpriteVisible(bool visible);
    void showBackSprite() { setBackSpriteVisible(true); }
    void hideBackSprite() { setBackSpriteVisible(false); }
    bool isBackShown() const;

    // The face's pictures (null when the value draws none).
    eng::Sprite* getNumberSprite() const { return number_; }
    eng::Sprite* getCornerSuit() const { return cornerSuit_; }
    eng::Sprite* getBigSuit() const { return bigSuit_; }

    const char* typeName() const override { return "PokerSprite"; }

private:
    void removeFace();

    eng::Sprite* back_ = nullptr;
    eng::Sprite* number_ = nullptr;
    eng::Sprite* cornerSuit_ = nullptr;
    eng::Sprite* bigSuit_ = nullptr;
    int value_ = 0;
};
