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
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/AudioEngine.h"
#include "rewards/LuckyDrawPanel.h"
#include "shell/ItemsReceived.h"
#include "shell/MediaKit.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// The index runs anticlockwise from the lower left, with y growing upwards: 0 lower left, 1
// bottom, 2 lower right, 3 upper right, 4 top, 5 upper left. The icons, counts, discs and beams
// share this index, so the position and angle tables must all keep the same order.
const eng::Vec2 kRingAt[LuchyBoxSprite::kRings] = {{-13, 79},  {166, -25}, {351, 79},
                                                   {351, 300}, {166, 395}, {-13, 300}};
const eng::Vec2 kCountAt[LuchyBoxSprite::kRings] = {{2, 69}, {190, -35}, {370, 68}, {361, 290}, {176, 385}, {2, 290}};
const eng::Color4B kBlueOutline(5, 99, 173, 255);
// Each beam stands between its ring and the centre: where, and its angles into and out of it.
const eng::Vec2 kBeamAt[LuchyBoxSprite::kRings] = {{65, 130}, {166, 85}, {273, 130}, {273, 249}, {166, 285}, {65, 249}};
// Each outward angle is the inward one turned by half a circle, give or take a full turn: ring 0
// has -30 and 150, ring 3 has 150 and -30, ring 5 has 30 and 210. A change in one table needs the
// same change in the other.
const float kBeamIn[LuchyBoxSprite::kRings] = {-30, -90, -150, 150, 90, 30};
const float kBeamOut[LuchyBoxSprite::kRings] = {150, 90, 30, -30, -90, 210};

// The extra turning circles of the two best chests (picture, degrees a second) and the stars on
// the three better chests' closed chest.
struct ExtraCircle {
    const char* picture;
    float degreesPerSecond;
};
const std::vector<ExtraCircle> kExtraCircles[5] = {
    {}, {}, {}, {{"LuckyBox_mofazhen4.png", 30}}, {{"LuckyBox_mofazhen4.png", 60}, {"LuckyBox_mofazhen5.png", -30}}};
// Points in the closed chest picture's own space, since addChestLook makes the stars children of
// that sprite; a chest picture of another size needs other points.
const std::vector<eng::Vec2> kStars[5] = {
    {},
    {},
    {{10, 66}, {24, 22}, {90, 44}, {78, 78}},
    {{70, 125}, {37, 123}, {41, 65}, {82, 80}, {115, 85}},
    {{70, 125}, {37, 123}, {28, 93}, {41, 65}, {82, 80}, {115, 85}, {108, 118}},
};

// The rotation takes one second and repeats, so the argument is directly the speed: 60 gives a
// full turn in six seconds.
eng::Action* turning(float degreesPerSecond) {
    return eng::RepeatForever::create(eng::RotateBy::create(1.0f, degreesPerSecond));
}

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

// Turns the 1-based chest id into the 0-based table index and gives null for an id outside 1 to 5.
// The callers then fall back to the first chest's pictures.
const ChestLook* lookOf(int chestId) { return chestId >= 1 && chestId <= 5 ? &kLooks[chestId - 1] : nullptr; }

// Looks the panel up again at each use and keeps no pointer, because it may close while the
// delayed steps of the show still run. Null also covers a panel that exists but is not active; the
// callers then leave out the step that concerns it.
LuckyDrawPanel* openPanel() {
    auto* panel = UICtr::shareUICtr()->find<LuckyDrawPanel>(UILK_LuckyDrawPanel);
    return panel && panel->isActivate() ? panel : nullptr;
}

eng::Label* countLabel(const std::string& text) {
    eng::Label* l = ScreenArt::ttf(text, 24);
    l->setColor(eng::Color3B(255, 255, 0));
    l->setAnchorPoint(eng::Vec2(0.5f, 1));
    l->enableOutline(kBlueOutline, 2);
    return l;
}

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

} // namespace

LuchyBoxSprite* LuchyBoxSprite::createSprWithBoxId(int chestId) { return eng::createNode<LuchyBoxSprite>(chestId); }

// Builds the chest in its resting state; the show later animates these same nodes. Drawn from back
// to front: the circle, extra circles and discs (1), the ring menu with the centre disc and glow
// (2), icons, counts and closed chest (3), beams and prize (4). addRingParts needs rings_[k], and
// addChestLook needs circle_ and centreChest_, so both calls come after those are set.
bool LuchyBoxSprite::initSprWithBoxId(int chestId) {
    if (!eng::Node::init()) return false;
    chestId_ = chestId;
    const ChestLook* look = lookOf(chestId);
    circle_ = ScreenArt::sprite(look ? look->circle : "LuckyBox_mofazhen1.png");
    circle_->setScale(2);
    const eng::Size circle = circle_->getContentSize();
    // Scaling a sprite leaves its content size alone, so the doubled size is set by hand to match
    // the circle drawn at scale 2. The centre and the panel's row spacing both derive from it.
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
        rings_[k] = eng::MenuItemSprite::create(ScreenArt::sprite("LuckyBox_mofazhenquan.png"), nullptr,
                                                [this, k](eng::Ref*) { ringTouched(k); });
        rings_[k]->setName("ring" + std::to_string(k));
        rings_[k]->setPosition(kRingAt[k]);
        // Before a draw only the bottom ring answers, with the item tip; showEnded turns all six
        // on for the pick.
        rings_[k]->setEnabled(k == 1);
        ringMenu_->addChild(rings_[k]);
        // The row's pictures run in ring order, its counts in reverse ring order.
        std::string picture = "ii_zmzx.png";
        int count = 0;
        if (row) {
            if (static_cast<size_t>(k) < row->ItemShowPics.size()) picture = row->ItemShowPics[k];
            // Ring 0 reads count entry 5 and ring 5 reads entry 0. A list that is too short leaves
            // the default for the rings it does not reach: the placeholder picture or the count 0.
            const size_t n = static_cast<size_t>(kRings - 1 - k);
            if (n < row->ItemNumsSingle.size()) count = row->ItemNumsSingle[n];
        }
        icons_[k] = ScreenArt::sprite(picture.c_str());
        icons_[k]->setScale(k == 2 ? 0.6f : 0.68f);
        icons_[k]->setPosition(kRingAt[k]);
        addChild(icons_[k], 3);
        countLs_[k] = countLabel(row ? getStringByNum(count) : std::string());
        countLs_[k]->setPosition(kCountAt[k]);
        addChild(countLs_[k], 3);
        addRingParts(k);
    }
    beamFrames_ = ScreenArt::frames("LuckyBox_boxtx%d.png", 1, 8, 0.05f);
    centreChest_ = ScreenArt::sprite(look ? look->closed : "LuckyBox_muxiang.png");
    centreChest_->setPosition(centre);
    addChild(centreChest_, 3);
    centreDisc_ = ScreenArt::sprite("LuckyBox_huangyuanBox.png");
    centreDisc_->setName("centreDisc");
    centreDisc_->setPosition(centre);
    centreDisc_->setOpacity(0);
    addChild(centreDisc_, 2);
    centreGlow_ = ScreenArt::sprite("LuckyBox_boxgh.png");
    centreGlow_->setName("centreGlow");
    centreGlow_->setPosition(centre);
    centreGlow_->setVisible(false);
    centreGlow_->runAction(turning(360));
    addChild(centreGlow_, 2);
    addChestLook();
    prizeIcon_ = ScreenArt::sprite("ii_zmzx.png");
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

// The turning glow behind ring k, its disc and its beam.
void LuchyBoxSprite::addRingParts(int k) {
    eng::Sprite* glow = ScreenArt::sprite("LuckyBox_mofazhen3.png");
    glow->setScale(0.9f);
    glow->setOpacity(80);
    glow->setPosition(ScreenArt::middleOf(rings_[k]));
    glow->runAction(turning(60));
    rings_[k]->addChild(glow, -1);
    discs_[k] = ScreenArt::sprite("LuckyBox_huangyuan.png");
    discs_[k]->setName("disc" + std::to_string(k));
    discs_[k]->setPosition(kRingAt[k]);
    discs_[k]->setOpacity(0);
    addChild(discs_[k], 1);
    beams_[k] = ScreenArt::sprite("LuckyBox_boxtx1.png");
    beams_[k]->setName("beam" + std::to_string(k));
    beams_[k]->setPosition(kBeamAt[k]);
    beams_[k]->setVisible(false);
    addChild(beams_[k], 4);
}

// The circles that turn on the two best chests and the stars on the three better ones.
void LuchyBoxSprite::addChestLook() {
    if (chestId_ < 1 || chestId_ > 5) return;
    for (const ExtraCircle& c : kExtraCircles[chestId_ - 1]) {
        eng::Sprite* circle = ScreenArt::sprite(c.picture);
        circle->setScale(2);
        circle->setPosition(circle_->getPosition());
        circle->runAction(turning(c.degreesPerSecond));
        addChild(circle, 1);
    }
    for (const eng::Vec2& at : kStars[chestId_ - 1]) {
        if (XingSprite* star = XingSprite::CreateXingSprite()) {
            star->setPosition(at);
            centreChest_->addChild(star);
        }
    }
}

void LuchyBoxSprite::fireBeam(int k, float angle) {
    eng::Sprite* beam = beams_[k];
    // The same sprite serves the inward and the outward beam. Stopping the earlier run matters
    // because its last step hides the sprite, which would cut off the new beam.
    beam->stopAllActions();
    beam->setRotation(angle);
    beam->setVisible(true);
    if (!beamFrames_) {
        beam->setVisible(false);
        return;
    }
    beam->runAction(ScreenArt::sequence({ScreenArt::once(beamFrames_), ScreenArt::hideIt()}));
}

// The short form drops what is below a thousand and does not round: 9999 stays "9999", 10500
// becomes "1万", 12999 becomes "1万2千" and 250000 becomes "25万". Negative numbers take the first
// branch and are printed in full.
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

// Item 101 takes picture 0, the chest's own item picture 1 and item 103 picture 2, while item 102
// has pictures 3 and 4 and is told apart by its exact count. The chest index counts from 0, unlike
// the chest id.
int LuchyBoxSprite::prizePictureIndex(int chestIndex, int itemId, int count) {
    static const int kOwnItem[5] = {304, 204, 401, 402, 403};
    if (chestIndex < 0 || chestIndex > 4) return -1;
    if (itemId == 101) return 0;
    if (itemId == kOwnItem[chestIndex]) return 1;
    if (itemId == 103) return 2;
    if (itemId != 102) return -1;
    if (chestIndex < 2) return 3;
    // The rows belong to chest indexes 2, 3 and 4, hence the subtraction below. For index 3 a
    // count of 250000 is found in kBig and gives 4, and 500000 is found in kSmall and gives 3; for
    // index 4 the same 500000 gives 4. An amount in neither row gives -1.
    static const int kBig[3][2] = {{50000, 50000}, {100000, 250000}, {200000, 500000}};
    static const int kSmall[3][2] = {{125000, 250000}, {500000, 500000}, {1000000, 1000000}};
    const int i = chestIndex - 2;
    if (count == kBig[i][0] || count == kBig[i][1]) return 4;
    if (count == kSmall[i][0] || count == kSmall[i][1]) return 3;
    return -1;
}

// Null means silence, for an unlisted item and also for the 0 that prizeItem_ holds until a draw.
// playItemEffect relies on this when the bottom ring is touched before a draw.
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

// Starts all steps at once, each with its own delay, and returns immediately. The prizes fade
// within 0.3 s, the beams fire at 0.3 s and 1.3 s, the closed chests fade in from 2.0 s and
// showEnded runs at 2.4 s. A change to one duration has to be carried through the others.
void LuchyBoxSprite::makeBoxAnimation() {
    const ChestLook* look = lookOf(chestId_);
    closedPicture_ = look ? look->closed : "LuckyBox_muxiang.png";
    if (LuckyDrawPanel* panel = openPanel()) panel->setHeiquanVisible(true);
    // Turns the bottom ring off too, so no item tip can open during the show.
    setRingsEnabled(false);
    circle_->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.5f, 180)));
    // Every ring at once: its prize fades while its disc lights, a beam runs into the centre and
    // the ring takes a closed chest; a second later a beam runs out again, and at 2 s the six
    // closed chests show while their discs flash.
    for (int k = 0; k < kRings; ++k) {
        eng::Sprite* icon = icons_[k];
        icon->runAction(ScreenArt::sequence({eng::FadeOut::create(0.3f), eng::CallFunc::create([this, icon] {
                                                 icon->setSpriteFrame(closedPicture_);
                                                 icon->setScale(1);
                                             }),
                                             eng::DelayTime::create(1.7f), eng::FadeIn::create(0.4f)}));
        const uint8_t flash = k == 0 ? 255 : 200;
        discs_[k]->runAction(ScreenArt::sequence({eng::FadeTo::create(0.3f, 255), eng::FadeOut::create(0.1f),
                                                  eng::DelayTime::create(1.6f), eng::FadeTo::create(0.2f, flash),
                                                  eng::FadeTo::create(0.2f, 0)}));
        // This second sequence only uses the disc as a clock for the beams and runs beside the
        // fade above. The inward beam fires at 0.3 s and the outward one a second later.
        discs_[k]->runAction(ScreenArt::sequence(
            {eng::DelayTime::create(0.3f), eng::CallFunc::create([this, k] { fireBeam(k, kBeamIn[k]); }),
             eng::DelayTime::create(1.0f), eng::CallFunc::create([this, k] { fireBeam(k, kBeamOut[k]); })}));
    }
    // The charge sound loops from the fly-out until a ring is chosen or the panel closes; the
    // centre lights up while the beams run in.
    scheduleOnce(
        [this](float) {
            // The handle of the looping sound goes to the panel, which stops it on a pick, on the
            // replacement of the chest or on closing. Without an open panel the sound is not
            // started, as nobody would hold its handle.
            if (LuckyDrawPanel* panel = openPanel()) {
                panel->setChargeEffect(UICtr::playEffect("ssdw_xuneng.mp3", false, true));
            }
            circle_->setRotation(0);
            for (eng::Label* l : countLs_) l->setVisible(false);
            centreDisc_->setScale(1);
            centreDisc_->runAction(eng::FadeTo::create(0.2f, 255));
            centreGlow_->setVisible(true);
        },
        0.3f, "charge");
    scheduleOnce(
        [this](float) {
            // The chest is only hidden, not removed: ringTouched still reads its position as the
            // target of the chosen chest.
            centreChest_->runAction(ScreenArt::sequence({eng::FadeOut::create(0.5f), ScreenArt::hideIt()}));
            centreDisc_->runAction(
                eng::Spawn::create(eng::FadeOut::create(0.3f), eng::ScaleTo::create(0.3f, 2.5f), nullptr));
            centreGlow_->setVisible(false);
        },
        1.3f, "centre");
    // kShowSeconds equals the length of the icon sequence, 0.3 + 1.7 + 0.4 = 2.4 s, so the rings
    // answer only once the closed chests have faded in.
    scheduleOnce([this](float) { showEnded(); }, kShowSeconds, "show");
}

// Ends the show and hands control to the player. opened_ changes what ringTouched does, from
// opening the tip to picking a chest. The menu has to be switched on as well as the rings, because
// the panel turned this chest's menu off when it locked itself for the draw.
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

// Serves two phases. Before a draw the bottom ring opens a tip for the fifth item of the lottery
// row; after the show the first touch on a ring picks it. The ring decides only which chest flies
// to the middle, since the prize was already recorded by setGainIconDisPlayFrameByItemId.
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
    // One pick per chest: picked_ is never set back, and the panel puts a new chest in place of
    // this one for the next draw.
    picked_ = true;
    if (LuckyDrawPanel* panel = openPanel()) panel->setHeiquanVisible(false);
    setRingsEnabled(false);
    eng::Sprite* icon = icons_[ring];
    const eng::Vec2 centre = centreChest_->getPosition();
    // The steps add up to kRevealSeconds: 0.3 + 1 + 1 + 0.5 + 2 = 4.8 s. The chest opens at 1.3 s,
    // the prize pops out at 2.3 s, the opened chest has faded by 2.8 s and the items-received
    // panel follows at 4.8 s. The ring is passed as ring + 1 because the called method counts from
    // 1.
    icon->runAction(ScreenArt::sequence(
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
    eng::Sprite* light = ScreenArt::sprite("dii_light1.png");
    light->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2 + 10);
    ScreenArt::runIf(light, ScreenArt::loopedFrames("dii_light%d.png", 1, 2, 0.18f));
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

// The icon is still hidden when the panel calls this. With no open panel, no lottery row or a
// picture index outside the list, prizePicture_ stays as it was, and while it is empty the icon
// keeps its placeholder. The item, the count and the count text are set in any case.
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
        // The reset takes the opened chest, normally this object, out of the row and puts a new
        // one there. Nothing after this call may touch a member.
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
    frame_ = ScreenArt::nine("backp_tishi.png", eng::Rect(25, 72, 115, 50), eng::Size(527, 300));
    frame_->setPosition(c);
    getContentNode()->addChild(frame_);
    eng::Label* title = ScreenArt::ttf(item->ItemName, 30);
    title->enableOutline(kBlueOutline, 2);
    title->setPosition(c.x - 6, c.y + 105);
    getContentNode()->addChild(title, 2);
    eng::Sprite* plate = ScreenArt::sprite("back_itD.png");
    plate->setPosition(c.x - 6, c.y);
    getContentNode()->addChild(plate, 2);
    eng::Sprite* picture = ScreenArt::sprite(item->ResName.c_str());
    picture->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(picture);
    eng::Label* desc = ScreenArt::label(item->ItemDesc, 25);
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
    // The frame's box is in the content node's coordinates, as the frame is its child, so the
    // touch is converted to that space first. A release inside the frame does nothing.
    if (!frame_->getBoundingBox().containsPoint(getContentNode()->convertToNodeSpace(touch->getLocation()))) {
        closeByOutsideTouch();
    }
}

// --- stars and lamps ---------------------------------------------------------------------------------

XingSprite* XingSprite::CreateXingSprite() {
    eng::SpriteFrame* frame = MediaKit::getSpriteFrameByName("LuckyBox_jinxing.png");
    if (!frame) return nullptr;
    auto* star = new XingSprite();
    if (!star->initWithSpriteFrame(frame)) {
        delete star;
        return nullptr;
    }
    star->autorelease();
    star->setScale(0.3f);
    // Masking with 3 gives 0, 1, 2 or 3 s. The wait is drawn once but sits inside the repeated
    // sequence, so it comes before each twinkle: with 2 s the cycle lasts 2 + 0.4 + 0.5 = 2.9 s.
    // Stars with different waits twinkle out of step.
    const float wait = static_cast<float>(ScreenArt::rnd(0x7fffffff) & 3u);
    star->runAction(eng::RepeatForever::create(
        ScreenArt::sequence({wait > 0 ? eng::DelayTime::create(wait) : nullptr, eng::ScaleTo::create(0.4f, 1.2f),
                             eng::ScaleTo::create(0.5f, 0.01f)})));
    return star;
}

namespace {

// Both patterns have four frames of 0.2 s, 0.8 s in all, with the last picture held for two
// frames. In that second half A shows deng1_1 while B shows deng2_1, so neighbouring lamps with
// different patterns differ.
eng::Animation* lampBlink(bool a) {
    static const std::vector<std::string> kA = {"LuckyBox_deng2_2.png", "LuckyBox_deng2_1.png", "LuckyBox_deng1_1.png",
                                                "LuckyBox_deng1_1.png"};
    static const std::vector<std::string> kB = {"LuckyBox_deng1_1.png", "LuckyBox_deng1_2.png", "LuckyBox_deng2_1.png",
                                                "LuckyBox_deng2_1.png"};
    return MediaKit::animationOf(a ? kA : kB, 0.2f);
}

} // namespace

BianKuangSprite* BianKuangSprite::createWithPicName(const std::string& picture, int type) {
    auto* lamps = new BianKuangSprite();
    if (!lamps->initWithPicName(picture, type)) {
        delete lamps;
        return nullptr;
    }
    lamps->autorelease();
    return lamps;
}

bool BianKuangSprite::initWithPicName(const std::string& picture, int type) {
    eng::SpriteFrame* frame = MediaKit::getSpriteFrameByName(picture.c_str());
    if (!frame || !initWithSpriteFrame(frame)) return false;
    type_ = type;
    std::vector<std::string> names;
    for (int i = 1; i <= 9; ++i) names.push_back(MediaKit::frameName("LuckyBox_Bdeng%d.png", i));
    // Up from 1 to 9 and back down makes 18 names, 1.8 s at 0.1 s each. Pictures 9 and 1 come
    // twice in a row at the turning points.
    for (int i = 9; i >= 1; --i) names.push_back(MediaKit::frameName("LuckyBox_Bdeng%d.png", i));
    chaser_ = MediaKit::animationOf(names, 0.1f);
    switch (type) {
    // The mirrored kind differs only in the flip and falls through to run the same chaser.
    case DENG_CHASE_MIRRORED: setFlippedX(true); [[fallthrough]];
    case DENG_CHASE:
        if (chaser_) runAction(ScreenArt::forever(chaser_));
        break;
    case DENG_SIDE: {
        ScreenArt::runIf(this, ScreenArt::forever(lampBlink(false)));
        const float ys[5] = {97, 177, 257, 337, 417};
        const float xs[5] = {-110, -220, -330, -440, -550};
        for (int i = 0; i < 5; ++i) {
            const bool a = i % 2 == 0;
            addLamp(a ? "LuckyBox_deng2_1.png" : "LuckyBox_deng1_1.png", eng::Vec2(36, ys[i]), a);
        }
        for (int i = 0; i < 5; ++i) {
            const bool a = i % 2 == 0;
            addLamp(a ? "LuckyBox_deng2_1.png" : "LuckyBox_deng1_1.png", eng::Vec2(xs[i], 5), a);
        }
        break;
    }
    case DENG_ROWS: {
        ScreenArt::runIf(this, ScreenArt::forever(lampBlink(false)));
        // The scale applies to the lamps added below as well, since they are children: the last
        // lamp of the upper row, at 88 * 13 = 1144, is drawn about 915 units along. This kind adds
        // 13 + 14 = 27 lamps.
        setScale(0.8f);
        for (int k = 1; k <= 13; ++k) {
            const bool a = k % 2 == 1;
            addLamp(a ? "LuckyBox_deng2_1.png" : "LuckyBox_deng1_1.png", eng::Vec2(88.f * static_cast<float>(k), 25),
                    a);
        }
        const eng::Vec2 lower[14] = {{15, -40},  {40, -90},   {105, -82},  {210, -85}, {315, -85},
                                     {420, -85}, {525, -85},  {630, -85},  {735, -85}, {840, -85},
                                     {945, -85}, {1050, -85}, {1150, -37}, {1130, -90}};
        for (int i = 0; i < 14; ++i) {
            // A, B, A, B, ... except the last two, which run B and then A.
            const bool a = i < 12 ? i % 2 == 0 : i == 13;
            addLamp("LuckyBox_deng2_1.png", lower[i], a);
        }
        break;
    }
    default: break;
    }
    return true;
}

void BianKuangSprite::addLamp(const char* picture, eng::Vec2 at, bool blinkA) {
    eng::Sprite* lamp = ScreenArt::sprite(picture);
    lamp->setPosition(at);
    ScreenArt::runIf(lamp, ScreenArt::forever(lampBlink(blinkA)));
    addChild(lamp);
    ++lamps_;
}
