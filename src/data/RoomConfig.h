#pragma once
// Fishing tables: kind 8, "roomConfig.aps".
#include "data/CachedRowList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class RoomConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(roomId); }

    int roomId = 0; // a signed byte in the cache, widened
    int8_t onlineId = 0;
    std::string roomName;
    int goldsBottomLimit = 0;
    int goldsUpLimit = 0;
    std::vector<int> bulletSize;
    std::vector<short> bossType;
    std::vector<short> extraList; // the cache's third list; no text column
};

class RoomList : public CachedRowList<RoomConfig, eConfigData_Room> {
public:
    static RoomList* SharedRoomList();
    static RoomConfig* getCfgByRoomIdOnlineId(int roomId, int onlineId);
};
