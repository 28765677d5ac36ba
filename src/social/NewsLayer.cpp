/*
 * Shows the player's private messages page by page from a local list that grows as the server
 * answers. Button handlers send requests, onMessage() routes the replies to handlers that change
 * messages_ and pages_, and updateHYSXSV() then rebuilds the visible page from those two. Messages
 * are shared pointers, so a row, the opened view and the list all see the same status. The unread
 * count lives in the lobby screen, and changes to it go through updateNewHYSXNum(), which also
 * refreshes the match screens' badges.
 */
#include "social/NewsLayer.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/ui/ScrollView.h"
#include "net/COnlineServer.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/MailBadgeScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/FriendPrivateMsgPanel.h"
#include "social/SocialWindow.h"

#include <climits>
#include <cstdio>

namespace {

const eng::Size kShow(1022, 624);
const eng::Size kPanel(945, 410);
// Rows are 75 high, so a pitch of 80 leaves a gap of 5 between them.
constexpr float kRowPitch = 80;
constexpr float kViewHeight = 400;

// Null when no lobby screen is registered; the callers check for it.
LobbyScreen* lobby() { return UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer); }

} // namespace

NewsLayer* NewsLayer::create() { return eng::createNode<NewsLayer>(); }

bool NewsLayer::init() {
    if (!BaseTouchPanel::init()) return false;
    social::buildWindow(*this, kShow, "font_xx.png");
    const social::ListArea area = social::buildListArea(*this, kShow, kPanel, "您暂时没有消息^_^");
    page_ = area.page;
    emptyL_ = area.emptyLabel;
    eng::Menu* menu = eng::Menu::create();
    // Puts the buttons below the lower edge of the page area, level with the page label at -45.
    menu->setPosition(0, -50);
    page_->addChild(menu);
    // One row of the button table: the look, the title, the node name, the x position and the
    // method that a tap runs.
    struct Button {
        MMISType type;
        const char* title;
        const char* name;
        float x;
        void (NewsLayer::*run)();
    };
    const Button buttons[] = {
        {MMIS_BLUE, "上一页", "prevPage", 110, &NewsLayer::previousPage},
        {MMIS_BLUE, "下一页", "nextPage", 280, &NewsLayer::nextPage},
        {MMIS_BLUE_ROUND, "全部已读", "allRead", kPanel.width - 309, &NewsLayer::allReadTouched},
        {MMIS_BLUE_ROUND, "删除已读", "deleteRead", kPanel.width - 105, &NewsLayer::deleteReadTouched},
    };
    for (const Button& b : buttons) {
        // Copied because the callback outlives init(): the table is a local array, and a reference
        // to b would dangle by the time of the tap.
        auto run = b.run;
        auto* item = MyMenuItemSprite::createByType(b.type, b.title, nullptr, [this, run](eng::Ref*) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            (this->*run)();
        });
        // Unlike the spinner, which may be missing, a missing button makes init() fail.
        if (!item) return false;
        item->setName(b.name);
        item->setPosition(b.x, 0);
        menu->addChild(item);
    }
    // Only a first text; updateHYSXSV() replaces it with the real page numbers.
    pageL_ = ScreenArt::label("1/7页", 35);
    pageL_->setName("pageLabel");
    pageL_->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2));
    pageL_->setPosition(kPanel.width / 2, -45);
    page_->addChild(pageL_);
    // May be null, hence the check before each use. It is built once, put to rest at once and
    // woken again for each request.
    spinner_ = LoadingCircleLayer::createWithSize(kPanel, eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        page_->getParent()->addChild(spinner_, 3); // on the frame, over the page
        spinner_->deactivate();
    }
    return true;
}

void NewsLayer::activate() {
    // Subscribes before opening, and afterScale() removes the subscription. Replies that arrive
    // before the box counts as active are turned away by onMessage().
    hall_.add();
    BaseTouchPanel::activate();
}

// The held messages are dropped, so they are not kept for another opening. A message still used by
// an opened view lives on through its shared pointer. rows_ holds plain pointers and is emptied
// with them.
void NewsLayer::afterScale() {
    hall_.remove();
    if (spinner_) spinner_->deactivate();
    messages_.clear();
    rows_.clear();
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getLayerByKey(UILK_NewsLayer) == this) ctr->deleteLayerFromMapByKey(UILK_NewsLayer);
    BaseTouchPanel::afterScale();
}

// Takes the new total, not a change. The match badges are refreshed even when there is no lobby.
void NewsLayer::updateNewXTXXNum(int count) {
    if (LobbyScreen* l = lobby()) {
        l->setUndelSysMsgNum(count);
        l->updateNewMsgNum();
    }
    updateMatchBadges();
}

void NewsLayer::updateNewHYSXNum(int count) {
    if (LobbyScreen* l = lobby()) {
        l->setUndelFriPriMsgNum(count);
        l->updateNewMsgNum();
    }
    updateMatchBadges();
}

void NewsLayer::updateMatchBadges() {
    UICtr* ctr = UICtr::shareUICtr();
    for (int key : {UILK_NBisaiPanel, UILK_BiSaiChooseRoomPanel}) {
        // Screens that are not active are passed over, and the typed find() may still give null.
        if (!ctr->isLayerActive(key)) continue;
        if (auto* badge = ctr->find<MailBadgeScreen>(key)) badge->updateNewMsgNum();
    }
}

// Lowers the lobby's unread count by one but never below zero: 3 becomes 2, and 0 stays 0. The id
// is not used, so the caller has to make sure that the message really was unread, as onRead()
// does.
void NewsLayer::onReadHYSX(int) {
    LobbyScreen* l = lobby();
    const int left = l ? std::max(0, l->getUndelFriPriMsgNum() - 1) : 0;
    updateNewHYSXNum(left);
}

void NewsLayer::SendFriPriMsgBeRead(int id) {
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_PrivateMessageRead{static_cast<uint32_t>(id)});
}

void NewsLayer::onDelHYSX(int id) {
    for (auto it = messages_.begin(); it != messages_.end(); ++it) {
        if (static_cast<int>((*it)->id) == id) {
            // The loop must end right after the erase, which makes the iterator invalid.
            messages_.erase(it);
            break;
        }
    }
    // The total counts messages on the server, including those not loaded yet, so it is lowered
    // apart from the list.
    pages_.total = std::max(0, pages_.total - 1);
    updateHYSXSV();
}

void NewsLayer::onGetAttachHYSX(int) { updateHYSXSV(); }

// Sends the lowest and highest id already held along with the request; onList() appends what comes
// back.
void NewsLayer::askMessages() {
    NetCmd_PrivateMessages rec;
    social::heldIdRange(
        messages_, [](const Message& m) { return m->id; }, rec.lowestHeld, rec.highestHeld);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
    if (spinner_) spinner_->activateWithTip("拼命加载中...");
}

void NewsLayer::nextPage() {
    // next() must run before loadingMore is read. A page that is already held is just redrawn;
    // otherwise the server is asked only if more is to be loaded.
    if (pages_.next(messages_.size()) == social::PagedList::Next::Turned) {
        updateHYSXSV();
    } else if (pages_.loadingMore) {
        askMessages();
    }
}

void NewsLayer::previousPage() {
    // Going back needs no request, because loaded messages stay in messages_.
    if (pages_.previous()) updateHYSXSV();
}

void NewsLayer::allReadTouched() {
    if (spinner_) spinner_->activateWithTip("正在拼命执行...");
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_PrivateMessagesAllRead());
}

void NewsLayer::deleteReadTouched() {
    LobbyScreen* l = lobby();
    const int unread = l ? l->getUndelFriPriMsgNum() : 0;
    // Equal counts are taken to mean that no read message is left: 12 held and 12 unread shows the
    // notice, while 12 held and 9 unread asks for confirmation. Without a lobby the unread count
    // is taken as 0.
    if (static_cast<int>(messages_.size()) == unread) {
        TipPanel::showTipPanel("您的已读私信已删除！", nullptr, nullptr, TipPanelType_OK);
        return;
    }
    TipPanel::showTipPanel("确认要删除全部已读私信么（附件未提取的私信不会被删除）？", this,
                           callfuncO_selector(&NewsLayer::sendDeleteRead), TipPanelType_OKCancel);
}

// Runs from the OK button of the question. The sender is unused, but the parameter is needed for
// the selector type.
void NewsLayer::sendDeleteRead(eng::Ref*) {
    if (spinner_) spinner_->activateWithTip("正在拼命删除...");
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_PrivateMessagesDeleteRead());
}

// Rebuilds the page from scratch. The row pointers must go together with the old list that owned
// the rows, and the page number is clamped before it is printed or used to pick rows, since
// deletions may have shortened the list.
void NewsLayer::updateHYSXSV() {
    if (list_) list_->removeFromParent();
    list_ = nullptr;
    rows_.clear();
    pages_.clamp(messages_.size());
    // 32 bytes are enough: two numbers of up to 11 characters, the slash, three bytes for the page
    // sign in UTF-8 and the closing zero make 27.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d页", pages_.page, pages_.pages());
    pageL_->setString(text);
    // Decided by the server's total, not by the number of messages held.
    const bool none = pages_.total < 1;
    emptyL_->setVisible(none);
    if (none) return;
    const size_t r = pages_.rowsOnPage(messages_.size());
    const size_t first = pages_.firstRow();
    eng::Node* container = eng::Node::create();
    // Room for the rows plus a margin of 5 above and below: three rows give 250.
    container->setContentSize(eng::Size(kPanel.width, r * kRowPitch + 10));
    for (size_t i = 0; i < r; ++i) {
        HYSXCell* row = HYSXCell::createWithInfo(messages_[first + i], this);
        if (!row) continue;
        // Rows are anchored at their top middle and laid out downwards. With three rows the tops
        // are at 245, 165 and 85, and the last one ends at 10.
        row->setPosition(kPanel.width / 2, (r - i) * kRowPitch + 5);
        container->addChild(row);
        rows_.push_back(row);
    }
    auto* view = eng::ui::ScrollView::create(eng::Size(kPanel.width, kViewHeight), container);
    view->setName("list");
    view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view->setPosition(0, 5);
    page_->addChild(view, 1);
    view->jumpToTop();
    list_ = view;
}

bool NewsLayer::onMessage(int id, MsgParam& param) {
    using T = NewsLayer;
    using Route = ScreenRoute<T>;
    // Each route pairs its handler with hideSpinner(). The two handlers that take no record name
    // their message id here.
    static const Route kRoutes[] = {
        Route::reply<&T::onList, &T::hideSpinner>(),
        Route::reply<&T::onAllRead, &T::hideSpinner>(HallMsg::PrivateMessagesAllRead),
        Route::reply<&T::onDeleteRead, &T::hideSpinner>(HallMsg::PrivateMessagesDeleteRead),
        Route::reply<&T::onRead, &T::hideSpinner>(),
    };
    // A box that is not active handles nothing and reports the message as not handled.
    if (!isActivate()) return false;
    const bool handled = routeMessage(*this, kRoutes, id, param);
    return handled;
}

void NewsLayer::hideSpinner() {
    if (spinner_) spinner_->deactivate();
}

void NewsLayer::onList(const NetCmd_PrivateMessagesReply& reply) {
    // A negative total is read as zero.
    pages_.total = std::max(0, reply.total);
    for (const FriendPrivateMessage& m : reply.messages) messages_.push_back(std::make_shared<FriendPrivateMessage>(m));
    // The page state is told the new number of held messages before the redraw, which picks its
    // rows by it.
    pages_.replied(messages_.size());
    updateHYSXSV();
}

void NewsLayer::onAllRead() {
    // Status 2 means read. This changes the held messages only; the lobby count is set to zero
    // directly, which also covers messages not loaded.
    for (const Message& m : messages_) m->status = 2;
    updateHYSXSV();
    updateNewHYSXNum(0);
}

void NewsLayer::onDeleteRead() {
    const size_t before = messages_.size();
    // Keeps unread messages and read ones whose attachment is still unclaimed, in their old order.
    messages_.erase(std::remove_if(messages_.begin(), messages_.end(),
                                   [](const Message& m) { return m->status == 2 && !m->hasUnclaimedAttachment(); }),
                    messages_.end());
    // Lowered by what was removed here: with a total of 20, going from 12 held to 9 leaves 17.
    pages_.total = std::max(0, pages_.total - static_cast<int>(before - messages_.size()));
    updateHYSXSV();
}

void NewsLayer::onRead(const NetCmd_PrivateMessageRead& reply) {
    // Only a message held and not yet read lowers the counts.
    for (const Message& m : messages_) {
        // Skipping status 2 means that a repeated reply for the same message does not lower the
        // unread count twice.
        if (m->id != reply.messageId || m->status == 2) continue;
        m->status = 2;
        for (eng::Node* row : rows_) {
            // Compares pointers, so it finds the row that shows this very object. Only its mark
            // changes; the list is not rebuilt and keeps its scroll position.
            if (auto* cell = dynamic_cast<HYSXCell*>(row); cell && cell->getCSMI() == m) cell->updateView();
        }
        onReadHYSX(static_cast<int>(reply.messageId));
        return;
    }
}

void NewsLayer::openMessage(const Message& message) {
    if (!message) return;
    UICtr* ctr = UICtr::shareUICtr();
    FriendPrivateMsgPanel* view = FriendPrivateMsgPanel::createWithFPMI(message);
    if (!view) return;
    ctr->insertLayerToScene(UILK_FriendPrivateMsgPanel, view, SceneZ::kPanel);
    view->activate();
    // Asks to mark the message only when its status is 1. The status itself changes later, in
    // onRead(), when the reply arrives.
    if (message->status == 1) SendFriPriMsgBeRead(static_cast<int>(message->id));
}

void NewsLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Read before the flag is cleared, so that scrolling the list does not open the row under the
    // finger.
    const bool dragged = getIsMoved();
    moved_ = false;
    if (dragged || !isActivate() || !touch || !list_) return;
    const eng::Vec2 at = touch->getLocation();
    // The touch is converted to the row's parent, the space in which bounding boxes are given. The
    // second test rules out rows scrolled out of view, whose boxes still exist. The first match
    // ends the search.
    for (eng::Node* row : rows_) {
        // A row in the list's window only.
        if (!row->getBoundingBox().containsPoint(row->getParent()->convertToNodeSpace(at)) ||
            !row->isShownByAncestorsAt(at))
            continue;
        UICtr::playEffect("open_wnd.mp3", false, false);
        if (auto* cell = dynamic_cast<HYSXCell*>(row)) openMessage(cell->getCSMI());
        return;
    }
}

// --- a row -----------------------------------------------------------------------------------------

HYSXCell* HYSXCell::createWithInfo(NewsLayer::Message message, NewsLayer* box) {
    auto* row = new HYSXCell();
    // The null test comes first, because the init call moves the pointer away and reads the
    // message at once. On success the row is handed to the autorelease pool, on failure it is
    // deleted here.
    if (message && row->initWithInfo(std::move(message), box)) {
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

bool HYSXCell::initWithInfo(NewsLayer::Message message, NewsLayer* box) {
    if (!eng::Node::init()) return false;
    message_ = std::move(message);
    const eng::Size size(910, 75);
    setContentSize(size);
    // updateHYSXSV() places rows by their top edge and relies on this anchor.
    setAnchorPoint(eng::Vec2(0.5f, 1));
    eng::Scale9Sprite* bg = ScreenArt::nine("s9_fontBg.png", eng::Rect(15, 12, 30, 25), size);
    bg->setAnchorPoint(eng::Vec2(0, 0));
    addChild(bg);
    if (message_->counts[0] != 0 && message_->attachState == 1) {
        if (eng::Sprite* mark = ScreenArt::sprite("xiaoxi_bz.png")) {
            mark->setName("attachMark");
            mark->setPosition(35, size.height / 2);
            addChild(mark, 1);
        }
    }
    newMark_ = ScreenArt::sprite("font_new.png");
    // An empty node stands in for a missing picture, so updateView() can use newMark_ without a
    // check.
    if (!newMark_) newMark_ = eng::Node::create();
    newMark_->setName("newMark");
    newMark_->setPosition(240, 50);
    addChild(newMark_, 2);
    // Needs message_ and newMark_, so it can run only after both are set.
    updateView();
    eng::Label* name = ScreenArt::label(message_->senderName, 30);
    name->setName("sender");
    // Picks the name's colours by range: below 10 a black outline only, 10 to 39 red, 40 and above
    // orange. So 12 gives red and 40 gives orange.
    const int code = message_->senderSexCode;
    if (code < 10) {
        name->enableOutline(eng::Color4B(0, 0, 0, 255), 1);
    } else if (code < 40) {
        name->setTextColor(eng::Color4B(255, 0, 0, 255));
        name->enableOutline(eng::Color4B(255, 0, 0, 255), 1);
    } else {
        name->setTextColor(eng::Color4B(255, 153, 0, 255));
        name->enableOutline(eng::Color4B(255, 153, 0, 255), 1);
    }
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(65, 53);
    addChild(name, 1);
    eng::Label* time = ScreenArt::label(UICtr::timeToString(static_cast<long>(message_->sendTime)), 30);
    time->setTextColor(eng::Color4B(255, 255, 0, 255));
    time->setAnchorPoint(eng::Vec2(0, 0.5f));
    time->setPosition(505, 53);
    addChild(time, 1);
    eng::Label* text = ScreenArt::label(message_->text, 25);
    text->setName("text");
    text->setAnchorPoint(eng::Vec2(0, 0.5f));
    text->setPosition(65, 12);
    addChild(text, 1);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 3);
    // The callback's own copy keeps the message alive even if the box drops it from its list. The
    // box is held as a plain pointer and must outlive the row.
    NewsLayer::Message shared = message_;
    if (auto* details = MyMenuItemSprite::createByType(MMIS_GREEN, "详 情", nullptr, [box, shared](eng::Ref*) {
            PlatformAPI::TDSDEvent("消息-详情");
            if (box) box->openMessage(shared);
        })) {
        details->setName("details");
        details->setPosition(835, size.height / 2 - 5);
        menu->addChild(details);
    }
    return true;
}

// Any status but 2 shows the mark. Runs when the row is built and again from onRead().
void HYSXCell::updateView() { newMark_->setVisible(message_->status != 2); }
