#pragma once
// The match hall (layer key 511): the ranked-field (list type 2), gold-field (3) and quick-match
// (6) lists of timed matches under the player's bar. Each row counts down to its match's next
// phase and reserves (46006) or joins it: a ranked or gold match directly (46007), a quick match
// through matchmaking (46008, the room of key 403). The row waiting for its reply is the hall's;
// a successful join seats the players at the fishing table.
#include <vector>

#include "net/CDrenakServerDelg.h"
#include "net/msg/MatchMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/MailBadgeScreen.h"
#include "shell/MatchBarScreen.h"
#include "shell/MatchHallScreen.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
class Menu;
class Node;
} // namespace eng
class LoadingCircleLayer;

class BiSaiInfoBar;

class NBisaiPanel : public BaseTouchPanel,
                    public MatchHallScreen,
                    public MatchBarScreen,
                    public MailBadgeScreen,
                    public CDrenakServerDelg {
public:
    // The states a row shows, derived from its phase, reservation, entry and countdown.
    enum MatchDetailState { kReservable = 0, kReserveClosed, kReserved, kOpen, kJoined, kClosed, kOver };

    // One row as received.
    struct Row {
        int hallMode = 1; // 1 ranked and gold rows, 2 quick-match rows
        MatchListRecord record;
        int countdown = 0;
        int matchState = kReservable;
        bool ticking = true; // the row's countdown runs (it stops at 0 once the list was asked again)
    };

    static NBisaiPanel* create();
    bool init() override;
    ~NBisaiPanel() override;

    // Shows the hall's view `viewMode` (1 ranked, 2 versus) on the list of match id `listId`.
    void showCurrentNode(int viewMode, int listId) override {
        viewMode_ = viewMode;
        currentListId_ = listId;
    }
    void updateBarView() override;
    void updateNewMsgNum() override;
    void activate() override;
    void deactivate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;

    // Asks again for the list shown (after a countdown ran out or a refused join).
    void refreshListView();
    void pullBisaiMsgByMatchType(int listType);
    // The tabs: ranked field, gold field, quick matches.
    void qzcBtnTouch() { showList(2); }
    void jbcBtnTouch() { showList(3); }
    void kssBtnTouch() { showList(6); }
    // Orders rows: joined, open, before the start, running, full or over.
    static void sortItems(std::vector<Row>& rows);
    static int stateOf(const MatchListRecord& r, int countdown);

    const std::vector<Row>& rowsOf(int listType) const;
    int getViewMode() const { return viewMode_; }
    int getCurrentListId() const { return currentListId_; }
    // The row buttons: reserve, join.
    void reserveRow(int matchId);
    void joinRow(int matchId);
    // A touched row opens its match's detail (key 401) and the hall closes.
    void beTouched(int matchId);
    // The item-description bubble of the award icons, at a world point.
    void showAwardItemMsg(int itemId, const eng::Vec2& worldPoint);
    void hideAwardItemMsg();

    const char* typeName() const override { return "NBisaiPanel"; }

private:
    void showList(int listType);
    void hideSpinner();
    bool refusesList(uint32_t status);
    void onMatchList(const NetCmd_MatchListReply& reply);
    bool refusesEntryConditions(uint32_t status);
    void onEntryConditions(const NetCmd_MatchEntryConditions& push);
    // The reply to this panel's own reservation; one while nothing waits is another screen's.
    bool waitsForReserve() const { return waitingReserve_ != 0; }
    bool endsReserveWait(uint32_t status);
    void onReserveReply(const MsgParam& param);
    bool onJoinReply(MsgParam& param);
    bool onEnterMatchingReply(MsgParam& param);
    void drawRows();
    void drawRow(eng::Menu* menu, const Row& row, float y);
    void tick(float dt);
    Row* rowById(int matchId);
    std::vector<Row>& rowsOfType(int listType);

    int viewMode_ = 1;
    int currentListId_ = 21;
    int shownType_ = 2;
    std::vector<Row> ranked_;
    std::vector<Row> gold_;
    std::vector<Row> quick_;
    // The match whose row waits for its reserve, join or matchmaking reply (0: none).
    int waitingReserve_ = 0;
    int waitingJoin_ = 0;
    int waitingMatching_ = 0;
    eng::Node* listNode_ = nullptr;
    eng::Node* rowsContainer_ = nullptr; // the rows of the shown list, inside the scrolling view
    eng::Label* emptyText_ = nullptr;
    BiSaiInfoBar* bar_ = nullptr;
    LoadingCircleLayer* spinner_ = nullptr;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
};
