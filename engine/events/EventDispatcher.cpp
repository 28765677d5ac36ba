#include "engine/events/EventDispatcher.h"

namespace eng {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::removeEventListenersForTarget(Node*, bool) {}

} // namespace eng
