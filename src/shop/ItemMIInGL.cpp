/*
 * Runs an item button on the fishing table: a tap uses an owned item or, when none is left, buys
 * one for diamonds. useItem chooses by the backpack count: an ordinary item starts its cooldown
 * and is reported to the server, while a column item goes to startWarheadShot on the open table. A
 * purchase locks the button until onPurchaseAnswered, a cooldown locks it until the sweep ends in
 * resetEnable. The count and price labels follow the backpack when updateCount is called.
 */
#include "shop/ItemMIInGL.h"

#include <string>

#include "data/CommodityConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "net/COnlineServer.h"
#include "platform/PlatformAPI.h"
#include "shell/ScreenArt.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr float kPictureScale = 0.65f;
const char* const kBlue = "itemBlueBgInGL.png";
const char* const kRed = "itemRedBgInGL.png";

// The item's frame on the table; null for an item without a look there.
const char* backgroundOf(int itemId) {
    // This also decides which ids can have a button: 205, for example, gets null, and initItemMI
    // then fails.
    if (itemId == 201 || itemId == 203) return kBlue;
    if (itemId == 202 || itemId == 204 || (itemId >= 211 && itemId <= 217)) return kRed;
    return nullptr;
}

// The picture's animation, repeated for ever; null when its frames are missing.
eng::Action* animationOf(int itemId) {
    switch (itemId) {
    case 201: return ScreenArt::loopedFrames("item_jmzb_%d.png", 0, 6, 5.0f);
    case 202:
        // The four ScaleBy steps multiply to 0.8 * 0.9 * 1.2 * 0.9 = 0.7776, so the picture would
        // shrink further on every round. The closing ScaleTo sets an absolute 0.75 and stops that
        // drift.
        return eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleBy::create(0.2f, 0.8f), eng::ScaleBy::create(0.15f, 0.9f),
                                  eng::ScaleBy::create(0.15f, 1.2f), eng::ScaleBy::create(0.15f, 0.9f),
                                  eng::DelayTime::create(5.0f), eng::ScaleTo::create(0.25f, 0.75f), nullptr));
    case 203:
        // The turns add up to zero (13 - 15 + 4 - 2), so each round ends at the angle it began
        // with. Keep the sum at zero when changing a step, or the picture slowly turns away.
        return eng::RepeatForever::create(eng::Sequence::create(
            eng::RotateBy::create(0.2f, 13), eng::RotateBy::create(0.2f, -15), eng::RotateBy::create(0.12f, 4),
            eng::RotateBy::create(0.8f, -2), eng::DelayTime::create(5.0f), nullptr));
    // Of the ids initItemMI lets through, 204 and 211 to 217 end up here.
    default: return ScreenArt::loopedFrames("item_ssdw_%d.png", 0, 3, 0.3f);
    }
}

eng::Label* itemLabel(const std::string& text) {
    eng::Label* l = ScreenArt::ttf(text, 22);
    l->setTextColor(eng::Color4B(255, 242, 100, 255));
    l->enableOutline(eng::Color4B(0, 38, 61, 255), 2);
    return l;
}

std::string nameOf(int itemId) {
    const ItemConfig* item = ItemList::getItemById(itemId);
    // The name serves only the event texts in useItem; an id outside 201 to 217 or without a table
    // row gives an empty one.
    return item && itemId >= 201 && itemId <= 217 ? item->ItemName : std::string();
}

TableScreen* openTable() {
    auto* table = UICtr::shareUICtr()->find<TableScreen>(UILK_GameFishingLayer);
    // A table layer that exists but is not active counts as no table, and a tap on a column item
    // then does no more than log its event.
    return table && table->isActivate() ? table : nullptr;
}

} // namespace

ItemMIInGL* ItemMIInGL::createItemMI(int itemId) {
    return eng::initNode(new ItemMIInGL(), [&](ItemMIInGL* item) { return item->initItemMI(itemId); });
}

bool ItemMIInGL::initItemMI(int itemId) {
    const ItemConfig* item = ItemList::getItemById(itemId);
    const char* background = backgroundOf(itemId);
    if (!item || !background) return false;
    eng::Sprite* selected = ScreenArt::sprite(background);
    // The pressed look is 1.2 times as large and moved by a tenth of the frame: a frame 100 wide
    // becomes 120 wide and, with its left edge at -10, reaches to 110, so it sticks out equally on
    // both sides.
    selected->setScale(1.2f);
    const eng::Size bg = selected->getContentSize();
    if (itemId == 203) {
        selected->setAnchorPoint(eng::Vec2(0, 0.5f));
        selected->setPosition(-0.1f * bg.width, bg.height / 2);
    } else {
        selected->setPosition(-0.1f * bg.width, -0.1f * bg.height);
    }
    // The normal and the pressed look need a sprite each, even with the same picture, because a
    // node can have only one parent.
    if (!initWithNormalSprite(ScreenArt::sprite(background), selected, ScreenArt::sprite("itemGrayFrameInGL.png"),
                              [this](eng::Ref* sender) { useItem(sender); })) {
        return false;
    }
    itemId_ = itemId;
    isBeTouched_ = false;
    const eng::Vec2 centre = ScreenArt::middleOf(this);

    picture_ = ScreenArt::sprite(item->ResName.c_str());
    picture_->setScale(kPictureScale);
    picture_->setPosition(centre);
    addChild(picture_, 1);
    ScreenArt::runIf(picture_, animationOf(itemId));
    if (isColumnItem(itemId)) {
        static const char* const kDrillFrames[] = {"hejindantou_6.png", "hejindantou_5.png", "hejindantou_4.png",
                                                   "hejindantou_3.png", "hejindantou_2.png", "hejindantou_1.png",
                                                   "hejindantou_0.png"};
        // The index needs an id from 211 to 217: 211 takes the first entry, hejindantou_6.png, and
        // 217 the last, hejindantou_0.png.
        eng::Sprite* overlay = ScreenArt::sprite(isConsumable(itemId) ? kDrillFrames[itemId - 211]
                                                                      : "item_ssdw_zidan.png");
        overlay->setScale(kPictureScale);
        if (isConsumable(itemId)) overlay->setRotation(-30);
        overlay->setPosition(centre);
        addChild(overlay, 2);
    }

    countL_ = itemLabel("");
    // The count is anchored at its right edge and grows to the left, while the price below is
    // anchored at its left edge and grows away from the diamond.
    countL_->setAnchorPoint(eng::Vec2(1, 0.5f));
    countL_->setPosition(88, 20);
    addChild(countL_, 3);
    const ItemConfig* diamond = ItemList::getItemById(103);
    diamondIcon_ = ScreenArt::sprite(diamond ? diamond->ResName.c_str() : "");
    diamondIcon_->setScale(0.5f);
    diamondIcon_->setPosition(12, 18);
    addChild(diamondIcon_, 3);
    const CommodityConfig* offer = CommodityList::getItemById(itemId);
    // Read once and kept, so the price on the label is the same number useItem compares with the
    // player's diamonds.
    price_ = offer ? offer->DiamondValue : 0;
    priceL_ = itemLabel(std::to_string(price_));
    priceL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    priceL_->setPosition(28, 18);
    addChild(priceL_, 3);

    sweep_ = eng::ProgressTimer::create(ScreenArt::sprite("itemGrayBgInGL.png"));
    sweep_->setType(eng::ProgressTimer::Type::RADIAL);
    sweep_->setReverseDirection(true);
    sweep_->setMidpoint(eng::Vec2(0.5f, 0.5f));
    // At 100 the sweep covers the whole button, so an item locked without a running cooldown looks
    // fully grey. Its z-order of 4 puts it above the picture and the labels.
    sweep_->setPercentage(100);
    sweep_->setPosition(centre);
    sweep_->setVisible(false);
    addChild(sweep_, 4);
    // This has to come last, since updateCount uses the labels and the icon without checking that
    // they exist.
    updateCount();
    return true;
}

void ItemMIInGL::setEnabled(bool enabled) {
    TableItemButton::setEnabled(enabled);
    // The picture is null until initItemMI has made it, so an earlier call changes only the
    // button's own state.
    if (!picture_) return;
    if (enabled) {
        picture_->resume();
    } else {
        picture_->pause();
    }
}

void ItemMIInGL::setItemIsCanUse(bool usable) {
    // Unlike plain setEnabled, this also shows or hides the grey sweep. useItem calls setEnabled
    // alone for a purchase, which locks the button without the sweep.
    setEnabled(usable);
    if (sweep_) sweep_->setVisible(!usable);
}

void ItemMIInGL::updateCount() {
    const int count = Player::currentPlayer()->getNumfromBackpackById(itemId_);
    // With at least one left only the labels change; the enabled state and the sweep stay as they
    // are, so a running cooldown is not cut short.
    if (count >= 1) {
        priceL_->setVisible(false);
        diamondIcon_->setVisible(false);
        countL_->setString(std::to_string(count));
    } else if (isConsumable(itemId_)) {
        setItemIsCanUse(false);
        priceL_->setVisible(false);
        diamondIcon_->setVisible(false);
        countL_->setString("0");
    } else {
        // An item that can be bought shows its price in place of a count of zero.
        countL_->setString("");
        priceL_->setVisible(true);
        diamondIcon_->setVisible(true);
    }
}

void ItemMIInGL::useItem(eng::Ref*) {
    Player* me = Player::currentPlayer();
    const std::string name = nameOf(itemId_);
    if (me->getNumfromBackpackById(itemId_) >= 1) {
        PlatformAPI::TDSDEvent("使用" + name);
        if (!isColumnItem(itemId_)) {
            // The cooldown starts with the tap and does not wait for the server's answer.
            beTouched();
            COnlineServer::sharedOnlineServer()->sendMsg_UseItemMsg(itemId_);
        } else if (TableScreen* table = openTable()) {
            startWarheadShot(*table, itemId_, kNoBulletsText);
        }
        return;
    }
    // A consumable with none left is neither used nor bought.
    if (isConsumable(itemId_)) return;
    if (me->getDimondNum() < price_) {
        TipPanel::showTipPanel(kDiamondShortText, UICtr::shareUICtr(), callfuncO_selector(&UICtr::tipDiamondNoEnough),
                               TipPanelType_OKAtOnce);
        return;
    }
    PlatformAPI::TDSDEvent("购买并使用" + name);
    // Locked until the answer arrives, so that further taps do not send a second purchase.
    setEnabled(false);
    buying_ = true;
    COnlineServer::sharedOnlineServer()->sendMsg_BuyItemByDim(itemId_, 1);
}

void ItemMIInGL::onPurchaseAnswered() {
    // Only a button waiting for its own purchase is unlocked; without this check an answer would
    // also enable one that is still cooling down.
    if (!buying_) return;
    buying_ = false;
    setEnabled(true);
}

bool ItemMIInGL::startWarheadShot(TableScreen& table, int itemId, const std::string& limitText) {
    eng::MenuItemSprite* column = table.getSsdwBtn();
    // The column button is locked first and given back below only if the bullet limit stops the
    // shot.
    if (column) column->setEnabled(false);
    table.ssdwMenuBeTouched(true);
    table.setSSDWIconByItemId(itemId);
    // The limit applies only when the setting is "1", the table is active, the room is of type 1
    // and no bullet is left. In that case the player gets limitText and the result is false.
    if (SCList::getConfigByName("isOpenBulletLimit")->scValue == "1" && table.isActivate() &&
        table.currentRoomBelongToRoomType() == 1 && table.getBulletNum() < 1) {
        if (column) column->setEnabled(true);
        TipPanel::showTipPanel(limitText.c_str(), nullptr, nullptr, TipPanelType_OK);
        return false;
    }
    eng::Menu* menu = table.getSsdwMenu();
    auto* entry = menu ? dynamic_cast<TableItemButton*>(menu->getChildByTag(itemId)) : nullptr;
    // An entry already marked as touched is not started again. The result is true in that case as
    // well, and also when the menu has no entry with this tag: it says only that the limit did not
    // stop the shot.
    if (entry && !entry->getIsBeTouched()) {
        entry->setIsBeTouched(true);
        table.setIsHJDTBeUse(true);
        table.setSightingIconVisible(true, true);
        table.onSSDWBeTouched();
    }
    return true;
}

void ItemMIInGL::beTouched() {
    setItemIsCanUse(false);
    // Ends a sweep still running, so that its resetEnable cannot unlock the button in the middle
    // of the new cooldown.
    sweep_->stopAllActions();
    sweep_->runAction(eng::Sequence::create(eng::ProgressFromTo::create(kCooldown, 100, 0),
                                            eng::CallFunc::create([this] { resetEnable(0.f); }), nullptr));
}

void ItemMIInGL::resetEnable(float) {
    sweep_->stopAllActions();
    // Back to full cover, because the cooldown left the sweep at 0 and the next lock without a
    // cooldown has to look fully grey.
    sweep_->setPercentage(100);
    // A consumable whose last piece is gone stays locked and grey after its cooldown; other items
    // are unlocked even at zero, since a tap can then buy one.
    if (isConsumable(itemId_) && Player::currentPlayer()->getNumfromBackpackById(itemId_) < 1) {
        setItemIsCanUse(false);
        return;
    }
    setItemIsCanUse(true);
}
