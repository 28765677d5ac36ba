/*
 * Declares a gift pack whose items are spread over several lists, and the shared list that finds
 * packs by id.
 */
#pragma once
// New-player gift packs, "newbieGift.txt".
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class NewbieGiftCfg : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(GiftID); }

    int GiftID = 0;
    int CannonID = 0;
    int CannonTime = 0;
    int Probability = 0;
    std::string CannonDesc;
    // Each list below is filled from its own cell, so its length depends on that cell alone.
    std::vector<int> ItemIDs;
    std::vector<int> ItemNums;
    std::vector<std::string> ItemDescs;
    std::vector<std::string> ItemDownPics;
    std::vector<std::string> ItemUpDesc;
};

class NewbieGift : public ConfigRowList<NewbieGiftCfg> {
public:
    static NewbieGift* getInstance();
    // Null for an unknown id.
    static NewbieGiftCfg* getNBGiftById(int id);
};
