/*
 * Declares the upgrade row, whose public fields ParseItem fills, and the one shared list that
 * lookups by key search.
 */
#pragma once
// Cannon upgrades, "CannonUpgrade.txt", keyed by item id x 100 + level.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class CannonUpgradeConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    // Still 0 until ParseItem has set ItemID.
    uint32_t getUid() const override { return static_cast<uint32_t>(ItemID); }

    int ItemID = 0;
    std::string Name;
    std::string ItemDesc;
    int UpgradeDiamond = 0;
    std::string UpgradeDesc;
    float EffectType = 0;
    int SpeedDown = 0;
    int MinHit = 0;
    int MaxHit = 0;
    std::string ResName;
};

class CannonUpgradeList : public ConfigRowList<CannonUpgradeConfig> {
public:
    static CannonUpgradeList* getInstance();
    // Takes the combined key, not the bare item id: item 12 at level 3 is 12 x 100 + 3 = 1203.
    static CannonUpgradeConfig* getCannonById(int id);
};
