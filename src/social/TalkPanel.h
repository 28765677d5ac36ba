#pragma once
// The table chat panel (layer key 17), opened by the fishing table's chat button and built anew at
// each opening. A player types a short line or picks one of thirteen emoticons; the panel sends it
// to the hall in 44009, shows it at once over the player's own seat and closes (a received line is
// the table's to show). Typed lines are open to players of the VIP level the server switch
// "socialLimitByVipLevel" asks for, and are masked for sensitive words before they leave; the
// emoticons are open to everyone. A touch outside the window does not close it.
#include "shell/BaseTouchPanel.h"

#include <string>

class DRInputFrame;

// One emoticon of the panel's grid (faces 1..15), 120 x 110, anchored at its centre.
class TalkPicSprite : public eng::Node {
public:
    static TalkPicSprite* createWithIndex(int index);
    virtual bool initWithIndex(int index);
    int getIndex() const { return index_; }
    // Sends the emoticon: its sound, 44009, and its bubble over my seat when the table is open.
    void beTouched();

    const char* typeName() const override { return "TalkPicSprite"; }

private:
    int index_ = 0;
};

class TalkPanel : public BaseTouchPanel {
public:
    static constexpr int kLayerKey = 17;
    // The faces the grid offers, row by row (9 and 14 are not offered).
    static constexpr int kFaces[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15};

    static TalkPanel* create();
    bool init() override;

    // The closing scale, then afterScale; afterScale leaves the layer map.
    void deactivate() override;
    void afterScale() override;
    // A tap on an emoticon sends it and closes the panel; a tap on the input field opens the
    // keyboard, any other tap closes it.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The send button: the typed line goes, masked, unless it is empty or my VIP level is below
    // the switch's.
    void sendTouched();

    DRInputFrame* getInputFrame() const { return input_; }
    eng::Node* getFaceGrid() const { return faceGrid_; }

    const char* typeName() const override { return "TalkPanel"; }

private:
    DRInputFrame* input_ = nullptr;
    eng::Node* faceGrid_ = nullptr;
};
