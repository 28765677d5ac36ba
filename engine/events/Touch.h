#pragma once
// One finger on the screen. Locations are in GL coordinates (design units, origin bottom-left,
// y up), the space every node's world transform ends in.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getID() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    // Where the touch was before its last move (the start location until it moves).
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    // The last move: location minus previous location.
    Vec2 getDelta() const { return location_ - previous_; }

    // A move: the current location becomes the previous one.
    void moveTo(const Vec2& location);
    // Starts the touch over at `location` (start, previous and current all there).
    void setTouchInfo(int id, const Vec2& location);

    Touch() = default;

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

} // namespace eng
