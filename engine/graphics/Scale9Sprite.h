#pragma once
// A picture stretched in nine parts: the corners keep their size, the edges stretch along one
// axis and the centre along both. The cap insets are the centre rectangle within the picture
// (x and y from its top-left corner). The content size is the preferred size, the picture's own
// size until one is set.
#include <string>

#include "engine/scene/Node.h"

namespace eng {

class SpriteFrame;

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);
    ~Scale9Sprite() override;

    bool init() override;
    // A missing picture follows the frame cache's picture mode.
    bool initWithFile(const std::string& file, const Rect& capInsets = Rect::ZERO);
    bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

    // Changes the picture; the preferred size stays when one was set.
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    SpriteFrame* getSpriteFrame() const { return frame_; }

    // Rect::ZERO means the middle third of the picture on each axis.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }
    // The widths of the four fixed borders.
    float getInsetLeft() const;
    float getInsetTop() const;
    float getInsetRight() const;
    float getInsetBottom() const;

    void setPreferredSize(const Size& size);
    Size getPreferredSize() const { return contentSize_; }
    void setContentSize(const Size& size) override;
    // The picture's own size.
    Size getOriginalSize() const;

    const char* typeName() const override { return "Scale9Sprite"; }
    std::string describe() const override;

private:
    Rect effectiveInsets() const;

    SpriteFrame* frame_ = nullptr;
    Rect capInsets_;
    bool preferredSet_ = false;
};

} // namespace eng
