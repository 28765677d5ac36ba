/*
 * Holds the chosen item as an icon child plus a count, where a null icon means that nothing is
 * chosen.
 */
#include "shop/ShopItemChooser.h"

#include <string>

#include "engine/graphics/Label.h"
#include "shell/ScreenArt.h"
#include "shop/PlayBackpackSprite.h"

bool ShopItemChooser::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(300, 131));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    title_ = ScreenArt::label("", 25);
    title_->setPosition(150, 150);
    addChild(title_);
    countL_ = ScreenArt::label("", 30);
    countL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    countL_->setPosition(160, 65);
    addChild(countL_);
    return true;
}

// 0 stands for no choice; ShopPanel::buyChosenItem relies on it.
int ShopItemChooser::getChooseItemId() const { return icon_ ? icon_->getItemId() : 0; }

void ShopItemChooser::clear() {
    if (icon_) icon_->removeFromParent();
    icon_ = nullptr;
    count_ = 0;
    countL_->setString("");
}

// The old choice goes first, so a count of 0 or an item without an icon leaves the chooser empty
// rather than showing the previous item.
void ShopItemChooser::setDefaultItem(int itemId, int count) {
    clear();
    if (count <= 0) return;
    icon_ = PlayBackpackSprite::createWithItemId(itemId, false, false);
    if (!icon_) return;
    icon_->setPosition(65, 65);
    addChild(icon_);
    updateChooseItemNum(count);
}

void ShopItemChooser::updateChooseItemNum(int count) {
    if (count <= 0) {
        clear();
        return;
    }
    count_ = count;
    countL_->setString("x" + std::to_string(count));
}
