// The effects of the fishing items at a seat: the alloy drill's charge and the drill or warhead
// projectile flying to the point the item was used on, the precise-aim effect, the end of a
// tracking item, and the golden conch thrown from the seat that turns into called fish.
#include "fishing/cannon/CannonSprite.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/fish/RotateMoveTo.h"
#include "net/msg/TableMsgs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Used for degrees both ways, so the rounding cancels where an angle is converted and then
// converted back; only the rotation shown is slightly off, by about 0.05 degrees at 90.
constexpr float kPi314 = 3.14f;

// The alloy drill item and its bullet kind; the warhead items 211..217 follow.
bool isDrill(int itemOrType) { return itemOrType == 204 || itemOrType == 50; }
bool isWarheadItem(int itemOrType) { return itemOrType >= 211 && itemOrType <= 217; }

// A frame animation played for ever on a sprite made from its first frame, at `z` on `parent`.
eng::Sprite* loopedSprite(eng::Node* parent, const char* pattern, int last, int z, const eng::Vec2& at) {
    // Numbering starts at 1. Without the first picture there is no sprite and callers get null;
    // without the animation the sprite still appears, as a still first frame.
    eng::Sprite* s = CannonArt::sprite(CannonArt::name(pattern, 1));
    if (!s) return nullptr;
    if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation(pattern, 1, last, 0.1f))) {
        s->runAction(loop);
    }
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

} // namespace

void CannonSprite::onSSDWXuNeng() {
    // soundId holds a single handle, so the earlier sound is stopped before the handle is
    // overwritten; otherwise nothing could stop it any more.
    if (soundId) CannonArt::stopEffect(soundId);
    soundId = CannonArt::playEffect("ssdw_xuneng.mp3", true);
    if (!drillChargeSprite) drillChargeSprite = loopedSprite(this, "ssdw_cs_%d.png", 8, 2, {90, 50});
    if (drillChargeSprite) drillChargeSprite->setVisible(true);
}

// Ends the charge begun in onSSDWXuNeng, aims the barrel, then sends a projectile from the muzzle.
// The table hears of the shot only through the projectile's own delayed callback.
void CannonSprite::shotHJDTByItemIdOrBulletTyoe(bool isMine, int id) {
    if (soundId) CannonArt::stopEffect(soundId);
    soundId = 0;
    CannonArt::playEffect("ssdw_shot.mp3");
    if (drillChargeSprite) drillChargeSprite->setVisible(false);

    // The barrel turns towards the point the item was used on.
    const bool turned = isTurnedSeat();
    const eng::Vec2 from = getPosition() + eng::Vec2(0, 50);
    const eng::Vec2 target = m_ItemUseTouch;
    // atan2 counts counter-clockwise from the right, node rotation clockwise from upright, hence
    // 90 minus the angle. A target straight to the right gives 90; for a turned seat a target
    // straight below gives about 0 after the 180 is taken off.
    float c = 90 - std::atan2(target.y - from.y, target.x - from.x) * 180 / kPi314;
    if (turned) c -= 180;
    if (m_CannonBarrel) m_CannonBarrel->setRotation(c);
    turnBarrelParts(c);

    // The muzzle: the barrel's length along its direction from the barrel's foot.
    float e = 80;
    if (family() == CannonFamily::SCATTER)
        e = 75;
    else if (family() == CannonFamily::ICE || family() == CannonFamily::SAKURA)
        e = 70;
    else if (m_CannonBarrel)
        e = m_CannonBarrel->getContentSize().height;
    const float f = m_CannonBarrel ? m_CannonBarrel->getPositionY() : 35;
    // Undoes the conversion above, giving back the direction from the seat to the target. A turned
    // seat with c = 0 gets -90 degrees, so with the fallback values 80 and 35 the muzzle lies 115
    // below the cannon's position.
    const float d = (turned ? -90 - c : 90 - c) * kPi314 / 180;
    const eng::Vec2 muzzle(getPositionX() + e * std::cos(d), getPositionY() + (turned ? -f : f) + e * std::sin(d));

    eng::Node* layer = effectLayer();
    eng::Sprite* projectile = layer ? CannonArt::sprite("ssdw_b_1.png") : nullptr;
    // Without a layer or picture the method ends here, and the table is not told of the shot
    // either.
    if (!projectile) return;
    projectile->setPosition(muzzle);
    projectile->setRotation(c);
    layer->addChild(projectile, 7);
    const float distance = from.distance(target);

    eng::FiniteTimeAction* flight;
    if (isDrill(id)) {
        if (eng::ActionInterval* loop = CannonArt::playForever(
                CannonArt::animation({"ssdw_b_1.png", "ssdw_b_2.png", "ssdw_b_3.png"}, 0.1f))) {
            projectile->runAction(loop);
        }
        flight = RotateMoveTo::create(distance / 1000, target);
    } else {
        // Item 211 shows picture 0 and item 217 picture 6. Any other id that is not a drill keeps
        // the picture set above but still flies this way.
        if (isWarheadItem(id)) CannonArt::show(projectile, CannonArt::name("hejindantou_%d.png", id - 211));
        // Read after the picture change, so that the trails are centred on the picture actually
        // shown.
        const float w = projectile->getContentSize().width;
        const struct {
            const char* plist;
            const char* frame;
            float y;
        } kTrails[] = {{"lz_hepaodan_twfire.plist", "lz_hepaodan_twfire.png", -10},
                       {"lz_hepaodan_twyanwu.plist", "lz_hepaodan_twyanwu.png", -50}};
        for (const auto& trail : kTrails) {
            eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(trail.plist);
            if (!p) continue;
            if (eng::SpriteFrame* frame = CannonArt::frame(trail.frame)) p->setDisplayFrame(frame);
            p->setPosition(w / 2, trail.y);
            p->setRotation(-180);
            // Grouped particles move along with the projectile instead of staying behind where
            // they were emitted.
            p->setPositionType(eng::ParticleSystem::PositionType::GROUPED);
            projectile->addChild(p);
        }
        // The ease keeps the duration but starts slowly: halfway through the time a quarter of the
        // path is covered.
        flight = eng::EaseIn::create(eng::MoveTo::create(distance / 1200, target), 2);
    }
    projectile->runAction(flight);
    // Runs beside the flight, not after it. For a warhead 600 away the flight takes 0.5 s and this
    // fires at 0.45 s; below a distance of 60 the delay is held at zero. The removal comes last,
    // so the projectile still exists during the callback.
    projectile->runAction(eng::Sequence::create(eng::DelayTime::create(std::max(0.0f, distance / 1200 - 0.05f)),
                                                eng::CallFunc::create([this, projectile, isMine, id] {
                                                    if (isMine)
                                                        shotHJDTNet(projectile, id);
                                                    else
                                                        showHJDTNet(projectile, id);
                                                }),
                                                eng::RemoveSelf::create(), nullptr));
}

void CannonSprite::shotHJDTNet(eng::Node* projectile, int itemOrType) {
    if (!projectile) return;
    // The point is read on arrival, not at launch, so m_ItemUseTouch must keep its value during
    // the flight.
    if (CannonTableDelegate* t = table()) t->showAndKFSSDWS(m_ItemUseTouch, itemOrType);
}

void CannonSprite::showHJDTNet(eng::Node* projectile, int itemOrType) {
    if (!projectile) return;
    if (CannonTableDelegate* t = table()) t->justShowSSDWS(m_ItemUseTouch, itemOrType);
}

void CannonSprite::showZMZX(bool hideLater) {
    if (!aimEffectSprite)
        aimEffectSprite = loopedSprite(this, "zmzx_cs_%d.png", 9, 2, {90, isTurnedSeat() ? -50.0f : 50.0f});
    if (!aimEffectSprite) return;
    aimEffectSprite->setVisible(true);
    if (!hideLater) return;
    // Clears a hide still pending from an earlier call, so the effect gets its full two seconds
    // from now.
    unschedule(&CannonSprite::hideZMZXSBySche);
    scheduleOnce(&CannonSprite::hideZMZXSBySche, 2);
}

void CannonSprite::resetGZItem(float) {
    m_IsJihuoGZItem = false;
    if (aimEffectSprite) aimEffectSprite->setVisible(false);
    CannonTableDelegate* t = table();
    // Automatic shooting and the drill family keep their shot going; for the others the shot ends
    // while m_GoalFish is still set.
    if (t && !t->getIsAutoShotting() && family() != CannonFamily::DRILL) endShot();
    if (!m_GoalFish) return;
    if (eng::Sprite* mark = m_GoalFish->getGenzhongSByItem()) mark->setVisible(false);
    m_GoalFish = nullptr;
}

// --- the golden conch ----------------------------------------------------------------------------

bool CannonSprite::setConchPayload(const uint8_t* data, size_t len) {
    // The whole buffer is cleared first, so a shorter payload cannot leave bytes of the previous
    // one behind it.
    std::memset(conchPayload, 0, kConchCopyLimit);
    conchLength = 0;
    // Null data counts as empty, and anything beyond kConchCopyLimit is cut off before the parse.
    const size_t n = data ? std::min(len, kConchCopyLimit) : 0;
    if (n) std::memcpy(conchPayload, data, n);
    CallFishList list;
    // A trial parse: the list is thrown away and only the raw bytes are kept. conchLength stays 0
    // until it succeeds, so a rejected payload reads as empty.
    if (!wire::readBody(conchPayload, n, list)) {
        eng::log("CannonSprite: conch data of %zu bytes (%zu copied) dropped", len, n);
        std::memset(conchPayload, 0, kConchCopyLimit);
        return false;
    }
    conchLength = n;
    return true;
}

void CannonSprite::throwHailuoAni(PlayerPos seat) {
    eng::Node* layer = effectLayer();
    eng::Sprite* conch = layer ? CannonArt::sprite("hjhlBigIcon.png") : nullptr;
    if (!conch) return;
    const eng::Size screen = CannonArt::screenSize();
    const int s = static_cast<int>(seat);
    // Odd seats start from the left edge, even ones from the middle; seats 1 and 2 are at the top.
    // On a screen 1280 wide, seat 2 starts at x = 840 and lands at 990.
    const float x = s % 2 == 1 ? 0 : screen.width / 2;
    const bool top = s == 1 || s == 2;
    const eng::Vec2 start(x + 200, top ? screen.height - 150 : 150);
    const eng::Vec2 target(x + 350, top ? screen.height - 200 : 200);
    conch->setPosition(start);
    layer->addChild(conch, 7);
    // Runs alongside the first move of the sequence below, and lasts as long, so the full turn is
    // over before the RotateTo steps begin.
    conch->runAction(eng::RotateBy::create(0.3f, 360));

    eng::Vector<eng::FiniteTimeAction*> steps;
    steps.pushBack(eng::MoveTo::create(0.3f, target));
    steps.pushBack(eng::DelayTime::create(0.2f));
    steps.pushBack(eng::ScaleTo::create(0.2f, 2.5f));
    steps.pushBack(eng::ScaleTo::create(0.2f, 1));
    steps.pushBack(eng::RotateTo::create(0.1f, 30));
    steps.pushBack(eng::RotateTo::create(0.2f, -30));
    steps.pushBack(eng::RotateTo::create(0.1f, 0));
    // Reached after 1.3 s. The notes' ten frames of 0.1 s fill the one-second delay that follows.
    steps.pushBack(eng::CallFunc::create([this, conch] { showMusic(conch); }));
    steps.pushBack(eng::DelayTime::create(1));
    if (eng::FiniteTimeAction* change = CannonArt::playOnce(CannonArt::animation("bianshen_%d.png", 1, 7, 0.1f))) {
        steps.pushBack(change);
    }
    // Comes 3.0 s after the throw, or at 2.3 s if the seven change frames are not available. The
    // sequence does not remove the conch; showHJHLFish decides what becomes of it.
    steps.pushBack(eng::CallFunc::create([this, conch] { showHJHLFish(conch); }));
    conch->runAction(eng::Sequence::create(steps));
}

void CannonSprite::showMusic(eng::Node* conch) {
    if (!conch) return;
    CannonArt::playEffect("hjhl.mp3");
    eng::Sprite* notes = CannonArt::sprite("hlyf_1.png");
    if (!notes) return;
    notes->setPosition(30, 150);
    conch->addChild(notes);
    eng::FiniteTimeAction* play = CannonArt::playOnce(CannonArt::animation("hlyf_%d.png", 1, 10, 0.1f));
    // Without an animation the notes are removed at once rather than left standing on the conch.
    notes->runAction(play ? static_cast<eng::Action*>(eng::Sequence::create(play, eng::RemoveSelf::create(), nullptr))
                          : eng::RemoveSelf::create());
}

void CannonSprite::showHJHLFish(eng::Node* conch) {
    if (!conch) return;
    CannonTableDelegate* t = table();
    if (!t) {
        conch->removeFromParent();
        return;
    }
    // The fish are those of the conch data the seat holds as the conch lands.
    t->setCallFishData(conchPayload, conchLength);
    // Must follow setCallFishData, so that the table already holds the payload when it is asked to
    // show the fish.
    t->showHJHLFish(conch);
}
