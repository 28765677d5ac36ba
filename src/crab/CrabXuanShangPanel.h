#pragma once
// The crab bounty panel (layer key 74): four wanted posters of crabs, two notices, a one-line
// ticker of the latest catches by all players (asked for with 44117 at every opening) and the
// go-catch button that opens the crab game. Built once; closing only hides it.
#include <vector>

#include "engine/base/Vector.h"
#include "net/CDrenakServerDelg.h"
#include "net/msg/CrabMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

class Player;

// One line of the ticker: the catcher's avatar and sex mark, then "<name> 在 <room> 渔场捕获了
// <crab icon and value>".
class CrabXSLMsgCell : public eng::Node {
public:
    static CrabXSLMsgCell* createWithInfo(const CatchCrabPlayerInfo& info);
    virtual bool initWithInfo(const CatchCrabPlayerInfo& info);
    Player* getPlayer() const { return player_.get(); }
    // The name of a fishing room 1..5, "" for any other.
    static std::string roomName(int room);
    // A name cut to its first characters so that it is no wider than `width` at size 30.
    static std::string fitName(const std::string& name, float width);

    const char* typeName() const override { return "CrabXSLMsgCell"; }

private:
    eng::RefPtr<Player> player_;
};

class CrabXuanShangPanel : public BaseTouchPanel, public CDrenakServerDelg {
public:
    static CrabXuanShangPanel* create();
    bool init() override;

    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;

    void closeBtnTouched(eng::Ref* sender);
    void goCatchTouched(eng::Ref* sender);
    void createCatchCrabMsg();
    void rollCatchCrabMsg(float dt);

    const std::vector<CatchCrabPlayerInfo>& getRecords() const { return records_; }
    const eng::Vector<CrabXSLMsgCell*>& getCells() const { return cells_; }
    unsigned getTickerIndex() const { return tickerIndex_; }

    const char* typeName() const override { return "CrabXuanShangPanel"; }
    ~CrabXuanShangPanel() override;

private:
    void buildPosters();
    void onRecords(const NetCmd_CatchCrabRecordsReply& reply);

    eng::Node* holder_ = nullptr;
    std::vector<CatchCrabPlayerInfo> records_;
    eng::Vector<CrabXSLMsgCell*> cells_;
    unsigned tickerIndex_ = 0;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
