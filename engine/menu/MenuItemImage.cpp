/*
 * Builds sprite menu items from picture names instead of ready nodes. The create functions hand an
 * init call to build(), which allocates the item and runs it; the init functions turn each name
 * into a sprite or null and leave the rest to initWithNormalSprite. The file and sprite-frame
 * variants differ only in the helper that makes the sprites.
 */
#include "engine/menu/MenuItemImage.h"

#include "engine/graphics/Sprite.h"

namespace eng {

namespace {

// The null returned for an empty name is what initWithNormalSprite takes as an absent image; for
// the normal picture that means failure.
Node* fromFile(const std::string& name) { return name.empty() ? nullptr : Sprite::create(name); }

Node* fromFrame(const std::string& name) { return name.empty() ? nullptr : Sprite::createWithSpriteFrameName(name); }

// Runs the given init on a new item and deletes the item when init returns false, so callers get
// either a finished autoreleased item or null.
template <typename Init>
MenuItemImage* build(Init init) {
    auto* item = new MenuItemImage();
    if (!init(item)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, const Callback& callback) {
    return create(normal, selected, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const Callback& callback) {
    // Capturing by reference is sound because build() calls the lambda before it returns.
    return build([&](MenuItemImage* item) { return item->initWithNormalImage(normal, selected, disabled, callback); });
}

MenuItemImage* MenuItemImage::createWithSpriteFrameNames(const std::string& normal, const std::string& selected,
                                                         const Callback& callback) {
    return createWithSpriteFrameNames(normal, selected, "", callback);
}

MenuItemImage* MenuItemImage::createWithSpriteFrameNames(const std::string& normal, const std::string& selected,
                                                         const std::string& disabled, const Callback& callback) {
    return build(
        [&](MenuItemImage* item) { return item->initWithSpriteFrameNames(normal, selected, disabled, callback); });
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, const Callback& callback) {
    // Sprites are made for all three names before initWithNormalSprite checks the normal one.
    return initWithNormalSprite(fromFile(normal), fromFile(selected), fromFile(disabled), callback);
}

bool MenuItemImage::initWithSpriteFrameNames(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, const Callback& callback) {
    return initWithNormalSprite(fromFrame(normal), fromFrame(selected), fromFrame(disabled), callback);
}

} // namespace eng
