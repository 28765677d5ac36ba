#pragma once
// The detail of one match (layer key 401): its title, the prizes by rank with the players who hold
// those ranks (the winners of a versus match), my rank and score, and one entry button whose look
// and action follow the match's state: reserve (46006) before the start, sign up and join a running
// match (46007, or matchmaking 46008 for the quick matches), nothing when it is over or no entries
// are left. The rules button opens the match's rules (key 402).
//
// Opened by a hall row (the detail follows by 46005), by the rules panel and the matchmaking room
// on their way back, and by the fishing table at the end of a versus match ("from the table"): then
// the rows are the live state's players, a back button counts down 10 s to the versus list, and
// the entry button leaves the table and enters matchmaking again.
#include <memory>
#include <vector>

#include "net/CDrenakServerDelg.h"
#include "net/msg/MatchMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/MatchButtonScreen.h"
#include "shell/MatchResultScreen.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
class Node;
} // namespace eng
class LoadingCircleLayer;
class QMMatchAwardCfg;

class QMSaiShiDetailPanel : public BaseTouchPanel,
                            public CDrenakServerDelg,
                            public MatchButtonScreen,
                            public MatchResultScreen {
public:
    static QMSaiShiDetailPanel* create();
    static QMSaiShiDetailPanel* createWithMatchData(int matchId, int state, int hallMode, bool fromTable,
                                                    const BS_New_State_2* newState);
    bool init() override;
    ~QMSaiShiDetailPanel() override;

    void activate() override;
    void deactivate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    void onButtonClicked(eng::Ref* sender, bool touchEnded) override;
    // The end of a versus match: the live state from the table.
    void showMatchResult(int matchId, int matchState, const BS_New_State_2& state) override;

    // Stores the match, state, hall mode (1 ranked and gold, 2 versus) and where it was opened,
    // and redraws everything from the detail reply or the live state (either may be null).
    void refreshUI(int matchId, int state, const NetCmd_GetMatchDetailReply* detail, int hallMode, bool fromTable,
                   const BS_New_State_2* newState);
    // Redraws the entry button area for a state.
    void refreshMatchState(int state, const NetCmd_GetMatchDetailReply* detail, const BS_New_State_2* newState);
    void refreshMineInfo(int rank, int value, int score);

    // The player of award row `row` among `players` (ranks from 1), or -1 for none.
    static int playerIndexFor(const QMMatchAwardCfg& row, size_t players, bool rankedView);

    int getMatchId() const { return matchId_; }
    void setMatchId(int id) { matchId_ = id; }
    int getLeftSeconds() const { return leftSeconds_; }
    void setLeftSeconds(int seconds) { leftSeconds_ = seconds; }
    int getMatchState() const { return matchState_; }
    int getHallMode() const { return hallMode_; }
    bool isFromTable() const { return fromTable_; }
    int getRemainingEntries() const { return remainingEntries_; }
    bool isJoinPending() const { return joinPending_; }

    const char* typeName() const override { return "QMSaiShiDetailPanel"; }

private:
    void initStaticUIShow();
    void hideSpinner();
    void onDetail(const NetCmd_GetMatchDetailReply& detail);
    void onReserved(const NetCmd_ReserveMatch& reply);
    void onJoinReply(MsgParam& param);
    void onEnterMatchingReply(MsgParam& param);
    void onEntryConditions(MsgParam& param);
    void entryTouched();
    void sendDetailRequest();
    void joinMatch() { joinMatchById(matchId_); }
    void joinMatchById(int id);
    // Joins `id` once the table's resources are loaded, under the panel's spinner.
    void joinWhenLoaded(int id);
    void tipHaveNotOverMatch(int unfinished);
    void backDksListPanel();
    void scheduleRestTime(float dt);
    void openMatchmaking(bool enterQueue);
    void drawRows(const NetCmd_GetMatchDetailReply* detail, const BS_New_State_2* newState);
    void drawTitleDecorations();

    int matchId_ = 0;
    int leftSeconds_ = 0;
    int matchState_ = 0;
    int hallMode_ = 1;
    bool fromTable_ = false;
    int pendingMatchId_ = 0;
    std::vector<BS_ConditionItem> conditions_;
    int remainingEntries_ = -1;
    float restSeconds_ = 10.0f;
    bool joinPending_ = false;
    // What the last redraw showed: the state of the entry area and the live state of the table.
    bool hasEntryData_ = false;
    std::unique_ptr<BS_New_State_2> live_;
    eng::Node* detailNode_ = nullptr;
    eng::Node* awardList_ = nullptr;
    std::vector<eng::Node*> rows_;
    eng::Label* backLabel_ = nullptr;
    LoadingCircleLayer* spinner_ = nullptr;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
};
