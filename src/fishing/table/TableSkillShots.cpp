/*
 * Runs the three skill shots, electromagnetic, hurricane and laser, from release to hit report.
 * release() prepares the cannon, draws a bullet id and stores an entry under it; the skill's own
 * method then builds the sprites and starts timed hit tests that collect fish ids in that entry.
 * Timers and callbacks carry the id and look the entry up again, because it can be gone by the
 * time they run. At the end of a skill its ids are sorted and finish() removes the entry, re-arms
 * my cannon and sends my report. Other seats' shots play the same pictures but send nothing.
 */
#include "fishing/table/TableSkillShots.h"

#include "data/CannonUpgradeConfig.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Both angle conversions use this value, to degrees in laser() and back to radians in
// sweepLaser(). Change it for both or the two drift apart.
constexpr float kPi314 = 3.14f;

void sound(const char* file) { UICtr::playEffect(file, false, false); }

// The fish's hit box: its crash rectangle from the corner of its bounding box.
eng::Rect fishBox(FishSprite* fish) {
    // The crash rectangle's origin is an offset inside the bounding box: a box at (300, 200) with
    // a crash rectangle (10, 20, 80, 40) gives (310, 220, 80, 40).
    const eng::Rect bb = fish->getBoundingBox();
    const eng::Rect& c = fish->getCrashRect();
    return eng::Rect(bb.origin.x + c.origin.x, bb.origin.y + c.origin.y, c.size.width, c.size.height);
}

// The whirl picture of a hurricane level.
const char* whirlPicture(int level) {
    // A level outside 1 to 10 gets the first picture, so the result is never null.
    if (level >= 1 && level <= 3) return "jfp_En_level_1.png";
    if (level >= 4 && level <= 6) return "jfp_En_level_2.png";
    if (level >= 7 && level <= 9) return "jfp_En_level_3.png";
    if (level == 10) return "jfp_En_level_4.png";
    return "jfp_En_level_1.png";
}

// One run of laser frames: pattern % first..last.
struct FrameRun {
    // Both ends are played, so {0, 7} is eight frames.
    int first, last;
};

// A run may be listed more than once to repeat its frames. The band is in the beam sprite's own
// coordinates, before its scale and rotation.
struct LaserLook {
    const char* pattern;
    std::vector<FrameRun> runs;
    eng::Rect band;
};

// The laser's frames and hit band by level; null outside 1..10.
const LaserLook* laserLook(int level) {
    // The run lengths set how long the beam burns at 0.05 seconds a frame: the first look has 8 +
    // 8 + 8 + 8 + 6 = 38 frames, or 1.9 seconds, and the last has 30, or 1.5 seconds.
    static const LaserLook kLooks[] = {
        {"Lsp_lev1_%d.png", {{0, 7}, {8, 15}, {8, 15}, {8, 15}, {16, 21}}, eng::Rect(0, 47, 256, 84)},
        {"Lsp_lev2_%d.png", {{0, 7}, {8, 15}, {8, 15}, {16, 22}}, eng::Rect(0, 84, 256, 95)},
        {"Lsp_lev3_%d.png", {{0, 7}, {8, 15}, {8, 15}, {16, 22}}, eng::Rect(0, 54, 256, 124)},
        {"Lsp_lev4_%d.png", {{0, 7}, {8, 15}, {8, 15}, {16, 21}}, eng::Rect(0, 75, 256, 148)},
    };
    if (level >= 1 && level <= 3) return &kLooks[0];
    if (level >= 4 && level <= 6) return &kLooks[1];
    if (level >= 7 && level <= 9) return &kLooks[2];
    if (level == 10) return &kLooks[3];
    return nullptr;
}

// Names a timer by skill and bullet, such as "jfp17", so releases running at the same time keep
// separate timers. Starting and stopping a timer must use the same text.
std::string key(const char* what, unsigned bulletId) { return std::string(what) + std::to_string(bulletId); }

} // namespace

// Null once the release has ended. The pointer must not be kept across finish(), which erases the
// entry it points to.
TableSkillShots::Release* TableSkillShots::find(unsigned bulletId) {
    auto it = releases_.find(bulletId);
    return it == releases_.end() ? nullptr : &it->second;
}

std::vector<uint32_t>* TableSkillShots::statFishIdsOf(unsigned bulletId) {
    Release* r = find(bulletId);
    return r ? &r->statFishIds : nullptr;
}

bool TableSkillShots::isMine(int seat) const { return seat == static_cast<int>(table_.getMyPostion()); }

// Sorting comes first because std::unique removes only equal neighbours: {7, 3, 7} becomes {3, 7,
// 7} and then {3, 7}.
void TableSkillShots::sortUnique(std::vector<uint32_t>& ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// Takes the target in local table coordinates and converts it itself, so callers must not pass it
// through shownPoint before.
void TableSkillShots::sendShot(CannonSprite* cannon, int kind, unsigned bulletId, const eng::Vec2& target, int level) {
    const eng::Vec2 at = table_.shownPoint(target);
    CannonMessages::sendShot(static_cast<uint32_t>(cannon->getLevel()), static_cast<uint8_t>(kind), bulletId,
                             static_cast<int32_t>(at.x) * 10000 + static_cast<int32_t>(at.y),
                             static_cast<uint8_t>(level));
}

// --- the common start ----------------------------------------------------------------------------

void TableSkillShots::release(int seat, int type, int level, const eng::Vec2& target) {
    CannonSprite* c = table_.getCannonByPos(seat);
    // An empty seat ends the call before any table state has changed.
    if (!c) return;
    const bool mine = isMine(seat);
    if (mine) {
        c->unschedule(&CannonSprite::playShootPrepareSound);
        table_.setSightingIconVisible(false, true);
    }
    table_.closeJiNengScreenEffect();
    // Room type 22 keeps the energy state and the gold statistics and updates the shot parameters
    // instead. finish() makes the same distinction when it re-arms the cannon.
    if (table_.getRoomType() != 22) {
        c->resetCannonEnergyState(static_cast<CANNOT_TYPE>(type));
        c->resetStaticGold();
        c->setStatisticAllGold(0);
        c->updateStaticGold(c->getCannonType(), 0);
    } else {
        c->updatePlayerAboutShotParameter(-1);
    }
    table_.setLastShotTime(eng::Clock::nowMillis());
    // The id is drawn and given to the cannon before the type is checked, so a type without a
    // release uses one up too.
    const unsigned bulletId = BulletSprite::getNewBulletId();
    c->setStatisticBulletId(static_cast<int>(bulletId));
    if (type != CANNON_ELECTRO && type != CANNON_HURRICANE && type != CANNON_LASER) {
        // Nothing is released (the cannon changed since the skill was armed): my next touch fires
        // again instead of waiting for a release that never ends.
        if (mine) table_.setBulletTpye(NEXTSHOT_ORDINARY);
        return;
    }

    // The entry is created here and must be filled before the switch, since the three methods read
    // seat, level and id from it.
    Release& r = releases_[bulletId];
    r.seat = seat;
    r.type = type;
    r.level = level;
    r.bulletId = bulletId;
    // The check above let just three types through, so the default case can only be the laser.
    switch (type) {
    case CANNON_ELECTRO: electromagnetic(r, c, target); break;
    case CANNON_HURRICANE: hurricane(r, c, target); break;
    default: laser(r, c, target); break;
    }
}

// --- electromagnetic ------------------------------------------------------------------------------

void TableSkillShots::electromagnetic(Release& r, CannonSprite* c, const eng::Vec2& target) {
    sound("skill_rail.mp3");
    table_.shakeScreen();
    // The flash is a child of the barrel, so its position is in the barrel's coordinates and it
    // turns with the barrel. It removes itself after its eight frames.
    if (eng::Sprite* barrel = c->getCannonBarrel()) {
        eng::Sprite* flash = TableArt::sprite("dcp_ks_1.png");
        const eng::Size b = barrel->getContentSize();
        flash->setPosition(b.width / 2, b.height / 2 - 36);
        barrel->addChild(flash, 3);
        flash->runAction(
            TableArt::sequence({TableArt::once(TableArt::frames("dcp_ks_%d.png", 1, 8, 0.04f)), TableArt::removeIt()}));
    }
    // The shot is sent here and the hits in finish(), so the shot with this bullet id goes out
    // first.
    if (isMine(r.seat)) sendShot(c, NetCmd_Shot::kKindElectroRelease, r.bulletId, target, r.level);

    // The beams by level: horizontal pairs meeting in the middle, vertical pairs from top and bottom.
    const eng::Size s = table_.getTableScreenSize();
    const float w = s.width, h = s.height;
    // The anchor lies on the screen edge the beam starts from, so the picture reaches inward; the
    // opposite beam of a pair is the same picture flipped.
    struct Beam {
        bool vertical, flipped;
        eng::Vec2 anchor, at;
        int band; // 0 the upper pair, 1 the lower pair, 2 the vertical beams
    };
    std::vector<Beam> beams;
    const int lv = r.level;
    // Levels 1 to 3 give two beams, 4 to 6 four, 7 to 9 six and 10 eight. Any other level gives
    // none, yet the release still runs to its end with an empty fish list.
    if (lv >= 1 && lv <= 3) {
        beams.push_back({false, false, {0, 0.5f}, {0, h / 2}, 0});
        beams.push_back({false, true, {1, 0.5f}, {w, h / 2}, 0});
    } else if (lv >= 4 && lv <= 10) {
        beams.push_back({false, false, {0, 0.5f}, {0, 2 * h / 3}, 0});
        beams.push_back({false, true, {1, 0.5f}, {w, 2 * h / 3}, 0});
        beams.push_back({false, false, {0, 0.5f}, {0, h / 3}, 1});
        beams.push_back({false, true, {1, 0.5f}, {w, h / 3}, 1});
        if (lv >= 7 && lv <= 9) {
            beams.push_back({true, false, {0.5f, 1}, {w / 2, h}, 2});
            beams.push_back({true, true, {0.5f, 0}, {w / 2, 0}, 2});
        } else if (lv == 10) {
            for (float x : {w / 3, 2 * w / 3}) {
                beams.push_back({true, false, {0.5f, 1}, {x, h}, 2});
                beams.push_back({true, true, {0.5f, 0}, {x, 0}, 2});
            }
        }
    }
    // Twelve frames of 0.07 seconds make 0.84 seconds, so the beams are still on the table at the
    // second hit test after 0.5. A shorter animation would leave that test nothing to check.
    eng::Animation* across = TableArt::frames("Dcp_heng_%d.png", 0, 11, 0.07f);
    eng::Animation* down = TableArt::frames("Dcp_shu_%d.png", 0, 11, 0.07f);
    for (const Beam& b : beams) {
        eng::Sprite* beam = TableArt::sprite(b.vertical ? "Dcp_shu_0.png" : "Dcp_heng_0.png");
        if (b.flipped) {
            if (b.vertical)
                beam->setFlippedY(true);
            else
                beam->setFlippedX(true);
        }
        beam->setAnchorPoint(b.anchor);
        beam->setPosition(b.at);
        table_.getTableNode()->addChild(beam, 7);
        beam->runAction(TableArt::sequence({TableArt::once(b.vertical ? down : across), TableArt::removeIt()}));
        r.beams.emplace_back(beam, b.band);
    }

    // Two hit tests half a second apart, then the end.
    testBeams(r);
    const unsigned id = r.bulletId;
    // The callback captures the id and not the entry, and does nothing if the release has ended in
    // the meantime.
    table_.getTableNode()->scheduleOnce(
        [this, id](float) {
            Release* again = find(id);
            if (!again) return;
            testBeams(*again);
            // Beams can cross and are tested twice, so a fish may be listed several times; the
            // duplicates must go before finish() sends the list.
            if (isMine(again->seat)) sortUnique(again->statFishIds);
            finish(id, true);
        },
        0.5f, key("electroEnd", id));
}

void TableSkillShots::testBeams(Release& r) {
    const bool mine = isMine(r.seat);
    for (const auto& beam : r.beams) {
        // A beam that has left the table has no parent any more and no longer hits.
        if (!beam.first->getParent()) continue;
        const eng::Rect bb = beam.first->getBoundingBox();
        eng::Rect band;
        // The hit band is a strip inside the picture's box. For an upper beam whose box starts at
        // y = 300 it covers 310 to 410; for a vertical beam it starts 65 from the left and is 95
        // wide.
        switch (beam.second) {
        case 0: band = eng::Rect(bb.origin.x, bb.origin.y + 10, bb.size.width, 100); break;
        case 1: band = eng::Rect(bb.origin.x, bb.origin.y + 65, bb.size.width, 95); break;
        default: band = eng::Rect(bb.origin.x + 65, bb.origin.y, 95, bb.size.height); break;
        }
        for (FishSprite* fish : table_.getFishVector()) {
            if (!fish->isVisible() || !band.intersectsRect(fishBox(fish))) continue;
            // The hit effect shows for every seat's shot, but ids are collected only for mine, the
            // only ones that get reported.
            fish->showBeShotEnergyAniByTime(1.32f);
            if (mine) r.statFishIds.push_back(static_cast<uint32_t>(fish->getFishID()));
        }
    }
}

// --- hurricane -----------------------------------------------------------------------------------

void TableSkillShots::hurricane(Release& r, CannonSprite* c, const eng::Vec2& target) {
    if (isMine(r.seat)) sendShot(c, NetCmd_Shot::kKindHurricaneRelease, r.bulletId, target, r.level);
    eng::Sprite* barrel = c->getCannonBarrel();
    // The muzzle is a point in the barrel's coordinates, taken through world space into the table
    // node so that the barrel's rotation counts. Without a barrel the cannon's own position is
    // used.
    const eng::Vec2 start = barrel ? table_.getTableNode()->convertToNodeSpace(
                                         barrel->convertToWorldSpace(eng::Vec2(90, 115)))
                                   : c->getPosition();
    // The flight time in seconds: a target 800 away is reached after 0.5. The later steps of core,
    // vortex, satellites and sweep are delayed by t, so they begin at the landing or after it.
    const float t = start.distance(target) / 1600;
    const char* picture = whirlPicture(r.level);
    const unsigned id = r.bulletId;

    eng::Sprite* core = TableArt::sprite(picture);
    core->setPosition(start);
    core->setScale(0.3f);
    table_.getTableNode()->addChild(core, 6, kHurricaneCoreTag);
    // Four actions run on the core side by side: the flight with its growth, a spin from the
    // start, a second spin from the landing on, and the screen shake half a second after the
    // landing.
    core->runAction(eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(t, target), 3),
                                       eng::EaseIn::create(eng::ScaleTo::create(t, 1.0f), 3),
                                       TableArt::sound("cast_wind.mp3"), nullptr));
    core->runAction(eng::RotateBy::create(2 * t, 1920 * t));
    core->runAction(TableArt::sequence({eng::DelayTime::create(t), TableArt::sound("skill_wind.mp3"),
                                        eng::EaseInOut::create(eng::RotateBy::create(3, 5880), 2)}));
    core->runAction(
        TableArt::sequence({eng::DelayTime::create(t + 0.5f), eng::CallFunc::create([this] { table_.shakeScreen(); }),
                            TableArt::sound("throw_wind.mp3")}));
    // The sweeps test this sprite for as long as it has a parent.
    r.core = core;

    eng::Sprite* vortex = TableArt::sprite("Jfp_xuanwo_0.png");
    vortex->setPosition(target);
    // At scale 0 the vortex is invisible until the core lands. It then grows for 1 second, holds
    // for 1 and shrinks in 0.15, so it is gone at t + 2.15.
    vortex->setScale(0);
    table_.getTableNode()->addChild(vortex, 5);
    TableArt::runIf(vortex, TableArt::loopedFrames("Jfp_xuanwo_%d.png", 0, 4, 0.04f));
    vortex->runAction(
        TableArt::sequence({eng::DelayTime::create(t), eng::EaseIn::create(eng::ScaleTo::create(1, 1.2f), 3),
                            eng::DelayTime::create(1), eng::ScaleTo::create(0.15f, 0), TableArt::removeIt()}));

    // Rows for the hurricane are numbered from its level, so level 5 reads row 805. A missing row
    // counts as no satellites.
    const CannonUpgradeConfig* row = CannonUpgradeList::getCannonById(800 + r.level);
    const int n = row ? static_cast<int>(row->EffectType) : 0;
    // endHurricanePiece() compares with this count, so it must be set before a satellite can end.
    r.statPieceCount = n;
    if (n < 1) {
        // Without satellites the release ends with its core.
        eng::log("TableSkillShots: cannon upgrade row %d gives no satellites: the hurricane ends with its core",
                 800 + r.level);
        core->runAction(TableArt::sequence({eng::DelayTime::create(t + 2), eng::ScaleTo::create(0.3f, 0),
                                            eng::CallFunc::create([this, id] {
                                                Release* end = find(id);
                                                if (!end) return;
                                                // The sweep timer is stopped first, then the list is
                                                // tidied, then finish() removes the entry.
                                                // endHurricanePiece() keeps the same order.
                                                table_.getTableNode()->unschedule(key("jfp", id));
                                                sortUnique(end->statFishIds);
                                                finish(id, true);
                                            }),
                                            TableArt::removeIt()}));
    } else {
        // With satellites the core just fades out here; ending the release is left to
        // endHurricanePiece().
        core->runAction(
            TableArt::sequence({eng::DelayTime::create(t + 2), eng::ScaleTo::create(0.3f, 0), TableArt::removeIt()}));
    }

    // The max keeps the division valid when n is 0; the loop below then does not run. Four
    // satellites give a step of 1.57, a quarter turn between neighbours.
    const float step = 6.28f / static_cast<float>(std::max(n, 1));
    for (int i = 0; i < n; ++i) {
        eng::Sprite* satellite = TableArt::sprite(picture);
        satellite->setPosition(target);
        satellite->setScale(0);
        table_.getTableNode()->addChild(satellite, 5, kHurricaneSatelliteTag + i);
        satellite->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 1960)));
        const eng::Vec2 off(std::cos(step * static_cast<float>(i + 1)) * 1280,
                            std::sin(step * static_cast<float>(i + 1)) * 1280);
        // Each satellite waits until one second after the landing plus a random part in hundredths
        // of a second, so they do not all leave together.
        const float d = t + static_cast<float>(TableArt::rnd(100)) / 100 + 1.0f;
        const float fly = (target - off).length() / 1200;
        // Piece, seat and id are captured by value, so the callback does not depend on the entry
        // still being there.
        satellite->runAction(
            TableArt::sequence({eng::DelayTime::create(d),
                                eng::Spawn::create(eng::EaseOut::create(eng::MoveBy::create(fly, off), 1.2f),
                                                   eng::ScaleTo::create(0.1f, 0.6f), nullptr),
                                eng::CallFunc::create([this, i, seat = r.seat, id] { endHurricanePiece(i, seat, id); }),
                                TableArt::removeIt()}));
        r.satellites.emplace_back(satellite);
    }

    // The sweep first runs after the flight time t and repeats every 0.04 seconds for about 2.4
    // seconds, unless the end of the release stops it earlier.
    table_.getTableNode()->schedule(
        [this, id](float) {
            if (Release* running = find(id)) sweepHurricane(*running);
        },
        0.04f, 60, t, key("jfp", id));
}

void TableSkillShots::testWhirl(Release& r, eng::Node* whirl) {
    // A whirl that is missing or has removed itself is skipped, so sweeps may go on after the core
    // has faded.
    if (!whirl || !whirl->getParent()) return;
    const eng::Rect bb = whirl->getBoundingBox();
    // The hit square is 155 wide and 35 in from the box's corner, whatever the whirl's scale: a
    // box at (500, 300) gives 535 to 690 across and 335 to 490 up.
    const eng::Rect square(bb.origin.x + 35, bb.origin.y + 35, 155, 155);
    for (FishSprite* fish : table_.getFishVector()) {
        if (!fish->isVisible() || !square.intersectsRect(fishBox(fish))) continue;
        fish->beShotAni(1);
        // A fish that stays in the whirl is added again at every sweep; sortUnique() brings it
        // back to one entry at the end.
        r.statFishIds.push_back(static_cast<uint32_t>(fish->getFishID()));
    }
}

void TableSkillShots::sweepHurricane(Release& r) {
    testWhirl(r, r.core);
    for (const auto& s : r.satellites) testWhirl(r, s);
}

// Sweeps every running hurricane at once, whichever seat released it. A sweep adds and erases no
// entries, so the loop over the releases stays valid.
void TableSkillShots::sweepHurricanes() {
    for (auto& kv : releases_) {
        if (kv.second.type == CANNON_HURRICANE) sweepHurricane(kv.second);
    }
}

void TableSkillShots::endHurricanePiece(int piece, int seat, unsigned bulletId) {
    Release* r = find(bulletId);
    // Every satellite calls this when it has flown, but only the one with the highest index ends
    // the release: of four satellites that is piece 3. An ended release, another seat or another
    // type is ignored.
    if (!r || r->seat != seat || r->type != CANNON_HURRICANE || piece != r->statPieceCount - 1) return;
    table_.getTableNode()->unschedule(key("jfp", bulletId));
    sortUnique(r->statFishIds);
    finish(bulletId, true);
}

// --- laser ---------------------------------------------------------------------------------------

void TableSkillShots::laser(Release& r, CannonSprite* c, const eng::Vec2& target) {
    sound("skill_ray.mp3");
    if (isMine(r.seat)) sendShot(c, NetCmd_Shot::kKindLaserRelease, r.bulletId, target, r.level);
    eng::Sprite* barrel = c->getCannonBarrel();
    const eng::Vec2 start = barrel ? table_.getTableNode()->convertToNodeSpace(
                                         barrel->convertToWorldSpace(eng::Vec2(90, 50)))
                                   : c->getPosition();
    // Level with the start the quotient is infinite: the beam lies along ±90 degrees.
    const float dx = target.x - start.x;
    const float dy = target.y - start.y;
    // The result is the angle from the vertical. A start at (640, 60) and a target at (740, 160)
    // give dx = dy = 100, about 45 degrees, and an angle of about -45 after the line below.
    const float towards = dy != 0 ? std::atan(dx / dy) * 180 / kPi314 : (dx < 0 ? -90.0f : 90.0f);
    float angle = towards - 90;
    // The quotient is the same for opposite directions, so atan cannot tell up from down. Seats 1
    // and 2 get half a turn more: dx = 100 and dy = -100 give -135, and then 45.
    if (r.seat == 1 || r.seat == 2) angle += 180;

    eng::Sprite* beam = TableArt::sprite("Lsp_lev1_0.png");
    // With its anchor at the left middle the beam starts at the muzzle and turns around it.
    beam->setAnchorPoint(eng::Vec2(0, 0.5f));
    beam->setPosition(start);
    beam->setRotation(angle);
    const float bw = beam->getContentSize().width;
    // The beam is stretched to a length of 1350 whatever the picture's width, and to twice its
    // thickness. A picture without width keeps scale 1, which avoids a division by zero.
    beam->setScale(bw > 0 ? 1350 / bw : 1, 2);
    // Hidden while the cannon charges; the fire action below shows it after 0.6 seconds.
    beam->setVisible(false);
    table_.getTableNode()->addChild(beam, 5, kLaserBeamTag);
    r.laserBeam = beam;

    // My aiming line turns with the beam and fades.
    if (isMine(r.seat)) {
        // The line may be missing, and then nothing is turned. Otherwise it stays 0.6 seconds,
        // until the beam appears, and fades over the next 0.8.
        if (eng::Node* aim = table_.getTableNode()->getChildByTag(CannonSprite::kLaserAimTag)) {
            aim->setRotation(angle);
            aim->runAction(
                TableArt::sequence({eng::DelayTime::create(0.6f), eng::FadeTo::create(0.8f, 0), TableArt::removeIt()}));
        }
    }

    eng::FiniteTimeAction* frames = nullptr;
    // A level outside 1 to 10 has no look: there are no frames to play, and laserHitRect keeps the
    // value it had.
    if (const LaserLook* look = laserLook(r.level)) {
        laserHitRect = look->band;
        std::vector<std::string> names;
        for (const FrameRun& run : look->runs) {
            for (int i = run.first; i <= run.last; ++i) names.push_back(CannonArt::name(look->pattern, i));
        }
        // The sprite was made with the first look's picture, so higher levels must swap it before
        // the beam becomes visible.
        if (r.level >= 4) CannonArt::show(beam, CannonArt::name(look->pattern, 0));
        frames = CannonArt::playOnce(CannonArt::animation(names, 0.05f));
    }
    // The release takes its own band, so a later laser of another level does not change the hits
    // of this one.
    r.band = laserHitRect;

    const unsigned id = r.bulletId;
    const int seat = r.seat;
    // Shows the beam, starts the sweep timer, which waits 0.3 seconds and then runs every 0.1, and
    // shakes the screen after 0.25.
    eng::FiniteTimeAction* fire = TableArt::sequence({eng::CallFunc::create([this, beam, id] {
                                                          beam->setVisible(true);
                                                          table_.getTableNode()->schedule(
                                                              [this, id](float) {
                                                                  if (Release* running = find(id)) sweepLaser(*running);
                                                              },
                                                              0.1f, 60, 0.3f, key("lsp", id));
                                                      }),
                                                      eng::DelayTime::create(0.25f),
                                                      eng::CallFunc::create([this] { table_.shakeScreen(); })});
    // The steps for level 1: charge from 0 to 0.6 seconds, beam frames until 2.5, then endLaser()
    // and removal. Frames and fire run together, and the longer one decides when the end comes;
    // without frames that is fire's 0.25 seconds.
    beam->runAction(TableArt::sequence(
        {eng::CallFunc::create([c] { c->setLeisheShotByEnergy(SHOT_STATUE_BEAM_START); }), eng::DelayTime::create(0.6f),
         frames ? static_cast<eng::FiniteTimeAction*>(eng::Spawn::create(frames, fire, nullptr)) : fire,
         eng::CallFunc::create([this, seat, id] { endLaser(seat, id); }), TableArt::removeIt()}));
}

void TableSkillShots::sweepLaser(Release& r) {
    eng::Node* beam = r.laserBeam;
    if (!beam || !beam->getParent()) return;
    const eng::Rect& b = r.band;
    // Going through the beam's own transform applies its scale and rotation. The band is tilted on
    // the table, so the fish test needs its centre and four corners rather than an upright
    // rectangle.
    auto toTable = [&](float x, float y) {
        return table_.getTableNode()->convertToNodeSpace(beam->convertToWorldSpace(eng::Vec2(x, y)));
    };
    const eng::Vec2 centre = toTable(b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2);
    const eng::Vec2 c1 = toTable(b.origin.x, b.origin.y);
    const eng::Vec2 c2 = toTable(b.origin.x + b.size.width, b.origin.y);
    const eng::Vec2 c3 = toTable(b.origin.x, b.origin.y + b.size.height);
    const eng::Vec2 c4 = toTable(b.origin.x + b.size.width, b.origin.y + b.size.height);
    const float a = beam->getRotation() + 90;
    // Turns the beam's rotation into the direction of the push below: with rotation -45, a is 45
    // and the push is about (7, 7), up and to the right along the beam.
    const float rad = -a * kPi314 / 180;
    static const struct {
        const char* first;
        const char* pattern;
        int last;
    } kEffects[] = {{"Lsp_huo_0.png", "Lsp_huo_%d.png", 4},
                    {"Lsp_qiceng_0.png", "Lsp_qiceng_%d.png", 1},
                    {"Lsp_yuliang_0.png", "Lsp_yuliang_%d.png", 7}};
    for (FishSprite* fish : table_.getFishVector()) {
        if (!fish->isVisible() || !fish->isIntersectCrashRect(centre, c1, c2, c3, c4)) continue;
        // Added at each sweep that finds the fish in the beam; endLaser() removes the repeats.
        r.statFishIds.push_back(static_cast<uint32_t>(fish->getFishID()));
        fish->runAction(eng::Sequence::create(eng::DelayTime::create(0.25f),
                                              eng::CallFunc::create([fish] { fish->beShotAni(1); }), nullptr));
        // Every sweep that hits pushes the fish another 10 units along the beam over 1.2 seconds,
        // so a fish that stays in it drifts further.
        fish->runAction(eng::MoveBy::create(1.2f, eng::Vec2(-10 * std::sin(rad), 10 * std::cos(rad))));
        const float fishWidth = fish->getContentSize().width;
        for (const auto& e : kEffects) {
            eng::Sprite* fx = TableArt::sprite(e.first);
            fx->setPosition(fish->getPosition());
            fx->setRotation(a);
            const float w = fx->getContentSize().width;
            // An effect is made smaller to fit the fish but never larger: a fish 100 wide and an
            // effect 200 wide give 0.5, while a fish wider than the effect leaves it at full size.
            if (w > 0 && fishWidth / w < 1) fx->setScale(fishWidth / w);
            table_.getTableNode()->addChild(fx, 5);
            fx->runAction(TableArt::sequence(
                {TableArt::once(TableArt::frames(e.pattern, 0, e.last, 0.05f)), TableArt::removeIt()}));
        }
    }
}

// The laser counterpart of sweepHurricanes(): one extra test for each running laser, outside its
// own timer.
void TableSkillShots::sweepLasers() {
    for (auto& kv : releases_) {
        if (kv.second.type == CANNON_LASER) sweepLaser(kv.second);
    }
}

void TableSkillShots::endLaser(int seat, unsigned bulletId) {
    Release* r = find(bulletId);
    if (!r || r->seat != seat || r->type != CANNON_LASER) return;
    // The beam state ends for any seat that still has a cannon, because finish() returns early for
    // seats other than mine.
    if (CannonSprite* c = table_.getCannonByPos(seat)) c->setLeisheShotByEnergy(SHOT_STATUE_BEAM_END);
    table_.getTableNode()->unschedule(key("lsp", bulletId));
    sortUnique(r->statFishIds);
    // Passes false, so unlike the other two skills the laser does not start automatic fire again
    // from finish().
    finish(bulletId, false);
}

void TableSkillShots::sortStatFishIds(int seat, unsigned bulletId) {
    Release* r = find(bulletId);
    // Does nothing for another seat or an ended release, so it can be called at any time.
    if (r && isMine(seat)) sortUnique(r->statFishIds);
}

// --- the end -------------------------------------------------------------------------------------

void TableSkillShots::finish(unsigned bulletId, bool restartAutoFire) {
    // An unknown id returns at once, which makes a second end of the same release harmless.
    // Callers sort the fish list beforehand, as it is sent here as it stands.
    auto it = releases_.find(bulletId);
    if (it == releases_.end()) return;
    // The release is forgotten first: whatever the steps below start, it ends once.
    const Release r = std::move(it->second);
    releases_.erase(it);
    // For other seats forgetting the release is all there is to do; re-arming and reporting are
    // for my own cannon.
    if (!isMine(r.seat)) return;
    CannonSprite* c = table_.getCannonByPos(r.seat);
    if (!c) return;
    static const NEXTSHOT_BULEET_TYPE kArmed[] = {NEXTSHOT_ELECTRO_SKILL, NEXTSHOT_LASER_SKILL,
                                                  NEXTSHOT_HURRICANE_SKILL};
    // The indices must match the order of kArmed: electro 0, laser 1 and otherwise hurricane 2.
    const NEXTSHOT_BULEET_TYPE armed = kArmed[r.type == CANNON_ELECTRO ? 0 : r.type == CANNON_LASER ? 1 : 2];
    // In room type 22 the same skill is armed again with its sighting icon while bullets remain;
    // with none left the next shot is an ordinary one. Other rooms return to ordinary shots at
    // once.
    if (table_.getRoomType() == 22) {
        if (c->getRemainBulletByIconNum() > 0) {
            table_.setBulletTpye(armed);
            table_.setSightingIconVisible(true, false);
        } else {
            table_.setBulletTpye(NEXTSHOT_ORDINARY);
            table_.setIsCrashCheckOn(false);
        }
    } else {
        table_.setBulletTpye(NEXTSHOT_ORDINARY);
        c->setCannonLevelVisible(true);
    }
    c->setIsCanStatisticsGoldNum(true);
    // The next bullet type is already set above, so the restarted fire uses it. It needs both the
    // caller's wish and the table's automatic shooting to be on.
    if (restartAutoFire && table_.getIsAutoShotting()) c->startShot(0.33f);
    // Sent from the local copy, since the entry is already erased, and sent even when no fish was
    // hit.
    CannonMessages::sendHitFish(r.bulletId, r.statFishIds);
}
