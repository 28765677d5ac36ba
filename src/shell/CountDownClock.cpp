/*
 * Shows a number on a clock sprite and counts it down through a scheduled tick, which shares
 * remaining_ with the two setters.
 */
#include "shell/CountDownClock.h"

#include <string>

#include "engine/graphics/Label.h"
#include "engine/services/FileUtils.h"
#include "shell/UICtr.h"

CountDownClock* CountDownClock::create() { return eng::createNode<CountDownClock>(); }

bool CountDownClock::init() {
    UICtr* ctr = UICtr::shareUICtr();
    ctr->loadSingleTexture("clock.png");
    eng::SpriteFrame* frame = ctr->getSpriteFrameByName("clock.png");
    if (!frame || !initWithSpriteFrame(frame)) return false;
    const std::string digits = eng::FileUtils::getInstance()->getWritablePath() + "num_daojishi.png";
    label_ = eng::Label::createWithCharMap(digits, 45, 65, '0');
    if (!label_) return false;
    label_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label_->setPosition(80, 90);
    addChild(label_);
    return true;
}

void CountDownClock::countDownTime(int seconds) {
    // Ends a countdown still running, so that its schedule does not carry over into the new one.
    unschedule(&CountDownClock::tick);
    remaining_ = seconds;
    // The first tick runs at once: for 3 it shows 3 and leaves 2, then the scheduled ticks show 2,
    // 1 and 0. For 0 it shows 0, leaves -1 and nothing is scheduled.
    tick(0);
    // The tick stops itself once it has shown 0, so the time-out sounds once.
    if (remaining_ >= 0) schedule(&CountDownClock::tick, 1.0f, static_cast<unsigned>(seconds), 1.0f);
}

void CountDownClock::setShowTime(int seconds) {
    remaining_ = seconds;
    label_->setString(std::to_string(seconds));
}

void CountDownClock::tick(float) {
    if (remaining_ > 0) {
        label_->setString(std::to_string(remaining_));
        if (remaining_ <= 5) UICtr::playEffectAtWritePath("bj_clock_warning.mp3", false, false);
    } else {
        label_->setString("0");
        UICtr::playEffectAtWritePath("bj_time_out.mp3", false, false);
        unschedule(&CountDownClock::tick);
    }
    // While counting, remaining_ is thus one below the number shown.
    --remaining_;
}
