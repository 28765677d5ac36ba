/*
 * Keeps the texture, rectangle, rotation, offset and name that describe the picture a node shows.
 * The initialisers and setters end in one of two paths: setSpriteFrame copies these values out of
 * a frame, while the texture path goes through retainTexture and setTextureRect. The sprite holds
 * its own reference to the texture besides the one to frame_. frame_ is dropped when the shown
 * rectangle, rotation or texture departs from it, so that getSpriteFrame does not hand out an
 * outdated frame.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

Sprite* Sprite::create() { return createNode<Sprite>(); }

Sprite* Sprite::create(const std::string& filename) {
    auto* s = new Sprite();
    // The new object is handed to the autorelease pool only after it initialised, so a caller that
    // wants to keep it must retain it or add it to a parent. A failed one is deleted at once and
    // the caller gets null. The factories below follow the same pattern.
    if (s->initWithFile(filename)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    auto* s = new Sprite();
    if (s->initWithFile(filename, rect)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* s = new Sprite();
    if (s->initWithTexture(texture)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* s = new Sprite();
    if (s->initWithTexture(texture, rect, rotated)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* s = new Sprite();
    if (s->initWithSpriteFrame(frame)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    auto* s = new Sprite();
    if (s->initWithSpriteFrameName(name)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite::~Sprite() {
    forgetFrame();
    if (texture_) texture_->release();
}

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    if (filename.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        SpriteFrame* stand = SpriteFrameCache::getInstance()->missingPicture(filename);
        return stand && initWithSpriteFrame(stand);
    }
    if (!initWithTexture(texture)) return false;
    // Must come after initWithTexture, which sets the texture's own name.
    pictureName_ = filename;
    return true;
}

// When the file is missing, the rectangle is ignored and the placeholder is shown at its own size.
bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    if (filename.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        SpriteFrame* stand = SpriteFrameCache::getInstance()->missingPicture(filename);
        return stand && initWithSpriteFrame(stand);
    }
    if (!initWithTexture(texture, rect)) return false;
    pictureName_ = filename;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // The qualified call runs this class's init even when a subclass overrides it.
    if (!texture || !Sprite::init()) return false;
    retainTexture(texture);
    pictureName_ = texture->getName();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !Sprite::init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    if (name.empty()) return false;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame || !initWithSpriteFrame(frame)) return false;
    // A frame cached under an alias still carries its main name, so the name asked for is put back
    // after setSpriteFrame has copied the frame's.
    pictureName_ = name;
    return true;
}

void Sprite::retainTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::forgetFrame() {
    if (frame_) frame_->release();
    frame_ = nullptr;
}

// The values are copied, so later changes to the frame do not reach the sprite until it is set
// again. The frame is retained before forgetFrame, which could otherwise destroy it when it is the
// one already set. The fields are filled directly because setTextureRect would clear the trim
// offset.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    forgetFrame();
    frame_ = frame;
    retainTexture(frame->getTexture());
    rect_ = frame->getRect();
    rectRotated_ = frame->isRotated();
    offset_ = frame->getOffset();
    setContentSize(frame->getOriginalSize());
    pictureName_ = frame->getName();
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) return;
    setSpriteFrame(frame);
    pictureName_ = name;
}

// A frame made here is autoreleased and not stored in frame_, so two calls return two different
// objects. Compare with isFrameDisplayed rather than by pointer.
SpriteFrame* Sprite::getSpriteFrame() const {
    if (frame_) return frame_;
    if (!texture_) return nullptr;
    SpriteFrame* f = SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, offset_, contentSize_);
    if (f) f->setName(pictureName_);
    return f;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    if (frame == frame_) return true;
    return frame->getTexture() == texture_ && frame->getRect() == rect_ && frame->isRotated() == rectRotated_;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // A 32x32 rectangle stays in place on the new texture, while a sprite whose rectangle is still
    // empty takes the whole texture.
    bool hadRect = rect_.size.width > 0 || rect_.size.height > 0;
    forgetFrame();
    retainTexture(texture);
    if (texture) pictureName_ = texture->getName();
    if (texture && !hadRect) setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        if (SpriteFrame* stand = SpriteFrameCache::getInstance()->missingPicture(filename)) setSpriteFrame(stand);
        return;
    }
    // Unlike the overload for a texture, this resets the rectangle to the whole picture even when
    // the texture is already the current one.
    forgetFrame();
    retainTexture(texture);
    setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    pictureName_ = filename;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // A frame with another rectangle or rotation no longer describes the sprite and is let go;
    // setting the same values again keeps it.
    if (frame_ && !(frame_->getRect() == rect && frame_->isRotated() == rotated)) forgetFrame();
    rect_ = rect;
    rectRotated_ = rotated;
    offset_ = Vec2::ZERO;
    setContentSize(untrimmedSize);
}

bool Sprite::isPlaceholder() const { return texture_ && texture_->isPlaceholder(); }

std::string Sprite::describe() const {
    std::string out = "\"" + pictureName_ + "\"";
    if (isPlaceholder()) out += " [placeholder]";
    if (flippedX_) out += " flipX";
    if (flippedY_) out += " flipY";
    if (blendFunc_.isAdditive()) out += " additive";
    return out;
}

} // namespace eng
