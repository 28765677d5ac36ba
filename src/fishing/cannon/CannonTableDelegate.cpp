#include "fishing/cannon/CannonTableDelegate.h"

CannonTableDelegate* CannonTableDelegate::getOpenTable() {
    // Asked several times for every hit: the cast is made once for each open table.
    static unsigned seen = ~0u;
    static CannonTableDelegate* open = nullptr;
    if (const unsigned changes = FishTableDelegate::openTableChanges(); changes != seen) {
        open = dynamic_cast<CannonTableDelegate*>(FishTableDelegate::getOpenTable());
        seen = changes;
    }
    return open;
}

CannonSprite* CannonTableDelegate::getCannonByPos(int seat) const {
    if (seat < 1 || seat > 4) return nullptr;
    return seatCannon(seat);
}

int CannonTableDelegate::getGamePosByServerPos(int serverSeat) const {
    if (serverSeat < 1 || serverSeat > 4) return serverSeat; // no seat: lookups with it find nothing
    const int mine = getServerPostion();
    if (mine != 1 && mine != 2) return serverSeat;
    return 5 - serverSeat; // 1 <-> 4, 2 <-> 3
}
