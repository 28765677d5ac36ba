/*
 * Loads swim lines, each an ordered list of action ids with a start time, and collects the rows
 * that share a line id.
 */
#include "data/SwimLineConfig.h"

#include "data/CConfigReader.h"

void SwimLineConfig::ParseItem(CReaderRow& row) {
    swimLineId = row.CellOrEmpty("swimLineId").IntValue();
    row.CellOrEmpty("swimActions").VecInt(swimActions, ',');
    startTime = row.CellOrEmpty("startTime").IntValue();
}

bool SwimLineConfig::LoadFromBinary(FILE* f) {
    // The list has no fixed length, so startTime can only be found by reading the list completely
    // first.
    return BinIO::readI32(f, swimLineId) && BinIO::readListI32(f, swimActions) && BinIO::readI32(f, startTime);
}

void SwimLineConfig::SaveToBinary(FILE* f) {
    BinIO::writeI32(f, swimLineId);
    BinIO::writeListI32(f, swimActions);
    BinIO::writeI32(f, startTime);
}

SwimLineList* SwimLineList::SharedSwimLineList() {
    static SwimLineList list;
    list.ensureCopied();
    return &list;
}

std::vector<SwimLineConfig*>& SwimLineList::getConfigByLineId(int id) {
    SwimLineList* list = SharedSwimLineList();
    // The vector is shared by all calls, so the matches of the previous line have to go before new
    // ones are added; an unknown id then gives an empty vector, not null.
    list->found_.clear();
    for (SwimLineConfig* row : *list) {
        if (row->swimLineId == id) list->found_.push_back(row);
    }
    return list->found_;
}
