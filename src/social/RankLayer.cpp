/*
 * Shows a panel of rankings, one list per tab for today and one for yesterday, with voting and
 * prize claiming. Opening the panel or tapping a tab or day button picks a list through tab_ and
 * day_, and a stale list is asked for again from the server. The reply names its own day and tab,
 * so onRankList fills the right list even when the player has moved on meanwhile. It builds the
 * first rows at once and leaves the rest to a timer that runs fillPass. In a list, rows[0] is the
 * player's own record, so the index of each other record is also its rank. votesLeft_ holds the
 * votes still to give per tab and decides the state of today's rows.
 */
#include "social/RankLayer.h"

#include "data/CUtility.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/PlayerMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/RankGoldsCell.h"

#include <algorithm>
#include <cstdint>

namespace {

// Panel size, list background, target of the flying gold, and the window of the scroll view. The
// window is slightly smaller than the background it lies on.
const eng::Size kShow(1080, 660);
const eng::Size kListBg(910, 260);
const eng::Vec2 kFlyTarget(450, 660);
constexpr float kViewWidth = 890;
constexpr float kViewHeight = 255;
constexpr int kLoadingText = 133;

// One row per tab, in button order.
struct TabRow {
    // Config key; the tab is shown when its value is exactly "1".
    const char* openSwitch;
    const char* pictureN;
    const char* pictureP;
    const char* text2;
    const char* text3;
    // Timer keys, indexed by day - 1. Each list has its own key, so dropping the pending fill of
    // one list leaves the others running.
    const char* fillTimer[2]; // today, yesterday
    const char* voteEvent;    // null: none
    const char* prizeEvent;
};
const TabRow kTabRows[RankLayer::kTabs] = {
    {"isOpenBYDR",
     "rankFont_bydrN.png",
     "rankFont_bydrP.png",
     "rankBYDR2",
     "rankBYDR3",
     {"setRankBYZXTPlayerInfo", "setRankBYZXYPlayerInfo"},
     "捕鱼之星-投票",
     "捕鱼之星-领奖"},
    {"isOpenJJDR",
     "rankFont_jjdrN.png",
     "rankFont_jjdrP.png",
     "rankJJDR2",
     "rankJJDR3",
     {"setRankJJZXTPlayerInfo", "setRankJJZXYPlayerInfo"},
     nullptr,
     nullptr},
    {"isOpenMXWJ",
     "rankFont_mxwjN.png",
     "rankFont_mxwjP.png",
     "rankMXWJ2",
     "rankMXWJ3",
     {"setRankRQZXTPlayerInfo", "setRankRQZXYPlayerInfo"},
     nullptr,
     nullptr},
    {"isOpenQZGZ",
     "rankFont_qzgzN.png",
     "rankFont_qzgzP.png",
     "rankQZGZ2",
     "rankQZGZ3",
     {"setRankQZGZTPlayerInfo", "setRankQZGZYPlayerInfo"},
     "Tolvane贵族-投票",
     "Tolvane贵族-领奖"},
    {"isOpenJFLS",
     "rankFont_jflsN.png",
     "rankFont_jflsP.png",
     "rankJFLS2",
     "rankJFLS3",
     {"setRankJFLSTPlayerInfo", "setRankJFLSYPlayerInfo"},
     nullptr,
     nullptr},
};

// Reads a config value by its key. It serves the tab switches and also the tip texts under the
// list.
std::string switchText(const char* name) { return SCList::getConfigByName(name)->scValue; }

// Tag of the own row within its holder: today's tab 3 gives 13, yesterday's tab 3 gives 23. Day
// and tab stay distinct as long as tab numbers are below 10.
int ownTag(int day, int tab) { return (day == RankLayer::kToday ? 10 : 20) + tab; }

// A day button: the picture, its pressed look 1.05 large, and its label.
eng::MenuItem* dayButton(const char* picture, const char* text, const eng::MenuItem::Callback& callback) {
    eng::Sprite* normal = ScreenArt::sprite(picture);
    eng::Sprite* pressed = ScreenArt::pressedCopy(picture, 1.05f, -0.025f, -0.025f);
    eng::MenuItemSprite* b = eng::MenuItemSprite::create(normal, pressed, callback);
    const eng::Size bs = b->getContentSize();
    eng::Label* l = ScreenArt::ttf(text, 30);
    l->setDimensions(bs.width * 2 / 3, 0);
    l->setPosition(bs.width / 2 + 2, bs.height / 2);
    b->addChild(l);
    // Both day buttons get this same spot, so no more than one of them may be visible at a time.
    b->setPosition(933, 107);
    return b;
}

} // namespace

RankLayer* RankLayer::create() { return eng::createNode<RankLayer>(); }

// Tabs count from 1 and the table from 0. validTab comes first so that a bad number never reaches
// the table.
bool RankLayer::isTabShown(int tab) { return validTab(tab) && switchText(kTabRows[tab - 1].openSwitch) == "1"; }

// Whole minutes, rounded down: 119999 ms gives 1. Ages of lists are compared in this unit.
int64_t RankLayer::nowMinutes() { return static_cast<int64_t>(CUtility::getMillisecend() / 60000); }

// Builds all fixed parts hidden or empty; lists get their rows later from replies. It returns
// false when a tab button or the spinner can't be created, since later code uses the tab buttons
// without a check.
bool RankLayer::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    eng::Sprite* bg = ScreenArt::sprite("backp_bg.png");
    bg->setPosition(kShow.width / 2, kShow.height / 2);
    content->addChild(bg);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 2);
    if (MyMenuItemSprite* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr, [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        })) {
        close->setName("CloseBtn");
        close->setPosition(1011, 573);
        menu->addChild(close);
    }
    eng::Sprite* title = ScreenArt::sprite("rankFont_mrdr.png");
    title->setPosition(160, 597);
    content->addChild(title);

    // Counts the tabs shown so far, so that hidden tabs leave no gap. With tabs 1, 2 and 4 open
    // the buttons stand at 180, 360 and 540; with tab 1 closed, the first open one moves to 180.
    int shown = isTabShown(1) ? 1 : 0;
    for (int t = 1; t <= kTabs; ++t) {
        const TabRow& row = kTabRows[t - 1];
        MyMenuItemSprite* b = MyMenuItemSprite::createByType(MMIS_TAB, row.pictureN, row.pictureP,
                                                             [this, t](eng::Ref*) {
                                                                 UICtr::playEffect("open_wnd.mp3", false, false);
                                                                 tabTouched(t);
                                                             });
        if (!b) return false;
        b->setName("tab" + std::to_string(t));
        // The disabled button marks the selected tab; tabTouched keeps this up from here on.
        b->setEnabled(t != 1);
        float x = 180;
        if (t > 1 && isTabShown(t)) x = 180.0f * static_cast<float>(++shown);
        b->setPosition(x, 525);
        b->setVisible(isTabShown(t));
        menu->addChild(b);
        tabButtons_[t - 1] = b;
    }

    listBg_ = ScreenArt::nine("s9_qingseBg.png", eng::Rect(10, 10, 70, 63), kListBg);
    listBg_->setName("listBg");
    listBg_->setPosition(kShow.width / 2 - 5, kShow.height / 2 + 38);
    content->addChild(listBg_);
    spinner_ = LoadingCircleLayer::createWithSize(eng::Size(895, 250), eng::Color4B(0, 0, 0, 125));
    if (!spinner_) return false;
    spinner_->setIgnoreAnchorPointForPosition(false);
    spinner_->setAnchorPoint(eng::Vec2(0.5f, 0));
    spinner_->setPosition(kListBg.width / 2, 8);
    spinner_->setVisible(false);
    listBg_->addChild(spinner_, 3);
    // Every list has its own holder, all at the same place. Switching tab or day just flips
    // visibility, so rows already built are kept.
    for (int d = kToday; d <= kYesterday; ++d) {
        for (int t = 1; t <= kTabs; ++t) {
            eng::Node* holder = eng::Node::create();
            holder->setName("list" + std::to_string(d) + std::to_string(t));
            holder->setContentSize(kListBg);
            holder->setAnchorPoint(eng::Vec2(0, 0));
            holder->setPosition(0, 0);
            holder->setVisible(d == kToday && t == 1);
            listBg_->addChild(holder, 2);
            listOf(d, t).holder = holder;
        }
    }
    eng::Scale9Sprite* ownStrip = ScreenArt::nine("s9_qingseBg.png", eng::Rect(10, 10, 70, 63), eng::Size(910, 70));
    ownStrip->setPosition(454, -40);
    listBg_->addChild(ownStrip, 1);
    eng::Scale9Sprite* textStrip = ScreenArt::nine("s9_qingseBg.png", eng::Rect(10, 10, 70, 63), eng::Size(910, 100));
    textStrip->setPosition(454, -130);
    listBg_->addChild(textStrip, 2);

    eng::Menu* days = eng::Menu::create();
    days->setPosition(0, 0);
    content->addChild(days, 3);
    yesterdayBtn_ = dayButton("rankBtnGreen.png", "昨日排名", [this](eng::Ref*) { zrpmMMISTouched(); });
    // Each button names the day it leads to, not the day on show. The panel starts with today, so
    // this one starts hidden.
    todayBtn_ = dayButton("rankBtnRed.png", "今日排名", [this](eng::Ref*) { jzpmMMISTouched(); });
    yesterdayBtn_->setName("yesterdayBtn");
    todayBtn_->setName("todayBtn");
    todayBtn_->setVisible(false);
    days->addChild(yesterdayBtn_);
    days->addChild(todayBtn_);

    if (UICtr::shareUICtr()->getMyScreenSize().width == 1280) setScale(1.2f);
    return true;
}

// Each opening starts at today's list of the first open tab, whatever was shown before. With no
// tab open nothing is selected or requested.
void RankLayer::activate() {
    BaseTouchPanel::activate();
    hall_.add();
    day_ = kToday;
    todayBtn_->setVisible(false);
    yesterdayBtn_->setVisible(true);
    for (int t = 1; t <= kTabs; ++t) {
        if (isTabShown(t)) {
            tabTouched(t);
            break;
        }
    }
}

// Hides the panel but keeps its lists and their request times, so a quick reopening can show the
// old rows without a new request.
void RankLayer::deactivate() {
    hall_.remove();
    spinner_->deactivate();
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    active_ = false;
    setVisible(false);
}

// --- texts ------------------------------------------------------------------------------------

void RankLayer::placeTipPieces(const std::string& text, float y, int tag) {
    // Splits the text at '#' and sets the pieces side by side in turns of white and yellow:
    // "a#12#b" gives a white "a", a yellow "12" and a white "b".
    std::vector<std::string> pieces;
    UICtr::StringSplit(text.c_str(), '#', pieces);
    float x = 10;
    for (size_t i = 0; i < pieces.size(); ++i) {
        eng::Label* l = ScreenArt::label(pieces[i], 20);
        l->setTextColor(i % 2 == 0 ? eng::Color4B(255, 255, 255, 255) : eng::Color4B(255, 255, 0, 255));
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(x, y);
        // Labels with a tag belong to one tab and are removed at the next tab change. A negative
        // tag means the label stays for good.
        if (tag >= 0) l->setTag(tag);
        listBg_->addChild(l, 3);
        // The next piece starts where this one ends, so the label must have its final text and
        // size by now.
        x += l->getContentSize().width;
    }
}

void RankLayer::loadTipfromConfig() {
    // These texts are the same for all tabs and carry no tag to be removed by, so the flag keeps
    // later tab changes from stacking further copies.
    if (tipsPlaced_) return;
    tipsPlaced_ = true;
    placeTipPieces(switchText("rankBYDRTipTop"), -93, -1);
    eng::Label* bottom = ScreenArt::label(switchText("rankBYDRTipBot"), 20);
    bottom->setAnchorPoint(eng::Vec2(0, 0.5f));
    bottom->setPosition(10, -167);
    listBg_->addChild(bottom, 3);
}

// --- tabs and days ----------------------------------------------------------------------------

void RankLayer::showHolder(int day, int tab) {
    for (int d = kToday; d <= kYesterday; ++d) {
        for (int t = 1; t <= kTabs; ++t) listOf(d, t).holder->setVisible(d == day && t == tab);
    }
}

void RankLayer::scrollToTop(List& l) {
    // There is no view until the list's first reply.
    if (!l.view) return;
    // The offset is that of the container's lower edge. For a container 725 high it is 255 - 725 =
    // -470, which brings the container's top to the top of the window.
    l.view->setContentOffset(eng::Vec2(0, kViewHeight - l.container->getContentSize().height), false);
}

// Selects a tab in the current day: marks its button, swaps the tab's texts, shows its holder and
// asks for the list if needed. The old rows stay visible while the reply is awaited.
void RankLayer::tabTouched(int tab) {
    if (!validTab(tab)) return;
    for (int t = 1; t <= kTabs; ++t) tabButtons_[t - 1]->setEnabled(t != tab);
    // After the fixed texts, the labels of the previous tab are removed one by one until no child
    // with kTipTag is left.
    loadTipfromConfig();
    while (eng::Node* old = listBg_->getChildByTag(kTipTag)) old->removeFromParent();
    const TabRow& row = kTabRows[tab - 1];
    eng::Label* second = ScreenArt::label(switchText(row.text2), 20);
    second->setAnchorPoint(eng::Vec2(0, 0.5f));
    second->setPosition(10, -118);
    second->setTag(kTipTag);
    listBg_->addChild(second, 3);
    placeTipPieces(switchText(row.text3), -143, kTipTag);
    // Must be set before the request below, which sends tab_ and day_.
    tab_ = tab;
    showHolder(day_, tab);
    List& l = listOf(day_, tab);
    scrollToTop(l);
    const int64_t now = nowMinutes();
    // A list of one record holds just the own row, so an empty ranking is asked for at each tap,
    // however recent the last request.
    if (now - l.lastRequest > kRefreshMinutes || l.rows.size() <= 1) {
        // The time is noted when asking, not when the reply comes.
        l.lastRequest = now;
        sendMsg_LaQuRankList();
    }
}

// Switches the day within the current tab. The button just used gives way to the one that leads
// back.
void RankLayer::dayTouched(int day) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    day_ = day;
    eng::MenuItem* hidden = day == kToday ? todayBtn_ : yesterdayBtn_;
    eng::MenuItem* shown = day == kToday ? yesterdayBtn_ : todayBtn_;
    hidden->setVisible(false);
    shown->setVisible(true);
    // Locked until the list has come, so that the day can't be flipped back and forth during the
    // wait. endListWait unlocks it; without a request the branch below does so at once.
    shown->setEnabled(false);
    showHolder(day, tab_);
    List& l = listOf(day, tab_);
    const int64_t now = nowMinutes();
    // Here age alone decides; the number of rows held doesn't matter, unlike in tabTouched.
    if (now - l.lastRequest > kRefreshMinutes) {
        l.lastRequest = now;
        sendMsg_LaQuRankList();
    } else {
        shown->setEnabled(true);
        scrollToTop(l);
    }
}

// dayTouched locks the visible button, so it is enough to unlock that one.
void RankLayer::enableShownDayButton() {
    if (todayBtn_->isVisible()) {
        todayBtn_->setEnabled(true);
    } else if (yesterdayBtn_->isVisible()) {
        yesterdayBtn_->setEnabled(true);
    }
}

// --- requests ---------------------------------------------------------------------------------

void RankLayer::sendMsg_LaQuRankList() {
    // The spinner goes up before the request leaves; endListWait takes it down.
    spinner_->activateWithTip(UICtr::getMLWById(kLoadingText).c_str());
    NetCmd_RankList rec;
    rec.day = static_cast<uint8_t>(day_);
    rec.tab = static_cast<uint8_t>(tab_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}

// Spends one vote of the current tab on the given player. Returns false, with nothing sent, when
// no votes are left.
bool RankLayer::sendVotedMsgAndSetPlayerCellStatus(const PlayerItemInfo& record) {
    const TabRow& row = kTabRows[tab_ - 1];
    // Tab 1 logs its event for every attempt, even with no votes left, while tab 4 logs below,
    // once the vote is sure to be sent.
    if (tab_ == 1) PlatformAPI::TDSDEvent(row.voteEvent);
    int& left = votesLeft_[tab_ - 1];
    if (left <= 0) return false;
    if (tab_ == 4) PlatformAPI::TDSDEvent(row.voteEvent);
    sendMsg_voteToPlayer(record);
    // Counted down at once without waiting for an answer. The next reply for today's list of this
    // tab overwrites the count.
    --left;
    // After the last vote the ranked rows lose their vote buttons. The own row then gets state 6
    // with 0 left, which it turns into state 3.
    if (left <= 0) setPlayerStatusToShowBeVotes();
    if (RankGoldsCell* own = ownRow(kToday, tab_)) own->setRandGoldCellStatus(RANKCELL_VOTES_LEFT, left);
    if (auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer))
        lobby->addFlyGoldA(200, 10, kFlyTarget);
    PlatformAPI::TDSDEvent("排行榜投票");
    return true;
}

void RankLayer::sendMsg_voteToPlayer(const PlayerItemInfo& record) {
    NetCmd_RankVote rec;
    // The tab comes from the record, not from tab_.
    rec.tab = record.tab;
    rec.userId = record.userId;
    rec.votes = record.votes;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}

void RankLayer::sendMsg_LingQuJiangli() {
    // Tabs without a prize event have null here and log nothing.
    if (const char* event = kTabRows[tab_ - 1].prizeEvent) PlatformAPI::TDSDEvent(event);
    NetCmd_RankPrize rec;
    rec.tab = static_cast<uint8_t>(tab_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}

void RankLayer::setPlayerStatusToShowBeVotes() { showVotesOnly(tab_); }

// Reaches just the rows that exist now. Rows built later by the timer are covered because fillPass
// ends in setOwnTodayState, which calls this again.
void RankLayer::showVotesOnly(int tab) {
    for (RankGoldsCell* row : rankedRows(kToday, tab)) row->setRandGoldCellStatus(RANKCELL_VOTES_ONLY, 5);
}

// --- rows -------------------------------------------------------------------------------------

RankGoldsCell* RankLayer::ownRow(int day, int tab) const {
    // Day and tab index the lists, so bad values are turned away first. The row is looked up by
    // its tag, and the result is null until placeOwnRow has created it.
    if (!validTab(tab) || (day != kToday && day != kYesterday)) return nullptr;
    return dynamic_cast<RankGoldsCell*>(list(day, tab).holder->getChildByTag(ownTag(day, tab)));
}

// The rows in the scroll view, without the own row, which hangs directly on the holder. Empty
// before the first reply.
std::vector<RankGoldsCell*> RankLayer::rankedRows(int day, int tab) const {
    std::vector<RankGoldsCell*> out;
    if (!validTab(tab) || (day != kToday && day != kYesterday)) return out;
    const List& l = list(day, tab);
    if (!l.container) return out;
    for (eng::Node* child : l.container->getChildren()) {
        if (auto* row = dynamic_cast<RankGoldsCell*>(child)) out.push_back(row);
    }
    return out;
}

// Adds the row for record i, with i as its rank. The container must exist and rowCount be set, as
// both fix the position.
void RankLayer::buildRow(List& l, int i) {
    RankGoldsCell* row = RankGoldsCell::createWithRGI(l.rows[static_cast<size_t>(i)], i);
    if (!row) return;
    row->setRandGoldCellStatus(l.rows[static_cast<size_t>(i)].state, 5);
    row->setScale(0.7f);
    row->setAnchorPoint(eng::Vec2(0.5f, 1));
    // The anchor is the row's top edge. With 20 ranked players rowCount is 21: row 1 has its top
    // at 20 pitches and row 20 at 1 pitch, which leaves the container's spare 5 units above row 1.
    row->setPosition(l.container->getContentSize().width / 2, kRowPitch * static_cast<float>(l.rowCount - i));
    l.container->addChild(row);
}

// Creates the own row at the first reply and refreshes it at later ones, so a list never holds
// two.
RankGoldsCell* RankLayer::placeOwnRow(List& l, int day, int tab, const PlayerItemInfo& own, int rank) {
    RankGoldsCell* row = ownRow(day, tab);
    if (!row) {
        row = RankGoldsCell::createWithRGI(own, rank);
        if (!row) return nullptr;
        row->setName("ownRow");
        l.holder->addChild(row, 2, ownTag(day, tab));
        row->setPosition(l.holder->getContentSize().width / 2, -40);
        if (PlayerHeadItem* head = row->getPlayerHI()) head->updateHeadIcon();
    } else {
        row->updateCellInfo(own, rank);
    }
    const int level = row->getPlayer() ? row->getPlayer()->getUserType() : 0;
    // Level 0 leaves the head's frame as it is.
    if (level > 0 && row->getPlayerHI()) row->getPlayerHI()->setHeadFrameFromVipLevel(level);
    row->setScale(0.7f);
    return row;
}

void RankLayer::makeView(List& l, float containerHeight) {
    // Container and view are made once per list. Later calls just set the container's height for
    // the new number of rows.
    if (!l.container) {
        l.container = eng::Node::create();
        l.container->setName("rankRows");
    }
    l.container->setContentSize(eng::Size(kViewWidth, containerHeight));
    if (l.view) return;
    l.view = eng::ui::ScrollView::create(eng::Size(kViewWidth, kViewHeight), l.container);
    l.view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    l.view->setDelegate(this);
    l.view->setPosition(l.holder->getContentSize().width / 2 - kViewWidth / 2, 3);
    l.holder->addChild(l.view);
    // Needs the content size set above, from which the offset is worked out.
    scrollToTop(l);
}

// Sets today's rows by the votes left: with some left the own row shows their number, with none it
// shows the votes received and the ranked rows drop their vote buttons.
void RankLayer::setOwnTodayState(int tab) {
    RankGoldsCell* own = ownRow(kToday, tab);
    if (!own) return;
    const int left = votesLeft_[tab - 1];
    if (left > 0) {
        own->setRandGoldCellStatus(RANKCELL_VOTES_LEFT, left);
    } else {
        own->setRandGoldCellStatus(RANKCELL_VOTES_SHOWN, 0);
        // The rows of the list the reply filled, shown or not.
        showVotesOnly(tab);
    }
}

void RankLayer::fillPass(int day, int tab) {
    List& l = listOf(day, tab);
    if (!l.container) return;
    // Goes on from the first record without a row. If 7 of 21 were handled at once, this builds 7
    // to 20. The second bound keeps the index within the records held.
    for (int i = l.builtCount; i < l.rowCount && i < static_cast<int>(l.rows.size()); ++i) buildRow(l, i);
    // A further call then finds nothing to build.
    l.builtCount = l.rowCount;
    if (day == kToday) {
        // Run again after the build, since the new rows came up with the state from their records,
        // even if the votes are used up by now.
        setOwnTodayState(tab);
    } else if (RankGoldsCell* own = ownRow(day, tab); own && !l.rows.empty()) {
        own->setRandGoldCellStatus(l.rows[0].state, 0);
    }
}

// --- messages ---------------------------------------------------------------------------------

bool RankLayer::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<RankLayer>;
    static const Route kRoutes[] = {
        Route::reply<&RankLayer::onRankList, &RankLayer::endListWait>(HallMsg::RankList),
        Route::reply<&RankLayer::onPrize>(HallMsg::RankPrize),
        // The profile and room entry read the own info too.
        Route::reply<&RankLayer::onMyInfo, &RankLayer::quietWhenClosed>(HallMsg::GetMyInfo, Route::kPassOn),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Any answer to the list asked for ends its wait, a refused or an empty one too: a spinner left up
// would send the player back to the title when it times out.
void RankLayer::endListWait() {
    enableShownDayButton();
    if (spinner_) spinner_->deactivate();
}

void RankLayer::onRankList(const NetCmd_RankListReply& reply) {
    const int day = reply.day, tab = reply.tab;
    // Both numbers come from the reply and index tables and lists, so a reply with values out of
    // range is dropped.
    if ((day != kToday && day != kYesterday) || !validTab(tab)) return;
    Player* me = Player::currentPlayer();
    // The own record is put together from the local player's data and the reply's own value, state
    // and votes.
    PlayerItemInfo own;
    own.userId = static_cast<uint32_t>(me->getUserId());
    own.nickName = me->getPlayName().substr(0, 32);
    own.sexCode = static_cast<uint8_t>(me->getSexByNew());
    own.hasHeadPicture = static_cast<uint8_t>(me->getIsSetHeadIcon());
    own.value = reply.ownValue;
    own.tab = reply.tab;
    own.state = reply.ownState;
    own.votes = reply.votesReceived;
    // Caps the rank so that it fits an int. The cap doesn't change what is shown, as ranks above
    // 100 all read "未上榜".
    const int rank = static_cast<int>(std::min<uint32_t>(reply.ownRank, 1000000));
    // Set before the rows are built, because setOwnTodayState reads it. A reply for yesterday
    // leaves the count alone.
    if (day == kToday) votesLeft_[tab - 1] = reply.votesLeft;

    List& l = listOf(day, tab);
    const int n = static_cast<int>(reply.rows.size());
    // One more than the ranked players, for the own record at index 0.
    l.rowCount = n + 1;
    // The index at which fillPass will go on. It counts the own record too, so the loops below
    // build one ranked row fewer than this number.
    l.builtCount = std::min(n + 1, kRowsAtOnce);
    l.rows.clear();
    l.rows.push_back(own);
    l.rows.insert(l.rows.end(), reply.rows.begin(), reply.rows.end());
    const float height = kRowPitch * static_cast<float>(n) + 5;
    const char* fillTimer = kTabRows[tab - 1].fillTimer[day - 1];
    // Schedules the second pass if the first can't take all records. The timer runs after this
    // method has returned, so it captures day and tab by value and looks the list up anew.
    auto scheduleFill = [&] {
        if (l.rowCount > kRowsAtOnce)
            scheduleOnce([this, day, tab](float) { fillPass(day, tab); }, kFillDelay, fillTimer);
    };

    // Today's ranking changes, so each reply rebuilds it. A fill still pending from an earlier
    // reply is dropped first, or it could build the new rows before their own delay is up.
    if (day == kToday) {
        unschedule(fillTimer);
        // Without this the new rows would lie on top of the old ones. The own row isn't in the
        // container and survives to be updated.
        if (l.view) l.container->removeAllChildren();
        makeView(l, height);
        placeOwnRow(l, day, tab, own, rank);
        for (int i = 1; i < l.builtCount; ++i) buildRow(l, i);
        setOwnTodayState(tab);
        scheduleFill();
        return;
    }
    // Yesterday's ranked rows are built from the first reply.
    if (!l.view) {
        makeView(l, height);
        RankGoldsCell* row = placeOwnRow(l, day, tab, own, rank);
        for (int i = 1; i < l.builtCount; ++i) buildRow(l, i);
        if (row) row->setRandGoldCellStatus(reply.ownState, 0);
        scheduleFill();
        return;
    }
    // Later replies for yesterday keep the rows built and refresh the own row.
    if (RankGoldsCell* row = placeOwnRow(l, day, tab, own, rank)) row->setRandGoldCellStatus(reply.ownState, 0);
}

void RankLayer::onPrize(const NetCmd_RankPrizeReply& reply) {
    // The animation needs the lobby; the player's gold below is set with or without it. Both
    // amounts are capped for int: 3000000000 becomes 2147483647.
    if (auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer))
        lobby->addFlyGoldA(static_cast<int>(std::min<uint32_t>(reply.gold, INT32_MAX)), 10, kFlyTarget);
    // goldAfter is the new total and replaces the old one, so the prize isn't added here.
    Player::currentPlayer()->setGameGold(static_cast<int>(std::min<uint32_t>(reply.goldAfter, INT32_MAX)));
}

// A closed list says nothing of a refused info.
bool RankLayer::quietWhenClosed(uint32_t) { return !isActivate(); }

void RankLayer::onMyInfo(const NetCmd_GetMyInfoReply& reply) {
    // With the panel closed this handler leaves the player's data untouched; the message is passed
    // on either way.
    if (!isActivate()) return;
    Player::currentPlayer()->setMeiliNum(reply.charm);
    Player::currentPlayer()->setPresentStatus(reply.presentStatus);
}

// --- touches and scrolling --------------------------------------------------------------------

void RankLayer::scrollViewDidScroll(eng::ui::ScrollView* view) {
    eng::Node* container = view ? view->getContainer() : nullptr;
    if (!container) return;
    for (eng::Node* child : container->getChildren()) {
        auto* row = dynamic_cast<RankGoldsCell*>(child);
        if (!row) continue;
        // Avatars are fetched for the rows that come near the view; the buttons of the rows out
        // of the view's window take no touch by the view's own clipping.
        const float y = container->getPositionY() + row->getPositionY();
        // y is the row's top edge seen from the view, whose window is 255 high, so rows up to 275
        // above the window are included. With the container at -470, a row at 600 gives 130 and is
        // loaded, while one at 500 gives 30 and has to wait.
        if (y <= 60 || y >= 530) continue;
        PlayerHeadItem* head = row->getPlayerHI();
        // This runs at each scroll step, so a head that has already asked for its picture is
        // passed over.
        if (head && !head->getHasAskedHI()) {
            head->updateHeadIcon();
            const int level = row->getPlayer() ? row->getPlayer()->getUserType() : 0;
            if (level > 0) head->setHeadFrameFromVipLevel(level);
        }
    }
}

void RankLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // The end of a drag isn't a tap. The flag is cleared here so that the next touch starts
    // afresh.
    if (moved_) {
        moved_ = false;
        return;
    }
    for (int d = kToday; d <= kYesterday; ++d) {
        for (int t = 1; t <= kTabs; ++t) {
            List& l = listOf(d, t);
            // showHolder leaves one holder visible, so the list found here is the one on show and
            // the search ends with it. A list without a reply yet has no view and is skipped.
            if (!l.view || !l.holder->isVisible()) continue;
            // A row in the list's window only.
            const eng::Vec2 at = touch->getLocation();
            // A row's bounding box is in the container's coordinates, so the touch is converted to
            // them. The raw location serves the second test, which turns away rows scrolled out of
            // the window.
            const eng::Vec2 inContainer = l.container->convertTouchToNodeSpace(touch);
            for (RankGoldsCell* row : rankedRows(d, t)) {
                if (row->getBoundingBox().containsPoint(inContainer) && row->isShownByAncestorsAt(at)) row->beTouched();
            }
            return;
        }
    }
}
