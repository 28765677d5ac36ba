#pragma once
// The friend picker of the backpack's give button: the player's friends in pages of ten, fetched
// like the friends window's; a tap on a friend closes the picker and, while the backpack is still
// open, opens the private-message composer to that friend with the item (count 1) as the gift.
#include "net/CDrenakServerDelg.h"
#include "net/msg/SocialMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"
#include "social/PagedList.h"

#include <memory>
#include <vector>

class LoadingCircleLayer;
namespace eng {
class Label;
}

class SelectFriendPanel : public BaseTouchPanel, public CDrenakServerDelg {
public:
    static SelectFriendPanel* create();
    bool init() override;
    // The backpack's opener: the picker for `itemId`, added, opened and asking for the friends.
    static SelectFriendPanel* openForItem(int itemId);

    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    int getChooseItemId() const { return itemId_; }
    void setChooseItemId(int itemId) { itemId_ = itemId; }
    void nextPage();
    void previousPage();
    // Picks the friend of a shown row.
    void pick(size_t row);

    const std::vector<std::shared_ptr<FriendItem>>& getFriends() const { return friends_; }
    const std::vector<eng::Node*>& shownRows() const { return rows_; }
    eng::Label* getPageLabel() const { return pageL_; }
    LoadingCircleLayer* getSpinner() const { return spinner_; }

    const char* typeName() const override { return "SelectFriendPanel"; }

private:
    void askFriends();
    void updateFriendSV();
    void hideSpinner();
    void onFriendList(const NetCmd_FriendListReply& reply);

    std::vector<std::shared_ptr<FriendItem>> friends_;
    social::PagedList pages_;
    int itemId_ = 0;
    eng::Node* region_ = nullptr;
    eng::Node* list_ = nullptr;
    eng::Label* pageL_ = nullptr;
    eng::Label* emptyL_ = nullptr;
    LoadingCircleLayer* spinner_ = nullptr;
    std::vector<eng::Node*> rows_;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
