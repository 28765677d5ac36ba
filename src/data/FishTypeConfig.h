#pragma once
// Fish types, "fishConfig.txt" (kind 2; its cache records are empty, so the list holds the
// text table's rows).
#include "data/CachedRowList.h"
#include "data/IConfigDataInterface.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <string>
#include <vector>

class FishTypeConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(fishType); }
    // The hit rectangle (x, y, w, h) of the first body frame.
    eng::Rect getFishCrashRect() const;

    int fishType = 0;
    short attachFishType = 0;
    short fishRatioMin = 0;
    short fishRatioMax = 0;
    short fishFrameNum = 0;
    std::vector<short> fishDeadFrameNum;
    std::string fishName;
    short fishCrashRect[4] = {0, 0, 0, 0}; // x, y, w, h; missing numbers are 0
};

class FishList : public CachedRowList<FishTypeConfig, eConfigData_Fish> {
public:
    static FishList* SharedFishList();
    static FishTypeConfig* getFishConfigByTypeAndAFType(int fishType, int attachFishType);
};
