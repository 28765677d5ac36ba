#pragma once
// The forest-party wheel: the dish with its ten lamps, the 24 coloured arrows round the centre, the
// white lights, the pointer and the ring of 24 figures, and one spin that brings a result's figure
// and the pointer to the result's arrow (the arithmetic of SLWHWheel.h). The part owns its nodes;
// the table builds it once, places the ring for each snapshot and betting round and spins it for
// each result.
#include <array>
#include <cstdint>

#include "engine/base/Types.h"
#include "engine/base/Vector.h"
#include "minigames/forest_party/SLWHSprites.h"
#include "minigames/forest_party/SLWHTypes.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace slwh {

// What the wheel needs of its table.
class ForestWheelHost {
public:
    // The table node: the wheel's timers run on it.
    virtual eng::Node& wheelTable() = 0;
    // The last figure of a spin stopped.
    virtual void onSpinEnd() = 0;
    // The ring settles (a spin asked for it): the result's voice.
    virtual void onRingSettles() = 0;
    // The pointer stopped (a spin asked for it).
    virtual void onPointerStops() = 0;

protected:
    ~ForestWheelHost() = default;
};

class ForestWheel {
public:
    // The action of a figure's run round the ring.
    static constexpr int kRunTag = 887;

    // One spin to the figure and arrow of a result entry.
    struct Spin {
        int figure = 0;
        int arrow = 0;
        bool lightsStart = true; // the white lights begin their colour run...
        float lightStep = 0.5f;  // ...one colour this long
        bool lampsRun = false;   // the lamps run their colours
        bool settleVoice = false;
        bool pointerStopCall = false;
    };

    explicit ForestWheel(ForestWheelHost& host) : host_(host) {}

    // The dish and all on it, centred on the table.
    void build(eng::Node& table);

    // Places the 24 figures with figure `current` at the place of `pointerArrow`, and the pointer
    // resting on that arrow.
    void setRing(int current, int pointerArrow);
    // Places the 24 figures anew, the ring turned by `offset` degrees.
    void initAnimalArray(float offset);
    // The arrows go grey from arrow 23 and then light up in these colours from arrow 0.
    void setArrowColours(const uint8_t* colours);
    void showArrowColor();
    AnimalColor arrowColourOf(int arrow) const;
    // Figure `index` of the ring, or null outside it.
    AnimalSprite* ringFigure(int index) const;
    eng::Vec2 ringCentre() const;

    void spin(const Spin& s);
    // The centre's rings stop turning (a spin ended).
    void stopCentre();
    // The white lights take `colour` (unless `keepColour`) and blink.
    void lightsTake(int colour, bool plain, bool keepColour);
    void lightYQRunColor();
    // Every lamp shows `colour`; the lamps run their colours.
    void showLamps(AnimalColor colour);
    void runLamps();
    // A new round: the runs and highlights of the figures stop (`highlightTag` the table's), the
    // lamps go grey and the lights dark.
    void clear(int highlightTag);

    eng::Sprite* dish() const { return dish_; }
    eng::Sprite* pointer() const { return pointer_; }
    const eng::Vector<AnimalSprite*>& figures() const { return figures_; }
    const eng::Vector<ColorArrowSprite*>& arrows() const { return arrows_; }
    const eng::Vector<DengPaoSprite*>& lamps() const { return lamps_; }
    int currentFigure() const { return currentFigure_; }
    int revealStep() const { return revealStep_; }

private:
    ForestWheelHost& host_;
    int currentFigure_ = 0;
    int revealStep_ = 0;
    int lightTag_ = 0;
    std::array<uint8_t, kRingSize> arrowColours_{};
    eng::Vector<AnimalSprite*> figures_;
    eng::Vector<ColorArrowSprite*> arrows_;
    eng::Vector<DengPaoSprite*> lamps_;
    eng::Sprite* dish_ = nullptr;
    eng::Sprite* pointer_ = nullptr;
    eng::Sprite* blueCircle_ = nullptr;
    eng::Sprite* darkRing_ = nullptr;
    eng::Sprite* whiteCircle_ = nullptr;
    std::array<eng::Sprite*, 2> whiteLights_{};
};

} // namespace slwh
