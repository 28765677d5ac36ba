#include "shop/BatteryCellSprite.h"

#include <string>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "fishing/table/TableArt.h"
#include "shop/PlayBackpackSprite.h"

BatteryCellSprite* BatteryCellSprite::createCellSpriteById(int itemId, int levels) {
    auto* card = new BatteryCellSprite();
    if (card->initWithId(itemId, levels)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

bool BatteryCellSprite::initWithId(int itemId, int levels) {
    const ItemConfig* item = ItemList::getItemById(itemId);
    if (!item || !init()) return false;
    itemId_ = itemId;
    levels_ = levels;
    setContentSize(eng::Size(kWidth, 380));
    if (PlayBackpackSprite* icon = PlayBackpackSprite::createWithItemId(itemId, false, false)) {
        icon->setPosition(200, 200);
        addChild(icon);
    }
    eng::Label* name = TableArt::ttf(item->ItemName, 30);
    name->setPosition(450, 300);
    addChild(name);
    levelL_ = TableArt::label("", 25);
    levelL_->setPosition(450, 200);
    addChild(levelL_);
    updateBatteryCellSprite();
    return true;
}

void BatteryCellSprite::updateBatteryCellSprite() {
    Player* me = Player::currentPlayer();
    const int owned = me->getItemMaxLevelFromBackpackById(itemId_);
    const int used = me->getitemUseLevelFromBackpackById(itemId_);
    shownLevel_ = used > 0 ? used : 1;
    levelL_->setString(std::to_string(owned) + "/" + std::to_string(levels_) + " (" + std::to_string(used) + ")");
}
