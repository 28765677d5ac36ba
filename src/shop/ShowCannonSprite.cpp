// The cannon preview's loop: waves of fish, bursts and shots, bullets, the collision check with
// its freezes, kills and chains of lightning, and the energy bookkeeping.
#include "shop/ShowCannonSprite.h"

#include <algorithm>
#include <cmath>

#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/fish/FishSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace {

constexpr float kPi = 3.14f;
// A fish covers 500 units in 5 seconds and then swims the same way back. Even one that starts at x
// -200 reaches 300, past the 273-wide window, so the turn happens out of view at the right.
constexpr float kSwimDistance = 500;
constexpr float kSwimSeconds = 5;

// The id gives the fish its tag on the clip, counted from 10: id 10 becomes tag 1001 and id 13
// becomes 1004. Ids must therefore stay distinct within a wave.
struct FishStart {
    int type;
    int id;
    float x, y;
};

// The fish of a wave, their scale and the timing of the two bursts (lead before the first, tail
// after it).
struct WaveRow {
    // The first burst starts 2.5 - lead seconds into the wave and the second 5 + tail seconds
    // after the first. With lead 1.0 and tail 1.1 they start at 1.5 and 7.6 seconds, one on each
    // side of the turn at 5 seconds.
    std::vector<FishStart> fish;
    float scale = 0.7f;
    float lead = 0;
    float tail = 0;
};

const std::vector<FishStart> kHurricaneFish = {{3, 10, 0, 230},    {5, 11, -30, 290}, {7, 12, -170, 290},
                                               {8, 13, -100, 230}, {5, 14, -30, 170}, {7, 15, -170, 170},
                                               {3, 16, -200, 230}};
const std::vector<FishStart> kSniperFish = {
    {3, 10, -100, 280}, {5, 11, -50, 255}, {7, 12, -150, 255}, {3, 13, -200, 280}};

// An item without a case gets an empty wave. Its bursts still run on the default timing, but the
// collision check returns early without fish, so no further wave is scheduled from there.
WaveRow waveOf(int itemId, int level) {
    switch (itemId) {
    case 2: return {{{3, 10, -100, 295}, {5, 11, -50, 270}, {7, 12, -150, 270}, {3, 13, -100, 245}}, 0.7f, 1.0f, 0.7f};
    case 3: return {{{16, 10, -100, 250}}, 0.5f, 0.75f, 0.75f + 0.09f * static_cast<float>(level)};
    case 5: return {kHurricaneFish, 0.7f, 1.0f, 1.1f};
    case 7:
        return {{{5, 10, 0, 230}, {3, 11, -100, 290}, {5, 12, -200, 230}, {8, 13, -100, 230}, {3, 14, -100, 170}},
                0.7f,
                1.3f,
                0.6f};
    case 8: return {kHurricaneFish, 0.7f, 1.0f, 0.0f};
    case 9:
        if (level <= 3) return {kSniperFish, 0.7f, 0.8f, -0.5f};
        if (level <= 6) return {kSniperFish, 0.7f, 0.8f, -0.2f};
        return {kSniperFish, 0.7f, 0.4f, -0.2f};
    case 13: return {kSniperFish, 0.7f, 1.0f, -0.2f};
    default: return {};
    }
}

BarrelNum barrelOf(int itemId) {
    switch (itemId) {
    case 3: return BARREL_ICE;
    case 5: return BARREL_ELECTRO;
    case 7: return BARREL_LASER;
    case 8: return BARREL_HURRICANE;
    case 9: return BARREL_COMBO;
    case 13: return BARREL_BOMB;
    default: return BARREL_SAKURA;
    }
}

CANNOT_TYPE kindOf(int itemId) {
    switch (itemId) {
    case 3: return CANNON_ICE;
    case 5: return CANNON_ELECTRO;
    case 7: return CANNON_LASER;
    case 8: return CANNON_HURRICANE;
    case 9: return CANNON_COMBO;
    case 13: return CANNON_BOMB;
    default: return CANNON_SAKURA;
    }
}

// The table key is the item id times 100 plus the level, so item 9 at level 7 reads row 907.
// Callers use the value as seconds; a missing row gives 0.
float effectOf(int itemId, int level) {
    const CannonUpgradeConfig* row = CannonUpgradeList::getCannonById(itemId * 100 + level);
    return row ? row->EffectType : 0;
}

} // namespace

ShowCannonSprite* ShowCannonSprite::createCannonSprByIdAndLevel(int itemId, int level) {
    return eng::createNode<ShowCannonSprite>(itemId, level);
}

// Every failure returns before anything is attached to this node. The picture and the item id must
// be set before the energy controls and the level's look are built, since these steps depend on
// them.
bool ShowCannonSprite::init(int itemId, int level) {
    const ItemConfig* item = ItemList::getItemById(itemId);
    if (!item || !eng::Node::init()) return false;
    picture_ = UICtr::shareUICtr()->createSpriteByName(item->ResName.c_str());
    if (!picture_) return false;
    itemId_ = itemId;
    setContentSize(eng::Size(kWidth, kHeight));
    setAnchorPoint(eng::Vec2(0.5f, 0));
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(kWidth, kHeight), eng::Color4F(1, 1, 1, 1));
    clip_ = eng::ClippingNode::create(stencil);
    clip_->setContentSize(getContentSize());
    clip_->setPosition(0, 0);
    addChild(clip_);
    picture_->setAnchorPoint(eng::Vec2(0.5f, 0));
    picture_->setPosition(kWidth / 2, 0);
    picture_->setScale(0.8f);
    // Depth 3 keeps the cannon in front of the bullets at depth 1 and of the fish at 0 or 2.
    clip_->addChild(picture_, 3);
    shotCount_ = 0;
    energy_ = 0;
    checking_ = false;
    if (isEnergyCannon()) buildEnergyControls();
    updateCannonAnimaitonByLevel(level);
    return true;
}

// --- waves and bursts ------------------------------------------------------------------------------

void ShowCannonSprite::addRandomFish(float) {
    // Only the lists are emptied here. A bullet still in flight stays on the clip until its own
    // action removes it, but it can no longer hit a fish.
    fishes_.clear();
    bullets_.clear();
    unschedule("ljpShotAnimation");
    unschedule("addRandomFish");
    const WaveRow wave = waveOf(itemId_, level_);
    for (const FishStart& f : wave.fish) {
        const int tag = kFirstFishTag + f.id - 10;
        // Fish are kept on the clip between waves and found again by tag, so a fish that died in
        // the last wave is reused. It stays hidden until the first step of its new swim shows it.
        auto* fish = dynamic_cast<FishSprite*>(clip_->getChildByTag(tag));
        if (!fish) {
            fish = FishSprite::createFish(f.type, 0, f.id);
            // A fish without a body is left out of the wave.
            if (!fish) continue;
            fish->setScale(wave.scale);
            fish->setRotation(90);
            fish->setTag(tag);
            clip_->addChild(fish, itemId_ == 7 ? 2 : 0);
        }
        fishes_.pushBack(fish);
        fish->setPosition(f.x, f.y);
        // The old swim has to end first, or two moves would add up on the same fish.
        fish->stopAllActions();
        // The rotation doubles as the fish's state: 90 means swimming right, 270 swimming back.
        // The hit code and the end-of-wave check compare these exact values, so a change here must
        // be made there too.
        eng::ActionInterval* swim = ScreenArt::sequence({
            eng::CallFunc::create([fish] {
                fish->setVisible(true);
                fish->setRotation(90);
            }),
            eng::MoveBy::create(kSwimSeconds, eng::Vec2(kSwimDistance, 0)),
            eng::CallFunc::create([fish] { fish->setRotation(270); }),
            eng::MoveBy::create(kSwimSeconds, eng::Vec2(-kSwimDistance, 0)),
        });
        if (itemId_ == 3 || itemId_ == 7) {
            // The whole swim sits inside one tagged speed action, so its pace can be changed
            // without rebuilding the moves. Each wave starts again at rate 1.
            eng::Speed* speed = eng::Speed::create(swim, 1);
            speed->setTag(kFishSpeedTag);
            fish->runAction(speed);
        } else {
            fish->runAction(swim);
        }
    }
    // Drops the burst timing of the previous wave. Shots already under way run on the clip and are
    // not stopped by this.
    stopAllActions();
    auto burst = [this]() -> eng::FiniteTimeAction* {
        return eng::CallFunc::create([this] {
            switch (itemId_) {
            case 5:
            case 8: showShotAnimaiton(3, 0.2f); break;
            case 7: showShotAnimaiton(3, 0.5f); break;
            case 9: startSniperSeries(); break;
            case 13: showShotAnimaiton(1, 0); break;
            default: showShotAnimaiton(3, 0); break;
            }
        });
    };
    // For items 5, 7 and 8 the single shot is the fourth of the wave: the three before it have
    // filled the energy, so this one releases the skill instead of firing a bullet.
    auto second = [this]() -> eng::FiniteTimeAction* {
        return eng::CallFunc::create([this] {
            switch (itemId_) {
            case 5:
            case 7:
            case 8:
            case 13: showShotAnimaiton(1, 0); break;
            case 9: startSniperSeries(); break;
            default: showShotAnimaiton(3, 0); break;
            }
        });
    };
    // The delays are clamped at zero so that a large lead or a strongly negative tail cannot
    // produce a negative wait.
    runAction(ScreenArt::sequence({eng::DelayTime::create(std::max(0.f, 2.5f - wave.lead)), burst(),
                                   eng::DelayTime::create(std::max(0.f, 5.0f + wave.tail)), second()}));
}

// The interval between shots comes from the upgrade table, and the timer is given a higher repeat
// count from level 7. Each tick starts a one-shot burst of its own, with its own firing look and
// its own end.
void ShowCannonSprite::startSniperSeries() {
    unschedule("ljpShotAnimation");
    const float interval = effectOf(itemId_, level_);
    const unsigned repeats = level_ >= 7 ? 6 : 5;
    schedule([this](float dt) { ljpShotAnimation(dt); }, interval, repeats, 0, "ljpShotAnimation");
}

void ShowCannonSprite::ljpShotAnimation(float) { showShotAnimaiton(1, 0); }

void ShowCannonSprite::showShotAnimaiton(int count, float delay) {
    schedule([this](float dt) { checkFishAndBulletIsCrash(dt); }, "checkFishAndBulletIsCrash");
    runFiringLook(count, delay);
    eng::Vector<eng::FiniteTimeAction*> steps;
    for (int i = 0; i < count; ++i) {
        // The main part's five firing frames carry one shot each.
        steps.pushBack(
            eng::Spawn::create(eng::CallFunc::create([this] { shot(); }), eng::DelayTime::create(0.5f), nullptr));
        if (delay > 0) steps.pushBack(eng::DelayTime::create(delay));
    }
    steps.pushBack(eng::CallFunc::create([this] {
        // The count is per burst, because the ice cannon's kill depends on the third shot of the
        // current burst.
        shotCount_ = 0;
        stopShotAnimation();
        // A bomb never enters the bullet list, so the collision check returns early and cannot
        // start the next wave. Item 13 gets it from this timer instead.
        if (itemId_ == 13) scheduleOnce([this](float dt) { addRandomFish(dt); }, 7.0f, "addRandomFish");
    }));
    // The burst runs on the clip, so that the looks may stop the picture's actions.
    clip_->runAction(eng::Sequence::create(steps));
}

void ShowCannonSprite::stopShotAnimation() {
    updateCannonAnimaitonByLevel(level_);
    unschedule("checkFishAndBulletIsCrash");
}

// --- shots -----------------------------------------------------------------------------------------

void ShowCannonSprite::shot() {
    // Count and energy go up before a bullet is made, so a shot whose bullet cannot be created
    // still counts.
    ++shotCount_;
    energy_ += kEnergyPerShot;
    if (isEnergyCannon()) {
        auto* bar = dynamic_cast<eng::ProgressTimer*>(picture_->getChildByTag(kEnergyBarTag));
        eng::Node* icon = picture_->getChildByTag(kEnergyIconTag);
        if (bar) bar->setPercentage(std::min(100.f, energy_));
        // The visible icon is the flag for full energy. Three shots give 33, 66 and 99; the third
        // still fires its bullet and shows the icon below. The fourth finds the icon, clears the
        // energy and releases the skill without a bullet.
        if (icon && icon->isVisible()) {
            energy_ = 0;
            freeCannonEnergyByLevel();
            return;
        }
        if (energy_ >= 99) energyShown();
    }
    if (itemId_ == 13) {
        fireBomb();
        return;
    }
    // From level 4 item 9 fires a fan of three, with the outer bullets at 10 degrees to each side,
    // or 20 from level 7.
    if (itemId_ == 9 && level_ >= 4) {
        const float side = level_ >= 7 ? 20.f : 10.f;
        addSideBullet(-side);
        addSideBullet(side);
    }
    BulletSprite* bullet = BulletSprite::createBullet(1, static_cast<PlayerPos>(4), barrelOf(itemId_), kindOf(itemId_),
                                                      level_);
    if (!bullet) return;
    bullet->setScale(0.8f);
    bullet->setPosition(picture_->getPosition() + eng::Vec2(0, itemId_ == 9 ? 35.f : 55.f));
    clip_->addChild(bullet, 1);
    bullets_.pushBack(bullet);
    // Node rotation runs clockwise from straight up, while the flight angle runs counterclockwise
    // from the right. A cannon at rotation 0 therefore shoots at 90 degrees, straight up.
    flyBullet(bullet, 90.f - picture_->getRotation());
}

void ShowCannonSprite::addSideBullet(float degrees) {
    BulletSprite* bullet = BulletSprite::createBullet(1, static_cast<PlayerPos>(4), barrelOf(itemId_), kindOf(itemId_),
                                                      level_);
    if (!bullet) return;
    bullet->setRotation(degrees);
    bullet->setScale(0.8f);
    bullet->setAnchorPoint(eng::Vec2(0.5f, 0));
    bullet->setPosition(picture_->getPosition() + eng::Vec2(0, 35));
    clip_->addChild(bullet, 1);
    bullets_.pushBack(bullet);
    // The same conversion as for the middle bullet: -10 becomes 100 degrees, up and to the left,
    // which matches the sprite's own tilt.
    flyBullet(bullet, 90.f - degrees);
}

void ShowCannonSprite::flyBullet(BulletSprite* bullet, float degrees) {
    const float a = degrees * kPi / 180.f;
    // This is the distance covered in the whole five-second flight, not in one second.
    const float v = static_cast<float>(UICtr::getBulletSpeed());
    bullet->runAction(ScreenArt::sequence({
        eng::MoveBy::create(5.0f, eng::Vec2(v * std::cos(a), v * std::sin(a))),
        eng::CallFunc::create([this, bullet] {
            // Leaving the list and the clip can release the last references, so this one keeps the
            // bullet alive until the callback ends. Only a bullet that hit nothing gets here, as a
            // hit stops its actions.
            eng::RefPtr<BulletSprite> keep(bullet);
            bullets_.eraseObject(bullet);
            bullet->removeFromParent();
        }),
    }));
}

// The bomb grows for 0.4 seconds and shrinks for 0.6, which matches its one-second climb of 180
// units. It bursts at the top, whether or not it touched a fish.
void ShowCannonSprite::fireBomb() {
    BulletSprite* bomb = BulletSprite::createBullet(1, static_cast<PlayerPos>(4), BARREL_BOMB, CANNON_BOMB, level_);
    if (!bomb) return;
    bomb->setScale(0.1f);
    bomb->setPosition(picture_->getPosition() + eng::Vec2(0, 95));
    clip_->addChild(bomb, 3);
    if (eng::Node* fire = picture_->getChildByTag(kBombFireTag)) {
        // Stops a restore still pending from an earlier bomb before the fire part is hidden. The
        // level's look is put back 0.2 seconds short of the table's time, or at once when that
        // would be negative.
        fire->stopAllActions();
        fire->setVisible(false);
        const float back = std::max(0.f, effectOf(itemId_, level_) - 0.2f);
        fire->runAction(ScreenArt::sequence(
            {eng::DelayTime::create(back), eng::CallFunc::create([this] { updateCannonAnimaitonByLevel(level_); })}));
    }
    bomb->runAction(eng::Spawn::create(eng::MoveBy::create(1.0f, eng::Vec2(0, 180)),
                                       ScreenArt::sequence({eng::EaseOut::create(eng::ScaleTo::create(0.4f, 2.5f), 2),
                                                            eng::EaseIn::create(eng::ScaleTo::create(0.6f, 0.2f), 2),
                                                            eng::CallFunc::create([this, bomb] {
                                                                eng::RefPtr<BulletSprite> keep(bomb);
                                                                bomb->showNetForBackpack(bomb->getScale(),
                                                                                         EFFECT_MOVE_NONE);
                                                                // Tags 1001 to 1004 are the four fish of the bomb's
                                                                // wave.
                                                                killAllVisible(kFirstFishTag + 3);
                                                            })}),
                                       nullptr));
}

// --- the collision check ---------------------------------------------------------------------------

void ShowCannonSprite::checkFishAndBulletIsCrash(float) {
    // Set before the early return, so it is true even on a frame with nothing to compare.
    checking_ = true;
    if (bullets_.empty() || fishes_.empty()) return;
    bool hit = true;
    // The loop ends because each hit removes one bullet from the list. Each bullet hits at most
    // one fish, the first visible one in list order that it overlaps.
    while (hit) {
        hit = false;
        for (BulletSprite* bullet : bullets_) {
            eng::Rect box = bullet->getBoundingBox();
            // The electro bullet is tested with a fixed strip 26 wide and 80 high, set 11 units in
            // from the left edge of its sprite's box.
            if (itemId_ == 5) box = eng::Rect(box.origin.x + 11, box.origin.y, 26, 80);
            for (FishSprite* fish : fishes_) {
                if (!fish->isVisible() || !box.intersectsRect(fish->getBoundingBox())) continue;
                hitFish(bullet, fish);
                hit = true;
                break;
            }
            // A hit changes the bullet list: the scan starts over with the first bullet left.
            if (hit) break;
        }
    }
    resetFishAnimation();
}

// Applies the cannon's effect to the fish and then spends the bullet. It changes the bullet list,
// so a caller walking that list must leave its loop afterwards.
void ShowCannonSprite::hitFish(BulletSprite* bullet, FishSprite* fish) {
    eng::RefPtr<BulletSprite> keep(bullet);
    EFFECT_MOVE_DIREECTION direction = EFFECT_MOVE_NONE;
    switch (itemId_) {
    case 2:
    case 7:
    case 8:
    case 9:
    case 13: killFish(fish); break;
    case 3:
        // The ice kills only on the way back and only once the burst's third shot has been fired;
        // every other hit freezes. The count is the cannon's, not the bullet's, so an earlier
        // bullet that lands after the third shot also kills.
        if (fish->getRotation() == 270 && shotCount_ == 3) {
            killFish(fish);
        } else {
            fish->beIceShotForBackpack(level_);
        }
        break;
    case 5:
        bullet->setSdpPoint(fish->getPosition());
        direction = fish->getRotation() == 90 ? EFFECT_MOVE_RIGHT : EFFECT_MOVE_LEFT;
        killFish(fish);
        chainFrom(fish);
        break;
    default: break;
    }
    bullets_.eraseObject(bullet);
    // Ends the flight, so that its closing callback does not run for a bullet that has already
    // hit.
    bullet->stopAllActions();
    bullet->showNetForBackpack(bullet->getScale(), direction);
}

// Draws the lightning and records its path; the fish it reaches are not killed here. The recorded
// pointers do not own the fish.
void ShowCannonSprite::chainFrom(FishSprite* hit) {
    lastChain_.clear();
    int n = 0;
    if (level_ >= 10) {
        n = 5;
    } else if (level_ % 2 == 0) {
        // Level 4 gives 1 plus a draw from 0 to 2, and the odd level 5 gives 2 plus a draw from 0
        // to 1. Low levels can end up with no chain at all.
        n = level_ / 2 - 1 + eng::Random::range(0, 2);
    } else {
        n = (level_ - 1) / 2 + eng::Random::range(0, 1);
    }
    // Picked without repeats among the other fish of the wave, dead ones too.
    std::vector<FishSprite*> pool;
    for (FishSprite* f : fishes_) {
        if (f != hit) pool.push_back(f);
    }
    std::vector<FishSprite*> picked;
    // Stops early when the pool runs out, so a small wave gets a shorter chain than the number
    // drawn.
    while (static_cast<int>(picked.size()) < n && !pool.empty()) {
        const size_t k = static_cast<size_t>(eng::Random::range(0, static_cast<int>(pool.size()) - 1));
        picked.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<long>(k));
    }
    FishSprite* from = hit;
    for (int link = 0; !picked.empty(); ++link) {
        // The chain jumps to the farthest of the fish still to reach.
        auto far = std::max_element(picked.begin(), picked.end(), [from](FishSprite* a, FishSprite* b) {
            return from->getPosition().distance(a->getPosition()) < from->getPosition().distance(b->getPosition());
        });
        // The pointer is copied out first, because erasing makes the iterator invalid.
        FishSprite* to = *far;
        picked.erase(far);
        lastChain_.push_back(to);
        const eng::Vec2 a = from->getPosition();
        const eng::Vec2 b = to->getPosition();
        eng::Sprite* bolt = ScreenArt::sprite("dcp_zd_tt0.png");
        bolt->setPosition((a + b) / 2);
        // Turns the bolt's width along the line between the two fish: a target straight to the
        // right gives 90 + 90 = 180 degrees, one straight above gives 0 + 90 = 90.
        bolt->setRotation(std::atan2(b.x - a.x, b.y - a.y) * 180.f / kPi + 90.f);
        const float w = bolt->getContentSize().width;
        // Stretches the bolt to span the gap: a distance of 150 with art 300 wide gives a scale of
        // 0.5. Art without width keeps scale 1 and avoids a division by zero.
        bolt->setScaleX(w > 0 ? a.distance(b) / w : 1.f);
        bolt->setScaleY(1.5f);
        bolt->setVisible(false);
        clip_->addChild(bolt, 3);
        // Each link waits 0.1 seconds longer than the one before, so the lightning seems to run
        // from fish to fish. Its position was fixed at the hit and does not follow the fish.
        bolt->runAction(ScreenArt::sequence({
            eng::DelayTime::create(0.1f * static_cast<float>(link)),
            ScreenArt::showIt(),
            ScreenArt::once(ScreenArt::frames("dcp_zd_tt%d.png", 0, 4, 0.04f)),
            eng::MoveBy::create(0.2f, eng::Vec2(20, 0)),
            ScreenArt::removeIt(),
        }));
        from = to;
    }
}

void ShowCannonSprite::killFish(FishSprite* fish) {
    fish->showDeadAnimateForBackpack(fish->getScale());
    // The fish stays in the wave's list. Being hidden takes it out of the collision check and lets
    // it count as gone when the wave's end is tested.
    fish->setVisible(false);
}

// The tag range includes its last value. Fish already hidden are skipped, so their death is not
// played twice.
void ShowCannonSprite::killAllVisible(int lastTag) {
    for (FishSprite* fish : fishes_) {
        if (fish->isVisible() && fish->getTag() >= kFirstFishTag && fish->getTag() <= lastTag) killFish(fish);
    }
}

void ShowCannonSprite::resetFishAnimation() {
    for (FishSprite* fish : fishes_) {
        // A hidden fish still marked as swimming right also holds the next wave back, so kills in
        // the first half cannot restart the loop before the turn.
        if (fish->isVisible() || fish->getRotation() == 90) return;
    }
    // The check calls this on each frame that begins with both bullets and fish listed, so the
    // pending wave is replaced each time and its 2.5 seconds count from the last such call.
    unschedule("addRandomFish");
    if (checking_) scheduleOnce([this](float dt) { addRandomFish(dt); }, 2.5f, "addRandomFish");
}

// --- energy ----------------------------------------------------------------------------------------

void ShowCannonSprite::energyShown() {
    eng::Node* icon = picture_->getChildByTag(kEnergyIconTag);
    eng::Node* hand = picture_->getChildByTag(kHandTipTag);
    if (!icon || !hand) return;
    icon->setVisible(true);
    // Cancels a tip still waiting from an earlier charge. For item 5 the third shot comes about
    // 2.9 seconds into the wave, so the new tip appears near 6.1, before the release at 7.6.
    hand->stopActionByTag(kHandTipShowTag);
    eng::Action* late = ScreenArt::sequence({eng::DelayTime::create(itemId_ == 5 ? 3.2f : 2.0f), ScreenArt::showIt()});
    late->setTag(kHandTipShowTag);
    hand->runAction(late);
    const float half = picture_->getContentSize().width / 2;
    if (itemId_ == 7) {
        addLaserAura();
        // The tag lookup keeps a second full charge from stacking another particle system on the
        // first.
        if (!picture_->getChildByTag(kLaserParticleTag)) {
            eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create("Lsp_xslz.plist");
            if (p) {
                p->setTag(kLaserParticleTag);
                p->setPosition(half, 50);
                p->setScale(0.6f);
                // Starting black and tinting to white makes the particles fade in over 0.3
                // seconds.
                p->setColor(eng::Color3B(0, 0, 0));
                picture_->addChild(p, 5);
                p->runAction(eng::TintTo::create(0.3f, 255, 255, 255));
            }
        }
    }
    if (itemId_ == 8 && !picture_->getChildByTag(kHurricaneParticleTag)) {
        if (eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create("Jfp_xslz.plist")) {
            p->setTag(kHurricaneParticleTag);
            p->setPosition(half, 115);
            picture_->addChild(p, 5);
        }
    }
}

void ShowCannonSprite::resetEnergyBtn() {
    eng::Node* bar = picture_->getChildByTag(kEnergyBarTag);
    eng::Node* icon = picture_->getChildByTag(kEnergyIconTag);
    // A cannon without these controls leaves here with nothing changed, the checking flag
    // included.
    if (!bar || !icon) return;
    if (eng::Node* hand = picture_->getChildByTag(kHandTipTag)) {
        // The delayed show must be cancelled as well, or the hand would appear again after the
        // reset.
        hand->stopActionByTag(kHandTipShowTag);
        hand->setVisible(false);
    }
    icon->setVisible(false);
    energy_ = 0;
    if (auto* timer = dynamic_cast<eng::ProgressTimer*>(bar)) timer->setPercentage(0);
    setLeisheShotStats(1);
    // The range starts after the tags of the bar, icon and hand, so these survive. Several effects
    // may share a tag, hence the inner loop until none is found.
    for (int tag = kChargeFlashTag; tag <= 10017; ++tag) {
        while (eng::Node* effect = picture_->getChildByTag(tag)) {
            effect->stopAllActions();
            effect->removeFromParent();
        }
    }
    // The aura belongs to the clip, outside the loop above, and is made transparent rather than
    // removed.
    if (eng::Node* aura = clip_->getChildByTag(kLaserAuraTag)) aura->setOpacity(0);
    // Until a collision check sets this again, the end-of-wave test will not schedule a new wave.
    checking_ = false;
    if (eng::Node* p = picture_->getChildByTag(kHurricaneParticleTag)) {
        // Giving up the tag lets a new charge add a fresh particle system while this one is still
        // fading out.
        p->setTag(-1);
        p->runAction(ScreenArt::sequence({eng::TintTo::create(0.1f, 0, 0, 0), ScreenArt::removeIt()}));
    }
}
