/*
 * Hands elapsed seconds, progress times duration, to a `Driven` it holds by bare pointer; at
 * progress 1 or more finish() is called instead of drive().
 */
#include "engine/actions/DriveAction.h"

namespace eng {

DriveAction* DriveAction::create(Driven* driven) {
    auto* a = new DriveAction();
    a->driven_ = driven;
    a->initWithDuration(0);
    a->autorelease();
    return a;
}

void DriveAction::update(float t) {
    if (!driven_) return;
    if (t >= 1) {
        driven_->finish();
        return;
    }
    driven_->drive(t * duration_);
}

DriveAction* DriveAction::clone() const {
    DriveAction* a = create(driven_);
    a->initWithDuration(duration_);
    return a;
}

} // namespace eng
