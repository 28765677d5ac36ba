#pragma once
// The tip after a renewal: the cannon's picture and "<name>已续期<n>天". A touch released outside
// its frame closes it; its close button also closes the renewal panel when that is open at the
// fishing table.
#include "shell/BaseTouchPanel.h"

namespace eng {
class Label;
class Sprite;
}

class XuQiTipPanel : public BaseTouchPanel {
public:
    static XuQiTipPanel* createTipPanelWithItemIdAndDay(int itemCode, int days);
    using BaseTouchPanel::init;
    bool initTipPanelWithItemIdAndDay(int itemCode, int days);
    bool init(int itemCode, int days) { return initTipPanelWithItemIdAndDay(itemCode, days); }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void closeBtnTouched(eng::Ref* sender);

    eng::Label* getTextL() const { return textL_; }
    eng::Sprite* getPicture() const { return picture_; }
    const char* typeName() const override { return "XuQiTipPanel"; }

private:
    eng::Node* frame_ = nullptr;
    eng::Label* textL_ = nullptr;
    eng::Sprite* picture_ = nullptr;
};
