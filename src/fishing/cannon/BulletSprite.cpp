/*
 * Creates a bullet for a seat, barrel and item level, dresses it from its row of looks, gives it a
 * crash rectangle and takes it away at the end. The fields are stored first because choosing the
 * look reads the barrel and seat from them. The look comes before the crash rectangle, which needs
 * the size of the picture. Bullets share one counter for their ids.
 */
#include "fishing/cannon/BulletSprite.h"

#include "engine/actions/Action.h"
#include "engine/base/Director.h"
#include "engine/graphics/ParticleSystem.h"
#include "fishing/cannon/BarrelLooks.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonTableDelegate.h"

#include <cstdio>

namespace {

// The hook is registered once, on first use, and sets the same counter back to 0.
unsigned int& bulletCounter() {
    // One counter for the run; a fresh engine (a restart) starts it again.
    static unsigned int* counter = [] {
        auto* c = new unsigned int(0);
        eng::Director::addResetHook([c] { *c = 0; });
        return c;
    }();
    return *counter;
}

// The crash rectangle of the special barrels; the others hit with the whole picture.
bool specialCrashRect(BarrelNum barrels, eng::Rect& out) {
    struct Entry {
        BarrelNum barrels;
        eng::Rect rect;
    };
    static const Entry entries[] = {
        {BARREL_SCATTER, {23, 0, 14, 60}},  {BARREL_SAKURA, {24, 24, 27, 68}}, {BARREL_ICE, {30, 35, 28, 85}},
        {BARREL_ELECTRO, {15, 15, 30, 78}}, {BARREL_COMBO, {0, 0, 47, 115}},   {BARREL_FIRE, {10, 60, 32, 65}},
        {BARREL_DRILL, {66, 51, 48, 124}},
    };
    for (const Entry& e : entries) {
        if (e.barrels == barrels) {
            out = e.rect;
            return true;
        }
    }
    return false;
}

} // namespace

BulletSprite* BulletSprite::createBullet(int level, PlayerPos seat, BarrelNum barrels, CANNOT_TYPE type,
                                         int itemLevel) {
    return eng::initNode(new BulletSprite(),
                         [&](BulletSprite* bullet) { return bullet->init(level, seat, barrels, type, itemLevel); });
}

// Counts before returning, so the first id after a start or reset is 1.
unsigned int BulletSprite::getNewBulletId() { return ++bulletCounter(); }

bool BulletSprite::init(int level, PlayerPos seat, BarrelNum barrels, CANNOT_TYPE type, int itemLevel) {
    if (!eng::Sprite::init()) return false;
    // Taken only after the base sprite is ready, so a failed bullet uses up no id.
    m_ID = getNewBulletId();
    m_Level = level;
    m_CrashWallTime = 0;
    m_BarrelNum = barrels;
    m_PlayerPos = static_cast<int>(seat);
    m_CannonType = type;
    m_CannonLevel = itemLevel;
    m_SdpPoint = eng::Vec2();
    m_BulletFishWidth = 0;
    m_BulletFishHeight = 0;
    m_BulletFishRotation = 0;
    m_IsCountSecondFish = true;
    m_IsDoneAction = false;
    chooseLook(itemLevel);
    setCrashRectAndAnchor(itemLevel);
    return true;
}

void BulletSprite::addTrail(const char* plist, const char* frame, const eng::Vec2& at) {
    eng::ParticleSystemQuad* trail = eng::ParticleSystemQuad::create(plist);
    if (!trail) return;
    // The particle file alone is enough for a trail; the frame only replaces its picture when
    // found.
    if (eng::SpriteFrame* f = CannonArt::frame(frame)) trail->setDisplayFrame(f);
    trail->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    trail->setPositionType(eng::ParticleSystem::PositionType::GROUPED);
    trail->setRotation(180);
    trail->setPosition(at);
    addChild(trail, 6);
}

// The steps depend on each other: picture, then extras, then trail, as the latter two use the
// bullet's size. A barrel without a row stays a bare sprite.
void BulletSprite::chooseLook(int L) {
    const BarrelLook* look = barrelLook(m_BarrelNum);
    if (!look) return;
    const std::string picture = look->bulletOf ? look->bulletOf(m_PlayerPos, L) : look->bullet ? look->bullet : "";
    // The normal barrels have a look only on the four seats.
    if (picture.empty() && look->bulletOf && !look->extras) return;
    if (!picture.empty()) CannonArt::show(this, picture);
    if (look->extras) look->extras(*this, L, picture);
    if (look->trailPlist) {
        const eng::Size s = getContentSize();
        // For ice at a height of 120 this is 120 / 3 - 10 = 30.
        addTrail(look->trailPlist, look->trailFrame, eng::Vec2(s.width / 2, s.height / 3 + look->trailDy));
    }
    const std::string loop = look->loopOf ? look->loopOf(L) : look->loop ? look->loop : "";
    if (!loop.empty()) {
        if (eng::ActionInterval* forever = CannonArt::playForever(
                CannonArt::animation(loop.c_str(), 0, look->loopTo, look->loopDelay))) {
            runAction(forever);
        }
    }
    if (look->scale != 1) setScale(look->scale);
}

void BulletSprite::setCrashRectAndAnchor(int itemLevel) {
    const eng::Size size = getContentSize();
    eng::Rect rect;
    if (!specialCrashRect(m_BarrelNum, rect)) rect = eng::Rect(0, 0, size.width, size.height);
    m_CrashRect = rect;
    eng::Vec2 anchor(0.5f, 0.5f);
    // Puts the anchor at the middle of the crash rectangle: {23, 0, 14, 60} has its centre at (30,
    // 30), which on a picture of 60 by 120 is (0.5, 0.25). Without a size the division is skipped
    // and the anchor stays in the middle.
    if (size.width > 0 && size.height > 0) {
        anchor = eng::Vec2((rect.origin.x + rect.size.width / 2) / size.width,
                           (rect.origin.y + rect.size.height / 2) / size.height);
    }
    // At these levels a single copy sits beside the bullet, so the anchor shifts sideways; the
    // crash rectangle stays as it was.
    if ((m_BarrelNum == BARREL_SAKURA && itemLevel == 2) ||
        (m_BarrelNum == BARREL_ELECTRO && itemLevel >= 4 && itemLevel <= 6)) {
        anchor.x = 0.65f;
    }
    setAnchorPoint(anchor);
}

void BulletSprite::removeSelf(float) {
    CannonTableDelegate* table = CannonTableDelegate::getOpenTable();
    // A bullet on the open table leaves through the table; one elsewhere, such as in the backpack,
    // is only detached from its parent. The argument isn't used.
    if (table && getParent() && getParent() == table->getTableNode()) {
        table->removeBullet(this);
    } else {
        removeFromParent();
    }
}

void BulletSprite::deleteNode(eng::Node* node) {
    if (node) node->removeFromParent();
}

// Tests and sets the flag in one go, so of two calls in a row only the first can get true.
bool BulletSprite::armDrillBlast() {
    if (drillArmed_) return false;
    drillArmed_ = true;
    return true;
}

std::string BulletSprite::describe() const {
    // The longest text, with a ten-digit id and two eleven-character numbers, is 50 characters,
    // well within the buffer.
    char buf[96];
    std::snprintf(buf, sizeof buf, " id=%u seat=%d barrel=%d", m_ID, m_PlayerPos, static_cast<int>(m_BarrelNum));
    return eng::Sprite::describe() + buf;
}
