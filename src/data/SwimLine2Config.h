#pragma once
// The curve swim-line table "swimLine2Config.txt". For line types 9 and 10 the first two
// coefficients are formulas and are kept as texts.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class SwimLine2Config : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(lineId); }

    int lineId = 0;
    int lineType = 0;
    float coe0 = 0;
    float coe1 = 0;
    std::string coe0Text; // the x formula of types 9 and 10
    std::string coe1Text; // the y formula of types 9 and 10
    float coe2 = 0;
    float coe3 = 0;
    float coe4 = 0;
    float coe5 = 0;
    float coe6 = 0;
    float x0 = 0;
    float ax0 = 0;
    float vx0 = 0;
    int changeVCount = 0;
    std::vector<float> changeConfig;
};

class SwimLine2List : public ConfigRowList<SwimLine2Config> {
public:
    static SwimLine2List* SharedSwimLine2List();
    static SwimLine2Config* getCfgById(int id);
};
