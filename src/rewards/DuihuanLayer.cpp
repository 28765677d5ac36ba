// The exchange shop: which prizes it shows, its cells, the tap on a prize and its two messages.
#include "rewards/DuihuanLayer.h"

#include <string>

#include "data/ExchangeConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "rewards/DHJLPanel.h"
#include "rewards/DJXQLayer.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Lays the exchangeable prizes out in a strip that scrolls sideways and turns a tap on one into an
// order form, if the player has enough tickets. The strip is built once in init from the ticket
// count of that moment; activate then joins the hall's messages and asks for the backpack list,
// whose answer refreshes the ticket count and its label. Cells do not handle touches themselves:
// the layer tells a tap from a drag, finds the cell under the finger and calls it. Leaving the
// hall's messages waits for afterScale.
const eng::Size kShow(1080, 660);
constexpr float kCellStep = 293;
constexpr float kViewWidth = 880;
constexpr float kListHeight = 341;
constexpr float kMoveDistance = 5;
constexpr int kTicketItem = 101;

} // namespace

// --- a cell ------------------------------------------------------------------------------------------

DuihuanCell* DuihuanCell::createDHCellWithExchangItemID(int exchangeId) {
    return eng::createNode<DuihuanCell>(exchangeId);
}

// Fails when the table has no such row or the plate picture is missing, and sets exchangeId_ only
// after both are known to be there.
bool DuihuanCell::initDHCellWithExchangItemID(int exchangeId) {
    const ExchangeConfig* row = ExchangeList::getExchangeById(exchangeId);
    if (!row || !initWithSpriteFrameName("shangcheng_celld2.png")) return false;
    exchangeId_ = exchangeId;
    setName("prize" + std::to_string(exchangeId));
    const eng::Size s = getContentSize();
    // The prize picture is looked for as a local file under the writable path. An empty name or an
    // absent file gives the default picture at once; a file that is there but cannot be loaded
    // yields null and falls back to the same default below.
    const bool local = !row->ResName.empty() && UICtr::isLocalHaveFile(row->ResName.c_str());
    eng::Sprite* picture = local ? eng::Sprite::create(eng::FileUtils::getInstance()->getWritablePath() + row->ResName)
                                 : ScreenArt::sprite("duihuanMoRen.png");
    if (!picture) picture = ScreenArt::sprite("duihuanMoRen.png");
    picture->setPosition(s.width / 2, s.height / 2 + 44);
    addChild(picture, 3);
    // These three prizes get a ticket picture at depth 1, behind the prize picture at depth 3. The
    // prize picture moves 30 right and 32 down (44 to 12) so that the ticket shows behind it.
    if (exchangeId == 10 || exchangeId == 30 || exchangeId == 50) {
        eng::Sprite* ticket = ScreenArt::sprite("jiangquanItemIcon.png");
        ticket->setPosition(s.width / 2, s.height / 2 + 44);
        addChild(ticket, 1);
        picture->setPosition(s.width / 2 + 30, s.height / 2 + 12);
    }
    eng::Label* name = ScreenArt::ttf(row->ExchangItemName, 26);
    name->enableOutline(eng::Color4B(5, 99, 173, 255), 2);
    name->setPosition(s.width / 2, 70);
    addChild(name);
    eng::Sprite* icon = ScreenArt::sprite("jiangquanFishIcon.png");
    icon->setScale(0.4f);
    const float iconW = icon->getContentSize().width * 0.4f;
    eng::Label* price = ScreenArt::ttf(std::to_string(row->NeedPrizeNum), 26);
    price->setName("price");
    price->setColor(eng::Color3B(255, 255, 0));
    price->enableOutline(eng::Color4B(0, 38, 61, 255), 2);
    // Icon and number are centred as a pair: the number moves right by half the icon's width, and
    // the icon ends 3 left of it. With an icon 40 wide and a number 60 wide, the number covers -10
    // to 50 around the middle and the icon -53 to -13.
    price->setPosition(s.width / 2 + iconW / 2, 33);
    addChild(price);
    icon->setAnchorPoint(eng::Vec2(1, 0.5f));
    icon->setPosition(price->getPositionX() - price->getContentSize().width / 2 - 3, 33);
    addChild(icon);
    return true;
}

// The row is looked up again by id, and tickets equal to the price are enough. Too few end in a
// tip, with the shop left as it was.
void DuihuanCell::beTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const ExchangeConfig* row = ExchangeList::getExchangeById(exchangeId_);
    if (!row) return;
    if (Player::currentPlayer()->getJiangquanNum() < row->NeedPrizeNum) {
        TipPanel::showTipPanel(DuihuanLayer::kShortText, nullptr, nullptr, TipPanelType_OK);
        return;
    }
    DJXQLayer* form = DJXQLayer::createDJXQLayerWithItemId(exchangeId_);
    if (!form) return;
    UICtr* ctr = UICtr::shareUICtr();
    ctr->getUIScene()->addChild(form, SceneZ::kPanel);
    form->activate();
    // The shop is hidden, not closed, once the form is open: it remains registered and keeps its
    // cells and scroll position.
    if (ctr->isLayerActive(UILK_DuihuanLayer)) ctr->getLayerByKey(UILK_DuihuanLayer)->setVisible(false);
}

// --- the shop ---------------------------------------------------------------------------------------

DuihuanLayer* DuihuanLayer::create() { return eng::createNode<DuihuanLayer>(); }

// Picks the rows to show and orders them in two groups: those with a positive PosID first, then
// the rest, each group in table order. PosID only chooses the group; its size does not sort.
std::vector<const ExchangeConfig*> DuihuanLayer::shownRows(int tickets) {
    const int threshold = SCList::getNumberByName("exchangeItemShowByJQNum");
    std::vector<const ExchangeConfig*> first;
    std::vector<const ExchangeConfig*> last;
    for (const ExchangeConfig* row : *ExchangeList::getInstance()) {
        // A row without a positive price is never shown, whatever its type.
        if (row->NeedPrizeNum <= 0) continue;
        // Type 2 rows depend on their ForSale mark alone; other types appear once the player's
        // tickets reach the configured threshold. With a threshold of 100, a player with 99
        // tickets sees only type 2 rows, and one with 100 sees the others as well.
        const bool shown = row->ExchangItemType == 2 ? row->ForSale == 1 : tickets >= threshold;
        if (!shown) continue;
        (row->PosID > 0 ? first : last).push_back(row);
    }
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

bool DuihuanLayer::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    eng::Node* content = getContentNode();
    const eng::Vec2 centre(kShow.width / 2, kShow.height / 2);
    eng::Sprite* bg = ScreenArt::sprite("backp_bg.png");
    bg->setPosition(centre);
    content->addChild(bg);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 3);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr, [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        })) {
        close->setName("shopClose");
        close->setPosition(1011, 573);
        menu->addChild(close);
    }
    if (auto* records = MyMenuItemSprite::createByType(MMIS_LARGE_GREEN, nullptr, nullptr,
                                                       [this](eng::Ref*) { recordsTouched(); })) {
        records->setName("recordsBtn");
        records->setPosition(kShow.width - 177, 100);
        eng::Label* l = ScreenArt::ttf("兑换记录", 30);
        l->enableOutline(eng::Color4B(25, 89, 0, 255), 2);
        l->setPosition(95, 40);
        records->addChild(l);
        menu->addChild(records);
    }

    frame_ = ScreenArt::nine("s9_qingseBg.png", eng::Rect(10, 10, 70, 63), eng::Size(901, kListHeight));
    frame_->setPosition(centre.x - 5, centre.y + 15);
    content->addChild(frame_);
    const std::vector<const ExchangeConfig*> rows = shownRows(Player::currentPlayer()->getJiangquanNum());
    // Up to three cells fit the window (3 x 293 = 879), so the strip is then just the window's 880
    // and has nothing to scroll. Four rows make it 4 x 293 = 1172.
    const float width = rows.size() <= 3 ? kViewWidth : kCellStep * static_cast<float>(rows.size());
    container_ = eng::Node::create();
    container_->setContentSize(eng::Size(width, kListHeight));
    scroll_ = eng::ui::ScrollView::create(eng::Size(kViewWidth, kListHeight), container_);
    scroll_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    scroll_->setAnchorPoint(eng::Vec2(0, 0));
    scroll_->setPosition(10, 0);
    frame_->addChild(scroll_, 2);
    scroll_->setContentOffset(eng::Vec2(0, 0));
    for (size_t i = 0; i < rows.size(); ++i) {
        DuihuanCell* cell = DuihuanCell::createDHCellWithExchangItemID(rows[i]->ExchangItemID);
        // Without the cell picture no cell can be made: that prize is left out.
        if (!cell) continue;
        // The place comes from the row's index, not from the number of cells made, so the others
        // keep their positions when one is left out. The centres are 146, 439, 732 and so on, half
        // a step into each 293.
        cell->setPosition(kCellStep * static_cast<float>(i) + 146, 170);
        container_->addChild(cell);
        cells_.push_back(cell);
    }
    arrows_ = ExchangeList::getInstance()->size() > 3;
    if (arrows_) {
        const eng::Size fs = frame_->getContentSize();
        eng::Sprite* right = ScreenArt::sprite("backp_jiantou.png");
        right->setPosition(fs.width, fs.height / 2);
        frame_->addChild(right, 4);
        eng::Sprite* left = ScreenArt::sprite("backp_jiantou.png");
        left->setFlippedX(true);
        left->setPosition(0, fs.height / 2);
        frame_->addChild(left, 4);
    }

    eng::Sprite* plate = ScreenArt::sprite("backp_jbd.png");
    plate->setPosition(210, 110);
    content->addChild(plate);
    // The text is a placeholder: activate writes the real count before the panel is shown.
    ticketL_ = ScreenArt::label("123", 30);
    ticketL_->setName("ticketL");
    ticketL_->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    ticketL_->setAnchorPoint(eng::Vec2(1, 0.5f));
    ticketL_->setPosition(plate->getContentSize().width - 10, plate->getContentSize().height / 2);
    plate->addChild(ticketL_);
    eng::Sprite* icon = ScreenArt::sprite("jiangquanFishIcon.png");
    icon->setScale(0.6f);
    icon->setPosition(0, plate->getContentSize().height / 2);
    plate->addChild(icon);
    eng::Sprite* title = ScreenArt::sprite("font_duihuan.png");
    title->setPosition(160, 595);
    content->addChild(title);
    eng::Label* hint = ScreenArt::label("除“深海狂鲨”之外的捕鱼场都能获得奖券。\n越高级的捕鱼场，掉落奖券的数量越多！",
                                        25);
    hint->setPosition(bg->getContentSize().width * 0.5f + 20, 85);
    bg->addChild(hint);
    return true;
}

// The label first shows the count already known locally. The delegate is added before the request
// goes out, so the layer is listening by the time the list comes back.
void DuihuanLayer::activate() {
    updateDJNumL();
    hall_.add();
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_BackpackList());
    BaseTouchPanel::activate();
}

// Undoes what activate set up. The key is cleared only if it still belongs to this layer, so a
// shop registered later is not dropped from the map.
void DuihuanLayer::afterScale() {
    hall_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getLayerByKey(UILK_DuihuanLayer) == this) ctr->deleteLayerFromMapByKey(UILK_DuihuanLayer);
    BaseTouchPanel::afterScale();
}

void DuihuanLayer::updateDJNumL() { ticketL_->setString(std::to_string(Player::currentPlayer()->getJiangquanNum())); }

void DuihuanLayer::recordsTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    DHJLPanel::openRecords();
}

// --- touches: a tap on a cell inside the window; a drag selects nothing -------------------------------

bool DuihuanLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    moved_ = false;
    if (!isActivate()) return false;
    // The start is kept in the scroll view's space, which stays still while the container slides.
    // Measured in the container, a drag would seem hardly to move, because the content follows the
    // finger.
    touchBegin_ = scroll_->convertToNodeSpace(touch->getLocation());
    return true;
}

void DuihuanLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isVisible() || !scroll_) return;
    // Up to 5 units of travel still count as a tap, which allows for an unsteady finger. The
    // distance is taken from the starting point, not from the previous move.
    moved_ = scroll_->convertToNodeSpace(touch->getLocation()).distance(touchBegin_) > kMoveDistance;
}

void DuihuanLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (moved_) {
        moved_ = false;
        return;
    }
    // Cells are children of the container, so the point is converted to its space, which already
    // takes the scrolling into account.
    const eng::Vec2 p = container_->convertToNodeSpace(touch->getLocation());
    // Runs over a copy of the list, so that a change to cells_ while a cell handles its tap cannot
    // upset the loop.
    for (DuihuanCell* cell : std::vector<DuihuanCell*>(cells_)) {
        if (!cell->getBoundingBox().containsPoint(p)) continue;
        const float x = cell->getPositionX() + container_->getPositionX();
        // x is the cell's centre as seen in the window and must lie between 0 and 830; otherwise
        // the tap is dropped. Unscrolled, the third cell at 732 answers and the fourth at 1025
        // does not. Scrolled by -293, the fourth stands at 732 and answers, while the first is at
        // -147 and is out.
        if (x < 0 || x > kViewWidth - 50) break;
        cell->beTouched();
    }
}

// --- messages -----------------------------------------------------------------------------------------

bool DuihuanLayer::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<DuihuanLayer>;
    static const Route kRoutes[] = {
        Route::reply<&DuihuanLayer::onStock>(HallMsg::ExchangeStock),
        Route::deciding(HallMsg::BackpackList, &DuihuanLayer::onBackpack),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// The shop shows no stock counts: a good 44062 changes nothing (a refusal shows its code).
void DuihuanLayer::onStock() {}

bool DuihuanLayer::onBackpack(MsgParam& param) {
    if (param.status != 0) return true;
    // A good status without a payload carries no list: the loading circle is taken down and the
    // count stays as it was.
    if (param.payloadLen <= 0) {
        UICtr::shareUICtr()->getLoadingCircleLayer()->deactivate();
        return true;
    }
    NetCmd_BackpackListReply reply;
    if (readMessage(param, reply)) {
        for (const NetCmd_BackpackListReply::Item& item : reply.items) {
            // The first entry for the ticket item sets the count and ends the search. If the list
            // has no such entry, or the message cannot be read, the old count stays and the label
            // is simply written again.
            if (item.itemId != kTicketItem) continue;
            Player::currentPlayer()->setJiangquanNum(item.count);
            break;
        }
    }
    updateDJNumL();
    return true;
}
