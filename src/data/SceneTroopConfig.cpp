/*
 * Loads the troops that enter scenes, from text or binary, and collects those of one scene. The
 * shared accessor runs ensureCopied on every call before it returns the list, and the lookup goes
 * through that accessor. Its result holds pointers to the list's rows.
 */
#include "data/SceneTroopConfig.h"

#include "data/CConfigReader.h"

void SceneTroopConfig::ParseItem(CReaderRow& row) {
    sceneId = row.CellOrEmpty("sceneId").IntValue();
    troopId = row.CellOrEmpty("troopId").IntValue();
    startTime = row.CellOrEmpty("startTime").IntValue();
    // The position is cut to 16 bits, so only -32768 to 32767 survives: a cell of 40000 ends up as
    // -25536.
    p_x = static_cast<short>(row.CellOrEmpty("p_x").IntValue());
    p_y = static_cast<short>(row.CellOrEmpty("p_y").IntValue());
    swimLineId = row.CellOrEmpty("swimLineId").IntValue();
    repeatTime = static_cast<short>(row.CellOrEmpty("repeatTime").IntValue());
}

bool SceneTroopConfig::LoadFromBinary(FILE* f) {
    // Field order and widths must match SaveToBinary, or every later value is read from the wrong
    // bytes.
    return BinIO::readI32(f, sceneId) && BinIO::readI32(f, troopId) && BinIO::readI32(f, startTime) &&
           BinIO::readI16(f, p_x) && BinIO::readI16(f, p_y) && BinIO::readI32(f, swimLineId) &&
           BinIO::readI16(f, repeatTime);
}

void SceneTroopConfig::SaveToBinary(FILE* f) {
    BinIO::writeI32(f, sceneId);
    BinIO::writeI32(f, troopId);
    BinIO::writeI32(f, startTime);
    BinIO::writeI16(f, p_x);
    BinIO::writeI16(f, p_y);
    BinIO::writeI32(f, swimLineId);
    BinIO::writeI16(f, repeatTime);
}

SceneTroopList* SceneTroopList::SharedSceneTroopList() {
    static SceneTroopList list;
    list.ensureCopied();
    return &list;
}

std::vector<SceneTroopConfig*>& SceneTroopList::getConfigBySceneId(int id) {
    SceneTroopList* list = SharedSceneTroopList();
    // Without this the rows of the scene asked for before would stay in the result.
    list->found_.clear();
    for (SceneTroopConfig* row : *list) {
        if (row->sceneId == id) list->found_.push_back(row);
    }
    return list->found_;
}
