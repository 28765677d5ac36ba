/*
 * Builds a small tip that names an item and the days added to it, and handles the ways of closing
 * it. The static creator passes the code and the days to eng::createNode, and the init method sets
 * up frame, heading, close button, plate, picture and text in that order. The handler for a
 * released touch relies on the frame_ set there.
 */
#include "rewards/XuQiTipPanel.h"

#include <string>

#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "rewards/CannonDelegatePanel.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

XuQiTipPanel* XuQiTipPanel::createTipPanelWithItemIdAndDay(int itemCode, int days) {
    return eng::createNode<XuQiTipPanel>(itemCode, days);
}

bool XuQiTipPanel::initTipPanelWithItemIdAndDay(int itemCode, int days) {
    if (!BaseTouchPanel::init()) return false;
    const eng::Size show(600, 380);
    setShowSize(show);
    frame_ = ScreenArt::nine("backp_tishi.png", eng::Rect(25, 72, 115, 50), eng::Size(316, 272));
    frame_->setPosition(show.width / 2, show.height / 2);
    getContentNode()->addChild(frame_);
    const eng::Size f = frame_->getContentSize();
    eng::Sprite* heading = ScreenArt::sprite("font_tishi.png");
    heading->setPosition(f.width / 2, f.height - 45);
    frame_->addChild(heading);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    frame_->addChild(menu, 3);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref* s) { closeBtnTouched(s); })) {
        close->setName("close");
        close->setPosition(285, 241);
        menu->addChild(close);
    }
    eng::Sprite* plate = ScreenArt::sprite("back_itD.png");
    plate->setPosition(f.width / 2, f.height - 145);
    frame_->addChild(plate);
    // The code carries the item id above its last two digits: 1301 / 100 gives item 13. When the
    // table has no such item, init still succeeds with the frame and close button, but getTextL
    // and getPicture return null.
    const ItemConfig* item = ItemList::getItemById(itemCode / 100);
    if (!item) return true;
    // The picture of the cannon at its level, or the item's own picture.
    const CannonUpgradeConfig* row = CannonUpgradeList::getCannonById(itemCode);
    if (row && !row->ResName.empty()) picture_ = UICtr::shareUICtr()->createSpriteByName(row->ResName.c_str());
    // Also reached when the level's row names a picture but no sprite came of it.
    if (!picture_) picture_ = ScreenArt::sprite(item->ResName.c_str());
    picture_->setScale(0.85f);
    picture_->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2 + 10);
    plate->addChild(picture_);
    textL_ = ScreenArt::ttf(item->ItemName + "已续期" + std::to_string(days) + "天", 22);
    textL_->setPosition(f.width / 2, 32);
    frame_->addChild(textL_);
    return true;
}

bool XuQiTipPanel::onTouchBegan(eng::Touch*, eng::Event*) { return isActivate(); }

void XuQiTipPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    const eng::Rect box = frame_->getBoundingBox();
    // getBoundingBox is in the coordinates of the frame's parent, so the touch is converted to
    // that space and not to the frame's own.
    if (box.containsPoint(frame_->getParent()->convertTouchToNodeSpace(touch))) return;
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

void XuQiTipPanel::closeBtnTouched(eng::Ref*) {
    deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    // Only the button gets here; a touch released outside the frame leaves the renewal panel as it
    // is.
    if (!CannonPanelSteps::activeTable() || !ctr->isLayerActive(UILK_DaoHuXuQiPanel)) return;
    if (auto* renewal = ctr->find<DRBasePanelDelegate>(UILK_DaoHuXuQiPanel)) renewal->deactivate();
}
