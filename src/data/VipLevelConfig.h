/*
 * Holds one row of the VIP table per level and the list type through which a row is looked up by
 * that level.
 */
#pragma once
// VIP levels, "VipLevelConfig.txt".
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class VipLevelConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    // The level serves as the row's key, so a negative level would turn into a very large unsigned
    // uid.
    uint32_t getUid() const override { return static_cast<uint32_t>(VipLevel); }

    int VipLevel = 0;
    int Recharge = 0;
    std::string NameColor;
    std::string StatusPlate;
    std::vector<std::string> PhotoFrame;
    int LoginBonus = 0;
    std::string Desc1;
    std::string Desc2;
    std::string Desc3;
    std::string Desc4;
    std::string Desc5;
    std::string Desc6;
    std::string Desc7;
};

class VipLevelList : public ConfigRowList<VipLevelConfig> {
public:
    static VipLevelList* getInstance();
    static VipLevelConfig* getVipLevelConfigById(int level);
};
