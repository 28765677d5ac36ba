/*
 * Turns one text row into a fishing-room rule and finds a rule by its room id and line id. The
 * rows sit in one list made on first use, and the scan starts at the front, so the earlier of two
 * rows with the same pair wins.
 */
#include "data/NewRoomConfig.h"

#include "data/CConfigReader.h"

void NewRoomConfig::ParseItem(CReaderRow& row) {
    Icon = row.CellOrEmpty("Icon").StringValue();
    Name = row.CellOrEmpty("Name").StringValue();
    StartTime = row.CellOrEmpty("StartTime").StringValue();
    EndTime = row.CellOrEmpty("EndTime").StringValue();
    // These three cells are lists with a comma as separator, each parsed straight into its member.
    row.CellOrEmpty("CannonSize").VecInt(CannonSize, ',');
    row.CellOrEmpty("AllowItem").VecInt(AllowItem, ',');
    row.CellOrEmpty("CrabCannon").VecInt(CrabCannon, ',');
    OnlineId = row.CellOrEmpty("OnlineId").IntValue();
    RoomId = row.CellOrEmpty("RoomId").IntValue();
    RepeatType = row.CellOrEmpty("RepeatType").IntValue();
    AttendCnt = row.CellOrEmpty("AttendCnt").IntValue();
    RoleLevel = row.CellOrEmpty("RoleLevel").IntValue();
    VIPLevel = row.CellOrEmpty("VIPLevel").IntValue();
    RoleNum = row.CellOrEmpty("RoleNum").IntValue();
    EntryCoins = row.CellOrEmpty("EntryCoins").IntValue();
    BusrtCoins = row.CellOrEmpty("BusrtCoins").IntValue();
    EntryTime = row.CellOrEmpty("EntryTime").IntValue();
    ShootType = row.CellOrEmpty("ShootType").IntValue();
    ShootNum = row.CellOrEmpty("ShootNum").IntValue();
    IsOpen = row.CellOrEmpty("IsOpen").IntValue();
    BossId = row.CellOrEmpty("BossId").IntValue();
}

NewRoomList* NewRoomList::getInstance() {
    static NewRoomList list;
    return &list;
}

NewRoomConfig* NewRoomList::getConfigByRoomIdOnlineId(int roomId, int onlineId) {
    for (NewRoomConfig* row : *getInstance()) {
        if (row->RoomId == roomId && row->OnlineId == onlineId) return row;
    }
    return nullptr;
}
