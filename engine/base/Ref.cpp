/*
 * Defers releases through one process-wide pool: autorelease queues an object, and clear drops one
 * reference per entry.
 */
#include "engine/base/Ref.h"

#include <algorithm>

namespace eng {

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::current()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::current() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
    if (clearing_) return;
    clearing_ = true;
    std::vector<Ref*> releasing;
    // Swapped out first: a destructor run by the loop may append to objects_, which would
    // invalidate its iterators.
    releasing.swap(objects_);
    for (Ref* obj : releasing) obj->release();
    clearing_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace eng
