/*
 * Moves a node along a path given by two text formulas, parsed once and evaluated on each update.
 * Both parsers read their variable straight from one member, so setting that member and then
 * evaluating is the whole protocol. An evaluation that fails marks the motion as broken; the
 * update then ends the path instead of placing the node, and later updates do nothing. The second
 * kind reuses all of this and changes only the time fed in and the point that comes out.
 */
#include "fishing/fish/SelfMupMT.h"

#include "data/SwimLine2Config.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/fish/FishTableDelegate.h"

#include <muParser.h>

#include <cmath>

namespace {
unsigned long long g_evaluations = 0;

// The parser keeps the address of `variable`, not its value, so that double must stay in place for
// as long as the parser is used.
std::unique_ptr<mu::Parser> makeParser(const std::string& formula, double* variable) {
    auto parser = std::make_unique<mu::Parser>();
    parser->DefineVar("paramT", variable);
    parser->SetExpr(formula);
    // Parsing happens on the first evaluation: do it now, so that a bad formula shows at once.
    parser->Eval();
    return parser;
}
} // namespace

SelfMupMT::SelfMupMT() = default;
SelfMupMT::~SelfMupMT() = default;

unsigned long long SelfMupMT::evaluations() { return g_evaluations; }

bool SelfMupMT::initFormulas(float duration, int lineId, bool flip, int kind, const char* motion) {
    initCurve(duration, lineId, flip);
    const SwimLine2Config* row = rowOf(lineId, kind, motion);
    if (!row) return false;
    try {
        // Set before the parsers are made, because makeParser evaluates each formula once at this
        // value.
        paramT_ = 0;
        xParser_ = makeParser(row->coe0Text, &paramT_);
        yParser_ = makeParser(row->coe1Text, &paramT_);
    } catch (const mu::Parser::exception_type& e) {
        eng::log("%s: curve line %d has a bad formula: %s", motion, lineId, e.GetMsg().c_str());
        xParser_.reset();
        yParser_.reset();
        return false;
    }
    return true;
}

SelfMupMT* SelfMupMT::create(float duration, int lineId, bool flip) {
    auto* m = new SelfMupMT();
    if (!m->initFormulas(duration, lineId, flip, 9, "SelfMupMT")) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

SelfMupMT* SelfMupMT::clone() const { return create(duration_, lineId_, flip_); }

// x and y may already be written when this returns false, so callers must not use them then.
bool SelfMupMT::evaluate(double p, double& x, double& y) {
    try {
        paramT_ = p;
        x = xParser_->Eval();
        y = yParser_->Eval();
        g_evaluations += 2;
    } catch (const mu::Parser::exception_type& e) {
        eng::log("SelfMupMT: curve line %d: %s", lineId_, e.GetMsg().c_str());
        return false;
    }
    // The float checks matter on their own: 1e39 is finite as a double but does not fit the float
    // the position is stored in.
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(static_cast<float>(x)) &&
           std::isfinite(static_cast<float>(y));
}

void SelfMupMT::abandon() {
    broken_ = true;
    eng::Node* node = target_;
    if (auto* fish = dynamic_cast<FishSprite*>(node)) {
        eng::log("SelfMupMT: curve line %d left the screen's numbers; fish %d removed", lineId_, fish->getFishID());
        fish->removeSelf(0);
    }
}

void SelfMupMT::update(float t) {
    if (broken_ || !target_) return;
    const float T = elapsedOf(t);
    carry();
    const eng::Vec2 p = curvePoint(T, t);
    // curvePoint reports failure through broken_, and its zero point is only a filler. Testing the
    // flag before placeAt keeps the node from jumping to that point.
    if (broken_) {
        abandon();
        return;
    }
    placeAt(FishTableDelegate::vec2FromLine2ToClient(flip_ ? eng::Vec2(p.y, p.x) : p), true);
}

eng::Vec2 SelfMupMT::curvePoint(float T, float) {
    double x = 0, y = 0;
    if (!evaluate(static_cast<double>(T), x, y)) {
        broken_ = true;
        return eng::Vec2::ZERO;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

SelfMupWithRTtMT* SelfMupWithRTtMT::create(float duration, int lineId) {
    auto* m = new SelfMupWithRTtMT();
    if (!m->initFormulas(duration, lineId, false, 10, "SelfMupWithRTtMT")) {
        delete m;
        return nullptr;
    }
    const SwimLine2Config* row = SwimLine2List::getCfgById(lineId);
    // This kind gives the row's numeric fields other meanings: coe6 is an angle in radians, and x0
    // and vx0 are the final move, not a start and a speed.
    m->timeScale_ = row->coe2;
    m->timeOffset_ = row->coe3;
    m->shiftX_ = row->coe4;
    m->shiftY_ = row->coe5;
    m->cosA_ = std::cos(row->coe6);
    m->sinA_ = std::sin(row->coe6);
    m->moveX_ = row->x0;
    m->moveY_ = row->vx0;
    m->autorelease();
    return m;
}

SelfMupWithRTtMT* SelfMupWithRTtMT::clone() const { return create(duration_, lineId_); }

eng::Vec2 SelfMupWithRTtMT::curvePoint(float T, float) {
    // With scale 2 and offset 1, T = 3 evaluates the formulas at paramT = 7.
    const double p = static_cast<double>(timeScale_) * static_cast<double>(T) + static_cast<double>(timeOffset_);
    double x = 0, y = 0;
    if (!evaluate(p, x, y)) {
        broken_ = true;
        return eng::Vec2::ZERO;
    }
    // The shift comes before the turn, so it is turned along with the point; the move is handed
    // over separately.
    const float X = static_cast<float>(x) + shiftX_;
    const float Y = static_cast<float>(y) + shiftY_;
    return turnAndMove(X, Y, cosA_, sinA_, moveX_, moveY_);
}
