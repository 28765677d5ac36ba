#pragma once
// The looks of the bullets and nets of each barrel art, one row per barrel: the bullet's picture
// (by seat and item level), what it carries (copies beside it, a trail, frames played for ever,
// its scale) and the net it leaves (its first picture, the frames it plays and their delay).
#include "data/CannonTypes.h"

#include <string>

class BulletSprite;

struct BarrelLook {
    BarrelNum barrels;

    // The bullet: `bullet` as it is, or `bulletOf(seat, level)`; empty: no picture of its own.
    const char* bullet;
    std::string (*bulletOf)(int seat, int level);
    // What the bullet carries beside its picture (copies of it, a body of its own); null: nothing.
    void (*extras)(BulletSprite& bullet, int level, const std::string& picture);
    // A particle trail at the middle of the bullet, a third of its height up plus `trailDy`.
    const char* trailPlist;
    const char* trailFrame;
    float trailDy;
    // Frames from 0 to `loopTo` of `loop` (or `loopOf(level)`; empty: none), played for ever.
    const char* loop;
    std::string (*loopOf)(int level);
    int loopTo;
    float loopDelay;
    float scale;

    // The net: `net` first (null: it starts empty), then the frames `netFrames` from `netFrom`
    // to `netTo`, `netDelay` seconds each, when `netFramesAt(level)` (null: always); `netOf`
    // gives both names for looks that change with the level. No first picture and no frames:
    // no net.
    const char* net;
    const char* netFrames;
    int netFrom, netTo;
    float netDelay;
    float netScale;
    bool (*netFramesAt)(int level);
    void (*netOf)(int level, std::string& first, std::string& frames);

    // The net's first picture and frame pattern at an item level.
    void netNames(int level, std::string& first, std::string& frames) const;
};

// The row of a barrel art; null for barrels without a look of their own.
const BarrelLook* barrelLook(BarrelNum barrels);

// "zdp_<kind>_<colour>": the bomb's pictures by item level (y, g, b, p).
std::string bombBaseName(const char* kind, int itemLevel);
