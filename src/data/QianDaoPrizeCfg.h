#pragma once
// Sign-in prizes, "dailyLogin.txt": one row per group and day.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class QianDaoPrizeCfg : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(Group); }

    int Group = 0;
    int Day = 0;
    int Diamond = 0;
    int ItemIDs = 0;  // a single item id
    int ItemNums = 0; // a single count
};

class QianDaoPrizeList : public ConfigRowList<QianDaoPrizeCfg> {
public:
    static QianDaoPrizeList* getInstance();
    static QianDaoPrizeCfg* getConfigByGroupAndDay(int group, int day);
};
