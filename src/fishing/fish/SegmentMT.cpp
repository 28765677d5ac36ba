/*
 * Moves a node along a straight segment at constant speed, and joins such segments and the turns
 * between them into a path read from a configuration row. Each update derives the offset from the
 * segment's start anew, so steps of uneven length add up no error.
 */
#include "fishing/fish/SegmentMT.h"

#include "data/SwimLine2Config.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "fishing/fish/FishTableDelegate.h"

#include <cmath>

SegmentMT* SegmentMT::create(float duration, const eng::Vec2& from, const eng::Vec2& to, float travelTime) {
    auto* m = new SegmentMT();
    m->initWithDuration(duration);
    m->from_ = from;
    m->to_ = to;
    m->travel_ = travelTime;
    // A segment without travel time is covered at once: the node stands on its to-point.
    m->velocity_ = travelTime > 0 ? (to - from) / travelTime : eng::Vec2::ZERO;
    m->autorelease();
    return m;
}

SegmentMT* SegmentMT::clone() const { return create(duration_, from_, to_, travel_); }

void SegmentMT::startWithTarget(eng::Node* target) {
    // The node has to stand on the start point before the base class starts with it.
    target->setPosition(from_);
    CarriedMotion::startWithTarget(target);
}

void SegmentMT::update(float t) {
    if (!target_) return;
    carry();
    const eng::Vec2 offset = travel_ > 0 ? velocity_ * elapsedOf(t) : to_ - from_;
    placeAt(offset, true);
}

eng::Sequence* SegmentMT::getMulSegmentMT(int lineId, const eng::Vec2& startPosition) {
    const SwimLine2Config* row = SwimLine2List::getCfgById(lineId);
    if (!row || row->lineType != 3) {
        eng::log("SegmentMT: no segment line %d", lineId);
        return nullptr;
    }
    const std::vector<float>& cc = row->changeConfig;
    const int count = row->changeVCount;
    // Each point takes four numbers, of which x, y and seconds are read here; 3 points need at
    // least 12.
    if (count < 1 || cc.size() < static_cast<size_t>(4 * count)) {
        eng::log("SegmentMT: segment line %d has %d numbers for %d points", lineId, static_cast<int>(cc.size()), count);
        return nullptr;
    }
    auto raw = [&](int i) { return eng::Vec2(cc[4 * i], cc[4 * i + 1]); };
    auto point = [&](int i) { return FishTableDelegate::changePosBySide(raw(i)); };
    auto seconds = [&](int i) { return cc[4 * i + 2]; };

    eng::Vector<eng::FiniteTimeAction*> pieces;
    // The start position is used as given, while the configured points are mirrored on a turned
    // table.
    pieces.pushBack(create(seconds(0), startPosition, point(0), seconds(0)));
    for (int i = 1; i < count; ++i) {
        // A difference of two points is only negated on a turned table, which matches the mirrored
        // points: the screen size cancels out.
        const eng::Vec2 dir = FishTableDelegate::vec2FromLine2ToClient(raw(i) - raw(i - 1));
        // The angle is measured from the y axis toward x: (0, 1) gives 0 and (1, 0) about 90.
        const float angle = static_cast<float>(std::atan2(static_cast<double>(dir.x), static_cast<double>(dir.y)) /
                                               3.14 * 180.0);
        // The turn is a step of its own, so 3 points of 2 s each make a path of 7 s.
        pieces.pushBack(eng::RotateTo::create(0.5f, angle));
        pieces.pushBack(create(seconds(i), point(i - 1), point(i), seconds(i)));
    }
    return eng::Sequence::create(pieces);
}
