/*
 * Reads scripted scenes from table text or from a binary stream, writes them back in the same
 * binary layout, and finds a scene by id in one shared list.
 */
#include "data/SceneConfig.h"

#include "data/CConfigReader.h"

void SceneConfig::ParseItem(CReaderRow& row) {
    sceneId = row.CellOrEmpty("sceneId").IntValue();
    duration = row.CellOrEmpty("duration").IntValue();
    row.CellOrEmpty("bonusFishType").VecInt16(bonusFishType, ',');
}

bool SceneConfig::LoadFromBinary(FILE* f) {
    // Reads in the order SaveToBinary writes and stops at the first failure, so a false result can
    // leave the row partly filled.
    return BinIO::readI32(f, sceneId) && BinIO::readI32(f, duration) && BinIO::readListI16(f, bonusFishType);
}

void SceneConfig::SaveToBinary(FILE* f) {
    BinIO::writeI32(f, sceneId);
    BinIO::writeI32(f, duration);
    BinIO::writeListI16(f, bonusFishType);
}

SceneList* SceneList::SharedSceneList() {
    static SceneList list;
    list.ensureCopied();
    return &list;
}

SceneConfig* SceneList::getSceneConfigById(int id) {
    for (SceneConfig* row : *SharedSceneList()) {
        if (row->sceneId == id) return row;
    }
    return nullptr;
}
