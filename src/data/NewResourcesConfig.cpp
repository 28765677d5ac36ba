/*
 * Converts a resource row between text columns, a compact binary record and memory, and hands out
 * the shared list.
 */
#include "data/NewResourcesConfig.h"

#include "data/CConfigReader.h"

void NewResourcesConfig::ParseItem(CReaderRow& row) {
    isNeedUpdate = row.CellOrEmpty("isNeedUpdate").IntValue();
    resourceName = row.CellOrEmpty("resourceName").StringValue();
    usedType = static_cast<int8_t>(row.CellOrEmpty("usedType").IntValue());
}

bool NewResourcesConfig::LoadFromBinary(FILE* f) {
    // The record keeps the key in one signed byte, so it is read into a temporary and then
    // widened.
    int8_t key = 0;
    if (!BinIO::readI8(f, key)) return false;
    isNeedUpdate = key;
    return BinIO::readText(f, resourceName) && BinIO::readI8(f, usedType);
}

void NewResourcesConfig::SaveToBinary(FILE* f) {
    BinIO::writeI8(f, static_cast<int8_t>(isNeedUpdate));
    BinIO::writeText(f, resourceName);
    BinIO::writeI8(f, usedType);
}

NewResourcesList* NewResourcesList::SharedNewResourcesList() {
    static NewResourcesList list;
    // Runs on each access, before the caller sees the list.
    list.ensureCopied();
    return &list;
}
