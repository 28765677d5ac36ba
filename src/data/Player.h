#pragma once
// The client's mirror of one player's state: profile, wealth, levels and counters, daily flags,
// cannon state and the backpack of owned items. Player::currentPlayer() is the local player; other
// players shown at a table, in lists and chats are separate models from Player::create(). Every
// value is decided by the servers; the model only stores it, apart from the backpack operations.
#include "data/Property.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class ItemConfig;

// The cannon kind; its values are those of the fishing table's cannons.
enum CANNOT_TYPE : int;

// One gift-pack status record of 4 bytes, kept as the server sent it.
struct LiBaoStatus {
    uint8_t bytes[4] = {0, 0, 0, 0};
};

// One owned backpack entry.
struct BackpackNews {
    ItemConfig* item = nullptr; // the item's row in ItemList, never null
    int num = 0;                // count owned
    int time = 0;               // remaining time of a timed item
    int maxLevel = 0;           // highest level reached (cannon items)
    int useLevel = 0;           // level in use (cannon items)
};

// A stored property with a virtual getter and setter: getName() / setName(value).
class Player : public eng::Ref {
public:
    // The local player: made on first use and kept for the whole run.
    static Player* currentPlayer();
    // A new autoreleased model for another player.
    static Player* create();

    Player() = default;
    ~Player() override;

    FH_PROPERTY(int, UserId, 0)
    FH_PROPERTY(std::string, Account, std::string())
    FH_PROPERTY(std::string, NickName, std::string())
    FH_PROPERTY(int, Sex, 0)
    FH_PROPERTY(std::string, LiveCity, std::string())
    FH_PROPERTY(int, UserType, 0)
    FH_PROPERTY(int, Birthday, 0)
    FH_PROPERTY(int, GameGold, 0)
    FH_PROPERTY(int, Flowers, 0)
    FH_PROPERTY(int, Eggs, 0)
    FH_PROPERTY(int, Level, 0)
    FH_PROPERTY(int, LevelRatio, 0)
    FH_PROPERTY(int, IsSetHeadIcon, 0)
    FH_PROPERTY(int, ContinueDay, 0)
    FH_PROPERTY(long, RegisterTS, 0)
    FH_PROPERTY(long, LastLoginTime, 0)
    FH_PROPERTY(std::string, Info, std::string())
    FH_PROPERTY(int, IsGuest, 1)
    FH_PROPERTY(int, IsMyFriend, 0)
    FH_PROPERTY(int, JiangquanNum, 0)
    FH_PROPERTY(int, RechargeCom, 0)
    FH_PROPERTY(int, DimondNum, 0)
    FH_PROPERTY(int, MeiliNum, 0)
    FH_PROPERTY(int, PresentStatus, 0)
    FH_PROPERTY(int64_t, HaveJinBShopStatus, 0)
    FH_PROPERTY(int64_t, HaveDimondShopStatus, 0)
    FH_PROPERTY(int, JinxingFishNum, 0)
    FH_PROPERTY(int, JinxingGoldNum, 0)
    FH_PROPERTY(bool, IsJinxingFishCondition, false)
    FH_PROPERTY(bool, IsJinxingGoldCondition, false)
    FH_PROPERTY(int, DayOfDYLB, 0)
    FH_PROPERTY(int, IsRecDYLB, 0)
    FH_PROPERTY(int, HbpTime, 0)
    FH_PROPERTY(int, GameTipIndex, 0)
    FH_PROPERTY(int, BoxIndex, 0)
    FH_PROPERTY(int, Mrzxtime, 0)
    FH_PROPERTY(bool, IsOpenDYLB, true)
    FH_PROPERTY(std::string, ThirdPlatformId, std::string())
    FH_PROPERTY(bool, IsYueNanPlayer, false)
    FH_PROPERTY(int, IsHaoPing, 0)
    FH_PROPERTY(int, IsRealNameCheak, 0)
    FH_PROPERTY(int, RemainBulletNum, 0)
    FH_PROPERTY(int, MaxBulletNum, 100000)
    FH_PROPERTY(bool, IsHavePangXieItem, false)
    FH_PROPERTY(CANNOT_TYPE, UseCannonType, static_cast<CANNOT_TYPE>(0))
    FH_PROPERTY(bool, IsSuccessInRechargePanel, false)
    FH_PROPERTY(int, UseItemCannonType, 0)
    FH_PROPERTY(bool, IsHurtBoss, false)
    FH_PROPERTY(int, JiangBeiNum, 0)

public:
    // Unpacks a combined sex and VIP code: up to 9 the sex alone; from 10 on sex (code-10) mod 3
    // and user type (code-7)/3.
    void setSexByNew(int code);
    // The combined code: the sex when the user type is 0 or less, else sex + 3 * userType + 7.
    int getSexByNew() const;
    // The nick name, or "无名小生" when it is empty.
    std::string getPlayName() const;

    // Adds an item to the backpack: only known items of type 0 or 10..18; an existing entry gets
    // num added and its time and levels overwritten; a new entry only when num > 0. Crab items
    // (501..609) set IsHavePangXieItem.
    void addBackpackNewsToVec(int itemId, int num, int time, int maxLevel, int useLevel);
    // Fields of the first entry with that item id; 0 when there is none.
    int getNumfromBackpackById(int itemId) const;
    int getItemTimeFromBackpackById(int itemId) const;
    int getItemMaxLevelFromBackpackById(int itemId) const;
    int getitemUseLevelFromBackpackById(int itemId) const;
    // Sets the count of the first entry with that id; 0 removes the entry.
    void setItemNums(int itemId, int num);
    // The first entry with that id loses num; when num is not below its count it is removed.
    void deleteBackpackNewsFromItemsID(int itemId, int num);
    // useLevel of every entry of a cannon item (id <= 99), for levels 1..10 (1..7 for item 2).
    void setPlayerUseCannonLevel(int itemId, int level);
    void clearBackpack();
    // Sorts the backpack by item id, ascending.
    void sortItem();
    static bool sortItemById(const BackpackNews* a, const BackpackNews* b);
    // Rebuilds and returns the gift list: the entries of item types 12, 13 and 15 in backpack order.
    std::vector<BackpackNews*>& getGiftItems();

    // The money push: gold, the cumulative recharge (fen) and diamonds as the server counts them
    // (held to what an int keeps), and the VIP level the recharge earns (VipLevel).
    void setWealth(uint32_t gold, uint32_t rechargeFen, uint32_t diamonds);

    // Owned entries in backpack order (the backpack panel reads them directly).
    std::vector<BackpackNews*>& getBackpack() { return backpack_; }
    // The owned cannon types (CANNOT_TYPE values) that the table's cannons maintain.
    std::vector<int>& getCannonTypeList() { return cannonTypes_; }
    // Gift-pack statuses appended by the server's push; emptied at logout and each hall login.
    std::vector<LiBaoStatus>& getLiBaoStatusList() { return liBaoStatuses_; }

private:
    BackpackNews* findEntry(int itemId) const;
    void removeEntry(BackpackNews* entry);

    std::vector<BackpackNews*> backpack_;
    std::vector<BackpackNews*> giftItems_;
    std::vector<int> cannonTypes_;
    std::vector<LiBaoStatus> liBaoStatuses_;
};
