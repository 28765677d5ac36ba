/*
 * Fills room rows from text tables, one column per field. The room types repeat their common
 * columns instead of sharing a base parser, so a change to a common column must be made in each.
 */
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

// Reads the same first five columns as BJRoomCfg, then five of its own.
void BettingRoomCfg::ParseItem(CReaderRow& row) {
    RoomId = row.CellOrEmpty("RoomId").IntValue();
    RoomName = row.CellOrEmpty("RoomName").StringValue();
    RoomType = row.CellOrEmpty("RoomType").IntValue();
    RoomBtmLim = row.CellOrEmpty("RoomBtmLim").IntValue();
    RoomTopLim = row.CellOrEmpty("RoomTopLim").IntValue();
    // Read as an integer, unlike DiscountRate in CommodityConfig, so it cannot hold a fraction.
    BonusRate = row.CellOrEmpty("BonusRate").IntValue();
    RoleLevel = row.CellOrEmpty("RoleLevel").IntValue();
    VipLevel = row.CellOrEmpty("VipLevel").IntValue();
    LowerBets = row.CellOrEmpty("LowerBets").IntValue();
    UpperBets = row.CellOrEmpty("UpperBets").IntValue();
}
