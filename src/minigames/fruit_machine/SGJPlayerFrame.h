#pragma once
// A seat of the fruit-machine table (positions 1..6, a column at the right) on the betting games'
// seat frame: the frame's player, gold, bet vectors, figures, chips and chat bubble, with the
// fruit machine's look: a name plate and a gold plate (or, during a round's result, the win-gold
// plate), a rising figure of a change in the winnings and a dimming mask for seats that sit out
// a round.
#include <string>
#include <vector>

#include "minigames/betting/PlayerFrame.h"
#include "net/msg/SGJMsgs.h"

class Player;

namespace eng {
class Label;
class LayerColor;
class Sprite;
} // namespace eng

namespace sgj {

class SGJPlayerFrame : public betting::PlayerFrame {
public:
    static SGJPlayerFrame* createWithPos(int pos);

    virtual eng::Label* getWinGoldsL() const { return winGoldsL_; }
    virtual void setWinGoldsL(eng::Label* label) { winGoldsL_ = label; }
    virtual eng::LayerColor* getBlackMask() const { return blackMask_; }
    virtual void setBlackMask(eng::LayerColor* mask) { blackMask_ = mask; }

    // Binds the seat to a player (null: empty); all three bet vectors become zero.
    void updatePlayer(Player* player) override;
    using betting::PlayerFrame::updateYaFenVec;
    // The server's view of this seat's bets; another seat's changes are thrown onto the buttons.
    void updateYaFenVec(const BetVector& bets);
    // The running round's bets as the draw reports them (nothing thrown, no totals changed).
    void setYaFenVec(const BetVector& bets);

    // 0: the gold plate; 1: the win-gold plate.
    void showGoldsInfoByType(int type);
    // A rising figure of a change in the winnings.
    void showAddWinGolds(int value);
    // The winnings as the win label shows them.
    int winLabelValue() const;

    const char* typeName() const override { return "sgj::SGJPlayerFrame"; }

protected:
    eng::Vec2 figurePlace(int row) const override;

private:
    bool initFruitLook();
    void showPlates(bool mine);

    eng::Sprite* namePlate_ = nullptr;
    eng::Sprite* goldPlate_ = nullptr;
    eng::Sprite* winPlate_ = nullptr;
    eng::Label* winGoldsL_ = nullptr;
    eng::LayerColor* blackMask_ = nullptr;
};

} // namespace sgj
