#pragma once
// The rules of one match (layer key 402): one rich text made of the language table's template of
// the match and the values of its room rule row (entry time in minutes, shots, entry coins, the
// cannon sizes). Its close button goes back to the match's detail (key 401).
#include <string>

#include "shell/BaseTouchPanel.h"
#include "shell/MatchButtonScreen.h"

class QMSaiShiRulePanel : public BaseTouchPanel, public MatchButtonScreen {
public:
    static QMSaiShiRulePanel* create();
    static QMSaiShiRulePanel* createWithMatchId(int matchId);
    bool init() override;

    void activate() override;
    void afterScale() override;
    void onButtonClicked(eng::Ref* sender, bool touchEnded) override;

    // Sets the match and builds its rules text again.
    void refreshUI(int matchId);
    // The rules text of a match, before it becomes rich text.
    static std::string rulesText(int matchId);

    int getMatchId() const { return matchId_; }
    void setMatchId(int id) { matchId_ = id; }
    int getMatchState() const { return matchState_; }
    void setMatchState(int state) { matchState_ = state; }

    const char* typeName() const override { return "QMSaiShiRulePanel"; }

private:
    int matchId_ = 0;
    int matchState_ = 0;
};
