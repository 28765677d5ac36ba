#pragma once
// Rooms of the mini-games: blackjack ("bjRoomCfg.txt"), birds and beasts ("fqzsRoomCfg.txt"),
// forest party ("slwhRoomCfg.txt") and the fruit machine ("sgjRoomCfg.txt"); one row per room.
// The three betting games share one row layout.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

// A list of mini-game rooms, looked up by room type.
template <typename Row, typename Self>
class RoomListByType : public ConfigRowList<Row> {
public:
    static Self* getInstance() {
        static Self list;
        return &list;
    }
    // The first room of that type, or null.
    static Row* getConfigByType(int roomType) {
        for (Row* row : *getInstance()) {
            if (row->RoomType == roomType) return row;
        }
        return nullptr;
    }
};

class BJRoomCfg : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(RoomId); }

    int RoomId = 0;
    std::string RoomName;
    int RoomType = 0;
    int RoomBtmLim = 0;
    int RoomTopLim = 0;
    int RoomDiZhu = 0;
};

class BJRoomList : public RoomListByType<BJRoomCfg, BJRoomList> {};

// A room of a betting game (birds and beasts, forest party, fruit machine).
class BettingRoomCfg : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(RoomId); }

    int RoomId = 0;
    std::string RoomName;
    int RoomType = 0;
    int RoomBtmLim = 0;
    int RoomTopLim = 0;
    int BonusRate = 0;
    int RoleLevel = 0;
    int VipLevel = 0;
    int LowerBets = 0;
    int UpperBets = 0;
};

class FQZSRoomCfg : public BettingRoomCfg {};
class FQZSRoomList : public RoomListByType<FQZSRoomCfg, FQZSRoomList> {};

class SLWHRoomCfg : public BettingRoomCfg {};
class SLWHRoomList : public RoomListByType<SLWHRoomCfg, SLWHRoomList> {};

class SGJRoomCfg : public BettingRoomCfg {};
class SGJRoomList : public RoomListByType<SGJRoomCfg, SGJRoomList> {};
