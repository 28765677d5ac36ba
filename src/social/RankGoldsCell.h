#pragma once
// One row of the rankings: the own row pinned under a list, or a ranked row in a list's scroll
// view. It shows rank, head, sex, name, VIP badge and the tab's value, and on its right end,
// by its state, a vote button, a claim button, the votes left, the prize-preparing note or the
// votes the player received. A tapped ranked row opens the player's card.
#include "data/Player.h"
#include "engine/scene/Node.h"
#include "net/msg/SocialMsgs.h"

namespace eng {
class Label;
class MenuItem;
class Sprite;
} // namespace eng
class PlayerHeadItem;

// The states of a row's right end.
enum RANKCELL_STATUS : int {
    RANKCELL_VOTES = 0, // the votes received
    RANKCELL_PRIZE_PREPARING = 1,
    RANKCELL_CLAIM = 2,
    RANKCELL_VOTES_SHOWN = 3, // the votes received (after a vote or a claim)
    RANKCELL_VOTES_ONLY = 4,  // the votes received, no votes left in the list
    RANKCELL_VOTE = 5,        // the vote button
    RANKCELL_VOTES_LEFT = 6,  // the own row: the votes left to give
};

class RankGoldsCell : public eng::Node {
public:
    static constexpr float kWidth = 1170;
    static constexpr float kHeight = 80;

    static RankGoldsCell* createWithRGI(const PlayerItemInfo& record, int rank);
    bool initWithRGI(const PlayerItemInfo& record, int rank);
    // The own row with a new record and rank. A VIP level missing from the VIP table stops the
    // refresh after the head (name, value, votes and state keep their old values).
    void updateCellInfo(const PlayerItemInfo& record, int rank);
    // State 6 with n <= 0 takes state 3; an unknown state changes nothing.
    void setRandGoldCellStatus(int state, int n);
    void setRandGoldCellBtnEnable(bool enabled);
    // Opens the card of the row's player and asks the hall for its details.
    void beTouched();

    virtual PlayerHeadItem* getPlayerHI() const { return head_; }
    virtual void setPlayerHI(PlayerHeadItem* head) { head_ = head; }
    virtual Player* getPlayer() const { return player_.get(); }
    virtual void setPlayer(Player* player) { player_ = player; }

    // What the row shows, for the panel and its tests.
    int getState() const { return state_; }
    int getVotes() const { return votes_; }
    const PlayerItemInfo& getRecord() const { return record_; }
    // "未上榜" for rank 0 and ranks above 100, else the number.
    static std::string rankText(int rank);

    void voteTouched();
    void claimTouched();

    const char* typeName() const override { return "RankGoldsCell"; }

private:
    void showRank(int rank);
    void bindPlayer(const PlayerItemInfo& record, bool masked);
    void showSex();
    // False when the VIP table has no row for the player's level (one log line).
    bool showVipBadge();
    void showNameValueAndVotes();
    void afterVoteRise();

    PlayerItemInfo record_;
    eng::RefPtr<Player> player_;
    PlayerHeadItem* head_ = nullptr;
    eng::MenuItem* voteBtn_ = nullptr;
    eng::MenuItem* claimBtn_ = nullptr;
    eng::Label* votesLeftL_ = nullptr;
    eng::Label* preparingL_ = nullptr;
    eng::Sprite* thumbs_ = nullptr;
    eng::Label* votesL_ = nullptr;
    eng::Label* rankL_ = nullptr;
    eng::Label* nameL_ = nullptr;
    eng::Label* valueL_ = nullptr;
    eng::Sprite* medals_[3] = {};
    eng::Sprite* male_ = nullptr;
    eng::Sprite* female_ = nullptr;
    eng::Node* vipBadge_ = nullptr;
    int votes_ = 0;
    int state_ = -1;
};
