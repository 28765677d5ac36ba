/*
 * Parses matches, rank awards and rank prizes into a shared list each and answers lookups on them.
 * Awards also have an index by match, which sortMatchList builds from the list; it must run after
 * the award rows change, because getConfigListByMatchId reads only the index. Prizes are found by
 * scanning for the match and a rank range.
 */
#include "data/MatchCfg.h"

#include "data/CConfigReader.h"

void MatchCfg::ParseItem(CReaderRow& row) {
    MatchId = row.CellOrEmpty("MatchId").IntValue();
    MatchName = row.CellOrEmpty("MatchName").StringValue();
    // Dates and times stay as text; nothing here parses them or checks their format.
    StartDate = row.CellOrEmpty("StartDate").StringValue();
    EndDate = row.CellOrEmpty("EndDate").StringValue();
    StartTime = row.CellOrEmpty("StartTime").StringValue();
    EndTime = row.CellOrEmpty("EndTime").StringValue();
    AttendCnt = row.CellOrEmpty("AttendCnt").IntValue();
    UpperCoin = row.CellOrEmpty("UpperCoin").IntValue();
    LowCoin = row.CellOrEmpty("LowCoin").IntValue();
    MatchTime = row.CellOrEmpty("MatchTime").IntValue();
    RestTime = row.CellOrEmpty("RestTime").IntValue();
    row.CellOrEmpty("GunNums").VecInt(GunNums, ',');
}

MatchList* MatchList::getInstance() {
    static MatchList list;
    return &list;
}

MatchCfg* MatchList::getConfigById(int id) {
    for (MatchCfg* row : *getInstance()) {
        if (row->MatchId == id) return row;
    }
    return nullptr;
}

void QMMatchAwardCfg::ParseItem(CReaderRow& row) {
    AwardId = row.CellOrEmpty("AwardId").IntValue();
    MatchId = row.CellOrEmpty("MatchId").IntValue();
    StartRank = row.CellOrEmpty("StartRank").IntValue();
    EndRank = row.CellOrEmpty("EndRank").IntValue();
    row.CellOrEmpty("ItemID").VecInt(ItemID, ',');
    row.CellOrEmpty("ItemNum").VecInt(ItemNum, ',');
}

QMMatchAwardList* QMMatchAwardList::getInstance() {
    static QMMatchAwardList list;
    return &list;
}

QMMatchAwardCfg* QMMatchAwardList::getConfigByAwardId(int id) {
    for (QMMatchAwardCfg* row : *getInstance()) {
        if (row->AwardId == id) return row;
    }
    return nullptr;
}

std::vector<QMMatchAwardCfg*> QMMatchAwardList::getConfigListByMatchId(int matchId) {
    QMMatchAwardList* list = getInstance();
    // Uses find because operator[] would add an empty entry for every unknown match id asked
    // about.
    auto it = list->byMatch_.find(matchId);
    return it == list->byMatch_.end() ? std::vector<QMMatchAwardCfg*>() : it->second;
}

void QMMatchAwardList::sortMatchList() {
    QMMatchAwardList* list = getInstance();
    // Rows are appended below, so without this a second call would list each row twice and keep
    // pointers to rows no longer in the list.
    list->byMatch_.clear();
    // Rows with MatchId 7, 3, 7 give match 7 the first and third row, and match 3 the second.
    for (QMMatchAwardCfg* row : *list) list->byMatch_[row->MatchId].push_back(row);
}

void QMMatchAwardList::reset() {
    // The index points at rows that the base reset deletes, so it has to be emptied with them or
    // later lookups would return dangling pointers.
    byMatch_.clear();
    ConfigRowList<QMMatchAwardCfg>::reset();
}

void MatchPrizeCfg::ParseItem(CReaderRow& row) {
    MatchId = row.CellOrEmpty("MatchId").IntValue();
    FirstRank = row.CellOrEmpty("FirstRank").IntValue();
    LastRank = row.CellOrEmpty("LastRank").IntValue();
    row.CellOrEmpty("ItemID1").VecInt(ItemID1, ',');
    row.CellOrEmpty("ItemID2").VecInt(ItemID2, ',');
    row.CellOrEmpty("ItemID3").VecInt(ItemID3, ',');
    row.CellOrEmpty("ItemID4").VecInt(ItemID4, ',');
    row.CellOrEmpty("ItemID5").VecInt(ItemID5, ',');
    row.CellOrEmpty("ItemNum1").VecInt(ItemNum1, ',');
    row.CellOrEmpty("ItemNum2").VecInt(ItemNum2, ',');
    row.CellOrEmpty("ItemNum3").VecInt(ItemNum3, ',');
    row.CellOrEmpty("ItemNum4").VecInt(ItemNum4, ',');
    row.CellOrEmpty("ItemNum5").VecInt(ItemNum5, ',');
}

std::vector<int> MatchPrizeCfg::getItemIdsByIndex(int i) const {
    // Holds addresses, so building the table copies no list. The index starts at 1: i = 3 picks
    // lists[2], which is ItemID3.
    const std::vector<int>* lists[] = {&ItemID1, &ItemID2, &ItemID3, &ItemID4, &ItemID5};
    return (i >= 1 && i <= 5) ? *lists[i - 1] : std::vector<int>();
}

std::vector<int> MatchPrizeCfg::getItemCountsByIndex(int i) const {
    // Numbered as in getItemIdsByIndex, so the same i yields ItemID2 and ItemNum2.
    const std::vector<int>* lists[] = {&ItemNum1, &ItemNum2, &ItemNum3, &ItemNum4, &ItemNum5};
    return (i >= 1 && i <= 5) ? *lists[i - 1] : std::vector<int>();
}

MatchPrizeList* MatchPrizeList::getInstance() {
    static MatchPrizeList list;
    return &list;
}

MatchPrizeCfg* MatchPrizeList::getConfigByIdAndRank(int matchId, int rank) {
    for (MatchPrizeCfg* row : *getInstance()) {
        // Both ends are inclusive: a range of 4 to 10 matches ranks 4 and 10 but not 11. Where
        // ranges overlap, the earlier row wins.
        if (row->MatchId == matchId && row->FirstRank <= rank && rank <= row->LastRank) return row;
    }
    return nullptr;
}
