/*
 * Fills lucky draw rows and finds them by id in one shared list. Apart from the id and name, every
 * column is a comma-separated list.
 */
#include "data/LotteryConfig.h"

#include "data/CConfigReader.h"

void LotteryConfig::ParseItem(CReaderRow& row) {
    LotteryID = row.CellOrEmpty("LotteryID").IntValue();
    LotteryName = row.CellOrEmpty("LotteryName").StringValue();
    // The lists are parsed independently and nothing here makes their lengths agree, so check each
    // size before using a common index.
    row.CellOrEmpty("ItemIDs").VecInt(ItemIDs, ',');
    row.CellOrEmpty("ItemNumsSingle").VecInt(ItemNumsSingle, ',');
    row.CellOrEmpty("ItemNumsTotal").VecInt(ItemNumsTotal, ',');
    row.CellOrEmpty("ItemGetRates").VecInt(ItemGetRates, ',');
    row.CellOrEmpty("NeedItemIDs").VecInt(NeedItemIDs, ',');
    row.CellOrEmpty("NeedItemNums").VecInt(NeedItemNums, ',');
    row.CellOrEmpty("ItemShowPics").VecString(ItemShowPics, ',');
}

LotteryList* LotteryList::getInstance() {
    static LotteryList list;
    return &list;
}

LotteryConfig* LotteryList::getLotteryById(int id) {
    for (LotteryConfig* row : *getInstance()) {
        if (row->LotteryID == id) return row;
    }
    return nullptr;
}
