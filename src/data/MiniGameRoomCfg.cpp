#include "data/MiniGameRoomCfg.h"

#include "data/CConfigReader.h"

void BJRoomCfg::ParseItem(CReaderRow& row) {
    RoomId = row.CellOrEmpty("RoomId").IntValue();
    RoomName = row.CellOrEmpty("RoomName").StringValue();
    RoomType = row.CellOrEmpty("RoomType").IntValue();
    RoomBtmLim = row.CellOrEmpty("RoomBtmLim").IntValue();
    RoomTopLim = row.CellOrEmpty("RoomTopLim").IntValue();
    RoomDiZhu = row.CellOrEmpty("RoomDiZhu").IntValue();
}

BJRoomList* BJRoomList::getInstance() {
    static BJRoomList list;
    return &list;
}

BJRoomCfg* BJRoomList::getConfigByType(int roomType) {
    for (BJRoomCfg* row : *getInstance()) {
        if (row->RoomType == roomType) return row;
    }
    return nullptr;
}

void FQZSRoomCfg::ParseItem(CReaderRow& row) {
    RoomId = row.CellOrEmpty("RoomId").IntValue();
    RoomName = row.CellOrEmpty("RoomName").StringValue();
    RoomType = row.CellOrEmpty("RoomType").IntValue();
    RoomBtmLim = row.CellOrEmpty("RoomBtmLim").IntValue();
    RoomTopLim = row.CellOrEmpty("RoomTopLim").IntValue();
    BonusRate = row.CellOrEmpty("BonusRate").IntValue();
    RoleLevel = row.CellOrEmpty("RoleLevel").IntValue();
    VipLevel = row.CellOrEmpty("VipLevel").IntValue();
    LowerBets = row.CellOrEmpty("LowerBets").IntValue();
    UpperBets = row.CellOrEmpty("UpperBets").IntValue();
}

FQZSRoomList* FQZSRoomList::getInstance() {
    static FQZSRoomList list;
    return &list;
}

FQZSRoomCfg* FQZSRoomList::getConfigByType(int roomType) {
    for (FQZSRoomCfg* row : *getInstance()) {
        if (row->RoomType == roomType) return row;
    }
    return nullptr;
}

void SLWHRoomCfg::ParseItem(CReaderRow& row) {
    RoomId = row.CellOrEmpty("RoomId").IntValue();
    RoomName = row.CellOrEmpty("RoomName").StringValue();
    RoomType = row.CellOrEmpty("RoomType").IntValue();
    RoomBtmLim = row.CellOrEmpty("RoomBtmLim").IntValue();
    RoomTopLim = row.CellOrEmpty("RoomTopLim").IntValue();
    BonusRate = row.CellOrEmpty("BonusRate").IntValue();
    RoleLevel = row.CellOrEmpty("RoleLevel").IntValue();
    VipLevel = row.CellOrEmpty("VipLevel").IntValue();
    LowerBets = row.CellOrEmpty("LowerBets").IntValue();
    UpperBets = row.CellOrEmpty("UpperBets").IntValue();
}

SLWHRoomList* SLWHRoomList::getInstance() {
    static SLWHRoomList list;
    return &list;
}

SLWHRoomCfg* SLWHRoomList::getConfigByType(int roomType) {
    for (SLWHRoomCfg* row : *getInstance()) {
        if (row->RoomType == roomType) return row;
    }
    return nullptr;
}

void SGJRoomCfg::ParseItem(CReaderRow& row) {
    RoomId = row.CellOrEmpty("RoomId").IntValue();
    RoomName = row.CellOrEmpty("RoomName").StringValue();
    RoomType = row.CellOrEmpty("RoomType").IntValue();
    RoomBtmLim = row.CellOrEmpty("RoomBtmLim").IntValue();
    RoomTopLim = row.CellOrEmpty("RoomTopLim").IntValue();
    BonusRate = row.CellOrEmpty("BonusRate").IntValue();
    RoleLevel = row.CellOrEmpty("RoleLevel").IntValue();
    VipLevel = row.CellOrEmpty("VipLevel").IntValue();
    LowerBets = row.CellOrEmpty("LowerBets").IntValue();
    UpperBets = row.CellOrEmpty("UpperBets").IntValue();
}

SGJRoomList* SGJRoomList::getInstance() {
    static SGJRoomList list;
    return &list;
}

SGJRoomCfg* SGJRoomList::getConfigByType(int roomType) {
    for (SGJRoomCfg* row : *getInstance()) {
        if (row->RoomType == roomType) return row;
    }
    return nullptr;
}
