/*
 * Converts swim actions between table cells, binary records and row objects, and finds one by id.
 * Text and binary fill the same fields, with the type and the three points kept in 16 bits and the
 * id and times in 32. Lookups go through the shared accessor, which runs ensureCopied each time
 * before the rows are walked.
 */
#include "data/SwimActionConfig.h"

#include "data/CConfigReader.h"

void SwimActionConfig::ParseItem(CReaderRow& row) {
    swimActionId = row.CellOrEmpty("swimActionId").IntValue();
    // The casts here and on the point coordinates keep the low 16 bits, so table values must stay
    // within -32768 to 32767.
    actionType = static_cast<short>(row.CellOrEmpty("actionType").IntValue());
    p1_x = static_cast<short>(row.CellOrEmpty("p1_x").IntValue());
    p1_y = static_cast<short>(row.CellOrEmpty("p1_y").IntValue());
    p2_x = static_cast<short>(row.CellOrEmpty("p2_x").IntValue());
    p2_y = static_cast<short>(row.CellOrEmpty("p2_y").IntValue());
    p3_x = static_cast<short>(row.CellOrEmpty("p3_x").IntValue());
    p3_y = static_cast<short>(row.CellOrEmpty("p3_y").IntValue());
    repeatTime = row.CellOrEmpty("repeatTime").IntValue();
    swimTime = row.CellOrEmpty("swimTime").IntValue();
}

bool SwimActionConfig::LoadFromBinary(FILE* f) {
    // The && chain reads strictly left to right and ends at the first failed read; the fields
    // after it keep their former values.
    return BinIO::readI32(f, swimActionId) && BinIO::readI16(f, actionType) && BinIO::readI16(f, p1_x) &&
           BinIO::readI16(f, p1_y) && BinIO::readI16(f, p2_x) && BinIO::readI16(f, p2_y) && BinIO::readI16(f, p3_x) &&
           BinIO::readI16(f, p3_y) && BinIO::readI32(f, repeatTime) && BinIO::readI32(f, swimTime);
}

void SwimActionConfig::SaveToBinary(FILE* f) {
    // A field added or moved here needs the same change in LoadFromBinary, and records written
    // before then no longer fit.
    BinIO::writeI32(f, swimActionId);
    BinIO::writeI16(f, actionType);
    BinIO::writeI16(f, p1_x);
    BinIO::writeI16(f, p1_y);
    BinIO::writeI16(f, p2_x);
    BinIO::writeI16(f, p2_y);
    BinIO::writeI16(f, p3_x);
    BinIO::writeI16(f, p3_y);
    BinIO::writeI32(f, repeatTime);
    BinIO::writeI32(f, swimTime);
}

SwimActionList* SwimActionList::SharedSwimActionList() {
    static SwimActionList list;
    list.ensureCopied();
    return &list;
}

SwimActionConfig* SwimActionList::getSwimActionConfigById(int id) {
    for (SwimActionConfig* row : *SharedSwimActionList()) {
        if (row->swimActionId == id) return row;
    }
    return nullptr;
}
