#pragma once
// A fruit bet button of the fruit machine (index 0 apple .. 7 bar): the player's own stake and
// every seat's total on that fruit this round, one bet per touch and the hold-to-repeat of the
// betting games (one bet at once, the next after 0.5 s, then one every 0.1 s until released).
#include <string>

#include "engine/menu/MenuItem.h"

namespace eng {
class Label;
class Sprite;
} // namespace eng

namespace sgj {

class SGJXiaZhuItem : public eng::MenuItemSprite {
public:
    static constexpr int kCount = 8;

    // The button of that index, or null outside 0..7.
    static SGJXiaZhuItem* createByIndex(int index);

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual int getBeilv() const { return beilv_; }
    virtual void setBeilv(int beilv) { beilv_ = beilv; }
    virtual int getMyYaZhuNum() const { return myYaZhu_; }
    virtual void setMyYaZhuNum(int value) { myYaZhu_ = value; }
    virtual int getTotalYaZhuNum() const { return totalYaZhu_; }
    virtual void setTotalYaZhuNum(int value) { totalYaZhu_ = value; }
    virtual eng::Sprite* getZongYFNumBg() const { return zongYFNumBg_; }
    virtual void setZongYFNumBg(eng::Sprite* bg) { zongYFNumBg_ = bg; }

    // Held: selected, one bet now and the repeats; released: unselected, no more repeats.
    void beHold();
    void unHold();
    // Released, and the winning blink ended.
    void beNormal();
    // The winning blink of the button and its fruit.
    void beSelected();
    // One bet against the fruit table (key 301).
    void beTouched(float dt);
    void setMyYaZhu(int value);
    void setTotalYaZhu(int value);
    // The coin sound of chips landing on the button.
    void showTouchAnim();

    bool isHeld() const { return held_; }
    eng::Label* getMyYaZhuLabel() const { return myLabel_; }
    eng::Label* getTotalYaZhuLabel() const { return totalLabel_; }

    const char* typeName() const override { return "sgj::SGJXiaZhuItem"; }

private:
    bool initWithIndex(int index);
    void repeatBet(float dt);

    int index_ = 0;
    int beilv_ = 0;
    int myYaZhu_ = 0;
    int totalYaZhu_ = 0;
    bool held_ = false;
    eng::Label* myLabel_ = nullptr;
    eng::Label* totalLabel_ = nullptr;
    eng::Sprite* zongYFNumBg_ = nullptr;
    eng::Sprite* fruitNormal_ = nullptr;
    std::string pressSound_;
};

} // namespace sgj
