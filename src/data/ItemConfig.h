/*
 * Declares the item row and the list that holds the rows. ItemID serves both as the row's uid and
 * as the key of getItemById.
 */
#pragma once
// Item table "itemConfig.txt": one row per item.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class ItemConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(ItemID); }

    int ItemID = 0;
    std::string ItemName;
    int ItemType = 0;
    int CharmValue = 0;
    std::vector<int> AppendageItems;
    std::string ItemDesc;
    std::string ResName;
    int Validity = 0;
};

class ItemList : public ConfigRowList<ItemConfig> {
public:
    static ItemList* SharedItemList();
    // Null when no row has the id, so check the result before use.
    static ItemConfig* getItemById(int id);
};
