#pragma once
// The shows of a catch on the table: the crit badge above my cannon, the items jumping out of a
// caught fish to the seat, the lightning of an electromagnetic chain and of a same-kind chain,
// the lucky-box star and the ticket circle at the seat. Each does the least its callers rely on
// (the sounds, the settlement, the timing), so that the catch keeps its order and its sums; the
// animations themselves show nothing.
#include <vector>

namespace eng {
class Sprite;
}
class CannonSprite;
class FishSprite;
class GameFishingLayer;

class TableCatchShows {
public:
    explicit TableCatchShows(GameFishingLayer& table) : table_(table) {}
    // Builds the crit badge on the table (z-order 7), hidden.
    void build();

    // The crit badge: shown above my cannon, hidden, and jittering there every 0.1 s.
    void showBaoji();
    void hideBaoji();
    void jitterBaoji();
    // Items jumping out of a caught fish and flying to the seat; `delay` runs on per icon.
    void showDropIcons(FishSprite* from, int itemId, int count, CannonSprite* seat, float& delay);
    // The same-kind chain: lightning from the chain fish over its victims, then their settlement.
    void showChainLink(FishSprite* source, const std::vector<FishSprite*>& victims, int entries, int level,
                       CannonSprite* seat, int ratio, int kind, bool mine);
    // The bolts of an electromagnetic chain from the hit fish to each chained fish; uses the list up.
    void drawChainLightning(FishSprite* from, std::vector<FishSprite*>& chain);
    // The lucky-box star and star dust flying from a caught fish to the treasure button.
    void showLuckyStar(FishSprite*) {}
    // The ticket count circles at the seat once the tickets have flown there.
    void showTicketCircle(CannonSprite* seat, int count, float extraDelay);

    eng::Sprite* getBaojiS() const { return BaojiS; }

private:
    GameFishingLayer& table_;
    eng::Sprite* BaojiS = nullptr;
};
