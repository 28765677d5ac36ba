/*
 * Fills item rows from the text table by column name and finds them by id, scanning the one shared
 * list.
 */
#include "data/ItemConfig.h"

#include "data/CConfigReader.h"

void ItemConfig::ParseItem(CReaderRow& row) {
    ItemID = row.CellOrEmpty("ItemID").IntValue();
    ItemName = row.CellOrEmpty("ItemName").StringValue();
    ItemType = row.CellOrEmpty("ItemType").IntValue();
    CharmValue = row.CellOrEmpty("CharmValue").IntValue();
    // One cell carries the whole list: 3,5 becomes two elements.
    row.CellOrEmpty("AppendageItems").VecInt(AppendageItems, ',');
    ItemDesc = row.CellOrEmpty("ItemDesc").StringValue();
    ResName = row.CellOrEmpty("ResName").StringValue();
    Validity = row.CellOrEmpty("Validity").IntValue();
}

ItemList* ItemList::SharedItemList() {
    static ItemList list;
    return &list;
}

ItemConfig* ItemList::getItemById(int id) {
    for (ItemConfig* row : *SharedItemList()) {
        // Returns the first match, so a later row with the same ItemID is not reachable here.
        if (row->ItemID == id) return row;
    }
    return nullptr;
}
