#pragma once
// One picture inside a texture: the rectangle it occupies, whether the atlas stored it turned by a
// quarter, its offset from the centre of the original picture (trimmed transparent borders) and
// the original size. Sizes are in points, which are pixels here.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // A frame of a picture file; null when the file cannot be loaded (a placeholder frame in
    // placeholder mode, see SpriteFrameCache).
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    ~SpriteFrame() override;

    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    // The picture's rectangle in the texture, with the picture's own (unturned) width and height.
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    // The size of the picture before its borders were trimmed; a sprite shows it at this size.
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }

    // The name the frame is known by: the name it was given (its name in the frame cache), else
    // its texture's name.
    const std::string& getName() const;
    void setName(const std::string& name) { name_ = name; }
    // A stand-in for a missing picture.
    bool isPlaceholder() const;

private:
    SpriteFrame() = default;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

} // namespace eng
