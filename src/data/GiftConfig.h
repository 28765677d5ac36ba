/*
 * Declares a gift pack row and the list that finds it by GiftID. A pack's contents are held as
 * separate vectors, one per column, rather than as a vector of item records.
 */
#pragma once
// Gift packs, "giftConfig.txt".
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class GiftConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(GiftID); }

    int GiftID = 0;
    std::string GiftName;
    std::vector<int> ItemIDs;
    std::vector<int> ItemNumsSingle;
    std::vector<int> ItemNumsTotal;
    int ItemTimeType = 0;
    // A list, while ItemTimeType is a single value for the whole row.
    std::vector<int> ItemTimeLength;
    int GetGiftType = 0;
    int GetGiftCnts = 0;
    int ForSale = 0;
    std::string GiftDesc1;
    std::string GiftDesc2;
    std::string GiftDesc3;
    std::string GiftDesc4;
    std::vector<std::string> ItemShowPics;
    std::vector<std::string> ItemDescs;
};

class GiftList : public ConfigRowList<GiftConfig> {
public:
    static GiftList* getInstance();
    // The first row in list order with that id, or null.
    static GiftConfig* getGiftById(int id);
};
