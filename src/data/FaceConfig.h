#pragma once
// Emoticons, "faceConfig.txt". The ID column is kept as a number and as its text.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class FaceConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(ID); }

    int ID = 0;
    std::string IDText;
    int Type = 0;
    int FrameNum = 0;
    int VIPLevel = 0;
    std::string DescFont;
};

class FaceList : public ConfigRowList<FaceConfig> {
public:
    static FaceList* getInstance();
    // The first row whose ID text equals id byte for byte ("07" does not find 7).
    static FaceConfig* getFaceConfigById(const std::string& id);
};
