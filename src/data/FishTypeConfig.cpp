/*
 * Parses fish rows from the text table and finds them by type and attached type. The lookup goes
 * through SharedFishList, which calls ensureCopied on every access before handing out the list.
 */
#include "data/FishTypeConfig.h"

#include "data/CConfigReader.h"

void FishTypeConfig::ParseItem(CReaderRow& row) {
    fishType = row.CellOrEmpty("fishType").IntValue();
    // The cast narrows to 16 bits, so values must stay within -32768 to 32767.
    attachFishType = static_cast<short>(row.CellOrEmpty("attachFishType").IntValue());
    fishRatioMin = static_cast<short>(row.CellOrEmpty("fishRatioMin").IntValue());
    fishRatioMax = static_cast<short>(row.CellOrEmpty("fishRatioMax").IntValue());
    fishFrameNum = static_cast<short>(row.CellOrEmpty("fishFrameNum").IntValue());
    row.CellOrEmpty("fishDeadFrameNum").VecInt16(fishDeadFrameNum, ',');
    std::vector<int> rect;
    row.CellOrEmpty("fishCrashRect").VecInt(rect, ',');
    // Pads a short rectangle with zeros and ignores numbers past the fourth: 10,20,30 gives 10,
    // 20, 30, 0.
    for (size_t i = 0; i < 4; ++i) fishCrashRect[i] = i < rect.size() ? static_cast<short>(rect[i]) : 0;
    fishName = row.CellOrEmpty("fishName").StringValue();
}

bool FishTypeConfig::LoadFromBinary(FILE* f) {
    (void)f;
    // Succeeds without reading because SaveToBinary writes no bytes; the two must change together.
    return true;
}

void FishTypeConfig::SaveToBinary(FILE* f) { (void)f; }

eng::Rect FishTypeConfig::getFishCrashRect() const {
    return eng::Rect(fishCrashRect[0], fishCrashRect[1], fishCrashRect[2], fishCrashRect[3]);
}

FishList* FishList::SharedFishList() {
    static FishList list;
    list.ensureCopied();
    return &list;
}

FishTypeConfig* FishList::getFishConfigByTypeAndAFType(int fishType, int attachFishType) {
    for (FishTypeConfig* row : *SharedFishList()) {
        // Rows that differ only in attachFishType share a uid, so both fields are compared here.
        if (row->fishType == fishType && row->attachFishType == attachFishType) return row;
    }
    return nullptr;
}
