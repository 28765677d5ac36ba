#pragma once
// The crab game's rules (layer key 53): a four-step walkthrough over the crab screen, an arrow and
// a text per step; any touch shows the next step and the fourth closes it. Made anew at every
// showing and unregistered when closed.
#include "shell/BaseTouchPanel.h"

namespace eng {
class Label;
class Sprite;
}

class CatchCrabRulePanel : public BaseTouchPanel {
public:
    static CatchCrabRulePanel* create();
    bool init() override;

    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void activate() override;
    void deactivate() override;
    // Shows the current step (closing past the fourth) and moves on to the next.
    void showStep();

    int getStep() const { return step_; }
    eng::Label* getText() const { return text_; }
    eng::Sprite* getArrow() const { return arrow_; }

    const char* typeName() const override { return "CatchCrabRulePanel"; }

private:
    int step_ = 1;
    eng::Sprite* arrow_ = nullptr;
    eng::Label* text_ = nullptr;
};
