/*
 * Looks up the row of a swim line and turns each curve point into a position and heading for the
 * node. update fixes the order: carry, curve point, flip, table conversion, placing, then the
 * afterPlace hook.
 */
#include "fishing/fish/CurveMotion.h"

#include "data/SwimLine2Config.h"
#include "engine/base/Log.h"
#include "fishing/fish/FishTableDelegate.h"

bool CurveMotion::initCurve(float duration, int lineId, bool flip) {
    lineId_ = lineId;
    flip_ = flip;
    return initWithDuration(duration);
}

const SwimLine2Config* CurveMotion::rowOf(int lineId, int kind, const char* motion) {
    const SwimLine2Config* row = SwimLine2List::getCfgById(lineId);
    if (!row) {
        eng::log("%s: no curve line %d", motion, lineId);
        return nullptr;
    }
    if (kind != 0 && row->lineType != kind) {
        eng::log("%s: curve line %d is of kind %d", motion, lineId, row->lineType);
        return nullptr;
    }
    return row;
}

void CurveMotion::update(float t) {
    if (!target_) return;
    const float T = elapsedOf(t);
    carry();
    eng::Vec2 p = curvePoint(T, t);
    // The swap works on the raw curve point, before the table conversion: (3, 5) becomes (5, 3).
    if (flip_) p = eng::Vec2(p.y, p.x);
    placeAt(FishTableDelegate::vec2FromLine2ToClient(p), true);
    afterPlace(T);
}
