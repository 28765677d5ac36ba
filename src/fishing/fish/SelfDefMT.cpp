/*
 * Moves a node along y = polynomial(s), where s plays the part of both x and the curve's
 * parameter. Creation copies the start values, the coefficients and the speed changes out of the
 * config row, so placing a point later needs no lookup. For a given time the code picks the piece
 * in force, integrates its speed and acceleration to get s, then evaluates the polynomial there.
 * The change-speed kinds share this path and differ in how many changes they demand of the row.
 */
#include "fishing/fish/SelfDefMT.h"

#include "data/SwimLine2Config.h"
#include "engine/base/Log.h"
#include "fishing/fish/FishSprite.h"

#include <cmath>

namespace {
// Shared tail of the create functions: a motion that failed to initialise is deleted before it
// reaches the autorelease pool, so callers get either null or an autoreleased object.
template <class M>
M* finish(M* m, bool ok) {
    if (!ok) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}
} // namespace

bool SelfDefMT::initSelfDef(float duration, int lineId, bool flip, int changes, const char* motion) {
    initCurve(duration, lineId, flip);
    const SwimLine2Config* row = rowOf(lineId, 0, motion);
    if (!row) return false;
    // Three numbers per change: two changes need at least 6 entries. Extra entries are ignored,
    // and the check has to come before the loop below indexes the list.
    if (row->changeConfig.size() < static_cast<size_t>(3 * changes)) {
        eng::log("%s: curve line %d needs %d change numbers, has %d", motion, lineId, 3 * changes,
                 static_cast<int>(row->changeConfig.size()));
        return false;
    }
    x0_ = row->x0;
    vx0_ = row->vx0;
    ax0_ = row->ax0;
    const float coe[7] = {row->coe0, row->coe1, row->coe2, row->coe3, row->coe4, row->coe5, row->coe6};
    for (int i = 0; i < 7; ++i) coe_[i] = coe[i];

    pieces_.clear();
    // s at the first change continues the starting motion; each later change continues the
    // piece before it.
    float from = 0, speed = vx0_, accel = ax0_, start = x0_;
    // Example: x0 = 0, vx0 = 100, ax0 = 0 and the change (2, 50, 10) give s = 2 * 100 = 200 at 2
    // seconds. Storing that as the piece's start keeps s continuous, though the speed jumps from
    // 100 to 50.
    for (int i = 0; i < changes; ++i) {
        const float t = row->changeConfig[3 * i];
        const float span = t - from;
        const float s = start + span * (speed + span * accel / 2);
        pieces_.push_back({t, row->changeConfig[3 * i + 1], row->changeConfig[3 * i + 2], s});
        from = t;
        speed = pieces_.back().speed;
        accel = pieces_.back().accel;
        start = s;
    }
    return true;
}

// The scan stops at the first piece that begins after T, so it relies on change times in ascending
// order. At exactly a change time the new piece is already in force.
int SelfDefMT::pieceAt(float T) const {
    int found = -1;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (T < pieces_[i].from) break;
        found = static_cast<int>(i);
    }
    return found;
}

float SelfDefMT::paramAt(float T) const {
    const int i = pieceAt(T);
    if (i < 0) return x0_ + T * (vx0_ + T * ax0_ / 2);
    const Piece& p = pieces_[static_cast<size_t>(i)];
    // With the piece (from 2, speed 50, accel 10, start 200), T = 4 gives 200 + 2 * (50 + 2 * 10 /
    // 2) = 320.
    const float dt = T - p.from;
    return p.start + dt * (p.speed + dt * p.accel / 2);
}

eng::Vec2 SelfDefMT::curvePoint(float T, float) {
    const float s = paramAt(T);
    // From the sixth power down; a zero coefficient adds nothing.
    float y = 0;
    for (int k = 6; k >= 3; --k) {
        if (coe_[k] != 0) y += coe_[k] * std::pow(s, static_cast<float>(k));
    }
    if (coe_[2] != 0) y += coe_[2] * (s * s);
    y += coe_[1] * s;
    y += coe_[0];
    return {s, y};
}

SelfDefMT* SelfDefMT::create(float duration, int lineId, bool flip) {
    auto* m = new SelfDefMT();
    return finish(m, m->initSelfDef(duration, lineId, flip, 0, "SelfDefMT"));
}

// The copy is built through create, so it reads the row again instead of copying the pieces.
SelfDefMT* SelfDefMT::clone() const { return create(duration_, lineId_, flip_); }

OneChangeSpeedSDMT* OneChangeSpeedSDMT::create(float duration, int lineId, bool flip) {
    auto* m = new OneChangeSpeedSDMT();
    return finish(m, m->initSelfDef(duration, lineId, flip, 1, "OneChangeSpeedSDMT"));
}

OneChangeSpeedSDMT* OneChangeSpeedSDMT::clone() const { return create(duration_, lineId_, flip_); }

void OneChangeSpeedSDMT::afterPlace(float T) {
    auto* fish = dynamic_cast<FishSprite*>(target_);
    if (!fish) return;
    const int i = pieceAt(T);
    // This kind holds exactly one piece, so an index that is not -1 can only mean pieces_[0]. A
    // speed of 150 gives the rate 0.5.
    const float v = i < 0 ? vx0_ + ax0_ * T : pieces_[0].speed + pieces_[0].accel * (T - pieces_[0].from);
    fish->setSwimSpeed(v / 300.0f);
}

TwoChangeSpeedSDMT* TwoChangeSpeedSDMT::create(float duration, int lineId, bool flip) {
    auto* m = new TwoChangeSpeedSDMT();
    return finish(m, m->initSelfDef(duration, lineId, flip, 2, "TwoChangeSpeedSDMT"));
}

TwoChangeSpeedSDMT* TwoChangeSpeedSDMT::clone() const { return create(duration_, lineId_, flip_); }

ThreeChangeSpeedSDMT* ThreeChangeSpeedSDMT::create(float duration, int lineId, bool flip) {
    auto* m = new ThreeChangeSpeedSDMT();
    return finish(m, m->initSelfDef(duration, lineId, flip, 3, "ThreeChangeSpeedSDMT"));
}

ThreeChangeSpeedSDMT* ThreeChangeSpeedSDMT::clone() const { return create(duration_, lineId_, flip_); }
