/*
 * Holds an integer percent and lays out a bar, a fill and a ball from it. Changes of percent or
 * size end in placeParts, which keeps fill and ball in step. A touch passes through the Widget
 * handlers first; then its x becomes a percent, and the callback runs only if that differs from
 * the current one. Widget also tracks the press state and picks the ball picture through the
 * press-state hooks.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/events/Touch.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"

namespace eng::ui {

Slider* Slider::create() { return createNode<Slider>(); }

Slider* Slider::create(const std::string& bar, const std::string& ball, TextureResType type) {
    Slider* slider = create();
    if (!slider) return nullptr;
    slider->loadBarTexture(bar, type);
    slider->loadSlidBallTextures(ball, "", "", type);
    return slider;
}

bool Slider::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    ballNode_ = Node::create();
    Node::addChild(ballNode_, 2);
    setTouchEnabled(true);
    return true;
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
    // An empty name keeps the current bar, so copying from a slider that never had one is
    // harmless.
    if (name.empty()) return;
    barName_ = name;
    barType_ = type;
    if (bar_) bar_->removeFromParent();
    bar_ = createPicture(name, type, false, Rect::ZERO);
    if (bar_) {
        bar_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        Node::addChild(bar_, 0);
    }
    // Runs even when no picture came back: bar_ is then null and the size becomes zero while the
    // size is ignored.
    updateContentSize();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    progressName_ = name;
    progressType_ = type;
    if (progress_) progress_->removeFromParent();
    // Cleared first because the new picture may be missing or not a Sprite, and placeParts must
    // not touch the removed timer.
    progress_ = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(createPicture(name, type, false, Rect::ZERO));
    if (sprite) {
        progress_ = ProgressTimer::create(sprite);
        progress_->setType(ProgressTimer::Type::BAR);
        // The midpoint at the left edge and a change rate in x only make the fill grow rightwards
        // at full height.
        progress_->setMidpoint(Vec2(0, 0.5f));
        progress_->setBarChangeRate(Vec2(1, 0));
        progress_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        Node::addChild(progress_, 1);
    }
    placeParts();
}

Node* Slider::loadBallPicture(Node* old, const std::string& name, TextureResType type) {
    // An empty name keeps the old picture, while a name that yields no picture still removes it
    // and returns null.
    if (name.empty()) return old;
    if (old) old->removeFromParent();
    Node* picture = createPicture(name, type, false, Rect::ZERO);
    if (picture) {
        picture->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        ballNode_->addChild(picture);
    }
    return picture;
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType type) {
    ballType_ = type;
    if (!normal.empty()) ballNames_[0] = normal;
    if (!pressed.empty()) ballNames_[1] = pressed;
    if (!disabled.empty()) ballNames_[2] = disabled;
    ballNormal_ = loadBallPicture(ballNormal_, normal, type);
    ballPressed_ = loadBallPicture(ballPressed_, pressed, type);
    ballDisabled_ = loadBallPicture(ballDisabled_, disabled, type);
    // New pictures have to be hidden or shown for the current state, and shownBall_ may still
    // point to one just removed.
    refreshLook();
}

void Slider::showBall(Node* ball) {
    shownBall_ = ball;
    for (Node* n : {ballNormal_, ballPressed_, ballDisabled_})
        if (n) n->setVisible(n == ball);
}

Node* Slider::getShownBallRenderer() const { return shownBall_; }

void Slider::onSizeChanged() {
    fitPicture(bar_, contentSize_, !ignoreSize_);
    placeParts();
}

void Slider::placeParts() {
    float percent = static_cast<float>(percent_), max = static_cast<float>(maxPercent_);
    if (progress_) {
        progress_->setPosition(Vec2(contentSize_.width / 2, contentSize_.height / 2));
        // The timer wants 0 to 100 whatever the maximum: 30 of 200 gives 15, and on a bar 400 wide
        // the ball sits at x = 60.
        progress_->setPercentage(percent * 100 / max);
    }
    ballNode_->setPosition(Vec2(contentSize_.width * percent / max, contentSize_.height / 2));
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
    placeParts();
}

void Slider::setMaxPercent(int maxPercent) {
    // A minimum of 1 keeps the divisions in placeParts and the clamp in setPercent valid.
    maxPercent_ = std::max(1, maxPercent);
    // Clamps again and moves the parts: 80 becomes 50 when the maximum drops to 50.
    setPercent(percent_);
}

void Slider::setPercentFromTouch(const Vec2& worldPoint) {
    if (contentSize_.width <= 0) return;
    float x = convertToNodeSpace(worldPoint).x;
    // Clamping lets a finger past either end give 0 or the maximum. With width 200 and maximum 10,
    // x = 50 gives 2.5, which rounds to 3.
    int percent = static_cast<int>(std::lround(clampf(x / contentSize_.width, 0, 1) * static_cast<float>(maxPercent_)));
    if (percent == percent_) return;
    setPercent(percent);
    if (sliderCallback_) {
        // The callback may release the slider or replace the listener, so both are held until it
        // returns.
        RefPtr<Slider> keep(this);
        ccSliderCallback callback = sliderCallback_;
        callback(this, EventType::ON_PERCENTAGE_CHANGED);
    }
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    setPercentFromTouch(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    // Widget's own guard ends when its handler returns; this one also covers the percent update
    // after a touch callback has dropped the slider.
    RefPtr<Slider> keep(this);
    Widget::onTouchMoved(touch, event);
    setPercentFromTouch(touch->getLocation());
}

Widget* Slider::createCloneInstance() const { return Slider::create(); }

void Slider::copyProperties(const Widget* from) {
    if (auto* s = dynamic_cast<const Slider*>(from)) {
        loadBarTexture(s->barName_, s->barType_);
        loadProgressBarTexture(s->progressName_, s->progressType_);
        loadSlidBallTextures(s->ballNames_[0], s->ballNames_[1], s->ballNames_[2], s->ballType_);
        // The maximum goes first, or 150 of 200 would be clamped to the default 100.
        maxPercent_ = s->maxPercent_;
        setPercent(s->percent_);
        sliderCallback_ = s->sliderCallback_;
    }
    // The base copy comes last because its size update and look refresh need the pictures loaded
    // above.
    Widget::copyProperties(from);
}

std::string Slider::describe() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "percent=%d/%d", percent_, maxPercent_);
    std::string out = buf;
    std::string base = Widget::describe();
    if (!base.empty()) out += " " + base;
    return out;
}

} // namespace eng::ui
