#pragma once
// The prize-ticket exchange shop, "exchangeConfigGP.txt".
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class ExchangeConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(ExchangItemID); }

    int ExchangItemID = 0;
    std::string ExchangItemName;
    int ExchangItemType = 0;
    std::string ExchangItemDesc;
    std::string ResName;
    int NeedPrizeNum = 0;
    int ForSale = 0;
    int PosID = 0;
};

// Kept sorted by PosID once loaded.
class ExchangeList : public ConfigRowList<ExchangeConfig> {
public:
    static ExchangeList* getInstance();
    static ExchangeConfig* getExchangeById(int id);
    // Sorts the list by PosID, ascending.
    static void sortList();
    static bool sortByOrder(const ExchangeConfig* a, const ExchangeConfig* b);
};
