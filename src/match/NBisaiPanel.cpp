/*
 * Shows the match lists of the hall (ranked, gold and quick) as scrolling rows and turns presses
 * on them into reservations, joins and matching requests. Choosing a list draws the rows kept from
 * its last reply at once and asks the server for new ones; the reply refills that list's vector,
 * sorts it and redraws it if it is still the list on show. A row's state is worked out when a
 * message arrives, while a one-second tick counts the rows down and asks for the shown list again
 * when one of them runs out. Each request notes its match id in a waiting field before it goes
 * out, and the reply handlers take the id from there, so that order has to stay.
 */
#include "match/NBisaiPanel.h"

#include "data/ItemConfig.h"
#include "data/MatchCfg.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/Armature.h"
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

// Positions in this panel are worked out from this fixed size, mostly as fractions of it: 0.19 of
// the width is 243.2 and 0.4 of the height is 288.
constexpr float kW = 1280;
constexpr float kH = 720;
// The rows' view: its size, the rows' pitch and the middle of a row in it.
constexpr float kListW = 1050;
// Four rows of pitch 130 fill the 520 exactly, so scrolling starts with the fifth row.
constexpr float kListH = 520;
constexpr float kListY = 286; // the middle of the list view
constexpr float kRowPitch = 130;
constexpr float kMid = kListW / 2;
// A reservation closes this many seconds before the start.
constexpr int kReserveCloses = 300;

UICtr* ctr() { return UICtr::shareUICtr(); }

// List types cover blocks of ten ids that start at 1, hence the minus one: 21 to 30 give 2, 31 to
// 40 give 3 and 61 to 70 give 6. showList stores a list as its first id (type 2 as 21), and this
// function turns it back into the type.
int listTypeOf(int matchId) { return (matchId - 1) / 10; }

// A lower key stands higher in the list: joined matches first, then open ones (phase 2),
// reservable ones (phase 1) and closed ones (phase 3), with everything else last. The joined test
// comes before the full test, so a match the player is in stays on top even when its entries are
// used up.
int sortKey(const NBisaiPanel::Row& row) {
    const MatchListRecord& r = row.record;
    if (r.joined == 1) return 1;
    // Full matches sink to the bottom whatever their phase. A record with 0 used and a limit of 0
    // also meets this test.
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

// Builds the parts that stay for the panel's life: frame, info bar, tabs, empty text and spinner.
// The rows are not made here; drawRows puts them under listNode_. The info bar and the spinner may
// be null, so their users test them first.
bool NBisaiPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setIsCloseTouchInOutsize(false);
    setShowSize(eng::Size(kW, kH));
    eng::Node* content = getContentNode();
    // The frame: the corner pictures, the middle with its four side pieces and the two side
    // ornaments, the right one mirrored.
    eng::Sprite* cornerL = ScreenArt::sprite("byfish_bisaizjm_decL.png");
    cornerL->setAnchorPoint({0, 0});
    cornerL->setPosition(0, 0);
    content->addChild(cornerL, -2);
    eng::Sprite* cornerR = ScreenArt::sprite("byfish_bisaizjm_decR.png");
    cornerR->setAnchorPoint({1, 0});
    cornerR->setPosition(kW, 0);
    content->addChild(cornerR, -2);
    match::addMiddleFrame(content, kW, -1);
    for (float x : {0.072f, 0.927f}) {
        eng::Sprite* side = ScreenArt::sprite("byfish_bisaizjm_decD.png");
        side->setName("side_ornament");
        side->setPosition(kW * x, kH * 0.58f);
        side->setFlippedX(x > 0.5f);
        content->addChild(side, 0);
    }
    // Each list's plate.
    eng::Node* plateBox = ScreenArt::nine("byfish_bisaizjm_celltextbg.png", eng::Rect(20, 20, 20, 20),
                                          eng::Size(1050, 520));
    plateBox->setPosition(kW / 2, kH * 0.4f - 4);
    content->addChild(plateBox, 0);

    bar_ = BiSaiInfoBar::createWithInfo();
    if (bar_) {
        bar_->setPosition(kW / 2, kH - bar_->getContentSize().height / 2);
        content->addChild(bar_, 3);
    }

    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    // activate and showList find the tabs through this name and the names in the table below, so a
    // rename has to be made in all three places.
    menu->setName("hall_menu");
    content->addChild(menu, 2);
    match::addButton(menu, "byfish_bisai_closebtn1.png", "byfish_bisai_closebtn2.png", "", "btn_close",
                     eng::Vec2(kW * 0.88f, kH * 0.80f), [this] {
                         deactivate();
                         ctr()->openPanel(UILK_BiSaiChooseRoomPanel);
                     });
    // The ranked and quick tabs share the place 0.19. That works because activate shows either the
    // ranked and gold pair or the quick tab, not both.
    const struct {
        const char* name;
        int text;
        float x;
        void (NBisaiPanel::*press)();
    } tabs[] = {{"btn_tab_ranked", 11002, 0.19f, &NBisaiPanel::qzcBtnTouch},
                {"btn_tab_gold", 11003, 0.35f, &NBisaiPanel::jbcBtnTouch},
                {"btn_tab_quick", 11012, 0.19f, &NBisaiPanel::kssBtnTouch}};
    for (const auto& tab : tabs) {
        // The member pointer is copied because the button's callback outlives this local table; a
        // reference to the table's entry would dangle once init returns.
        auto press = tab.press;
        eng::MenuItemSprite* item = match::addButton(menu, "byfish_bisaizjm_tab1.png", "byfish_bisaizjm_tab2.png",
                                                     UICtr::getMLWById(tab.text), tab.name,
                                                     eng::Vec2(kW * tab.x, kH * 0.805f),
                                                     [this, press] { (this->*press)(); });
        // The selected tab shows its pressed picture.
        item->setDisabledImage(ScreenArt::sprite("byfish_bisaizjm_tab2.png"));
    }

    listNode_ = eng::Node::create();
    listNode_->setName("container_node");
    content->addChild(listNode_, 1);

    // Hidden until drawRows finds the shown list empty or the server refuses a list.
    emptyText_ = ScreenArt::ttf(UICtr::getMLWById(11028), 45);
    emptyText_->setPosition(kW / 2, kH * 0.4f);
    emptyText_->setVisible(false);
    content->addChild(emptyText_, 2);

    spinner_ = LoadingCircleLayer::createWithSize(eng::Size(1040, 510), eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        spinner_->setName("match_spinner");
        spinner_->setPosition(kW / 2, kH * 0.4f - 2);
        content->addChild(spinner_, 3);
        // Shown only while a list or a matching is asked for.
        spinner_->deactivate();
    }
    return true;
}

void NBisaiPanel::updateBarView() {
    if (bar_) bar_->updateView();
}

void NBisaiPanel::updateNewMsgNum() {
    if (bar_) bar_->updateNewMsgNum();
}

// The message registration comes first, before a tab call can lead to a request whose reply has to
// be received here. The tabs are then set for the view mode and the list of currentListId_ is
// opened again, so the panel comes back to the list it showed last.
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
    // The quick tab is the opposite of the other two: visible in view mode 2 and hidden in the
    // others.
    if (eng::Node* tab = menu ? menu->getChildByName("btn_tab_quick") : nullptr) tab->setVisible(versus);
    if (!versus && currentListId_ >= 21 && currentListId_ <= 30)
        qzcBtnTouch();
    else if (!versus && currentListId_ > 30 && currentListId_ <= 40)
        jbcBtnTouch();
    else if (versus && currentListId_ > 60)
        kssBtnTouch();
    // The key is what deactivate uses to stop the timer. Countdowns stand still while the panel is
    // closed.
    schedule([this](float dt) { tick(dt); }, 1.0f, "matchRowTick");
}

// Undoes activate: the timer and the message registration go before the base class closes the
// panel. Both loading circles are taken down too, so a request still on its way does not leave one
// on the screen.
void NBisaiPanel::deactivate() {
    if (spinner_) spinner_->deactivate();
    if (LoadingCircleLayer* shared = ctr()->getLoadingCircleLayer()) shared->deactivate();
    unschedule("matchRowTick");
    hallMessages_.remove();
    BaseTouchPanel::deactivate();
}

// Ends the panel's life once the base class is done with its scaling. The panel leaves its parent
// and the layer map, and is freed later if nobody else holds it.
void NBisaiPanel::afterScale() {
    BaseTouchPanel::afterScale();
    setVisible(false);
    // Leaving the parent drops the parent's reference, which may be the last one. The extra
    // reference keeps this object alive for the lines below, and autorelease gives it back after
    // the method has returned.
    retain();
    removeFromParent();
    // The key is cleared only if it still points at this panel, so another panel registered under
    // the same key stays in the map.
    if (ctr()->getLayerByKey(UILK_NBisaiPanel) == this) ctr()->deleteLayerFromMapByKey(UILK_NBisaiPanel);
    autorelease();
}

// Switches to a list in two steps: the rows kept from earlier are drawn at once, then fresh ones
// are asked for. shownType_ has to be set before drawRows, which reads it, and before the reply,
// since onMatchList redraws just the list on show.
void NBisaiPanel::showList(int listType) {
    // The tab of the list shows selected (it takes no press); the view's other tab is live.
    if (eng::Node* menu = getContentNode()->getChildByName("hall_menu")) {
        const struct {
            const char* name;
            int type;
        } tabs[] = {{"btn_tab_ranked", 2}, {"btn_tab_gold", 3}, {"btn_tab_quick", 6}};
        for (const auto& tab : tabs) {
            if (auto* item = dynamic_cast<eng::MenuItem*>(menu->getChildByName(tab.name))) {
                item->setEnabled(tab.type != listType);
            }
        }
    }
    shownType_ = listType;
    // The first id of the list's block, for example 31 for type 3. activate and refreshListView
    // find the list again from it.
    currentListId_ = listType * 10 + 1;
    if (listType != 6) PlatformAPI::TDSDEvent("(排位赛)打开Tolvane场");
    drawRows();
    pullBisaiMsgByMatchType(listType);
}

// Asks for the current list again without switching tabs. It does nothing while the panel is
// closed, since the callbacks of a refusal box may come after that.
void NBisaiPanel::refreshListView() {
    if (!isActivate()) return;
    pullBisaiMsgByMatchType(listTypeOf(currentListId_));
}

// Puts up the spinner and sends the request. The spinner goes down again through hideSpinner,
// which the MatchList route names, or when the panel closes.
void NBisaiPanel::pullBisaiMsgByMatchType(int listType) {
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(10126).c_str());
    NetCmd_MatchList request;
    request.listType = static_cast<uint8_t>(listType);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
}

// Hands a server message to its handler by way of one table. The table holds member pointers and
// no panel, so it is built once and serves every instance. The refusal handlers return true when
// nothing more is to be shown and false to leave the generic box to come up. The two deciding
// handlers return false when this panel has no such request waiting.
bool NBisaiPanel::onMessage(int id, MsgParam& param) {
    using T = NBisaiPanel;
    using Route = ScreenRoute<T>;
    static const Route kRoutes[] = {
        Route::reply<&T::onMatchList, &T::hideSpinner, &T::refusesList>(HallMsg::MatchList),
        Route::reply<&T::onEntryConditions, &T::refusesEntryConditions>(),
        Route::reply<&T::onReserveReply, &T::endsReserveWait>(HallMsg::ReserveMatch).when(&T::waitsForReserve),
        Route::deciding(HallMsg::JoinMatch, &T::onJoinReply),
        Route::deciding(HallMsg::EnterMatching, &T::onEnterMatchingReply),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Types other than 3 and 6 fall through to the ranked rows. Handlers of server messages therefore
// check the type first; otherwise a foreign list would overwrite or alter the ranked one.
std::vector<NBisaiPanel::Row>& NBisaiPanel::rowsOfType(int listType) {
    if (listType == 3) return gold_;
    if (listType == 6) return quick_;
    return ranked_;
}

// The cast lets both forms share one choice of vector; nothing is written, and the result is const
// again.
const std::vector<NBisaiPanel::Row>& NBisaiPanel::rowsOf(int listType) const {
    return const_cast<NBisaiPanel*>(this)->rowsOfType(listType);
}

// Works out the row's state from the server's phase, the player's own flags and the seconds left.
// In phase 1 a reservation outranks the clock: a reserved match stays kReserved at 200 s, while an
// unreserved one is kReservable at 301 and kReserveClosed at 300. An unknown phase counts as
// kReservable.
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

// The sort is stable, so rows with the same key keep the order in which the server sent them.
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

// Replaces all rows of one list with the reply's. Records in phase 0 are left out. A reply for a
// list that is no longer on show still refreshes its vector, so a later switch to it starts from
// newer rows. Pointers from rowById into this vector do not survive the refill.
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
        // Needs the countdown set just above, since phase 1 is decided by it.
        row.matchState = stateOf(r, row.countdown);
        rows.push_back(row);
    }
    sortItems(rows);
    if (reply.listType == shownType_) drawRows();
}

// A refused push shows nothing: the rows keep their conditions.
bool NBisaiPanel::refusesEntryConditions(uint32_t) { return true; }

// Updates one match in place from a push, without asking for the list again. The row keeps its
// position, as nothing is sorted here. The new phase and the cleared joined flag are written first
// because stateOf reads them.
void NBisaiPanel::onEntryConditions(const NetCmd_MatchEntryConditions& push) {
    const int type = listTypeOf(push.matchId);
    if (type != 2 && type != 3 && type != 6) return;
    for (Row& row : rowsOfType(type)) {
        if (row.record.matchId != push.matchId) continue;
        row.record.phase = push.phase;
        row.record.joined = 0;
        row.record.conditions = push.conditions;
        // The push counts free places while the row counts used ones: a limit of 100 with 30 left
        // gives 70 used. A negative number leaves the old count as it was.
        if (push.entriesLeft >= 0) row.record.entriesUsed = row.record.entryLimit - push.entriesLeft;
        row.countdown = row.record.leftSeconds;
        row.ticking = true;
        row.matchState = stateOf(row.record, row.countdown);
    }
    if (type == shownType_) drawRows();
}

// Searches the list that the id belongs to and returns null when the match is not in it. The
// pointer goes straight into the vector, so use it at once and keep the id, not the pointer,
// across a request.
NBisaiPanel::Row* NBisaiPanel::rowById(int matchId) {
    for (Row& row : rowsOfType(listTypeOf(matchId))) {
        if (row.record.matchId == matchId) return &row;
    }
    return nullptr;
}

namespace {

// The row's look: its size, the place of its buttons (from its centre) and the cost node's tag.
constexpr float kRowW = 1050;
// Five less than the row pitch, which leaves a narrow gap between neighbouring rows.
constexpr float kRowH = 125;
constexpr int kCostTag = 888;

const eng::Color4B kCyan(75, 249, 255, 255);
const eng::Color4B kGreen(0, 255, 0, 255);
const eng::Color4B kRed(255, 0, 0, 255);

// The button captions' two looks: live (green outline) and closed (grey).
void captionLook(eng::Label* caption, bool live) {
    if (!caption) return;
    caption->enableOutline(live ? eng::Color4B(0, 105, 41, 255) : eng::Color4B(47, 47, 47, 255), 2);
    caption->enableShadow(live ? eng::Color4B(115, 255, 198, 255) : eng::Color4B(176, 176, 176, 255));
}

// The join button's look (amounts and its caption).
eng::Label* joinText(const std::string& text) {
    eng::Label* label = ScreenArt::ttf(text, 28);
    label->enableOutline(eng::Color4B(151, 30, 0, 255), 2);
    label->enableShadow(eng::Color4B(255, 244, 0, 255));
    return label;
}

// A plate of the row: a nine-slice box of `size`, anchored at its lower left (or upper left).
eng::Node* plate(eng::Node* cell, const eng::Size& size, const eng::Vec2& at, bool fromTop, const std::string& name) {
    eng::Node* box = ScreenArt::nine("byfish_bisaizjm_celltextbg.png", eng::Rect(20, 20, 20, 20), size);
    // With fromTop the y of `at` is the box's upper edge, otherwise its lower edge. The upper
    // plates thus grow upwards from the row's middle and the lower ones hang down from just below
    // it.
    box->setAnchorPoint({0, fromTop ? 1.0f : 0.0f});
    box->setPosition(at);
    box->setName(name);
    cell->addChild(box, 1);
    return box;
}

// Puts a text 10 from the left or right edge of the plate. The anchor sits on the same side, so a
// longer text grows inwards: in a plate 240 wide a right-hand text ends at 230 whatever its
// length.
eng::Label* plateText(eng::Node* box, const std::string& text, float size, bool left, float y,
                      const std::string& name) {
    eng::Label* label = ScreenArt::ttf(text, size);
    label->setTextColor(kCyan);
    label->setAnchorPoint({left ? 0.0f : 1.0f, 0.5f});
    label->setPosition(left ? 10 : box->getContentSize().width - 10, y);
    label->setName(name);
    box->addChild(label);
    return label;
}

// The entry cost on the join button: each condition's item icon and amount, then text 10152.
void addCost(eng::Node* button, const std::vector<BS_ConditionItem>& conditions) {
    const eng::Size size = button->getContentSize();
    auto* cost = eng::Node::create();
    cost->setTag(kCostTag);
    cost->setName("join_cost");
    // The running right edge of what has been placed. Each icon and each amount starts at it and
    // then moves it on by its own width.
    float x = 0;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const ItemConfig* item = ItemList::getItemById(conditions[i].kind);
        eng::Sprite* icon = ScreenArt::sprite(item ? item->ResName.c_str() : "");
        icon->setName("cost_icon_" + std::to_string(i + 1));
        icon->setAnchorPoint({0, 0.5f});
        icon->setPosition(x, size.height / 2);
        cost->addChild(icon);
        x += icon->getContentSize().width;
        eng::Label* amount = joinText(match::amountText(conditions[i].amount));
        amount->setName("cost_amount_" + std::to_string(i + 1));
        amount->setAnchorPoint({0, 0.5f});
        amount->setPosition(x, size.height / 2);
        cost->addChild(amount);
        x += amount->getContentSize().width;
    }
    eng::Label* tail = joinText(UICtr::getMLWById(10152));
    tail->setAnchorPoint({1, 0.5f});
    tail->setPosition(193, size.height / 2);
    cost->addChild(tail);
    cost->setContentSize(eng::Size(x, size.height));
    cost->setAnchorPoint({0.5f, 0.5f});
    // Adding half of x to a centred node pins its left edge at the button's middle minus 100,
    // however many items it holds. On a button 200 wide with x at 80 the centre is 40 and the left
    // edge 0.
    cost->setPosition(size.width / 2 - 100 + x / 2, size.height / 2 + 2);
    button->addChild(cost, 3);
}

// Compares states by their enum value: everything up to kReserved gets the text for a match still
// to start. drawRow makes the same comparison, so the order of the states matters in both.
int phaseText(int state) {
    if (state <= NBisaiPanel::kReserved) return 11006;
    if (state == NBisaiPanel::kOver) return 11008;
    return 11007;
}

} // namespace

// Rebuilds the whole view of the shown list from its vector. It is called after each change of the
// shown rows that alters more than the countdown texts, which tick updates in place.
void NBisaiPanel::drawRows() {
    // The list keeps its place when it is drawn again.
    eng::Vec2 offset;
    bool keepOffset = false;
    if (auto* old = dynamic_cast<eng::ui::ScrollView*>(listNode_->getChildByName("rows_view"))) {
        // Has to be read before removeAllChildren, which drops the old view.
        offset = old->getContentOffset();
        keepOffset = true;
    }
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
    view->setPosition(kW / 2 - kListW / 2, kListY - kListH / 2);
    listNode_->addChild(view);
    // The start position for a first draw; a kept offset replaces it below.
    view->jumpToTop();
    if (keepOffset) {
        const eng::Vec2 lowest = view->minContainerOffset();
        const eng::Vec2 highest = view->maxContainerOffset();
        // The new list may be shorter than the old one, so the old offset is held within the new
        // view's limits. Otherwise the view could stand beyond its last row.
        view->setContentOffset(eng::Vec2(0, std::min(std::max(offset.y, lowest.y), highest.y)));
    }
    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setName("rows_menu");
    rowsContainer_->addChild(menu, 2);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows run downwards from the top while y grows upwards. With five rows the height is 650
        // and the middles lie at 585, 455, 325, 195 and 65; with a single row the height stays 520
        // and its middle is at 455.
        drawRow(menu, rows[i], height - kRowPitch / 2 - kRowPitch * static_cast<float>(i));
    }
}

// Draws one row in two places: pictures and texts go into the cell, everything that takes a press
// goes into the list's common menu at the same y. The names carry the match id because tick looks
// up the cell and the reserve button by them.
void NBisaiPanel::drawRow(eng::Menu* menu, const Row& row, float y) {
    const MatchListRecord& r = row.record;
    const int id = r.matchId;
    const std::string n = std::to_string(id);
    // The cell's children are placed from its lower left corner; (cx, cy) is its centre.
    eng::Node* cell = ScreenArt::nine("byfish_bisai_cellbg.png", eng::Rect(20, 20, 20, 20), eng::Size(kRowW, kRowH));
    cell->setName("saishiMsgCell_" + n);
    cell->setPosition(kMid, y);
    rowsContainer_->addChild(cell, 0);
    const float cx = kRowW / 2;
    const float cy = kRowH / 2;

    // The match's picture and title from its room rule row.
    const NewRoomConfig* rule = NewRoomList::getConfigByRoomIdOnlineId(id, 1);
    const bool ownPicture = rule && !rule->Icon.empty();
    if (ownPicture) ctr()->loadSingleTexture(rule->Icon.c_str());
    eng::Sprite* picture = ScreenArt::sprite(ownPicture ? rule->Icon.c_str() : "byfish_dkbisaim_icon3w.png");
    picture->setName("match_picture");
    const float pictureW = picture->getContentSize().width;
    picture->setPosition(cx - 525 + 0.55f * pictureW, cy);
    cell->addChild(picture, 1);
    // The plates start right of the picture, so their place follows its width: a picture 100 wide
    // has its middle at 55 and its edge at 105, and the plates begin at 109.
    const float right = picture->getPositionX() + pictureW / 2 + 4;

    eng::Node* titleBox = plate(cell, eng::Size(300, 55), eng::Vec2(right, cy), false, "title_plate");
    eng::Label* title = ScreenArt::ttf(match::matchName(id), 32);
    title->setName("match_title_text");
    title->setTextColor(eng::Color4B(255, 235, 62, 255));
    title->enableOutline(eng::Color4B(156, 73, 0, 255), 2);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(20, 27);
    titleBox->addChild(title);

    // Entries: the caption and the count, green while there is room (or the player is in), red
    // when full.
    eng::Node* entries = plate(cell, eng::Size(155, 55), eng::Vec2(right + 300 + 15, cy), false, "entries_plate");
    plateText(entries, UICtr::getMLWById(11019), 30, true, 27.5f, "entries_caption");
    // A match without a limit hides the plate and does not count as full, so its join button
    // stays.
    const bool hasLimit = r.entryLimit >= 1;
    // A player who is already in counts as having room: 100 of 100 shows green for them and red
    // for others. Compared as unsigned, a negative used count is larger than a usual limit and
    // counts as full.
    const bool room = static_cast<uint32_t>(r.entriesUsed) < static_cast<uint32_t>(r.entryLimit) || r.joined != 0;
    const bool full = hasLimit && !room;
    entries->setVisible(hasLimit);
    if (hasLimit) {
        // A full match shows the limit as its count, so 120 used of 100 reads 100/100.
        const int shown = room ? r.entriesUsed : r.entryLimit;
        eng::Label* count = plateText(entries, std::to_string(shown) + "/" + std::to_string(r.entryLimit), 30, false,
                                      27.5f, "entries_text");
        count->setTextColor(room ? kGreen : kRed);
    }

    // Info line: the prize pool of a field, or the quick matches' own text.
    eng::Node* info = plate(cell, eng::Size(240, 45), eng::Vec2(right, cy - 10), true, "info_plate");
    if (id >= 21 && id <= 59) {
        plateText(info, UICtr::getMLWById(1019), 25, true, 22, "info_label");
        plateText(info, std::to_string(r.infoValue) + "/" + std::to_string(r.infoTotal), 25, false, 22, "info_value");
    } else if (id > 60) {
        plateText(info, UICtr::getMLWById(11016), 25, true, 22, "info_label");
        plateText(info, UICtr::getMLWById(11045), 25, false, 22, "info_value");
    }

    // The time plate: the phase and the countdown.
    eng::Node* time = plate(cell, eng::Size(240, 45), eng::Vec2(right + 240 + 10, cy - 10), true, "time_plate");
    eng::Label* phase = plateText(time, UICtr::getMLWById(phaseText(row.matchState)), 25, true, 24, "phase_text");
    phase->setPositionX(40);
    plateText(time, match::timeText(row.countdown), 25, false, 24, "rest_time_text");
    // The clock may be missing, in which case the row goes without it.
    if (eng::ArmatureDisplay* clock = match::skeleton("db_jishi", -1)) {
        clock->setPosition(cx - 700, cy + 305);
        cell->addChild(clock, 10);
    }

    eng::Label* hint = ScreenArt::ttf(UICtr::getMLWById(11010), 22);
    hint->setName("award_caption");
    hint->setTextColor(eng::Color4B(0, 64, 129, 255));
    hint->setAnchorPoint({0, 1});
    hint->setPosition(cx + 70, cy + 62.5f - 5);
    cell->addChild(hint, 1);

    // The first two prizes of the match's first award row.
    const std::vector<QMMatchAwardCfg*> awards = QMMatchAwardList::getConfigListByMatchId(id);
    if (!awards.empty()) {
        const QMMatchAwardCfg& first = *awards.front();
        // The two prize vectors may differ in length; a prize without an amount of its own gets 0.
        for (size_t k = 0; k < first.ItemID.size() && k < 2; ++k) {
            const int amount = k < first.ItemNum.size() ? first.ItemNum[k] : 0;
            BisaiAwardItem* icon = BisaiAwardItem::createWithId(first.ItemID[k], amount);
            if (!icon) continue;
            icon->setName("award_icon_" + std::to_string(k + 1));
            icon->setAnchorPoint({0, 0});
            // The first icon starts at 603.75; each further one moves on by 1.1 times its own
            // width, which leaves a tenth of it as the gap.
            icon->setPosition(cx + kRowW * 0.075f + static_cast<float>(k) * 1.1f * icon->getContentSize().width,
                              cy - 62.5f + 5);
            cell->addChild(icon, 3);
        }
    }

    // The left part of the row (picture and title) opens the match's detail.
    auto* area = eng::MenuItemSprite::create(eng::Node::create(), nullptr, [this, id](eng::Ref*) { beTouched(id); });
    area->setContentSize(eng::Size(520, 80));
    area->setName("saishiMsgCell_touch_" + n);
    area->setPosition(kMid - 230, y);
    menu->addChild(area);

    // The buttons' place, in the list's space.
    const eng::Vec2 at(kMid + 525 - 0.52f * 200, y);
    const int s = row.matchState;
    if (s <= kReserved) {
        auto* b = match::addButton(menu, "byfish_bisaizjm_bluebtn1.png", "byfish_bisaizjm_bluebtn2.png",
                                   UICtr::getMLWById(s == kReserved ? 10033 : 10029), "btn_reserve_" + n, at,
                                   [this, id] { reserveRow(id); });
        // The countdown is tested beside the state because the state is not worked out again while
        // the row counts down.
        const bool live = s == kReservable && row.countdown > kReserveCloses;
        b->setEnabled(live);
        captionLook(dynamic_cast<eng::Label*>(b->getChildByName("btn_reserve_" + n + "_caption")), live);
        return;
    }
    // A joined match does not come out as full, as a set joined flag counts as room above. So this
    // test turns away full matches that are open to others, and they get the status text below.
    if ((s == kOpen || s == kJoined) && !full) {
        std::string caption = UICtr::getMLWById(s == kJoined ? 1050 : 1018);
        auto* b = match::addButton(menu, "byfish_bisai_jinbtn1.png", "byfish_bisai_jinbtn2.png", caption,
                                   "btn_join_" + n, at, [this, id] { joinRow(id); });
        auto* label = dynamic_cast<eng::Label*>(b->getChildByName("btn_join_" + n + "_caption"));
        if (label) {
            label->enableOutline(eng::Color4B(151, 30, 0, 255), 2);
            label->enableShadow(eng::Color4B(255, 244, 0, 255));
        }
        // The entry cost takes the caption's place while the match can still be entered; a joined
        // player sees the caption instead.
        if (s == kOpen && !r.conditions.empty()) {
            if (label) label->setVisible(false);
            addCost(b, r.conditions);
        }
        return;
    }
    eng::Label* status = ScreenArt::ttf(UICtr::getMLWById(full && s == kOpen ? 10134 : 10032), 40);
    status->setName("status_text");
    status->enableOutline(eng::Color4B(8, 77, 147, 255), 2);
    // The buttons use the list's coordinates and this text the cell's, so the difference of the
    // two middles is taken off.
    status->setPosition(at.x - (kMid - cx), cy);
    cell->addChild(status, 2);
}

// Runs once a second in two passes: first all three lists count down, hidden ones included, then
// the shown rows' texts and reserve buttons are brought up to date without a redraw.
void NBisaiPanel::tick(float) {
    bool refresh = false;
    std::vector<Row>& shown = rowsOfType(shownType_);
    for (std::vector<Row>* rows : {&ranked_, &gold_, &quick_}) {
        for (Row& row : *rows) {
            if (!row.ticking) continue;
            // A row reaching 0 is kept for one more tick: with 1 left, this tick makes it 0 and
            // the next one stops it.
            if (row.countdown < 1) {
                // The row's timer stops; the shown list is asked for again once.
                row.countdown = 0;
                row.ticking = false;
                if (rows == &shown) refresh = true;
                continue;
            }
            --row.countdown;
        }
    }
    // The shown rows' countdown texts and the reserve buttons whose reservations closed.
    for (const Row& row : shown) {
        const std::string n = std::to_string(row.record.matchId);
        eng::Node* cell = rowsContainer_ ? rowsContainer_->getChildByName("saishiMsgCell_" + n) : nullptr;
        eng::Node* time = cell ? cell->getChildByName("time_plate") : nullptr;
        auto* text = time ? dynamic_cast<eng::Label*>(time->getChildByName("rest_time_text")) : nullptr;
        // A row whose timer has stopped shows no time at all.
        if (text) text->setString(row.ticking ? match::timeText(row.countdown) : std::string());
        if (row.matchState != kReservable || row.countdown > kReserveCloses) continue;
        eng::Node* menu = rowsContainer_->getChildByName("rows_menu");
        auto* reserve = menu ? dynamic_cast<eng::MenuItem*>(menu->getChildByName("btn_reserve_" + n)) : nullptr;
        // An already closed button is skipped, so its look is changed once and not on every tick.
        if (!reserve || !reserve->isEnabled()) continue;
        reserve->setEnabled(false);
        captionLook(dynamic_cast<eng::Label*>(reserve->getChildByName("btn_reserve_" + n + "_caption")), false);
    }
    // Asked for after both loops, so several rows ending in the same second cause one request.
    if (refresh) refreshListView();
}

void NBisaiPanel::reserveRow(int matchId) {
    // Only a row that still takes reservations (a press on a closed button sends nothing).
    Row* row = rowById(matchId);
    if (!row || row->matchState != kReservable || row->countdown <= kReserveCloses) return;
    // onReserveReply reads the match from this field, so it is set before sending.
    waitingReserve_ = matchId;
    NetCmd_ReserveMatch request;
    request.matchId = static_cast<uint8_t>(matchId);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
    const char* name = match::eventName(matchId);
    PlatformAPI::TDSDEvent(name ? std::string("列表-") + name + "预约" : std::string());
}

// Takes one of two ways in. Matches 21 to 59, and any match already joined, go to the table
// through joinWhenLoaded and are answered in onJoinReply. The others ask for matching and are
// answered in onEnterMatchingReply. A failed entry check stops both before anything is noted or
// sent.
void NBisaiPanel::joinRow(int matchId) {
    Row* row = rowById(matchId);
    if (!row) return;
    if (!match::entryCheckPasses(row->record.conditions, match::EntryTexts())) return;
    const char* name = match::eventName(matchId);
    const std::string event = name ? std::string("列表-") + name + "参赛" : std::string();
    if ((matchId >= 21 && matchId <= 59) || row->matchState == kJoined) {
        // Noted apart from waitingJoin_, which the reply clears; the retry callbacks read the id
        // from here.
        match::notOverMatchId() = matchId;
        waitingJoin_ = matchId;
        match::joinWhenLoaded(matchId);
        PlatformAPI::TDSDEvent(event);
        return;
    }
    waitingMatching_ = matchId;
    NetCmd_EnterMatching request;
    request.matchId = static_cast<uint8_t>(matchId);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(10126).c_str());
    PlatformAPI::TDSDEvent(event);
}

// A refused reservation ends the wait; its box is the generic one.
bool NBisaiPanel::endsReserveWait(uint32_t) {
    waitingReserve_ = 0;
    return false;
}

// The id is taken and the wait ended first, so an empty reply ends it too but marks no row. The
// row may have gone with a newer list, hence the test on rowById.
void NBisaiPanel::onReserveReply(const MsgParam& param) {
    const int id = waitingReserve_;
    waitingReserve_ = 0;
    if (param.payloadLen <= 0) return;
    if (Row* row = rowById(id)) {
        row->record.reserved = 1;
        row->matchState = kReserved;
        // The phone reminds the player five minutes before the start.
        const int ahead = row->record.leftSeconds - kReserveCloses;
        // With 1800 left the reminder is set 1500 ahead; with 300 or less there is none.
        if (ahead > 0) PlatformAPI::addLocalNoti(UICtr::getMLWById(11009), ahead);
        if (listTypeOf(id) == shownType_) drawRows();
    }
}

// Settles a join begun here; without a waiting id the message is left alone. A refusal closes a
// table that is already open before the box appears, and an accepted join with a body seats the
// player. The wait is cleared up front so that a retry can set it anew.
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
                // The retry has to mark the wait again, or its reply would be ignored by the test
                // at the top.
                waitingJoin_ = match::notOverMatchId();
                match::joinWhenLoaded(match::notOverMatchId());
            },
            [] {
                // The panel is looked up when the callback runs, so nothing happens if it is no
                // longer registered.
                if (auto* hall = UICtr::shareUICtr()->find<NBisaiPanel>(UILK_NBisaiPanel)) hall->refreshListView();
            });
        return true;
    }
    if (param.payloadLen <= 0) return true;
    match::seatAtMatchTable(param);
    return true;
}

// Handles the answer to a matching request: success leads to the player room, 9156 offers the way
// back to the unfinished join, and other refusals cancel the matching first and then show their
// box.
bool NBisaiPanel::onEnterMatchingReply(MsgParam& param) {
    if (waitingMatching_ == 0) return false;
    const int id = waitingMatching_;
    if (spinner_) spinner_->deactivate();
    // This return comes before the wait is cleared, so a later reply that does have a body is
    // still taken.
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
        // The room is given its match before it opens and the reply's details after that.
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
        // After this refusal the box can ask for the list again, which brings the rows up to date.
        match::showJoinRefusal(param.status, param, id, nullptr, [this] { refreshListView(); });
        return true;
    }
    TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
    return true;
}

// Opens the detail panel for a row and closes this one. If the detail panel cannot be had, this
// panel stays open.
void NBisaiPanel::beTouched(int matchId) {
    Row* row = rowById(matchId);
    if (!row) return;
    UICtr::playEffect("close_wnd.mp3", false, false);
    // Copied out of the row before other panels are called, so nothing below depends on the row
    // still being in its vector.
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

// Shows an item's description at a point given in world coordinates. The bubble is made on first
// use and found by its name afterwards, so there is one for the whole panel.
void NBisaiPanel::showAwardItemMsg(int itemId, const eng::Vec2& worldPoint) {
    eng::Node* content = getContentNode();
    const eng::Vec2 at = content->convertToNodeSpace(worldPoint);
    auto* bubble = dynamic_cast<eng::ui::ImageView*>(content->getChildByName("awardItemDec"));
    eng::Label* text = nullptr;
    if (!bubble) {
        bubble = eng::ui::ImageView::create("paotai_yjsjBg.png", eng::ui::TextureResType::PLIST);
        bubble->setScale9Enabled(true);
        bubble->setCapInsets(eng::Rect(15, 27, 28, 19));
        // The lower right corner sits on the given point, so the bubble spreads up and to the left
        // of it.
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
        // The width follows the text: a text 200 wide gets a bubble of 220, which leaves 10 on
        // each side, as the text starts at 10.
        bubble->setContentSize(eng::Size(text->getContentSize().width * 1.1f, 55));
    }
}

// Hides the bubble without removing it, so the next call can use it again; before the first one
// there is nothing to hide.
void NBisaiPanel::hideAwardItemMsg() {
    if (eng::Node* bubble = getContentNode()->getChildByName("awardItemDec")) bubble->setVisible(false);
}
