/*
 * Moves named integer parameters between text rows, cache records and memory, and finds them by
 * exact name in one shared list.
 */
#include "data/GlobalParamConfig.h"

#include "data/CConfigReader.h"

void GlobalParamConfig::ParseItem(CReaderRow& row) {
    paramId = row.CellOrEmpty("paramId").IntValue();
    paramName = row.CellOrEmpty("paramName").StringValue();
    paramValue = row.CellOrEmpty("paramValue").IntValue();
}

bool GlobalParamConfig::LoadFromBinary(FILE* f) {
    // The field order must match SaveToBinary. The chain stops at the first failed read, so later
    // fields keep their values.
    return BinIO::readI32(f, paramId) && BinIO::readText(f, paramName) && BinIO::readI32(f, paramValue);
}

void GlobalParamConfig::SaveToBinary(FILE* f) {
    BinIO::writeI32(f, paramId);
    BinIO::writeText(f, paramName);
    BinIO::writeI32(f, paramValue);
}

GlobalParamList* GlobalParamList::SharedGlobalParamList() {
    static GlobalParamList list;
    list.ensureCopied();
    return &list;
}

GlobalParamConfig* GlobalParamList::getConfigByName(const char* name) {
    // Comparing a std::string with a null pointer is undefined, so null is answered first.
    if (!name) return nullptr;
    for (GlobalParamConfig* row : *SharedGlobalParamList()) {
        if (row->paramName == name) return row;
    }
    return nullptr;
}
