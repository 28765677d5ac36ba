// The shows that the catch, the spawn and the scene change start but that belong to the table's
// effects and skills: each does the least its callers rely on, so that the catch procedure keeps
// its order and its sums while the animations themselves are built with those features.
#include "fishing/table/GameFishingLayer.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "shell/UICtr.h"

// The energy release (hurricane whirls, laser beam, electromagnetic beams) with its shot record.
void GameFishingLayer::freeTheCannonEnergy(int, int, int, const eng::Vec2&) {}

// The sweep tests of the hurricane and laser releases fill statFishIds.
void GameFishingLayer::statisticalFishBeShotByJFP(float) {}
void GameFishingLayer::statisticalFishBeShotByLSP(float) {}

// The boss warning overlay and banner; the warning sound plays already.
void GameFishingLayer::showBossComingAni(int) { soundId = UICtr::playEffect("warningBoss.mp3", false, false); }

// The icons of one drop entry jumping out of the fish and flying to the seat; here only the sound
// each icon makes when it reaches the seat (two 0.3 s jumps around its wait, then the flight).
// Every icon but a ticket icon waits 0.1 s longer than the one before.
void GameFishingLayer::showDropIcons(FishSprite* from, int itemId, int count, CannonSprite* seat, float& delay) {
    if (itemId == 101) return;
    const float flight = from->getPosition().distance(seat->getPosition()) / 700.0f;
    for (int i = 0; i < count; ++i) {
        runAction(eng::Sequence::create(eng::DelayTime::create(0.6f + delay + flight), eng::CallFunc::create([] {
                                            UICtr::playEffect("item_goPlayIcon.mp3", false, false);
                                        }),
                                        nullptr));
        delay += 0.1f;
    }
}

// The lightning of a same-kind chain; here it settles at once with the sounds of its lines and
// of my banner: the chain fish pays its multiplier and every victim dies without gold.
void GameFishingLayer::showChainLink(FishSprite* source, const std::vector<FishSprite*>& victims, int, int level,
                                     CannonSprite* seat, int ratio, int kind, bool mine) {
    for (FishSprite* v : victims) {
        v->setFishMoveSpeed(0);
        UICtr::playEffect("line_connect.mp3", false, false);
    }
    if (mine) UICtr::playEffect("dongdongdong.mp3", false, false);
    if (source && fishVector.contains(source)) source->dead(level, seat, ratio, kind);
    for (FishSprite* v : victims) {
        if (fishVector.contains(v)) v->dead(level, seat, 0, kind);
    }
}

// The buttons and panels of each room type, fitted by the room environment.
void GameFishingLayer::setRoomEnvironmentByRoomType(RoomType) {}

// The star and the star dust flying from a caught fish into the treasure button.
void GameFishingLayer::showLuckyStar(FishSprite*) {}
