/*
 * Plays tables of steps on the pieces of a cannon node. For a step within the item level's range,
 * play asks pieceOf for the sprite, which may create it through parentOf, placeOf and ensureSlot,
 * and then run applies the move. The slot pointers are the shared state: they are borrowed from
 * the node tree, so forgetSlots must follow whenever that tree is torn down. The barrel, pedestal
 * and base are asked for anew through the pieces interface, so a rebuilt node is picked up by
 * itself.
 */
#include "fishing/cannon/CannonMotion.h"

#include "engine/actions/Action.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/CannonArt.h"

#include <cmath>

namespace {

// The frames as the node's only action, once or for ever.
void playFrames(eng::Node* node, const CannonStep& s, bool forever) {
    // The old actions stop first, so a missing animation action leaves the piece at rest and not
    // in its previous loop.
    node->stopAllActions();
    eng::Animation* anim = CannonArt::animation(s.frames, s.first, s.last, s.delay);
    eng::ActionInterval* action = forever ? CannonArt::playForever(anim) : CannonArt::playOnce(anim);
    if (action) node->runAction(action);
}

bool makesSlots(const CannonSteps& steps) {
    for (const CannonStep& s : steps) {
        if (s.picture) return true;
    }
    return false;
}

} // namespace

void CannonMotion::play(const CannonSteps& steps, int itemLevel) {
    // Slots hang on the barrel or beside it.
    if (!pieces_.barrel() && makesSlots(steps)) return;
    for (const CannonStep& s : steps) {
        // Both bounds belong to the range: a step for levels 4 to 6 runs at 4 and at 6.
        if (itemLevel < s.minLevel || itemLevel > s.maxLevel) continue;
        if (s.piece == PIECE_EVERY_SLOT) {
            // A step for every slot has an effect with SPEED alone; other moves are skipped,
            // because there is no single sprite to hand to run.
            if (s.move == CannonMove::SPEED) setIdleSpeed(s.amount);
            continue;
        }
        if (eng::Sprite* piece = pieceOf(s)) run(s, piece);
    }
}

// Clears the pointers without removing the sprites from their parents. It fits after a teardown; a
// slot still on screen would be left behind and a second one made later.
void CannonMotion::forgetSlots() {
    for (eng::Sprite*& s : slots_) s = nullptr;
}

eng::Sprite* CannonMotion::ensureSlot(int n, const char* picture, eng::Node* parent, int z, const eng::Vec2& at) {
    // The index is not checked here, so n must be 1 to kSlots; pieceOf tests this before it calls.
    eng::Sprite*& s = slots_[n - 1];
    // An existing slot comes back as it is, even if the picture, parent or place differ this time.
    // Without a parent no slot is made, and the result is null.
    if (s || !parent) return s;
    s = CannonArt::sprite(picture);
    if (!s) return nullptr;
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

void CannonMotion::setIdleSpeed(float speed) {
    for (eng::Sprite* s : slots_) {
        if (!s) continue;
        // Only an idle play wrapped in eng::Speed under this tag changes pace; slots with other
        // actions are left alone.
        if (auto* wrapper = dynamic_cast<eng::Speed*>(s->getActionByTag(kIdleSpeedTag))) wrapper->setSpeed(speed);
    }
}

void CannonMotion::muzzleFlash(bool threeBarrels) {
    eng::Sprite* barrel = pieces_.barrel();
    if (!barrel) return;
    if (eng::Sprite* flash = CannonArt::sprite(threeBarrels ? "PaoThreeFire.png" : "PaoTwoFire.png")) {
        const eng::Size s = barrel->getContentSize();
        flash->setAnchorPoint(eng::Vec2(0.5f, 0));
        flash->setPosition(s.width / 2 + 2, s.height - 5);
        barrel->addChild(flash);
        flash->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::RemoveSelf::create(), nullptr));
    }
}

// A step on NONE has no parent, so it can reach a slot that exists but cannot create one.
eng::Node* CannonMotion::parentOf(const CannonStep& s) const {
    switch (s.on) {
    case CannonSlotOn::BASE: return pieces_.barrelBase();
    case CannonSlotOn::SLOT_CENTRE: return slot(s.onSlot);
    case CannonSlotOn::NONE: return nullptr;
    default: return pieces_.barrel();
    }
}

// The offset counts from a different origin per case. With a parent of 100 by 80 and an offset of
// (5, 10), the centre cases give (55, 50), BARREL_MIDDLE gives (55, 10), and the rest give (5,
// 10).
eng::Vec2 CannonMotion::placeOf(const CannonStep& s, eng::Node* parent) const {
    const eng::Size size = parent ? parent->getContentSize() : eng::Size();
    switch (s.on) {
    case CannonSlotOn::BARREL_CENTRE:
    case CannonSlotOn::SLOT_CENTRE: return eng::Vec2(size.width / 2 + s.at.x, size.height / 2 + s.at.y);
    case CannonSlotOn::BARREL_MIDDLE: return eng::Vec2(size.width / 2 + s.at.x, s.at.y);
    default: return s.at;
    }
}

eng::Sprite* CannonMotion::pieceOf(const CannonStep& s) {
    if (s.piece == PIECE_BARREL) return pieces_.barrel();
    if (s.piece == PIECE_PEDESTAL) return pieces_.pedestal();
    if (s.piece == PIECE_MARK) {
        eng::Sprite* barrel = pieces_.barrel();
        if (!barrel) return nullptr;
        // The mark is found by its tag on the barrel and not kept in slots_, so it goes away with
        // the barrel and needs no reset.
        if (auto* mark = dynamic_cast<eng::Sprite*>(barrel->getChildByTag(kMarkTag))) return mark;
        eng::Sprite* mark = s.picture ? CannonArt::sprite(s.picture) : nullptr;
        if (!mark) return nullptr;
        mark->setPosition(placeOf(s, barrel));
        barrel->addChild(mark, s.z, kMarkTag);
        return mark;
    }
    if (s.piece < 1 || s.piece > kSlots) return nullptr;
    // A step without a picture moves a slot made earlier; if there is none, the step is dropped.
    if (!s.picture) return slot(s.piece);
    eng::Node* parent = parentOf(s);
    return ensureSlot(s.piece, s.picture, parent, s.z, placeOf(s, parent));
}

void CannonMotion::run(const CannonStep& s, eng::Sprite* piece) {
    if (s.flippedX) piece->setFlippedX(true);
    // Zero means that the scale stays as it is. The flip works alike: a step can set it, but never
    // clears it.
    if (s.scale != 0) piece->setScale(s.scale);
    switch (s.move) {
    case CannonMove::NONE: return;
    case CannonMove::LOOP: playFrames(piece, s, true); return;
    case CannonMove::ONCE: playFrames(piece, s, false); return;
    case CannonMove::PICTURE_LOOP:
    case CannonMove::PICTURE_ONCE:
        // The first frame is shown at once, so the piece has the right picture even if no
        // animation can be played.
        CannonArt::show(piece, CannonArt::name(s.frames, s.first));
        playFrames(piece, s, s.move == CannonMove::PICTURE_LOOP);
        return;
    case CannonMove::PICTURE: CannonArt::show(piece, s.frames); return;
    case CannonMove::SPIN:
        piece->stopAllActions();
        // One turn action lasts a second, so the amount is the speed in degrees per second.
        piece->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, s.amount)));
        return;
    case CannonMove::TURN:
        piece->stopAllActions();
        piece->runAction(eng::RotateBy::create(0.5f, s.amount));
        return;
    case CannonMove::BOB:
        piece->stopAllActions();
        piece->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveTo::create(s.each, eng::Vec2(s.amount, s.up)),
                                  eng::MoveTo::create(s.each, eng::Vec2(s.amount, s.down)), nullptr)));
        return;
    case CannonMove::SHOW: piece->setVisible(true); return;
    case CannonMove::HIDE: piece->setVisible(false); return;
    case CannonMove::STOP: piece->stopAllActions(); return;
    case CannonMove::KICK: {
        piece->stopAllActions();
        // Rotation runs clockwise from straight up, while cos and sin count from the x axis. At
        // rotation 0 the angle is about 1.57, so the piece moves straight down by the amount, away
        // from the muzzle.
        const float a = (90 - piece->getRotation()) * 3.14f / 180;
        const eng::Vec2 p = piece->getPosition();
        // The way back ends at the step's fixed place and not at the position read above. A kick
        // that interrupts another would otherwise take the half-recoiled position as its rest, and
        // the barrel would creep backwards shot by shot.
        piece->runAction(eng::Sequence::create(eng::MoveTo::create(s.delay, eng::Vec2(p.x - s.amount * std::cos(a),
                                                                                      p.y - s.amount * std::sin(a))),
                                               eng::MoveTo::create(s.delay, s.at), nullptr));
        return;
    }
    case CannonMove::BLOW: {
        eng::Sprite* barrel = pieces_.barrel();
        if (!barrel) return;
        const float x = barrel->getContentSize().width / 2;
        piece->stopAllActions();
        // An earlier blow leaves the piece at opacity 10 and at its end height, so both are put
        // back before the next one starts.
        piece->setOpacity(255);
        piece->setPosition(x, s.at.y);
        piece->runAction(eng::Spawn::create(eng::FadeTo::create(s.delay, 10),
                                            eng::MoveTo::create(s.delay, eng::Vec2(x, s.amount)), nullptr));
        return;
    }
    // Speed is handled in play for all slots together; on a single piece it does nothing.
    case CannonMove::SPEED: return;
    case CannonMove::RESET:
        // Uses the same placement as creation, so the step must carry the same parent and offset
        // to bring the slot back to where it began.
        piece->setPosition(placeOf(s, parentOf(s)));
        piece->setOpacity(255);
        return;
    }
}
