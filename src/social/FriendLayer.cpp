/*
 * Builds a four-tab window (friends, online players, add by id, friend requests) and keeps it in
 * step with the server. Choosing a list tab sends a request and draws what is already held; the
 * reply handler then stores the new records and calls redraw, which throws the old scroll lists
 * away and builds rows from the stored vectors. tab_ decides which list the paging, drawing and
 * tap code works on, so it changes before anything is asked or drawn. init has to succeed first,
 * since later methods use its nodes mostly without null checks, and server messages are handled
 * between activate and afterScale, which add and remove the hall subscription.
 */
#include "social/FriendLayer.h"

#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/ui/ScrollView.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/FriendRows.h"
#include "social/PlayerInfoPanel_2.h"
#include "social/SocialWindow.h"

#include <climits>
#include <cstdio>

namespace {

const eng::Size kShow(1022, 624);
const eng::Size kFrame(945, 370);
// Rows are 125 apart in a view 360 high, so a little under three rows (375) show at once and the
// rest are reached by scrolling.
constexpr float kRowPitch = 125;
constexpr float kViewHeight = 360;
constexpr const char* kLoading = "拼命加载中...";
// onPlayerInfo tests for this status itself. The same number heads the table in refusesAnswer with
// the same text, so a change to one belongs in the other too.
constexpr int kPlayerMissing = 5005;

void tip(const std::string& text) { TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK); }
void errorTip(uint32_t status) {
    TipPanel::showTPWithErrNo(static_cast<int>(status), nullptr, nullptr, TipPanelType_OK);
}

} // namespace

FriendLayer* FriendLayer::create() { return eng::createNode<FriendLayer>(); }

// Builds the whole node tree once and fails if a tab, a pager button or the id box cannot be made.
// A missing badge picture, filter button, find button or spinner is tolerated. The order matters:
// the badge is placed by the size of the requests tab, and the closing setOnlineFilters call walks
// the online region, so both must come after the nodes they read.
bool FriendLayer::init() {
    if (!BaseTouchPanel::init()) return false;
    eng::Menu* menu = social::buildWindow(*this, kShow, "font_FP_haoyou.png");
    eng::Node* content = getContentNode();
    const char* tabNames[4] = {"tabFriends", "tabOnline", "tabAdd", "tabApplies"};
    // Each tab's caption picture: as it stands, and selected.
    const char* tabPictures[4][2] = {{"font_b_wodehaoyou.png", "font_y_wodehaoyou.png"},
                                     {"friend_zxwjN.png", "friend_zxwjP.png"},
                                     {"font_b_tianjiaohaoyou.png", "font_y_tianjiahaoyou.png"},
                                     {"font_b_haoyoushenqing.png", "font_y_haoyoushenqing.png"}};
    for (int t = 0; t < 4; ++t) {
        // The callback takes t by value, so each tab keeps its own index after the loop ends. The
        // arrays here follow the order of the Tab enum, because that index is cast straight back
        // to a Tab.
        auto* tab = MyMenuItemSprite::createByType(MMIS_TAB, tabPictures[t][0], tabPictures[t][1],
                                                   [this, t](eng::Ref*) {
                                                       UICtr::playEffect("open_wnd.mp3", false, false);
                                                       selectTab(static_cast<Tab>(t));
                                                   });
        if (!tab) return false;
        tab->setName(tabNames[t]);
        // The four tabs land at x 155, 335, 515 and 695.
        tab->setPosition(155 + 180.0f * t, 510);
        menu->addChild(tab);
        tabs_[t] = tab;
    }
    badge_ = ScreenArt::sprite("msgNumBg.png");
    // An empty node takes the picture's place, so updateApplyCount can use badge_ without a null
    // check.
    if (!badge_) badge_ = eng::Node::create();
    badge_->setName("applyBadge");
    badge_->setPosition(tabs_[kApplies]->getContentSize().width - 10, tabs_[kApplies]->getContentSize().height - 10);
    badge_->setVisible(false);
    tabs_[kApplies]->addChild(badge_, 2);
    badgeL_ = ScreenArt::label("", 25);
    badgeL_->setName("applyBadgeCount");
    badgeL_->setPosition(ScreenArt::middleOf(badge_));
    badge_->addChild(badgeL_);

    eng::Scale9Sprite* frame = ScreenArt::nine("s9_qingseBg.png", eng::Rect(12, 12, 60, 55), kFrame);
    frame->setPosition(kShow.width / 2 - 5, 300);
    content->addChild(frame);
    const char* empties[4] = {"您还没有任何好友，快去找些朋友吧^_^",
                              "附近暂时没有正在捕鱼的玩家\n快邀请你的好友们一起来捕鱼", "",
                              "您暂时没有新的好友申请^_^"};
    for (int t = 0; t < 4; ++t) {
        eng::Node* region = eng::Node::create();
        region->setContentSize(kFrame);
        // Matches the starting value of tab_, so the region on show and the current tab agree
        // before selectTab first runs.
        region->setVisible(t == kFriends);
        frame->addChild(region, 2);
        regions_[t] = region;
        // The add tab has no list, so its emptyTexts_ entry stays null. The draw methods that use
        // the array belong to the other three tabs.
        if (t == kAdd) continue;
        emptyTexts_[t] = ScreenArt::label(empties[t], 45);
        emptyTexts_[t]->setName("emptyText");
        emptyTexts_[t]->setPosition(kFrame.width / 2, 185);
        emptyTexts_[t]->setVisible(false);
        region->addChild(emptyTexts_[t], 3);
    }
    // Only the two paged tabs get a page label. For the online and add tabs pageLabels_ holds
    // null, and getPageLabel returns that null.
    for (int t : {kFriends, kApplies}) {
        eng::Menu* pager = eng::Menu::create();
        pager->setPosition(0, -45);
        regions_[t]->addChild(pager);
        // The pager callbacks carry no tab of their own. previousPage and nextPage read tab_,
        // which selectTab keeps equal to the region on show.
        auto* prev = MyMenuItemSprite::createByType(MMIS_BLUE, "上一页", nullptr, [this](eng::Ref*) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            previousPage();
        });
        auto* next = MyMenuItemSprite::createByType(MMIS_BLUE, "下一页", nullptr, [this](eng::Ref*) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            nextPage();
        });
        if (!prev || !next) return false;
        prev->setName(t == kFriends ? "prevFriends" : "prevApplies");
        next->setName(t == kFriends ? "nextFriends" : "nextApplies");
        prev->setPosition(110, 0);
        next->setPosition(kFrame.width - 110, 0);
        pager->addChild(prev);
        pager->addChild(next);
        pageLabels_[t] = ScreenArt::label("1/1页", 35);
        pageLabels_[t]->setName("pageLabel");
        pageLabels_[t]->setPosition(kFrame.width / 2, -45);
        regions_[t]->addChild(pageLabels_[t]);
    }
    // The online filters: one sex button and one city button show at a time.
    eng::Menu* filters = eng::Menu::create();
    filters->setPosition(0, -45);
    regions_[kOnline]->addChild(filters);
    // A button that cannot be made is left out and the window still opens, since setOnlineFilters
    // looks buttons up by name and skips the absent ones. The callback copies run, because the
    // parameter is gone by the time of a tap.
    auto addFilter = [&](MMISType type, const char* title, const char* name, float x, std::function<void()> run) {
        auto* b = MyMenuItemSprite::createByType(type, title, nullptr, [run](eng::Ref*) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            run();
        });
        if (!b) return static_cast<eng::MenuItem*>(nullptr);
        b->setName(name);
        b->setPosition(x, 0);
        filters->addChild(b);
        return static_cast<eng::MenuItem*>(b);
    };
    // Asks again with the filters unchanged; the reply replaces the players shown.
    addFilter(MMIS_BLUE_ROUND, "换一批", "moreOnline", 245, [this] { sendOnlinePlayerMesg(); });
    addFilter(MMIS_LARGE_RED, "只看女生", "onlyGirls", 630, [this] {
        PlatformAPI::TDSDEvent("好友只看女生");
        // cityFilter_ is read at the moment of the tap, so changing the sex filter keeps the city
        // choice, and the city buttons below keep the sex choice in the same way.
        setOnlineFilters(2, cityFilter_);
    });
    addFilter(MMIS_LARGE_RED, "只看男生", "onlyBoys", 630, [this] { setOnlineFilters(1, cityFilter_); });
    addFilter(MMIS_LARGE_RED, "查看全部", "everyone", 630, [this] {
        PlatformAPI::TDSDEvent("好友只看同城");
        setOnlineFilters(0, cityFilter_);
    });
    addFilter(MMIS_LARGE_GREEN, "只看同城", "sameCity", 840, [this] { setOnlineFilters(sexFilter_, 1); });
    addFilter(MMIS_LARGE_GREEN, "所有地区", "allRegions", 840, [this] { setOnlineFilters(sexFilter_, 0); });

    eng::Label* prompt = ScreenArt::label("请输入对方的ID号", 45);
    prompt->setPosition(kFrame.width / 2, 310);
    regions_[kAdd]->addChild(prompt);
    eng::Scale9Sprite* boxBg = ScreenArt::nine("s9_fontBg.png", eng::Rect(15, 12, 30, 25), eng::Size(468, 76));
    idBox_ = eng::ui::EditBox::create(eng::Size(468, 76), boxBg);
    if (!idBox_) return false;
    idBox_->setName("idBox");
    idBox_->setFontSize(60);
    idBox_->setPlaceHolder(UICtr::getMLWById(12));
    idBox_->setInputMode(eng::ui::EditBox::InputMode::SINGLE_LINE);
    // Makes this window receive editBoxTextChanged, which strips anything but leading digits from
    // what is typed.
    idBox_->setDelegate(this);
    idBox_->setPosition(eng::Vec2(kFrame.width / 2, 230));
    regions_[kAdd]->addChild(idBox_);
    eng::Menu* find = eng::Menu::create();
    find->setPosition(0, 0);
    regions_[kAdd]->addChild(find);
    if (auto* b = MyMenuItemSprite::createByType(MMIS_RED, "查 找", nullptr, [this](eng::Ref*) { findTouched(); })) {
        b->setName("find");
        b->setPosition(kFrame.width / 2, 110);
        find->addChild(b);
    }

    // Layer 5 puts the spinner above the regions at layer 2, and deactivate starts it hidden.
    // Creation may fail, so code that uses spinner_ checks it for null.
    spinner_ = LoadingCircleLayer::createWithSize(kFrame, eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        frame->addChild(spinner_, 5);
        spinner_->deactivate();
    }
    // tab_ is still kFriends here, so this sets which filter buttons show and sends no request.
    setOnlineFilters(0, 0);
    return true;
}

// Subscribes before the first request can go out, so its reply finds a listener. The friends tab
// is chosen 0.3 seconds later, and the spinner runs during that wait.
void FriendLayer::activate() {
    hall_.add();
    BaseTouchPanel::activate();
    busy();
    scheduleOnce([this](float) { selectTab(kFriends); }, 0.3f, "firstTab");
}

// Undoes activate and drops the fetched friends and requests. rows_ holds bare pointers to row
// nodes, so it is emptied here as well.
void FriendLayer::afterScale() {
    hall_.remove();
    if (spinner_) spinner_->deactivate();
    friends_.clear();
    applies_.clear();
    rows_.clear();
    UICtr* ctr = UICtr::shareUICtr();
    // The key is cleared only while it still leads to this window; another window registered under
    // it in the meantime keeps its entry.
    if (ctr->getLayerByKey(UILK_FriendLayer) == this) ctr->deleteLayerFromMapByKey(UILK_FriendLayer);
    BaseTouchPanel::afterScale();
}

void FriendLayer::busy() {
    if (spinner_) spinner_->activateWithTip(kLoading);
}

// The one place that writes applyCount_, so the badge, the lobby and the page total drawn from it
// stay equal. A count of 3 shows "3", while 0 hides the badge and empties its text. The lobby is
// skipped when it is not registered.
void FriendLayer::updateApplyCount(int count) {
    applyCount_ = count;
    badge_->setVisible(count >= 1);
    badgeL_->setString(count >= 1 ? std::to_string(count) : std::string());
    if (auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateFriendApplyNum(count);
}

// tab_ is set first because the rest depends on it: setOnlineFilters sends its request only when
// tab_ is kOnline, and redraw picks the list by it.
void FriendLayer::selectTab(Tab tab) {
    tab_ = tab;
    for (int t = 0; t < 4; ++t) {
        // The current tab's button is disabled, so tapping it cannot send the same request again.
        tabs_[t]->setEnabled(t != tab);
        regions_[t]->setVisible(t == tab);
    }
    rows_.clear();
    switch (tab) {
    case kFriends: askFriends(); break;
    // Entering the online tab starts from no filter, whatever was chosen on an earlier visit. This
    // call also sends the request.
    case kOnline: setOnlineFilters(0, 0); break;
    case kAdd:
        // Nothing is asked for on this tab, so a spinner left from the previous tab would have no
        // reply of its own to wait for.
        if (spinner_) spinner_->deactivate();
        break;
    case kApplies: askApplies(); break;
    }
    // Shows the rows already held without waiting for the server; the reply handler redraws once
    // more when new ones arrive.
    redraw();
}

// Sends the range of record ids already held, because onFriendList appends the reply to friends_
// instead of replacing it.
void FriendLayer::askFriends() {
    NetCmd_FriendList rec;
    social::heldIdRange(
        friends_, [](const std::shared_ptr<FriendItem>& f) { return f->recordId; }, rec.first, rec.second);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
    busy();
}

// The same scheme as askFriends, for requests: the held id range goes out and onApplyList appends
// what comes back.
void FriendLayer::askApplies() {
    NetCmd_FriendApplyList rec;
    social::heldIdRange(
        applies_, [](const FriendApplyItem& a) { return a.recordId; }, rec.lowestHeld, rec.highestHeld);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
    busy();
}

// Stores the filters, shows the button that leads to the next choice and, on the active online
// tab, asks for players. With sex 2 the boys button shows; tapping it sets 1, which shows the
// everyone button, and that one sets 0 again.
void FriendLayer::setOnlineFilters(uint8_t sex, uint8_t city) {
    sexFilter_ = sex;
    cityFilter_ = city;
    // The sex button shows the next filter of the cycle girls -> boys -> everyone.
    const char* sexShown = sex == 0 ? "onlyGirls" : sex == 2 ? "onlyBoys" : "everyone";
    for (const char* name : {"onlyGirls", "onlyBoys", "everyone"}) {
        // The filter menu is not kept in a member, so the region's children are searched for the
        // named button. The empty text and the scroll list are children too and are passed over
        // when they hold no such name.
        for (eng::Node* menu : regions_[kOnline]->getChildren()) {
            if (eng::Node* b = menu->getChildByName(name)) b->setVisible(std::string(name) == sexShown);
        }
    }
    for (eng::Node* menu : regions_[kOnline]->getChildren()) {
        // City 0 offers the same-city button and city 1 the all-regions one. Both sit at x 840, so
        // they must not show together.
        if (eng::Node* b = menu->getChildByName("sameCity")) b->setVisible(city == 0);
        if (eng::Node* b = menu->getChildByName("allRegions")) b->setVisible(city == 1);
    }
    // The tab and activity tests let init call this method for the buttons alone.
    if (tab_ == kOnline && isActivate()) sendOnlinePlayerMesg();
}

void FriendLayer::sendOnlinePlayerMesg() {
    busy();
    NetCmd_OnlinePlayers rec;
    rec.sex = sexFilter_;
    rec.city = cityFilter_;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}

eng::Label* FriendLayer::getPageLabel() const { return pageLabels_[tab_]; }

// PagedList decides from the number of rows held. Turned means the next page can be drawn now; Ask
// sends for more, and the reply handler reports the new row count through replied. The page object
// and the held count must belong to the same tab.
void FriendLayer::nextPage() {
    if (tab_ != kFriends && tab_ != kApplies) return;
    social::PagedList& pages = tab_ == kFriends ? friendPages_ : applyPages_;
    const size_t held = tab_ == kFriends ? friends_.size() : applies_.size();
    switch (pages.next(held)) {
    case social::PagedList::Next::Turned: redraw(); break;
    case social::PagedList::Next::Ask:
        if (tab_ == kFriends) {
            askFriends();
        } else {
            askApplies();
        }
        break;
    case social::PagedList::Next::None: break;
    }
}

// Going back asks the server for nothing, as replies are appended and earlier rows stay held. When
// previous returns false the list is left as it is.
void FriendLayer::previousPage() {
    social::PagedList* pages = tab_ == kFriends ? &friendPages_ : tab_ == kApplies ? &applyPages_ : nullptr;
    if (pages && pages->previous()) redraw();
}

// Rebuilds the current tab's list from the stored records. rows_ is emptied first because it
// points at nodes inside the lists about to be removed.
void FriendLayer::redraw() {
    rows_.clear();
    // All four entries are cleared, so the list of the tab just left goes too. The loop variable
    // is a reference, which lets the null reach lists_ itself. On the add tab nothing is drawn
    // afterwards.
    for (eng::Node*& list : lists_) {
        if (list) list->removeFromParent();
        list = nullptr;
    }
    if (tab_ == kFriends) drawFriends();
    if (tab_ == kApplies) drawApplies();
    if (tab_ == kOnline) drawOnline();
}

// Builds a scroll list of count rows, asking rowAt for each, and records it in lists_ and rows_
// for redraw and onTouchEnded. Ten rows give a container 1260 high, with row 0 at y 1250 and row 9
// at y 125, because y grows upwards. A count of 0 still makes an empty list of height 0.
void FriendLayer::placeRows(eng::Node* region, size_t count, const std::function<eng::Node*(size_t)>& rowAt) {
    const int t = region == regions_[kFriends] ? kFriends : region == regions_[kApplies] ? kApplies : kOnline;
    eng::Node* container = eng::Node::create();
    const float height = count ? count * kRowPitch + 10 : 0;
    container->setContentSize(eng::Size(kFrame.width, height));
    for (size_t i = 0; i < count; ++i) {
        eng::Node* row = rowAt(i);
        // A row that cannot be made leaves a gap, since the positions come from i and not from the
        // rows added so far.
        if (!row) continue;
        row->setPosition(kFrame.width / 2, (count - i) * kRowPitch);
        container->addChild(row);
        rows_.push_back(row);
    }
    eng::ui::ScrollView* view = eng::ui::ScrollView::create(eng::Size(kFrame.width, kViewHeight), container);
    view->setName("list");
    view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view->setPosition(0, 5);
    region->addChild(view, 1);
    lists_[t] = view;
    // Puts row 0, which has the highest y, in view first.
    view->jumpToTop();
}

void FriendLayer::drawFriends() {
    // Clamping comes before the label and firstRow are read, so a page number left too high by
    // deletions is corrected before it is used to index friends_.
    friendPages_.clamp(friends_.size());
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d页", friendPages_.page, friendPages_.pages());
    pageLabels_[kFriends]->setString(text);
    // The total decides whether the empty text shows, not the rows held. Friends that exist but
    // have not been fetched therefore do not read as having none.
    const bool none = friendPages_.total < 1;
    emptyTexts_[kFriends]->setVisible(none);
    if (none) return;
    const size_t first = friendPages_.firstRow();
    // rowsOnPage is given the held count, as first + i indexes friends_ directly. The lambda's
    // references to locals are good because placeRows uses it before returning.
    placeRows(regions_[kFriends], friendPages_.rowsOnPage(friends_.size()),
              [&](size_t i) -> eng::Node* { return FriendCell::createWithFI(friends_[first + i]); });
}

void FriendLayer::drawApplies() {
    // The total is copied from applyCount_ at each draw, so a pushed count or a removed request
    // changes the number of pages without separate bookkeeping.
    applyPages_.total = applyCount_;
    applyPages_.clamp(applies_.size());
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d页", applyPages_.page, applyPages_.pages());
    pageLabels_[kApplies]->setString(text);
    const bool none = applyPages_.total < 1;
    emptyTexts_[kApplies]->setVisible(none);
    if (none) return;
    const size_t first = applyPages_.firstRow();
    placeRows(regions_[kApplies], applyPages_.rowsOnPage(applies_.size()),
              [&](size_t i) -> eng::Node* { return FriendApplyCell::createWithCFAI(applies_[first + i]); });
}

void FriendLayer::drawOnline() {
    // There are no pages here: the whole last reply is listed. Unlike the paged tabs, an empty
    // result does not return early, so an empty list is placed along with the text.
    emptyTexts_[kOnline]->setVisible(online_.empty());
    placeRows(regions_[kOnline], online_.size(),
              [&](size_t i) -> eng::Node* { return OnlinePlayerCell::createCelWithPlayInfo(online_[i]); });
}

bool FriendLayer::onMessage(int id, MsgParam& param) {
    using T = FriendLayer;
    using Route = ScreenRoute<T>;
    // The table is static and shared by all windows of this class; it names methods, and the
    // object is passed in at each call. The three list routes also name hideSpinner, which ends
    // the busy state that asking began. onPlayerInfo is on a deciding route because it must judge
    // whether the message is its own.
    static const Route kRoutes[] = {
        // The lobby's badge reads the count too.
        Route::reply<&T::onApplyCount, &T::refusesSilently>(HallMsg::FriendApplyCount, Route::kPassOn),
        Route::deciding(HallMsg::GetPlayerInfo, &T::onPlayerInfo),
        Route::reply<&T::onAnswer, &T::refusesAnswer>(),
        Route::reply<&T::onApplyList, &T::hideSpinner>(),
        Route::reply<&T::onFriendList, &T::hideSpinner>(),
        Route::reply<&T::onOnlineList, &T::hideSpinner, &T::refusesSilently>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void FriendLayer::hideSpinner() {
    if (spinner_) spinner_->deactivate();
}

void FriendLayer::onFriendList(const NetCmd_FriendListReply& reply) {
    // A total above 2147483647 is capped. A plain cast could turn it negative, and drawFriends
    // would then show the empty text.
    friendPages_.total = static_cast<int>(std::min<uint32_t>(reply.total, INT_MAX));
    for (const FriendItem& f : reply.friends) friends_.push_back(std::make_shared<FriendItem>(f));
    // The new row count is reported before drawing, so the page state is up to date when redraw
    // reads it. On another tab nothing is drawn, and selectTab draws later.
    friendPages_.replied(friends_.size());
    if (tab_ == kFriends) redraw();
}

void FriendLayer::onApplyList(const NetCmd_FriendApplyListReply& reply) {
    // Runs before the page total is set below, because that total is copied from the applyCount_
    // this call writes.
    updateApplyCount(static_cast<int>(std::min<uint32_t>(reply.pending, INT_MAX)));
    applies_.insert(applies_.end(), reply.applies.begin(), reply.applies.end());
    applyPages_.total = applyCount_;
    applyPages_.replied(applies_.size());
    if (tab_ == kApplies) redraw();
}

// A refused online list or count push shows no box: the window keeps what it had.
bool FriendLayer::refusesSilently(uint32_t) { return true; }

void FriendLayer::onOnlineList(const NetCmd_OnlinePlayersReply& reply) {
    // Replaces the players instead of appending, so what is held is one batch for the filters
    // asked.
    online_ = reply.players;
    if (tab_ == kOnline) redraw();
}

void FriendLayer::onApplyCount(const NetCmd_FriendApplyCount& push) {
    // A push carries a count and no records. The held rows stay, and the redraw brings the page
    // label and the empty text up to date.
    updateApplyCount(static_cast<int>(std::min<uint32_t>(push.count, INT_MAX)));
    if (tab_ == kApplies) redraw();
}

// Returns true when the message is used up here and false to let it pass on. An open player card
// gets the answer first, and without a pending search the message is not for this window.
bool FriendLayer::onPlayerInfo(MsgParam& param) {
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->isLayerActive(UILK_PlayerInfoPanel_2)) return false;
    // Only the answer to this window's own search.
    if (searchedId_ == 0) return false;
    // refusal by hand: another search's answer passes on after reading
    if (param.status != 0) {
        // Zero means no search is pending. It is set before the message box opens, so a later
        // answer is not taken for this search.
        searchedId_ = 0;
        if (param.status == kPlayerMissing) {
            tip("您要添加的玩家不存在。");
        } else {
            errorTip(param.status);
        }
        return true;
    }
    NetCmd_GetPlayerInfoReply reply;
    if (!readMessage(param, reply)) return true;
    // An answer about another player passes on, and the search stays pending for its own.
    if (static_cast<int>(reply.userId) != searchedId_) return false;
    searchedId_ = 0;
    PlayerInfoPanel_2::activateWithPlayer(PlayerInfoPanel_2::playerFromReply(reply));
    return true;
}

bool FriendLayer::refusesAnswer(uint32_t status) {
    struct Refusal {
        uint32_t status;
        const char* text;
    };
    static const Refusal kRefusals[] = {
        {5005, "您要添加的玩家不存在。"},
        {9112, "该玩家已经是您的好友，无需添加。"},
        {9116, "对不起，您的好友数量已经达到上限。"},
        {9117, "对不起，对方不是您的好友。"},
        {9118, "对不起，对方的好友数量已经达到上限。"},
    };
    // A status in the table shows its own text and counts as dealt with. Returning false hands an
    // unknown status back to the routing code.
    for (const Refusal& r : kRefusals) {
        if (r.status != status) continue;
        tip(r.text);
        return true;
    }
    return false;
}

// Removes the answered request by user id; friends_ is not changed here.
void FriendLayer::onAnswer(const NetCmd_AnswerFriendApplyReply& reply) {
    onDeleteApply(static_cast<int>(reply.userId));
}

void FriendLayer::onDeleteFriend(int userId) {
    for (auto it = friends_.begin(); it != friends_.end(); ++it) {
        if (static_cast<int>((*it)->userId) == userId) {
            // erase invalidates the iterator, so the loop must stop at once. One matching record
            // is removed.
            friends_.erase(it);
            break;
        }
    }
    // The total drops even when the friend was not among the rows fetched so far: with 20 of 23
    // held, it becomes 22 either way. It does not go below 0.
    friendPages_.total = std::max(0, friendPages_.total - 1);
    if (tab_ == kFriends) redraw();
}

void FriendLayer::onDeleteApply(int userId) {
    for (auto it = applies_.begin(); it != applies_.end(); ++it) {
        if (static_cast<int>(it->userId) == userId) {
            applies_.erase(it);
            break;
        }
    }
    // Goes through updateApplyCount so that the badge and the lobby follow, and drawApplies takes
    // its total from the result.
    updateApplyCount(std::max(0, applyCount_ - 1));
    if (tab_ == kApplies) redraw();
}

// "12a3" gives "12", while "a12" gives an empty string because the scan stops at the first
// character that is not a digit.
std::string FriendLayer::leadingDigits(const std::string& text) {
    size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    return text.substr(0, n);
}

void FriendLayer::editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) {
    const std::string digits = leadingDigits(text);
    searchText_ = digits;
    // The box is rewritten only when something was cut. Should setText report a change in turn,
    // the second pass finds the text equal and stops.
    if (digits != text) box->setText(digits);
}

void FriendLayer::setSearchText(const std::string& text) {
    idBox_->setText(text);
    // Runs the same filter as typing, so text set from code is cut to digits and searchText_ is
    // filled too.
    editBoxTextChanged(idBox_, text);
}

// Checks the typed id locally, then asks the server for that player; onPlayerInfo receives the
// answer. Empty, impossible and own ids are refused without a request.
void FriendLayer::findTouched() {
    PlatformAPI::TDSDEvent("好友查找好友");
    UICtr::playEffect("open_wnd.mp3", false, false);
    const std::string digits = leadingDigits(idBox_->getText());
    if (digits.empty()) {
        tip("请输入对方的ID号！");
        return;
    }
    // A number past the user ids is nobody's.
    long long id = 0;
    for (char c : digits) {
        id = id * 10 + (c - '0');
        // Stopping here keeps the 64-bit value from overflowing on a long run of digits.
        // "2147483648" is one past INT_MAX and ends as an unknown player.
        if (id > INT_MAX) break;
    }
    // Zero is refused along with the too-large numbers; searchedId_ uses 0 to mean that no search
    // is pending.
    if (id > INT_MAX || id == 0) {
        tip("您要添加的玩家不存在。");
        return;
    }
    if (id == Player::currentPlayer()->getUserId()) {
        tip("对不起，不能添加自己为好友！");
        return;
    }
    // Stored before the request is sent, because onPlayerInfo compares the answer with it.
    searchedId_ = static_cast<int>(id);
    COnlineServer::sharedOnlineServer()->sendMsg_GetPlayerInfo(searchedId_);
}

// Treats a touch that did not drag as a tap and opens the card of the row under it. The drag state
// is read before moved_ is reset, so the next touch starts fresh whichever way this one ends.
void FriendLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    const bool dragged = getIsMoved();
    moved_ = false;
    if (dragged || !isActivate() || !touch) return;
    (void)event;
    const eng::Vec2 at = touch->getLocation();
    const char* events[4] = {"好友我的好友个人资料", "好友在线玩家个人资料", "", "好友申请玩家个人资料"};
    // The add tab has no list, so there is nothing to hit.
    if (!lists_[tab_]) return;
    for (eng::Node* row : rows_) {
        // A row in the list's window only.
        const eng::Vec2 p = row->getParent()->convertToNodeSpace(at);
        // The first test uses the container's coordinates, which move with the scrolling. The
        // second uses the screen point and rejects a row that lies under the finger but is
        // scrolled out of the list's window.
        if (!row->getBoundingBox().containsPoint(p) || !row->isShownByAncestorsAt(at)) continue;
        Player* player = nullptr;
        if (auto* f = dynamic_cast<FriendCell*>(row)) player = f->getPlayer();
        if (auto* o = dynamic_cast<OnlinePlayerCell*>(row)) player = o->getPlayer();
        if (auto* a = dynamic_cast<FriendApplyCell*>(row)) player = a->getPlayer();
        if (!player) return;
        PlatformAPI::TDSDEvent(events[tab_]);
        // The card opens with the data the row already has, and details are requested only if it
        // opened. onPlayerInfo lets that answer through while the card is active.
        if (PlayerInfoPanel_2::activateWithPlayer(player)) {
            COnlineServer::sharedOnlineServer()->sendMsg_GetPlayerInfo(player->getUserId());
        }
        return;
    }
}
