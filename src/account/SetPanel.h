#pragma once
// The settings panel (layer key 28), opened from the lobby, the fishing table and the mini-game
// tables: the sound-effect and music volumes on two sliders (stored as "effectVol" and "musicVol"
// when a drag ends), the screen-stay-on switch ("screen stay on switch"), the feedback screen and
// the account switch, which goes back to the title with the account login panel open.
#include "shell/BaseTouchPanel.h"
#include "shell/SettingsScreen.h"

namespace eng {
class Label;
class MenuItem;
class ProgressTimer;
class Sprite;
}

class SetPanel : public BaseTouchPanel, public SettingsScreen {
public:
    static constexpr const char* kStayOnKey = "screen stay on switch";

    static SetPanel* create();
    bool init() override;
    // Leaves the layer map, then the base's end of closing.
    void afterScale() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Stores the volume of the slider that was dragged; the panel stays open.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Move one slider to a point of the content node.
    void adjustEffectByTouchPoint(const eng::Vec2& point);
    void adjustMusicByTouchPoint(const eng::Vec2& point);
    void stayOnTouched(eng::Ref* sender);
    void feedbackTouched(eng::Ref* sender);
    void switchAccountTouched(eng::Ref* sender);
    // The feedback screen's context: nickname, account, user id, version name and ".118".
    static std::string feedbackText();

    void hideAccountButtons(bool feedbackToo) override;
    eng::MenuItem* getQhzhBtn() const { return switchBtn_; }
    void setQhzhBtn(eng::MenuItem* button) { switchBtn_ = button; }
    eng::MenuItem* getFkyjBtn() const { return feedbackBtn_; }
    void setFkyjBtn(eng::MenuItem* button) { feedbackBtn_ = button; }
    eng::ProgressTimer* getEffectBar() const { return effectBar_; }
    eng::ProgressTimer* getMusicBar() const { return musicBar_; }
    eng::Sprite* getEffectKnob() const { return effectKnob_; }
    float getBarLeft() const { return barLeft_; }
    float getBarWidth() const { return barWidth_; }
    bool getIsStayOn() const { return stayOn_; }
    const char* typeName() const override { return "SetPanel"; }

private:
    // Moves the knob and the bar; the ratio along the bar, 0 to 1.
    float moveSlider(eng::ProgressTimer* bar, eng::Sprite* knob, float x);
    void showStayOn();

    eng::ProgressTimer* effectBar_ = nullptr;
    eng::ProgressTimer* musicBar_ = nullptr;
    eng::Sprite* effectKnob_ = nullptr;
    eng::Sprite* musicKnob_ = nullptr;
    eng::Sprite* onKnob_ = nullptr;
    eng::Sprite* offKnob_ = nullptr;
    eng::Label* onText_ = nullptr;
    eng::Label* offText_ = nullptr;
    eng::MenuItem* switchBtn_ = nullptr;
    eng::MenuItem* feedbackBtn_ = nullptr;
    float barWidth_ = 0, barLeft_ = 0;
    bool stayOn_ = true;
    bool draggingEffect_ = false, draggingMusic_ = false;
};
