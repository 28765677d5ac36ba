#include "shell/ItemIcon.h"

#include <string>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace {

// Gold, diamonds and trophies have small pictures, shown larger.
constexpr float kMoneyScale = 1.43f;
bool isMoney(int itemId) { return itemId >= 102 && itemId <= 104; }

} // namespace

eng::Sprite* ItemIcon::picture(int itemId) {
    eng::Sprite* known = knownPicture(itemId);
    return known ? known : eng::Sprite::create();
}

eng::Sprite* ItemIcon::knownPicture(int itemId) {
    const ItemConfig* row = ItemList::getItemById(itemId);
    if (!row) return nullptr;
    return row->ResName.empty() ? eng::Sprite::create() : ScreenArt::sprite(row->ResName.c_str());
}

eng::Label* ItemIcon::addCornerCount(eng::Sprite* picture, int count, float size) {
    eng::Label* n = ScreenArt::label(std::to_string(count), size);
    n->setAnchorPoint({1, 0});
    n->setPosition(picture->getContentSize().width, 0);
    picture->addChild(n, 1);
    return n;
}

ItemIcon* ItemIcon::createWithItemId(int itemId, bool withPlate) {
    auto* icon = new ItemIcon();
    if (icon->initWithItemId(itemId, withPlate)) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

bool ItemIcon::initWithItemId(int itemId, bool withPlate) {
    if (!eng::Node::init()) return false;
    const ItemConfig* row = ItemList::getItemById(itemId);
    if (!row) return false;
    eng::Sprite* picture = UICtr::shareUICtr()->createSpriteByName(row->ResName.c_str());
    if (!picture) return false;
    itemId_ = itemId;
    setContentSize(eng::Size(kSide, kSide));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    picture->setPosition(kSide / 2, kSide / 2);
    if (isMoney(itemId)) picture->setScale(kMoneyScale);
    addChild(picture);
    if (withPlate) addPlate();
    return true;
}

void ItemIcon::addPlate() {
    plate_ = UICtr::shareUICtr()->createSpriteByName("back_itD.png");
    if (plate_) {
        plate_->setPosition(kSide / 2, kSide / 2);
        addChild(plate_, -1);
    }
    cntL_ = eng::Label::createWithSystemFont(std::to_string(Player::currentPlayer()->getNumfromBackpackById(itemId_)),
                                             "Helvetica", 25);
    cntL_->setAnchorPoint(eng::Vec2(1, 0));
    cntL_->setPosition(125, 6);
    addChild(cntL_, 2);
}

void ItemIcon::setItemCount(int count) {
    if (cntL_) cntL_->setString(std::to_string(count));
}

void ItemIcon::setSpriteBgVisible(bool show) {
    if (!plate_ && !cntL_) {
        if (!show) return;
        addPlate();
    }
    if (plate_) plate_->setVisible(show);
}
