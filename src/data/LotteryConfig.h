/*
 * Declares a draw row and the list that finds it by LotteryID. What a draw gives and what it needs
 * are kept in separate groups of vectors, one vector per column.
 */
#pragma once
// Lucky draws, "lotteryConfig.txt".
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class LotteryConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(LotteryID); }

    int LotteryID = 0;
    std::string LotteryName;
    std::vector<int> ItemIDs;
    std::vector<int> ItemNumsSingle;
    std::vector<int> ItemNumsTotal;
    std::vector<int> ItemGetRates;
    std::vector<int> NeedItemIDs;
    std::vector<int> NeedItemNums;
    std::vector<std::string> ItemShowPics;
};

class LotteryList : public ConfigRowList<LotteryConfig> {
public:
    static LotteryList* getInstance();
    // The first row in list order with that id, or null.
    static LotteryConfig* getLotteryById(int id);
};
