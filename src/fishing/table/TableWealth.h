#pragma once
// What the hall tells the table about my wealth: the money push (gold, recharge total and with it
// the VIP level, diamonds), the free gold granted, the shots left in a room with a daily allowance,
// and the progress towards the treasure chests with the treasure button's bubble.
#include "engine/base/Types.h"
namespace eng {
class Label;
class Node;
class Scale9Sprite;
}
class CannonSprite;
struct MsgParam;
struct NetCmd_MoneyRefresh;

// What the wealth shows use of the table.
class TableWealthHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;
    virtual CannonSprite* getMyCannon() const = 0;
    virtual void setBulletNum(int count) = 0;
    virtual void setMaxBulletNum(int n) = 0;
    virtual void updateBulletNum() = 0;
    virtual void stopBulletCheck() = 0;
    virtual void updateBcjbBtnVisible() = 0;
    virtual void changeHaidaoshaItemStatus() = 0;
    virtual eng::Scale9Sprite* getLuckyBoxTipBg() const = 0;
    virtual eng::Label* getLuckyBoxTipL() const = 0;

protected:
    ~TableWealthHost() = default;
};

class TableWealth {
public:
    // The bubble of the treasure button hides this long after a push shows it.
    static constexpr float kTreasureBubbleSeconds = 5;
    static constexpr int kTreasureBubbleHideTag = 1515;

    explicit TableWealth(TableWealthHost& table) : table_(table) {}

    // 45010: the player model and my seat's counters follow; the screens after the table read the
    // push too (never consumed). The table's reply route shows the generic error box for a refusal.
    void onWealthUpdate(const NetCmd_MoneyRefresh& money);
    // 44015: the free gold granted (the refusal of a rich player has its own box). Consumed.
    void onReliefGold(MsgParam& param);
    // 44097: the shots left and allowed today; with none left the periodic check stops. Consumed.
    void onCheckBulletNum(MsgParam& param);
    // 45015: the treasure counters, the lucky conditions and the chest tier reached; left to the
    // lucky draw while it is open.
    bool onTreasureProgress(MsgParam& param);

private:
    TableWealthHost& table_;
};
