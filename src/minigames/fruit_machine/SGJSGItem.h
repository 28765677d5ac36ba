#pragma once
// A cell of the fruit machine's ring (index 0..23: a fruit with its payout multiple, or one of the
// two lucky cells 0 and 12) or a special-prize sign (index 24..35, prize kind = index - 23), as
// the ring, the draw's copies and the result history show them. The lamp of a cell is its
// selection frame with an additive light over it.
#include "engine/graphics/Sprite.h"

namespace sgj {

class SGJSGItem : public eng::Sprite {
public:
    static constexpr int kRingCells = 24;
    static constexpr int kLastIndex = 35;

    // The cell or sign of that index, or null outside 0..35.
    static SGJSGItem* createByIndex(int index);
    // The payout multiple of a ring cell; 0 for the lucky cells and any index outside the ring.
    static int getBeiLvByIndex(int index);
    // The bet button index (0 apple .. 7 bar) of a ring cell; -1 for the lucky cells and others.
    static int betIndexOfCell(int index);
    // The cell's fruit sound, or null (lucky cells, signs).
    static const char* chosenSoundOf(int index);
    static bool isLucky(int index) { return index == 0 || index == 12; }
    static bool isCorner(int index) { return index == 3 || index == 9 || index == 15 || index == 21; }

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual int getBeilv() const { return beilv_; }
    virtual void setBeilv(int beilv) { beilv_ = beilv; }

    // One flash of the running light (0.06 s).
    void showDeng();
    // The lamp lit for `seconds`.
    void showDengAsTime(float seconds);
    // The lamp on (blinking every 0.25 s) or off; stops what the lamp ran before.
    void beSelected(bool on);
    // The cell's fruit sound after `seconds` (none for the lucky cells and the signs).
    void playEffectByDelay(float seconds);
    // Whether the lamp shows now.
    bool isLit() const;

    const char* typeName() const override { return "sgj::SGJSGItem"; }

private:
    bool initWithIndex(int index);
    // The picture of that name, or an empty sprite when it is missing.
    bool initWithPicture(const char* name);

    int index_ = 0;
    int beilv_ = 0;
    eng::Sprite* selectFrame_ = nullptr;
    eng::Sprite* lightSprite_ = nullptr;
};

} // namespace sgj
