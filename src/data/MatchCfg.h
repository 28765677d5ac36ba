/*
 * Declares the rows for matches, awards and prizes, with one list type for each. Award and prize
 * rows refer to a match by its MatchId and carry the rank range they apply to. Awards are fetched
 * as all rows of a match, prizes as the one row that covers a given rank.
 */
#pragma once
// Matches ("matchCfg.txt"), their awards by rank ("matchAwardConfig.txt") and prizes
// ("matchPrizeCfg.txt").
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class MatchCfg : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(MatchId); }

    int MatchId = 0;
    std::string MatchName;
    std::string StartDate;
    std::string EndDate;
    std::string StartTime;
    std::string EndTime;
    int AttendCnt = 0;
    int UpperCoin = 0;
    int LowCoin = 0;
    int MatchTime = 0;
    int RestTime = 0;
    std::vector<int> GunNums;
};

class MatchList : public ConfigRowList<MatchCfg> {
public:
    static MatchList* getInstance();
    static MatchCfg* getConfigById(int id);
};

class QMMatchAwardCfg : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(AwardId); }

    int AwardId = 0;
    int MatchId = 0;
    int StartRank = 0;
    int EndRank = 0;
    // A list despite the singular name, as is ItemNum; each is read from one comma-separated cell.
    std::vector<int> ItemID;
    std::vector<int> ItemNum;
};

class QMMatchAwardList : public ConfigRowList<QMMatchAwardCfg> {
public:
    static QMMatchAwardList* getInstance();
    static QMMatchAwardCfg* getConfigByAwardId(int id);
    // A copy of the rows of the match in table order; empty when it has none.
    static std::vector<QMMatchAwardCfg*> getConfigListByMatchId(int matchId);
    // Rebuilds the rows-by-match map from the list (after each load).
    static void sortMatchList();

private:
    // Non-owning pointers to this list's rows, keyed by MatchId. Adding rows or calling
    // dropPointers does not update it; only sortMatchList and reset do.
    std::map<int, std::vector<QMMatchAwardCfg*>> byMatch_;
    // Runs through the callback the base constructor registered, which reaches this override by
    // virtual call.
    void reset() override;
};

class MatchPrizeCfg : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    // Prize rows for different rank ranges of one match share this uid, so it does not identify a
    // single row.
    uint32_t getUid() const override { return static_cast<uint32_t>(MatchId); }
    // Copies of list i (1 to 5); empty for any other i.
    std::vector<int> getItemIdsByIndex(int i) const;
    std::vector<int> getItemCountsByIndex(int i) const;

    int MatchId = 0;
    int FirstRank = 0;
    int LastRank = 0;
    std::vector<int> ItemID1;
    std::vector<int> ItemID2;
    std::vector<int> ItemID3;
    std::vector<int> ItemID4;
    std::vector<int> ItemID5;
    std::vector<int> ItemNum1;
    std::vector<int> ItemNum2;
    std::vector<int> ItemNum3;
    std::vector<int> ItemNum4;
    std::vector<int> ItemNum5;
};

class MatchPrizeList : public ConfigRowList<MatchPrizeCfg> {
public:
    static MatchPrizeList* getInstance();
    // Null when no range of the match covers the rank.
    static MatchPrizeCfg* getConfigByIdAndRank(int matchId, int rank);
};
