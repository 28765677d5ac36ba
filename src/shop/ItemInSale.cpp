/*
 * Builds one sale tile from a commodity row: the item behind the row gives the name, icon and
 * description, the row itself the price in diamonds. createSprite hands the row to initWithRow,
 * which gives up before adding anything when the row or its item is missing. The tile keeps the
 * row's pointer and makes no copy, so the row has to outlive the tile.
 */
#include "shop/ItemInSale.h"

#include <string>

#include "data/CommodityConfig.h"
#include "data/ItemConfig.h"
#include "engine/graphics/Label.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shop/PlayBackpackSprite.h"

ItemInSale* ItemInSale::createSprite(const CommodityConfig* row) {
    return eng::initNode(new ItemInSale(), [&](ItemInSale* tile) { return tile->initWithRow(row); });
}

// 0 until initWithRow has stored a row.
int ItemInSale::getItemId() const { return row_ ? row_->ItemID : 0; }

bool ItemInSale::initWithRow(const CommodityConfig* row) {
    const ItemConfig* item = row ? ItemList::getItemById(row->ItemID) : nullptr;
    if (!item) return false;
    eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName("back_C.png");
    // Without the background frame the tile starts as a plain sprite, and the layout below uses
    // that sprite's size.
    if (frame ? !initWithSpriteFrame(frame) : !init()) return false;
    row_ = row;
    const eng::Size size = getContentSize();
    const eng::Color4B outline(0, 38, 61, 255);

    eng::Label* name = ScreenArt::ttf(item->ItemName, 30);
    name->enableOutline(outline, 2);
    name->setPosition(size.width / 2, size.height - 30);
    addChild(name);

    PlayBackpackSprite* icon = PlayBackpackSprite::createWithItemId(row->ItemID, true, false);
    if (!icon) return false;
    icon->setCntLVisible(false);
    icon->setPosition(size.width / 2, size.height / 2 + 20);
    addChild(icon);

    eng::Label* desc = eng::Label::createWithSystemFont(item->ItemDesc, "Helvetica", 25, eng::Size(230, 70),
                                                        eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    desc->setPosition(size.width / 2, 90);
    addChild(desc);

    eng::Sprite* diamond = ScreenArt::sprite("room_zs.png");
    diamond->setPosition(size.width / 2 - 40, 30);
    addChild(diamond);
    eng::Label* price = ScreenArt::ttf(std::to_string(row->DiamondValue), 30);
    price->setName("price");
    price->setTextColor(eng::Color4B(255, 238, 71, 255));
    price->enableOutline(outline, 2);
    // Anchored at its left edge, so a longer price grows to the right, away from the diamond.
    price->setAnchorPoint(eng::Vec2(0, 0.5f));
    price->setPosition(size.width / 2 - 15, 30);
    addChild(price);
    return true;
}
