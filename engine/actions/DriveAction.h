#pragma once
// One action for a whole show that its node draws itself: each step hands the seconds since the
// show began to a `Driven`, and once the time is up it says so (the show then usually takes its
// node away). A show drawn this way needs no action per part or per phase, and its node can keep
// the action and run it again for the next show, as pooled nodes do (NodePool).
#include "engine/actions/Action.h"

namespace eng {

class Driven {
public:
    virtual void drive(float elapsed) = 0;
    virtual void finish() = 0;

protected:
    ~Driven() = default;
};

class DriveAction : public ActionInterval {
public:
    static DriveAction* create(Driven* driven);
    // Starts over with a new length (before it is run again).
    void restart(float duration) { initWithDuration(duration); }
    void update(float t) override;
    DriveAction* clone() const override;
    // The end of a show usually takes its node away.
    bool mayRemoveTarget() const override { return true; }
    const char* typeName() const override { return "DriveAction"; }

private:
    Driven* driven_ = nullptr;
};

} // namespace eng
