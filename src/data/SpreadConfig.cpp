/*
 * Reads promoted apps from their table, checks their picture names and finds an app by id in the
 * shared list.
 */
#include "data/SpreadConfig.h"

#include "data/CConfigReader.h"
#include "data/SafePath.h"

void SpreadConfig::ParseItem(CReaderRow& row) {
    SpreadAppId = row.CellOrEmpty("SpreadAppId").IntValue();
    DownUrl = row.CellOrEmpty("DownUrl").StringValue();
    row.CellOrEmpty("ShowPics").VecString(ShowPics, ',');
    ShowWords = row.CellOrEmpty("ShowWords").StringValue();
}

// One name that fails isBareName rejects the whole row; a row without pictures passes.
bool SpreadConfig::hasBarePictureNames() const {
    for (const std::string& name : ShowPics) {
        if (!isBareName(name)) return false;
    }
    return true;
}

SpreadList* SpreadList::getInstance() {
    static SpreadList list;
    return &list;
}

SpreadConfig* SpreadList::getSpreadById(int id) {
    for (SpreadConfig* row : *getInstance()) {
        if (row->SpreadAppId == id) return row;
    }
    return nullptr;
}
