/*
 * Keeps one scripted scene per row and ties the list to its data kind through the template
 * argument. Rows are filled from text cells or from binary, and the binary pair must cover the
 * same fields in the same order.
 */
#pragma once
// Scripted scenes: kind 3, "sceneConfig.aps".
#include "data/CachedRowList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class SceneConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(sceneId); }

    int sceneId = 0;
    int duration = 0;
    std::vector<short> bonusFishType;
};

class SceneList : public CachedRowList<SceneConfig, eConfigData_Scene> {
public:
    static SceneList* SharedSceneList();
    static SceneConfig* getSceneConfigById(int id);
};
