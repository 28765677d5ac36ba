#pragma once
// Rooms of the mini-games: blackjack ("bjRoomCfg.txt"), birds and beasts ("fqzsRoomCfg.txt"),
// forest party ("slwhRoomCfg.txt") and the fruit machine ("sgjRoomCfg.txt"); one row per room.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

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

class BJRoomList : public ConfigRowList<BJRoomCfg> {
public:
    static BJRoomList* getInstance();
    static BJRoomCfg* getConfigByType(int roomType);
};

class FQZSRoomCfg : public IConfigDataInterface {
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

class FQZSRoomList : public ConfigRowList<FQZSRoomCfg> {
public:
    static FQZSRoomList* getInstance();
    static FQZSRoomCfg* getConfigByType(int roomType);
};

class SLWHRoomCfg : public IConfigDataInterface {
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

class SLWHRoomList : public ConfigRowList<SLWHRoomCfg> {
public:
    static SLWHRoomList* getInstance();
    static SLWHRoomCfg* getConfigByType(int roomType);
};

class SGJRoomCfg : public IConfigDataInterface {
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

class SGJRoomList : public ConfigRowList<SGJRoomCfg> {
public:
    static SGJRoomList* getInstance();
    static SGJRoomCfg* getConfigByType(int roomType);
};
