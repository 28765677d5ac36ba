#pragma once
// The coins of the catch shows: a small fish's silver coins and the gold coins a mid-size fish's
// banner throws. Each coin is made when its own wait ends (a catch of many fish no longer builds
// all of its coins in one frame), taken from a pool, and flown by one action. A silver coin shows
// spinning with the fly sound, hops twice, rests, flies to the seat and goes with the hit sound;
// a banner's coin flies out from its plate, shrinking or growing to a scale of its own, and goes;
// a burst's coin flies out from where its source is when it starts, easing out, shows and spins
// after 0.03 s, fades to 100 from 0.58 s, scales over its first 0.51 s, and goes; as those coins
// always did. The spin frames are one list per coin sheet, shared by every coin.
#include "engine/actions/DriveAction.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/graphics/Sprite.h"

#include <vector>

namespace eng {
class SpriteFrame;
class Texture2D;
}

class FlyingCoin : public eng::Sprite, private eng::Driven {
public:
    static constexpr float kSpinDelay = 0.04f;
    enum class Path { kToSeat, kThrow, kBurst };
    struct Flight {
        Path path = Path::kToSeat;
        eng::Vec2 from;        // where it shows
        float hop = 0;         // to the seat: how far the second hop lands above the first
        eng::Vec2 to;          // where it goes (a throw: by how much it moves)
        float travel = 0;      // to the seat: seconds of the flight to `to`
        float scale = 0.8f;    // its scale when it shows
        float endScale = 0.8f; // a throw's scale at its end
        float spunFor = 0;     // seconds its spin has already run when it shows
    };
    // A banner coin's throw and a burst's coin last this long.
    static constexpr float kThrowSeconds = 0.5f;
    static constexpr float kBurstSeconds = 1.111111f;
    // Shows a coin on `parent` at `z`, `late` seconds into its flight (a step's overshoot).
    static FlyingCoin* launch(eng::Node* parent, int z, const std::vector<eng::SpriteFrame*>& frames,
                              const Flight& flight, float late);
    // The seconds from its showing to its end.
    static float flightSeconds(const Flight& f) {
        return f.path == Path::kToSeat  ? 0.3f + 0.3f + 0.5f + f.travel
               : f.path == Path::kThrow ? kThrowSeconds
                                        : kBurstSeconds;
    }

private:
    void drive(float elapsed) override;
    void finish() override;
    void spin(float elapsed);

    eng::RefPtr<eng::DriveAction> show_;
    const std::vector<eng::SpriteFrame*>* frames_ = nullptr;
    Flight flight_;
    float late_ = 0;
    size_t frame_ = 0;
};

// The coins of one show waiting for their moments: one node that makes each coin when its wait
// ends and goes when the last one has shown.
class CoinRain : public eng::Node, private eng::Driven {
public:
    static CoinRain* create();
    // A coin spinning through `frames` (a sheet's, see sheetFrames) that shows after `wait` s.
    void add(float wait, const FlyingCoin::Flight& flight, const std::vector<eng::SpriteFrame*>& frames);
    // Starts the rain on `parent`, its coins at `z`.
    void start(eng::Node* parent, int z);
    // Each coin starts where the parent's child of `tag` is when the coin's wait ends (where the
    // coin's flight says when that child is gone).
    void follow(int tag) { followTag_ = tag; }
    size_t waiting() const { return coins_.size() - next_; }

    // The spin frames of a coin sheet (11 frames of 90.5 x 112 side by side), made once per sheet.
    static const std::vector<eng::SpriteFrame*>& sheetFrames(eng::Texture2D* sheet);

private:
    struct Coin {
        float wait;
        unsigned order; // the how-manieth added
        FlyingCoin::Flight flight;
        const std::vector<eng::SpriteFrame*>* frames;
    };
    void drive(float elapsed) override;
    void finish() override;

    eng::RefPtr<eng::DriveAction> show_;
    int z_ = 0;
    int followTag_ = -1;
    std::vector<Coin> coins_;
    size_t next_ = 0;
};
