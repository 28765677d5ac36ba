// The backpack: its tabs and lists, the cannon paging, and its replies.
#include "shop/PlayBackpackPanel.h"

#include <algorithm>
#include <string>

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Saturate.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "fishing/cannon/CannonSprite.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/CrabScreen.h"
#include "shell/ItemIcon.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shell/UpgradeShowScreen.h"
#include "shop/BatteryCellSprite.h"
#include "shop/PlayBackpackCellSprite.h"
#include "shop/PlayBackpackTipPanel.h"

namespace {

const eng::Size kPanel(1080, 660);
const eng::Size kListArea(901, 380);
// The lists are 19 units narrower than the area around them: init places them at x 9, which leaves
// 9 free on the left and 10 on the right.
const eng::Size kRowView(882, 340);
constexpr float kTabY = 527;
// Indexed by Tab, like kTabPictures below; a change to the order of the enum has to be made in
// both tables.
constexpr float kTabX[] = {183, 363, 543};
constexpr int kOwnedCannonType = 14;
constexpr const char* kDiamondShortText = "亲，你的钻石不足了，是否先去补充一下？";

const char* const kTabPictures[][2] = {{"font_gnpN.png", "font_gnpP.png"},
                                       {"font_daojuN.png", "font_daojuP.png"},
                                       {"font_fjpN.png", "font_fjpP.png"}};

// The plate tags of gold, diamonds and tickets, and the tag of their buttons' menu.
constexpr int kPlateTags[] = {11, 21, 31};
constexpr int kButtonMenuTag = 41;
constexpr int kExchangeTag = 3;

bool isLevelGift(int id) { return id >= 901 && id <= 915; }
// The ids 901 to 915 share one tag, so the item list finds a single level-gift row whichever of
// them is owned. Other rows carry their item id as tag, which is also what updateRows sorts by.
int rowTag(int id) { return isLevelGift(id) ? PlayBackpackPanel::kLevelGiftTag : id; }

// Where a row of an item type goes: 1 the item list, 2 the assault list, 0 nowhere.
int listOfType(int type) {
    switch (type) {
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: // the cannon items: their rows upgrade and renew them
    case 16:
    case 17:
    case 18: return 1;
    case 15: return 2;
    // updateRows makes no row for such an entry, so it stays in the backpack data without being
    // shown.
    default: return 0;
    }
}

// Null both when there is no table layer and when there is one that is not active, so callers need
// a single check to know whether the player is at a table.
TableScreen* activeTable() {
    auto* table = UICtr::shareUICtr()->find<TableScreen>(UILK_GameFishingLayer);
    return table && table->isActivate() ? table : nullptr;
}

// Half a second out by dx and half a second back by the same amount: the moves add up to zero, so
// the arrow does not drift however long it repeats.
void bounce(eng::Sprite* arrow, float dx) {
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(0.5f, eng::Vec2(dx, 0)), eng::MoveBy::create(0.5f, eng::Vec2(-dx, 0)), nullptr)));
}

// Builds one counter and hands its number label back through the reference, so that
// updateBackpackSV can change the text later. The picture sits on the plate's left edge, the label
// in its middle.
eng::Node* plate(eng::Node* picture, eng::Label*& label, const eng::Vec2& at, int tag) {
    eng::Sprite* p = ScreenArt::sprite("backp_jbd.png");
    picture->setPosition(0, p->getContentSize().height / 2);
    p->addChild(picture);
    label = ScreenArt::label("0", 26);
    label->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    label->setPosition(p->getContentSize().width / 2, p->getContentSize().height / 2);
    p->addChild(label);
    p->setPosition(at);
    p->setTag(tag);
    return p;
}

} // namespace

PlayBackpackPanel* PlayBackpackPanel::create() {
    return eng::initNode(new PlayBackpackPanel(), [&](PlayBackpackPanel* panel) { return panel->init(); });
}

PlayBackpackPanel::~PlayBackpackPanel() = default;

// Fails when the base class, a tab button or the spinner cannot be made, since later code uses
// those without a check. The close button, the crab button and single cannon cards may be missing.
bool PlayBackpackPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kPanel);
    setIsCloseTouchInOutsize(false);
    eng::Node* content = getContentNode();
    const eng::Vec2 centre(kPanel.width / 2, kPanel.height / 2);
    eng::Sprite* bg = ScreenArt::sprite("backp_bg.png");
    bg->setPosition(centre);
    content->addChild(bg);
    eng::Sprite* title = ScreenArt::sprite("backp_font.png");
    title->setPosition(centre.x, kPanel.height - 40);
    content->addChild(title);

    eng::Menu* tabs = eng::Menu::create();
    tabs->setPosition(0, 0);
    content->addChild(tabs, 2);
    // The close button takes the animated way out through afterScale, not a plain deactivate.
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref*) { afterScale(); })) {
        close->setName("close");
        close->setPosition(kPanel.width - 40, kPanel.height - 40);
        tabs->addChild(close);
    }
    // Each callback captures its own copy of t, so a tab button keeps its index after the loop has
    // ended.
    for (int t = 0; t < TAB_COUNT; ++t) {
        auto* tab = MyMenuItemSprite::createByType(MMIS_TAB, kTabPictures[t][0], kTabPictures[t][1],
                                                   [this, t](eng::Ref*) {
                                                       UICtr::playEffect("open_wnd.mp3", false, false);
                                                       selectTab(static_cast<Tab>(t));
                                                   });
        // selectTab goes through tabs_ without null checks, so one missing button fails the whole
        // panel.
        if (!tab) return false;
        tab->setPosition(kTabX[t], kTabY);
        tabs->addChild(tab);
        tabs_[t] = tab;
    }

    eng::Node* area = ScreenArt::nine("s9_qingseBg.png", eng::Rect(10, 10, 70, 63), kListArea);
    area->setPosition(centre.x, centre.y - 20);
    content->addChild(area, 1);
    // The three pages lie on top of each other in the same area; selectTab shows one and hides the
    // other two.
    for (int t = 0; t < TAB_COUNT; ++t) {
        pages_[t] = eng::Node::create();
        pages_[t]->setContentSize(kListArea);
        area->addChild(pages_[t]);
    }
    cannonView_ = eng::ui::ScrollView::create(kListArea, eng::Node::create());
    cannonView_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    // The view must not scroll by itself: the panel's own touch handlers drag it and settle it on
    // whole cards.
    cannonView_->setTouchEnabled(false);
    pages_[TAB_CANNONS]->addChild(cannonView_);
    // Both lists report their scrolling to the panel, which sets the shared arrows in
    // scrollViewDidScroll.
    for (eng::ui::ScrollView** view : {&itemView_, &assaultView_}) {
        *view = eng::ui::ScrollView::create(kRowView, eng::Node::create());
        (*view)->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        (*view)->setAnchorPoint(eng::Vec2(0, 0));
        (*view)->setPosition(9, 0);
        (*view)->setDelegate(this);
    }
    pages_[TAB_ITEMS]->addChild(itemView_);
    pages_[TAB_ASSAULT]->addChild(assaultView_);

    // The cannon cards: item 2, then every cannon item of the item table up to 99.
    std::vector<int> ids = {2};
    // The walk ends at the first id without a table row, or after 99. Rows of other item types are
    // passed over and do not end it.
    for (int id = 3; id <= 99 && ItemList::getItemById(id); ++id) {
        if (ItemList::getItemById(id)->ItemType == kOwnedCannonType) ids.push_back(id);
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        BatteryCellSprite* card = BatteryCellSprite::createCellSpriteById(ids[i], ids[i] == 2 ? 7 : 10);
        if (!card) continue;
        card->setAnchorPoint(eng::Vec2(0, 0));
        // The place comes from the number of cards made so far, not from i, so a card that could
        // not be made leaves no gap and a card's index in cannonIds_ stays its page number.
        card->setPosition(kCardWidth * static_cast<float>(cannonIds_.size()), 0);
        getCannonContainer()->addChild(card);
        cannonIds_.push_back(ids[i]);
    }
    cannonCount_ = static_cast<int>(cannonIds_.size());
    // At least one card wide, so the container does not shrink to nothing when there are no
    // cannons.
    cannonView_->setInnerContainerSize(
        eng::Size(kCardWidth * static_cast<float>(std::max(1, cannonCount_)), kListArea.height));

    // The counters with their buttons.
    eng::Sprite* ticket = ScreenArt::sprite("jiangquanFishIcon.png");
    ticket->setScale(0.55f);
    plates_[0] = plate(ItemIcon::picture(102), goldL_, eng::Vec2(190, 85), kPlateTags[0]);
    plates_[1] = plate(ItemIcon::picture(103), diamondL_, eng::Vec2(525, 85), kPlateTags[1]);
    plates_[2] = plate(ticket, ticketL_, eng::Vec2(860, 85), kPlateTags[2]);
    for (eng::Node* p : plates_) content->addChild(p, 1);
    // These buttons have a menu apart from the tabs, so setGNPBtnAndXHPBtnIsVisible can hide them
    // together and leave the tabs and the close button alone.
    buttons_ = eng::Menu::create();
    buttons_->setPosition(0, 0);
    buttons_->setTag(kButtonMenuTag);
    content->addChild(buttons_, 2);
    auto button = [&](const char* font, const eng::Vec2& at, const eng::MenuItem::Callback& cb) {
        eng::MenuItemSprite* b = eng::MenuItemSprite::create(ScreenArt::sprite("room_czN.png"),
                                                             ScreenArt::sprite("room_czP.png"), cb);
        eng::Sprite* text = ScreenArt::sprite(font);
        text->setPosition(ScreenArt::middleOf(b));
        b->addChild(text);
        b->setPosition(at);
        buttons_->addChild(b);
        return b;
    };
    button("cz_font.png", eng::Vec2(300, 85), [this](eng::Ref*) { topUpTouched(false); });
    button("cz_font.png", eng::Vec2(635, 85), [this](eng::Ref*) { topUpTouched(true); });
    // This button is kept in a member because its visibility changes with the player's ticket
    // count.
    exchangeBtn_ = button("dh_font.png", eng::Vec2(970, 85), [this](eng::Ref* s) { exchangeTouched(s); });
    exchangeBtn_->setTag(kExchangeTag);

    leftArrow_ = ScreenArt::sprite("backp_jiantou.png");
    leftArrow_->setFlippedX(true);
    leftArrow_->setPosition(centre.x - kListArea.width / 2 - 20, centre.y - 20);
    rightArrow_ = ScreenArt::sprite("backp_jiantou.png");
    rightArrow_->setPosition(centre.x + kListArea.width / 2 + 20, centre.y - 20);
    content->addChild(leftArrow_, 2);
    content->addChild(rightArrow_, 2);
    // The signs make each arrow swing outwards, away from the list, before it returns.
    bounce(leftArrow_, -15);
    bounce(rightArrow_, 15);

    emptyItemsL_ = ScreenArt::label(kEmptyItemsText, 42);
    // The configured text marks its line breaks with '#', turned into real ones below. The
    // built-in text stands in when the lookup gives an empty string.
    std::string emptyAssault = UICtr::getMLWById(8010);
    if (emptyAssault.empty()) {
        emptyAssault = "你还未拥有突击炮，快去各\n渔场参加“螃蟹悬赏令”游戏获得一些吧！";
    } else {
        std::replace(emptyAssault.begin(), emptyAssault.end(), '#', '\n');
    }
    emptyAssaultL_ = ScreenArt::label(emptyAssault, 42);
    // The labels hang on the area itself, above the pages, so hiding a page does not hide them;
    // selectTab switches them separately.
    for (eng::Label* l : {emptyItemsL_, emptyAssaultL_}) {
        l->setPosition(kListArea.width / 2, kListArea.height / 2);
        l->setVisible(false);
        area->addChild(l, 2);
    }
    crabMenu_ = eng::Menu::create();
    crabMenu_->setPosition(0, 0);
    area->addChild(crabMenu_, 2);
    const std::string crabTitle = UICtr::getMLWById(1038);
    crabBtn_ = MyMenuItemSprite::createByType(MMIS_LARGE_GREEN, crabTitle.c_str(), nullptr,
                                              [this](eng::Ref* s) { crabTouched(s); });
    if (crabBtn_) {
        crabBtn_->setPosition(kListArea.width / 2, 60);
        crabBtn_->setVisible(false);
        crabMenu_->addChild(crabBtn_);
    }

    // Added above the labels and the crab menu, so it covers the list area while a request is
    // running. It starts switched off.
    loadingCL_ = LoadingCircleLayer::createWithSize(kListArea, eng::Color4B(0, 0, 0, 125));
    if (!loadingCL_) return false;
    area->addChild(loadingCL_, 3);
    loadingCL_->deactivate();

    applyExchangeVisibility();
    gnpBtnBetouched();
    return true;
}

// --- opening and closing ---------------------------------------------------------------------------

void PlayBackpackPanel::activate() {
    hallMessages_.add();
    // A closing that has not ended yet would hide the panel after it opened.
    getContentNode()->stopAllActions();
    BaseTouchPanel::activate();
    // The table's leave checks rest while the backpack is open; afterScale starts them again.
    pauseTableIdleCheck(true);
    applyExchangeVisibility();
    // Has to follow the base class call: playShownPreview plays nothing while active_ is false.
    playShownPreview();
}

// The animated closing. The panel stops taking touches at once, while the picture still shrinks,
// so a tap during the animation cannot start a swipe.
void PlayBackpackPanel::afterScale() {
    loadingCL_->deactivate();
    active_ = false;
    // The check allows a second call when the listener is already gone.
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    // Grows to 1.1 and then shrinks to 0.01, 0.12 seconds in all. The panel is hidden only when
    // this has ended, which is why activate stops the content's running actions first.
    getContentNode()->runAction(eng::Sequence::create(
        eng::EaseInOut::create(
            eng::Sequence::create(eng::ScaleTo::create(0.02f, 1.1f), eng::ScaleTo::create(0.1f, 0.01f), nullptr), 1.0f),
        eng::CallFunc::create([this] { setVisible(false); }), nullptr));
    pauseTableIdleCheck(false);
    // With active_ now false no card counts as shown, so this call stops the previews.
    playShownPreview();
}

void PlayBackpackPanel::pauseTableIdleCheck(bool paused) {
    TableScreen* table = activeTable();
    if (!table) return;
    // Pausing is done in any room, resuming only in rooms of type 1.
    if (paused) {
        table->pauseLeaveChecks();
        return;
    }
    // The table runs its idle check in the normal rooms only; a shown leave countdown goes on
    // from where the backpack paused it.
    if (table->currentRoomBelongToRoomType() != 1) return;
    table->resumeLeaveChecks();
}

// The ticket plate depends on the exchange being open; the button also needs enough tickets. With
// a limit of 100, a player with 99 sees the plate alone and one with 100 sees both.
void PlayBackpackPanel::applyExchangeVisibility() {
    const bool open = SCList::exchangeOpen();
    plates_[2]->setVisible(open);
    const int limit = CUtility::parseInt(SCList::getConfigByName("LotteryTicketLimit")->scValue);
    exchangeBtn_->setVisible(open && Player::currentPlayer()->getJiangquanNum() >= limit);
}

// --- tabs and arrows -------------------------------------------------------------------------------

void PlayBackpackPanel::selectTab(Tab tab) {
    // Also serves as a refresh: updateBackpackSV calls it with the current tab to bring the
    // labels, arrows and previews up to date. Setting the same tab again is therefore not a wasted
    // call.
    tab_ = tab;
    for (int t = 0; t < TAB_COUNT; ++t) {
        // The chosen tab's button is disabled, so it cannot be tapped again while its page is
        // shown.
        tabs_[t]->setEnabled(t != tab);
        pages_[t]->setVisible(t == tab);
    }
    // A hidden list must not scroll under the visible page. The cannon view is not switched here,
    // as its own touches stay off.
    itemView_->setTouchEnabled(tab == TAB_ITEMS);
    assaultView_->setTouchEnabled(tab == TAB_ASSAULT);
    emptyItemsL_->setVisible(tab == TAB_ITEMS && itemsEmpty_);
    // The empty flags are set by updateRows, so after a change of the backpack the rows have to be
    // updated before this runs.
    const bool noAssault = tab == TAB_ASSAULT && assaultEmpty_;
    emptyAssaultL_->setVisible(noAssault);
    // The crab button appears only beside the empty assault text, and only when the configuration
    // switches that game on.
    if (crabBtn_) crabBtn_->setVisible(noAssault && SCList::getConfigByName("isOpenCatchCrab")->scValue == "1");
    if (tab == TAB_CANNONS) {
        showCannonArrows();
    } else {
        // Called by hand because changing tabs scrolls nothing, yet the arrows must now follow the
        // other list.
        scrollViewDidScroll(tab == TAB_ITEMS ? itemView_ : assaultView_);
    }
    playShownPreview();
}

// Lets the card of the current page play and pauses the rest. Called after anything that changes
// the page, the tab, the card list or whether the panel is open.
void PlayBackpackPanel::playShownPreview() {
    const bool onPage = active_ && tab_ == TAB_CANNONS && pageIndex_ >= 0 && pageIndex_ < cannonCount_;
    // 0 stands for no card: the cannon ids start at 2, so nothing matches it and all the cards are
    // paused.
    const int shown = onPage ? cannonIds_[static_cast<size_t>(pageIndex_)] : 0;
    for (eng::Node* child : getCannonContainer()->getChildren()) {
        auto* card = dynamic_cast<BatteryCellSprite*>(child);
        if (!card) continue;
        const bool play = card->isVisible() && card->getItemId() == shown;
        // A paused card is paused again: a refresh of the list may have restarted its preview.
        if (!play) {
            card->isPlayCannonAnimate(false);
        } else if (!card->isPreviewPlaying()) {
            // Reached only when the preview is not running yet, so a refresh does not start a
            // running one from the beginning.
            card->isPlayCannonAnimate(true);
        }
    }
}

// With three cannons, page 0 shows the right arrow, page 1 both and page 2 the left one. With no
// cannons the right bound is -1, so both stay hidden.
void PlayBackpackPanel::showCannonArrows() {
    leftArrow_->setVisible(pageIndex_ > 0);
    rightArrow_->setVisible(pageIndex_ < cannonCount_ - 1);
}

void PlayBackpackPanel::scrollViewDidScroll(eng::ui::ScrollView* view) {
    const bool items = view == itemView_;
    // The two lists and the cannon pages share one pair of arrows, so a scroll report from a list
    // that is not on show must not change them.
    if (!(items && tab_ == TAB_ITEMS) && !(view == assaultView_ && tab_ == TAB_ASSAULT)) return;
    const int rows = items ? itemRows_ : assaultRows_;
    if (rows < 4) {
        leftArrow_->setVisible(false);
        rightArrow_->setVisible(false);
        return;
    }
    // The offset is 0 at the left end and falls as the content moves left. With a minimum of -300,
    // an offset of 0 shows the right arrow, -100 both and -300 the left one.
    const float x = view->getContentOffset().x;
    if (x >= 0) {
        rightArrow_->setVisible(true);
        leftArrow_->setVisible(false);
    } else {
        leftArrow_->setVisible(true);
        rightArrow_->setVisible(x > view->minContainerOffset().x);
    }
}

// Opens the cannon tab at the card of that item, or at the first card when the item has none. The
// fourth card is page 3, so the content moves left by three card widths, without animation.
void PlayBackpackPanel::showCannonItemById(int itemId) {
    const auto at = std::find(cannonIds_.begin(), cannonIds_.end(), itemId);
    pageIndex_ = at == cannonIds_.end() ? 0 : static_cast<int>(at - cannonIds_.begin());
    cannonView_->setContentOffset(eng::Vec2(-kCardWidth * static_cast<float>(pageIndex_), 0));
    selectTab(TAB_CANNONS);
}

// Switches between the full backpack and one reduced to the assault list. In the reduced form the
// assault tab moves into the first tab's place, so no hole is left before it.
void PlayBackpackPanel::setGNPBtnAndXHPBtnIsVisible(bool show) {
    tabs_[TAB_CANNONS]->setVisible(show);
    tabs_[TAB_ITEMS]->setVisible(show);
    for (eng::Node* p : plates_) p->setVisible(show);
    buttons_->setVisible(show);
    tabs_[TAB_ASSAULT]->setPosition(show ? kTabX[TAB_ASSAULT] : kTabX[TAB_CANNONS], kTabY);
    if (show) {
        // The loop above has just shown the ticket plate and the menu, so the exchange rules must
        // be applied again or the ticket plate would appear while the exchange is closed.
        applyExchangeVisibility();
    } else {
        selectTab(TAB_ASSAULT);
    }
}

// --- cannon paging ---------------------------------------------------------------------------------

bool PlayBackpackPanel::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!active_) return false;
    swipeStarted_ = false;
    // On the list tabs the touch is still claimed, but no swipe begins: the scroll views move
    // themselves.
    if (tab_ != TAB_CANNONS) return true;
    const eng::Vec2 p = touch->getLocation();
    // A bounding box is given in the parent's coordinates, so the touch is converted into the
    // parent's space, not the view's own.
    if (cannonView_->getBoundingBox().containsPoint(cannonView_->getParent()->convertToNodeSpace(p))) {
        swipeStart_ = p;
        lastInside_ = p;
        swipeStarted_ = true;
    }
    return true;
}

void PlayBackpackPanel::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!swipeStarted_ || tab_ != TAB_CANNONS) return;
    const eng::Vec2 p = touch->getLocation();
    // Outside the view the drag stands still, and lastInside_ keeps the last point that counted.
    if (!cannonView_->getBoundingBox().containsPoint(cannonView_->getParent()->convertToNodeSpace(p))) return;
    lastInside_ = p;
    // The content follows the finger from the resting place of the current page: on page 2, with
    // the finger 50 to the left of its start, the offset is two card widths and 50 more to the
    // left.
    const float x = -(kCardWidth * static_cast<float>(pageIndex_)) - (swipeStart_.x - p.x);
    cannonView_->setContentOffset(eng::Vec2(x, 0));
}

void PlayBackpackPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!swipeStarted_ || tab_ != TAB_CANNONS) return;
    swipeStarted_ = false;
    eng::Vec2 end = touch->getLocation();
    // A finger lifted outside the view counts as lifted where it was last inside, so the decision
    // matches what the drag showed.
    if (!cannonView_->getBoundingBox().containsPoint(cannonView_->getParent()->convertToNodeSpace(end)))
        end = lastInside_;
    const float d = end.x - swipeStart_.x;
    // A swipe to the right goes back a page, one to the left goes on. It moves one page at most,
    // however long it is, and a distance of kSwipe or less leaves the page as it was.
    if (d > kSwipe) pageIndex_ = std::max(0, pageIndex_ - 1);
    // The inner maximum keeps the index at 0 when there are no cards, where the count less one
    // would be -1.
    if (d < -kSwipe) pageIndex_ = std::min(std::max(0, cannonCount_ - 1), pageIndex_ + 1);
    // Done for short swipes too: it glides the content back to the exact place of a page after the
    // free drag.
    cannonView_->setContentOffset(eng::Vec2(-kCardWidth * static_cast<float>(pageIndex_), 0), true);
    showCannonArrows();
    playShownPreview();
}

// --- the lists -------------------------------------------------------------------------------------

void PlayBackpackPanel::updateCannonCards() {
    // The item table is read again because the set of cannon items may differ from the one init
    // saw. Existing cards are used again, and only ids without a card get a new one.
    std::vector<int> ids = {2};
    for (int id = 3; id <= 99 && ItemList::getItemById(id); ++id) {
        if (ItemList::getItemById(id)->ItemType == kOwnedCannonType) ids.push_back(id);
    }
    eng::Node* container = getCannonContainer();
    std::vector<int> shown;
    for (int id : ids) {
        BatteryCellSprite* card = nullptr;
        for (eng::Node* child : container->getChildren()) {
            auto* c = dynamic_cast<BatteryCellSprite*>(child);
            if (c && c->getItemId() == id) card = c;
        }
        if (!card) {
            card = BatteryCellSprite::createCellSpriteById(id, 10);
            if (!card) continue;
            card->setAnchorPoint(eng::Vec2(0, 0));
            container->addChild(card);
        }
        // Reused cards move as well: the position follows the place in the new list, which must
        // agree with the index in cannonIds_.
        card->setPosition(kCardWidth * static_cast<float>(shown.size()), 0);
        // A card hidden by an earlier update is shown again when its item is back in the list.
        card->setVisible(true);
        shown.push_back(id);
    }
    for (eng::Node* child : container->getChildren()) {
        auto* card = dynamic_cast<BatteryCellSprite*>(child);
        if (!card) continue;
        // A card no longer listed is hidden, not removed, so it can be found again by its item id.
        if (std::find(shown.begin(), shown.end(), card->getItemId()) == shown.end()) card->setVisible(false);
        card->updateBatteryCellSprite();
    }
    cannonIds_ = shown;
    cannonCount_ = static_cast<int>(shown.size());
    cannonView_->setInnerContainerSize(
        eng::Size(kCardWidth * static_cast<float>(std::max(1, cannonCount_)), kListArea.height));
    // Keeps the page inside a list that became shorter: page 4 with three cards left becomes page
    // 2.
    pageIndex_ = std::min(pageIndex_, std::max(0, cannonCount_ - 1));
    playShownPreview();
}

void PlayBackpackPanel::updateRows() {
    Player* me = Player::currentPlayer();
    eng::Node* items = getItemContainer();
    eng::Node* assault = getAssaultContainer();
    // The level-gift row is made again from the one entry there is.
    if (eng::Node* gift = items->getChildByTag(kLevelGiftTag)) gift->removeFromParent();
    const bool atTable = activeTable() != nullptr;
    for (const BackpackNews* entry : me->getBackpack()) {
        const int id = entry->item->ItemID;
        const int tag = rowTag(id);
        auto* row = items->getChildByTag<PlayBackpackCellSprite*>(tag);
        // The backpack entry does not say which list its row is in, so both containers are
        // searched before a new row is made.
        if (!row) row = assault->getChildByTag<PlayBackpackCellSprite*>(tag);
        if (row) {
            // An existing row keeps its node; just its count and its table-dependent button are
            // brought up to date.
            row->updateItemCellNumber(entry->num);
            row->setCellUseBtnVisible(atTable);
            continue;
        }
        const int list = listOfType(entry->item->ItemType);
        if (list == 0) continue;
        row = PlayBackpackCellSprite::createCellSprite(entry);
        if (!row) continue;
        row->setTag(tag);
        row->setAnchorPoint(eng::Vec2(0, 0.5f));
        if (list == 2) row->setCellUseBtnVisible(atTable);
        (list == 1 ? items : assault)->addChild(row);
    }
    // Rows of items no longer owned go (the level-gift row was made anew above).
    for (eng::Node* container : {items, assault}) {
        // A copy of the child list, because removeFromParent changes the container's own list
        // during the loop.
        eng::Vector<eng::Node*> rows(container->getChildren());
        for (eng::Node* node : rows) {
            auto* row = dynamic_cast<PlayBackpackCellSprite*>(node);
            if (!row) continue;
            if (container == items && isLevelGift(row->getItemId())) continue;
            if (me->getNumfromBackpackById(row->getItemId()) == 0) row->removeFromParent();
        }
    }
    for (eng::Node* container : {items, assault}) {
        std::vector<eng::Node*> rows(container->getChildren().begin(), container->getChildren().end());
        // Rows stand in order of their tags, whatever order they were added in. Rows tagged 205
        // and 110 become 110 at x 19 and 205 one row width further on.
        std::stable_sort(rows.begin(), rows.end(),
                         [](eng::Node* a, eng::Node* b) { return a->getTag() < b->getTag(); });
        for (size_t k = 0; k < rows.size(); ++k) rows[k]->setPosition(kRowWidth * static_cast<float>(k) + 19, 190);
        eng::ui::ScrollView* view = container == items ? itemView_ : assaultView_;
        view->setInnerContainerSize(eng::Size(kRowWidth * static_cast<float>(rows.size()), kRowView.height));
    }
    // Counted last, after rows were added and removed: scrollViewDidScroll and selectTab take
    // their arrows and empty texts from these values.
    itemRows_ = static_cast<int>(items->getChildrenCount());
    assaultRows_ = static_cast<int>(assault->getChildrenCount());
    itemsEmpty_ = itemRows_ == 0;
    assaultEmpty_ = assaultRows_ == 0;
}

// Brings the whole panel in line with the player's data. The rows come before selectTab, which
// reads the row counts and empty flags that updateRows sets.
void PlayBackpackPanel::updateBackpackSV() {
    Player* me = Player::currentPlayer();
    goldL_->setString(std::to_string(me->getGameGold()));
    diamondL_->setString(std::to_string(me->getDimondNum()));
    ticketL_->setString(std::to_string(me->getJiangquanNum()));
    me->sortItem();
    updateCannonCards();
    updateRows();
    selectTab(tab_);
}

// --- messages --------------------------------------------------------------------------------------

bool PlayBackpackPanel::onMessage(int id, MsgParam& param) {
    using T = PlayBackpackPanel;
    using Route = ScreenRoute<T>;
    // The table is built once and shared by later calls, so its functions capture nothing and are
    // handed the panel as an argument.
    static const Route kRoutes[] = {
        Route::deciding(HallMsg::UseItem,
                        [](T& pack, MsgParam& p) {
                            // While the panel is closed the reply is left alone and reported as
                            // not taken.
                            if (!pack.isActivate()) return false;
                            ScreenReplyKit::answer<T, &T::onItemUsed, &T::hideSpinner>(pack, p);
                            return true;
                        }),
        Route::deciding(HallMsg::BackpackList,
                        [](T& pack, MsgParam& p) {
                            if (!pack.isActivate()) return false;
                            pack.onBackpackList(p);
                            return true;
                        }),
        Route::reply<&T::onEquipReply, &T::refusesEquipReply>(HallMsg::EquipCannonLevel),
        Route::reply<&T::onUpgradeReply, &T::refusesUpgrade>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// The filter for rebuilding the backpack. Only ids 501 to 571 can be turned away, and only at a
// table in a room of type 1. With a room range of 10 to 20, values 10 and 20 are kept and 21 is
// dropped; an id without an item row is dropped too.
bool PlayBackpackPanel::admitsAtTable(uint32_t itemId) {
    if (itemId < 501 || itemId > 571) return true;
    TableScreen* table = activeTable();
    if (!table || table->currentRoomBelongToRoomType() != 1) return true;
    const NewRoomConfig* room = NewRoomList::getConfigByRoomIdOnlineId(table->getRoomType(), 1);
    // Without the room's range nothing tells the cannons apart: they are all kept.
    if (!room || room->CrabCannon.size() < 2) return true;
    const ItemConfig* item = ItemList::getItemById(static_cast<int>(itemId));
    return item && item->CharmValue >= room->CrabCannon[0] && item->CharmValue <= room->CrabCannon[1];
}

void PlayBackpackPanel::onBackpackList(MsgParam& param) {
    // Before the status is looked at, so a refused request does not leave the spinner over the
    // list.
    loadingCL_->deactivate();
    if (param.status != 0) return;
    UICtr* ctr = UICtr::shareUICtr();
    // A reply without content changes neither the player's items nor the rows; it just takes down
    // the shared spinner.
    if (param.payloadLen <= 0) {
        if (LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer()) spinner->deactivate();
        return;
    }
    NetCmd_BackpackListReply reply;
    if (!readMessage(param, reply)) return;
    ctr->rebuildBackpack(reply, [](uint32_t itemId) { return admitsAtTable(itemId); });
    ctr->setIsRecPropMsg(true);
    // The rows are made from the player's backpack, so the refresh has to wait until that has been
    // rebuilt.
    updateBackpackSV();
}

void PlayBackpackPanel::hideSpinner() { loadingCL_->deactivate(); }

void PlayBackpackPanel::onItemUsed(const NetCmd_UseItemReply& used) {
    const int itemId = static_cast<int>(used.itemId);
    // One piece is taken from the local backpack first, so the refresh at the end shows the lower
    // count or removes the row when none are left.
    Player::currentPlayer()->deleteBackpackNewsFromItemsID(itemId, 1);
    if (itemId >= 401 && itemId <= 403) {
        const ItemConfig* chest = ItemList::getItemById(itemId);
        // Both of the first two values are passed to the tip, so a shorter list shows no tip.
        if (chest && chest->AppendageItems.size() >= 2) {
            PlayBackpackTipPanel::activateWithItemIds({chest->AppendageItems[0]}, {chest->AppendageItems[1]}, {});
        }
    }
    updateBackpackSV();
}

// True means that the player has been told here; other statuses are left to the caller.
bool PlayBackpackPanel::refusesEquipReply(uint32_t status) {
    if (status == 9161) {
        TipPanel::showTipPanel("装备等级错误！", nullptr, nullptr, TipPanelType_OK);
        return true;
    }
    return false;
}

// No item id is passed in, so the equipped cannon is taken to be the one on the current page. The
// range check covers an empty card list.
void PlayBackpackPanel::onEquipReply() {
    if (pageIndex_ < 0 || pageIndex_ >= static_cast<int>(cannonIds_.size())) return;
    for (eng::Node* child : getCannonContainer()->getChildren()) {
        auto* card = dynamic_cast<BatteryCellSprite*>(child);
        if (card && card->getItemId() == cannonIds_[static_cast<size_t>(pageIndex_)]) {
            card->showLevelBtnZhuangBeiAnimationByLevel(card->getShowCannonDetailLevel());
        }
    }
}

bool PlayBackpackPanel::refusesUpgrade(uint32_t status) {
    if (status != 9124) return false;
    TipPanel::showTipPanel(kDiamondShortText, UICtr::shareUICtr(), callfuncO_selector(&UICtr::tipDiamondNoEnough),
                           TipPanelType_OKAtOnce);
    return true;
}

void PlayBackpackPanel::onUpgradeReply(const NetCmd_UpgradeCannonReply& up) {
    UICtr* ctr = UICtr::shareUICtr();
    // Comes before the check of the data, so the backpack closes even when the reply is turned
    // down.
    deactivate();
    // Only a cannon item (1..99) at a level of 2..10 has an item code.
    if (up.newLevel < 2 || up.newLevel > 10 || up.itemId < 1 || up.itemId > 99) {
        TipPanel::showTipPanel("升级数据异常！", nullptr, nullptr, TipPanelType_OK);
        return;
    }
    const int itemId = static_cast<int>(up.itemId);
    // Item 5 at level 3 gives 503. Levels stop at 10, so the last two digits hold the level and
    // two cannons cannot share a code.
    upgradedCode_ = itemId * 100 + up.newLevel;
    Player* me = Player::currentPlayer();
    // The subtraction is done in 64 bits and then limited to the int range, so a large cost cannot
    // wrap around.
    me->setDimondNum(saturateToInt(static_cast<int64_t>(me->getDimondNum()) - up.diamondsSpent));
    if (auto* lobby = ctr->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
    if (TableScreen* table = activeTable()) {
        if (CannonSprite* mine = table->getMyCannon()) {
            mine->updateZS(me->getDimondNum());
            // The cannon on the table changes its look only while the player still has time left
            // on that item.
            if (me->getItemTimeFromBackpackById(itemId) > 0)
                mine->cannonSwithInBackpackByItemIdAndLevel(itemId, up.newLevel);
        }
    }
    // A show that is already open is left as it is, not opened a second time.
    if (!ctr->getLayerByKey(UILK_DJUpgradeAnimation)) {
        const int level = up.newLevel;
        ctr->openPanel<UpgradeShowScreen>(UILK_DJUpgradeAnimation,
                                          [itemId, level](UpgradeShowScreen* show) { show->setCannon(itemId, level); });
    }
    UICtr::playEffect("shengji_yinxiao.mp3", false, false);
    // After three seconds closeAnimationLayer ends the show; upgradedCode_ keeps the level for it
    // until then.
    scheduleOnce([this](float dt) { closeAnimationLayer(dt); }, 3.0f, "closeAnimationLayer");
}

void PlayBackpackPanel::closeAnimationLayer(float) {
    UICtr* ctr = UICtr::shareUICtr();
    // The show may have been closed during those three seconds; then there is nothing left to end
    // and no tip appears.
    if (!ctr->isLayerActive(UILK_DJUpgradeAnimation)) return;
    // The show gives way to the upgraded tip of the level the cannon had before.
    if (auto* show = ctr->find<UpgradeShowScreen>(UILK_DJUpgradeAnimation)) {
        // Code 503 becomes 502. The new level is at least 2, so taking one away stays within the
        // same cannon.
        show->closeWithUpgradedTip(upgradedCode_ - 1);
    }
}

// The level travels as a single byte, so it must lie between 0 and 255. A successful answer
// arrives in onEquipReply.
void PlayBackpackPanel::sendZhuangbeiMsgByItemIdAndLevel(int itemId, int level) {
    NetCmd_EquipCannonLevel rec;
    rec.itemId = static_cast<uint32_t>(itemId);
    rec.level = static_cast<uint8_t>(level);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}

// Shown while an item is being used; hideSpinner or the next backpack list takes it down.
void PlayBackpackPanel::setLoadingCLActive() { loadingCL_->activateWithTip("使用中..."); }

// --- buttons ---------------------------------------------------------------------------------------

void PlayBackpackPanel::topUpTouched(bool diamonds) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // The backpack closes first, so the tip that follows does not come up over an open panel.
    afterScale();
    UICtr* ctr = UICtr::shareUICtr();
    if (diamonds) {
        ctr->tipDiamondNoEnough(nullptr);
    } else {
        ctr->tipGoldNoEnough(nullptr);
    }
}

void PlayBackpackPanel::exchangeTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    afterScale();
    UICtr::shareUICtr()->openPanel(UILK_DuihuanLayer);
}

void PlayBackpackPanel::crabTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    afterScale();
    UICtr* ctr = UICtr::shareUICtr();
    TableScreen* table = activeTable();
    if (!table) {
        // The lobby's quick start takes the player to a table, which then opens the crab game.
        ctr->setIsGoGameByBackpack(true);
        if (auto* lobby = ctr->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->quickStartGame();
        return;
    }
    // At a table no quick start is needed: the crab game opens over the current one, for its room
    // type.
    CrabScreen::openOverTable(table->getRoomType());
}
