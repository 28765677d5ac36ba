#include "data/SpreadConfig.h"

#include "data/CConfigReader.h"

void SpreadConfig::ParseItem(CReaderRow& row) {
    SpreadAppId = row.CellOrEmpty("SpreadAppId").IntValue();
    DownUrl = row.CellOrEmpty("DownUrl").StringValue();
    row.CellOrEmpty("ShowPics").VecString(ShowPics, ',');
    ShowWords = row.CellOrEmpty("ShowWords").StringValue();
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
