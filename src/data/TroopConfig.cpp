/*
 * Loads the fish that make up troops, one row per fish, and gathers the rows of one troop. Rows
 * come from text cells or from binary records with the same fields. The gathering uses the shared
 * list, after its ensureCopied step, and keeps list order.
 */
#include "data/TroopConfig.h"

#include "data/CConfigReader.h"

void TroopConfig::ParseItem(CReaderRow& row) {
    troopId = row.CellOrEmpty("troopId").IntValue();
    fishId = row.CellOrEmpty("fishId").IntValue();
    // Both type fields and both coordinates are narrowed to 16 bits, the width in which
    // SaveToBinary stores them.
    fishType = static_cast<short>(row.CellOrEmpty("fishType").IntValue());
    attachFishType = static_cast<short>(row.CellOrEmpty("attachFishType").IntValue());
    p_x = static_cast<short>(row.CellOrEmpty("p_x").IntValue());
    p_y = static_cast<short>(row.CellOrEmpty("p_y").IntValue());
}

bool TroopConfig::LoadFromBinary(FILE* f) {
    return BinIO::readI32(f, troopId) && BinIO::readI32(f, fishId) && BinIO::readI16(f, fishType) &&
           BinIO::readI16(f, attachFishType) && BinIO::readI16(f, p_x) && BinIO::readI16(f, p_y);
}

void TroopConfig::SaveToBinary(FILE* f) {
    BinIO::writeI32(f, troopId);
    BinIO::writeI32(f, fishId);
    BinIO::writeI16(f, fishType);
    BinIO::writeI16(f, attachFishType);
    BinIO::writeI16(f, p_x);
    BinIO::writeI16(f, p_y);
}

TroopList* TroopList::SharedTroopList() {
    static TroopList list;
    list.ensureCopied();
    return &list;
}

std::vector<TroopConfig*>& TroopList::getConfigByTroopId(int id) {
    TroopList* list = SharedTroopList();
    // Empties the result of the last lookup, so a troop without rows yields an empty vector.
    list->found_.clear();
    for (TroopConfig* row : *list) {
        if (row->troopId == id) list->found_.push_back(row);
    }
    return list->found_;
}
