/*
 * Shows the friend list one page at a time and turns a tapped row into a gift message. Replies
 * from the server pile up in friends_, while pages_ decides which slice of it is on show. Replies
 * and page turns both end in updateFriendSV, which rebuilds the scroll view and rows_ from
 * scratch. The item id has to be set before a row is tapped, because pick hands it to the
 * composer.
 */
#include "social/SelectFriendPanel.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/ui/ScrollView.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/ShopMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/FriendComposers.h"
#include "social/FriendRows.h"
#include "social/SocialWindow.h"

#include <climits>
#include <cstdio>

namespace {

const eng::Size kShow(1022, 624);
const eng::Size kFrame(945, 410);
constexpr float kRowPitch = 125;
// With the view placed at y 5, a height of 400 leaves 5 free above and below it in the 410-high
// frame.
constexpr float kViewHeight = 400;

} // namespace

SelectFriendPanel* SelectFriendPanel::create() { return eng::createNode<SelectFriendPanel>(); }

bool SelectFriendPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    social::buildWindow(*this, kShow, "font_xzhy.png");
    const social::ListArea area = social::buildListArea(*this, kShow, kFrame, "您还没有任何好友，快去找些朋友吧^_^");
    region_ = area.page;
    emptyL_ = area.emptyLabel;
    eng::Menu* pager = eng::Menu::create();
    pager->setPosition(0, -50);
    region_->addChild(pager);
    auto* prev = MyMenuItemSprite::createByType(MMIS_BLUE, "上一页", nullptr, [this](eng::Ref*) {
        UICtr::playEffect("open_wnd.mp3", false, false);
        previousPage();
    });
    auto* next = MyMenuItemSprite::createByType(MMIS_BLUE, "下一页", nullptr, [this](eng::Ref*) {
        UICtr::playEffect("open_wnd.mp3", false, false);
        nextPage();
    });
    if (!prev || !next) return false;
    prev->setName("prevPage");
    next->setName("nextPage");
    prev->setPosition(110, 0);
    next->setPosition(kFrame.width - 110, 0);
    pager->addChild(prev);
    pager->addChild(next);
    pageL_ = ScreenArt::label("1/1页", 35);
    pageL_->setName("pageLabel");
    pageL_->setPosition(kFrame.width / 2, -50);
    region_->addChild(pageL_);
    spinner_ = LoadingCircleLayer::createWithSize(kFrame, eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        region_->getParent()->addChild(spinner_, 5); // on the frame, over the page
        spinner_->deactivate();
    }
    return true;
}

// Activation comes before askFriends: it subscribes the panel to the hall's messages, and
// onMessage turns down whatever arrives while the panel is inactive.
SelectFriendPanel* SelectFriendPanel::openForItem(int itemId) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    SelectFriendPanel* picker = create();
    if (!picker) return nullptr;
    UICtr::shareUICtr()->getUIScene()->addChild(picker, SceneZ::kPanel);
    picker->activate();
    picker->setChooseItemId(itemId);
    picker->askFriends();
    return picker;
}

void SelectFriendPanel::activate() {
    hall_.add();
    BaseTouchPanel::activate();
}

void SelectFriendPanel::afterScale() {
    hall_.remove();
    if (spinner_) spinner_->deactivate();
    friends_.clear();
    rows_.clear();
    BaseTouchPanel::afterScale();
}

void SelectFriendPanel::askFriends() {
    NetCmd_FriendList rec;
    // The request carries a range worked out from the record ids already held, so it must be
    // filled from friends_ before sending.
    social::heldIdRange(
        friends_, [](const std::shared_ptr<FriendItem>& f) { return f->recordId; }, rec.first, rec.second);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
    if (spinner_) spinner_->activateWithTip("拼命加载中...");
}

// A turn to friends already held redraws without the server. When pages_ reports loadingMore
// instead, more are requested, and the redraw waits for onFriendList.
void SelectFriendPanel::nextPage() {
    if (pages_.next(friends_.size()) == social::PagedList::Next::Turned) {
        updateFriendSV();
    } else if (pages_.loadingMore) {
        askFriends();
    }
}

void SelectFriendPanel::previousPage() {
    if (pages_.previous()) updateFriendSV();
}

bool SelectFriendPanel::onMessage(int id, MsgParam& param) {
    if (!isActivate()) return false;
    using Route = ScreenRoute<SelectFriendPanel>;
    // hideSpinner is tied to the route because onFriendList itself leaves the spinner alone.
    static const Route kRoutes[] = {
        Route::reply<&SelectFriendPanel::onFriendList, &SelectFriendPanel::hideSpinner>(HallMsg::FriendList),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void SelectFriendPanel::hideSpinner() {
    if (spinner_) spinner_->deactivate();
}

void SelectFriendPanel::onFriendList(const NetCmd_FriendListReply& reply) {
    // Capped before the cast: a total of 4294967295 would otherwise turn into -1, and
    // updateFriendSV would show the empty label.
    pages_.total = static_cast<int>(std::min<uint32_t>(reply.total, INT_MAX));
    // A reply adds to the friends held and replaces none, so pages_ is told the new size only
    // after the loop.
    for (const FriendItem& f : reply.friends) friends_.push_back(std::make_shared<FriendItem>(f));
    pages_.replied(friends_.size());
    updateFriendSV();
}

void SelectFriendPanel::updateFriendSV() {
    // The rows are children of the old view, so rows_ is emptied along with it and keeps no
    // pointer to a removed row.
    if (list_) list_->removeFromParent();
    list_ = nullptr;
    rows_.clear();
    pages_.clamp(friends_.size());
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d页", pages_.page, pages_.pages());
    pageL_->setString(text);
    const bool none = pages_.total < 1;
    emptyL_->setVisible(none);
    if (none) return;
    const size_t r = pages_.rowsOnPage(friends_.size());
    const size_t first = pages_.firstRow();
    eng::Node* container = eng::Node::create();
    // Row 0 is placed highest. With three rows the container is 385 high and the rows sit at y
    // 375, 250 and 125.
    container->setContentSize(eng::Size(kFrame.width, r * kRowPitch + 10));
    for (size_t i = 0; i < r; ++i) {
        FriendCell* row = FriendCell::createWithFI(friends_[first + i], false);
        // A skipped friend makes rows_ shorter than the page, so an index into rows_ need not
        // match friends_. That is why pick takes the player from the cell.
        if (!row) continue;
        row->setPosition(kFrame.width / 2, (r - i) * kRowPitch);
        container->addChild(row);
        rows_.push_back(row);
    }
    auto* view = eng::ui::ScrollView::create(eng::Size(kFrame.width, kViewHeight), container);
    view->setName("list");
    view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view->setPosition(0, 5);
    region_->addChild(view, 1);
    view->jumpToTop();
    list_ = view;
}

void SelectFriendPanel::pick(size_t row) {
    if (row >= rows_.size()) return;
    auto* cell = dynamic_cast<FriendCell*>(rows_[row]);
    // The player is retained and the item id copied before closing, since closing may release the
    // rows and friends. No member is read after deactivate.
    eng::RefPtr<Player> player(cell ? cell->getPlayer() : nullptr);
    const int itemId = itemId_;
    deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    if (!player || !ctr->isLayerActive(UILK_PlayBackpackPanel)) return;
    if (SendFrdPriMsgPanel* composer = SendFrdPriMsgPanel::createWithPlayer(player.get())) {
        ctr->getUIScene()->addChild(composer, SceneZ::kPanel);
        composer->activate();
        composer->setDefaultItem(itemId, 1);
    }
}

void SelectFriendPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // The drag flag is read before it is cleared, so a scroll that ends on a row picks nobody, and
    // the next touch starts fresh.
    const bool dragged = getIsMoved();
    moved_ = false;
    if (dragged || !isActivate() || !touch || !list_) return;
    const eng::Vec2 at = touch->getLocation();
    for (size_t i = 0; i < rows_.size(); ++i) {
        eng::Node* row = rows_[i];
        // Only a row in the list's window: the others are scrolled out of sight.
        if (row->getBoundingBox().containsPoint(row->getParent()->convertToNodeSpace(at)) &&
            row->isShownByAncestorsAt(at)) {
            // The loop must end here: pick closes the panel, which can empty the very rows_ being
            // walked.
            pick(i);
            return;
        }
    }
}
