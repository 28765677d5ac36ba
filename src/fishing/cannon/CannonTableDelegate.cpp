#include "fishing/cannon/CannonTableDelegate.h"

CannonTableDelegate* CannonTableDelegate::getOpenTable() {
    return dynamic_cast<CannonTableDelegate*>(FishTableDelegate::getOpenTable());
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
