/*
 * Builds one selectable rope tile from its item table row and keeps its caption in step with the
 * backpack. Creation checks the id first, then stacks the three looks, the icon and the caption
 * nodes, and ends with updateInfo, which a caller runs again whenever the owned count may have
 * changed. The static lookups read the item table alone, so they work without a tile.
 */
#include "crab/CatchCrabItem.h"

#include <string>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "shell/ScreenArt.h"

namespace {
constexpr int kRopeItemType = 16;
constexpr int kDiamondItem = 103;
const eng::Color4B kLabelColour(255, 242, 100, 255);
const eng::Color4B kLabelOutline(0, 38, 61, 255);

// Starts without text; updateInfo fills it. The anchor decides how the text grows: the price runs
// right from the diamond mark, while the count stays centred.
eng::Label* ropeLabel(float size, const eng::Vec2& anchor) {
    eng::Label* l = ScreenArt::ttf("", size);
    l->setTextColor(kLabelColour);
    l->enableOutline(kLabelOutline, 2);
    l->setAnchorPoint(anchor);
    return l;
}

eng::Sprite* background(int group) {
    const std::string name = "ccItemBg" + std::to_string(group) + ".png";
    return ScreenArt::sprite(name.c_str());
}

// The ring over the selected and the disabled look, turning 240 degrees a second.
void addRing(eng::Sprite* image, eng::ActionInterval* turning) {
    eng::Sprite* ring = ScreenArt::sprite("ccItemBeSelectedIcon.png");
    ring->setPosition(ScreenArt::middleOf(image));
    image->addChild(ring);
    // An action can drive one node at a time, so each ring runs its own clone of the turn.
    ring->runAction(eng::RepeatForever::create(turning->clone()));
}
} // namespace

bool CatchCrabItem::isRope(int ropeId) {
    const ItemConfig* row = ItemList::getItemById(ropeId);
    return row && row->ItemType == kRopeItemType;
}

int CatchCrabItem::groupOf(int ropeId) {
    if (ropeId >= 801 && ropeId <= 803) return 1;
    if (ropeId >= 804 && ropeId <= 806) return 2;
    if (ropeId >= 807 && ropeId <= 809) return 3;
    return 4;
}

int CatchCrabItem::priceOf(int ropeId) {
    const ItemConfig* row = ItemList::getItemById(ropeId);
    return row ? row->CharmValue : 0;
}

// A tile that fails to initialise is deleted here because it isn't in the autorelease pool yet. A
// good one is autoreleased, so the caller must add it to a parent or retain it.
CatchCrabItem* CatchCrabItem::createWithInfo(int itemId, const Callback& onChosen) {
    auto* tile = new CatchCrabItem();
    if (!tile->initWithInfo(itemId, onChosen)) {
        delete tile;
        return nullptr;
    }
    tile->autorelease();
    return tile;
}

bool CatchCrabItem::initWithInfo(int itemId, const Callback& onChosen) {
    const ItemConfig* row = ItemList::getItemById(itemId);
    if (!row || row->ItemType != kRopeItemType || itemId < kFirstRope || itemId > kLastRope) return false;
    itemId_ = itemId;
    const int group = groupOf(itemId);
    // A node can have one parent only, so each look needs its own background sprite.
    eng::Sprite* normal = background(group);
    eng::Sprite* selected = background(group);
    eng::Sprite* disabled = background(group);
    // Held by a RefPtr so that the template outlives both addRing calls, which clone it.
    eng::RefPtr<eng::ActionInterval> turning(eng::RotateBy::create(1.0f, 240));
    addRing(selected, turning.get());
    addRing(disabled, turning.get());
    if (!MenuItemSprite::initWithNormalSprite(normal, selected, disabled, onChosen)) return false;
    const eng::Size size = getContentSize();
    eng::Sprite* icon = ScreenArt::sprite(row->ResName.c_str());
    const float iconH = icon->getContentSize().height;
    // Fits the icon to the tile's height: a 160 high picture on an 80 high tile is scaled by 0.5.
    // A picture without height keeps its scale, which avoids dividing by zero.
    if (iconH > 0) icon->setScale(size.height / iconH);
    icon->setPosition(size.width / 2, size.height / 2);
    addChild(icon);
    const ItemConfig* diamond = ItemList::getItemById(kDiamondItem);
    diamondMark_ = ScreenArt::sprite(diamond ? diamond->ResName.c_str() : "");
    diamondMark_->setScale(0.4f);
    diamondMark_->setPosition(size.width / 2 - 20, size.height / 2 - 15);
    diamondMark_->setVisible(false);
    addChild(diamondMark_);
    priceLabel_ = ropeLabel(20, eng::Vec2(0, 0.5f));
    priceLabel_->setPosition(size.width / 2 - 5, size.height / 2 - 15);
    addChild(priceLabel_);
    countLabel_ = ropeLabel(25, eng::Vec2(0.5f, 0.5f));
    countLabel_->setPosition(size.width / 2, size.height / 2 - 22);
    addChild(countLabel_);
    // Must come after the mark and both labels are made, since it uses all three unchecked.
    updateInfo();
    return true;
}

// Both labels are written in either case, so no old text stays when the count crosses zero. Owning
// three shows "x3"; owning none of a rope priced 50 shows the mark and "50".
void CatchCrabItem::updateInfo() {
    const int n = Player::currentPlayer()->getNumfromBackpackById(itemId_);
    if (n < 1) {
        diamondMark_->setVisible(true);
        countLabel_->setString("");
        priceLabel_->setString(std::to_string(priceOf(itemId_)));
    } else {
        diamondMark_->setVisible(false);
        priceLabel_->setString("");
        countLabel_->setString("x" + std::to_string(n));
    }
}
