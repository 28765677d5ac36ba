// The shop: its pages, lists and counters, its touches, and its handling of the purchase
// replies, the money push and the store's callbacks.
#include "shop/ShopPanel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/CUtility.h"
#include "data/CommodityConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/VipLevelConfig.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/GiftPackScreen.h"
#include "shell/LobbyScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/ItemInSale.h"
#include "shop/ItemMIInGL.h"
#include "shop/PlayBackpackSprite.h"
#include "shop/PlayBackpackTipPanel.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemChooser.h"

namespace {

constexpr float kTabY = 527;
// Indexed by page, 180 apart. decideRegionTabs also uses the diamond entry as a second place for
// the region gold tab.
constexpr float kTabX[] = {183, 363, 543, 723, 903};
constexpr float kTileY = 190;
constexpr float kTileStep = 290;
// Tile i of a list without ranking stands at 160 + 290 * i, so the seventh is centred at 1900,
// inside the list's width of 2055.
constexpr float kFirstTileX = 160;
const eng::Size kContent(1080, 660);
const eng::Size kFrame(901, 341);
constexpr const char* kDiamondShortText = "亲，你的钻石不足了，是否先去补充一下？";

// The tab pictures, in page order.
const char* const kTabPictures[][2] = {
    {"shangcheng_jbczN.png", "shangcheng_jbczP.png"}, {"shangcheng_zsczN.png", "shangcheng_zsczP.png"},
    {"shangcheng_djgmN.png", "shangcheng_djgmP.png"}, {"yuenan_jbczN.png", "yuenan_jbczP.png"},
    {"yuenan_zsczN.png", "yuenan_zsczP.png"},
};

// What each page shows besides itself: the gold or the diamond counter, the tips row, the
// re-delivery button.
struct PageLook {
    // True shows the gold counter and false the diamond counter, never both, since they share one
    // place.
    bool goldCounter;
    bool tips;
    bool redelivery;
};
// One row per page, in the order of the Page values, as showPage indexes it directly; a new page
// needs its row here and in the tab pictures.
const PageLook kPageLooks[] = {
    {true, true, true}, {false, true, true}, {false, false, false}, {true, true, false}, {false, true, false},
};

std::string writable(const char* name) { return eng::FileUtils::getInstance()->getWritablePath() + name; }

bool isTopUpPage(ShopPanel::Page page) { return page != ShopPanel::PAGE_ITEMS; }

// A row of labels from a "#"-separated text, left to right from `x`; every second piece yellow
// and larger.
void layPieces(eng::Node* row, const std::string& text, float x, float y, float size) {
    // Each label starts where the one before it ends. With x = 325 and pieces 100 and 40 wide, a
    // third piece starts at 465; the second, at 425, is the yellow one.
    std::vector<std::string> pieces;
    UICtr::StringSplit(text.c_str(), '#', pieces);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool odd = i % 2 == 1;
        eng::Label* l = ScreenArt::label(pieces[i], odd ? 30 : size);
        if (odd) l->setTextColor(eng::Color4B(255, 255, 0, 255));
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(x, y);
        row->addChild(l);
        x += l->getContentSize().width;
    }
}

// Builds a plate with its icon and number and hands the number's label back through `label`; the
// label belongs to the plate. Both counters are put at the same spot, which is why showPage shows
// one and hides the other.
eng::Node* counter(const char* icon, eng::Label*& label) {
    eng::Sprite* plate = ScreenArt::sprite("backp_jbd.png");
    eng::Sprite* picture = ScreenArt::sprite(icon);
    picture->setPosition(0, plate->getContentSize().height / 2);
    plate->addChild(picture);
    label = ScreenArt::label("0", 30);
    label->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    label->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(label);
    plate->setPosition(210, 110);
    return plate;
}

// Null when the table screen is not there; callers must check it.
TableScreen* openTable() { return UICtr::shareUICtr()->find<TableScreen>(UILK_GameFishingLayer); }

void showTip(const char* text) { TipPanel::showTipPanel(text, nullptr, nullptr, TipPanelType_OK); }

// The analytics event of a diamond purchase by the screen it is made on.
void reportByScreen(const char* lobby, const char* table, const char* crab, const std::string& name) {
    // The first active screen in the order lobby, table, crab decides the event's text; with none
    // of them active no event is sent.
    UICtr* ctr = UICtr::shareUICtr();
    const char* format = nullptr;
    if (ctr->isLayerActive(UILK_ChooseRoomLayer))
        format = lobby;
    else if (ctr->isLayerActive(UILK_GameFishingLayer))
        format = table;
    else if (ctr->isLayerActive(UILK_CatchCrabLayer))
        format = crab;
    if (format) PlatformAPI::TDSDEvent(std::string(format) + name);
}

} // namespace

ShopPanel* ShopPanel::create() {
    return eng::initNode(new ShopPanel(), [&](ShopPanel* panel) { return panel->init(); });
}

ShopPanel::~ShopPanel() = default;

// Builds the panel from the background up. The tabs, counters, tips row, re-delivery button and
// pages must all exist before showPage, which touches each of them, and the pages before
// updateGoldAndDimondView, which hangs the lists into them. The menu lies above the frame (2 over
// 1) and the spinners above both (3).
bool ShopPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kContent);
    partnerError_.clear();
    tapsAllowed_ = true;
    eng::Node* content = getContentNode();

    eng::Sprite* bg = ScreenArt::sprite("backp_bg.png");
    bg->setPosition(kContent.width / 2, kContent.height / 2);
    content->addChild(bg);
    eng::Sprite* title = ScreenArt::sprite("font_yxsc.png");
    title->setPosition(kContent.width / 2, kContent.height - 40);
    content->addChild(title);

    menu_ = eng::Menu::create();
    menu_->setPosition(0, 0);
    content->addChild(menu_, 2);
    // This button closes at once; the question about an unfinished operation belongs to
    // onBackMenuTouched.
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr, [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        })) {
        close->setName("close");
        close->setPosition(kContent.width - 40, kContent.height - 40);
        menu_->addChild(close);
    }
    for (int page = 0; page < PAGE_COUNT; ++page) {
        const char* normal = kTabPictures[page][0];
        const char* pressed = kTabPictures[page][1];
        // The region pictures are read from the writable folder, the others by their plain names.
        std::string normalPath = page >= PAGE_REGION_GOLD ? writable(normal) : normal;
        std::string pressedPath = page >= PAGE_REGION_GOLD ? writable(pressed) : pressed;
        auto* tab = MyMenuItemSprite::createByType(MMIS_TAB, normalPath.c_str(), pressedPath.c_str(),
                                                   [this, page](eng::Ref*) {
                                                       UICtr::playEffect("open_wnd.mp3", false, false);
                                                       showPage(static_cast<Page>(page));
                                                   });
        // showPage and getShownPage use all the tabs without a null check, so a missing one fails
        // the whole panel.
        if (!tab) return false;
        tab->setPosition(kTabX[page], kTabY);
        menu_->addChild(tab);
        tabs_[page] = tab;
    }
    zzbdBtn_ = MyMenuItemSprite::createByType(MMIS_LARGE_GREEN, "自助补单", nullptr,
                                              [this](eng::Ref* sender) { zzbdButtonTouched(sender); });
    if (!zzbdBtn_) return false;
    zzbdBtn_->setPosition(900, 105);
    menu_->addChild(zzbdBtn_);
    tabs_[PAGE_REGION_GOLD]->setVisible(false);
    tabs_[PAGE_REGION_DIAMOND]->setVisible(false);

    tipsNode_ = eng::Node::create();
    content->addChild(tipsNode_, 1);
    buildTipsRow();
    vipRow_ = eng::Node::create();
    content->addChild(vipRow_, 1);

    frame_ = ScreenArt::nine("s9_qingseBg.png", eng::Rect(10, 10, 70, 63), kFrame);
    frame_->setPosition(kContent.width / 2, kContent.height / 2);
    content->addChild(frame_, 1);

    goldCounter_ = counter("jb.png", goldL_);
    diamondCounter_ = counter("room_zs.png", diamondL_);
    diamondCounter_->setVisible(false);
    content->addChild(goldCounter_, 1);
    content->addChild(diamondCounter_, 1);

    for (int page = 0; page < PAGE_COUNT; ++page) {
        pages_[page] = eng::Node::create();
        pages_[page]->setContentSize(kFrame);
        frame_->addChild(pages_[page]);
    }
    pages_[PAGE_REGION_DIAMOND]->setVisible(false);
    buildItemsPage(kFrame);

    const eng::Color4B dim(0, 0, 0, 125);
    loadingCL_ = LoadingCircleLayer::createWithSize(kContent, dim);
    loadingLayer_ = LoadingCircleLayer::createWithSize(eng::Size(900, 340), dim);
    if (!loadingCL_ || !loadingLayer_) return false;
    for (LoadingCircleLayer* spinner : {loadingCL_, loadingLayer_}) {
        // Both spinners get the same time-out. The anchor point counts for their position only
        // once ignoring it is switched off; without that they would not be centred on the content.
        // They start switched off, and activate or a tap turns them on.
        spinner->setMsgTimeOut(kSpinnerTimeOut);
        spinner->setIgnoreAnchorPointForPosition(false);
        spinner->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        spinner->setPosition(kContent.width / 2, kContent.height / 2);
        content->addChild(spinner, 3);
        spinner->deactivate();
    }
    // The panel is made the delegate of this spinner and not of loadingLayer_.
    loadingCL_->setDelegate(this);

    for (SessionSubscription& session : sessions_) session.add();

    showPage(PAGE_GOLD);
    updateGoldAndDimondView();
    // This looks at the switch alone; decideRegionTabs settles the tabs again at each opening,
    // also by the player's level and region flag.
    if (SCList::getConfigByName("isOpenOtherGM")->scValue == "1") {
        tabs_[PAGE_REGION_GOLD]->setVisible(true);
        tabs_[PAGE_REGION_DIAMOND]->setVisible(true);
        vipRow_->setVisible(false);
    }
    return true;
}

// Adds up to two rows of text from the switches shopTip1 and shopTip2; an empty value leaves its
// row out, and nothing is added while getIsAppInView holds. init calls it once, so later changes
// of the switches do not show.
void ShopPanel::buildTipsRow() {
    if (UICtr::shareUICtr()->getIsAppInView()) return;
    const struct {
        const char* name;
        float y;
    } rows[] = {{"shopTip1", 110}, {"shopTip2", 70}};
    for (const auto& row : rows) {
        const std::string value = SCList::getConfigByName(row.name)->scValue;
        if (!value.empty()) layPieces(tipsNode_, value, 325, row.y, 25);
    }
}

void ShopPanel::buildItemsPage(const eng::Size& frame) {
    eng::Node* page = pages_[PAGE_ITEMS];
    itemsRow_ = eng::Node::create();
    int n = 0;
    // `n` counts the tiles made, not the rows read, so a skipped row leaves no gap between its
    // neighbours.
    for (CommodityConfig* row : *CommodityList::getInstance()) {
        ItemInSale* tile = ItemInSale::createSprite(row);
        if (!tile) continue; // its item is not in the item table
        tile->setPosition(kTileStep * static_cast<float>(n) + 150, 175);
        itemsRow_->addChild(tile);
        ++n;
    }
    // Three tiles give 295 * 3 - 40 = 845. With no tiles the sum would be -40, which max turns
    // into 0.
    itemsRow_->setContentSize(eng::Size(std::max(0.f, 295.f * static_cast<float>(n) - 40), frame.height));
    itemsView_ = eng::ui::ScrollView::create(eng::Size(frame.width - 20, frame.height), itemsRow_);
    itemsView_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    itemsView_->setContentOffset(eng::Vec2(0, 0));
    page->addChild(itemsView_);

    chooser_ = ShopItemChooser::create();
    chooser_->getFontXZFJ()->setString("");
    chooser_->setPosition(590, -55);
    page->addChild(chooser_);
    eng::Menu* buy = eng::Menu::create();
    buy->setPosition(0, 0);
    if (auto* confirm = MyMenuItemSprite::createByType(MMIS_LARGE_RED, "确认购买", nullptr,
                                                       [this](eng::Ref* sender) { buyChosenItem(sender); })) {
        confirm->setName("confirm");
        confirm->setPosition(795, -55);
        buy->addChild(confirm);
    }
    page->addChild(buy);
    const float W = UICtr::shareUICtr()->getMyScreenSize().width;
    eng::Sprite* right = ScreenArt::sprite("backp_jiantou.png");
    // On a screen exactly 1080 wide the arrow stands at 990, on any other 285 from the right edge,
    // for example at 995 when the width is 1280.
    right->setPosition(W == 1080 ? W - 90 : W - 285, 340);
    page->addChild(right);
    eng::Sprite* left = ScreenArt::sprite("backp_jiantou.png");
    left->setFlippedX(true);
    left->setPosition(90, 340);
    page->addChild(left);
}

// Null for the items page, whose tiles lie in itemsRow_ instead, and for a page whose list has not
// been built.
eng::Node* ShopPanel::getTileList(Page page) const { return lists_[page] ? lists_[page]->getContainer() : nullptr; }

eng::ui::ScrollView* ShopPanel::getListView(Page page) const { return lists_[page]; }

// Builds the four top-up lists anew, which is how the tiles take up a changed first-purchase
// status. The scroll places of the gold and diamond lists are read before the old views go and
// given to the new ones; the region lists return to their start. Tile and view pointers taken
// before this call must not be used after it.
void ShopPanel::updateGoldAndDimondView() {
    eng::Vec2 kept[2];
    for (int page : {PAGE_GOLD, PAGE_DIAMOND}) {
        if (lists_[page]) kept[page] = lists_[page]->getContentOffset();
    }
    for (int page : {PAGE_GOLD, PAGE_DIAMOND, PAGE_REGION_GOLD, PAGE_REGION_DIAMOND}) {
        if (lists_[page]) lists_[page]->removeFromParent();
        lists_[page] = nullptr;
    }
    // The places of tiles 1..7 from the switch "shopItemRank": its digits from the left.
    const std::string rank = SCList::getConfigByName("shopItemRank")->scValue;
    const long long order = rank.empty() ? 0 : std::strtoll(rank.c_str(), nullptr, 10);
    // With no ranking a tile keeps its own place. Otherwise its digit is the place, counted from
    // 1: for "2134567" tile 1 is divided by 1000000, reads 2 and stands at 290 * 2 - 130 = 450,
    // while tile 2 reads 1 and stands at 160.
    auto placeOf = [&](int tile) {
        if (rank.empty()) return kFirstTileX + kTileStep * static_cast<float>(tile - 1);
        long long divisor = 1;
        for (int i = tile; i < 7; ++i) divisor *= 10;
        const int digit = static_cast<int>((order / divisor) % 10);
        return kTileStep * static_cast<float>(digit) - 130;
    };
    const struct {
        Page page;
        ShopType type;
        int first;
        bool ranked;
    } lists[] = {{PAGE_GOLD, SHOP_TYPE_GOLD, 1, true},
                 {PAGE_DIAMOND, SHOP_TYPE_DIAMOND, 1, true},
                 {PAGE_REGION_GOLD, SHOP_TYPE_GOLD, 9, false},
                 {PAGE_REGION_DIAMOND, SHOP_TYPE_DIAMOND, 9, false}};
    for (const auto& l : lists) {
        eng::Node* list = eng::Node::create();
        list->setContentSize(eng::Size(2055, 380));
        for (int i = 0; i < 7; ++i) {
            ShopItem* tile = ShopItem::createWithType(l.first + i, l.type);
            // The place depends on the index, so a tile that could not be made leaves its place
            // empty and the others do not move up.
            if (!tile) continue;
            tile->setPosition(l.ranked ? placeOf(i + 1) : kFirstTileX + kTileStep * static_cast<float>(i), kTileY);
            list->addChild(tile);
        }
        eng::ui::ScrollView* view = eng::ui::ScrollView::create(eng::Size(kListViewWidth, 340), list);
        view->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        view->setAnchorPoint(eng::Vec2(0.5f, 0));
        view->setPosition(3, -15);
        // `kept` has entries for the gold and diamond pages alone; the test keeps the region pages
        // from reading past its end.
        view->setContentOffset(l.page <= PAGE_DIAMOND ? kept[l.page] : eng::Vec2(0, 0));
        pages_[l.page]->addChild(view);
        lists_[l.page] = view;
    }
}

// --- opening and closing ---------------------------------------------------------------------------

void ShopPanel::activate() {
    loadingLayer_->activateWithTip("正在加载！");
    // A closing that has not ended yet would hide the shop after it opened.
    getContentNode()->stopAllActions();
    // After this the panel is brought up to date for the opening: counters and VIP row from the
    // player's current data, region tabs from the switches and the current game.
    BaseTouchPanel::activate();
    writeCounters();
    rebuildVipRow();
    decideRegionTabs();
    // A second opening within 0.12 seconds restarts the wait, so that endOfOpening runs once.
    unschedule("endOfOpening");
    scheduleOnce([this](float) { endOfOpening(); }, 0.12f, "endOfOpening");
}

// Asks for the first-purchase status on the session of the current game, or skips it when there is
// no session. Outside the hall the diamond and item tabs go away, which frees the place that
// decideRegionTabs gives to the region gold tab.
void ShopPanel::endOfOpening() {
    UICtr* ctr = UICtr::shareUICtr();
    if (OnlineSession* session = ShopPurchases::sessionOfGame(ctr->getGameId())) {
        session->sendOnlineRecord(NetCmd_FirstPurchaseStatus());
    }
    const bool hall = ctr->getGameId() == GAME_ID_HALL;
    tabs_[PAGE_DIAMOND]->setVisible(hall);
    tabs_[PAGE_ITEMS]->setVisible(hall);
}

void ShopPanel::deactivate() {
    loadingCL_->deactivate();
    // The list spinner of the opening ends with the shop: its time-out would lead to the title.
    loadingLayer_->deactivate();
    // The listener is taken from the dispatcher before the panel gives up its own reference. The
    // test lets deactivate run again without removing it twice.
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    // Cleared at once, while the panel is still visible: onTouchBegan refuses touches during the
    // closing animation.
    active_ = false;
    // A shop closed within 0.12 seconds of opening must not send the status request any more.
    unschedule("endOfOpening");
    // Grows to 1.1 in 0.02 seconds, then shrinks to 0.01 in 0.1; the panel is hidden at the end.
    // The actions run on the content node, where activate can stop them.
    getContentNode()->runAction(eng::Sequence::create(
        eng::EaseInOut::create(
            eng::Sequence::create(eng::ScaleTo::create(0.02f, 1.1f), eng::ScaleTo::create(0.1f, 0.01f), nullptr), 1.0f),
        eng::CallFunc::create([this] { setVisible(false); }), nullptr));
}

// While the purchase spinner turns, leaving needs a confirmation, and the spinner stops so that
// the question can be answered. Agreeing leads to deactivateByTip. The attempt itself is not ended
// here, since neither the buying flag nor purchases_ is touched.
void ShopPanel::onBackMenuTouched() {
    if (loadingCL_->isActivate()) {
        loadingCL_->deactivate();
        TipPanel::showTipPanel("操作尚未结束，是否确定退出商城？", this,
                               callfuncO_selector(&ShopPanel::deactivateByTip), TipPanelType_OKCancel);
        return;
    }
    deactivate();
}

void ShopPanel::deactivateByTip(eng::Ref*) { deactivate(); }

// Copies the figures from the player, so these must be updated first, as onMoneyRefresh does with
// setWealth.
void ShopPanel::writeCounters() {
    Player* me = Player::currentPlayer();
    goldL_->setString(std::to_string(me->getGameGold()));
    diamondL_->setString(std::to_string(me->getDimondNum()));
}

// Empties the row and lays it out again for the player's level. Up to level 2 it shows the
// invitation to VIP2 with the bonus of that level, above it the text of the player's own level;
// from level 1 on a plate with the level stands before the text.
void ShopPanel::rebuildVipRow() {
    vipRow_->removeAllChildren();
    const int level = Player::currentPlayer()->getUserType();
    constexpr float y = 520;
    if (level <= 2) {
        eng::Label* invite = ScreenArt::label("升级到VIP2,充值额外赠送", 22);
        invite->setAnchorPoint(eng::Vec2(0, 0.5f));
        invite->setPosition(670, y);
        vipRow_->addChild(invite);
        if (const VipLevelConfig* two = VipLevelList::getVipLevelConfigById(2)) {
            std::vector<std::string> pieces;
            UICtr::StringSplit(two->Desc4.c_str(), '#', pieces);
            // The bonus is the second piece: "a#30%#b" gives "30%". A text without a separator has
            // no such piece and shows the invitation alone.
            if (pieces.size() >= 2) {
                eng::Label* bonus = ScreenArt::label(pieces[1], 30);
                bonus->setTextColor(eng::Color4B(255, 255, 0, 255));
                bonus->setAnchorPoint(eng::Vec2(0, 0.5f));
                bonus->setPosition(670 + invite->getContentSize().width, y);
                vipRow_->addChild(bonus);
            }
        }
    } else if (const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(level)) {
        layPieces(vipRow_, row->Desc4, 670, y, 22);
    }
    if (level < 1) return;
    const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(level);
    if (!row) return;
    eng::Sprite* plate = ScreenArt::sprite(row->StatusPlate.c_str());
    plate->setName("plate");
    plate->setAnchorPoint(eng::Vec2(0, 0.5f));
    plate->setScale(0.7f);
    plate->setPosition(605, y);
    vipRow_->addChild(plate);
    const eng::Vec2 middle(plate->getContentSize().width / 2, plate->getContentSize().height / 2 + 5);
    static const char* const kHighTiers[] = {"vipLevel_s.png", "vipLevel_ss.png", "vipLevel_sss.png"};
    // Levels 11, 12 and 13 take pictures 0, 1 and 2; other levels are written in digits.
    if (level >= 11 && level <= 13) {
        eng::Sprite* tier = ScreenArt::sprite(kHighTiers[level - 11]);
        tier->setPosition(middle);
        plate->addChild(tier);
    } else {
        eng::Label* digits = eng::Label::createWithCharMap(writable("vipLevel.png"), 24, 35, '0');
        digits->setString(std::to_string(level));
        digits->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        digits->setPosition(middle);
        plate->addChild(digits);
    }
}

// The region tabs need the switch, the minimum level and the player's region flag together. In the
// hall both appear and the VIP row makes way for them; in another game the gold tab alone appears,
// in the diamond tab's place, and the VIP row stays.
void ShopPanel::decideRegionTabs() {
    Player* me = Player::currentPlayer();
    const bool region = SCList::getConfigByName("isOpenOtherGM")->scValue == "1" &&
                        me->getLevel() >= CUtility::parseInt(SCList::getConfigByName("LimitByPlayerLevel")->scValue) &&
                        me->getIsYueNanPlayer();
    // An earlier opening in another game may have moved this tab, so it returns to its own place
    // before the cases are decided.
    tabs_[PAGE_REGION_GOLD]->setPosition(kTabX[PAGE_REGION_GOLD], kTabY);
    if (!region) {
        tabs_[PAGE_REGION_GOLD]->setVisible(false);
        tabs_[PAGE_REGION_DIAMOND]->setVisible(false);
        vipRow_->setVisible(true);
    } else if (UICtr::shareUICtr()->getGameId() == GAME_ID_HALL) {
        tabs_[PAGE_REGION_GOLD]->setVisible(true);
        tabs_[PAGE_REGION_DIAMOND]->setVisible(true);
        vipRow_->setVisible(false);
    } else {
        tabs_[PAGE_REGION_GOLD]->setVisible(true);
        tabs_[PAGE_REGION_GOLD]->setPosition(kTabX[PAGE_DIAMOND], kTabY);
        tabs_[PAGE_REGION_DIAMOND]->setVisible(false);
        vipRow_->setVisible(true);
    }
}

// The shown page is not stored anywhere: its tab is the disabled one, and getShownPage reads it
// back from there. Disabling a tab for another reason would therefore make touches go to the wrong
// page. A disabled tab also cannot be pressed again.
void ShopPanel::showPage(Page page) {
    for (int p = 0; p < PAGE_COUNT; ++p) {
        tabs_[p]->setEnabled(p != page);
        pages_[p]->setVisible(p == page);
    }
    const PageLook& look = kPageLooks[page];
    goldCounter_->setVisible(look.goldCounter);
    diamondCounter_->setVisible(!look.goldCounter);
    tipsNode_->setVisible(look.tips);
    zzbdBtn_->setVisible(look.redelivery);
}

ShopPanel::Page ShopPanel::getShownPage() const {
    for (int p = 0; p < PAGE_COUNT; ++p) {
        if (!tabs_[p]->isEnabled()) return static_cast<Page>(p);
    }
    return PAGE_GOLD;
}

// --- touches ---------------------------------------------------------------------------------------

bool ShopPanel::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!active_) return false;
    tapStart_ = touch->getLocation();
    tapMoved_ = false;
    return true;
}

void ShopPanel::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isVisible() || !tapsAllowed_) return;
    tapMoved_ = touch->getLocation().distance(tapStart_) > kTapDistance;
}

// The touch is converted into the list's own coordinates, so scrolling needs no correction in the
// hit test. The tile's centre must also lie in the view: with the list scrolled by -290, the tile
// at 160 has its centre at -130 and a touch on its visible edge gives null. The right limit is
// kTapMargin short of the view's width.
eng::Node* ShopPanel::tileAt(eng::Node* list, float viewWidth, eng::Touch* touch) const {
    if (!list) return nullptr;
    const eng::Vec2 p = list->convertToNodeSpace(touch->getLocation());
    for (eng::Node* tile : list->getChildren()) {
        if (!tile->getBoundingBox().containsPoint(p)) continue;
        const float c = tile->getPositionX() + list->getPositionX();
        return c >= 0 && c <= viewWidth - kTapMargin ? tile : nullptr;
    }
    return nullptr;
}

void ShopPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Read before tapMoved_ is cleared for the next touch; a drag or a touch during an icon's
    // flight ends here.
    const bool tap = !tapMoved_ && tapsAllowed_;
    tapMoved_ = false;
    if (!tap) return;
    const Page page = getShownPage();
    if (isTopUpPage(page)) {
        // tileAt may give null, which the cast passes on as null, so a touch beside the tiles does
        // nothing.
        if (auto* tile = dynamic_cast<ShopItem*>(tileAt(getTileList(page), kListViewWidth, touch))) {
            tile->beTouched();
            loadingCL_->activateWithTip("正在准备购买...");
        }
        return;
    }
    if (auto* tile = dynamic_cast<ItemInSale*>(tileAt(itemsRow_, itemsView_->getViewSize().width, touch))) {
        onItemTileTouched(tile->getItemId(), tile);
    }
}

// A tap on the item already chosen adds one to its count. Another item first sends a copy of its
// icon flying to the chooser and becomes the choice, with count 1, when it lands.
void ShopPanel::onItemTileTouched(int itemId, eng::Node* tile) {
    if (chooser_->getChooseItemId() == itemId) {
        chooser_->updateChooseItemNum(chooser_->getChooseItemNum() + 1);
        return;
    }
    PlayBackpackSprite* flying = PlayBackpackSprite::createWithItemId(itemId, false, false);
    if (!flying) return;
    // Locked after the icon is known to exist, because setItemToBuy at the end of the flight is
    // what unlocks the taps; locking before the early return would leave them dead.
    tapsAllowed_ = false;
    eng::Node* page = pages_[PAGE_ITEMS];
    // Adds up the tile's place in the row, the row's place in the view, which includes the
    // scrolling, and the view's place on the page, so that the copy starts over the tile.
    flying->setPosition(tile->getPosition() + itemsRow_->getPosition() + itemsView_->getPosition() + eng::Vec2(0, 10));
    page->addChild(flying, 5);
    flying->runAction(eng::Sequence::create(eng::JumpTo::create(0.3f, eng::Vec2(280, -70), 120, 1),
                                            eng::CallFunc::create([this, itemId, flying] {
                                                // The choice is set before the flying node, which
                                                // runs this action, leaves the page.
                                                setItemToBuy(itemId);
                                                flying->removeFromParent();
                                            }),
                                            nullptr));
}

void ShopPanel::setItemToBuy(int itemId) {
    tapsAllowed_ = true;
    chooser_->setDefaultItem(itemId, 1);
}

// Sends the chosen item and count without comparing the price with the player's diamonds; a
// shortage comes back as a status that refusesItemBuy handles.
void ShopPanel::buyChosenItem(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const int itemId = chooser_->getChooseItemId();
    if (itemId == 0) {
        showTip("请选择您要购买的道具");
        return;
    }
    const ItemConfig* item = ItemList::getItemById(itemId);
    reportByScreen("大厅购买", "渔场购买", "悬赏令购买", item ? item->ItemName : std::string());
    COnlineServer::sharedOnlineServer()->sendMsg_BuyItemByDim(itemId, chooser_->getChooseItemNum());
}

void ShopPanel::zzbdButtonTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    if (purchases_.pending().empty()) {
        showTip(kNoPendingText);
        return;
    }
    zzbdBtnTouched();
}

// Gives the live dictionary of the shop's pending purchases, so a caller's changes reach the shop
// and the reference must not outlive the panel. Without a shop it gives a shared empty map,
// cleared on each such call so that nothing written to it earlier remains.
eng::ValueMap& ShopPanel::shareHasBuyDic() {
    static eng::ValueMap none;
    auto* shop = UICtr::shareUICtr()->panelAt<ShopPanel>(UILK_ShopPanel);
    if (!shop) {
        none.clear();
        return none;
    }
    return shop->purchases().pending().dictionary();
}

// --- messages --------------------------------------------------------------------------------------

bool ShopPanel::onMessage(int id, MsgParam& param) {
    using T = ShopPanel;
    using Route = ScreenRoute<T>;
    // Built once for all instances, which is why the handlers get the panel as an argument and
    // capture nothing.
    static const Route kRoutes[] = {
        Route::reply<&T::onItemBought, &T::answerTableItems, &T::refusesItemBuy>(HallMsg::BuyItemByDiamond,
                                                                                 Route::kPassOn),
        Route::deciding(HallMsg::MoneyRefresh, &T::onMoneyRefresh),
        Route::reply<&T::onStoreNotice, &T::refusesPayment>(),
        {HallMsg::PreOrder, [](T& shop, MsgParam& p) { shop.purchases_.onPreOrderReply(p); }},
        Route::reply<&T::onReceipt, &T::refusesPayment>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// The table's item buttons that wait for the answer to their purchase with diamonds.
void ShopPanel::answerTableItems() {
    TableScreen* table = openTable();
    if (!table) return;
    // These buttons may be null or of another class; the cast below turns both cases into null and
    // skips them.
    std::vector<eng::Node*> buttons = {table->getJmzbBtn(), table->getZmzxBtn(), table->getHjhlBtn()};
    if (eng::Menu* column = table->getSsdwMenu()) {
        for (eng::Node* entry : column->getChildren()) buttons.push_back(entry);
    }
    for (eng::Node* b : buttons) {
        if (auto* mi = dynamic_cast<ItemMIInGL*>(b)) mi->onPurchaseAnswered();
    }
}

// Handles status 9124 alone, with a box that leads to UICtr::tipDiamondNoEnough; false leaves any
// other status to the caller.
bool ShopPanel::refusesItemBuy(uint32_t status) {
    if (status != 9124) return false;
    TipPanel::showTipPanel(kDiamondShortText, UICtr::shareUICtr(), callfuncO_selector(&UICtr::tipDiamondNoEnough),
                           TipPanelType_OKAtOnce);
    return true;
}

// Takes the new diamond total from the reply instead of subtracting a price, then puts the item
// into the backpack. Both must happen before the lobby view, the ownership test and the button
// counts below, which depend on the updated player.
void ShopPanel::onItemBought(const NetCmd_BuyItemByDiamondReply& reply) {
    Player* me = Player::currentPlayer();
    const int itemId = static_cast<int>(reply.itemId);
    me->setDimondNum(static_cast<int>(reply.diamonds));
    diamondL_->setString(std::to_string(me->getDimondNum()));
    me->addBackpackNewsToVec(itemId, static_cast<int>(reply.count), 0, 1, 1);
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* lobby = ctr->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
    const ItemConfig* item = ItemList::getItemById(itemId);
    const std::string name = item ? item->ItemName : std::string();

    TableScreen* table = openTable();
    // A bought item is used at once only when it reached the backpack: otherwise the button would
    // buy it again.
    const bool owned = me->getNumfromBackpackById(itemId) > 0;
    if (table) {
        TableItemButton* consumables[] = {table->getJmzbBtn(), table->getZmzxBtn(), table->getHjhlBtn()};
        for (TableItemButton* button : consumables) {
            if (button) button->updateCount();
        }
        // A closed shop means that the item was bought from the table itself, so the matching
        // button uses it at once; with the shop open it just stays in the backpack.
        if (!isActivate() && owned) {
            for (TableItemButton* button : consumables) {
                auto* mi = dynamic_cast<ItemMIInGL*>(button);
                if (mi && mi->getItemId() == itemId) mi->useItem(mi);
            }
        }
        if (itemId == ItemMIInGL::kWarheadItem && table->isActivate()) {
            // Stopped by the day's bullet limit: nothing more of the reply is handled.
            if (!ItemMIInGL::startWarheadShot(*table, itemId, UICtr::getMLWById(8001))) return;
        }
    }
    // The box with the bought item is left out when a table is there and the shop is closed, the
    // case in which a matching button has used it.
    if (!table || isActivate()) {
        PlayBackpackTipPanel::activateWithItemIds({itemId}, {static_cast<int>(reply.count)}, {});
        if (table)
            PlatformAPI::talkingDataStatisticsEvent(name + "来源", "From_chooseRoom", static_cast<int>(reply.count));
    }
    reportByScreen("大厅确认买", "渔场确认买", "悬赏令确认买", name);
}

// A refused store notice or receipt check: the purchase failed.
bool ShopPanel::refusesPayment(uint32_t) {
    // Ends the attempt first, then shows the failure. Returning true tells the route that the
    // refusal has been dealt with, whatever its status.
    getRechargeFeedback(0);
    UICtr::shareUICtr()->TipRechargeFailed(nullptr);
    return true;
}

void ShopPanel::onStoreNotice(const NetCmd_StoreNotice&) {
    getLoadingCL()->getInfoL()->setString("正在连接苹果商店...");
}

void ShopPanel::onReceipt(const NetCmd_VerifyReceiptReply& reply, const MsgParam& param) {
    purchases_.onReceiptReply(reply, param);
}

bool ShopPanel::onMoneyRefresh(MsgParam& param) {
    // An error shows its box once: the push stops here so that no later screen shows it again.
    // refusal by hand: a refusal stops the push, a reading passes it on
    if (param.status != 0) {
        TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
        return true;
    }
    NetCmd_MoneyRefresh money;
    // An unreadable push leaves the player's figures and the counters untouched and is passed on.
    if (!readMessage(param, money)) return false;
    Player::currentPlayer()->setWealth(money.gold, money.rechargeFen, money.diamonds);
    writeCounters();
    return false;
}

// --- the store's callbacks and the timers ------------------------------------------------------------

void ShopPanel::paySuccess() {
    // The work is put off by 0.2 seconds and so runs from the panel's scheduler, not inside the
    // store's callback; payError does the same.
    scheduleOnce([this](float dt) { onBuySuccess(dt); }, 0.2f, "onBuySuccess");
}

void ShopPanel::payError() {
    scheduleOnce([this](float dt) { onBuyFailed(dt); }, 0.2f, "onBuyFailed");
}

void ShopPanel::onQLTMError(const std::string& text) {
    // Kept in the panel because onDelayTip shows it a second later; a further error before then
    // replaces the text.
    partnerError_ = text;
    scheduleOnce([this](float dt) { onDelayTip(dt); }, 1.0f, "onDelayTip");
}

void ShopPanel::receiveGMType(const std::string& payType, const std::string& productId) {
    // Other payment types are ignored. The tiles pass true as the second argument, this path
    // false.
    if (payType == "GP") purchases_.begin(productId, false);
}

// Stops the spinner and nothing more: the buying flag and the attempt stay as they are, unlike
// after a failure.
void ShopPanel::onBuySuccess(float) {
    // The store took the payment; what the player gets waits for the hall server's receipt check.
    loadingCL_->deactivate();
}

void ShopPanel::onBuyFailed(float) {
    UICtr::shareUICtr()->TipRechargeFailed(nullptr);
    getRechargeFeedback(0);
}

void ShopPanel::onDelayTip(float) {
    getRechargeFeedback(0);
    showTip(partnerError_.c_str());
}

// The common end of a purchase attempt, reached from refusals, store errors and the time-out. It
// frees the table's controls if there is a table, stops the spinner, clears the buying flag and
// ends the attempt in purchases_. Leaving out one of these would keep a part of the game waiting
// for a purchase that is over. The float is unused; it is there for timer-style calls, and direct
// callers pass 0.
void ShopPanel::getRechargeFeedback(float) {
    UICtr* ctr = UICtr::shareUICtr();
    if (TableScreen* table = openTable()) {
        if (LoadingCircleLayer* spinner = table->getBcjbLoading()) spinner->deactivate();
        table->updateBcjbBtnVisible();
        table->setIsBcjbing(false);
    }
    loadingCL_->deactivate();
    ctr->setIsBuying(0);
    purchases_.endAttempt();
}

// The gift pack screen has a spinner of its own, which getRechargeFeedback does not know, so it is
// stopped here before the common end.
void ShopPanel::rechargeOverTime(float) {
    if (auto* pack = UICtr::shareUICtr()->find<GiftPackScreen>(UILK_MonthlyGiftPanel)) {
        pack->stopBuyingSpinner();
    }
    getRechargeFeedback(0);
}
