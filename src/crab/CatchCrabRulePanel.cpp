#include "crab/CatchCrabRulePanel.h"

#include <string>

#include "crab/CatchCrabLayer.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {
struct RuleStep {
    int text;
    int secondText; // 0: none
    eng::Vec2 anchor;
    float labelX; // from the left; negative: from the right edge
    float labelY;
    float arrowRotation;
    float arrowX; // negative: from the right edge; 0: the middle
    float arrowY;
};

const RuleStep kSteps[] = {
    {1057, 1061, eng::Vec2(0.5f, 0.5f), 0, 440, 0, 0, 330},
    {1058, 0, eng::Vec2(0, 0.5f), 280, 260, 30, 230, 200},
    {1059, 1062, eng::Vec2(0, 0.5f), 280, 390, 30, 230, 320},
    {1060, 0, eng::Vec2(1, 0.5f), -245, 280, -30, -205, 215},
};

float across(float x, float W) { return x == 0 ? W / 2 : (x < 0 ? W + x : x); }
} // namespace

CatchCrabRulePanel* CatchCrabRulePanel::create() { return eng::createNode<CatchCrabRulePanel>(); }

bool CatchCrabRulePanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(getContentSize());
    arrow_ = ScreenArt::sprite("jiantou.png");
    getContentNode()->addChild(arrow_);
    text_ = ScreenArt::ttf("", 35);
    text_->setTextColor(eng::Color4B(0, 255, 254, 255));
    getContentNode()->addChild(text_);
    return true;
}

void CatchCrabRulePanel::activate() {
    BaseTouchPanel::activate();
    step_ = 1;
    showStep();
}

void CatchCrabRulePanel::showStep() {
    if (step_ > 4) {
        deactivate();
        return;
    }
    const RuleStep& s = kSteps[step_ - 1];
    const float W = getContentNode()->getContentSize().width;
    std::string text = UICtr::getMLWById(s.text);
    if (s.secondText) text += "\n" + UICtr::getMLWById(s.secondText);
    text_->setString(text);
    text_->setAnchorPoint(s.anchor);
    text_->setPosition(s.labelX == 0 ? W / 2 : across(s.labelX, W), s.labelY);
    arrow_->setRotation(s.arrowRotation);
    arrow_->setPosition(across(s.arrowX, W), s.arrowY);
    if (auto* crab = UICtr::shareUICtr()->find<CatchCrabLayer>(UILK_CatchCrabLayer)) crab->showStep(step_);
    ++step_;
}

// Wherever the touch ends, the walkthrough goes on.
void CatchCrabRulePanel::onTouchEnded(eng::Touch*, eng::Event*) {
    moved_ = false;
    if (step_ < 5) {
        showStep();
    } else {
        deactivate();
    }
}

// At once, without the closing animation: out of the scene and of the layer map. Closing may come
// from the panel's own touch handler, so the panel goes with the frame's pool.
void CatchCrabRulePanel::deactivate() {
    retain();
    BaseTouchPanel::afterScale();
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getLayerByKey(UILK_CatchCrabRulePanel) == this) ctr->deleteLayerFromMapByKey(UILK_CatchCrabRulePanel);
    autorelease();
}
