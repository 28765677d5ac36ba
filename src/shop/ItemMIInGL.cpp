#include "shop/ItemMIInGL.h"

#include <string>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "shell/UICtr.h"

namespace {

eng::Sprite* picture(const char* name) {
    eng::Sprite* s = name && *name ? UICtr::shareUICtr()->createSpriteByName(name) : nullptr;
    return s ? s : eng::Sprite::create();
}

} // namespace

ItemMIInGL* ItemMIInGL::createItemMI(int itemId) {
    auto* item = new ItemMIInGL();
    if (item->initWithItemId(itemId)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool ItemMIInGL::initWithItemId(int itemId) {
    itemId_ = itemId;
    // The table's item frame, the item's picture on it and its count below.
    eng::Sprite* selected = picture("itemBlueBgInGL.png");
    selected->setScale(1.1f);
    if (!initWithNormalSprite(picture("itemBlueBgInGL.png"), selected, picture("itemGrayFrameInGL.png"), nullptr)) {
        return false;
    }
    const eng::Size size = getContentSize();
    const ItemConfig* item = ItemList::getItemById(itemId);
    eng::Sprite* icon = picture(item ? item->ResName.c_str() : nullptr);
    icon->setPosition(size.width / 2, size.height / 2);
    addChild(icon, 1);
    countL_ = eng::Label::createWithSystemFont("0", "Helvetica", 20);
    countL_->setAnchorPoint(eng::Vec2(1, 0));
    countL_->setPosition(size.width, 0);
    addChild(countL_, 2);
    updateCount();
    return true;
}

void ItemMIInGL::updateCount() {
    count_ = 0;
    for (const BackpackNews* entry : Player::currentPlayer()->getBackpack()) {
        if (entry && entry->item && entry->item->ItemID == itemId_) count_ += entry->num;
    }
    countL_->setString(std::to_string(count_));
}

void ItemMIInGL::beTouched() {
    beTouched_ = true;
    setEnabled(false);
    scheduleOnce([this](float dt) { resetEnable(dt); }, kCooldown, "resetEnable");
}

void ItemMIInGL::resetEnable(float) {
    unschedule("resetEnable");
    beTouched_ = false;
    setEnabled(true);
}

void ItemMIInGL::activate() {
    if (beTouched_) return;
    eng::MenuItemSprite::activate();
}
