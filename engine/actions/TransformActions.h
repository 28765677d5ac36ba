#pragma once
// Scale and rotation actions: ScaleTo/ScaleBy, RotateTo/RotateBy.
#include "engine/actions/Action.h"

namespace eng {

// Scales to absolute x and y factors.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override { return nullptr; }
    const char* typeName() const override { return "ScaleTo"; }

protected:
    float argX_ = 1, argY_ = 1;     // the scale (ScaleTo) or the factor (ScaleBy) asked for
    float startX_ = 1, startY_ = 1; // fixed when the action starts
    float endX_ = 1, endY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // Null for a zero factor, which cannot be undone.
    ScaleBy* reverse() const override;
    const char* typeName() const override { return "ScaleBy"; }
};

// Turns to an absolute angle (degrees, clockwise) the short way round; the node ends exactly at
// the given angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }
    const char* typeName() const override { return "RotateTo"; }

private:
    float endAngle_ = 0;
    float startAngle_ = 0;
    float diff_ = 0;
};

// Turns by an angle (degrees, clockwise).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    bool initWithDuration(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    const char* typeName() const override { return "RotateBy"; }

private:
    float delta_ = 0;
    float startAngle_ = 0;
};

} // namespace eng
