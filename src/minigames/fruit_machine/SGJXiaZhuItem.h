#pragma once
// A fruit bet button of the fruit machine (index 0 apple .. 7 bar): the betting games' bet cell
// with the fruit machine's look. Its own stake and every seat's total on that fruit this round,
// one bet per touch and the hold-to-repeat of the betting games. A refused bet keeps the button
// held (each repeat is refused with the error sound until it is released); each fruit has its own
// press sound; a bet does not pulse the fruit; the winning fruit blinks.
#include "minigames/betting/BetCell.h"

namespace eng {
class Label;
class Sprite;
} // namespace eng

namespace sgj {

class SGJXiaZhuItem : public betting::BetCell {
public:
    static constexpr int kCount = 8;

    // The button of that index, or null outside 0..7.
    static SGJXiaZhuItem* createByIndex(int index);

    virtual int getBeilv() const { return getBeiLvNum(); }
    virtual void setBeilv(int beilv) { setBeiLvNum(beilv); }
    virtual eng::Node* getZongYFNumBg() const { return getTotalBox(); }

    eng::Label* getMyYaZhuLabel() const { return getMyLabel(); }
    eng::Label* getTotalYaZhuLabel() const { return getTotalLabel(); }

    const char* typeName() const override { return "sgj::SGJXiaZhuItem"; }

private:
    bool initWithIndex(int index);
};

} // namespace sgj
