/*
 * Keeps two lists of the same shape, an ID and a text per row, as separate types so that each has
 * its own shared instance. There is no lookup by ID here. Code that masks or checks a text takes
 * the instance and walks its rows.
 */
#pragma once
// The sensitive words ("sensitiveWords.txt") and special symbols ("specificSymbol.txt") that
// names and chat are masked against (CUtility::filterString, CUtility::checkStringIsHaveSymbol).
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class SensitiveWordsConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    // A negative ID wraps in the conversion to unsigned: -1 becomes 4294967295.
    uint32_t getUid() const override { return static_cast<uint32_t>(ID); }

    int ID = 0;
    std::string Words;
};

class SensitiveWordsList : public ConfigRowList<SensitiveWordsConfig> {
public:
    static SensitiveWordsList* getInstance();
};

class SpecificSymbolConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(ID); }

    int ID = 0;
    std::string Words;
};

class SpecificSymbolList : public ConfigRowList<SpecificSymbolConfig> {
public:
    static SpecificSymbolList* getInstance();
};
