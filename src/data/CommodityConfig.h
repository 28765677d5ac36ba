/*
 * Describes one shop commodity per row and the list that holds them. The static lookups use
 * different keys: the commodity's own id, which is also the row's uid, or the id of the item it
 * carries.
 */
#pragma once
// Diamond commodities of the shop, "commodityConfig.txt".
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class CommodityConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(CommodityID); }

    int CommodityID = 0;
    std::string CommodityName;
    int DiamondValue = 0;
    int ShowValue = 0;
    int ItemID = 0;
    int ItemCnt = 0;
    int ForSale = 0;
    float DiscountRate = 0;
    int Order = 0;
    std::string CommodityDesc;
};

// Kept sorted by Order once loaded.
class CommodityList : public ConfigRowList<CommodityConfig> {
public:
    static CommodityList* getInstance();
    static CommodityConfig* getComById(int id);
    // Takes an ItemID, not a CommodityID; null when no commodity carries that item.
    static CommodityConfig* getItemById(int itemId);
    // Sorts the list by Order, ascending.
    static void sortList();
    static bool sortByOrder(const CommodityConfig* a, const CommodityConfig* b);
};
