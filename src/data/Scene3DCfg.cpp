/*
 * Fills rows of 3D scenes and 3D swim lines from named table cells and finds them again by linear
 * scan. Each list is one function-local static, built on the first getInstance call, and the
 * static lookups walk that instance. They hand out the list's own row pointers, not copies.
 */
#include "data/Scene3DCfg.h"

#include "data/CConfigReader.h"

void Scene3DCfg::ParseItem(CReaderRow& row) {
    SceneID = row.CellOrEmpty("SceneID").IntValue();
    FishID = row.CellOrEmpty("FishID").IntValue();
    FishType = row.CellOrEmpty("FishType").IntValue();
    AttachType = row.CellOrEmpty("AttachType").IntValue();
    StartPosX = row.CellOrEmpty("StartPosX").FloatValue();
    StartPosY = row.CellOrEmpty("StartPosY").FloatValue();
    StartPosZ = row.CellOrEmpty("StartPosZ").FloatValue();
    SwimLineID = row.CellOrEmpty("SwimLineID").IntValue();
    DelayTime = row.CellOrEmpty("DelayTime").FloatValue();
    Scale = row.CellOrEmpty("Scale").FloatValue();
}

Scene3DList* Scene3DList::getInstance() {
    static Scene3DList list;
    return &list;
}

// One scene can have a row for each of several fish, so both ids must match. The first match in
// list order wins, and a pair without a row gives null.
Scene3DCfg* Scene3DList::getConfigById(int sceneId, int fishId) {
    for (Scene3DCfg* row : *getInstance()) {
        if (row->SceneID == sceneId && row->FishID == fishId) return row;
    }
    return nullptr;
}

// Rows already in out stay there, so a caller that reuses a vector clears it first; an unknown
// scene adds nothing.
void Scene3DList::getCfgsBySceneId(int sceneId, std::vector<Scene3DCfg*>& out) {
    for (Scene3DCfg* row : *getInstance()) {
        if (row->SceneID == sceneId) out.push_back(row);
    }
}

void SwimLine3DCfg::ParseItem(CReaderRow& row) {
    LineID = row.CellOrEmpty("LineID").IntValue();
    FrameIndex = row.CellOrEmpty("FrameIndex").IntValue();
    RotateX = row.CellOrEmpty("RotateX").FloatValue();
    RotateY = row.CellOrEmpty("RotateY").FloatValue();
    RotateZ = row.CellOrEmpty("RotateZ").FloatValue();
    PosX = row.CellOrEmpty("PosX").FloatValue();
    PosY = row.CellOrEmpty("PosY").FloatValue();
    PosZ = row.CellOrEmpty("PosZ").FloatValue();
}

SwimLine3DList* SwimLine3DList::getInstance() {
    static SwimLine3DList list;
    return &list;
}

// Only an exact frame matches: with rows for frames 0 and 10, asking for frame 5 gives null.
SwimLine3DCfg* SwimLine3DList::getConfigById(int lineId, int frameIndex) {
    for (SwimLine3DCfg* row : *getInstance()) {
        if (row->LineID == lineId && row->FrameIndex == frameIndex) return row;
    }
    return nullptr;
}
