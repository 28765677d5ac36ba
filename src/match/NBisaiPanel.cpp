#include "match/NBisaiPanel.h"

#include "data/ItemConfig.h"
#include "data/MatchCfg.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "match/BiSaiInfoBar.h"
#include "match/BisaiAwardItem.h"
#include "match/MatchJoin.h"
#include "match/QMSaiShiDetailPanel.h"
#include "match/QMSaiShiMatchPlayerPanel.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/MatchMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kW = 1280;
constexpr float kH = 720;
// The rows' view: its size, the rows' pitch and the middle of a row in it.
constexpr float kListW = 1050;
constexpr float kListH = 470;
constexpr float kRowPitch = 95;
constexpr float kMid = kListW / 2;

UICtr* ctr() { return UICtr::shareUICtr(); }

int listTypeOf(int matchId) { return (matchId - 1) / 10; }

int sortKey(const NBisaiPanel::Row& row) {
    const MatchListRecord& r = row.record;
    if (r.joined == 1) return 1;
    if (r.entriesUsed == r.entryLimit) return 5;
    switch (r.phase) {
    case 2: return 2;
    case 1: return 3;
    case 3: return 4;
    default: return 5;
    }
}

} // namespace

NBisaiPanel* NBisaiPanel::create() { return eng::createNode<NBisaiPanel>(); }

NBisaiPanel::~NBisaiPanel() = default;

bool NBisaiPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setIsCloseTouchInOutsize(false);
    setShowSize(eng::Size(kW, kH));
    eng::Node* content = getContentNode();
    content->addChild(ScreenArt::nine("byfish_bisai_midbg.png", eng::Rect(57, 54, 59, 58), eng::Size(1066, 603)), -1);
    content->getChildren().back()->setPosition(kW / 2, 310);

    bar_ = BiSaiInfoBar::createWithInfo();
    if (bar_) {
        bar_->setPosition(kW / 2, kH - bar_->getContentSize().height / 2);
        content->addChild(bar_, 3);
    }

    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setName("hall_menu");
    content->addChild(menu, 2);
    match::addButton(menu, "byfish_bisai_closebtn1.png", "byfish_bisai_closebtn2.png", "", "btn_close",
                     eng::Vec2(kW * 0.88f, kH * 0.80f), [this] {
                         deactivate();
                         ctr()->openPanel(UILK_BiSaiChooseRoomPanel);
                     });
    match::addButton(menu, "byfish_bisaizjm_tab1.png", "byfish_bisaizjm_tab2.png", UICtr::getMLWById(11002),
                     "btn_tab_ranked", eng::Vec2(kW * 0.19f, kH * 0.805f), [this] { qzcBtnTouch(); });
    match::addButton(menu, "byfish_bisaizjm_tab1.png", "byfish_bisaizjm_tab2.png", UICtr::getMLWById(11003),
                     "btn_tab_gold", eng::Vec2(kW * 0.35f, kH * 0.805f), [this] { jbcBtnTouch(); });
    match::addButton(menu, "byfish_bisaizjm_tab1.png", "byfish_bisaizjm_tab2.png", UICtr::getMLWById(11012),
                     "btn_tab_quick", eng::Vec2(kW * 0.19f, kH * 0.805f), [this] { kssBtnTouch(); });

    listNode_ = eng::Node::create();
    listNode_->setName("container_node");
    content->addChild(listNode_, 1);

    emptyText_ = ScreenArt::ttf(UICtr::getMLWById(11028), 45);
    emptyText_->setPosition(kW / 2, kH * 0.4f);
    emptyText_->setVisible(false);
    content->addChild(emptyText_, 2);

    spinner_ = LoadingCircleLayer::createWithSize(eng::Size(1040, 510), eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        spinner_->setPosition(kW / 2, kH * 0.4f - 2);
        content->addChild(spinner_, 3);
    }
    return true;
}

void NBisaiPanel::updateBarView() {
    if (bar_) bar_->updateView();
}

void NBisaiPanel::updateNewMsgNum() {
    if (bar_) bar_->updateNewMsgNum();
}

void NBisaiPanel::activate() {
    hallMessages_.add();
    BaseTouchPanel::activate();
    updateBarView();
    // The view and its tabs; a list id outside the view's ranges only switches the view.
    eng::Node* menu = getContentNode()->getChildByName("hall_menu");
    const bool versus = viewMode_ == 2;
    for (const char* name : {"btn_tab_ranked", "btn_tab_gold"}) {
        if (eng::Node* tab = menu ? menu->getChildByName(name) : nullptr) tab->setVisible(!versus);
    }
    if (eng::Node* tab = menu ? menu->getChildByName("btn_tab_quick") : nullptr) tab->setVisible(versus);
    if (!versus && currentListId_ >= 21 && currentListId_ <= 30)
        qzcBtnTouch();
    else if (!versus && currentListId_ > 30 && currentListId_ <= 40)
        jbcBtnTouch();
    else if (versus && currentListId_ > 60)
        kssBtnTouch();
    schedule([this](float dt) { tick(dt); }, 1.0f, "matchRowTick");
}

void NBisaiPanel::deactivate() {
    if (spinner_) spinner_->deactivate();
    if (LoadingCircleLayer* shared = ctr()->getLoadingCircleLayer()) shared->deactivate();
    unschedule("matchRowTick");
    hallMessages_.remove();
    BaseTouchPanel::deactivate();
}

void NBisaiPanel::afterScale() {
    BaseTouchPanel::afterScale();
    setVisible(false);
    retain();
    removeFromParent();
    if (ctr()->getLayerByKey(UILK_NBisaiPanel) == this) ctr()->deleteLayerFromMapByKey(UILK_NBisaiPanel);
    autorelease();
}

void NBisaiPanel::showList(int listType) {
    shownType_ = listType;
    currentListId_ = listType * 10 + 1;
    if (listType != 6) PlatformAPI::TDSDEvent("(排位赛)打开Tolvane场");
    drawRows();
    pullBisaiMsgByMatchType(listType);
}

void NBisaiPanel::refreshListView() {
    if (!isActivate()) return;
    pullBisaiMsgByMatchType(listTypeOf(currentListId_));
}

void NBisaiPanel::pullBisaiMsgByMatchType(int listType) {
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(10126).c_str());
    NetCmd_MatchList request;
    request.listType = static_cast<uint8_t>(listType);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
}

bool NBisaiPanel::onMessage(int id, MsgParam& param) {
    using T = NBisaiPanel;
    using Route = ScreenRoute<T>;
    static const Route kRoutes[] = {
        Route::reply<&T::onMatchList, &T::hideSpinner, &T::refusesList>(HallMsg::MatchList),
        {HallMsg::MatchEntryConditions, &T::onEntryConditions},
        Route::deciding(HallMsg::ReserveMatch, &T::onReserveReply),
        Route::deciding(HallMsg::JoinMatch, &T::onJoinReply),
        Route::deciding(HallMsg::EnterMatching, &T::onEnterMatchingReply),
    };
    return routeMessage(*this, kRoutes, id, param);
}

std::vector<NBisaiPanel::Row>& NBisaiPanel::rowsOfType(int listType) {
    if (listType == 3) return gold_;
    if (listType == 6) return quick_;
    return ranked_;
}

const std::vector<NBisaiPanel::Row>& NBisaiPanel::rowsOf(int listType) const {
    return const_cast<NBisaiPanel*>(this)->rowsOfType(listType);
}

int NBisaiPanel::stateOf(const MatchListRecord& r, int countdown) {
    switch (r.phase) {
    case 1:
        if (r.reserved != 0) return kReserved;
        return countdown <= 300 ? kReserveClosed : kReservable;
    case 2: return r.joined != 0 ? kJoined : kOpen;
    case 3: return r.joined != 0 ? kJoined : kClosed;
    case 4: return kOver;
    default: return kReservable;
    }
}

void NBisaiPanel::sortItems(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return sortKey(a) < sortKey(b); });
}

void NBisaiPanel::hideSpinner() {
    if (spinner_) spinner_->deactivate();
}

// A refused list leaves the empty list's text up; the refusal box shows.
bool NBisaiPanel::refusesList(uint32_t) {
    emptyText_->setVisible(true);
    return false;
}

void NBisaiPanel::onMatchList(const NetCmd_MatchListReply& reply) {
    if (reply.listType != 2 && reply.listType != 3 && reply.listType != 6) return;
    std::vector<Row>& rows = rowsOfType(reply.listType);
    rows.clear();
    for (const MatchListRecord& r : reply.matches) {
        if (r.phase == 0) continue;
        Row row;
        row.hallMode = reply.listType == 6 ? 2 : 1;
        row.record = r;
        row.countdown = r.leftSeconds;
        row.matchState = stateOf(r, row.countdown);
        rows.push_back(row);
    }
    sortItems(rows);
    if (reply.listType == shownType_) drawRows();
}

void NBisaiPanel::onEntryConditions(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_MatchEntryConditions push;
    if (!readMessage(param, push)) return;
    const int type = listTypeOf(push.matchId);
    if (type != 2 && type != 3 && type != 6) return;
    for (Row& row : rowsOfType(type)) {
        if (row.record.matchId != push.matchId) continue;
        row.record.phase = push.phase;
        row.record.conditions = push.conditions;
        if (push.entriesLeft >= 0) row.record.entriesUsed = row.record.entryLimit - push.entriesLeft;
        row.countdown = row.record.leftSeconds;
        row.matchState = stateOf(row.record, row.countdown);
    }
    if (type == shownType_) drawRows();
}

NBisaiPanel::Row* NBisaiPanel::rowById(int matchId) {
    for (Row& row : rowsOfType(listTypeOf(matchId))) {
        if (row.record.matchId == matchId) return &row;
    }
    return nullptr;
}

void NBisaiPanel::drawRows() {
    listNode_->removeAllChildren();
    const std::vector<Row>& rows = rowsOfType(shownType_);
    emptyText_->setVisible(rows.empty());
    // Every row of the list, in a view that scrolls when they do not fit.
    const float height = std::max(kListH, kRowPitch * static_cast<float>(rows.size()));
    rowsContainer_ = eng::Node::create();
    rowsContainer_->setContentSize(eng::Size(kListW, height));
    auto* view = eng::ui::ScrollView::create(eng::Size(kListW, kListH), rowsContainer_);
    view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view->setName("rows_view");
    view->setPosition(kW / 2 - kListW / 2, 45);
    listNode_->addChild(view);
    view->jumpToTop();
    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setName("rows_menu");
    rowsContainer_->addChild(menu, 2);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const int id = row.record.matchId;
        const float y = height - 45 - kRowPitch * static_cast<float>(i);
        eng::Node* cell = ScreenArt::nine("byfish_bisaizjm_cellbg.png", eng::Rect(20, 20, 20, 20), eng::Size(1000, 88));
        cell->setName("saishiMsgCell_" + std::to_string(id));
        cell->setPosition(kMid, y);
        rowsContainer_->addChild(cell, 0);
        eng::Label* title = ScreenArt::ttf(match::matchName(id), 30);
        title->setName("match_title_text");
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(40, 60);
        cell->addChild(title);
        // The left part of the row (picture and title) opens the match's detail.
        auto* area = eng::MenuItemSprite::create(eng::Node::create(), nullptr,
                                                 [this, id](eng::Ref*) { beTouched(id); });
        area->setContentSize(eng::Size(520, 80));
        area->setName("saishiMsgCell_touch_" + std::to_string(id));
        area->setPosition(kMid - 230, y);
        menu->addChild(area);
        // The first two prizes of the match's first award row.
        const std::vector<QMMatchAwardCfg*> awards = QMMatchAwardList::getConfigListByMatchId(id);
        if (!awards.empty()) {
            const QMMatchAwardCfg& first = *awards.front();
            for (size_t k = 0; k < first.ItemID.size() && k < 2; ++k) {
                const int amount = k < first.ItemNum.size() ? first.ItemNum[k] : 0;
                BisaiAwardItem* icon = BisaiAwardItem::createWithId(first.ItemID[k], amount);
                if (!icon) continue;
                icon->setName("award_icon_" + std::to_string(k + 1));
                icon->setScale(0.7f);
                icon->setAnchorPoint({0, 0});
                icon->setPosition(560 + static_cast<float>(k) * 1.1f * icon->getContentSize().width * 0.7f, 6);
                cell->addChild(icon, 3);
            }
        }
        eng::Label* time = ScreenArt::label(match::timeText(row.countdown), 24);
        time->setName("rest_time_text");
        time->setAnchorPoint({0, 0.5f});
        time->setPosition(40, 22);
        cell->addChild(time);
        if (row.record.entryLimit >= 1) {
            eng::Label* count = ScreenArt::label(
                std::to_string(row.record.entriesUsed) + "/" + std::to_string(row.record.entryLimit), 24);
            count->setName("entries_text");
            count->setPosition(520, 44);
            cell->addChild(count);
        }
        const bool full = row.record.entryLimit >= 1 &&
                          static_cast<uint32_t>(row.record.entriesUsed) >=
                              static_cast<uint32_t>(row.record.entryLimit) &&
                          row.record.joined == 0;
        const eng::Vec2 at(kMid + 380, y);
        const int s = row.matchState;
        if (s <= kReserved) {
            auto* b = match::addButton(menu, "byfish_bisaizjm_bluebtn1.png", "byfish_bisaizjm_bluebtn2.png",
                                       UICtr::getMLWById(s == kReserved ? 10033 : 10029),
                                       "btn_reserve_" + std::to_string(id), at, [this, id] { reserveRow(id); });
            b->setEnabled(s == kReservable);
        } else if ((s == kOpen || s == kJoined) && !full) {
            std::string caption = UICtr::getMLWById(s == kJoined ? 1050 : 1018);
            if (s == kOpen && !row.record.conditions.empty()) {
                caption = match::amountText(row.record.conditions.back().amount) + UICtr::getMLWById(10152);
            }
            match::addButton(menu, "byfish_bisai_jinbtn1.png", "byfish_bisai_jinbtn2.png", caption,
                             "btn_join_" + std::to_string(id), at, [this, id] { joinRow(id); });
        } else {
            eng::Label* status = ScreenArt::ttf(UICtr::getMLWById(full && s == kOpen ? 10134 : 10032), 40);
            status->setName("status_text");
            status->setPosition(at.x - (kMid - 500), 44);
            cell->addChild(status);
        }
    }
}

void NBisaiPanel::tick(float) {
    bool refresh = false;
    for (std::vector<Row>* rows : {&ranked_, &gold_, &quick_}) {
        for (Row& row : *rows) {
            if (row.countdown < 1) continue;
            --row.countdown;
            if (row.countdown < 1 && rows == &rowsOfType(shownType_)) refresh = true;
            if (row.matchState == kReservable && row.countdown <= 300) row.matchState = kReserveClosed;
        }
    }
    // The shown rows' countdown texts.
    for (const Row& row : rowsOfType(shownType_)) {
        eng::Node* cell = rowsContainer_
                              ? rowsContainer_->getChildByName("saishiMsgCell_" + std::to_string(row.record.matchId))
                              : nullptr;
        auto* text = cell ? dynamic_cast<eng::Label*>(cell->getChildByName("rest_time_text")) : nullptr;
        if (text) text->setString(row.countdown > 0 ? match::timeText(row.countdown) : std::string());
    }
    if (refresh) refreshListView();
}

void NBisaiPanel::reserveRow(int matchId) {
    waitingReserve_ = matchId;
    NetCmd_ReserveMatch request;
    request.matchId = static_cast<uint8_t>(matchId);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
}

void NBisaiPanel::joinRow(int matchId) {
    Row* row = rowById(matchId);
    if (!row) return;
    if (!match::entryCheckPasses(row->record.conditions, match::EntryTexts())) return;
    if ((matchId >= 21 && matchId <= 59) || row->matchState == kJoined) {
        match::notOverMatchId() = matchId;
        waitingJoin_ = matchId;
        match::joinWhenLoaded(matchId);
        return;
    }
    waitingMatching_ = matchId;
    NetCmd_EnterMatching request;
    request.matchId = static_cast<uint8_t>(matchId);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(10126).c_str());
}

bool NBisaiPanel::onReserveReply(MsgParam& param) {
    if (waitingReserve_ == 0) return false;
    const int id = waitingReserve_;
    waitingReserve_ = 0;
    if (param.status != 0) {
        TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
        return true;
    }
    if (Row* row = rowById(id)) {
        row->record.reserved = 1;
        row->matchState = kReserved;
        if (listTypeOf(id) == shownType_) drawRows();
    }
    return true;
}

bool NBisaiPanel::onJoinReply(MsgParam& param) {
    if (waitingJoin_ == 0) return false;
    const int id = waitingJoin_;
    waitingJoin_ = 0;
    if (LoadingCircleLayer* shared = ctr()->getLoadingCircleLayer()) shared->deactivate();
    if (param.status != 0) {
        const bool tableOpen = ctr()->find<DRBasePanelDelegate>(UILK_GameFishingLayer) != nullptr;
        if (tableOpen) match::closeMatchTable();
        match::showJoinRefusal(
            param.status, param, id,
            [this] {
                waitingJoin_ = match::notOverMatchId();
                match::joinWhenLoaded(match::notOverMatchId());
            },
            [] {
                if (auto* hall = UICtr::shareUICtr()->find<NBisaiPanel>(UILK_NBisaiPanel)) hall->refreshListView();
            });
        return true;
    }
    if (param.payloadLen <= 0) return true;
    match::seatAtMatchTable(param);
    return true;
}

bool NBisaiPanel::onEnterMatchingReply(MsgParam& param) {
    if (waitingMatching_ == 0) return false;
    const int id = waitingMatching_;
    if (spinner_) spinner_->deactivate();
    if (param.status == 0 && param.payloadLen <= 0) {
        UICtr::MyLog("param.bodyLength == 0");
        return true;
    }
    waitingMatching_ = 0;
    if (param.status == 0) {
        NetCmd_EnterMatchingReply reply;
        if (!readMessage(param, reply)) return true;
        auto* room = ctr()->panelAt<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel);
        if (!room) return true;
        room->refreshUI(id, UILK_NBisaiPanel);
        ctr()->openPanel(UILK_QMSaiShiMatchPlayerPanel);
        room->showEnterInfo(reply);
        return true;
    }
    if (param.status == 9156) {
        match::closeMatchTable();
        match::showJoinRefusal(
            param.status, param, id,
            [this] {
                waitingJoin_ = match::notOverMatchId();
                match::joinWhenLoaded(match::notOverMatchId());
            },
            nullptr);
        return true;
    }
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_CancelMatching());
    if (param.status == 9175) {
        match::showJoinRefusal(param.status, param, id, nullptr, [this] { refreshListView(); });
        return true;
    }
    TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
    return true;
}

void NBisaiPanel::beTouched(int matchId) {
    Row* row = rowById(matchId);
    if (!row) return;
    UICtr::playEffect("close_wnd.mp3", false, false);
    const int state = row->matchState;
    const int mode = row->hallMode;
    const int seconds = row->countdown;
    auto* detail = ctr()->panelAt<QMSaiShiDetailPanel>(UILK_QMSaiShiDetailPanel);
    if (!detail) return;
    detail->refreshUI(matchId, state, nullptr, mode, false, nullptr);
    ctr()->openPanel(UILK_QMSaiShiDetailPanel);
    detail->setLeftSeconds(seconds);
    deactivate();
    const char* name = match::eventName(matchId);
    const std::string event = name ? std::string(name) + "参赛——查看明细" : std::string();
    PlatformAPI::TDSDEvent(event);
}

void NBisaiPanel::showAwardItemMsg(int itemId, const eng::Vec2& worldPoint) {
    eng::Node* content = getContentNode();
    const eng::Vec2 at = content->convertToNodeSpace(worldPoint);
    auto* bubble = dynamic_cast<eng::ui::ImageView*>(content->getChildByName("awardItemDec"));
    eng::Label* text = nullptr;
    if (!bubble) {
        bubble = eng::ui::ImageView::create("paotai_yjsjBg.png", eng::ui::TextureResType::PLIST);
        bubble->setScale9Enabled(true);
        bubble->setCapInsets(eng::Rect(15, 27, 28, 19));
        bubble->setAnchorPoint({1, 0});
        bubble->setName("awardItemDec");
        content->addChild(bubble, 10);
        text = ScreenArt::label("", 27);
        text->setAnchorPoint({0, 1});
        text->setPosition(10, 53);
        text->setName("awardItemDecL");
        bubble->addChild(text);
    } else {
        text = dynamic_cast<eng::Label*>(bubble->getChildByName("awardItemDecL"));
    }
    bubble->setVisible(true);
    bubble->setPosition(at);
    const ItemConfig* item = ItemList::getItemById(itemId);
    if (text) {
        text->setString(item ? item->ItemDesc : std::string());
        bubble->setContentSize(eng::Size(text->getContentSize().width * 1.1f, 55));
    }
}

void NBisaiPanel::hideAwardItemMsg() {
    if (eng::Node* bubble = getContentNode()->getChildByName("awardItemDec")) bubble->setVisible(false);
}
