#pragma once
// A node that shows one picture: a sprite frame, or a rectangle of a texture. Its content size is
// the picture's original size. A missing picture follows the frame cache's picture mode: null in
// strict mode, a 64x64 placeholder that remembers the name otherwise.
#include <string>

#include "engine/graphics/BlendFunc.h"
#include "engine/scene/Node.h"

namespace eng {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // --- picture -----------------------------------------------------------------------------
    virtual void setSpriteFrame(SpriteFrame* frame);
    // Looks the name up in the frame cache; a missing picture follows the picture mode (strict:
    // the sprite keeps what it shows).
    virtual void setSpriteFrame(const std::string& name);
    // The frame the sprite shows (made from its texture and rectangle when it was not set as one).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // Keeps the rectangle (the whole texture when the sprite had none).
    virtual void setTexture(Texture2D* texture);
    // Loads the picture file and shows all of it.
    virtual void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return texture_; }

    // The rectangle of the texture to show; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // The trimmed picture's offset from the centre of the original.
    const Vec2& getOffsetPosition() const { return offset_; }

    // The name of what the sprite shows: frame name, file name or texture name.
    const std::string& getPictureName() const { return pictureName_; }
    bool isPlaceholder() const;

    // --- looks -------------------------------------------------------------------------------
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlendFunc(const BlendFunc& f) { blendFunc_ = f; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    bool isBlendAdditive() const { return blendFunc_.isAdditive(); }

    const char* typeName() const override { return "Sprite"; }
    // The picture name in quotes, then the marks that matter when reading a dump.
    std::string describe() const override;

protected:
    void setPictureName(const std::string& name) { pictureName_ = name; }

    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr; // the frame set last, while it still matches what is shown
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offset_;
    std::string pictureName_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blendFunc_;

private:
    void retainTexture(Texture2D* texture);
    void forgetFrame();
};

} // namespace eng
