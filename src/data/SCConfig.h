#pragma once
// The server switch table: named text values that turn features on and off and carry texts, links
// and limits. It is read from its scrambled binary file at start-up (CConfigDataMgr::loadSCConfig).
// A switch named "isOpen..." is on when its value is exactly "1"; the exchange's "isOpenDuiHuan" is
// read the other way round (see exchangeOpen). An unknown name reads as an empty value.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>

class SCConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    // scId (4 bytes), then the name and the value as 16-bit counted texts, both scrambled with
    // CUtility::StringSecretKey.
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(scId); }

    int scId = 0;
    std::string scName;
    std::string scValue;
};

class SCList : public ConfigRowList<SCConfig> {
public:
    static SCList* SharedSCList();
    // The first row of that name (exact bytes); never null: an unknown name gets a new row with id 0
    // and an empty value, appended to the table, which later lookups and writers then find.
    static SCConfig* getConfigByName(const char* name);
    // The switch's value read as a decimal number by its leading digits (an optional sign first),
    // held to what an int keeps; an empty or other value reads 0.
    static int getNumberByName(const char* name);
    // The exchange switch "isOpenDuiHuan": off exactly when its value is "0"; missing or any other
    // value is on. The lobby, the backpack and the table's ticket fish all follow it.
    static bool exchangeOpen();
    // Reads the switch file's records (count, then records) and appends them; always 1. Reading
    // stops at the end of the data, keeping the records read whole.
    static int readSwitchFile(FILE* f);
};
