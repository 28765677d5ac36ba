#pragma once
// The nets and bubble bursts a hit leaves on the table. Each is one node driven by one action from
// its first picture to its end; the normal net's ring and flash are children of its net. A net
// whose show ends waits hidden on its table (eng::ParkedPool) and the next hit there shows it
// again, so a busy table makes no new nodes or actions for its nets and none of them leaves or
// enters the table between hits. A burst that ends goes back to its pool off the table
// (eng::NodePool).
#include "engine/actions/DriveAction.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"

#include <vector>

namespace eng {
class SpriteFrame;
}

class TableNet : public eng::Sprite, private eng::Driven {
public:
    // The beat of the normal nets: from 0.78 up to 1.02, down to 0.97, up to 1.01 and 1.02 over
    // 0.3 s, with a ring growing from 1 to 2.2 over the whole beat and a flash from 0 to 1.2 over
    // its first half.
    static constexpr float kBeatSeconds = 0.3f;

    // A net on `table` at `localZOrder`, drawn above the table's other children of that z (a
    // waiting one or a new one; null when none can be made), showing `first` (or nothing new
    // when it is null), unturned, at scale 1.
    static TableNet* take(eng::Node* table, int localZOrder, eng::SpriteFrame* first);

    // Plays `frames` (`delay` seconds each; they are retained while the net shows) and goes; no
    // frames: it goes at the next step.
    void playFrames(const std::vector<eng::SpriteFrame*>& frames, float delay);
    // The normal nets' beat, then it goes; a missing ring or flash picture leaves that part out.
    // The ring and the flash turn by `ringTurn` and `flashTurn`.
    void beat(eng::SpriteFrame* ring, eng::SpriteFrame* flash, float ringTurn, float flashTurn);

    // How many nets wait hidden for the next hit.
    static size_t pooled();

private:
    void start(float duration);
    void drive(float elapsed) override;
    void finish() override;
    eng::Sprite* partOf(eng::Sprite*& part, eng::SpriteFrame* frame);

    eng::RefPtr<eng::DriveAction> show_;
    std::vector<eng::RefPtr<eng::SpriteFrame>> frames_;
    float delay_ = 0;
    size_t shown_ = 0;
    bool beating_ = false;
    eng::Sprite* ring_ = nullptr; // children, kept hidden while unused
    eng::Sprite* flash_ = nullptr;
};

// The bubble burst between the normal nets: emits for `seconds`, then goes back to the pool.
class TableNetBurst : public eng::ParticleSystemQuad, private eng::Driven {
public:
    // A burst of `plist` from the pool (or a new one; null when the description cannot be read),
    // autoreleased and restarted, in no parent.
    static TableNetBurst* take(const char* plist);
    void showFor(float seconds);

private:
    void drive(float) override {}
    void finish() override;

    eng::RefPtr<eng::DriveAction> show_;
    const char* plist_ = nullptr;
};
