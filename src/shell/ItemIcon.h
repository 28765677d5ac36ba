#pragma once
// An item's picture as the screens show it, from its row of the item table (the lobby's and the
// backpack's counters hold it). The backpack's whole icon, with its count plate, is `BackpackIcon`.

namespace eng {
class Sprite;
}

class ItemIcon {
public:
    // The item's picture; an empty sprite when the item has no row or its picture is missing, so
    // that what holds it still builds.
    static eng::Sprite* picture(int itemId);
    // The same for an item the item table knows; null for one it does not.
    static eng::Sprite* knownPicture(int itemId);
};
