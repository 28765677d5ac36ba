#pragma once
// Instant actions that flip a sprite's picture (any other target is left alone).
#include "engine/actions/Action.h"

namespace eng {

class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    void update(float t) override;
    FlipX* clone() const override;
    FlipX* reverse() const override;
    const char* typeName() const override { return "FlipX"; }

private:
    bool flipped_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    void update(float t) override;
    FlipY* clone() const override;
    FlipY* reverse() const override;
    const char* typeName() const override { return "FlipY"; }

private:
    bool flipped_ = false;
};

} // namespace eng
