#pragma once
// The level-up panel (layer key 57).

namespace eng {
struct Vec2;
}

class LevelUpScreen {
public:
    // The level reached and the point beside the local cannon that the panel comes from.
    virtual void setLevel(int level, const eng::Vec2& from) = 0;

protected:
    ~LevelUpScreen() = default;
};
