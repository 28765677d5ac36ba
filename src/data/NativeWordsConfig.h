/*
 * Declares a word row that loads from text columns or a binary record, and the shared list that
 * finds it.
 */
#pragma once
// Locally stored words, "nativeWordsConfig.txt".
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class NativeWordsConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(wordId); }

    int wordId = 0;
    std::string wordInfo;
};

class NativeWordsList : public ConfigRowList<NativeWordsConfig> {
public:
    static NativeWordsList* SharedNativeWordsList();
    // Null when no row has that id; a miss adds nothing to the list.
    static NativeWordsConfig* getConfigById(int id);
};
