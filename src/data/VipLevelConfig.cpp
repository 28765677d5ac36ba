/*
 * Reads the rows of the VIP table and finds the row of a level in the shared list.
 */
#include "data/VipLevelConfig.h"

#include "data/CConfigReader.h"

void VipLevelConfig::ParseItem(CReaderRow& row) {
    VipLevel = row.CellOrEmpty("VipLevel").IntValue();
    // Whole yuan, which VipLevel::fromRecharge multiplies by 100 to compare with fen: 30 here
    // means 3000 fen.
    Recharge = row.CellOrEmpty("Recharge").IntValue();
    NameColor = row.CellOrEmpty("NameColor").StringValue();
    StatusPlate = row.CellOrEmpty("StatusPlate").StringValue();
    row.CellOrEmpty("PhotoFrame").VecString(PhotoFrame, ',');
    LoginBonus = row.CellOrEmpty("LoginBonus").IntValue();
    Desc1 = row.CellOrEmpty("Desc1").StringValue();
    Desc2 = row.CellOrEmpty("Desc2").StringValue();
    Desc3 = row.CellOrEmpty("Desc3").StringValue();
    Desc4 = row.CellOrEmpty("Desc4").StringValue();
    Desc5 = row.CellOrEmpty("Desc5").StringValue();
    Desc6 = row.CellOrEmpty("Desc6").StringValue();
    Desc7 = row.CellOrEmpty("Desc7").StringValue();
}

VipLevelList* VipLevelList::getInstance() {
    static VipLevelList list;
    return &list;
}

// Null for a level without a row is an expected answer: VipLevel::fromRecharge asks for each level
// from the highest down and passes over the gaps.
VipLevelConfig* VipLevelList::getVipLevelConfigById(int level) {
    for (VipLevelConfig* row : *getInstance()) {
        if (row->VipLevel == level) return row;
    }
    return nullptr;
}
