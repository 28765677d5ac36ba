/*
 * Defines one swim action as a type, three points and its timing, with a list that finds it by id.
 * The meaning of the points is not settled here, since the row only stores them. The short fields
 * match the 16-bit reads and writes of the binary pair.
 */
#pragma once
// Swim actions of the swim lines: kind 5, "swimActionConfig.aps".
#include "data/CachedRowList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class SwimActionConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(swimActionId); }

    int swimActionId = 0;
    short actionType = 0;
    short p1_x = 0;
    short p1_y = 0;
    short p2_x = 0;
    short p2_y = 0;
    short p3_x = 0;
    short p3_y = 0;
    int repeatTime = 0;
    int swimTime = 0; // milliseconds
};

class SwimActionList : public CachedRowList<SwimActionConfig, eConfigData_SwimAction> {
public:
    static SwimActionList* SharedSwimActionList();
    static SwimActionConfig* getSwimActionConfigById(int id);
};
