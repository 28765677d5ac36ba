#pragma once
// Named integer parameters: kind 10, "globalParam.aps".
#include "data/CachedRowList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class GlobalParamConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(paramId); }

    int paramId = 0;
    std::string paramName;
    int paramValue = 0;
};

class GlobalParamList : public CachedRowList<GlobalParamConfig, eConfigData_GlobalParam> {
public:
    static GlobalParamList* SharedGlobalParamList();
    // The first row of that name, null when absent (nothing is added).
    static GlobalParamConfig* getConfigByName(const char* name);
};
