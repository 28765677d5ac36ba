#pragma once
// The monthly gift packs (layer key 25): the special-cannon packs as tiles of a strip the player
// drags sideways (four or more tiles wrap round), each offering its pack for sale, today's claim
// or the days left. On opening the panel walks the gift-pack table with one 44080 question in
// flight at a time; an owned pack that is not for sale gets a tile, and the walk then starts
// once more over the rebuilt strip. A claim (44080 kind 1) is matched by its gift id and adds the
// pack's diamonds; a purchase started here is granted when the shop reports the hall's
// confirmation of that pack's product (buyLiBaoSuccess), never on the store's callback alone.
//
// A tap on a tile opens the pack's content popup (MonthlyGiftCell): the pictures of what the pack
// holds with their captions, three to a row.
//
// While open it is a message delegate of the hall session and consumes 44080 only.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/GiftPackScreen.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
class MenuItem;
}
class GiftConfig;
struct NetCmd_MonthlyGiftReply;

// What a tile shows.
enum GIFTREC_STATUS { GIFTREC_CLAIMABLE = 0, GIFTREC_FOR_SALE = 1, GIFTREC_CLAIMED = 2 };

// One pack's tile: its title, live cannon, buy and claim buttons and days-left plate.
class MonthlyGiftItem : public eng::Node {
public:
    static constexpr float kWidth = 250;
    static constexpr float kHeight = 300;
    // Null for a pack without a fixed entry (not 951 to 955).
    static MonthlyGiftItem* createMonthlyGiftItemWithId(int giftId);
    using eng::Node::init;
    bool init(int giftId);
    void setItemStatus(GIFTREC_STATUS status, int daysLeft);
    void setItemBtnEnable(bool enabled);
    // The tile-tapped event and the pack's content popup over the scene.
    void beTouched();
    int getGiftId() const { return giftId_; }
    // -1 until the first state arrives.
    int getStatus() const { return status_; }
    eng::MenuItem* getBuyBtn() const { return buyBtn_; }
    eng::MenuItem* getClaimBtn() const { return claimBtn_; }
    eng::Label* getDaysL() const { return daysL_; }
    const char* typeName() const override { return "MonthlyGiftItem"; }

private:
    void buyTouched();
    void claimTouched();

    int giftId_ = 0;
    int status_ = -1;
    eng::MenuItem* buyBtn_ = nullptr;
    eng::MenuItem* claimBtn_ = nullptr;
    eng::Node* daysPlate_ = nullptr;
    eng::Label* daysCaptionL_ = nullptr;
    eng::Label* daysL_ = nullptr;
    eng::Label* daysUnitL_ = nullptr;
};

// One picture of a pack's content with its caption; the pictures of the packs' own cannons show
// the live cannon instead.
class MonthlyGiftSprite : public eng::Node {
public:
    static MonthlyGiftSprite* createWithInfo(const std::string& picture, const std::string& caption);
    using eng::Node::init;
    bool init(const std::string& picture, const std::string& caption);
    // The live cannon standing in for the picture, or null.
    eng::Node* getCannon() const { return cannon_; }
    const char* typeName() const override { return "MonthlyGiftSprite"; }

private:
    eng::Node* cannon_ = nullptr;
};

// The content popup of one pack (not in the layer map): the pack's icon and title and its
// pictures; only its close button closes it.
class MonthlyGiftCell : public BaseTouchPanel {
public:
    // Null for a pack the gift-pack table does not hold.
    static MonthlyGiftCell* createGiftCellWithGiftId(int giftId);
    using BaseTouchPanel::init;
    bool init(int giftId);
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    int getGiftId() const { return giftId_; }
    std::vector<MonthlyGiftSprite*> pictures() const;
    const char* typeName() const override { return "MonthlyGiftCell"; }

private:
    int giftId_ = 0;
    eng::Node* bg_ = nullptr;
};

class MonthlyGiftPanel : public BaseTouchPanel, public CDrenakServerDelg, public GiftPackScreen {
public:
    static constexpr float kStripWidth = 832;
    static constexpr float kStripHeight = 325;

    // The store product of a pack ("101" to "105" for 951 to 955), empty for any other.
    static std::string productOf(int giftId);

    static MonthlyGiftPanel* creatMonthlyGiftPanel();
    // Also what the layer registry builds.
    static MonthlyGiftPanel* create() { return creatMonthlyGiftPanel(); }
    bool init() override;
    bool initMonthlyGiftPanel();
    // Joins the hall's delegates, opens and starts the walk at the table's first row.
    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;

    void sendCheckLibaoMsg();
    void LingQuLibao(int giftId);
    void updateLibaoScissior();
    // The pack whose buy button was tapped last; buyLiBaoSuccess grants that one.
    void setBuyingGiftId(int giftId) { buyingGiftId_ = giftId; }
    void buyLiBaoSuccess() override;
    void stopBuyingSpinner() override {}

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void checkLibaoItemPos(MonthlyGiftItem* tile);
    void afterItemMove();

    int getGiftId() const { return giftId_; }
    void setGiftId(int giftId) { giftId_ = giftId; }
    int getQueryIndex() const { return queryIndex_; }
    const std::vector<const GiftConfig*>& getShownPacks() const { return shown_; }
    MonthlyGiftItem* tileOf(int giftId) const;
    std::vector<MonthlyGiftItem*> tiles() const;
    eng::Node* getStrip() const { return strip_; }
    // The two arrows shown with four or more tiles.
    eng::Node* getLeftArrow() const { return leftArrow_; }
    eng::Node* getRightArrow() const { return rightArrow_; }
    const char* typeName() const override { return "MonthlyGiftPanel"; }

private:
    bool atLastRow() const;
    bool refusesGift(uint32_t status);
    void onGiftReply(const NetCmd_MonthlyGiftReply& reply);
    void askAbout(size_t row);
    void restartWalkIfChanged();
    void advanceWalk();
    void claimed(const GiftConfig& row, int daysLeft);
    void snapNearest();

    // The table copied at opening, in table order, and the packs shown, in gift id order.
    std::vector<const GiftConfig*> rows_;
    std::vector<const GiftConfig*> shown_;
    int giftId_ = 0;         // the walk's cursor: the pack last asked about
    int claimingGiftId_ = 0; // the pack whose claim is in flight
    int buyingGiftId_ = 0;   // the pack whose purchase was started here
    int queryIndex_ = 0;
    bool listChanged_ = false;
    void addHeadline();
    void showArrows(bool shown);

    eng::Node* bg_ = nullptr;
    eng::Node* strip_ = nullptr;
    eng::Node* leftArrow_ = nullptr;
    eng::Node* rightArrow_ = nullptr;
    eng::Vec2 stripStart_;
    eng::Vec2 stripLast_;
    bool startedInStrip_ = false;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
};
