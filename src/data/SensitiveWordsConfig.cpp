/*
 * Fills the word and symbol rows, each an ID with its text, and gives access to the two separate
 * shared lists, which are built on first use.
 */
#include "data/SensitiveWordsConfig.h"

#include "data/CConfigReader.h"

void SensitiveWordsConfig::ParseItem(CReaderRow& row) {
    ID = row.CellOrEmpty("ID").IntValue();
    Words = row.CellOrEmpty("Words").StringValue();
}

SensitiveWordsList* SensitiveWordsList::getInstance() {
    static SensitiveWordsList list;
    return &list;
}

void SpecificSymbolConfig::ParseItem(CReaderRow& row) {
    ID = row.CellOrEmpty("ID").IntValue();
    Words = row.CellOrEmpty("Words").StringValue();
}

SpecificSymbolList* SpecificSymbolList::getInstance() {
    static SpecificSymbolList list;
    return &list;
}
