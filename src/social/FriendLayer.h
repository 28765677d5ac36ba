#pragma once
// The friends window (layer key 11), opened afresh from the lobby: my friends (paged, ten a page,
// fetched in batches), the players fishing now (filtered by sex and city), add a friend by id, and
// the friend requests (paged, with the count badge the lobby mirrors). A tap on a row opens that
// player's card and asks for the player's details.
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "net/CDrenakServerDelg.h"
#include "net/msg/SocialMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/FriendsScreen.h"
#include "shell/SessionSubscription.h"
#include "social/PagedList.h"

#include <memory>
#include <vector>

class LoadingCircleLayer;
namespace eng {
class Label;
class MenuItem;
namespace ui {
class EditBox;
} // namespace ui
} // namespace eng

class FriendLayer : public BaseTouchPanel,
                    public FriendsScreen,
                    public CDrenakServerDelg,
                    public eng::ui::EditBoxDelegate {
public:
    enum Tab { kFriends = 0, kOnline = 1, kAdd = 2, kApplies = 3 };

    static FriendLayer* create();
    bool init() override;

    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;

    void updateApplyCount(int count) override;
    int getApplyCount() const { return applyCount_; }
    void onDeleteFriend(int userId);
    void onDeleteApply(int userId);

    void selectTab(Tab tab);
    Tab currentTab() const { return tab_; }
    void nextPage();
    void previousPage();
    // "查 找": the id typed, read as a whole number within the user ids.
    void findTouched();
    // The id box keeps only its leading digits.
    static std::string leadingDigits(const std::string& text);
    void setSearchText(const std::string& text);
    // The online filters: sex 0 all, 1 boys, 2 girls; city 1 same city.
    void setOnlineFilters(uint8_t sex, uint8_t city);

    const std::vector<std::shared_ptr<FriendItem>>& getFriends() const { return friends_; }
    const std::vector<FriendApplyItem>& getApplies() const { return applies_; }
    const std::vector<OnlinePlayerInfo>& getOnline() const { return online_; }
    const social::PagedList& friendPages() const { return friendPages_; }
    const social::PagedList& applyPages() const { return applyPages_; }
    eng::Label* getPageLabel() const;
    LoadingCircleLayer* getSpinner() const { return spinner_; }
    // The rows of the page shown on the current tab.
    const std::vector<eng::Node*>& shownRows() const { return rows_; }

    const char* typeName() const override { return "FriendLayer"; }

private:
    void askFriends();
    void askApplies();
    void sendOnlinePlayerMesg();
    void redraw();
    void drawFriends();
    void drawApplies();
    void drawOnline();
    void placeRows(eng::Node* region, size_t count, const std::function<eng::Node*(size_t)>& rowAt);
    void hideSpinner();
    void onFriendList(const NetCmd_FriendListReply& reply);
    void onApplyList(const NetCmd_FriendApplyListReply& reply);
    bool refusesSilently(uint32_t status);
    void onOnlineList(const NetCmd_OnlinePlayersReply& reply);
    bool onPlayerInfo(MsgParam& param);
    bool refusesAnswer(uint32_t status);
    void onAnswer(const NetCmd_AnswerFriendApplyReply& reply);
    void onApplyCount(const NetCmd_FriendApplyCount& push);
    void busy();

    Tab tab_ = kFriends;
    std::vector<std::shared_ptr<FriendItem>> friends_;
    std::vector<FriendApplyItem> applies_;
    std::vector<OnlinePlayerInfo> online_;
    social::PagedList friendPages_;
    social::PagedList applyPages_;
    int applyCount_ = 0;
    uint8_t sexFilter_ = 0;
    uint8_t cityFilter_ = 0;
    int searchedId_ = 0;
    std::string searchText_;
    eng::Node* regions_[4] = {};
    eng::MenuItem* tabs_[4] = {};
    eng::Label* pageLabels_[4] = {};
    eng::Label* emptyTexts_[4] = {};
    eng::Node* lists_[4] = {};
    eng::Node* badge_ = nullptr;
    eng::Label* badgeL_ = nullptr;
    eng::ui::EditBox* idBox_ = nullptr;
    LoadingCircleLayer* spinner_ = nullptr;
    std::vector<eng::Node*> rows_;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
