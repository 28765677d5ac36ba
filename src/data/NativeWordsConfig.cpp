/*
 * Reads a word row from text columns or a binary record, writes that record, and scans one shared
 * list by id.
 */
#include "data/NativeWordsConfig.h"

#include "data/CConfigReader.h"

void NativeWordsConfig::ParseItem(CReaderRow& row) {
    wordId = row.CellOrEmpty("wordId").IntValue();
    wordInfo = row.CellOrEmpty("wordInfo").StringValue();
}

// The id comes first, then the text, matching SaveToBinary; either failed read returns false.
bool NativeWordsConfig::LoadFromBinary(FILE* f) { return BinIO::readI32(f, wordId) && BinIO::readText(f, wordInfo); }

void NativeWordsConfig::SaveToBinary(FILE* f) {
    BinIO::writeI32(f, wordId);
    BinIO::writeText(f, wordInfo);
}

NativeWordsList* NativeWordsList::SharedNativeWordsList() {
    static NativeWordsList list;
    return &list;
}

NativeWordsConfig* NativeWordsList::getConfigById(int id) {
    for (NativeWordsConfig* row : *SharedNativeWordsList()) {
        if (row->wordId == id) return row;
    }
    return nullptr;
}
