/*
 * Fills a sign-in prize from one text row and finds it in a shared list.
 */
#include "data/QianDaoPrizeCfg.h"

#include "data/CConfigReader.h"

void QianDaoPrizeCfg::ParseItem(CReaderRow& row) {
    Group = row.CellOrEmpty("Group").IntValue();
    Day = row.CellOrEmpty("Day").IntValue();
    Diamond = row.CellOrEmpty("Diamond").IntValue();
    ItemIDs = row.CellOrEmpty("ItemIDs").IntValue();
    ItemNums = row.CellOrEmpty("ItemNums").IntValue();
}

QianDaoPrizeList* QianDaoPrizeList::getInstance() {
    static QianDaoPrizeList list;
    return &list;
}

QianDaoPrizeCfg* QianDaoPrizeList::getConfigByGroupAndDay(int group, int day) {
    for (QianDaoPrizeCfg* row : *getInstance()) {
        // A group spans several days, so both values must match; the first such row wins, and null
        // means none.
        if (row->Group == group && row->Day == day) return row;
    }
    return nullptr;
}
