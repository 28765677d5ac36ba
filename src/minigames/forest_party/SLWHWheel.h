#pragma once
// The arithmetic of the forest-party wheel: where the ring puts its figures and arrows, and how far
// the pointer and the ring turn in one spin so that the winning figure and the pointer both end at
// the result's arrow.
//
// Arrow p is a fixed place of the dish at -90 - 15p degrees (0 at the bottom, counting clockwise);
// the pointer points at arrow p at rotation 15p - 180 (mod 360). Placements convert degrees to
// radians with pi taken as 3.14, as the dish's art was laid out.
#include <cmath>

#include "engine/base/Types.h"

namespace slwh {

struct SpinPlan {
    int r = 0; // the pointer's rotation, truncated
    int m = 0; // r mod 360, with the sign of r
    int g = 0; // 15p - m
    int d = 0; // how far past whole turns the ring turns, with the sign of the dividend
    // The pointer: -360 eased in over 2.5 s, then this turn over this time, then -360 eased out over 4 s.
    float pointerTurn() const { return static_cast<float>(g - 1620); }
    float pointerTurnSeconds() const { return 4.0f - static_cast<float>(g - 180) / 360.0f; }
    // The ring: -360 eased in over 3 s, then this circle move over this time, then -360 eased out
    // over 5 s, then a settling wait.
    float ringTurn() const { return -static_cast<float>(d + 1080); }
    float ringTurnSeconds() const { return 6.0f + static_cast<float>(d) / 180.0f; }
    float settleSeconds() const { return 2.6f - static_cast<float>(d) / 180.0f; }
};

// The spin that brings figure `figure` (now with figure `current` at the pointer) under arrow
// `arrow`, from the pointer's rotation. Both remainders keep the sign of the dividend.
inline SpinPlan planSpin(float pointerRotation, int arrow, int current, int figure) {
    SpinPlan s;
    s.r = static_cast<int>(pointerRotation);
    s.m = s.r % 360;
    s.g = 15 * arrow - s.m;
    s.d = (15 * (arrow + current - figure) + 180 - s.m) % 360;
    return s;
}

constexpr float kPi = 3.14f;
inline float radiansOf(float degrees) { return degrees * kPi / 180.0f; }

// The pointer's rotation when it points at `arrow` after a snapshot or a new betting round.
inline float restingPointer(int arrow) { return static_cast<float>(15 * arrow - 540); }
// The offset that puts figure `current` at the place of `arrow`.
inline float ringOffset(int arrow, int current) { return static_cast<float>(15 * (arrow - current)); }
// Figure k of the ring with that offset, round the ring centre.
inline eng::Vec2 figurePlace(const eng::Vec2& centre, int k, float offset) {
    const float a = radiansOf(-15.0f * static_cast<float>(k) - 90.0f - offset);
    return centre + eng::Vec2(245.0f * std::cos(a), 245.0f * std::sin(a));
}
// Arrow p and its rotation.
inline float arrowRotation(int p) { return 180.0f + 15.0f * static_cast<float>(p); }
inline eng::Vec2 arrowPlace(const eng::Vec2& centre, int p) {
    const float a = radiansOf(90.0f - arrowRotation(p));
    return centre + eng::Vec2(140.0f * std::cos(a), 140.0f * std::sin(a));
}

} // namespace slwh
