/*
 * Fills a gift pack from one text row and finds packs by id in a shared list.
 */
#include "data/NewbieGiftCfg.h"

#include "data/CConfigReader.h"

void NewbieGiftCfg::ParseItem(CReaderRow& row) {
    GiftID = row.CellOrEmpty("GiftID").IntValue();
    CannonID = row.CellOrEmpty("CannonID").IntValue();
    CannonTime = row.CellOrEmpty("CannonTime").IntValue();
    Probability = row.CellOrEmpty("Probability").IntValue();
    CannonDesc = row.CellOrEmpty("CannonDesc").StringValue();
    row.CellOrEmpty("ItemIDs").VecInt(ItemIDs, ',');
    row.CellOrEmpty("ItemNums").VecInt(ItemNums, ',');
    // Descriptions are split at '#', so a comma can stand inside a text; the ids, counts and
    // picture names around them are split at commas.
    row.CellOrEmpty("ItemDescs").VecString(ItemDescs, '#');
    row.CellOrEmpty("ItemDownPics").VecString(ItemDownPics, ',');
    row.CellOrEmpty("ItemUpDesc").VecString(ItemUpDesc, '#');
}

NewbieGift* NewbieGift::getInstance() {
    static NewbieGift list;
    return &list;
}

NewbieGiftCfg* NewbieGift::getNBGiftById(int id) {
    for (NewbieGiftCfg* row : *getInstance()) {
        if (row->GiftID == id) return row;
    }
    return nullptr;
}
