#pragma once
// The backpack's item icon (its icon: the item's picture, optionally its count
// plate and value label), which the fishing table's drops and the lobby's reward shows show too.
// The composition root installs the function that builds one, so that the layers below the
// screens and the other screens build it without naming its class.
#include "engine/scene/Node.h"

namespace eng {
class Label;
}

class BackpackIcon : public eng::Node {
public:
    using Maker = BackpackIcon* (*)(int itemId, bool withCountPlate, bool withValue);
    static void setMaker(Maker maker);
    // A new autoreleased icon; null when no maker is installed or the item cannot be shown.
    static BackpackIcon* create(int itemId, bool withCountPlate, bool withValue);

    virtual int getItemId() const = 0;
    // The count plate (with the backpack's count, made on first use), or hidden.
    virtual void setSpriteBgVisible(bool show) = 0;
    virtual void setItemCount(int count) = 0;
    virtual void setCntLVisible(bool show) = 0;
    // Null without a count plate.
    virtual eng::Label* getCntL() const = 0;
    // Stops the icon's own animation (the swimming fish of an assault cannon).
    virtual void setPXPItemStopAllActions() = 0;
};
