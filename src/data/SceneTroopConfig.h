#pragma once
// Troops that enter a scene: kind 4, "sceneTroop.aps".
#include "data/CachedRowList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class SceneTroopConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(sceneId); }

    int sceneId = 0;
    int troopId = 0;
    int startTime = 0;
    short p_x = 0;
    short p_y = 0;
    int swimLineId = 0;
    short repeatTime = 0;
};

class SceneTroopList : public CachedRowList<SceneTroopConfig, eConfigData_SceneTroop> {
public:
    static SceneTroopList* SharedSceneTroopList();
    // Every row of the scene in list order, in one vector of the list that the next call refills.
    static std::vector<SceneTroopConfig*>& getConfigBySceneId(int id);

private:
    std::vector<SceneTroopConfig*> found_;
};
