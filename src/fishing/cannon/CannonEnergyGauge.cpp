/*
 * Draws a cannon's energy as a bar that fills from the bottom, with an animated surface line
 * riding on it and a button for a full gauge. The bar is a child of the barrel and the line a
 * child of the bar, while the button's menu hangs on the host's node. buildBar must succeed before
 * fill, turn or flash has an effect. After the barrel is rebuilt, forget must run before buildBar,
 * which refuses while a bar is still recorded.
 */
#include "fishing/cannon/CannonEnergyGauge.h"

#include "engine/actions/Action.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonMotion.h"

#include <algorithm>
#include <cmath>

namespace {

// The radius of the round gauge; the surface line spans its chord at the filled height.
constexpr float kGaugeRadius = 28;
// The surface line's effect slot.
constexpr int kLineSlot = 6;

} // namespace

void CannonEnergyGauge::forget() {
    // Only the pointer is dropped, as the bar belonged to the old barrel. The menu stands on
    // another node and has to be removed itself.
    bar_ = nullptr;
    if (menu_) {
        menu_->removeFromParent();
        menu_ = nullptr;
    }
}

eng::Node* CannonEnergyGauge::button() const { return menu_ ? menu_->getChildByTag(kButtonTag) : nullptr; }

void CannonEnergyGauge::buildButton(const char* picture, bool shown) {
    eng::Sprite* normal = CannonArt::sprite(picture);
    eng::Sprite* pressed = CannonArt::sprite(picture);
    if (!normal) normal = eng::Sprite::create();
    if (pressed) pressed->setScale(1.1f);
    // The callback holds a plain pointer to this gauge, so the gauge must outlive the item.
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, pressed,
                                                            [this](eng::Ref* s) { host_.energyButtonTouched(s); });
    item->setTag(kButtonTag);
    item->setPosition(-5, 130);
    if (eng::ParticleSystemQuad* glow = eng::ParticleSystemQuad::create("Jn_anegy.plist")) {
        if (eng::SpriteFrame* f = CannonArt::frame("Jn_anegy.png")) glow->setDisplayFrame(f);
        glow->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(glow);
    }
    menu_ = eng::Menu::createWithItem(item);
    menu_->setPosition(0, 0);
    menu_->setVisible(shown);
    host_.buttonParent()->addChild(menu_, 3);
}

bool CannonEnergyGauge::buildBar(const char* barPicture) {
    eng::Sprite* barrel = pieces_.barrel();
    if (bar_ || !barrel) return false;
    eng::Sprite* picture = CannonArt::sprite(barPicture);
    if (!picture) return false;
    const eng::Size b = barrel->getContentSize();
    bar_ = eng::ProgressTimer::create(picture);
    bar_->setType(eng::ProgressTimer::Type::BAR);
    // A midpoint at the bottom and a change rate in y only make the bar grow upwards at full
    // width.
    bar_->setMidpoint(eng::Vec2(0.5f, 0));
    bar_->setBarChangeRate(eng::Vec2(0, 1));
    bar_->setScaleX(0.5f);
    bar_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bar_->setPosition(b.width / 2, b.height / 2 - 36);
    // The bar inherits the barrel's rotation, so the opposite angle keeps it upright from the
    // start; turn does the same later.
    bar_->setRotation(-barrel->getRotation());
    barrel->addChild(bar_, 3);
    eng::Sprite* centre = motion_.slot(5);
    const float fifthWidth = centre ? centre->getContentSize().width : 0;
    if (eng::Sprite* line = motion_.ensureSlot(kLineSlot, "dcp_jdt_1.png", bar_, 0, eng::Vec2(fifthWidth / 2, 10))) {
        // Stops a loop the line may already be running, so that two do not play at once.
        line->stopAllActions();
        if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation("dcp_jdt_%d.png", 1, 7, 0.1f))) {
            line->runAction(loop);
        }
    }
    return true;
}

void CannonEnergyGauge::placeLine(float percent) {
    eng::Sprite* line = motion_.slot(kLineSlot);
    if (!line) return;
    const float x = std::max(0.0f, std::min(100.0f, percent));
    // The height runs from 0 to 56, the gauge's diameter, and the chord follows from the distance
    // to the centre. At 50 percent h is 28, d is 0 and the chord is the full 56; at 0 and 100
    // percent it is 0 and the line vanishes.
    const float h = 0.56f * x;
    const float d = h - kGaugeRadius;
    const float chord = 2 * std::sqrt(std::max(0.0f, kGaugeRadius * kGaugeRadius - d * d));
    const float w = line->getContentSize().width;
    line->setScaleX(w > 0 ? chord / w : 0);
    line->setPositionY(h + 5);
}

void CannonEnergyGauge::fill(float percent, bool showButton) {
    if (!bar_) return;
    // Only the previous fill is stopped, by its tag, so a running flash goes on.
    bar_->stopActionByTag(kFillTag);
    if (percent >= 0) {
        eng::Action* fillTo = eng::ProgressTo::create(0.1f, std::min(percent, 100.0f));
        fillTo->setTag(kFillTag);
        bar_->runAction(fillTo);
        // The uncapped percent is tested, so 130 fills the bar to 100 and still counts as full.
        // Anything below 100 hides the button again.
        const bool show = showButton && percent >= 100 && host_.mayShowEnergyButton();
        if (menu_) menu_->setVisible(show);
    } else {
        bar_->setPercentage(0);
        if (menu_) menu_->setVisible(false);
    }
    placeLine(percent);
}

void CannonEnergyGauge::drain() {
    if (bar_) {
        // This also ends the endless flash, which may stop at a grey tint; hence the reset to
        // white below.
        bar_->stopAllActions();
        eng::Action* emptying = eng::ProgressFromTo::create(1.5f, bar_->getPercentage(), 0);
        emptying->setTag(kFillTag);
        bar_->runAction(emptying);
        bar_->setColor(eng::Color3B(255, 255, 255));
    }
    if (eng::Sprite* line = motion_.slot(kLineSlot)) {
        // The same place as placeLine(0), taken at once while the bar needs 1.5 seconds to empty.
        line->setScaleX(0);
        line->setPositionY(5);
    }
    if (menu_) {
        if (eng::Node* b = button()) {
            if (eng::Node* mark = b->getChildByTag(kArmedMarkTag)) mark->removeFromParent();
        }
        menu_->setVisible(false);
    }
}

void CannonEnergyGauge::turn(float rotation) {
    if (bar_) bar_->setRotation(-rotation);
}

void CannonEnergyGauge::flash() {
    if (!bar_) return;
    // Runs without a tag and never ends by itself; drain stops it.
    bar_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::TintTo::create(0.1f, 125, 125, 125), eng::TintTo::create(0.1f, 255, 255, 255), nullptr)));
}
