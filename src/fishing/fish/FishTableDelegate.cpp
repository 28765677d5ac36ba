/*
 * Keeps a single unowned pointer to the open table with a counter of its changes, and scales
 * configuration and server values to whole screen pixels. On a turned table an offset is negated
 * but a position is mirrored, so the two kinds of value must not be swapped. The static helpers
 * ask the open table and leave a point as it is when there is none.
 */
#include "fishing/fish/FishTableDelegate.h"

#include "fishing/fish/FishAnim.h"

namespace {
FishTableDelegate* g_openTable = nullptr;
unsigned g_openTableChanges = 0;
}

FishTableDelegate::~FishTableDelegate() {
    // Another table may have registered since, and its entry must stay.
    if (g_openTable == this) {
        g_openTable = nullptr;
        ++g_openTableChanges;
    }
}

FishTableDelegate* FishTableDelegate::getOpenTable() { return g_openTable; }

void FishTableDelegate::setOpenTable(FishTableDelegate* table) {
    // The art of the death shows is looked up again for the next table.
    if (table != g_openTable) fishanim::forgetShared();
    g_openTable = table;
    ++g_openTableChanges;
}

unsigned FishTableDelegate::openTableChanges() { return g_openTableChanges; }

int FishTableDelegate::widthFromConfigToClient(int value) const {
    return fractionOf(getTableScreenSize().width, isTableTurned() ? -value : value);
}

int FishTableDelegate::heightFromConfigToClient(int value) const {
    return fractionOf(getTableScreenSize().height, isTableTurned() ? -value : value);
}

int FishTableDelegate::widthFromServerToClient(int value) const {
    // With a width of 1280, 2500 gives 320, or 960 on a turned table (7500 of 10000).
    return fractionOf(getTableScreenSize().width, isTableTurned() ? 10000 - value : value);
}

int FishTableDelegate::heightFromServerToClient(int value) const {
    return fractionOf(getTableScreenSize().height, isTableTurned() ? 10000 - value : value);
}

bool FishTableDelegate::isOpenTableTurned() { return g_openTable && g_openTable->isTableTurned(); }

eng::Vec2 FishTableDelegate::vec2FromLine2ToClient(const eng::Vec2& p) {
    if (!g_openTable) return p;
    return eng::Vec2(g_openTable->widthFromLine2ToClient(p.x), g_openTable->heightFromLine2ToClient(p.y));
}

eng::Vec2 FishTableDelegate::changePosBySide(const eng::Vec2& p) {
    return isOpenTableTurned() ? eng::Vec2(1280 - p.x, 720 - p.y) : p;
}
