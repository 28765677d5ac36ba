#pragma once
// The exchange shop of prize tickets (layer key 22): the player's ticket count and a row of the
// prizes of the exchange table that the player may see, each a cell; a tap on a prize the player
// can afford opens its order form, the records button the list of past orders. Both hide the shop
// while they show (it stays registered and a delegate). Opened afresh by the lobby's exchange
// buttons, the broadcast tickers and the backpack; consumes 44062 and 44100 while open.
#include <vector>

#include "engine/graphics/Sprite.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
}
namespace eng::ui {
class ScrollView;
}
class ExchangeConfig;

// One prize: the prize picture, its name and its price in tickets.
class DuihuanCell : public eng::Sprite {
public:
    static DuihuanCell* createDHCellWithExchangItemID(int exchangeId);
    using eng::Sprite::init;
    bool initDHCellWithExchangItemID(int exchangeId);
    bool init(int exchangeId) { return initDHCellWithExchangItemID(exchangeId); }
    // Opens the order form when the player has the tickets, else says they are short.
    void beTouched();
    int getExchangeId() const { return exchangeId_; }
    const char* typeName() const override { return "DuihuanCell"; }

private:
    int exchangeId_ = 0;
};

class DuihuanLayer : public BaseTouchPanel, public CDrenakServerDelg {
public:
    static constexpr const char* kShortText = "您的奖券不足";
    static DuihuanLayer* create();
    bool init() override;
    void activate() override;
    void afterScale() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool onMessage(int id, MsgParam& param) override;

    // The ticket label from the player model.
    void updateDJNumL();
    // Hides the shop and opens the order records.
    void recordsTouched();

    // The exchange rows the shop shows for a ticket count, in the order shown.
    static std::vector<const ExchangeConfig*> shownRows(int tickets);

    const std::vector<DuihuanCell*>& getCells() const { return cells_; }
    eng::Node* getContainer() const { return container_; }
    eng::Label* getTicketL() const { return ticketL_; }
    bool hasArrows() const { return arrows_; }
    const char* typeName() const override { return "DuihuanLayer"; }

private:
    void onStock();
    bool onBackpack(MsgParam& param);

    eng::ui::ScrollView* scroll_ = nullptr;
    eng::Node* container_ = nullptr;
    eng::Node* frame_ = nullptr;
    eng::Label* ticketL_ = nullptr;
    std::vector<DuihuanCell*> cells_;
    bool arrows_ = false;
    eng::Vec2 touchBegin_;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
