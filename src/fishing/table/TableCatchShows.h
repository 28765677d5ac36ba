#pragma once
// The shows of a catch that run on after its record: the crit badge above my cannon, the items
// that jump out of caught fish and fly to the catching seat, the chain link by which a caught
// chain fish strikes every plain fish of its kind with lightning and takes them with it (and its
// same-fish bubble with the gold), the lightning of an electromagnetic chain, the lucky-box star
// and star dust flying into the treasure button, and the ticket circle at the seat.
//
// Every node is a child of the table (the chain ball a child of its linked fish) and removes
// itself. Callbacks that run later find their table through the node they run on and their fish
// by id, so a fish that has gone in the meantime, or a closed table, is never touched.
#include "engine/base/Types.h"
#include "net/msg/TableMsgs.h"

#include <cstdint>
#include <vector>

namespace eng {
class MenuItemSprite;
class Node;
class Sprite;
} // namespace eng
class CannonSprite;
class FishSprite;

// What the catch shows use of the table.
class TableCatchShowsHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;
    virtual CannonSprite* getMyCannon() const = 0;
    virtual eng::MenuItemSprite* getLuckyBoxBtn() const = 0;
    virtual CannonSprite* getCannonByPos(int seat) const = 0;
    virtual FishSprite* getFishById(int fishId) const = 0;

protected:
    ~TableCatchShowsHost() = default;
};

class TableCatchShows {
public:
    // The most item icons one catch record flies to its seat, whatever counts the server sends
    // (the backpack still gets every unit).
    static constexpr int kMaxDropIcons = 40;

    // The running state of one record's drop show: the icon total that chooses how widely the
    // icons scatter, the wait between the icons' two jumps (0.1 s longer for each icon), and the
    // icons still allowed.
    struct DropShow {
        int64_t total = 0;
        float delay = 1.0f;
        int iconsLeft = kMaxDropIcons;
    };

    explicit TableCatchShows(TableCatchShowsHost& table) : table_(table) {}
    // Builds the crit badge on the table (z-order 7), hidden.
    void build();

    // The crit badge: shown above my cannon, hidden, and jittering there every 0.1 s.
    void showBaoji();
    void hideBaoji();
    void jitterBaoji();

    // The drop show of a record's drop entries: the icon total (the counts, a ticket entry as one).
    static DropShow beginDrops(const std::vector<CatchRecord::Drop>& drops);
    // The icons of one entry jumping out of `from` and flying to `seat`: one ticket icon with its
    // count for item 101, else one icon per unit, each sounding when it arrives. An item without
    // an icon shows nothing for the rest of its entry.
    void showDropIcons(FishSprite* from, int itemId, int count, CannonSprite* seat, DropShow& show);

    // The chain link of a caught chain fish: it and `linked` (the plain fish of its type, in fish
    // list order, at their fish list indices) stop; lightning runs from fish to fish, and at each
    // line's end the chain fish dies paying `ratio` (with its same-fish bubble, once) and the
    // linked fish dies paying nothing. Another seat's catch (mine false) strikes a second earlier.
    void showChainLink(FishSprite* chainFish, const std::vector<FishSprite*>& linked, const std::vector<int>& indices,
                       int level, CannonSprite* seat, int ratio, int kind, bool mine);
    // The bolts of an electromagnetic chain, the farthest chained fish first, a tenth of a second
    // apart; the list is used up. `hopping`: each bolt starts at the fish the one before reached
    // (the chain of a tracking bullet), else every bolt starts at `from`, drawn 1.5 times as thick.
    void drawChainLightning(FishSprite* from, std::vector<FishSprite*>& chain, bool hopping);
    // The lucky-box star and star dust flying from a caught fish to the treasure button; at most
    // one of each flies at a time.
    void showLuckyStar(FishSprite* from);
    // The ticket count circles at the seat once the tickets have flown there.
    void showTicketCircle(CannonSprite* seat, int count, float extraDelay);

    eng::Sprite* getBaojiS() const { return BaojiS; }
    eng::Sprite* getLuckyStarS() const { return LuckyStarS; }
    eng::Sprite* getLuckyDustS() const { return LuckyDustS; }

private:
    // The same-fish bubble with the gold a chain fish paid, flying to the seat; its sound plays
    // for my seat only, another seat's bubble is silent.
    void showSameFishBubble(const eng::Vec2& at, int gold, CannonSprite* seat, bool mine);
    // The end of one line of a chain link, run on the line: the chain fish (once) and the linked
    // fish die. A line no longer on the table does nothing.
    void endChainLink(eng::Node* line, int chainFishId, int linkedFishId, const eng::Vec2& chainFishAt, int level,
                      int seat, int ratio, int kind, bool mine);

    TableCatchShowsHost& table_;
    eng::Sprite* BaojiS = nullptr;
    eng::Sprite* LuckyStarS = nullptr;
    eng::Sprite* LuckyDustS = nullptr;
};
