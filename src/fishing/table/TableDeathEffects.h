#pragma once
// The effects a dying fish asks the table for: the banner of a mid-size catch flying to the seat,
// the counting gold number, the coin burst around a spinning death copy, the coin explosion, the
// full-screen bomb, and the flash and ripple at the fish. Every node is a child of the table and
// removes itself when its actions end. The animations are built once per table (a big catch asks
// for many of these at once) and every sprite plays its own copy.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Vector.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrame.h"

#include <array>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
class Label;
class Node;
class Sprite;
} // namespace eng

// What the death effects use of the table.
class TableDeathEffectsHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;

protected:
    ~TableDeathEffectsHost() = default;
};

class TableDeathEffects {
public:
    explicit TableDeathEffects(TableDeathEffectsHost& table) : table_(table) {}

    // The banner of a mid-size fish (attach type 0, types 9, 11 to 16 and 18) with its gold, popping
    // in at `position` after `delay` and flying to `target`; any other fish shows nothing.
    void showMidFishBanner(int fishType, int attachType, const eng::Vec2& position, const eng::Vec2& target, int gold,
                           float delay);
    // A gold number with its glow counting up to `gold` while it flies from `from` to `to`.
    void showGoldNumberRoll(int gold, const eng::Vec2& from, const eng::Vec2& to, float seconds, int pulse);
    // 80 coins bursting around the table's child with that tag (nothing when there is none).
    void showCoinBurst(int tag);
    // 120 coins exploding from the point.
    void showCoinExplosion(const eng::Vec2& point);
    // The full-screen bomb: seven explosions over the table, with its sound.
    void showFullScreenBomb();
    // The red flash (three times) and the ripple at a dying fish.
    void showRedFlash(const eng::Vec2& point);
    void showRipple(const eng::Vec2& point);

    // Counts a digit label up (or down) to `target` in about `seconds`, 30 steps a second; every
    // `pulse` passed (1 or more) the label pulses, and it ends with a bigger pulse at 1.2. A count
    // still running on the label first jumps to its own target.
    static void countUp(eng::Label* label, int target, float seconds, int pulse);

    // The tag of the count-up timer on a label.
    static constexpr const char* kCountUpKey = "countUp";
    // The coins of a mid-size banner, of the coin explosion and of a coin burst.
    static constexpr int kBannerCoins = 150;
    static constexpr int kExplosionCoins = 120;
    static constexpr int kBurstCoins = 80;

    // The spin frames of the six gold coin sheets ("goldAnimation_1.png" to 6).
    using GoldSheets = std::array<const std::vector<eng::SpriteFrame*>*, 6>;

private:
    // The gold sheets' frames, looked up once per table.
    const GoldSheets& goldSheets();
    // The six coin sheets (11 frames of 90.5 x 112 each) and the six burst patterns.
    const eng::Vector<eng::Animation*>& burstSheets();
    // The frames `pattern` first..last at `delay` each, built on first use; null without frames.
    eng::Animation* framesOf(const char* pattern, int first, int last, float delay);
    // Sprites drawn additively at a point, visible at once with their first frame; each waits,
    // plays the frames once and goes.
    void flashes(const char* first, const char* pattern, int last, float scale, std::initializer_list<float> waits,
                 const eng::Vec2& point);

    // A sprite of the picture (an empty one when it is missing). Each picture is looked up once
    // per table: a big catch makes hundreds of these sprites in one frame.
    eng::Sprite* picture(const char* name);

    TableDeathEffectsHost& table_;
    // The pictures found so far, by the address of their name (the names are the art's literals).
    std::unordered_map<const char*, eng::RefPtr<eng::SpriteFrame>> pictures_;
    eng::Vector<eng::Animation*> burstSheets_;
    // The animations built so far, by the address of their pattern (the art's literals).
    std::unordered_map<const char*, eng::RefPtr<eng::Animation>> frames_;
    GoldSheets goldSheets_{};
};
