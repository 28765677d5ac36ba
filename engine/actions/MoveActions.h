#pragma once
// Position actions: MoveBy/MoveTo, JumpBy/JumpTo, BezierBy/BezierTo.
//
// They stack: each one applies only its own change since its last update, on top of wherever
// other actions (or game code) put the node meanwhile. A move-by run on a node that follows a
// Bézier path shifts the whole path.
#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// Common part of the stackable position actions: the path is an offset from the start point.
class PositionAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;

protected:
    // Moves the target to start + offset, keeping what others moved since the last update.
    void applyOffset(const Vec2& offset);

    Vec2 startPosition_;
    Vec2 previousPosition_;
};

class MoveBy : public PositionAction {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    const char* typeName() const override { return "MoveBy"; }

protected:
    Vec2 delta_;
};

// Moves to an absolute position; the way is fixed when the action starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    const char* typeName() const override { return "MoveTo"; }

private:
    Vec2 endPosition_;
};

// `jumps` parabolic hops of `height` while moving by `delta`.
class JumpBy : public PositionAction {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    const char* typeName() const override { return "JumpBy"; }

protected:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    const char* typeName() const override { return "JumpTo"; }

private:
    Vec2 endPosition_;
};

// A cubic Bézier curve: from the start through the two control points to the end.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// The points of the config are relative to the start position.
class BezierBy : public PositionAction {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    const char* typeName() const override { return "BezierBy"; }

    // The point of a cubic Bézier curve from (0, 0) at progress t.
    static Vec2 pointAt(const BezierConfig& relative, float t);

protected:
    BezierConfig config_;
};

// The points of the config are absolute; they are made relative when the action starts.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    const char* typeName() const override { return "BezierTo"; }

private:
    BezierConfig absolute_;
};

} // namespace eng
