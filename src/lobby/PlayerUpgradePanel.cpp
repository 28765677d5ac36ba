/*
 * Plays the level-up show from one starting moment, with no input from the player: the badge and
 * the flash begin together, the box falls after the badge has gone, and a delayed call opens it.
 * Opening starts the flight of the contents and sends the use request, and the end of the flight
 * closes the panel. The level and the target point must be set before the sheets finish loading,
 * because the badge, the box id and the flight are all worked out from them.
 */
#include "lobby/PlayerUpgradePanel.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/FlipActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

UICtr* ctr() { return UICtr::shareUICtr(); }

// The level digits' picture: glyphs of 140 x 180 from '0'.
constexpr int kGlyphW = 140;
constexpr int kGlyphH = 180;
constexpr float kDigitsY = 190;
constexpr float kTwoDigitScale = 0.8f;
// Distance of each digit from the badge's middle, so two digits stand 100 apart.
constexpr float kDigitApart = 50;
// How far a digit moves to make up for the narrow glyph of a 1.
constexpr float kNarrowOneShift = 5;

} // namespace

// On a badge 400 wide the middle is 200: level 9 stands at 200 in full size, level 12 at 150 and
// 250, level 21 at 155 and 245.
std::vector<PlayerUpgradePanel::DigitPlace> PlayerUpgradePanel::levelDigits(int level, float badgeWidth) {
    const float middle = badgeWidth / 2;
    if (level <= 9) return {{std::to_string(level), middle, 1}};
    const int units = level % 10;
    float tensX = middle - kDigitApart;
    float unitsX = middle + kDigitApart;
    if (units == 1) {
        tensX += kNarrowOneShift;
        unitsX -= kNarrowOneShift;
    }
    // For 11 both digits move left by the same 5, from 155 and 245 to 150 and 240: the gap stays
    // 90 and the pair shifts as a whole.
    if (level == 11) {
        tensX -= kNarrowOneShift;
        unitsX -= kNarrowOneShift;
    }
    return {{std::to_string(level / 10), tensX, kTwoDigitScale}, {std::to_string(units), unitsX, kTwoDigitScale}};
}

PlayerUpgradePanel* PlayerUpgradePanel::createUpgradePanelWithLevel(int level, const eng::Vec2& to) {
    return eng::createNode<PlayerUpgradePanel>(level, to);
}

// Level 0 and the zero point are placeholders until setLevel is called, which has to happen before
// the show is built.
PlayerUpgradePanel* PlayerUpgradePanel::create() { return createUpgradePanelWithLevel(0, eng::Vec2()); }

bool PlayerUpgradePanel::init(int level, const eng::Vec2& to) {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(ctr()->getMyScreenSize());
    setIsCloseTouchInOutsize(false);
    setLevel(level, to);
    return true;
}

void PlayerUpgradePanel::setLevel(int level, const eng::Vec2& to) {
    level_ = level;
    to_ = to;
}

void PlayerUpgradePanel::activate() {
    BaseTouchPanel::activate();
    // Lets a panel that was closed before close again after being reopened.
    closing_ = false;
    sheets_.load([this] { addAnimationToPanel(); });
}

bool PlayerUpgradePanel::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    return BaseTouchPanel::onTouchBegan(touch, event);
}

// Clears the moved flag and does not pass the touch on to the base class.
void PlayerUpgradePanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

// Wings, particles and digits are children of the badge, so they grow and shrink with its scale
// and need no scaling of their own.
void PlayerUpgradePanel::buildBadge(const eng::Size& size) {
    badge_ = ScreenArt::sprite("playerUp_Icon.png");
    badge_->setName("levelBadge");
    badge_->setPosition(size.width / 2, size.height / 2 + 30);
    badge_->setScale(0);
    getContentNode()->addChild(badge_);
    const eng::Size bs = badge_->getContentSize();
    // Both wings hang from the same point, one by its lower right corner and the other, mirrored,
    // by its lower left, which makes a symmetric pair behind the badge.
    eng::Sprite* wings[2] = {ScreenArt::sprite("playerUp_Wing.png"), ScreenArt::sprite("playerUp_Wing.png")};
    wings[0]->setAnchorPoint(eng::Vec2(1, 0));
    wings[1]->setAnchorPoint(eng::Vec2(0, 0));
    wings[1]->setFlippedX(true);
    for (eng::Sprite* wing : wings) {
        wing->setPosition(bs.width / 2, -75);
        badge_->addChild(wing, -1);
        wing->runAction(eng::Sequence::create(eng::DelayTime::create(kBadgeGoes), ScreenArt::hideIt(), nullptr));
    }
    // Growing takes 0.2 s and the wait is shortened by the same 0.2 s, so the shrinking starts
    // exactly at kBadgeGoes, 3.5 s, when the wings are hidden too.
    badge_->runAction(eng::Sequence::create(ScreenArt::sound("upgrade_wingK.mp3"), eng::ScaleTo::create(0.2f, 1),
                                            eng::DelayTime::create(kBadgeGoes - 0.2f),
                                            ScreenArt::sound("upgrade_wingG.mp3"), eng::ScaleTo::create(0.2f, 0),
                                            nullptr));
    const eng::Vec2 centre(bs.width / 2, bs.height / 2 - 10);
    addParticlesAt(badge_, "ciicle_00.plist", centre, 2, -2);
    addParticlesAt(badge_, "line_00.plist", centre, 2, -2);
    addParticlesAt(badge_, "lizishan.plist", centre, 1, -2);
    addTwinkles(badge_, 2, eng::Rect(60, 0, 356, 300), eng::Rect(60, 50, 356, 300), 0.08f);
    for (const DigitPlace& d : levelDigits(level_, bs.width)) {
        eng::Label* digit = ScreenArt::digits("playerUpNum.png", kGlyphW, kGlyphH, d.text);
        // A digit whose label could not be made is left out; the rest of the badge still shows.
        if (!digit) continue;
        digit->setName("levelDigit");
        digit->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        digit->setScale(d.scale);
        digit->setPosition(d.x, kDigitsY);
        badge_->addChild(digit, 3);
    }
}

void PlayerUpgradePanel::addAnimationToPanel() {
    const eng::Size size = ctr()->getMyScreenSize();
    // The dimmed background flashes white and goes back.
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::TintTo::create(0.7f, 255, 255, 255), eng::FadeTo::create(0.7f, 255), nullptr),
        eng::Spawn::create(eng::TintTo::create(0.7f, 0, 0, 0), eng::FadeTo::create(0.7f, 125), nullptr), nullptr));
    buildBadge(size);
    // The box is built now but starts to fall at 4.5 s, when the badge has been gone for 0.8 s.
    box_.build(getContentNode(), size);
    box_.fall(kBoxFalls, size, false);
    // Fires at 5.7 s, which is the fall's start plus 0.2 s and a further 1 s.
    runAction(eng::Sequence::create(eng::DelayTime::create(kBoxOpens),
                                    eng::CallFunc::create([this] { openUpgradeBox(); }), nullptr));
}

// For level 7 the box is item 907. The flight starts at once and does not wait for the hall's
// answer to the request.
void PlayerUpgradePanel::openUpgradeBox() {
    box_.open();
    const int box = kBoxBase + level_;
    box_.flyContents({box}, to_, [this] { deactivate(); });
    NetCmd_UseItem use;
    use.itemId = static_cast<uint32_t>(box);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(use);
}

void PlayerUpgradePanel::deactivate() {
    if (closing_) return;
    closing_ = true;
    BaseTouchPanel::deactivate();
    // Holds a reference until the method returns, because taking the panel out of the map may drop
    // one and sheets_ is still used afterwards.
    eng::RefPtr<PlayerUpgradePanel> keep(this);
    if (ctr()->getLayerByKey(UILK_PlayerUpgradePanel) == this) ctr()->deleteLayerFromMapByKey(UILK_PlayerUpgradePanel);
    sheets_.unload();
}
