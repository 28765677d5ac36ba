#pragma once
// The seconds countdown of the mini-game tables: a clock picture with a digit label that counts
// down once a second, with a warning sound for the last five seconds and a time-out sound at 0.
#include "engine/graphics/Sprite.h"

namespace eng {
class Label;
}

class CountDownClock : public eng::Sprite {
public:
    static CountDownClock* create();
    bool init() override;

    // Shows `seconds` at once and counts down to 0.
    void countDownTime(int seconds);
    // Shows a number without sound and without counting.
    void setShowTime(int seconds);

    int getRemainingSeconds() const { return remaining_; }
    eng::Label* getTimeLabel() const { return label_; }
    const char* typeName() const override { return "CountDownClock"; }

protected:
    void tick(float dt);

    eng::Label* label_ = nullptr; // a child of the clock
    int remaining_ = 0;
};
