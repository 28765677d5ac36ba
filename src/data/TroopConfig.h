#pragma once
// The fish of a troop: kind 7, "troopConfig.aps".
#include "data/CachedRowList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class TroopConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(troopId); }

    int troopId = 0;
    int fishId = 0;
    short fishType = 0;
    short attachFishType = 0;
    short p_x = 0;
    short p_y = 0;
};

class TroopList : public CachedRowList<TroopConfig, eConfigData_Troop> {
public:
    static TroopList* SharedTroopList();
    // Every row of the troop in list order, in one vector of the list that the next call refills.
    static std::vector<TroopConfig*>& getConfigByTroopId(int id);

private:
    std::vector<TroopConfig*> found_;
};
