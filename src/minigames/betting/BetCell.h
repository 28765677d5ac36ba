#pragma once
// The bet cell of the three betting games: one bet target (a birds-and-beasts slot, a forest-party
// animal-and-colour or side cell, a fruit-machine fruit button) with its odds, the player's own
// bet and every seat's total on it this round. A touch bets once; a hold bets at once, then every
// 0.1 s after 0.5 s until released, within the room's cap per cell and the player's gold.
//
// Each game passes a Look: the cell's pictures and the places of its numbers, the rules in which
// the games differ (whether a refused bet ends the hold, the press sound, the pulse of the figure)
// and the game the cell bets against, which it asks at each bet.
#include <string>

#include "engine/base/Types.h"
#include "engine/menu/MenuItem.h"

namespace eng {
class Label;
class Sprite;
} // namespace eng

namespace betting {

class BetCell;

// What one bet asks of the cell's game at the moment of the bet.
class BetCellGame {
public:
    struct State {
        bool betting = false; // the room status is 0
        bool capped = false;  // the room's row is known...
        int cap = 0;          // ...and this is its UpperBets, the cap of one cell a round
        int chip = 0;         // the chip value one bet adds
    };
    // False when there is nothing to bet against (no table, or the game's board is not open):
    // the bet does nothing.
    virtual bool betState(State& out) const = 0;
    // A bet of `amount` went onto the cell: the clear button is enabled, the chips fly from the
    // own seat and the own seat shows `goldLeft` and records `myBet` for the cell.
    virtual void betPlaced(BetCell& cell, int amount, int myBet, int goldLeft) const = 0;

protected:
    ~BetCellGame() = default;
};

class BetCell : public eng::MenuItemSprite {
public:
    // One number of the cell: an optional caption, an optional box behind it and the number.
    struct Number {
        int caption = 0; // language text; 0 for none
        eng::Vec2 captionAt;
        eng::Vec2 captionAnchor{0.5f, 0.5f};
        uint8_t captionOpacity = 255;
        const char* box = nullptr; // null: the number stands on the cell at `at`
        bool nine = false;         // the box is a scale-nine picture with these insets...
        eng::Rect insets;
        eng::Size size; // ...of this size (zero: its own)
        eng::Vec2 at;
        eng::Vec2 boxAnchor{0.5f, 0.5f};
        int boxZ = 0;
        // The number: the game's TrueType font with the common outline, or the system font.
        bool ttf = true;
        bool outlined = false;
        float fontSize = 25;
        eng::Color4B colour = eng::Color4B(255, 255, 255, 255);
        // Anchored at its right 5 points inside the box's right edge, or centred in the box.
        bool rightInBox = false;
        std::string start = "0";
        const char* name = nullptr;
    };

    struct Look {
        // The cell's pictures, built by the game (the fruit machine's carry their fruit).
        eng::Node* normal = nullptr;
        eng::Node* selected = nullptr;
        // The cell keeps at least this size when its picture is smaller (zero: none).
        eng::Size minSize;
        // The figure that pulses on a bet (and blinks), and the node, placed by the game, that
        // carries it onto the cell before the numbers (null when the pictures carry it).
        eng::Node* figure = nullptr;
        eng::Node* figureHolder = nullptr;
        int figureZ = 0;
        Number odds, mine, total;
        // The captions are built before the boxes (else each caption just before its box).
        bool captionsFirst = false;

        // --- the game's rules -------------------------------------------------------------------
        const BetCellGame* game = nullptr;
        const char* errorSound = "";
        const char* pressSound = nullptr; // played before a bet; null for none
        // A refused bet returns the cell to normal and ends its hold.
        bool refusalEndsHold = true;
        // A bet plays showTouchAnim; showTouchAnim pulses the figure (else it is the coin sound).
        bool pulseOnBet = true;
        bool pulseFigure = true;
        // The winning blink of the cell and its figure (beSelected), which beNormal ends.
        bool blinks = false;
    };

    static constexpr float kFirstRepeat = 0.5f;
    static constexpr float kRepeat = 0.1f;

    virtual int getBeiLvNum() const { return beiLv_; }
    virtual void setBeiLvNum(int odds) { beiLv_ = odds; }
    virtual int getMyYaZhuNum() const { return mine_; }
    virtual void setMyYaZhuNum(int bet) { mine_ = bet; }
    virtual int getTotalYaZhuNum() const { return total_; }
    virtual void setTotalYaZhuNum(int bet) { total_ = bet; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }

    // Store the number and show it in decimal.
    void setBeiLv(int odds);
    void setMyYaZhu(int bet);
    void setTotalYaZhu(int bet);
    // Held: selected, one bet at once, then one every 0.1 s after 0.5 s (10000 at most) while
    // still held. Released: unselected, no more repeats.
    void beHold();
    void unHold();
    // Released, and the winning blink ended.
    void beNormal();
    // The winning blink: fade to 120 in 0.3 s, back in 0.3 s, 0.5 s pause, forever.
    void beSelected();
    // One bet.
    void beTouched(float dt);
    // The coin sound, and the pulse of the figure where the game has it.
    void showTouchAnim();

    bool isHeld() const { return held_; }
    eng::Node* getFigure() const { return figure_; }
    eng::Label* getOddsLabel() const { return oddsLabel_; }
    eng::Label* getMyLabel() const { return myLabel_; }
    eng::Label* getTotalLabel() const { return totalLabel_; }
    // The box behind the total (null when the total has none).
    eng::Node* getTotalBox() const { return totalBox_; }

protected:
    bool initWithLook(const Look& look, int index, int odds);
    // The pulse's face of the forest party's animals, and the like.
    virtual void onPulse() {}

private:
    eng::Label* addNumber(const Number& n, eng::Node** boxOut);
    void addCaption(const Number& n);
    void refuse(bool goldTip);
    void repeatBet(float dt);

    int beiLv_ = 0;
    int mine_ = 0;
    int total_ = 0;
    int index_ = 0;
    bool held_ = false;
    const BetCellGame* game_ = nullptr;
    std::string errorSound_;
    std::string pressSound_;
    bool refusalEndsHold_ = true;
    bool pulseOnBet_ = true;
    bool pulseFigure_ = true;
    bool blinks_ = false;
    bool captionsFirst_ = false;
    eng::Node* figure_ = nullptr;
    eng::Label* oddsLabel_ = nullptr;
    eng::Label* myLabel_ = nullptr;
    eng::Label* totalLabel_ = nullptr;
    eng::Node* totalBox_ = nullptr;
};

} // namespace betting
