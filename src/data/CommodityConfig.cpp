/*
 * Turns table rows into shop commodities and serves lookups over one shared list. Both lookups
 * scan from the front, so once sortList has run, a duplicate key resolves to the row with the
 * lowest Order.
 */
#include "data/CommodityConfig.h"

#include "data/CConfigReader.h"
#include <algorithm>

void CommodityConfig::ParseItem(CReaderRow& row) {
    CommodityID = row.CellOrEmpty("CommodityID").IntValue();
    CommodityName = row.CellOrEmpty("CommodityName").StringValue();
    DiamondValue = row.CellOrEmpty("DiamondValue").IntValue();
    ShowValue = row.CellOrEmpty("ShowValue").IntValue();
    ItemID = row.CellOrEmpty("ItemID").IntValue();
    ItemCnt = row.CellOrEmpty("ItemCnt").IntValue();
    ForSale = row.CellOrEmpty("ForSale").IntValue();
    DiscountRate = row.CellOrEmpty("DiscountRate").FloatValue();
    Order = row.CellOrEmpty("Order").IntValue();
    CommodityDesc = row.CellOrEmpty("CommodityDesc").StringValue();
}

CommodityList* CommodityList::getInstance() {
    static CommodityList list;
    return &list;
}

CommodityConfig* CommodityList::getComById(int id) {
    for (CommodityConfig* row : *getInstance()) {
        if (row->CommodityID == id) return row;
    }
    return nullptr;
}

CommodityConfig* CommodityList::getItemById(int itemId) {
    for (CommodityConfig* row : *getInstance()) {
        if (row->ItemID == itemId) return row;
    }
    return nullptr;
}

// Strict less-than, as std::stable_sort requires: rows with equal Order compare false both ways.
bool CommodityList::sortByOrder(const CommodityConfig* a, const CommodityConfig* b) { return a->Order < b->Order; }

void CommodityList::sortList() {
    CommodityList* list = getInstance();
    // Rows A, B, C with Order 2, 1, 1 become B, C, A; the tie keeps its earlier sequence. Only the
    // list's pointers move, not the rows.
    std::stable_sort(list->begin(), list->end(), sortByOrder);
}
