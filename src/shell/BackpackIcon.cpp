/*
 * Forwards icon building to one maker function kept for the whole program; the last one set wins.
 */
#include "shell/BackpackIcon.h"

namespace {
BackpackIcon::Maker gMaker = nullptr;
}

void BackpackIcon::setMaker(Maker maker) { gMaker = maker; }

BackpackIcon* BackpackIcon::create(int itemId, bool withCountPlate, bool withValue) {
    return gMaker ? gMaker(itemId, withCountPlate, withValue) : nullptr;
}
