#pragma once
// Promoted apps of the title screen, "spreadConfigANDROIDGP.txt".
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class SpreadConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(SpreadAppId); }

    int SpreadAppId = 0;
    std::string DownUrl;
    std::vector<std::string> ShowPics;
    std::string ShowWords;

    // Whether every picture name is a bare file name, as the writable folder keeps them; a row
    // with any other name is never shown.
    bool hasBarePictureNames() const;
};

class SpreadList : public ConfigRowList<SpreadConfig> {
public:
    static SpreadList* getInstance();
    static SpreadConfig* getSpreadById(int id);
};
