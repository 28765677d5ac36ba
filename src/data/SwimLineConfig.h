#pragma once
// Configured swim lines: kind 6, "swimLineConfig.aps".
#include "data/CachedRowList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class SwimLineConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(swimLineId); }

    int swimLineId = 0;
    std::vector<int> swimActions; // swim action ids in order
    int startTime = 0;            // milliseconds
};

class SwimLineList : public CachedRowList<SwimLineConfig, eConfigData_SwimLine> {
public:
    static SwimLineList* SharedSwimLineList();
    // Every row of the line in list order, in one vector of the list that the next call refills.
    static std::vector<SwimLineConfig*>& getConfigByLineId(int id);

private:
    std::vector<SwimLineConfig*> found_;
};
