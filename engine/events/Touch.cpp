/*
 * Creates autoreleased touches and tracks their locations.
 */
#include "engine/events/Touch.h"

namespace eng {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch();
    touch->setTouchInfo(id, location);
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location) {
    // Saved before the overwrite: moving from x 2 to x 5 gives delta 3.
    previous_ = location_;
    location_ = location;
}

void Touch::setTouchInfo(int id, const Vec2& location) {
    id_ = id;
    location_ = previous_ = start_ = location;
}

} // namespace eng
