#pragma once
// Shows part of a sprite by a percentage: as a bar growing from the midpoint along the axes of
// the bar change rate, or as a radial sweep clockwise around the midpoint (counter-clockwise when
// reversed). The content size is the sprite's.
#include "engine/scene/Node.h"

namespace eng {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool init() override { return init(nullptr); }
    bool init(Sprite* sprite);

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    // 0..100; values outside are clamped.
    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage);
    // Where the bar grows from or the sweep turns about, in fractions of the sprite (0.5, 0.5 by
    // default). A bar with midpoint (0, y) and rate (1, 0) grows from the left.
    const Vec2& getMidpoint() const { return midpoint_; }
    void setMidpoint(const Vec2& midpoint);
    // How much each axis of a bar follows the percentage (1, 1 by default: both).
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(const Vec2& rate);
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);

    // The part of the sprite a bar shows, in the sprite's space (the whole box for radial).
    Rect getVisibleRect() const;

    const char* typeName() const override { return "ProgressTimer"; }
    std::string describe() const override;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

} // namespace eng
