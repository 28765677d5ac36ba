#pragma once
// The matchmaking room of a versus match (layer key 403): four seats that fill with the players
// the server gathers (46008 reply, 47004, 47005), a 30-second countdown after which matching is
// cancelled (46009) and the player is asked to retry (three times, then to give up), and the hand-
// over once the match is formed (47006) or a join of its own succeeds (46007): the table's
// resources load when they are not loaded yet, the table seats everyone and gets the join, and the
// table's messages that arrived meanwhile (45003, 45013, 45004) are replayed to it in order, each
// with its own whole body.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Player.h"
#include "engine/base/Ref.h"
#include "match/MatchmakingScenery.h"
#include "net/CDrenakServerDelg.h"
#include "net/msg/MatchMsgs.h"
#include "shell/AppLifeScreen.h"
#include "shell/BaseTouchPanel.h"
#include "shell/MatchButtonScreen.h"
#include "shell/SessionSubscription.h"
#include "shell/TipPanel.h"

namespace eng {
class ArmatureDisplay;
class Label;
class Node;
} // namespace eng
class LoadingCircleLayer;

class QMSaiShiMatchPlayerPanel : public BaseTouchPanel,
                                 public CDrenakServerDelg,
                                 public MatchButtonScreen,
                                 public AppLifeScreen {
public:
    // One table message kept while the table's resources load.
    struct CachedMessage {
        int id = 0;
        uint32_t userId = 0;
        uint32_t status = 0;
        std::vector<uint8_t> body;
    };

    static QMSaiShiMatchPlayerPanel* create();
    bool init() override;
    ~QMSaiShiMatchPlayerPanel() override;

    void activate() override;
    void deactivate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    void onButtonClicked(eng::Ref* sender, bool touchEnded) override;
    // The hall connection closes in the background; matching starts afresh on return.
    void onAppEnterBg() override;
    void onAppEnterFg() override;
    // A touch on a seat's avatar: my own profile (44010) or the player's card (44014).
    void avatarTouched(int seat);

    // The match and the panel to reopen on leaving (401 the detail, 511 the hall); empty seats.
    void refreshUI(int matchId, int returnKey);
    void showEnterInfo(const NetCmd_EnterMatchingReply& reply);
    // A player at a seat 1..4, or the seat emptied for null.
    void playerJoinInMatch(const MatchingSeatRecord* player, int seat);
    void enterPipei();
    void reEnterPipei();
    void exitUI();
    // The OKs of the refusals: the shop's gold or diamond page, then the room is left; the
    // unfinished match joined.
    void tipNoGold();
    void tipNoGem();
    void joinNotOverMatch();
    // One second of the countdown.
    void scheduleRestTime();
    // The hand-over: the table seats the players, gets the join and the cached messages.
    void enterGame();

    int getMatchId() const { return matchId_; }
    // The detail panel's state, kept to reopen that panel with it.
    int getMatchState() const { return matchState_; }
    void setMatchState(int state) { matchState_ = state; }
    int getRestTime() const { return restTime_; }
    int getEnterCount() const { return enterCount_; }
    bool isCaching() const { return caching_; }
    MatchmakingScenery& getScenery() { return scenery_; }
    const std::vector<CachedMessage>& cacheOf(int id) const;

    const char* typeName() const override { return "QMSaiShiMatchPlayerPanel"; }

private:
    bool onEnterMatchingReply(MsgParam& param);
    void onPlayerIn(const NetCmd_MatchingPlayerIn& in);
    void onPlayerOut(const NetCmd_MatchingPlayerOut& out);
    bool onMatchFormed(MsgParam& param);
    bool onJoinReply(MsgParam& param);
    bool onTableMessage(MsgParam& param, int id);
    template <uint16_t Id>
    static bool tableMessage(QMSaiShiMatchPlayerPanel& panel, MsgParam& param) {
        return panel.onTableMessage(param, Id);
    }
    void onEntryConditions(const MsgParam& param);
    void startHandOver(const MsgParam& param, bool formed);
    void dealCacheInfo();
    void refused(const MsgParam& param);
    // A refusal's box; its OK runs `onOk` on the open room, its close leaves the room when asked.
    void showRefusalBox(const std::string& text, TipPanelType type, void (QMSaiShiMatchPlayerPanel::*onOk)(),
                        bool closeLeaves);
    std::vector<CachedMessage>& cacheOfMutable(int id);

    int matchId_ = 0;
    int matchState_ = 0;
    int returnKey_ = 511;
    int restTime_ = 30;
    int overtimeTicks_ = 0;
    int dotCount_ = 1;
    int enterCount_ = 0;
    bool isMatching_ = false;
    bool isReentering_ = false;
    bool caching_ = false;
    bool replayAll_ = true; // the hand-over replays every kept kind (a formed match), else the sit-downs
    std::vector<uint8_t> joinBody_;
    std::vector<CachedMessage> sitDowns_;
    std::vector<CachedMessage> cannonTypes_;
    std::vector<CachedMessage> leaves_;
    eng::Node* container_ = nullptr;
    MatchmakingScenery scenery_;
    eng::RefPtr<Player> seatPlayers_[4];
    eng::ArmatureDisplay* seatWaits_[4] = {}; // the empty seats' waiting animations (children of the seats)
    LoadingCircleLayer* spinner_ = nullptr;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
};
