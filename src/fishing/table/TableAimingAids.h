#pragma once
// What helps me aim and fire at the table: the pulsing arrow over my cannon when the table opens,
// the sight that marks the point an item or a release waits for, and the auto-fire switch with
// the ring that turns in its button while auto-fire runs.
#include "engine/base/Types.h"

namespace eng {
class MenuItemSprite;
class Node;
class Sprite;
}
class CannonSprite;

// What the auto-fire switch and the sight use of the table.
class TableAimingAidsHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;
    virtual bool getIsAutoShotting() const = 0;
    virtual void setIsAutoShotting(bool on) = 0;
    virtual void setIsAutoShotStats(bool on) = 0;
    virtual int getRoomType() const = 0;
    virtual CannonSprite* getMyCannon() const = 0;
    virtual eng::MenuItemSprite* getTuoguanBtn() const = 0;

protected:
    ~TableAimingAidsHost() = default;
};

class TableAimingAids {
public:
    explicit TableAimingAids(TableAimingAidsHost& table) : table_(table) {}
    // Builds the sight on the table (z-order 7) and the ring in the auto-fire button, both hidden.
    void build(float W, float H);

    // The pulsing arrow over my cannon (5 s, 2 s in room type 22).
    void pointMyCannon();
    // The sight pulses, centred or at the last sight point, or shrinks away.
    void showSight(bool show, bool centred);
    // While the sight shows a touch only moves it (true).
    bool moveSight(const eng::Vec2& p);
    // The auto-fire button: VIP players switch auto-fire on or off, the others get the VIP panel.
    void switchAutoFire();
    // Switches auto-fire off while its button shows.
    void stopAutoFire();

    eng::Sprite* getSeatArrow() const { return seatArrow; }
    eng::Sprite* getSightingIcon() const { return SightingIcon; }
    eng::Vec2 getSightPoint() const { return sightPoint; }
    eng::Sprite* getTuoguanCircleS() const { return TuoguanCircleS; }

private:
    // The auto-fire button's pictures and ring for auto-fire on or off.
    void showAutoFire(bool on);

    TableAimingAidsHost& table_;
    eng::Sprite* seatArrow = nullptr;
    eng::Sprite* SightingIcon = nullptr;
    eng::Sprite* TuoguanCircleS = nullptr;
    eng::Vec2 sightPoint;
    eng::Vec2 savedSightPoint;
};
