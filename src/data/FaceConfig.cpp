/*
 * Fills emoticon rows and looks them up by the text of their ID in one shared list.
 */
#include "data/FaceConfig.h"

#include "data/CConfigReader.h"

void FaceConfig::ParseItem(CReaderRow& row) {
    ID = row.CellOrEmpty("ID").IntValue();
    // The same cell is read again as text because getFaceConfigById compares strings, while getUid
    // uses the number.
    IDText = row.CellOrEmpty("ID").StringValue();
    Type = row.CellOrEmpty("Type").IntValue();
    FrameNum = row.CellOrEmpty("FrameNum").IntValue();
    VIPLevel = row.CellOrEmpty("VIPLevel").IntValue();
    DescFont = row.CellOrEmpty("DescFont").StringValue();
}

FaceList* FaceList::getInstance() {
    static FaceList list;
    return &list;
}

FaceConfig* FaceList::getFaceConfigById(const std::string& id) {
    for (FaceConfig* row : *getInstance()) {
        if (row->IDText == id) return row;
    }
    return nullptr;
}
