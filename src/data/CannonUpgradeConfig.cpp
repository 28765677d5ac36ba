/*
 * Copies the cells of an upgrade table row into its fields by column name, and finds a row again
 * by its combined key.
 */
#include "data/CannonUpgradeConfig.h"

#include "data/CConfigReader.h"

void CannonUpgradeConfig::ParseItem(CReaderRow& row) {
    ItemID = row.CellOrEmpty("ItemID").IntValue();
    Name = row.CellOrEmpty("Name").StringValue();
    ItemDesc = row.CellOrEmpty("ItemDesc").StringValue();
    UpgradeDiamond = row.CellOrEmpty("UpgradeDiamond").IntValue();
    UpgradeDesc = row.CellOrEmpty("UpgradeDesc").StringValue();
    // Read as a float because kinds with EVERY_UPGRADE_INTERVAL firing take their shot interval
    // from it.
    EffectType = row.CellOrEmpty("EffectType").FloatValue();
    SpeedDown = row.CellOrEmpty("SpeedDown").IntValue();
    MinHit = row.CellOrEmpty("MinHit").IntValue();
    MaxHit = row.CellOrEmpty("MaxHit").IntValue();
    ResName = row.CellOrEmpty("ResName").StringValue();
}

CannonUpgradeList* CannonUpgradeList::getInstance() {
    static CannonUpgradeList list;
    return &list;
}

// Scans from the front, so the first of duplicate ids wins; null when no row matches, which
// callers must check.
CannonUpgradeConfig* CannonUpgradeList::getCannonById(int id) {
    for (CannonUpgradeConfig* row : *getInstance()) {
        if (row->ItemID == id) return row;
    }
    return nullptr;
}
