#pragma once
// A uniformly accelerated move from the node's position to an end point with a given start
// velocity: the acceleration is chosen so that the node arrives exactly at the end. A fish (or a
// fish body) animates at |velocity| / 300 of its speed. UniformAcceMT turns the node with its
// motion; UniformAcceMB never turns it.
#include "fishing/fish/CarriedMotion.h"

class UniformAcceMT : public CarriedMotion {
public:
    static UniformAcceMT* create(float duration, const eng::Vec2& endPoint, const eng::Vec2& startVelocity);
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    UniformAcceMT* clone() const override;
    const char* typeName() const override { return "UniformAcceMT"; }

protected:
    bool initWith(float duration, const eng::Vec2& endPoint, const eng::Vec2& startVelocity);
    virtual bool turnsNode() const { return true; }

    eng::Vec2 end_;
    eng::Vec2 velocity_;
    eng::Vec2 acceleration_;
    eng::Vec2 endOffset_; // end - start, for a motion without duration
};

class UniformAcceMB : public UniformAcceMT {
public:
    static UniformAcceMB* create(float duration, const eng::Vec2& endPoint, const eng::Vec2& startVelocity);
    UniformAcceMB* clone() const override;
    const char* typeName() const override { return "UniformAcceMB"; }

protected:
    bool turnsNode() const override { return false; }
};
