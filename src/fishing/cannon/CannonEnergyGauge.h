#pragma once
// The energy gauge of the electromagnetic, hurricane and laser cannons: the round bar on the
// barrel with its surface line (effect slot 6 of the cannon's motion), and the energy button that
// shows when the gauge is full. The gauge owns its bar and its button; the cannon decides when a
// full gauge may show the button and what a touch of the button releases.
#include "engine/base/Types.h"

namespace eng {
class Menu;
class Node;
class ProgressTimer;
class Ref;
}

class CannonMotion;
class CannonPieces;

// What the gauge needs of its cannon beyond the pieces of its node.
class CannonGaugeHost {
public:
    // The node the energy button stands on (the cannon).
    virtual eng::Node* buttonParent() = 0;
    // Whether a full gauge may show its button (the open table's room class allows skills).
    virtual bool mayShowEnergyButton() const = 0;
    virtual void energyButtonTouched(eng::Ref* sender) = 0;

protected:
    ~CannonGaugeHost() = default;
};

class CannonEnergyGauge {
public:
    // The button's tag inside its menu, and the fill action's tag on the bar.
    static constexpr int kButtonTag = 20;
    static constexpr int kFillTag = 301;
    // The mark of an armed skill on the button.
    static constexpr int kArmedMarkTag = 100;

    CannonEnergyGauge(const CannonPieces& pieces, CannonMotion& motion, CannonGaugeHost& host)
        : pieces_(pieces), motion_(motion), host_(host) {}

    // The cannon node was rebuilt: the bar went with the barrel; the button goes too.
    void forget();
    // The energy button with `picture`, shown at once when `shown`.
    void buildButton(const char* picture, bool shown);
    // The bar on the barrel, with `barPicture` (once per node); false when it was there already or
    // cannot be made.
    bool buildBar(const char* barPicture);
    // Fills the bar to `percent` (negative: empties it and hides the button); a full gauge shows
    // the button when `showButton` and the host allows it.
    void fill(float percent, bool showButton);
    // The surface line at the height of a percentage.
    void placeLine(float percent);
    // The skill was released: the bar drains, the line drops and the button hides, unmarked.
    void drain();
    // The bar stays upright while the barrel turns.
    void turn(float rotation);
    // The bar flashes while the skill is armed.
    void flash();

    eng::ProgressTimer* bar() const { return bar_; }
    eng::Menu* menu() const { return menu_; }
    // The energy button, or null.
    eng::Node* button() const;

private:
    const CannonPieces& pieces_;
    CannonMotion& motion_;
    CannonGaugeHost& host_;
    eng::Menu* menu_ = nullptr;
    eng::ProgressTimer* bar_ = nullptr;
};
