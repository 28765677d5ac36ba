/*
 * Evaluates two closed formulas as swim paths, both finished by the same turn and shift. Each
 * create goes through initTurned, which loads the row of its own kind, and deletes the half-built
 * object when there is none. curvePoint then needs just the stored coefficients, the duration and
 * the time, and changes no state.
 */
#include "fishing/fish/WoniuMT.h"

#include "data/SwimLine2Config.h"

#include <cmath>

bool WoniuMT::initTurned(float duration, int lineId, bool flip, int kind, const char* motion) {
    initCurve(duration, lineId, flip);
    const SwimLine2Config* row = rowOf(lineId, kind, motion);
    if (!row) return false;
    coe0_ = row->coe0;
    coe1_ = row->coe1;
    // The angle is in radians; its cosine and sine are kept so that curvePoint need not recompute
    // them.
    cosA_ = std::cos(row->coe2);
    sinA_ = std::sin(row->coe2);
    coe3_ = row->coe3;
    coe4_ = row->coe4;
    return true;
}

WoniuMT* WoniuMT::create(float duration, int lineId, bool flip) {
    auto* m = new WoniuMT();
    if (!m->initTurned(duration, lineId, flip, 4, "WoniuMT")) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

// Looks the row up again instead of copying the coefficients, so a clone can be null too.
WoniuMT* WoniuMT::clone() const { return create(duration_, lineId_, flip_); }

eng::Vec2 WoniuMT::curvePoint(float T, float t) {
    // θ runs from 2π down to 0; a motion without duration is at its end at once.
    const float theta = duration_ > 0 ? static_cast<float>(static_cast<double>(T) *
                                                               (-6.283185307179586 / static_cast<double>(duration_)) +
                                                           static_cast<double>(6.2831855f))
                                      : static_cast<float>(6.283185307179586 * (1.0 - static_cast<double>(t)));
    float px, py;
    // Reached exactly with no duration and t = 1; the general formula would divide 0 by 0 there.
    if (theta == 0) {
        // The limits of sin θ cos θ / θ and sin² θ / θ at θ = 0.
        px = 1000.0f + 500.0f + coe0_;
        py = coe1_;
    } else {
        const float s = std::sin(theta), c = std::cos(theta);
        px = 1000.0f * s * c / theta + 500.0f + coe0_;
        py = 1000.0f * s * s / theta + coe1_;
    }
    return turnAndMove(px, py, cosA_, sinA_, coe3_, coe4_);
}

DKEYXMT* DKEYXMT::create(float duration, int lineId, bool flip) {
    auto* m = new DKEYXMT();
    if (!m->initTurned(duration, lineId, flip, 5, "DKEYXMT")) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

DKEYXMT* DKEYXMT::clone() const { return create(duration_, lineId_, flip_); }

eng::Vec2 DKEYXMT::curvePoint(float T, float t) {
    // u covers 122.522 / 40 ≈ 3.063 radians from here whatever the duration, so it ends near
    // 2.356.
    const float u0 = -0.70685834f;
    float u;
    if (duration_ > 0) {
        const float rate = static_cast<float>(122.52211349000193 / (40.0 * static_cast<double>(duration_)));
        u = T * rate + u0;
    } else {
        u = t * static_cast<float>(122.52211349000193 / 40.0) + u0;
    }
    const float p = std::tan(u);
    const float q = 1.0f + p * p * p;
    const float px = 300.0f * p / q + 500.0f + coe0_;
    const float py = 300.0f * p * p / q + 350.0f + coe1_;
    return turnAndMove(px, py, cosA_, sinA_, coe3_, coe4_);
}
