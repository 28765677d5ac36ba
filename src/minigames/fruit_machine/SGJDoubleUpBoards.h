#pragma once
// The double-up of the fruit machine: after the draw a player who won may stake the winnings on
// small ("1~6") or big ("8~13"). The part builds and keeps the score board (the stake, kept as an
// integer the score label shows) and the double-up board with its arrows and guess buttons;
// halving and doubling alternate, a guess sends 44404 and the reply shows a short dice roll, the
// drawn number and the new winnings. Every seat's new winnings arrive with 45405. Of the table it
// needs the seats' frames, my seat and the room status.
#include <cstdint>

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
} // namespace eng

struct MsgParam;
struct NetCmd_SGJSeatDoubleUp;

namespace sgj {

class SGJPlayerFrame;

// What the double-up needs of the table.
class SGJDoubleUpHost {
public:
    // The frame of seat 1..6, else null.
    virtual SGJPlayerFrame* seatFrame(int seat) const = 0;
    virtual int mySeat() const = 0;
    virtual int roomStatus() const = 0;

protected:
    ~SGJDoubleUpHost() = default;
};

class SGJDoubleUpBoards {
public:
    explicit SGJDoubleUpBoards(SGJDoubleUpHost& host) : host_(host) {}

    // Both boards, at scale 0, on `table`.
    void build(eng::Node* table);
    // The offer of my winnings `stake`: the score board pops up, then the double-up board.
    void offerDoubleUp(int stake);
    void showBiBeiBoard();
    // Both boards stopped and shrunk to nothing.
    void hideBoards();

    void halveTouched(eng::Ref* sender);
    void doubleTouched(eng::Ref* sender);
    void guessTouched(uint8_t choice);
    // The guess's reply (44404): any reply gives the guesses back first; a refused guess still
    // reads its winnings and keeps its own gold-short box.
    void enableGuesses();
    bool refusesDoubleUp(uint32_t status, const MsgParam& param);
    void onDoubleUpReply(const MsgParam& param);
    // A seat's new winnings (45405).
    void onSeatDoubleUp(const NetCmd_SGJSeatDoubleUp& msg);

    int scoreValue() const;
    eng::Label* scoreLabel() const { return scoreL_; }
    eng::Label* diceLabel() const { return diceL_; }
    eng::Sprite* scoreBoard() const { return scoreBoard_; }
    eng::Sprite* doubleUpBoard() const { return doubleUpBoard_; }
    eng::MenuItemSprite* halveArrow() const { return halveArrow_; }
    eng::MenuItemSprite* doubleArrow() const { return doubleArrow_; }
    eng::MenuItemSprite* smallButton() const { return smallBtn_; }
    eng::MenuItemSprite* bigButton() const { return bigBtn_; }
    eng::Menu* menu() const { return doubleUpMenu_; }

private:
    void setScore(int value);
    void doubleUpResult(int number, int winnings);

    SGJDoubleUpHost& host_;
    eng::Sprite* scoreBoard_ = nullptr;
    eng::Sprite* doubleUpBoard_ = nullptr;
    eng::Label* scoreL_ = nullptr;
    eng::Label* diceL_ = nullptr;
    eng::Menu* doubleUpMenu_ = nullptr;
    eng::MenuItemSprite* halveArrow_ = nullptr;
    eng::MenuItemSprite* doubleArrow_ = nullptr;
    eng::MenuItemSprite* smallBtn_ = nullptr;
    eng::MenuItemSprite* bigBtn_ = nullptr;
};

} // namespace sgj
