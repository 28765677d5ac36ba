/*
 * Computes the points of two polar curves from the coefficients of a swim-line row. Both classes
 * load their row through initPolar when they are made, and the base class then asks curvePoint for
 * an offset on every update.
 */
#include "fishing/fish/ButterflyMT.h"

#include "data/SwimLine2Config.h"

#include <cmath>

bool ButterflyMT::initPolar(float duration, int lineId, bool flip, int kind, const char* motion, float scaleFactor) {
    initCurve(duration, lineId, flip);
    const SwimLine2Config* row = rowOf(lineId, kind, motion);
    if (!row) return false;
    rate_ = row->coe0;
    phase_ = row->coe1;
    offX_ = row->coe2;
    offY_ = row->coe3;
    // The row's angle is fixed, so its cosine and sine are taken once here and not on every
    // update.
    cosA_ = std::cos(row->coe4);
    sinA_ = std::sin(row->coe4);
    moveX_ = row->coe5;
    moveY_ = row->coe6;
    scale_ = scaleFactor * row->x0;
    return true;
}

ButterflyMT* ButterflyMT::create(float duration, int lineId, bool flip) {
    auto* m = new ButterflyMT();
    // A missing or unfit row fails before autorelease, so the object can be deleted directly.
    if (!m->initPolar(duration, lineId, flip, 12, "ButterflyMT", 1.0f)) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

ButterflyMT* ButterflyMT::clone() const { return create(duration_, lineId_, flip_); }

eng::Vec2 ButterflyMT::curvePoint(float T, float) {
    const float theta = rate_ * T + phase_;
    // At theta 0 this is e - 2, about 0.718, which puts the point at (offX_, 0.718 * scale_ +
    // offY_) before the turn. The exponent 5 is a whole number, so pow also accepts a negative
    // sine.
    const double rho = std::exp(static_cast<double>(std::cos(theta))) -
                       2.0 * static_cast<double>(std::cos(4.0f * theta)) -
                       static_cast<double>(std::pow(std::sin(theta / 12.0f), 5.0f));
    const float px = static_cast<float>(static_cast<double>(scale_) * std::sin(theta) * rho) + offX_;
    const float py = static_cast<float>(static_cast<double>(scale_) * std::cos(theta) * rho) + offY_;
    return turnAndMove(px, py, cosA_, sinA_, moveX_, moveY_);
}

HandMT* HandMT::create(float duration, int lineId, bool flip) {
    auto* m = new HandMT();
    if (!m->initPolar(duration, lineId, flip, 13, "HandMT", 5.0f)) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

HandMT* HandMT::clone() const { return create(duration_, lineId_, flip_); }

eng::Vec2 HandMT::curvePoint(float, float t) {
    // u runs from 0.1 upward, so the division by u is safe.
    const float u = static_cast<float>(static_cast<double>(t / 1800.0f * duration_) + 0.1);
    const float alpha = rate_ * u + phase_;
    // The wave swings between 5 - 15u and 5 + 15u: at u = 0.1 it lies between 3.5 and 6.5, so rho
    // lies between 35 and 65 times scale_.
    const float wave = static_cast<float>(static_cast<double>(u) * std::sin(static_cast<double>(9000.0f * u)) * 15.0 +
                                          5.0);
    const float rho = wave * scale_ / u;
    const float px = rho * std::cos(alpha) + offX_;
    const float py = rho * std::sin(alpha) + offY_;
    return turnAndMove(px, py, cosA_, sinA_, moveX_, moveY_);
}
