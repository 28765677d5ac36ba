#pragma once
// One bullet on the fishing table: a sprite whose look follows the seat, the firing cannon's
// barrel art and item level, moved by the move actions its cannon gives it (tagged kFlightTag).
// It carries what the collision check and the net show need: its id, level, seat, cannon and a
// crash rectangle in its own coordinates. Its net (showNet) replaces it when it hits.
#include "data/Property.h"
#include "engine/base/Types.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/CannonKinds.h"

#include <string>

namespace eng {
class Animation;
}

class BulletSprite : public eng::Sprite {
public:
    // The flight of a bullet; a bounce stops it and starts a new one.
    static constexpr int kFlightTag = 818;
    // The drill bullet's body and the trail inside it.
    static constexpr int kBodyTag = 888;

    static BulletSprite* createBullet(int level, PlayerPos seat, BarrelNum barrels, CANNOT_TYPE type, int itemLevel);
    // The next bullet id of the run: the counter starts at 0 and every id taken adds one, so the
    // first id is 1. Ids taken for records sent without a bullet come from the same counter.
    static unsigned int getNewBulletId();

    using eng::Sprite::init;
    virtual bool init(int level, PlayerPos seat, BarrelNum barrels, CANNOT_TYPE type, int itemLevel);

    FH_PROPERTY(unsigned int, ID, 0)
    FH_PROPERTY(int, Level, 0)
    FH_PROPERTY(int, CrashWallTime, 0)
    FH_PROPERTY(BarrelNum, BarrelNum, BARREL_NONE)
    FH_PROPERTY(int, PlayerPos, 0)
    FH_PROPERTY(CANNOT_TYPE, CannonType, CANNON_NORMAL)
    FH_PROPERTY(int, CannonLevel, 0)
    FH_PROPERTY(eng::Vec2, SdpPoint, eng::Vec2())
    FH_PROPERTY(int, BulletFishWidth, 0)
    FH_PROPERTY(int, BulletFishHeight, 0)
    FH_PROPERTY(float, BulletFishRotation, 0)
    FH_PROPERTY(bool, IsCountSecondFish, true)
    FH_PROPERTY(bool, IsDoneAction, false)
    FH_PROPERTY(eng::Rect, CrashRect, eng::Rect())

public:
    // Removes the bullet: through the table when the open table is its parent (which also takes
    // it out of its cannon's bullet map), otherwise only from its parent.
    void removeSelf(float dt);
    // Action callback: removes a node from its parent; null is ignored.
    void deleteNode(eng::Node* node);

    // Replaces the bullet by its net on its parent (the table), with the hit sound for the local
    // player's bullets; the bullet goes at once.
    void showNet(float dt);
    // The same net for the cannon preview: scaled, optionally sliding, silent.
    void showNetForBackpack(float scale, EFFECT_MOVE_DIREECTION direction);

    // The drill bullet's explosion is armed once, at its 21st bounce; true the first time.
    bool armDrillBlast();

    const char* typeName() const override { return "BulletSprite"; }
    std::string describe() const override;

private:
    // The bullet's look from its barrel's row (BarrelLooks).
    void chooseLook(int itemLevel);
    void addTrail(const char* plist, const char* frame, const eng::Vec2& at);
    void setCrashRectAndAnchor(int itemLevel);
    // The preview's net sprite of this bullet's barrel art and the frames it plays.
    eng::Sprite* createNetSprite(float& frameDelay, eng::Animation*& frames) const;
    void showNormalNets(eng::Node* parent, eng::Sprite* first, float dx, float dy, float a);

    bool drillArmed_ = false;
};
