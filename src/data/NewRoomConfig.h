/*
 * Declares the rule row of a fishing room and the shared list that finds it by two ids.
 */
#pragma once
// Fishing-room rules, "newRoomConfig.txt", matched by room id and line (online) id.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class NewRoomConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    // The room id alone, so rows of one room on different lines give the same value and this
    // cannot tell them apart.
    uint32_t getUid() const override { return static_cast<uint32_t>(RoomId); }

    std::string Icon;
    std::string Name;
    std::string StartTime;
    std::string EndTime;
    std::vector<int> CannonSize;
    std::vector<int> AllowItem;
    std::vector<int> CrabCannon;
    int OnlineId = 0;
    int RoomId = 0;
    int RepeatType = 0;
    int AttendCnt = 0;
    int RoleLevel = 0;
    int VIPLevel = 0;
    int RoleNum = 0;
    int EntryCoins = 0;
    int BusrtCoins = 0;
    int EntryTime = 0;
    int ShootType = 0;
    int ShootNum = 0;
    int IsOpen = 0;
    int BossId = 0;
};

class NewRoomList : public ConfigRowList<NewRoomConfig> {
public:
    static NewRoomList* getInstance();
    // Null when no row has both ids, so check the result before using it.
    static NewRoomConfig* getConfigByRoomIdOnlineId(int roomId, int onlineId);
};
