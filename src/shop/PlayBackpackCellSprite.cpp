/*
 * Builds one backpack row with the item's picture, name, description and the buttons its type
 * allows, and carries out their taps. initWithEntry() copies type, id and level out of the entry,
 * and the handlers take the item from these fields. addButton() creates the menu with the first
 * button, so a row without buttons has none and the other methods test for it. A use goes to the
 * seat's cannon or the server; the other buttons open screens of their own.
 */
#include "shop/PlayBackpackCellSprite.h"

#include <string>

#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/menu/Menu.h"
#include "fishing/cannon/CannonSprite.h"
#include "net/COnlineServer.h"
#include "net/msg/ShopMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/RenewalScreen.h"
#include "shell/ScreenArt.h"
#include "shell/SocialHooks.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shell/UpgradeScreen.h"
#include "shop/PlayBackpackPanel.h"
#include "shop/PlayBackpackSprite.h"
#include "shop/SWDHPanel.h"

namespace {

// Null also for a table that exists but is not active; useBtnTouched() treats that case
// separately.
TableScreen* activeTable() {
    auto* table = UICtr::shareUICtr()->find<TableScreen>(UILK_GameFishingLayer);
    return table && table->isActivate() ? table : nullptr;
}

PlayBackpackPanel* backpack() { return UICtr::shareUICtr()->find<PlayBackpackPanel>(UILK_PlayBackpackPanel); }

// The backpack closes behind a panel opened from one of its rows.
void closeBackpackIfOpen() {
    PlayBackpackPanel* pack = backpack();
    if (pack && pack->isActivate()) pack->afterScale();
}

} // namespace

PlayBackpackCellSprite* PlayBackpackCellSprite::createCellSprite(const BackpackNews* entry) {
    return eng::initNode(new PlayBackpackCellSprite(),
                         [&](PlayBackpackCellSprite* row) { return row->initWithEntry(entry); });
}

bool PlayBackpackCellSprite::initWithEntry(const BackpackNews* entry) {
    // Tested before anything is built: an entry without an item, or with an id the item list does
    // not know, gives no row.
    if (!entry || !entry->item || !ItemList::getItemById(entry->item->ItemID)) return false;
    eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName("back_C.png");
    if (frame ? !initWithSpriteFrame(frame) : !init()) return false;
    const ItemConfig* item = entry->item;
    type_ = item->ItemType;
    itemId_ = item->ItemID;
    maxLevel_ = entry->maxLevel;
    const eng::Size size = getContentSize();

    icon_ = PlayBackpackSprite::createWithItemId(itemId_, true, false);
    if (icon_) {
        icon_->setPosition(size.width / 2, size.height / 2 + 20);
        addChild(icon_);
    }
    eng::Label* name = ScreenArt::ttf(item->ItemName, 27);
    name->enableOutline(eng::Color4B(0, 38, 61, 255), 1);
    name->setPosition(size.width / 2, 275);
    addChild(name);
    std::string desc = item->ItemDesc;
    if (type_ == 14) {
        // The level is added to a hundredfold id: id 612 at level 3 looks up 61203. Without such a
        // record the item's own description stays.
        if (const CannonUpgradeConfig* level = CannonUpgradeList::getCannonById(itemId_ * 100 + maxLevel_)) {
            desc = level->ItemDesc;
        }
    }
    eng::Label* descL = eng::Label::createWithSystemFont(desc, "Helvetica", 25, eng::Size(230, 70),
                                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    descL->setName("desc");
    descL->setPosition(size.width / 2, 70);
    addChild(descL);

    using C = PlayBackpackCellSprite;
    switch (type_) {
    case 11:
        // Item 905 needs player level 5, item 915 level 15. Below that the row shows a picture in
        // place of the button and, having no other button, gets no menu.
        if (itemId_ >= 901 && itemId_ <= 915 && Player::currentPlayer()->getLevel() < itemId_ - 900) {
            eng::Sprite* tooLow = ScreenArt::sprite("backp_fontdjbz.png");
            tooLow->setName("levelTooLow");
            tooLow->setPosition(size.width / 2, 10);
            addChild(tooLow);
        } else {
            addButton(MMIS_GREEN, "使 用", "use", kUseTag, &C::useBtnTouched);
        }
        break;
    case 12: addButton(MMIS_RED, "赠 送", "give", kGiveTag, &C::giveBtnTouched); break;
    case 13:
        addButton(MMIS_GREEN, "使 用", "use", kUseTag, &C::useBtnTouched);
        addButton(MMIS_RED, "赠 送", "give", kGiveTag, &C::giveBtnTouched);
        break;
    case 14: {
        eng::MenuItemSprite* up = addButton(MMIS_GREEN, "升 级", "upgrade", 0, &C::shengjiBtnTouched);
        // For id 612 at level 3 this looks for 61204 and hides the button when there is none. The
        // hidden button still counts in layOutButtons(), so the renew button keeps its place on
        // the right.
        if (up && !CannonUpgradeList::getCannonById(itemId_ * 100 + maxLevel_ + 1)) up->setVisible(false);
        addButton(MMIS_RED, "续 期", "renew", 0, &C::xuqiBtnTouched);
        break;
    }
    case 15:
        addButton(MMIS_GREEN, "使 用", "use", kUseTag, &C::useBtnTouched);
        addButton(MMIS_RED, "赠 送", "give", kGiveTag, &C::giveBtnTouched);
        // Starts with give shown and use hidden; both lie at the same spot, so they must not show
        // together.
        setCellUseBtnVisible(false);
        break;
    case 18: addButton(MMIS_GREEN, UICtr::getMLWById(425).c_str(), "exchange", kUseTag, &C::duihuanBtnTouched); break;
    default: break;
    }
    layOutButtons();
    return true;
}

eng::MenuItemSprite* PlayBackpackCellSprite::addButton(int look, const char* title, const char* name, int tag,
                                                       void (PlayBackpackCellSprite::*handler)(eng::Ref*)) {
    if (!menu_) {
        menu_ = eng::Menu::create();
        menu_->setScale(0.8f);
        menu_->setPosition(0, 0);
        addChild(menu_, 2);
    }
    MyMenuItemSprite* b = MyMenuItemSprite::createByType(static_cast<MMISType>(look), title, nullptr,
                                                         [this, handler](eng::Ref* s) { (this->*handler)(s); });
    if (!b) return nullptr;
    b->setName(name);
    if (tag) b->setTag(tag);
    menu_->addChild(b);
    return b;
}

void PlayBackpackCellSprite::layOutButtons() {
    if (!menu_) return;
    // Positions are in the menu's own units, and the menu is scaled by 0.8. A row 240 wide
    // measures 300 there: a single button stands at 150, a pair at 80 and 220.
    const float w = getContentSize().width / 0.8f;
    const auto& buttons = menu_->getChildren();
    const size_t n = buttons.size();
    // Along the bottom edge; two side by side. Rows of type 15 show one of their two at a time.
    for (size_t i = 0; i < n; ++i) {
        const bool single = n == 1 || type_ == 15;
        const float x = single ? w / 2 : w / 2 + (i == 0 ? -70.f : 70.f);
        buttons.at(i)->setPosition(x, 0);
    }
}

eng::MenuItemSprite* PlayBackpackCellSprite::button(const char* name) const {
    return menu_ ? menu_->getChildByName<eng::MenuItemSprite*>(name) : nullptr;
}

void PlayBackpackCellSprite::updateItemCellNumber(int count) {
    // A row can exist without a picture, when none could be made for its item.
    if (icon_) icon_->setItemCount(count);
}

// Swaps the two buttons of type 15; rows of other types return at once and keep what they show.
void PlayBackpackCellSprite::setCellUseBtnVisible(bool show) {
    if (type_ != 15 || !menu_) return;
    if (eng::Node* use = menu_->getChildByTag(kUseTag)) use->setVisible(show);
    if (eng::Node* give = menu_->getChildByTag(kGiveTag)) give->setVisible(!show);
}

void PlayBackpackCellSprite::setMenuEnable(bool enabled) {
    if (menu_) menu_->setEnabled(enabled);
}

void PlayBackpackCellSprite::useBtnTouched(eng::Ref*) {
    static const char* const kChestEvents[] = {"使用青铜戒指", "使用白银吊坠", "使用黄金船舵"};
    // The range test also guards the index: 401..403 become 0..2.
    if (itemId_ >= 401 && itemId_ <= 403) PlatformAPI::TDSDEvent(kChestEvents[itemId_ - 401]);
    UICtr::playEffect("open_wnd.mp3", false, false);
    UICtr* ctr = UICtr::shareUICtr();
    TableScreen* table = activeTable();
    if (table) {
        // Done for whatever item is used and before the gold test below, so the cannon's scheduled
        // shot stops even when the use is then refused.
        table->closeTuoguan();
        if (CannonSprite* mine = table->getMyCannon()) mine->unschedule(&CannonSprite::shot);
    }
    bool sent = false;
    if (itemId_ >= 537 && itemId_ <= 571) {
        // The seat's cannon takes these at once; a table that does not show leaves it to the server.
        if (table) {
            // sent stays false here, so no spinner starts. Without any table layer neither branch
            // runs and the item is not used.
            if (CannonSprite* mine = table->getMyCannon()) mine->usePangXieItemById(itemId_);
        } else if (ctr->getLayerByKey(UILK_GameFishingLayer)) {
            COnlineServer::sharedOnlineServer()->sendMsg_UseItemMsg(itemId_);
            sent = true;
        }
    } else {
        const ItemConfig* item = ItemList::getItemById(itemId_);
        // CharmValue 100 asks for 18,000 gold: 17,999 shows the tip and sends nothing, 18,000 goes
        // through. The product is 64-bit because 12,000,000 * 180 = 2,160,000,000 would not fit a
        // signed 32-bit int.
        if (itemId_ >= 501 && itemId_ <= 517 && item &&
            static_cast<int64_t>(Player::currentPlayer()->getGameGold()) <
                static_cast<int64_t>(item->CharmValue) * 180) {
            TipPanel::showTipPanel(UICtr::getMLWById(1501).c_str(), ctr, callfuncO_selector(&UICtr::tipGoldNoEnough),
                                   TipPanelType_OKAtOnce);
            return;
        }
        COnlineServer::sharedOnlineServer()->sendMsg_UseItemMsg(itemId_);
        sent = true;
    }
    PlayBackpackPanel* pack = backpack();
    // The spinner waits for the use's reply, so it shows only when a use was sent.
    if (pack && sent) pack->setLoadingCLActive();
    // Type 15 closes the backpack even if nothing was sent. As the last step, it leaves no field
    // of the row to be read afterwards.
    if (pack && type_ == 15) pack->deactivate();
}

// The friend picker lists the friends to give one of the item to.
void PlayBackpackCellSprite::giveBtnTouched(eng::Ref*) { FriendPickerScreen::open(itemId_); }

void PlayBackpackCellSprite::duihuanBtnTouched(eng::Ref*) {
    const int itemId = itemId_;
    UICtr::shareUICtr()->openPanel<SWDHPanel>(UILK_SWDHPanel, [itemId](SWDHPanel* form) { form->setItemId(itemId); });
}

void PlayBackpackCellSprite::shengjiBtnTouched(eng::Ref*) {
    // Carries the level the row holds now, not the next one: id 612 at level 3 gives 61203.
    const int code = itemId_ * 100 + maxLevel_;
    UICtr::shareUICtr()->openPanel<UpgradeScreen>(UILK_DaoJuUpgradePanel,
                                                  [code](UpgradeScreen* panel) { panel->setItemCode(code); });
    closeBackpackIfOpen();
}

void PlayBackpackCellSprite::xuqiBtnTouched(eng::Ref*) {
    // Packed like the upgrade's code, and copied into the callback as a number, so the callback
    // does not refer to the row.
    const int code = itemId_ * 100 + maxLevel_;
    UICtr::shareUICtr()->openPanel<RenewalScreen>(UILK_DaoHuXuQiPanel,
                                                  [code](RenewalScreen* panel) { panel->setItemCode(code); });
    closeBackpackIfOpen();
}
