#pragma once
// The language text table "MulLanguageCfg.txt": the texts the screens show, by id.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class MulLanguageCfg : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(WordsID); }

    int WordsID = 0;
    std::string SimpleChinese;
    std::string TraditionalChinese;
};

class MulLanguageList : public ConfigRowList<MulLanguageCfg> {
public:
    static MulLanguageList* getInstance();
    // The first row of that id; never null: an unknown id gets a new row with empty texts.
    static MulLanguageCfg* getConfigById(int id);
};
