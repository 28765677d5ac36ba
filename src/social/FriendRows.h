#pragma once
// The rows of the friends window and the friend picker. A friend row carries the daily gold
// between friends (give: the first of the day free, ten more for 10 diamonds each; collect what the
// friend sent; ask the friend, once a local day, kept under "FSY,<own id>,<friend id>") and the
// private message button. It shares its friend's record with the window's list, so what a reply
// changes survives a redraw, and it listens on the hall only while its own request waits.
#include "data/Player.h"
#include "engine/scene/Node.h"
#include "net/CDrenakServerDelg.h"
#include "net/msg/SocialMsgs.h"
#include "shell/SessionSubscription.h"

#include <memory>
#include <string>

class PlayerHeadItem;
namespace eng {
class Menu;
class MenuItem;
} // namespace eng

namespace social {
// The row frame shared by the three rows: avatar, name, gold, charm and level of `player`.
void buildRowLook(eng::Node* row, Player* player, PlayerHeadItem*& head, bool orangeOnline);
} // namespace social

class FriendCell : public eng::Node, public CDrenakServerDelg {
public:
    static constexpr int kDailyGifts = 10;
    static constexpr int kGiftPrice = 10; // diamonds
    static constexpr int kLimitReached = 9121;
    static constexpr int kGoldExpired = 9122;
    static constexpr int kNothingWaits = 9123;
    static constexpr int kNoDiamonds = 9124;
    static constexpr int kAskRefused = 9138;
    // The coins that fly in the lobby after a gift.
    static constexpr int kFlyCoins = 10;

    // `withButtons` false: the friend picker's row (avatar, name, numbers and badges only).
    static FriendCell* createWithFI(std::shared_ptr<FriendItem> item, bool withButtons = true);
    ~FriendCell() override;

    PlayerHeadItem* getPlayerHI() const { return head_; }
    Player* getPlayer() const { return player_.get(); }
    const std::shared_ptr<FriendItem>& getFriendItem() const { return item_; }
    eng::Menu* getButtonMenu() const { return menu_; }

    void outGoldBtnTouched();
    void inGoldBtnTouched();
    void askGoldBtnTouched();
    void sendOutGoldMsg(eng::Ref* sender = nullptr);
    bool onMessage(int id, MsgParam& param) override;

    // The key-value entry of the last ask for gold from this friend.
    static std::string askKey(int ownId, int friendId);

    const char* typeName() const override { return "FriendCell"; }

private:
    bool initWithFI(std::shared_ptr<FriendItem> item, bool withButtons);
    void showGoldButtons();
    void showGiveButton();
    void await(uint16_t id);
    // A row takes only the answers to its own requests, one for each request sent.
    template <uint16_t Id, void (FriendCell::*Handle)(const MsgParam&)>
    static bool ownAnswer(FriendCell& row, MsgParam& param) {
        if (!row.takeAnswer(Id)) return false;
        (row.*Handle)(param);
        return true;
    }
    // Counts one answer of that id off the requests still to be answered; false when none is
    // awaited. The row listens while any answer is still to come.
    bool takeAnswer(uint16_t id);
    void onGiven();
    bool refusesGive(uint32_t status);
    void flyGold();
    void onCollectReply(const MsgParam& param);
    void onAskReply(const MsgParam& param);

    std::shared_ptr<FriendItem> item_;
    eng::RefPtr<Player> player_;
    PlayerHeadItem* head_ = nullptr;
    eng::Menu* menu_ = nullptr;
    eng::MenuItem* collect_ = nullptr;
    eng::MenuItem* ask_ = nullptr;
    eng::MenuItem* give_ = nullptr;
    // The requests sent and not answered yet, by reply id.
    struct Awaited {
        uint16_t id;
        int count;
    };
    Awaited awaited_[3] = {{HallMsg::GiveFriendGold, 0}, {HallMsg::CollectFriendGold, 0}, {HallMsg::AskFriendGold, 0}};
    SessionSubscription hall_{this, &SessionSubscription::hall};
};

class OnlinePlayerCell : public eng::Node {
public:
    static OnlinePlayerCell* createCelWithPlayInfo(const OnlinePlayerInfo& info);
    PlayerHeadItem* getPlayerHI() const { return head_; }
    Player* getPlayer() const { return player_.get(); }
    const char* typeName() const override { return "OnlinePlayerCell"; }

private:
    bool initCelWithPlayInfo(const OnlinePlayerInfo& info);
    eng::RefPtr<Player> player_;
    PlayerHeadItem* head_ = nullptr;
};

class FriendApplyCell : public eng::Node {
public:
    static FriendApplyCell* createWithCFAI(const FriendApplyItem& apply);
    PlayerHeadItem* getPlayerHI() const { return head_; }
    Player* getPlayer() const { return player_.get(); }
    const FriendApplyItem& getClientFAI() const { return apply_; }
    eng::Menu* getButtonMenu() const { return menu_; }
    // Agree (true) or refuse: 44019 on the hall.
    void answer(bool agree);
    const char* typeName() const override { return "FriendApplyCell"; }

private:
    bool initWithCFAI(const FriendApplyItem& apply);
    FriendApplyItem apply_;
    eng::RefPtr<Player> player_;
    PlayerHeadItem* head_ = nullptr;
    eng::Menu* menu_ = nullptr;
};
