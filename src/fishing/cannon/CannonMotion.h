#pragma once
// The motion of a seat cannon's node: the effect slots of the special cannons, the steps of a
// family's idle loop and recoil played on the barrel, the platform and those slots, and the normal
// barrel's muzzle flash. The cannon builds the node; the motion makes a slot the first time a step
// needs it and forgets every slot when the node is rebuilt.
#include "data/CannonTypes.h"
#include "engine/base/Types.h"

namespace eng {
class Node;
class Sprite;
}

// The pieces of the cannon node that the motion moves.
class CannonPieces {
public:
    virtual eng::Sprite* barrel() const = 0;
    virtual eng::Sprite* pedestal() const = 0;
    // The node the barrel, the platform and the level buttons stand on.
    virtual eng::Node* barrelBase() const = 0;

protected:
    ~CannonPieces() = default;
};

class CannonMotion {
public:
    // Effect-slot count; slot 6 of the energy cannons is their gauge's surface line.
    static constexpr int kSlots = 11;
    // The armed mark on the barrel (the sakura cannon's petals).
    static constexpr int kMarkTag = 100;
    // The speed wrappers of the idle plays that a recoil speeds up.
    static constexpr int kIdleSpeedTag = 888;

    explicit CannonMotion(const CannonPieces& pieces) : pieces_(pieces) {}

    // Plays the steps for an item level. Steps that make slots need the barrel: without it none runs.
    void play(const CannonSteps& steps, int itemLevel);
    // The cannon node was rebuilt: its slots went with it.
    void forgetSlots();
    // Slot 1..kSlots, or null.
    eng::Sprite* slot(int n) const { return n >= 1 && n <= kSlots ? slots_[n - 1] : nullptr; }
    // Slot n: the sprite, made with `picture` on `parent` at z and `at` the first time.
    eng::Sprite* ensureSlot(int n, const char* picture, eng::Node* parent, int z, const eng::Vec2& at);
    // The speed of every slot's idle play.
    void setIdleSpeed(float speed);
    // The normal barrel's muzzle flash of one shot (two or three barrels), for 0.2 s.
    void muzzleFlash(bool threeBarrels);

private:
    eng::Sprite* pieceOf(const CannonStep& step);
    eng::Vec2 placeOf(const CannonStep& step, eng::Node* parent) const;
    eng::Node* parentOf(const CannonStep& step) const;
    void run(const CannonStep& step, eng::Sprite* piece);

    const CannonPieces& pieces_;
    eng::Sprite* slots_[kSlots] = {}; // slot n at index n - 1
};
