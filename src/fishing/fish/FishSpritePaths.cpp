// The swim paths of a fish: configured swim lines, server-given Bézier paths and curve lines, the
// crab walk, and the speed operations on the path wrapper and the body animation.
#include "fishing/fish/FishSprite.h"

#include "data/SwimActionConfig.h"
#include "data/SwimLine2Config.h"
#include "data/SwimLineConfig.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "fishing/fish/ButterflyMT.h"
#include "fishing/fish/CircleMove.h"
#include "fishing/fish/FishTableDelegate.h"
#include "fishing/fish/RotateMoveTo.h"
#include "fishing/fish/SegmentMT.h"
#include "fishing/fish/SelfDefMT.h"
#include "fishing/fish/SelfMupMT.h"
#include "fishing/fish/SnakeMT.h"
#include "fishing/fish/SwimFish.h"
#include "fishing/fish/UniformAcceMT.h"
#include "fishing/fish/VerticalUAMT.h"
#include "fishing/fish/WoniuMT.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Divides in double and narrows at the end, so large millisecond values lose as little precision
// as possible.
float secondsOf(int64_t ms) { return static_cast<float>(static_cast<double>(ms) / 1000.0); }

// A null `first` stands for an empty path, so a loop can append actions without treating the first
// one separately.
eng::ActionInterval* then(eng::ActionInterval* first, eng::ActionInterval* next) {
    return first ? eng::Sequence::create(first, next) : next;
}

// `action` repeated: -1 for ever, above 1 that many times, otherwise once.
eng::ActionInterval* repeated(eng::ActionInterval* action, int times) {
    if (times == -1) return eng::RepeatForever::create(action);
    if (times > 1) return eng::Repeat::create(action, static_cast<unsigned>(times));
    return action;
}

// The tag is what lets pathOf and the ice hits find the path later. A path run without this
// wrapper could not be slowed, stopped or restored by them.
eng::Speed* pathWrapper(eng::ActionInterval* path) {
    eng::Speed* wrapper = eng::Speed::create(path, 1.0f);
    wrapper->setTag(FishSprite::kPathTag);
    return wrapper;
}

// Null when no path is running under the tag, which callers must check.
eng::Speed* pathOf(const eng::Node* fish) {
    return dynamic_cast<eng::Speed*>(fish->getActionByTag(FishSprite::kPathTag));
}

} // namespace

void FishSprite::runPath(eng::FiniteTimeAction* path) {
    // Speed can wrap an interval action only, so a null or another kind of action is ignored and
    // the fish stays where it is.
    if (auto* interval = dynamic_cast<eng::ActionInterval*>(path)) runAction(pathWrapper(interval));
}

// --- configured swim lines -----------------------------------------------------------------------

void FishSprite::swimAsLineCfg(int lineId, int repeat, int startMs, int nowMs) {
    FishTableDelegate* table = FishTableDelegate::getOpenTable();
    if (!table) return;
    // The list is refilled by the next lookup: keep a copy.
    const std::vector<SwimLineConfig*> rows = SwimLineList::getConfigByLineId(lineId);
    if (rows.empty()) return;

    // Positive while the start still lies ahead, negative when the fish joins late. Widened before
    // the subtraction so that it cannot overflow int.
    const int64_t lead = static_cast<int64_t>(startMs) - nowMs;
    const eng::Vec2 spawn = getPosition();
    float longest = 0;

    for (const SwimLineConfig* row : rows) {
        // `elapsed` is the row's time, in milliseconds, at which the current action begins, and
        // `base` the place where it begins. Both advance for skipped actions too.
        int64_t elapsed = 0;
        eng::ActionInterval* path = nullptr;
        eng::Vec2 base = spawn;
        for (int actionId : row->swimActions) {
            const SwimActionConfig* act = SwimActionList::getSwimActionConfigById(actionId);
            if (!act) continue;
            const int kind = act->actionType;
            const int64_t swim = act->swimTime;
            // A rotation repeated 9999 times or more counts as endless background motion and adds
            // no time, so it does not put off the actions after it or the fish's removal.
            const int64_t span = (kind == 2 && act->repeatTime >= 9999) ? 0
                                                                        : static_cast<int64_t>(act->repeatTime) * swim;
            const int64_t end = elapsed + span;
            const eng::Vec2 p1(static_cast<float>(table->widthFromConfigToClient(act->p1_x)),
                               static_cast<float>(table->heightFromConfigToClient(act->p1_y)));

            // Skips actions already over. With lead -3000 and a first action of 2000 ms, 2000 -
            // 3000 is below zero. A second one of 4000 ms ends at 6000 and is built, late by 1000
            // ms, with part 0.25 and 3 s left.
            if (end + lead > 0) {
                int64_t late = elapsed + lead < 0 ? -(elapsed + lead) : 0;
                int times = act->repeatTime;
                // Late beyond the first run of a repeated action: the runs already over are
                // skipped and the current one starts part-way.
                if (swim > 0 && late >= swim && times != 1) {
                    // For 5 runs of 1000 ms and 2300 ms late, two runs are over, the third starts
                    // 300 ms in, and three runs remain. The division must come before `late` is
                    // reduced.
                    const int64_t over = late / swim;
                    late %= swim;
                    if (times > 1) times = static_cast<int>(times - over);
                }
                // An action without duration has no part-way point, and the check avoids dividing
                // by zero.
                const double part = swim > 0 ? static_cast<double>(late) / static_cast<double>(swim) : 0.0;
                const float rest = secondsOf(swim - late);
                eng::ActionInterval* built = nullptr;
                switch (kind) {
                case 1:
                    // Puts a late fish where it would be by now: a quarter through a move of (400,
                    // 0) it starts 100 points along, and the rest of the time takes it to the same
                    // end point.
                    if (late > 0) setPosition(base + p1 * static_cast<float>(part));
                    // A move without displacement serves as a pause.
                    built = (p1.x == 0 && p1.y == 0) ? static_cast<eng::ActionInterval*>(eng::DelayTime::create(rest))
                                                     : RotateMoveTo::create(rest, base + p1);
                    break;
                case 2: {
                    // Here p1_x is an angle in degrees and is used unconverted. For 360 at part
                    // 0.25 the fish is set to 90 and turns the remaining 270.
                    const float turned = static_cast<float>(part * act->p1_x);
                    if (late > 0) setRotation(turned);
                    built = eng::RotateBy::create(rest, act->p1_x - turned);
                    break;
                }
                case 3: {
                    eng::BezierConfig bezier;
                    // The control points and the end are offsets from `base`, as in kind 1.
                    bezier.controlPoint_1 = base + p1;
                    bezier.controlPoint_2 = base +
                                            eng::Vec2(static_cast<float>(table->widthFromConfigToClient(act->p2_x)),
                                                      static_cast<float>(table->heightFromConfigToClient(act->p2_y)));
                    bezier.endPosition = base +
                                         eng::Vec2(static_cast<float>(table->widthFromConfigToClient(act->p3_x)),
                                                   static_cast<float>(table->heightFromConfigToClient(act->p3_y)));
                    built = RotateBezierTo::create(secondsOf(swim), bezier);
                    break;
                }
                case 4: {
                    // The centre is a point on the table in server units, not an offset from
                    // `base`, so it is converted differently from the other points and nothing is
                    // added to it.
                    const eng::Vec2 centre(static_cast<float>(table->widthFromServerToClient(act->p1_x)),
                                           static_cast<float>(table->heightFromServerToClient(act->p1_y)));
                    const float turned = static_cast<float>(part * act->p2_x);
                    if (late > 0) {
                        // Moves a late fish along the circle by the angle already covered.
                        // rotateByAngle takes radians, while the configuration holds degrees.
                        setPosition(base.rotateByAngle(centre, static_cast<float>(turned * M_PI / 180.0)));
                    }
                    built = RotateCircleMove::create(rest, centre, 0, act->p2_x - turned);
                    break;
                }
                default: break;
                }
                if (built) path = then(path, repeated(built, times));
            }

            // Where the next action of the row begins.
            switch (kind) {
            // Runs for skipped actions as well: later actions build on `base` and would otherwise
            // start from the wrong place. Rotations leave it unchanged.
            case 1: base += p1; break;
            case 3:
                base += eng::Vec2(static_cast<float>(table->widthFromConfigToClient(act->p3_x)),
                                  static_cast<float>(table->heightFromConfigToClient(act->p3_y)));
                break;
            case 4: {
                const eng::Vec2 centre(static_cast<float>(table->widthFromServerToClient(act->p1_x)),
                                       static_cast<float>(table->heightFromServerToClient(act->p1_y)));
                // The full angle, not the remaining one, since this is the place after the action
                // has ended.
                base = base.rotateByAngle(centre, static_cast<float>(act->p2_x * M_PI / 180.0));
                break;
            }
            default: break;
            }
            elapsed = end;
        }

        if (path) {
            // The row's own delay is added before the repeat and so recurs in every round, while
            // the wait for the common start is added after it and happens once.
            if (row->startTime > 0)
                path = eng::Sequence::create(eng::DelayTime::create(secondsOf(row->startTime)), path);
            path = repeated(path, repeat);
            if (lead > 0) path = eng::Sequence::create(eng::DelayTime::create(secondsOf(lead)), path);
            runPath(path);
        }
        // The rows run side by side, so the longest one, its start delay included, decides how
        // long a round lasts.
        longest = std::max(longest, secondsOf(row->startTime + elapsed));
    }

    const float total = static_cast<float>(repeat) * longest;
    // With 2 rounds of 10 s and a lead of -5000 the fish is removed after 15 s. With -25000 its
    // time is already over and it is removed at once.
    if (total * 1000.0f + static_cast<float>(lead) > 0) {
        scheduleOnce(&FishSprite::removeSelf, total + secondsOf(lead));
    } else {
        removeSelf(0);
    }
}

// --- server paths --------------------------------------------------------------------------------

void FishSprite::swimByPosition(const eng::Vec2& p0, const eng::Vec2& p1, const eng::Vec2& p2, float duration,
                                float delay, int lineId) {
    if (body_) body_->runAction(eng::FadeIn::create(1.0f));
    // A function rather than a stored action, so that each path gets an instance of its own. The
    // same holds for `show`.
    auto remove = [] {
        return eng::CallFuncN::create([](eng::Node* n) {
            if (auto* fish = dynamic_cast<FishSprite*>(n)) fish->removeMySelf(n);
        });
    };
    auto show = [] {
        return eng::CallFuncN::create([](eng::Node* n) {
            if (auto* fish = dynamic_cast<FishSprite*>(n)) fish->showGoldNumL(n);
        });
    };
    const eng::Vec2 position = getPosition();

    if (lineId != 0) {
        const SwimLine2Config* row = SwimLine2List::getCfgById(lineId);
        if (!row) {
            eng::log("swimByPosition: fish %d has no curve line %d", fishId_, lineId);
            removeSelf(0);
            return;
        }
        // With a configured curve the points do not shape the path; p2.y merely tells whether the
        // curve is mirrored.
        const bool flip = p2.y != 0;
        eng::ActionInterval* motion = nullptr;
        bool known = true;
        switch (row->lineType) {
        case 1: motion = SelfDefMT::create(duration, lineId, flip); break;
        case 2: motion = OneChangeSpeedSDMT::create(duration, lineId, flip); break;
        // Takes neither the duration nor the flip: it is built from the line and the position
        // where the fish is now.
        case 3: motion = SegmentMT::getMulSegmentMT(lineId, position); break;
        case 4: motion = WoniuMT::create(duration, lineId, flip); break;
        case 5: motion = DKEYXMT::create(duration, lineId, flip); break;
        case 6: motion = SnakeMT::create(duration, flip); break;
        case 7: motion = TwoChangeSpeedSDMT::create(duration, lineId, flip); break;
        case 8: motion = ThreeChangeSpeedSDMT::create(duration, lineId, flip); break;
        case 9: motion = SelfMupMT::create(duration, lineId, flip); break;
        case 10: motion = SelfMupWithRTtMT::create(duration, lineId); break;
        case 11: motion = VerticalUAMT::create(duration, lineId, flip); break;
        case 12: motion = ButterflyMT::create(duration, lineId, flip); break;
        case 13: motion = HandMT::create(duration, lineId, flip); break;
        case 14:
            // This kind gets its two points and last parameter straight from the row's
            // coefficients instead of looking the line up by its id.
            motion = SegmentMT::create(duration, eng::Vec2(row->coe0, row->coe1), eng::Vec2(row->coe2, row->coe3),
                                       row->coe4);
            break;
        default: known = false; break;
        }
        if (!known) {
            // An unknown kind moves nothing and removes nothing; a delay still hides the fish.
            if (delay > 0) {
                setVisible(false);
                runPath(eng::Sequence::create(eng::DelayTime::create(delay), show()));
            }
            return;
        }
        if (!motion) {
            // A row that cannot make its motion counts as absent.
            removeSelf(0);
            return;
        }
        // The removal follows the motion inside the wrapped path, so a slowed fish is also removed
        // correspondingly later.
        eng::ActionInterval* path = eng::Sequence::create(motion, remove());
        if (delay > 0) {
            // Hidden at once, not when the path's first step runs, so that the fish does not
            // appear at its start point during the delay.
            setVisible(false);
            path = eng::Sequence::create(eng::DelayTime::create(delay), show(), path);
        }
        runPath(path);
        return;
    }

    if (isCrab()) {
        // The three points are the corners of the walk, each an offset from the start and not from
        // the corner before.
        const eng::Vec2 a = position + p0, b = position + p1, c = position + p2;
        auto angle = [](const eng::Vec2& v) {
            // Turns a direction into a node rotation, clockwise from straight up: up gives 0,
            // right 90, down 180 and left -90.
            return static_cast<float>(90.0 -
                                      std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)) * 180.0 / M_PI);
        };
        const float a0 = angle(a - position), aA = angle(b - a), aB = angle(c - b);
        eng::Vector<eng::FiniteTimeAction*> steps;
        steps.pushBack(getPangxieMove(position, a));
        // Turns at 45 degrees per second, so a corner of 90 degrees takes 2 s. Walking and turning
        // alternate, and `duration` plays no part, as the lengths of the legs set the time.
        steps.pushBack(eng::RotateTo::create(std::fabs(aA - a0) / 45.0f, aA));
        steps.pushBack(getPangxieMove(a, b));
        steps.pushBack(eng::RotateTo::create(std::fabs(aB - aA) / 45.0f, aB));
        steps.pushBack(getPangxieMove(b, c));
        steps.pushBack(remove());
        runPath(eng::Sequence::create(steps));
        return;
    }

    eng::BezierConfig bezier;
    bezier.controlPoint_1 = position + p0;
    bezier.controlPoint_2 = position + p1;
    bezier.endPosition = position + p2;
    eng::ActionInterval* path = eng::Sequence::create(RotateBezierTo::create(duration, bezier), remove());
    if (delay > 0) {
        setVisible(false);
        path = eng::Sequence::create(eng::DelayTime::create(delay), show(), path);
    }
    runPath(path);
}

// Walks one straight leg in a speed pattern chosen by its length: slow at both ends and, if there
// is room, fast between them. It returns a sequence, so the caller can line up several legs.
eng::Sequence* FishSprite::getPangxieMove(const eng::Vec2& from, const eng::Vec2& to) {
    const float L = from.distance(to);
    const eng::Vec2 D = to - from;
    eng::Vector<eng::FiniteTimeAction*> steps;
    // Must stay ahead of the divisions by L below.
    if (L <= 0) {
        // A leg of no length is walked at once.
        steps.pushBack(UniformAcceMT::create(0, to, eng::Vec2::ZERO));
        return eng::Sequence::create(steps);
    }
    const eng::Vec2 u = D * 50.0f / L; // 50 points per second along the leg
    const eng::Vec2 f = u * 6.0f;      // 300 points per second
    // Covers 50, 200, L - 500, 200 and 50 points, which add up to L. A leg of 800 has a middle
    // part of 300 points in 1 s and takes 5 s in all; at exactly 500 the middle part takes no
    // time.
    if (L >= 500) {
        steps.pushBack(UniformAcceMT::create(1, from + u, u));
        steps.pushBack(UniformAcceMT::create(1, from + u + D * 200.0f / L, u));
        steps.pushBack(UniformAcceMT::create((L - 500) / 300, from + D * (L - 250) / L, f));
        steps.pushBack(UniformAcceMT::create(1, from + D * (L - 250) / L + D * 200.0f / L, f));
        steps.pushBack(UniformAcceMT::create(1, to, u));
    } else if (L > 100) {
        // Too short for the full pattern, so the steady middle is dropped. For L = 300 tau is 0.5
        // s: 50 points in 1 s, 100 in 0.5 s up to the halfway point, 100 in 0.5 s and 50 in 1 s, 3
        // s in all. Above 100 tau is positive.
        const float tau = L / 400 - 0.25f;
        steps.pushBack(UniformAcceMT::create(1, from + u, u));
        steps.pushBack(UniformAcceMT::create(tau, from + D * 0.5f, u));
        steps.pushBack(UniformAcceMT::create(tau, to - D * 50.0f / L, f));
        steps.pushBack(UniformAcceMT::create(1, to, u));
    } else {
        // Short legs go at 50 points per second throughout: 80 points take 1.6 s.
        steps.pushBack(UniformAcceMT::create(L / 50, to, u));
    }
    return eng::Sequence::create(steps);
}

// --- speeds --------------------------------------------------------------------------------------

void FishSprite::setFishMoveSpeed(float speed) {
    // The body gets the plain value, not multiplied by its normal speed as in the ice hits.
    if (body_) body_->setSwimSpeed(speed);
    if (eng::Speed* path = pathOf(this)) path->setSpeed(speed);
}

void FishSprite::setSwimSpeed(float v) {
    // Changes the body animation alone and leaves the path as it is. The sign is dropped, so -2
    // and 2 give the same pace.
    if (body_) body_->setSwimSpeed(std::fabs(v) * body_->getSpeedFactor());
}

void FishSprite::stopByDPZD() {
    // For a call fish just the path stops, while its other actions and timers go on. Other fish
    // are paused as a whole node, timers included, so a pending removal waits too.
    if (isCallFish_) {
        if (eng::Speed* path = pathOf(this)) path->setSpeed(0);
    } else {
        pause();
    }
}

void FishSprite::resumeFromDPZD() {
    // Mirrors stopByDPZD and relies on isCallFish_ being the same as at the stop. The path goes
    // back to speed 1, not to a slowdown that was in force before.
    if (isCallFish_) {
        if (eng::Speed* path = pathOf(this)) path->setSpeed(1);
    } else {
        resume();
    }
}

// Ends the slowdown of both ice hits when their timer fires. The unused float is the elapsed time
// that the scheduler passes.
void FishSprite::setMoveSwimNormal(float) {
    if (body_) body_->setSwimSpeed(body_->getNormalSpeed());
    if (eng::Speed* path = pathOf(this)) path->setSpeed(1);
}
