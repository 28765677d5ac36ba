#pragma once
// The rankings (layer key 34), made once by the lobby and afterwards only shown and hidden: up to
// five daily lists (tabs, each shown when its switch reads 1), each for today and yesterday. A list
// holds the own entry and the ranked rows of its last reply; it is asked for again only after five
// minutes (or, from a tab button, while it holds no ranked row). On today's lists a VIP player
// spends the tab's votes on other players; yesterday's own row offers the prize when the server has
// it ready. Replies build at most ten rows at once and the rest 0.05 s later; heads of ranked rows
// load only when a scroll brings their row into view.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "net/CDrenakServerDelg.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

namespace eng {
class MenuItem;
class Scale9Sprite;
} // namespace eng
class LoadingCircleLayer;
class RankGoldsCell;

class RankLayer : public BaseTouchPanel, public CDrenakServerDelg, public eng::ui::ScrollViewDelegate {
public:
    static constexpr int kTabs = 5;
    static constexpr int kToday = 1;
    static constexpr int kYesterday = 2;
    // A list is asked for again once more than this many minutes passed since it was last asked.
    static constexpr int64_t kRefreshMinutes = 5;
    // Rows a reply builds at once, the own row included; the rest follow one fill pass later.
    static constexpr int kRowsAtOnce = 10;
    static constexpr float kFillDelay = 0.05f;
    static constexpr float kRowPitch = 63;
    static constexpr int kTipTag = 100;

    // One of the ten lists.
    struct List {
        std::vector<PlayerItemInfo> rows; // the own entry, then the ranked rows in rank order
        int rowCount = 0;                 // ranked rows + 1 after a reply
        int builtCount = kRowsAtOnce;
        int64_t lastRequest = 0; // minutes
        eng::Node* holder = nullptr;
        eng::ui::ScrollView* view = nullptr;
        eng::Node* container = nullptr;
    };

    static RankLayer* create();
    bool init() override;
    void activate() override;
    // Hides the panel; it keeps its lists and its key.
    void deactivate() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool onMessage(int id, MsgParam& param) override;
    void scrollViewDidScroll(eng::ui::ScrollView* view) override;

    // The tab buttons, tabs 1 to 5.
    void bydrMMISTouched() { tabTouched(1); }
    void jjdrMMISTTouhed() { tabTouched(2); }
    void mxwnMMISTouched() { tabTouched(3); }
    void qzgzMMISTouched() { tabTouched(4); }
    void jflsMMISTouched() { tabTouched(5); }
    void tabTouched(int tab);
    // The day buttons: today, yesterday.
    void jzpmMMISTouched() { dayTouched(kToday); }
    void zrpmMMISTouched() { dayTouched(kYesterday); }
    void dayTouched(int day);

    void loadTipfromConfig();
    void sendMsg_LaQuRankList();
    // The vote flow of a ranked row's vote button; whether the vote went out (none is left: no).
    bool sendVotedMsgAndSetPlayerCellStatus(const PlayerItemInfo& record);
    void sendMsg_voteToPlayer(const PlayerItemInfo& record);
    void sendMsg_LingQuJiangli();
    // Every row of today's list of the current tab shows its votes, no button.
    void setPlayerStatusToShowBeVotes();
    // Builds the rows a reply left for later, and sets the own row's state again.
    void fillPass(int day, int tab);

    int getRemainVoteCount(int tab) const { return validTab(tab) ? votesLeft_[tab - 1] : 0; }
    void setRemainVoteCount(int tab, int n) {
        if (validTab(tab)) votesLeft_[tab - 1] = n;
    }
    virtual int getRemainVoteCountBYZX() const { return votesLeft_[0]; }
    virtual int getRemainVoteCountJJZX() const { return votesLeft_[1]; }
    virtual int getRemainVoteCountRQZX() const { return votesLeft_[2]; }
    virtual int getRemainVoteCountQZGZ() const { return votesLeft_[3]; }
    virtual int getRemainVoteCountJFLS() const { return votesLeft_[4]; }

    // Which tabs show (their switch reads 1).
    static bool isTabShown(int tab);
    int getCurrentTab() const { return tab_; }
    int getCurrentDay() const { return day_; }
    const List& list(int day, int tab) const { return lists_[day - 1][tab - 1]; }
    // The own row of a list (tag 10 + tab today, 20 + tab yesterday in its holder), or null.
    RankGoldsCell* ownRow(int day, int tab) const;
    // The ranked rows built in a list's container.
    std::vector<RankGoldsCell*> rankedRows(int day, int tab) const;
    eng::MenuItem* getTabButton(int tab) const { return validTab(tab) ? tabButtons_[tab - 1] : nullptr; }
    eng::MenuItem* getTodayButton() const { return todayBtn_; }
    eng::MenuItem* getYesterdayButton() const { return yesterdayBtn_; }
    LoadingCircleLayer* getSpinner() const { return spinner_; }

    const char* typeName() const override { return "RankLayer"; }

private:
    static bool validTab(int tab) { return tab >= 1 && tab <= kTabs; }
    static int64_t nowMinutes();
    List& listOf(int day, int tab) { return lists_[day - 1][tab - 1]; }
    void showHolder(int day, int tab);
    void scrollToTop(List& l);
    void endListWait();
    void onRankList(const NetCmd_RankListReply& reply);
    void onPrize(const NetCmd_RankPrizeReply& reply);
    bool quietWhenClosed(uint32_t status);
    void onMyInfo(const NetCmd_GetMyInfoReply& reply);
    void buildRow(List& l, int i);
    RankGoldsCell* placeOwnRow(List& l, int day, int tab, const PlayerItemInfo& own, int rank);
    void setOwnTodayState(int tab);
    void showVotesOnly(int tab);
    void makeView(List& l, float containerHeight);
    void enableShownDayButton();
    void placeTipPieces(const std::string& text, float y, int tag);

    SessionSubscription hall_{this, &SessionSubscription::hall};
    List lists_[2][kTabs];
    int votesLeft_[kTabs] = {};
    int tab_ = 1;
    int day_ = kToday;
    bool tipsPlaced_ = false;
    eng::Scale9Sprite* listBg_ = nullptr;
    LoadingCircleLayer* spinner_ = nullptr;
    eng::MenuItem* tabButtons_[kTabs] = {};
    eng::MenuItem* todayBtn_ = nullptr;
    eng::MenuItem* yesterdayBtn_ = nullptr;
};
