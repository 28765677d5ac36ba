#pragma once
// The player's past exchange orders: a list of order number, contact, prize, state and date, asked
// of the hall (44060) when it opens. Not in the layer map; hides the exchange shop while it shows.
#include "engine/scene/Node.h"
#include "net/CDrenakServerDelg.h"
#include "net/msg/RewardMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

namespace eng::ui {
class ScrollView;
}
class LoadingCircleLayer;

// One order row.
class DHJLCell : public eng::Node {
public:
    static DHJLCell* createWithDHJLI(const DHJLItem& item);
    using eng::Node::init;
    bool initWithDHJLI(const DHJLItem& item);
    bool init(const DHJLItem& item) { return initWithDHJLI(item); }
    // The state column's text: "" for a state the hall does not define.
    static const char* stateText(int state);
    int getOrderNo() const { return orderNo_; }
    const char* typeName() const override { return "DHJLCell"; }

private:
    int exchangeId_ = 0;
    int orderNo_ = 0;
};

class DHJLPanel : public BaseTouchPanel, public CDrenakServerDelg {
public:
    static DHJLPanel* create();
    // Hides the shop, opens a records panel over the scene and asks for the records.
    static DHJLPanel* openRecords();
    bool init() override;
    void activate() override;
    void deactivate() override;
    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool onMessage(int id, MsgParam& param) override;
    void closeTouched();

    eng::Node* getContainer() const { return container_; }
    LoadingCircleLayer* getSpinner() const { return spinner_; }
    const char* typeName() const override { return "DHJLPanel"; }

private:
    void hideSpinner();
    void onRecords(const NetCmd_ExchangeRecordsReply& reply);

    LoadingCircleLayer* spinner_ = nullptr;
    eng::ui::ScrollView* list_ = nullptr;
    eng::Node* container_ = nullptr;
    bool closing_ = false;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
