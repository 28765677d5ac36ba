// The treasure chest of the lucky draw: its rings, its opening show, the ring pick and the prize.
#include "rewards/LuchyBoxSprite.h"

#include <cstdio>
#include <vector>

#include "data/ItemConfig.h"
#include "data/LotteryConfig.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/AudioEngine.h"
#include "rewards/LuckyDrawPanel.h"
#include "shell/ItemsReceived.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Vec2 kRingAt[LuchyBoxSprite::kRings] = {{-13, 79},  {166, -25}, {351, 79},
                                                   {351, 300}, {166, 395}, {-13, 300}};
const eng::Vec2 kCountAt[LuchyBoxSprite::kRings] = {{2, 69}, {190, -35}, {370, 68}, {361, 290}, {176, 385}, {2, 290}};
const eng::Color4B kBlueOutline(5, 99, 173, 255);

struct ChestLook {
    const char* circle;
    const char* closed;
    const char* opened;
};
const ChestLook kLooks[5] = {
    {"LuckyBox_mofazhen1.png", "LuckyBox_muxiang.png", "LuckyBox_muxiangK.png"},
    {"LuckyBox_mofazhen2.png", "LuckyBox_tieXiang.png", "LuckyBox_tiexiangK.png"},
    {"LuckyBox_mofazhen3.png", "LuckyBox_tongxiang.png", "LuckyBox_tongxiangK.png"},
    {"LuckyBox_mofazhen3.png", "LuckyBox_yinxiang.png", "LuckyBox_yinxiangK.png"},
    {"LuckyBox_mofazhen3.png", "LuckyBox_jinBox.png", "LuckyBox_jinxiangK.png"},
};

const ChestLook* lookOf(int chestId) { return chestId >= 1 && chestId <= 5 ? &kLooks[chestId - 1] : nullptr; }

LuckyDrawPanel* openPanel() {
    auto* panel = UICtr::shareUICtr()->find<LuckyDrawPanel>(UILK_LuckyDrawPanel);
    return panel && panel->isActivate() ? panel : nullptr;
}

eng::Label* countLabel(const std::string& text) {
    eng::Label* l = TableArt::ttf(text, 24);
    l->setColor(eng::Color3B(255, 255, 0));
    l->setAnchorPoint(eng::Vec2(0.5f, 1));
    l->enableOutline(kBlueOutline, 2);
    return l;
}

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

} // namespace

LuchyBoxSprite* LuchyBoxSprite::createSprWithBoxId(int chestId) { return eng::createNode<LuchyBoxSprite>(chestId); }

bool LuchyBoxSprite::initSprWithBoxId(int chestId) {
    if (!eng::Node::init()) return false;
    chestId_ = chestId;
    const ChestLook* look = lookOf(chestId);
    circle_ = TableArt::sprite(look ? look->circle : "LuckyBox_mofazhen1.png");
    circle_->setScale(2);
    const eng::Size circle = circle_->getContentSize();
    setContentSize(eng::Size(circle.width * 2, circle.height * 2));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setScale(0.75f);
    const eng::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    circle_->setPosition(centre);
    addChild(circle_);

    ringMenu_ = eng::Menu::create();
    ringMenu_->setPosition(0, 0);
    addChild(ringMenu_, 2);
    const LotteryConfig* row = LotteryList::getLotteryById(chestId);
    for (int k = 0; k < kRings; ++k) {
        rings_[k] = eng::MenuItemSprite::create(TableArt::sprite("LuckyBox_mofazhenquan.png"), nullptr,
                                                [this, k](eng::Ref*) { ringTouched(k); });
        rings_[k]->setName("ring" + std::to_string(k));
        rings_[k]->setPosition(kRingAt[k]);
        rings_[k]->setEnabled(k == 1);
        ringMenu_->addChild(rings_[k]);
        // The row's pictures run in ring order, its counts in reverse ring order.
        std::string picture = "ii_zmzx.png";
        int count = 0;
        if (row) {
            if (static_cast<size_t>(k) < row->ItemShowPics.size()) picture = row->ItemShowPics[k];
            const size_t n = static_cast<size_t>(kRings - 1 - k);
            if (n < row->ItemNumsSingle.size()) count = row->ItemNumsSingle[n];
        }
        icons_[k] = TableArt::sprite(picture.c_str());
        icons_[k]->setScale(k == 2 ? 0.6f : 0.68f);
        icons_[k]->setPosition(kRingAt[k]);
        addChild(icons_[k], 3);
        countLs_[k] = countLabel(row ? getStringByNum(count) : std::string());
        countLs_[k]->setPosition(kCountAt[k]);
        addChild(countLs_[k], 3);
    }
    centreChest_ = TableArt::sprite(look ? look->closed : "LuckyBox_muxiang.png");
    centreChest_->setPosition(centre);
    addChild(centreChest_, 3);
    prizeIcon_ = TableArt::sprite("ii_zmzx.png");
    prizeIcon_->setPosition(getContentSize().height / 2 - 20, getContentSize().height / 2);
    prizeIcon_->setVisible(false);
    addChild(prizeIcon_, 4);
    prizeCountL_ = countLabel("");
    prizeCountL_->setPosition(prizeIcon_->getContentSize().width / 2 + 20,
                              prizeIcon_->getContentSize().height / 2 - 20);
    prizeCountL_->setVisible(false);
    prizeIcon_->addChild(prizeCountL_);
    return true;
}

std::string LuchyBoxSprite::getStringByNum(int n) {
    char text[20];
    if (n <= 9999) {
        std::snprintf(text, sizeof text, "%d", n);
        return text;
    }
    const int q = n / 10000;
    const int r = n % 10000;
    if (r >= 1000) {
        std::snprintf(text, sizeof text, "%d万%d千", q, r / 1000);
    } else {
        std::snprintf(text, sizeof text, "%d万", q);
    }
    return text;
}

int LuchyBoxSprite::prizePictureIndex(int chestIndex, int itemId, int count) {
    static const int kOwnItem[5] = {304, 204, 401, 402, 403};
    if (chestIndex < 0 || chestIndex > 4) return -1;
    if (itemId == 101) return 0;
    if (itemId == kOwnItem[chestIndex]) return 1;
    if (itemId == 103) return 2;
    if (itemId != 102) return -1;
    if (chestIndex < 2) return 3;
    static const int kBig[3][2] = {{50000, 50000}, {100000, 250000}, {200000, 500000}};
    static const int kSmall[3][2] = {{125000, 250000}, {500000, 500000}, {1000000, 1000000}};
    const int i = chestIndex - 2;
    if (count == kBig[i][0] || count == kBig[i][1]) return 4;
    if (count == kSmall[i][0] || count == kSmall[i][1]) return 3;
    return -1;
}

const char* LuchyBoxSprite::prizeSound(int itemId) {
    if (itemId == 101) return "gainJuangjuan.mp3";
    if (itemId == 102 || itemId == 103) return "gainGoldOrDamind.mp3";
    if (itemId == 204 || itemId == 304 || inRange(itemId, 401, 403)) return "gainItem.mp3";
    return nullptr;
}

void LuchyBoxSprite::setMenuEnable(bool enabled) { ringMenu_->setEnabled(enabled); }

void LuchyBoxSprite::setRingsEnabled(bool enabled) {
    for (eng::MenuItemSprite* ring : rings_) ring->setEnabled(enabled);
}

void LuchyBoxSprite::makeBoxAnimation() {
    const ChestLook* look = lookOf(chestId_);
    closedPicture_ = look ? look->closed : "LuckyBox_muxiang.png";
    if (LuckyDrawPanel* panel = openPanel()) panel->setHeiquanVisible(true);
    setRingsEnabled(false);
    circle_->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.5f, 180)));
    for (int k = 0; k < kRings; ++k) {
        eng::Sprite* icon = icons_[k];
        icon->runAction(TableArt::sequence({eng::FadeOut::create(0.3f), eng::CallFunc::create([this, icon] {
                                                icon->setSpriteFrame(closedPicture_);
                                                icon->setScale(1);
                                            }),
                                            eng::DelayTime::create(1.7f), eng::FadeIn::create(0.4f)}));
    }
    // The charge sound loops from the fly-out until a ring is chosen or the panel closes.
    scheduleOnce(
        [this](float) {
            if (LuckyDrawPanel* panel = openPanel()) {
                panel->setChargeEffect(UICtr::playEffect("ssdw_xuneng.mp3", false, true));
            }
            for (eng::Label* l : countLs_) l->setVisible(false);
        },
        0.3f, "charge");
    scheduleOnce(
        [this](float) {
            centreChest_->runAction(TableArt::sequence({eng::FadeOut::create(0.5f), TableArt::hideIt()}));
        },
        1.3f, "centre");
    scheduleOnce([this](float) { showEnded(); }, kShowSeconds, "show");
}

void LuchyBoxSprite::showEnded() {
    circle_->stopAllActions();
    circle_->runAction(eng::RotateTo::create(0.2f, 180));
    opened_ = true;
    setMenuEnable(true);
    setRingsEnabled(true);
    if (LuckyDrawPanel* panel = openPanel()) panel->setTipLabelWithType(LuckyDrawPanel::TIP_CHOOSE);
}

void LuchyBoxSprite::playItemEffect() {
    if (LuckyDrawPanel* panel = openPanel()) panel->stopChargeEffect();
    if (const char* sound = prizeSound(prizeItem_)) UICtr::playEffect(sound, false, false);
}

void LuchyBoxSprite::ringTouched(int ring) {
    if (ring < 0 || ring >= kRings) return;
    playItemEffect();
    if (!opened_) {
        const LotteryConfig* row = LotteryList::getLotteryById(chestId_);
        if (ring != 1 || !row || row->ItemIDs.size() < 5) return;
        const int item = row->ItemIDs[4];
        if (!(inRange(item, 201, 204) || inRange(item, 301, 306) || inRange(item, 401, 403))) return;
        if (BoxSpriteTip* tip = BoxSpriteTip::createBoxSpriteTipWithid(item)) {
            UICtr::shareUICtr()->getUIScene()->addChild(tip, SceneZ::kPanel);
            tip->activate();
        }
        return;
    }
    if (picked_) return;
    picked_ = true;
    if (LuckyDrawPanel* panel = openPanel()) panel->setHeiquanVisible(false);
    setRingsEnabled(false);
    eng::Sprite* icon = icons_[ring];
    const eng::Vec2 centre = centreChest_->getPosition();
    icon->runAction(TableArt::sequence(
        {eng::MoveTo::create(0.3f, centre), eng::DelayTime::create(1),
         eng::CallFunc::create([this, ring] { setKaiXiangDisplayFrameByIdAndBoxIndex(chestId_, ring + 1); }),
         eng::DelayTime::create(1), eng::CallFunc::create([this] { setGainIconStatus(true); }),
         eng::FadeOut::create(0.5f), eng::DelayTime::create(2),
         eng::CallFunc::create([this] { itemTipPanel(prizeItem_, prizeCount_); })}));
}

void LuchyBoxSprite::setKaiXiangDisplayFrameByIdAndBoxIndex(int chestId, int ring) {
    if (ring < 1 || ring > kRings) return;
    const ChestLook* look = lookOf(chestId);
    openedPicture_ = look ? look->opened : "LuckyBox_muxiangK.png";
    eng::Sprite* icon = icons_[ring - 1];
    icon->setSpriteFrame(openedPicture_);
    eng::Sprite* light = TableArt::sprite("dii_light1.png");
    light->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2 + 10);
    TableArt::runIf(light, TableArt::loopedFrames("dii_light%d.png", 1, 2, 0.18f));
    icon->addChild(light, -1);
}

void LuchyBoxSprite::setGainIconStatus(bool on) {
    revealed_ = on;
    prizeIcon_->setVisible(on);
    prizeCountL_->setVisible(on);
    prizeIcon_->setScale(0.2f);
    if (LuckyDrawPanel* panel = openPanel()) panel->setTipLabelWithType(LuckyDrawPanel::TIP_PRIZE);
    if (!on) return;
    const eng::Vec2 at = prizeIcon_->getPosition();
    prizeIcon_->runAction(eng::Spawn::create(eng::JumpTo::create(0.5f, eng::Vec2(at.x, at.y - 5), 30, 1),
                                             eng::ScaleTo::create(0.5f, 1), nullptr));
}

void LuchyBoxSprite::setGainIconDisPlayFrameByItemId(int itemId, int count) {
    prizeItem_ = itemId;
    prizeCount_ = count;
    if (LuckyDrawPanel* panel = openPanel()) {
        const LotteryConfig* row = LotteryList::getLotteryById(chestId_);
        const int index = prizePictureIndex(panel->getBoIndex(), itemId, count);
        if (row && index >= 0 && static_cast<size_t>(index) < row->ItemShowPics.size())
            prizePicture_ = row->ItemShowPics[index];
    }
    if (!prizePicture_.empty()) prizeIcon_->setSpriteFrame(prizePicture_);
    prizeCountL_->setString(getStringByNum(count));
}

void LuchyBoxSprite::itemTipPanel(int itemId, int count) {
    // The items-received panel gives the draw back its controls when it closes; without one the
    // draw is given them back here, so that it never stays locked.
    if (ItemsReceived::show({itemId}, {count}, {})) return;
    if (auto* panel = UICtr::shareUICtr()->find<LuckyDrawPanel>(UILK_LuckyDrawPanel)) {
        panel->setBtnAndScrollStatus(true);
        panel->ResetLuckyDrawPanelStatus();
    }
}

// --- the item tip ------------------------------------------------------------------------------------

BoxSpriteTip* BoxSpriteTip::createBoxSpriteTipWithid(int itemId) { return eng::createNode<BoxSpriteTip>(itemId); }

bool BoxSpriteTip::initBoxSpriteTipWithid(int itemId) {
    // An item the item table does not know has nothing to describe.
    const ItemConfig* item = ItemList::getItemById(itemId);
    if (!item || !BaseTouchPanel::init()) return false;
    const eng::Size show(1080, 660);
    setShowSize(show);
    const eng::Vec2 c(show.width / 2, show.height / 2);
    frame_ = TableArt::nine("backp_tishi.png", eng::Rect(25, 72, 115, 50), eng::Size(527, 300));
    frame_->setPosition(c);
    getContentNode()->addChild(frame_);
    eng::Label* title = TableArt::ttf(item->ItemName, 30);
    title->enableOutline(kBlueOutline, 2);
    title->setPosition(c.x - 6, c.y + 105);
    getContentNode()->addChild(title, 2);
    eng::Sprite* plate = TableArt::sprite("back_itD.png");
    plate->setPosition(c.x - 6, c.y);
    getContentNode()->addChild(plate, 2);
    eng::Sprite* picture = TableArt::sprite(item->ResName.c_str());
    picture->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(picture);
    eng::Label* desc = TableArt::label(item->ItemDesc, 25);
    desc->setDimensions(230, 70);
    desc->setPosition(frame_->getContentSize().width / 2, 50);
    frame_->addChild(desc);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    getContentNode()->addChild(menu, 3);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref*) { afterScale(); })) {
        close->setName("tipClose");
        close->setPosition(c.x + 232, c.y + 120);
        menu->addChild(close);
    }
    return true;
}

void BoxSpriteTip::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!frame_->getBoundingBox().containsPoint(getContentNode()->convertToNodeSpace(touch->getLocation()))) {
        closeByOutsideTouch();
    }
}
