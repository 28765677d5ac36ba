/*
 * Builds nine-part pictures from files, frames or cached frame names and works out their border
 * widths. The file and name initialisers turn their input into a SpriteFrame and end in
 * initWithSpriteFrame, which passes it to setSpriteFrame, where the frame is retained and the
 * insets are stored. The border getters compute their values on request from those insets and the
 * frame's original size. preferredSet_ decides whether a new picture may still change the content
 * size.
 */
#include "engine/graphics/Scale9Sprite.h"

#include <cstdio>

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

namespace {
template <typename F>
Scale9Sprite* make(F&& initialise) {
    auto* s = new Scale9Sprite();
    if (initialise(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}
} // namespace

Scale9Sprite* Scale9Sprite::create() { return createNode<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}

Scale9Sprite::~Scale9Sprite() {
    if (frame_) frame_->release();
}

bool Scale9Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// A single Rect after the file name is taken as cap insets, not as a rectangle of the texture;
// that needs the three-argument overload. The texture is fetched here for its size, and
// SpriteFrame::create then asks the cache for it again by name.
bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = file.empty() ? nullptr : TextureCache::getInstance()->addImage(file);
    if (!texture) {
        if (file.empty()) return false;
        SpriteFrame* stand = SpriteFrameCache::getInstance()->missingPicture(file);
        return stand && initWithSpriteFrame(stand, capInsets);
    }
    return initWithFile(file, Rect(Vec2::ZERO, texture->getContentSize()), capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    if (file.empty()) return false;
    SpriteFrame* frame = SpriteFrame::create(file, rect);
    return frame && initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !Scale9Sprite::init()) return false;
    setSpriteFrame(frame, capInsets);
    return true;
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    if (name.empty()) return false;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame && initWithSpriteFrame(frame, capInsets);
}

// Retaining before releasing keeps the frame alive when it is the one already held. The insets are
// replaced as well, so leaving them out goes back to the middle third.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return;
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    capInsets_ = capInsets;
    // Goes to the Node version because the override would set preferredSet_ and freeze the size at
    // the first picture. A 30x30 picture replaced by a 60x60 one resizes the node to 60x60, unless
    // a size was set before.
    if (!preferredSet_) Node::setContentSize(frame->getOriginalSize());
}

void Scale9Sprite::setCapInsets(const Rect& insets) { capInsets_ = insets; }

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size::ZERO; }

// With no insets set, a 90x60 picture gives the centre (30,20,30,20). Without a frame the fallback
// is an empty rectangle.
Rect Scale9Sprite::effectiveInsets() const {
    if (capInsets_.size.width > 0 || capInsets_.size.height > 0 || capInsets_.origin != Vec2::ZERO) return capInsets_;
    Size s = getOriginalSize();
    return Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3);
}

float Scale9Sprite::getInsetLeft() const { return effectiveInsets().origin.x; }
float Scale9Sprite::getInsetTop() const { return effectiveInsets().origin.y; }
// What remains beyond the centre: a 90 wide picture with a centre at x 10 and 60 wide leaves 90 -
// 10 - 60 = 20.
float Scale9Sprite::getInsetRight() const {
    Rect r = effectiveInsets();
    return getOriginalSize().width - r.origin.x - r.size.width;
}
float Scale9Sprite::getInsetBottom() const {
    Rect r = effectiveInsets();
    return getOriginalSize().height - r.origin.y - r.size.height;
}

void Scale9Sprite::setPreferredSize(const Size& size) { setContentSize(size); }

void Scale9Sprite::setContentSize(const Size& size) {
    preferredSet_ = true;
    Node::setContentSize(size);
}

// Prints the stored insets, not the effective ones, so a sprite using the middle third shows
// 0,0,0,0.
std::string Scale9Sprite::describe() const {
    std::string out = "\"" + (frame_ ? frame_->getName() : std::string()) + "\"";
    if (frame_ && frame_->isPlaceholder()) out += " [placeholder]";
    char buf[96];
    std::snprintf(buf, sizeof buf, " insets=%g,%g,%g,%g", capInsets_.origin.x, capInsets_.origin.y,
                  capInsets_.size.width, capInsets_.size.height);
    return out + buf;
}

} // namespace eng
