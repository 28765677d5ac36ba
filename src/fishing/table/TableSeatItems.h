#pragma once
// The seats' cannon and item messages of the table: other seats' cannon levels (45005) and cannon
// or item changes (45013), and the replies to my level change (44006), my cannon switch (44057)
// and my item use (44073); and the item shows they start on the table: the freeze bomb, and the
// alloy drill's vortex with the local seat's shot and hit reports.
#include "engine/base/Types.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "net/MsgParam.h"

class CannonSprite;
namespace eng {
class Menu;
class Node;
}
class FishSprite;
class TableItemButton;
struct NetCmd_OtherCannonLevel;
struct NetCmd_ChangeCannonLevel;
struct NetCmd_UseItemReply;

// What the seat items use of the table.
class TableSeatItemsHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;
    virtual CannonSprite* getMyCannon() const = 0;
    virtual CannonSprite* getCannonByPos(int seat) const = 0;
    virtual PlayerPos getMyPostion() const = 0;
    virtual int getGamePosByServerPos(int serverSeat) const = 0;
    virtual const eng::Vector<FishSprite*>& getFishVector() const = 0;
    virtual int getBulletNum() const = 0;
    virtual void setBulletNum(int count) = 0;
    virtual void updateBulletNum() = 0;
    virtual void closeTuoguan() = 0;
    virtual TableItemButton* getHjhlBtn() const = 0;
    virtual TableItemButton* getJmzbBtn() const = 0;
    virtual TableItemButton* getZmzxBtn() const = 0;
    virtual eng::Menu* getSsdwMenu() const = 0;
    virtual void resumeFishsAfter(float seconds) = 0;
    // A screen point as the open table shows it (mirrored through the centre when turned).
    virtual eng::Vec2 shownPoint(const eng::Vec2& p) const = 0;
    // The freeze bomb's landing: the table shakes with its sound.
    virtual void playDPZDEffect() = 0;

protected:
    ~TableSeatItemsHost() = default;
};

class TableSeatItems {
public:
    explicit TableSeatItems(TableSeatItemsHost& table) : table_(table) {}

    // The item use refused without a word, and refused with its own text.
    static constexpr uint32_t kQuietItemRefusal = 9104;
    static constexpr uint32_t kWrongItemUse = 9144;

    // Each consumes its message. The table's reply routes hand the first two their records and
    // show the generic error box for a refusal.
    void onOtherCannonLevel(const NetCmd_OtherCannonLevel& rec);
    void onChangeCannonLevel(const NetCmd_ChangeCannonLevel& rec);
    void onChangeCannonType(MsgParam& param);
    void onOtherCannonChange(MsgParam& param);
    // Whatever the answer to my level change, my firing stops with the level it was started with.
    void stopMyFiring();
    // 44073, my item used (the table consumes only the refusal that shows nothing, 9104: the item
    // panels over the table read the reply too); the refusals with texts of their own.
    void onUseItem(const NetCmd_UseItemReply& rec);
    bool refusesItemUse(uint32_t status);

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

    TableSeatItemsHost& table_;
};
