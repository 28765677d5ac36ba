/*
 * Creates picture descriptions over a shared, retained texture. The factories end in
 * createWithTexture, whose init refuses a null texture, so a frame starts out with one. Creating
 * from a file goes through the texture cache first and turns to the frame cache when the picture
 * is missing.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return SpriteFrameCache::getInstance()->missingPicture(filename);
    SpriteFrame* frame = createWithTexture(texture, rect, rotated, offset, originalSize);
    if (frame) frame->name_ = filename;
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (!frame->init(texture, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture) return false;
    setTexture(texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

// Retains the new texture before releasing the old one; init relies on this to take the frame's
// first reference.
void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* copy = createWithTexture(texture_, rect_, rotated_, offset_, originalSize_);
    // Copies the stored name rather than getName, so an unnamed copy goes on following its
    // texture's name.
    if (copy) copy->name_ = name_;
    return copy;
}

const std::string& SpriteFrame::getName() const {
    // The method returns a reference, so the empty result needs a string that outlives the call.
    static const std::string none;
    if (!name_.empty()) return name_;
    return texture_ ? texture_->getName() : none;
}

bool SpriteFrame::isPlaceholder() const { return texture_ && texture_->isPlaceholder(); }

} // namespace eng
