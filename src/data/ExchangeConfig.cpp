/*
 * Reads exchange offers from table rows, finds them by id and orders the one shared list by PosID.
 * The id lookup is a linear scan, so it works the same before and after sorting.
 */
#include "data/ExchangeConfig.h"

#include "data/CConfigReader.h"
#include <algorithm>

void ExchangeConfig::ParseItem(CReaderRow& row) {
    ExchangItemID = row.CellOrEmpty("ExchangItemID").IntValue();
    ExchangItemName = row.CellOrEmpty("ExchangItemName").StringValue();
    ExchangItemType = row.CellOrEmpty("ExchangItemType").IntValue();
    ExchangItemDesc = row.CellOrEmpty("ExchangItemDesc").StringValue();
    ResName = row.CellOrEmpty("ResName").StringValue();
    NeedPrizeNum = row.CellOrEmpty("NeedPrizeNum").IntValue();
    ForSale = row.CellOrEmpty("ForSale").IntValue();
    PosID = row.CellOrEmpty("PosID").IntValue();
}

ExchangeList* ExchangeList::getInstance() {
    static ExchangeList list;
    return &list;
}

ExchangeConfig* ExchangeList::getExchangeById(int id) {
    for (ExchangeConfig* row : *getInstance()) {
        if (row->ExchangItemID == id) return row;
    }
    return nullptr;
}

bool ExchangeList::sortByOrder(const ExchangeConfig* a, const ExchangeConfig* b) { return a->PosID < b->PosID; }

void ExchangeList::sortList() {
    ExchangeList* list = getInstance();
    // PosIDs 3, 1, 3 become 1, 3, 3, and the two rows with 3 keep their earlier relative order.
    std::stable_sort(list->begin(), list->end(), sortByOrder);
}
