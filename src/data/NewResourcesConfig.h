#pragma once
// Resources the loading screen loads: kind 9, "newResourcesConfig.aps".
#include "data/CachedRowList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class NewResourcesConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(isNeedUpdate); }

    int isNeedUpdate = 0;     // the key
    std::string resourceName; // relative to the writable folder
    int8_t usedType = 0;      // 1 loaded with the user interface, 2 when a table is joined
};

class NewResourcesList : public CachedRowList<NewResourcesConfig, eConfigData_NewResources> {
public:
    static NewResourcesList* SharedNewResourcesList();
};
