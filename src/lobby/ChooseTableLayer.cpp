/*
 * Builds a two-column scrolling list of one room's tables and turns a tap on a table into a join
 * through UICtr. A tab press checks the player's gold, selects the room and sends a request. The
 * reply comes back through onMessage, and loadView rebuilds the list from it and arms one timer
 * for the next request. Requests take their id from selectedRoomId_, which selectRoom copies from
 * roomIds_, so the four room ids must be set before a tab is used. activate and deactivate pair up
 * the hall subscription and the touch listener, so replies and touches are handled only in
 * between.
 */
#include "lobby/ChooseTableLayer.h"

#include <cstdio>

#include "data/Player.h"
#include "data/RoomConfig.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"
#include "shell/TitleBackground.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Compared for equality: a layer exactly this wide gets the narrow layout, and other widths get
// the wide one. init and loadView both make this test and must agree, or the list would not fit
// its frame.
constexpr float kNarrowWidth = 1080;
const char* const kLoadingText = "拼命加载中...";
const char* const kTooRichText = "爆机，请去更高级的房间游戏！";
const char* const kTooPoorText = "金币不足，请补充金币！";

UICtr* ctr() { return UICtr::shareUICtr(); }

// The row depends on the current online id as well as the room id, so it is looked up at each use.
// It can be null, and callers test for that.
const RoomConfig* rowOf(int roomId) { return RoomList::getCfgByRoomIdOnlineId(roomId, ctr()->getOnLineId()); }

// The tabs' pictures: the title and the icon of each room, blue when not chosen, yellow when chosen.
struct TabLook {
    const char* blueTitle;
    const char* blueIcon;
    const char* yellowTitle;
    const char* yellowIcon;
};
// Indexed by tab number, in the same order as roomIds_ and tabs_; a reordering here has to be made
// there too.
const TabLook kTabs[4] = {
    {"font_b_shenhaikuangsha.png", "shksIcon.png", "font_y_shenhaikuangsha.png", "shksSIcon.png"},
    {"font_b_Jincanbuyu.png", "jcbyIcon.png", "font_y_jincanbuyu.png", "jcbySIcon.png"},
    {"font_b_likuipiyu.png", "lkpyIcon.png", "font_y_likuipiyu.png", "lkpySIcon.png"},
    {"font_b_dashengnaohai.png", "dsnhIcon.png", "font_y_dashengnaohai.png", "dsnhSIcon.png"},
};

// A tab's look: the tab picture with the room's title and icon on it.
eng::Sprite* tabLook(const char* tab, const char* title, const char* icon) {
    eng::Sprite* base = ScreenArt::sprite(tab);
    eng::Sprite* t = ScreenArt::sprite(title);
    // The title sits 20 right of the middle to leave space for the icon at the left edge.
    t->setPosition(ScreenArt::middleOf(base) + eng::Vec2(20, 0));
    base->addChild(t);
    eng::Sprite* i = ScreenArt::sprite(icon);
    i->setPosition(30, base->getContentSize().height / 2);
    base->addChild(i);
    return base;
}

// The room icons of the cells, by the room row's name.
const char* roomIconOf(const std::string& name) {
    static const struct {
        const char* name;
        const char* icon;
    } kIcons[] = {{"新手区", "shuicaoIcon.png"},
                  {"初级区", "lianhuaIcon.png"},
                  {"中级区", "futouIcon.png"},
                  {"高级区", "taoziIcon.png"}};
    // The name must match exactly. A room with another name gets nullptr, and its cells are then
    // built without an icon.
    for (const auto& i : kIcons) {
        if (name == i.name) return i.icon;
    }
    return nullptr;
}

// Whole units of 10000, with the rest dropped: 9999 gives "9999", 10000 gives "1万" and 19999 also
// gives "1万".
std::string goldText(int gold) { return gold < 10000 ? std::to_string(gold) : std::to_string(gold / 10000) + "万"; }

eng::Label* barLabel(const std::string& text) {
    eng::Label* l = ScreenArt::ttf(text, 27);
    l->setTextColor(eng::Color4B(255, 238, 71, 255));
    l->enableOutline(eng::Color4B(55, 55, 55, 255), 2);
    return l;
}

} // namespace

// --- a table ---------------------------------------------------------------------------------------

bool TableCell::lookOf(int code, bool* ownPicture, int* sex) {
    static const struct {
        bool own;
        int sex;
    } kLooks[] = {{false, 0}, {true, 1}, {true, 2}, {true, 0}, {false, 1}, {false, 2}};
    // The code is an index into kLooks, so the range is tested first. On false neither output is
    // written, and the caller's values stand. Code 3, for example, gives an own picture with sex
    // 0, and code 4 gives no own picture with sex 1.
    if (code < 0 || code > 5) return false;
    *ownPicture = kLooks[code].own;
    *sex = kLooks[code].sex;
    return true;
}

TableCell* TableCell::createWithInfo(int roomId, int tableId, int seat1, int seat2, int seat3, int seat4, char look1,
                                     char look2, char look3, char look4) {
    return eng::initNode(new TableCell(), [&](TableCell* cell) {
        return cell->initWithInfo(roomId, tableId, seat1, seat2, seat3, seat4, look1, look2, look3, look4);
    });
}

bool TableCell::initWithInfo(int roomId, int tableId, int seat1, int seat2, int seat3, int seat4, char look1,
                             char look2, char look3, char look4) {
    if (!eng::Node::init()) return false;
    roomId_ = roomId;
    tableId_ = tableId;
    const int seats[4] = {seat1, seat2, seat3, seat4};
    const char looks[4] = {look1, look2, look3, look4};
    setContentSize(eng::Size(kWidth, kHeight));
    background_ = ScreenArt::nine("9s_roomBg.png", eng::Rect(18, 18, 34, 62), getContentSize());
    // With the anchor at the corner, the background covers the cell from (0, 0) to its full size.
    // It is added first so that the icon, number and avatars are drawn over it.
    background_->setAnchorPoint(eng::Vec2::ZERO);
    addChild(background_);
    const RoomConfig* row = rowOf(roomId);
    // No icon is added when the room has no row or its name has no picture; the rest of the cell
    // is built the same way.
    if (const char* icon = row ? roomIconOf(row->roomName) : nullptr) {
        eng::Sprite* s = ScreenArt::sprite(icon);
        s->setPosition(55, 50);
        addChild(s);
    }
    eng::Sprite* plate = ScreenArt::sprite("tableIdBg.png");
    plate->setScaleX(0.95f);
    plate->setAnchorPoint(eng::Vec2(0, 0.5f));
    plate->setPosition(102, 50);
    addChild(plate);
    eng::Label* number = ScreenArt::ttf("房间" + std::to_string(tableId), 27);
    number->setName("tableNumber");
    number->setTextColor(eng::Color4B(255, 240, 0, 255));
    number->enableOutline(eng::Color4B(55, 55, 55, 255), 2);
    number->setAnchorPoint(eng::Vec2(0, 0.5f));
    number->setPosition(109, 50);
    addChild(number);
    // Seats run from right to left, 75 apart: the first is at 525 and the fourth at 300.
    const float seatX[4] = {525, 450, 375, 300};
    for (int i = 0; i < 4; ++i) {
        // Stored before the empty test, so getSeatUser answers 0 for an empty seat, and still
        // gives the user id when the avatar could not be made.
        seats_[i] = seats[i];
        if (seats[i] == 0) continue;
        // This Player only carries what the list knows of the seated user, the id, picture flag
        // and sex, to the head item.
        Player* player = Player::create();
        player->setUserId(seats[i]);
        bool own = false;
        int sex = 0;
        // The cast makes a byte above 127 read as a positive number whether or not char is signed.
        // A code outside 0 to 5 leaves the picture flag and sex as Player::create set them.
        if (lookOf(static_cast<unsigned char>(looks[i]), &own, &sex)) {
            player->setIsSetHeadIcon(own ? 1 : 0);
            player->setSex(sex);
        }
        PlayerHeadItem* avatar = PlayerHeadItem::createWithPlayer(player, nullptr, true, false);
        if (!avatar) continue;
        avatar->setScale(0.5f);
        avatar->setPosition(seatX[i], kHeight / 2 + 2);
        addChild(avatar);
        avatars_[i] = avatar;
    }
    return true;
}

// The colour multiplies the picture: 210 darkens it while pressed, and 255 in onTouchOut brings
// back its own colours.
void TableCell::onTouchIn() { background_->setColor(eng::Color3B(210, 210, 210)); }

void TableCell::onTouchOut() { background_->setColor(eng::Color3B(255, 255, 255)); }

void TableCell::selfTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // onTouchEnded calls either selfTouched or onTouchOut on a cell, so the pressed colour has to
    // be cleared here as well.
    onTouchOut();
    UICtr* c = ctr();
    // The room and table ids are handed to UICtr before joinGameLayer, which is not given them as
    // arguments.
    c->setGameRoomId(roomId_);
    c->setGameTableId(tableId_);
    c->joinGameLayer(0);
}

// --- the list --------------------------------------------------------------------------------------

ChooseTableLayer* ChooseTableLayer::create() { return eng::createNode<ChooseTableLayer>(); }

ChooseTableLayer::~ChooseTableLayer() = default;

std::string ChooseTableLayer::goldRangeText(int lower, int upper) {
    // A limit of -1 means there is none. (100000, -1) gives "10万以上", (0, 5000) gives "0~5000" and
    // (-1, 5000) gives "~5000".
    std::string text = lower == -1 ? "" : goldText(lower);
    return text + (upper == -1 ? "以上" : "~" + goldText(upper));
}

bool ChooseTableLayer::init() {
    if (!eng::Layer::init()) return false;
    placeAsScreen(this);
    const eng::Size size = getContentSize();
    const bool narrow = size.width == kNarrowWidth;
    eng::Sprite* left = ScreenArt::sprite("registerLayerBg_l.png");
    // The two halves meet at the middle of the screen: this one is anchored by its right edge, the
    // other by its left. Both are stretched from a 1280 x 720 design, so a width of 1080 scales
    // them by 0.84375.
    left->setAnchorPoint(eng::Vec2(1, 0.5f));
    left->setPosition(size.width / 2, size.height / 2);
    left->setScale(size.width / 1280, size.height / 720);
    addChild(left);
    eng::Sprite* right = ScreenArt::sprite("registerLayerBg_r.png");
    right->setAnchorPoint(eng::Vec2(0, 0.5f));
    right->setPosition(size.width / 2, size.height / 2);
    right->setScale(size.width / 1280, size.height / 720);
    addChild(right);

    eng::Scale9Sprite* frame = ScreenArt::nine("tableBgOnCTL.png", eng::Rect(),
                                               narrow ? eng::Size(1011, 610) : eng::Size(1215, 590));
    frame->setPosition(size.width / 2, size.height / 2 - 10);
    addChild(frame);
    // buildTabs and buildBottomBar fill tabs_, cannonL_ and goldRangeL_, which selectRoom and
    // updateBtmBar use without a null test. Both must run before a room is selected.
    buildTabs(size, narrow);
    buildBottomBar(size, narrow);

    spinner_ = LoadingCircleLayer::createWithSize(eng::Size(narrow ? 1185 : 1200, 495), eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        spinner_->setPosition(size.width / 2, size.height / 2 - (narrow ? 95 : 0));
        // Order 5 keeps the spinner above the bar and the list at 1 and the menu at 2.
        addChild(spinner_, 5);
        spinner_->deactivate();
    }
    // The layer starts closed; it takes no touches or messages until activate.
    active_ = false;
    setVisible(false);
    return true;
}

void ChooseTableLayer::buildTabs(const eng::Size& size, bool narrow) {
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 2);
    for (int i = 0; i < 4; ++i) {
        const TabLook& t = kTabs[i];
        // The third picture is the disabled one. selectRoom disables the chosen tab, so that tab
        // stays yellow and cannot be pressed again. The yellow look is built twice because a node
        // can have only one parent.
        eng::MenuItemSprite* tab = eng::MenuItemSprite::create(
            tabLook("tabBtn_blue.png", t.blueTitle, t.blueIcon),
            tabLook("tabBtn_yellow.png", t.yellowTitle, t.yellowIcon),
            tabLook("tabBtn_yellow.png", t.yellowTitle, t.yellowIcon), [this, i](eng::Ref*) { tabTouched(i); });
        // The offsets -1.5, -0.5, 0.5 and 1.5 centre the four tabs. At a width of 1280 they stand
        // at 220, 500, 780 and 1060; at 1080, at 195, 425, 655 and 885.
        tab->setPosition(size.width / 2 + (static_cast<float>(i) - 1.5f) * (narrow ? 230 : 280), size.height - 60);
        if (narrow) tab->setScale(0.8f);
        menu->addChild(tab);
        tabs_[i] = tab;
    }
    // Matches the initial selectedTab_ of 0. Only the look is set here: selectedRoomId_ stays 0
    // until selectRoom or loadView runs.
    tabs_[0]->setEnabled(false);
    eng::MenuItemSprite* close = eng::MenuItemSprite::create(
        ScreenArt::sprite("closeBtn.png"), ScreenArt::sprite("closeBtnS.png"), [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
            // The lobby is closed when a list arrives, so leaving this screen has to open it
            // again.
            if (auto* lobby = ctr()->find<DRBasePanelDelegate>(UILK_ChooseRoomLayer)) lobby->activate();
        });
    close->setName("closeBtn");
    close->setPosition(size.width - 50, size.height - 50);
    menu->addChild(close);
    eng::MenuItemSprite* fresh = eng::MenuItemSprite::create(ScreenArt::sprite("freshBtnOnCTL.png"),
                                                             ScreenArt::sprite("freshSBtnOnCTL.png"),
                                                             [this](eng::Ref* sender) {
                                                                 UICtr::playEffect("open_wnd.mp3", false, false);
                                                                 // Shown here because freshBtnTouched alone raises
                                                                 // the spinner only over an empty list; a press on
                                                                 // the button should show it over a filled one too.
                                                                 showSpinner();
                                                                 freshBtnTouched(sender);
                                                             });
    fresh->setName("freshBtn");
    fresh->setScale(0.8f);
    fresh->setPosition(size.width - 120, 55);
    menu->addChild(fresh);
}

void ChooseTableLayer::buildBottomBar(const eng::Size& size, bool narrow) {
    eng::Scale9Sprite* bar = ScreenArt::nine("tableBtmBgOnCTL.png", eng::Rect(),
                                             narrow ? eng::Size(986, 80) : eng::Size(1190, 80));
    bar->setPosition(size.width / 2, 55);
    addChild(bar, 1);
    const float scale = narrow ? 0.85f : 1.0f;
    const struct {
        const char* title;
        float x;
        // Points at the member that receives the label, so one loop can fill both cannonL_ and
        // goldRangeL_.
        eng::Label** label;
    } parts[] = {{"font_b_zdptbs.png", 150, &cannonL_}, {"font_b_jinbixianzhi.png", 600, &goldRangeL_}};
    for (const auto& p : parts) {
        eng::Sprite* title = ScreenArt::sprite(p.title);
        title->setScale(scale);
        // Positions shrink with the pictures. The second title is at 600 on the wide bar and at
        // 510 on the narrow one, and its plate, 200 further on, at 800 and 680.
        title->setPosition(p.x * scale, 40);
        bar->addChild(title);
        eng::Sprite* plate = ScreenArt::sprite("tbbFontBgOnCTL.png");
        plate->setScale(scale);
        plate->setPosition((p.x + 200) * scale, 40);
        bar->addChild(plate);
        *p.label = barLabel("");
        (*p.label)->setPosition(plate->getPosition());
        bar->addChild(*p.label);
    }
}

void ChooseTableLayer::activate() {
    active_ = true;
    setVisible(true);
    hallMessages_.add();
    // A second activate without a deactivate keeps the existing listener, so a touch is not
    // handled twice. Opening sends no request by itself.
    if (!touchListener_) {
        touchListener_ = eng::EventListenerTouchOneByOne::create();
        touchListener_->setSwallowTouches(true);
        touchListener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
        touchListener_->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
        touchListener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    }
}

void ChooseTableLayer::deactivate() {
    active_ = false;
    setVisible(false);
    hallMessages_.remove();
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_);
        // Cleared so that the next activate registers a new listener.
        touchListener_ = nullptr;
    }
    if (spinner_) spinner_->deactivate();
    // Stops a pending refresh, so a closed list sends no more requests. The cells themselves stay
    // in the hidden layer.
    unschedule(&ChooseTableLayer::updateScrollView);
}

void ChooseTableLayer::showSpinner() {
    if (spinner_) spinner_->activateWithTip(kLoadingText);
}

// --- rooms and tabs --------------------------------------------------------------------------------

void ChooseTableLayer::selectRoom(int room) {
    // `room` is a tab index from 0 to 3, not a room id.
    for (int i = 0; i < 4; ++i) tabs_[i]->setEnabled(i != room);
    selectedTab_ = room;
    selectedRoomId_ = roomIds_[room];
    // Comes last because the bar is filled from selectedRoomId_.
    updateBtmBar();
}

void ChooseTableLayer::tabTouched(int room) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // The gold rules run before anything changes, so a refused press leaves the tab, the list and
    // the bar as they were. Both limits are inclusive: with a range of 5000 to 100000, 4999 is too
    // poor, 5000 and 100000 pass, and 100001 is too rich.
    const RoomConfig* row = rowOf(roomIds_[room]);
    const int gold = Player::currentPlayer()->getGameGold();
    if (row) {
        // The newbee room has no lower limit to test, the expert room no upper one.
        if (room != 0 && gold < row->goldsBottomLimit) {
            TipPanel::showTipPanel(kTooPoorText, ctr(), callfuncO_selector(&UICtr::tipGoldNoEnough),
                                   TipPanelType_OKAtOnce);
            return;
        }
        if (room != 3 && row->goldsUpLimit != -1 && gold > row->goldsUpLimit) {
            TipPanel::showTipPanel(kTooRichText, nullptr, nullptr, TipPanelType_OK);
            return;
        }
    } else {
        // Without a row the press still goes through, and the room's list is asked for.
        eng::log("ChooseTableLayer: room %d has no row in the room table; its gold rules are not checked",
                 roomIds_[room]);
    }
    selectRoom(room);
    freshBtnTouched(nullptr);
    showSpinner();
}

void ChooseTableLayer::xsqBtnTouched(eng::Ref*) { tabTouched(0); }
void ChooseTableLayer::cjqBtnTouched(eng::Ref*) { tabTouched(1); }
void ChooseTableLayer::zjqBtnTouched(eng::Ref*) { tabTouched(2); }
void ChooseTableLayer::gjqBtnTouched(eng::Ref*) { tabTouched(3); }

void ChooseTableLayer::chooseShorterRoom(eng::Ref* sender) {
    const int gold = Player::currentPlayer()->getGameGold();
    // Goes down from the middle room and takes the first whose lower limit the player meets; upper
    // limits are not tested. With lower limits of 0, 5000 and 50000, 20000 gold selects tab 1. If
    // none fits, the selection stays and its list is asked for again.
    for (int room : {2, 1, 0}) {
        const RoomConfig* row = rowOf(roomIds_[room]);
        if (row && gold >= row->goldsBottomLimit) {
            selectRoom(room);
            break;
        }
    }
    freshBtnTouched(sender);
}

void ChooseTableLayer::chooseTopperRoom(eng::Ref* sender) {
    const int gold = Player::currentPlayer()->getGameGold();
    // Goes up from the beginner room and takes the first whose upper limit is absent or not below
    // the player's gold; lower limits are not tested. With upper limits of 100000, 500000 and -1,
    // 200000 gold selects tab 2.
    for (int room : {1, 2, 3}) {
        const RoomConfig* row = rowOf(roomIds_[room]);
        if (row && (row->goldsUpLimit < 0 || row->goldsUpLimit >= gold)) {
            selectRoom(room);
            break;
        }
    }
    freshBtnTouched(sender);
}

void ChooseTableLayer::updateBtmBar() {
    const RoomConfig* row = rowOf(selectedRoomId_);
    if (!row) {
        eng::log("ChooseTableLayer: room %d has no row in the room table", selectedRoomId_);
        // Emptied so that the bar does not go on showing the previous room's figures.
        cannonL_->setString("");
        goldRangeL_->setString("");
        return;
    }
    // A room without cannon sizes shows no largest cannon.
    cannonL_->setString(row->bulletSize.empty() ? "" : std::to_string(row->bulletSize.back()));
    goldRangeL_->setString(goldRangeText(row->goldsBottomLimit, row->goldsUpLimit));
}

// The shared way to ask for a list, used by the button, the tabs, the timer and a left table; the
// sender is ignored. It only sends, and the view changes when the reply reaches loadView.
void ChooseTableLayer::freshBtnTouched(eng::Ref*) {
    NetCmd_TableList ask;
    ask.roomId = static_cast<uint32_t>(selectedRoomId_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
    // A refresh over visible tables stays quiet, while one over an empty list shows the spinner.
    // Before the first list there is no scrollView_, and the callers show the spinner themselves.
    if (scrollView_ && cells_.empty()) showSpinner();
}

void ChooseTableLayer::updateScrollView(float) { freshBtnTouched(nullptr); }

// --- messages --------------------------------------------------------------------------------------

bool ChooseTableLayer::onMessage(int id, MsgParam& param) {
    // Replies from a server other than the shared online one are left unhandled.
    if (param.server != COnlineServer::sharedOnlineServer()) return false;
    using T = ChooseTableLayer;
    using Route = ScreenRoute<T>;
    // Built once and shared by all instances; routeMessage is given the layer to call. Only the
    // list route names hideSpinner, since that is the reply the spinner waits for.
    static const Route kRoutes[] = {
        Route::reply<&T::onTableList, &T::hideSpinner>(HallMsg::TableList),
        Route::reply<&T::onTableLeft>(HallMsg::LeaveTable),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void ChooseTableLayer::hideSpinner() {
    if (spinner_) spinner_->deactivate();
}

void ChooseTableLayer::onTableList(const NetCmd_TableListReply& reply) {
    // The lobby stays up until there is a list to show. This runs on each refresh too, so the
    // lobby may already be closed.
    if (auto* lobby = ctr()->find<DRBasePanelDelegate>(UILK_ChooseRoomLayer)) lobby->deactivate();
    loadView(reply);
}

void ChooseTableLayer::onTableLeft() { freshBtnTouched(nullptr); }

void ChooseTableLayer::loadView(const NetCmd_TableListReply& reply) {
    // The reply decides the selection, even if another tab was pressed since the request. When its
    // room is on no tab, only the id changes, and the next refresh asks for that room.
    selectedRoomId_ = reply.roomId;
    for (int i = 0; i < 4; ++i) {
        if (roomIds_[i] == reply.roomId) {
            selectRoom(i);
            break;
        }
    }
    if (scrollView_) scrollView_->removeFromParent();
    // cells_ holds plain pointers to children of the container being replaced, so it is emptied
    // together with the old view.
    cells_.clear();
    const eng::Size size = getContentSize();
    const bool narrow = size.width == kNarrowWidth;
    const size_t n = reply.tables.size();
    // Two tables to a row, rounded up: 5 tables give 4 / 2 + 1 = 3 rows. Zero is handled apart
    // because n - 1 would wrap around in an unsigned type.
    const size_t rows = n == 0 ? 0 : (n - 1) / 2 + 1;
    const float pitch = narrow ? 85 : 100;
    container_ = eng::Node::create();
    container_->setContentSize(eng::Size(narrow ? 985 : 1180, static_cast<float>(rows) * pitch + 10));
    for (size_t i = 0; i < n; ++i) {
        const NetCmd_TableListReply::Table& t = reply.tables[i];
        int users[4] = {};
        char looks[4] = {};
        // Seats the reply does not list stay 0, which the cell treats as empty; seats past the
        // fourth are ignored.
        for (size_t k = 0; k < 4 && k < t.seats.size(); ++k) {
            users[k] = t.seats[k].userId;
            looks[k] = static_cast<char>(t.seats[k].look);
        }
        TableCell* cell = TableCell::createWithInfo(reply.roomId, t.tableId, users[0], users[1], users[2], users[3],
                                                    looks[0], looks[1], looks[2], looks[3]);
        // The place comes from i, so a cell that could not be made leaves a gap and the others
        // keep their positions.
        if (!cell) continue;
        cell->setAnchorPoint(eng::Vec2(0.5f, 1));
        if (narrow) cell->setScale(0.83f);
        const float x = i % 2 == 0 ? (narrow ? 248 : 298) : (narrow ? 738 : 888);
        // Sets the cell's top edge, since the anchor is at the top, and y grows upwards. With 5
        // tables in the wide layout, rows start at 300, 200 and 100 in a container 310 high. i / 2
        // stays below (n + 1) / 2, so the unsigned difference is at least 1.
        cell->setPosition(x, static_cast<float>((n + 1) / 2 - i / 2) * pitch);
        container_->addChild(cell);
        cells_.push_back(cell);
    }
    scrollView_ = eng::ui::ScrollView::create(eng::Size(size.width, narrow ? 520 : 500), container_);
    scrollView_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    scrollView_->setPosition(0, 100);
    addChild(scrollView_, 1);
    // The view is new after each reply, so a refresh brings the player back to the first row.
    scrollView_->jumpToTop();
    // Runs once per list: the next request is timed from the arrival of this one, not from when it
    // was sent.
    scheduleOnce(&ChooseTableLayer::updateScrollView, kRefreshSeconds);
}

// --- touches ---------------------------------------------------------------------------------------

bool ChooseTableLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!active_) return false;
    moved_ = false;
    // The touch is claimed even before the first list, so it does not fall through to what lies
    // below.
    if (!container_) return true;
    // The drag is measured on the screen: the list scrolls under the finger, so in the list's own
    // space a drag would hardly move.
    touchBegan_ = convertTouchToNodeSpace(touch);
    // A cell's bounding box is in its parent's space, so the hit test needs the point in the
    // container's space, which includes the scrolling.
    const eng::Vec2 inList = container_->convertTouchToNodeSpace(touch);
    for (TableCell* cell : cells_) {
        if (cell->getBoundingBox().containsPoint(inList)) {
            cell->onTouchIn();
            break;
        }
    }
    return true;
}

void ChooseTableLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isVisible() || !container_) return;
    // Once set, moved_ holds until the touch ends, so dragging back to the start does not turn
    // into a tap. A distance of exactly 15 still counts as a tap.
    if (convertTouchToNodeSpace(touch).distance(touchBegan_) > kDragDistance) moved_ = true;
}

void ChooseTableLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (container_) {
        const eng::Vec2 p = container_->convertTouchToNodeSpace(touch);
        // A copy, so the loop stays valid if selfTouched leads to a change of cells_.
        const std::vector<TableCell*> cells = cells_;
        for (TableCell* cell : cells) {
            // The point of release picks the table, not the cell that was darkened. The remaining
            // cells get their normal colour back, which also clears the pressed one after a drag.
            if (!moved_ && cell->getBoundingBox().containsPoint(p)) {
                cell->selfTouched();
            } else {
                cell->onTouchOut();
            }
        }
    }
    moved_ = false;
}
