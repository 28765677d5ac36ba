#pragma once
// The ranked match result (layer key 404), opened by the fishing table when a ranked or gold match
// ends: the score, the best score (marked when reached), the rank among the participants (marked
// when it rose), and two buttons: back to the match hall (pressed by itself after 10 s) and play
// again, which checks the next round's entry cost, leaves the table and joins the match anew; a
// successful join re-seats the players at the table.
#include <vector>

#include "net/CDrenakServerDelg.h"
#include "net/msg/MatchMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/MatchResultScreen.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
} // namespace eng

class QMPWSaiShiOverPanel : public BaseTouchPanel, public CDrenakServerDelg, public MatchResultScreen {
public:
    static QMPWSaiShiOverPanel* create();
    bool init() override;
    ~QMPWSaiShiOverPanel() override;

    void activate() override;
    void deactivate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    void showMatchResult(int matchId, int matchState, const BS_New_State_2& state) override;

    void refreshUI(int matchId, const BS_New_State_2* state);
    void backGame();
    void playAgain();
    // The join of a round: the table's resources count as loaded, then 46007 and 44100.
    void joinMatchById(int id);

    int getMatchId() const { return matchId_; }
    int getMatchState() const { return matchState_; }

    const char* typeName() const override { return "QMPWSaiShiOverPanel"; }

    // The coin shower: four thrown coins a burst, and coins that keep falling from the top.
    void generateOneBonus(bool flip);
    void showFallCoin();
    void runFallAction(eng::Node* coin);

private:
    void onJoinReply(MsgParam& param);
    void tick(float dt);
    void placeButtons(bool again);

    int matchId_ = 0;
    int matchState_ = 3;
    int remainingEntries_ = -1;
    std::vector<BS_ConditionItem> conditions_;
    float backCountdown_ = 10.0f;
    int bonusBursts_ = 48;  // coin bursts still to throw
    int fallingCoins_ = 30; // falling coins still to add
    bool joinSent_ = false;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
};
