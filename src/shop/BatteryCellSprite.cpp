// The cannon rows of the backpack: level buttons, details, the card and the row that joins them.
#include "shop/BatteryCellSprite.h"

#include <algorithm>

#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "fishing/cannon/CannonSprite.h"
#include "net/COnlineServer.h"
#include "net/msg/ShopMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/RenewalScreen.h"
#include "shell/ScreenArt.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/PlayBackpackPanel.h"
#include "shop/ShopItem.h"
#include "shop/ShowCannonSprite.h"

namespace {

const eng::Color3B kHintColour(255, 238, 71);
const eng::Color4B kHintOutline(155, 0, 0, 255);
const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kRed(255, 0, 0);

// The timed cannons by item: their names in the analytics events.
const char* cannonName(int itemId) {
    switch (itemId) {
    case 3: return "寒冰炮";
    case 5: return "电磁炮";
    case 7: return "镭射炮";
    case 8: return "飓风炮";
    case 9: return "烈狙炮";
    default: return nullptr;
    }
}

// The table is keyed by item id times 100 plus level: item 7 at level 3 is row 703. Callers test
// for null, which is also how they learn that no higher level exists.
const CannonUpgradeConfig* rowOf(int itemId, int level) {
    return CannonUpgradeList::getCannonById(itemId * 100 + level);
}

// Null as well when the panel exists but is closed, so callers act only on a backpack that is on
// screen.
PlayBackpackPanel* openBackpack() {
    auto* pack = UICtr::shareUICtr()->find<PlayBackpackPanel>(UILK_PlayBackpackPanel);
    return pack && pack->isActivate() ? pack : nullptr;
}

void closeBackpackIfOpen() {
    if (PlayBackpackPanel* pack = openBackpack()) pack->deactivate();
}

TableScreen* activeTable() {
    auto* table = UICtr::shareUICtr()->find<TableScreen>(UILK_GameFishingLayer);
    return table && table->isActivate() ? table : nullptr;
}

void openRenewal(int itemCode) {
    // The code is captured by value, so the setup function does not depend on this call's argument
    // still being there when it runs.
    UICtr::shareUICtr()->openPanel<RenewalScreen>(UILK_DaoHuXuQiPanel,
                                                  [itemCode](RenewalScreen* panel) { panel->setItemCode(itemCode); });
}

eng::Label* hintLabel(const char* text) {
    eng::Label* l = ScreenArt::ttf(text, 25);
    l->setColor(kHintColour);
    l->enableOutline(kHintOutline, 1);
    return l;
}

} // namespace

// --- the level button ------------------------------------------------------------------------------

int BatteryLevelBtn::levelFor(int itemId, int level) {
    // Item 2 ends at level 7, the others at 10: (2, 9) gives 7 and (5, 0) gives 1. The result
    // minus one is therefore a valid index into the row's ten buttons.
    const int last = itemId == 2 ? 7 : 10;
    return std::max(1, std::min(level, last));
}

BatteryLevelBtn* BatteryLevelBtn::createBtnWithLevel(int itemId, int level, const Callback& callback) {
    return eng::createNode<BatteryLevelBtn>(itemId, level, callback);
}

// Each mark is built twice, as a child of the normal image at index 0 and of the pressed image at
// index 1, because the button shows one image at a time. The setters below switch both copies
// together, so the marks do not change while a finger is down.
bool BatteryLevelBtn::init(int itemId, int level, const Callback& callback) {
    eng::Sprite* normal = ScreenArt::sprite("paotai_wjsDi.png");
    eng::Sprite* pressed = ScreenArt::pressedCopy("paotai_wjsDi.png", 1.1f, -0.05f, -0.05f);
    // The enlarged copy sits in a holder of the normal image's size, so the pressed state keeps
    // the same content size as the normal one.
    eng::Node* holder = eng::Node::create();
    pressed->setAnchorPoint(eng::Vec2(0, 0));
    holder->addChild(pressed);
    holder->setContentSize(normal->getContentSize());
    if (!initWithNormalSprite(normal, holder, nullptr, callback)) return false;
    itemId_ = itemId;
    level_ = levelFor(itemId, level);
    const eng::Size size = normal->getContentSize();
    eng::Node* images[2] = {normal, pressed};
    const CannonUpgradeConfig* row = rowOf(itemId, level_);
    for (int k = 0; k < 2; ++k) {
        eng::Node* image = images[k];
        auto add = [&](eng::Node* node, const eng::Vec2& at, int z) {
            node->setPosition(at);
            image->addChild(node, z);
            return node;
        };
        const eng::Vec2 mid(size.width / 2, size.height / 2);
        equippedBg_[k] = add(ScreenArt::sprite("paotai_yzbDi.png"), mid, 0);
        glow_[k] = add(ScreenArt::sprite("patai_yzbTx_0.png"), mid, 1);
        ScreenArt::runIf(glow_[k], ScreenArt::loopedFrames("patai_yzbTx_%d.png", 0, 5, 0.1f));
        if (row && !row->ResName.empty()) {
            eng::Sprite* cannon = UICtr::shareUICtr()->createSpriteByName(row->ResName.c_str());
            if (cannon) {
                const float w = cannon->getContentSize().width;
                // Fits the cannon to the button's width less 5: a button 105 wide and a picture
                // 200 wide give a scale of 0.5. The test avoids dividing by a zero width.
                if (w > 0) cannon->setScale((size.width - 5) / w);
                const float raise = itemId == 7 ? 12.f
                                    : (itemId == 2 || itemId == 3 || itemId == 5 || itemId == 8 || itemId == 9 ||
                                       itemId == 13)
                                        ? 8.f
                                        : 0.f;
                add(cannon, mid + eng::Vec2(0, raise), 2);
            }
        }
        inUse_[k] = add(ScreenArt::sprite("paotai_yyy.png"), eng::Vec2(size.width / 2, 20), 3);
        notOwned_[k] = add(ScreenArt::sprite("paotai_wyy.png"), mid, 4);
        const eng::Size icon = notOwned_[k]->getContentSize();
        activateL_[k] = hintLabel("点击\n激活");
        activateL_[k]->setPosition(icon.width / 2, icon.height / 2);
        // Both hint labels are children of the not-owned icon, so hiding the icon hides them
        // whatever their own visible flag says.
        notOwned_[k]->addChild(activateL_[k]);
        upgradeL_[k] = hintLabel("点击\n升级");
        upgradeL_[k]->setPosition(icon.width / 2, icon.height / 2 - 14);
        notOwned_[k]->addChild(upgradeL_[k]);
        highlight_[k] = add(ScreenArt::sprite("patai_xzpt.png"), mid, 5);
        highlight_[k]->runAction(
            eng::RepeatForever::create(ScreenArt::sequence({eng::FadeOut::create(0.5f), eng::FadeIn::create(0.5f)})));
        look_[k] = add(ScreenArt::sprite("paptai_yanjing.png"), eng::Vec2(size.width - 12, size.height - 12), 6);
        // The eye on the normal image takes 1 + 0.5 + 1 + 0.5 = 3 s a round, the one on the
        // pressed image 0.5 + 0.5 = 1 s.
        const float fade = k == 0 ? 1.0f : 0.5f;
        const float wait = k == 0 ? 0.5f : 0.f;
        look_[k]->runAction(
            eng::RepeatForever::create(ScreenArt::sequence({eng::FadeOut::create(fade), eng::DelayTime::create(wait),
                                                            eng::FadeIn::create(fade), eng::DelayTime::create(wait)})));
    }
    // The price plate and the flash further down hang on the normal image only, so they are not
    // seen while the button is pressed.
    pricePlate_ = ScreenArt::sprite("paotai_yjsjBg.png");
    pricePlate_->setPosition(size.width / 2, 18);
    normal->addChild(pricePlate_, 7);
    const ItemConfig* diamond = ItemList::getItemById(103);
    eng::Sprite* gem = ScreenArt::sprite(diamond ? diamond->ResName.c_str() : "");
    gem->setScale(0.5f);
    gem->setPosition(20, pricePlate_->getContentSize().height / 2);
    pricePlate_->addChild(gem);
    // The price is read from this button's own level. On the level after the highest one held,
    // that is the same row whose cost shengjiBtnTouched compares with the player's diamonds.
    priceL_ = ScreenArt::label(std::to_string(row ? row->UpgradeDiamond : 0), 37);
    priceL_->setPosition(pricePlate_->getContentSize().width / 2 + 10, pricePlate_->getContentSize().height / 2);
    pricePlate_->addChild(priceL_);
    flash_ = ScreenArt::sprite("patai_zbz_0.png");
    flash_->setPosition(size.width / 2, size.height / 2);
    flash_->setVisible(false);
    normal->addChild(flash_, 8);
    setBtnBeTouchedTX(false);
    setBtnBeZhuangBTx(false);
    // A new button starts as not owned with both hints off; the row sets the real state through
    // updateBtnState.
    show(notOwned_, true);
    setJiHuoTxIsVisible(false);
    setShengjiTxIsVisible(false);
    return true;
}

void BatteryLevelBtn::show(const Pair& marks, bool visible) {
    for (eng::Node* n : marks) n->setVisible(visible);
}

bool BatteryLevelBtn::owned() const { return Player::currentPlayer()->getNumfromBackpackById(itemId_) >= 1; }

// Example for an owned cannon with highest level 3 and level 2 in use: button 2 wears the equipped
// marks, button 3 none, button 4 the not-owned icon with the upgrade hint, and button 5 the icon
// alone. For a cannon not owned, with both values 0, all have the icon and the first adds the
// activation hint.
void BatteryLevelBtn::updateBtnState(int maxLevel, int inUse, bool first) {
    const int l = level_;
    setBtnBeZhuangBTx(l == inUse);
    show(notOwned_, l != inUse && l > inUse && l > maxLevel);
    // The order counts: this reads the icon's visibility set one line up, and the upgrade call
    // after it looks at the activation label to decide about the shared highlight and may show the
    // icon again.
    setJiHuoTxIsVisible(notOwned_[0]->isVisible() && first);
    setShengjiTxIsVisible(maxLevel > 0 && l == maxLevel + 1 && owned());
}

void BatteryLevelBtn::setBtnBeTouchedTX(bool visible) { show(look_, visible); }

void BatteryLevelBtn::setBtnBeZhuangBTx(bool visible) {
    show(equippedBg_, visible);
    show(inUse_, visible);
    show(glow_, visible);
}

void BatteryLevelBtn::setJiHuoTxIsVisible(bool visible) {
    // The activation hint is only for a cannon the player does not have.
    const bool on = visible && !owned();
    show(activateL_, on);
    show(highlight_, on);
}

void BatteryLevelBtn::setShengjiTxIsVisible(bool visible) {
    const bool on = visible && owned();
    show(upgradeL_, on);
    if (on) {
        show(highlight_, true);
        // The upgrade labels sit on the not-owned icon: the icon shows with them.
        show(notOwned_, true);
    } else if (!activateL_[0]->isVisible()) {
        show(highlight_, false);
    }
    setZuanTipIsVisible(on);
}

void BatteryLevelBtn::setZuanTipIsVisible(bool visible) {
    // Shown only with the upgrade hint, and not for item 2 or for a first level.
    pricePlate_->setVisible(visible && itemId_ != 2 && level_ != 1 && owned());
}

void BatteryLevelBtn::showZhuangBeiAnimation() {
    // A flash still running is stopped first, otherwise its closing hide step would cut the new
    // one short.
    flash_->stopAllActions();
    flash_->setVisible(true);
    flash_->runAction(ScreenArt::sequence({ScreenArt::once(ScreenArt::frames("patai_zbz_%d.png", 0, 5, 0.1f)),
                                           eng::DelayTime::create(0.6f), ScreenArt::hideIt()}));
}

// --- the details -----------------------------------------------------------------------------------

std::string BatteryDetailCell::timeText(int t) {
    // Seconds are turned into whole units plus one, so 90 gives 90 / 60 + 1 = 2 minutes and 86400
    // gives 2 days. The two narrow bands avoid a full count of the smaller unit: 3540 would read
    // 60 minutes and is shown as 1 hour, 82800 would read 24 hours and is shown as 1 day.
    if (t < 1) return "0分钟";
    if (t >= 86400) return std::to_string(t / 86400 + 1) + "天";
    if (t >= 82800) return "1天";
    if (t >= 3600) return std::to_string(t / 3600 + 1) + "小时";
    if (t >= 3540) return "1小时";
    return std::to_string(t / 60 + 1) + "分钟";
}

BatteryDetailCell* BatteryDetailCell::creatCellWithId(int itemId) { return eng::createNode<BatteryDetailCell>(itemId); }

bool BatteryDetailCell::init(int itemId) {
    if (!eng::Node::init()) return false;
    itemId_ = itemId;
    setContentSize(eng::Size(530, 204));
    setAnchorPoint(eng::Vec2(0, 0.5f));
    eng::Node* bg = ScreenArt::nine("s9_fontBg.png", eng::Rect(14, 14, 32, 26), eng::Size(530, 205));
    bg->setPosition(265, 102);
    addChild(bg);
    const char* captions[] = {"名称:", "等级:", "时长:", "介绍:"};
    const float rows[] = {180, 140, 100, 60};
    for (int i = 0; i < 4; ++i) {
        eng::Label* c = ScreenArt::ttf(captions[i], 28);
        c->setAnchorPoint(eng::Vec2(0, 0.5f));
        c->setPosition(15, rows[i]);
        addChild(c);
        // Lines are drawn between rows only, each 20 above its caption, so the first row has none.
        if (i > 0) {
            eng::Sprite* line = ScreenArt::sprite("line_FP.png");
            line->setPosition(265, rows[i] + 20);
            addChild(line);
        }
    }
    const char* skillIcon = itemId == 5   ? "Dcp_Tb_5.png"
                            : itemId == 7 ? "Lsp_tb_10.png"
                            : itemId == 8 ? "jfpEnergyIcon.png"
                                          : nullptr;
    if (skillIcon) {
        eng::Label* c = ScreenArt::ttf("技能:", 28);
        c->setAnchorPoint(eng::Vec2(0, 0.5f));
        c->setPosition(300, 180);
        addChild(c);
        eng::Sprite* icon = ScreenArt::sprite(skillIcon);
        icon->setScale(0.5f);
        icon->setPosition(400, 180);
        addChild(icon);
    }
    auto value = [&](float x, float y) {
        eng::Label* l = ScreenArt::label("", 30);
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(x, y);
        addChild(l);
        return l;
    };
    nameL_ = value(90, 180);
    nameL_->setColor(eng::Color3B(255, 153, 0));
    levelL_ = value(90, 140);
    levelL_->setColor(kGreen);
    timeL_ = value(90, 100);
    desc1_ = value(90, 60);
    desc2_ = value(90, 25);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 2);
    equipBtn_ = eng::MenuItemSprite::create(ScreenArt::sprite("btn_zhuangbeiN.png"),
                                            ScreenArt::sprite("btn_zhuangbeiP.png"),
                                            [this](eng::Ref* s) { zhuangbeiBtnTouched(s); });
    equipBtn_->setPosition(450, 120);
    menu->addChild(equipBtn_);
    // Shares its place with the equip button: updateBatteryCellByLevel shows at most one of the
    // two.
    equipped_ = ScreenArt::sprite("paotai_yzb.png");
    equipped_->setPosition(450, 120);
    addChild(equipped_, 2);
    // Comes last because it writes into the labels and marks created above.
    updateBatteryDetailCell();
    return true;
}

// Rereads the backpack and goes back to the level in use, so a level the player was only looking
// at is no longer shown.
void BatteryDetailCell::updateBatteryDetailCell() {
    Player* me = Player::currentPlayer();
    maxLevel_ = me->getItemMaxLevelFromBackpackById(itemId_);
    inUse_ = me->getitemUseLevelFromBackpackById(itemId_);
    updateBatteryCellByLevel(inUse_);
}

// Shows one level without equipping it. The level in use has the equipped mark, another level up
// to the highest held has the equip button, and a higher one has neither. A level of 0 or less, as
// for a cannon without one in use, is shown as 1.
void BatteryDetailCell::updateBatteryCellByLevel(int level) {
    const int l = level <= 0 ? 1 : level;
    // Kept for the equip button: zhuangbeiBtnTouched sends this level, and zhuangbeiSucceed makes
    // it the one in use.
    shownLevel_ = l;
    const bool atUse = l == inUse_;
    equipped_->setVisible(atUse);
    equipBtn_->setVisible(!atUse && l <= maxLevel_);
    const ItemConfig* item = ItemList::getItemById(itemId_);
    if (!item) return;
    nameL_->setString(item->ItemName);
    levelL_->setString(std::to_string(l) + "级");
    Player* me = Player::currentPlayer();
    const bool owned = me->getNumfromBackpackById(itemId_) >= 1;
    std::string time = timeText(me->getItemTimeFromBackpackById(itemId_));
    // Item 2 counts as permanent only when owned, item 13 in any case; the time left is ignored
    // for them.
    if ((itemId_ == 2 && owned) || itemId_ == 13) time = "永久";
    timeL_->setString(time);
    // The colour is chosen by comparing texts, so this literal has to stay equal to what timeText
    // returns for no time left.
    timeL_->setColor(time == "0分钟" ? kRed : kGreen);
    const CannonUpgradeConfig* row = rowOf(itemId_, l);
    if (!row) {
        desc1_->setString("");
        desc2_->setVisible(false);
        return;
    }
    // The text is split at the first '#': "a#b" fills both lines, while "a" and "a#" fill the
    // first and hide the second. With no '#', substr up to npos takes the whole text.
    const size_t cut = row->ItemDesc.find('#');
    desc1_->setString(row->ItemDesc.substr(0, cut));
    const bool second = cut != std::string::npos && cut + 1 < row->ItemDesc.size();
    desc2_->setVisible(second);
    desc2_->setString(second ? row->ItemDesc.substr(cut + 1) : "");
}

// The checks run from the strongest obstacle down: a cannon not owned leads to a panel for getting
// it, an expired one to renewal, and only then is the shown level equipped. Items 2 and 13 skip
// the time check, matching the permanent label above.
void BatteryDetailCell::zhuangbeiBtnTouched(eng::Ref*) {
    Player* me = Player::currentPlayer();
    UICtr* ctr = UICtr::shareUICtr();
    if (me->getNumfromBackpackById(itemId_) < 1) {
        ctr->openPanel(itemId_ == 2 ? UILK_VipLayer : UILK_MonthlyGiftPanel);
        return;
    }
    if (me->getItemTimeFromBackpackById(itemId_) < 1 && itemId_ != 2 && itemId_ != 13) {
        // The renewal code names the level in use, not the one on show: item 5 with level 3 in use
        // gives 503.
        openRenewal(itemId_ * 100 + inUse_);
        closeBackpackIfOpen();
        return;
    }
    auto* pack = ctr->find<PlayBackpackPanel>(UILK_PlayBackpackPanel);
    if (pack) pack->sendZhuangbeiMsgByItemIdAndLevel(itemId_, shownLevel_);
    // An active table changes my cannon at once. The marks in this cell are not touched here; they
    // change in zhuangbeiSucceed.
    if (TableScreen* table = activeTable()) {
        if (CannonSprite* mine = table->getMyCannon())
            mine->cannonSwithInBackpackByItemIdAndLevel(itemId_, shownLevel_);
    }
}

void BatteryDetailCell::zhuangbeiSucceed() {
    equipped_->setVisible(true);
    equipBtn_->setVisible(false);
    inUse_ = shownLevel_;
}

// --- the card --------------------------------------------------------------------------------------

std::string BatterySprite::productOf(int itemId) {
    // An empty result means that the cannon is not activated through a purchase.
    // updateBatterySprite hides the activate button by it and jihuoBtnTouched stops on it, so a
    // new product needs only an entry here.
    switch (itemId) {
    case 3: return "101";
    case 5: return "102";
    case 7: return "103";
    case 8: return "104";
    case 9: return "105";
    default: return "";
    }
}

BatterySprite* BatterySprite::createSpriteWithId(int itemId) { return eng::createNode<BatterySprite>(itemId); }

bool BatterySprite::init(int itemId) {
    if (!eng::Node::init()) return false;
    itemId_ = itemId;
    inUse_ = Player::currentPlayer()->getitemUseLevelFromBackpackById(itemId);
    // With no level in use the preview shows level 1. If it cannot be made, init fails before
    // anything is added, and the row's own initWithId then gives up too.
    preview_ = ShowCannonSprite::createCannonSprByIdAndLevel(itemId, inUse_ > 0 ? inUse_ : 1);
    if (!preview_) return false;
    setContentSize(eng::Size(306, 368));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    eng::Sprite* pedestal = ScreenArt::sprite("paotaiDi.png");
    pedestal->setScale(1.2f, 1.15f);
    pedestal->setPosition(153, 184);
    addChild(pedestal);
    preview_->setPosition(153, 10);
    addChild(preview_, 1);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 2);
    auto button = [&](const char* n, const char* p, const eng::Vec2& at, const eng::MenuItem::Callback& cb) {
        eng::MenuItemSprite* b = eng::MenuItemSprite::create(ScreenArt::sprite(n), ScreenArt::sprite(p), cb);
        b->setPosition(at);
        menu->addChild(b);
        return b;
    };
    auto pulse = [](eng::MenuItemSprite* b, const char* glow) {
        eng::Sprite* g = ScreenArt::sprite(glow);
        g->setPosition(ScreenArt::middleOf(b));
        b->addChild(g);
        // One pulse takes 0.3 + 0.5 + 0.7 + 0.2 = 1.7 s.
        g->runAction(eng::RepeatForever::create(
            ScreenArt::sequence({eng::FadeTo::create(0.3f, 50), eng::DelayTime::create(0.5f),
                                 eng::FadeTo::create(0.7f, 255), eng::DelayTime::create(0.2f)})));
    };
    upgradeBtn_ = button("btn_shengjiN.png", "btn_shengjiP.png", eng::Vec2(50, 330),
                         [this](eng::Ref*) { shengjiBtnTouched(true); });
    pulse(upgradeBtn_, "tx_xq.png");
    renewBtn_ = button("btn_xuqiN.png", "btn_xuqiP.png", eng::Vec2(256, 330),
                       [this](eng::Ref* s) { xuqiBtnTouched(s); });
    pulse(renewBtn_, "tx_sj.png");
    activateBtn_ = button("btn_jihuoN.png", "btn_jihuoP.png", eng::Vec2(153, 340),
                          [this](eng::Ref*) { jihuoBtnTouched(true); });
    eng::Sprite* shine = ScreenArt::sprite("jh_0.png");
    shine->setScale(2);
    shine->setPosition(ScreenArt::middleOf(activateBtn_));
    activateBtn_->addChild(shine, -1);
    ScreenArt::runIf(shine, ScreenArt::loopedFrames("jh_%d.png", 0, 19, 0.1f));
    updateBatterySprite();
    return true;
}

// Activate shows only for a cannon not owned, upgrade and renew only for an owned one. Upgrade
// also needs a row for the next level: item 5 at level 10 looks for row 511 and loses the button
// if there is none. Items 2 and 13 have no renewal.
void BatterySprite::updateBatterySprite() {
    Player* me = Player::currentPlayer();
    inUse_ = me->getitemUseLevelFromBackpackById(itemId_);
    const bool owned = me->getNumfromBackpackById(itemId_) >= 1;
    const int maxLevel = me->getItemMaxLevelFromBackpackById(itemId_);
    // A cannon that activates through no product and no panel shows no activate button.
    const bool activatable = itemId_ == 2 || itemId_ == 13 || !productOf(itemId_).empty();
    activateBtn_->setVisible(!owned && activatable);
    upgradeBtn_->setVisible(owned && rowOf(itemId_, maxLevel + 1) != nullptr);
    renewBtn_->setVisible(owned && itemId_ != 2 && itemId_ != 13);
}

void BatterySprite::updateBatteryAnimationByLevel(int level) {
    preview_->updateCannonAnimaitonByLevel(level);
    preview_->addRandomFish(0);
    preview_->resetEnergyBtn();
}

void BatterySprite::stopCannonShotAnimation() { preview_->stopShotAnimation(); }

// Reached from the card's own button with true and from a level button of the row with false; the
// flag changes only the name of the analytics event. Items 2 and 13 open a panel and must be
// handled before the product lookup, which has nothing for them.
void BatterySprite::jihuoBtnTouched(bool fromButton) {
    UICtr* ctr = UICtr::shareUICtr();
    if (itemId_ == 2) {
        ctr->openPanel(UILK_VipLayer);
        return;
    }
    if (itemId_ == 13) {
        ctr->openPanel(UILK_ZDPUpgradePanel);
        return;
    }
    const std::string product = productOf(itemId_);
    if (product.empty()) return;
    if (const char* name = cannonName(itemId_))
        PlatformAPI::TDSDEvent(std::string(fromButton ? "激活" : "点击激活") + name);
    ShopItem::buyItemById(product);
}

void BatterySprite::shengjiBtnTouched(bool fromButton) {
    UICtr* ctr = UICtr::shareUICtr();
    if (itemId_ == 2) {
        ctr->openPanel(UILK_VipLayer);
        closeBackpackIfOpen();
        return;
    }
    UICtr::playEffect("open_wnd.mp3", false, false);
    Player* me = Player::currentPlayer();
    const int maxLevel = me->getItemMaxLevelFromBackpackById(itemId_);
    const CannonUpgradeConfig* next = rowOf(itemId_, maxLevel + 1);
    const int cost = next ? next->UpgradeDiamond : 0;
    if (me->getDimondNum() < cost) {
        // Kept in a local string so that the pointer from c_str stays valid during the call below.
        // This way out leaves the backpack open.
        const std::string text = UICtr::getMLWById(6018);
        TipPanel::showTipPanel(text.c_str(), ctr, callfuncO_selector(&UICtr::tipDiamondNoEnough),
                               TipPanelType_OKAtOnce);
        return;
    }
    if (const char* name = cannonName(itemId_)) {
        PlatformAPI::TDSDEvent(fromButton ? std::string("升级") + name
                                          : "点击升" + std::to_string(maxLevel + 1) + "级" + name);
    }
    NetCmd_UpgradeCannon up;
    up.itemId = static_cast<uint32_t>(itemId_);
    // Carries the highest level already held, not the one wanted: going from 3 to 4 sends 3.
    up.level = static_cast<uint8_t>(maxLevel);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(up);
    closeBackpackIfOpen();
}

void BatterySprite::xuqiBtnTouched(eng::Ref*) {
    if (const char* name = cannonName(itemId_)) PlatformAPI::TDSDEvent(std::string("续期") + name);
    openRenewal(itemId_ * 100 + inUse_);
    closeBackpackIfOpen();
}

// --- the row ---------------------------------------------------------------------------------------

BatteryCellSprite* BatteryCellSprite::createCellSpriteById(int itemId, int levels) {
    return eng::initNode(new BatteryCellSprite(),
                         [&](BatteryCellSprite* row) { return row->initWithId(itemId, levels); });
}

bool BatteryCellSprite::initWithId(int itemId, int levels) {
    // The item must be in the item table; the test comes first, so an unknown id fails before any
    // node is set up.
    if (!ItemList::getItemById(itemId) || !init()) return false;
    // The row is never built around a missing card.
    card_ = BatterySprite::createSpriteWithId(itemId);
    if (!card_) return false;
    itemId_ = itemId;
    levels_ = levels;
    setContentSize(eng::Size(kWidth, kHeight));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    card_->setAnchorPoint(eng::Vec2(0.5f, 0));
    card_->setPosition(169, 7);
    addChild(card_);
    detail_ = BatteryDetailCell::creatCellWithId(itemId);
    detail_->setPosition(342, 270);
    addChild(detail_);
    menu_ = eng::Menu::create();
    menu_->setPosition(0, 0);
    addChild(menu_, 2);
    const float xs[] = {397, 502, 607, 712, 817};
    // Ten buttons are made even for a seven-level cannon, whose last three are merely hidden. The
    // loops over buttons_ therefore need no null test.
    for (int l = 1; l <= 10; ++l) {
        BatteryLevelBtn* b = BatteryLevelBtn::createBtnWithLevel(itemId, l, [this, l](eng::Ref* sender) {
            setLevelBtnByClicked(static_cast<BatteryLevelBtn*>(sender), true, l == 1);
        });
        b->setScale(0.9f);
        // Two lines of five: level 6 has index 5 % 5 = 0 and stands at 397, 45, under level 1 at
        // 397, 125.
        b->setPosition(xs[(l - 1) % 5], l <= 5 ? 125 : 45);
        b->setVisible(levels == 10 || l <= 7);
        menu_->addChild(b);
        buttons_[l - 1] = b;
    }
    Player* me = Player::currentPlayer();
    updateLevelBtnStateByLevel(me->getItemMaxLevelFromBackpackById(itemId),
                               me->getitemUseLevelFromBackpackById(itemId));
    setUseCannonBeLook();
    return true;
}

// Card, details and buttons each read the player's backpack afresh, so the model has to be up to
// date before this call. The last step moves the eye mark and the preview back to the level in
// use.
void BatteryCellSprite::updateBatteryCellSprite() {
    card_->updateBatterySprite();
    detail_->updateBatteryDetailCell();
    Player* me = Player::currentPlayer();
    updateLevelBtnStateByLevel(me->getItemMaxLevelFromBackpackById(itemId_),
                               me->getitemUseLevelFromBackpackById(itemId_));
    setUseCannonBeLook();
}

void BatteryCellSprite::updateLevelBtnStateByLevel(int maxLevel, int inUse) {
    for (int l = 1; l <= 10; ++l) buttons_[l - 1]->updateBtnState(maxLevel, inUse, l == 1);
}

void BatteryCellSprite::setUseCannonBeLook() {
    const int inUse = Player::currentPlayer()->getitemUseLevelFromBackpackById(itemId_);
    // With nothing in use the first level is looked at; the clamp keeps the index below within the
    // ten buttons.
    const int level = BatteryLevelBtn::levelFor(itemId_, inUse > 0 ? inUse : 1);
    for (BatteryLevelBtn* b : buttons_) b->setBtnBeTouchedTX(false);
    shownLevel_ = level;
    card_->updateBatteryAnimationByLevel(level);
    buttons_[level - 1]->setBtnBeTouchedTX(true);
}

// Looks at a level and, if its button carries a hint, also starts the activation or upgrade. The
// lock taken here ignores further clicks until land runs, so a new path through this method must
// end in land or the row stays deaf.
void BatteryCellSprite::setLevelBtnByClicked(BatteryLevelBtn* button, bool fly, bool isFirst) {
    if (!clickable_ || !button) return;
    clickable_ = false;
    for (BatteryLevelBtn* b : buttons_) {
        if (b != button) b->setBtnBeTouchedTX(false);
    }
    // The activation label counts only while its icon is visible, since the icon is its parent and
    // hides it without clearing its flag.
    if (button->isNotOwnedShown() && button->isActivateHintShown()) {
        card_->jihuoBtnTouched(false);
    } else if (button->isUpgradeHintShown()) {
        card_->shengjiBtnTouched(false);
    }
    button->setBtnBeTouchedTX(true);
    const int level = button->getLevel();
    // The preview changes and the lock opens when the picture arrives, not at the click. The level
    // is copied into the function, as it runs after this method has returned.
    auto land = [this, level] {
        clickable_ = true;
        shownLevel_ = level;
        card_->updateBatteryAnimationByLevel(level);
    };
    if (fly) {
        const CannonUpgradeConfig* row = rowOf(itemId_, level);
        eng::Sprite* picture = ScreenArt::sprite(row ? row->ResName.c_str() : "");
        picture->setAnchorPoint(eng::Vec2(0.5f, 0));
        const float w = picture->getContentSize().width;
        // Starts the picture at the button's drawn width: 120 * 0.9 / 216 = 0.5. An empty picture
        // keeps its scale, which avoids a division by zero.
        if (w > 0) picture->setScale(button->getContentSize().width * button->getScale() / w);
        picture->setPosition(button->getPosition());
        addChild(picture, 5);
        // Flight time at 700 points a second: a distance of 350 takes 0.5 s. It is measured to a
        // fixed point near the card, while the move itself ends at the card's position.
        const float d = button->getPosition().distance(eng::Vec2(155, 20)) / 700;
        // A hop of 0.3 s on the spot, then the flight with the scaling beside it. Landing comes
        // before the removal, so unlocking the row does not depend on a picture that is already
        // gone.
        picture->runAction(ScreenArt::sequence({
            eng::JumpBy::create(0.3f, eng::Vec2(0, 0), 50, 1),
            eng::Spawn::create(eng::MoveTo::create(d, card_->getPosition()), eng::ScaleTo::create(d, 0.8f), nullptr),
            eng::CallFunc::create(land),
            ScreenArt::removeIt(),
        }));
    } else {
        land();
    }
    // The setter tests ownership itself, so for an owned cannon this hides the activation hint
    // instead of showing it.
    if (isFirst) button->setJiHuoTxIsVisible(true);
    // The details follow the click at once, ahead of the preview, which waits for the landing.
    detail_->updateBatteryCellByLevel(level);
}

void BatteryCellSprite::showLevelBtnZhuangBeiAnimationByLevel(int level) {
    const int maxLevel = Player::currentPlayer()->getItemMaxLevelFromBackpackById(itemId_);
    const int l = BatteryLevelBtn::levelFor(itemId_, level);
    // Only a level the player holds flashes, while the equipped marks move to the clamped level in
    // any case.
    if (l <= maxLevel) buttons_[l - 1]->showZhuangBeiAnimation();
    for (BatteryLevelBtn* b : buttons_) b->setBtnBeZhuangBTx(b == buttons_[l - 1]);
    // Makes the level shown in the details the one in use; the level passed to this method is not
    // handed on, so the two should agree.
    detail_->zhuangbeiSucceed();
    Player::currentPlayer()->setPlayerUseCannonLevel(itemId_, l);
}

namespace {

// Pausing a node does not reach its children, so the whole tree is walked, the node itself first.
void pauseTree(eng::Node* node, bool paused) {
    if (paused) {
        node->pause();
    } else {
        node->resume();
    }
    for (eng::Node* child : node->getChildren()) pauseTree(child, paused);
}

} // namespace

void BatteryCellSprite::isPlayCannonAnimate(bool play) {
    previewPlaying_ = play;
    if (play) {
        // The tree is resumed before the preview is restarted at the level last looked at, so that
        // the restart does not act on paused nodes. Stopping goes the other way round: first the
        // shot is ended, then everything is paused.
        pauseTree(this, false);
        card_->updateBatteryAnimationByLevel(shownLevel_);
    } else {
        card_->stopCannonShotAnimation();
        // The whole row waits: the preview's waves, bursts and collision checks and the level
        // buttons' glows.
        pauseTree(this, true);
    }
}
