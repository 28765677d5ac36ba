/*
 * Describes where each fish of a 3D scene starts and the frames that make up a 3D swim line. A
 * scene row names its line by SwimLineID, while the line's rows carry that number as LineID plus a
 * FrameIndex. Each list adds a shared instance and a lookup by the pair of ids that singles out a
 * row.
 */
#pragma once
// Rows of three-dimensional scenes and their swim lines; no table file fills them.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class Scene3DCfg : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    // Not unique per row: fish of the same scene share it.
    uint32_t getUid() const override { return static_cast<uint32_t>(SceneID); }

    int SceneID = 0;
    int FishID = 0;
    int FishType = 0;
    int AttachType = 0;
    float StartPosX = 0;
    float StartPosY = 0;
    float StartPosZ = 0;
    int SwimLineID = 0;
    float DelayTime = 0;
    float Scale = 0;
};

class Scene3DList : public ConfigRowList<Scene3DCfg> {
public:
    static Scene3DList* getInstance();
    static Scene3DCfg* getConfigById(int sceneId, int fishId);
    // Appends every row of the scene to out.
    static void getCfgsBySceneId(int sceneId, std::vector<Scene3DCfg*>& out);
};

class SwimLine3DCfg : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    // Frames of the same line share this value, so it cannot stand in for the LineID and
    // FrameIndex pair.
    uint32_t getUid() const override { return static_cast<uint32_t>(LineID); }

    int LineID = 0;
    int FrameIndex = 0;
    float RotateX = 0;
    float RotateY = 0;
    float RotateZ = 0;
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
};

class SwimLine3DList : public ConfigRowList<SwimLine3DCfg> {
public:
    static SwimLine3DList* getInstance();
    static SwimLine3DCfg* getConfigById(int lineId, int frameIndex);
};
