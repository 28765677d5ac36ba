/*
 * Loads named switches from a binary file into one shared list and reads them by name, adding an
 * empty row for a name not found. Load the file before looking names up: a row added by a miss
 * stands ahead of records appended later and would be found first.
 */
#include "data/SCConfig.h"

#include <cstdlib>

#include "data/CConfigReader.h"
#include "data/CUtility.h"
#include "data/Saturate.h"

void SCConfig::ParseItem(CReaderRow& row) {
    scId = row.CellOrEmpty("scId").IntValue();
    scName = row.CellOrEmpty("scName").StringValue();
    scValue = row.CellOrEmpty("scValue").StringValue();
}

bool SCConfig::LoadFromBinary(FILE* f) {
    std::string name, value;
    if (!BinIO::readI32(f, scId) || !BinIO::readText(f, name) || !BinIO::readText(f, value)) return false;
    // SaveToBinary applies the same function, so the round trip relies on it undoing itself.
    scName = CUtility::StringSecretKey(name);
    scValue = CUtility::StringSecretKey(value);
    return true;
}

void SCConfig::SaveToBinary(FILE* f) {
    BinIO::writeI32(f, scId);
    BinIO::writeText(f, CUtility::StringSecretKey(scName));
    BinIO::writeText(f, CUtility::StringSecretKey(scValue));
}

SCList* SCList::SharedSCList() {
    static SCList list;
    return &list;
}

SCConfig* SCList::getConfigByName(const char* name) {
    // Null becomes an empty name, since a std::string must not be built from null.
    const std::string wanted = name ? name : "";
    SCList* list = SharedSCList();
    for (SCConfig* row : *list) {
        if (row->scName == wanted) return row;
    }
    SCConfig* row = new SCConfig;
    row->scName = wanted;
    return list->adopt(row);
}

int SCList::getNumberByName(const char* name) {
    return saturateToInt(CUtility::parseInt64(getConfigByName(name)->scValue));
}

// A missing switch yields an empty value, which differs from "0" and so counts as open.
bool SCList::exchangeOpen() { return getConfigByName("isOpenDuiHuan")->scValue != "0"; }

int SCList::readSwitchFile(FILE* f) {
    int32_t count = 0;
    if (!BinIO::readI32(f, count)) return 1;
    SCList* list = SharedSCList();
    for (int32_t i = 0; i < count; ++i) {
        SCConfig* row = new SCConfig;
        // A row joins the list only after a complete read; a partial one is deleted here.
        if (!row->LoadFromBinary(f)) {
            delete row;
            break;
        }
        list->adopt(row);
    }
    return 1;
}
