#pragma once
// A container widget: placed by its bottom-left corner (anchor (0, 0)), sized by hand, touches
// off until enabled. With clipping on, its children show (and take touches) only inside its
// content box. The background colour and picture are kept for a drawing backend.
#include <string>

#include "engine/ui/Widget.h"

namespace eng::ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout* create();
    bool init() override;

    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }
    // With clipping on, only inside the content box.
    bool showsChildrenAt(const Vec2& worldPoint) const override { return !clippingEnabled_ || hitTest(worldPoint); }

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color) { bgColor_ = color; }
    // A gradient from `start` to `end`.
    void setBackGroundColor(const Color3B& start, const Color3B& end) {
        gradientStart_ = start;
        gradientEnd_ = end;
    }
    const Color3B& getBackGroundColor() const { return bgColor_; }
    const Color3B& getBackGroundStartColor() const { return gradientStart_; }
    const Color3B& getBackGroundEndColor() const { return gradientEnd_; }
    void setBackGroundColorOpacity(uint8_t opacity) { bgOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }

    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL) {
        bgImage_ = name;
        bgImageType_ = type;
    }
    const std::string& getBackGroundImageName() const { return bgImage_; }
    TextureResType getBackGroundImageResType() const { return bgImageType_; }
    void setBackGroundImageScale9Enabled(bool enabled) { bgScale9_ = enabled; }
    bool isBackGroundImageScale9Enabled() const { return bgScale9_; }
    void setBackGroundImageCapInsets(const Rect& insets) { bgCapInsets_ = insets; }
    const Rect& getBackGroundImageCapInsets() const { return bgCapInsets_; }
    void removeBackGroundImage() { bgImage_.clear(); }

    const char* typeName() const override { return "Layout"; }
    std::string describe() const override;

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* from) override;

    bool clippingEnabled_ = false;
    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B bgColor_;
    Color3B gradientStart_, gradientEnd_;
    uint8_t bgOpacity_ = 255;
    std::string bgImage_;
    TextureResType bgImageType_ = TextureResType::LOCAL;
    bool bgScale9_ = false;
    Rect bgCapInsets_;
};

} // namespace eng::ui
