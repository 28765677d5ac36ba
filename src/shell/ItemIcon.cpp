#include "shell/ItemIcon.h"

namespace {
ItemIcon::Maker gMaker = nullptr;
}

void ItemIcon::setMaker(Maker maker) { gMaker = maker; }

ItemIcon* ItemIcon::create(int itemId, bool withCountPlate, bool withValue) {
    return gMaker ? gMaker(itemId, withCountPlate, withValue) : nullptr;
}
