#pragma once
// Opacity and colour actions: FadeTo/FadeIn/FadeOut, TintTo/TintBy. Values are rounded to the
// nearest step and kept within 0..255 (easings may overshoot).
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    FadeTo* reverse() const override { return nullptr; }
    const char* typeName() const override { return "FadeTo"; }

protected:
    uint8_t toOpacity_ = 255;
    uint8_t fromOpacity_ = 255;
};

// Fades from the current opacity to 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
    const char* typeName() const override { return "FadeIn"; }
};

// Fades from the current opacity to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
    const char* typeName() const override { return "FadeOut"; }
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool initWithDuration(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    TintTo* reverse() const override { return nullptr; }
    const char* typeName() const override { return "TintTo"; }

private:
    Color3B to_;
    Color3B from_;
};

// Adds signed amounts to each channel of the colour the node has when the action starts.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaR, int16_t deltaG, int16_t deltaB);
    bool initWithDuration(float duration, int16_t deltaR, int16_t deltaG, int16_t deltaB);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;
    const char* typeName() const override { return "TintBy"; }

private:
    int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
    Color3B from_;
};

} // namespace eng
