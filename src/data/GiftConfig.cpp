/*
 * Fills gift pack rows from the text table and finds them by id in one shared list. Several
 * columns pack a whole list into one cell.
 */
#include "data/GiftConfig.h"

#include "data/CConfigReader.h"

void GiftConfig::ParseItem(CReaderRow& row) {
    GiftID = row.CellOrEmpty("GiftID").IntValue();
    GiftName = row.CellOrEmpty("GiftName").StringValue();
    // Each list gets its length from its own cell and nothing here compares the lengths, so bound
    // an index by the list being read.
    row.CellOrEmpty("ItemIDs").VecInt(ItemIDs, ',');
    row.CellOrEmpty("ItemNumsSingle").VecInt(ItemNumsSingle, ',');
    row.CellOrEmpty("ItemNumsTotal").VecInt(ItemNumsTotal, ',');
    ItemTimeType = row.CellOrEmpty("ItemTimeType").IntValue();
    row.CellOrEmpty("ItemTimeLength").VecInt(ItemTimeLength, ',');
    GetGiftType = row.CellOrEmpty("GetGiftType").IntValue();
    GetGiftCnts = row.CellOrEmpty("GetGiftCnts").IntValue();
    ForSale = row.CellOrEmpty("ForSale").IntValue();
    GiftDesc1 = row.CellOrEmpty("GiftDesc1").StringValue();
    GiftDesc2 = row.CellOrEmpty("GiftDesc2").StringValue();
    GiftDesc3 = row.CellOrEmpty("GiftDesc3").StringValue();
    GiftDesc4 = row.CellOrEmpty("GiftDesc4").StringValue();
    row.CellOrEmpty("ItemShowPics").VecString(ItemShowPics, ',');
    // Splitting at '#' lets a description contain commas: a,b#c gives "a,b" and "c".
    row.CellOrEmpty("ItemDescs").VecString(ItemDescs, '#');
}

GiftList* GiftList::getInstance() {
    static GiftList list;
    return &list;
}

GiftConfig* GiftList::getGiftById(int id) {
    for (GiftConfig* row : *getInstance()) {
        if (row->GiftID == id) return row;
    }
    return nullptr;
}
