/*
 * Pairs a row type for language editions with the list that holds its rows, reached through a
 * static accessor.
 */
#pragma once
// Language editions offered by the language chooser, "changeLanguage.txt".
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class ChangeLanguageConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    // The cast keeps the bits, so a clId of -1 would give the key 4294967295.
    uint32_t getUid() const override { return static_cast<uint32_t>(clId); }

    int clId = 0;
    int channelId = 0;
    std::string clName;
    std::string clUrl;
};

class ChangeLanguageList : public ConfigRowList<ChangeLanguageConfig> {
public:
    static ChangeLanguageList* SharedChangeLanguageList();
};
