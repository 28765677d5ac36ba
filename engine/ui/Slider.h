#pragma once
// A horizontal slider: a bar picture, a progress bar filling it from the left and a ball
// (normal, pressed and disabled pictures) at the percent's place. Touches are on from the start:
// a finger on the slider's box sets the percent from its x and drags it. The percent runs from 0
// to the maximum percent (100 by default). A change made by a finger sends
// ON_PERCENTAGE_CHANGED; setPercent from code sends nothing.
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {
class ProgressTimer;
class Sprite;
} // namespace eng

namespace eng::ui {

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED };
    using ccSliderCallback = std::function<void(Ref*, EventType)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& ball, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // The slider's size follows the bar picture.
    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    Node* getBarRenderer() const { return bar_; }
    ProgressTimer* getProgressBarRenderer() const { return progress_; }
    Node* getSlidBallRenderer() const { return ballNode_; }
    // The ball picture shown now, if any.
    Node* getShownBallRenderer() const;

    // Kept between 0 and the maximum percent.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    // At least 1; the percent is kept within it.
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return maxPercent_; }
    void addEventListener(ccSliderCallback callback) { sliderCallback_ = std::move(callback); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;

    const char* typeName() const override { return "Slider"; }
    std::string describe() const override;

protected:
    void onPressStateChangedToNormal() override { showBall(ballNormal_); }
    void onPressStateChangedToPressed() override { showBall(ballPressed_ ? ballPressed_ : ballNormal_); }
    void onPressStateChangedToDisabled() override { showBall(ballDisabled_ ? ballDisabled_ : ballNormal_); }
    Size getVirtualRendererSize() const override { return pictureSize(bar_); }
    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* from) override;

private:
    void placeParts();
    void showBall(Node* ball);
    void setPercentFromTouch(const Vec2& worldPoint);
    Node* loadBallPicture(Node* old, const std::string& name, TextureResType type);

    Node* bar_ = nullptr;               // a child
    ProgressTimer* progress_ = nullptr; // a child
    Node* ballNode_ = nullptr;          // a child holding the ball pictures
    Node* ballNormal_ = nullptr;        // children of ballNode_
    Node* ballPressed_ = nullptr;
    Node* ballDisabled_ = nullptr;
    Node* shownBall_ = nullptr;
    std::string barName_, progressName_, ballNames_[3];
    TextureResType barType_ = TextureResType::LOCAL, progressType_ = TextureResType::LOCAL,
                   ballType_ = TextureResType::LOCAL;
    int percent_ = 0;
    int maxPercent_ = 100;
    ccSliderCallback sliderCallback_;
};

} // namespace eng::ui
