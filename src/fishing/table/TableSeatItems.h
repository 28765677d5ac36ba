#pragma once
// The seats' cannon and item messages of the table: other seats' cannon levels (45005) and cannon
// or item changes (45013), and the replies to my level change (44006), my cannon switch (44057)
// and my item use (44073); and the item shows they start on the table: the freeze bomb, and the
// alloy drill's vortex with the local seat's shot and hit reports.
#include "engine/base/Types.h"
#include "net/MsgParam.h"

class CannonSprite;
class GameFishingLayer;

class TableSeatItems {
public:
    explicit TableSeatItems(GameFishingLayer& table) : table_(table) {}

    // Each consumes its message.
    void onOtherCannonLevel(MsgParam& param);
    void onChangeCannonLevel(MsgParam& param);
    void onChangeCannonType(MsgParam& param);
    void onOtherCannonChange(MsgParam& param);
    // Consumes only the refusal that shows nothing (status 9104): the item panels over the table
    // read the reply too.
    bool onUseItem(MsgParam& param);

    // The freeze bomb used from a screen seat: the seat's banner, every fish frozen for the global
    // parameter "dingpingzhadanTime" (ms), the bomb and its lock marks over the screen.
    void showDPZD(int screenSeat);
    // The alloy drill's or a warhead's vortex at a point, by item id or bullet kind.
    void justShowSSDWS(const eng::Vec2& point, int itemOrBulletType);
    // My drill shot lands: one limited bullet is spent, the vortex shows, and the shot and the
    // fish within its reach are reported.
    void showAndKFSSDWS(const eng::Vec2& point, int itemId);

private:
    // A seat's cannon throws the golden conch with the data of the message; false (nothing
    // thrown) when the data does not hold.
    bool throwConch(CannonSprite* cannon, int screenSeat, const uint8_t* data, size_t len);

    GameFishingLayer& table_;
};
