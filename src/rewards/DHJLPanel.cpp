// The order records: the request, the list built from its reply and the rows.
#include "rewards/DHJLPanel.h"

#include <string>

#include "data/ExchangeConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/ui/ScrollView.h"
#include "net/COnlineServer.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(1080, 660);
constexpr float kRowStep = 50;
constexpr float kListWidth = 810;
constexpr float kListHeight = 370;

// Does nothing when no shop is registered, so the records can also be opened or closed without
// one.
void showShop(bool visible) {
    if (eng::Node* shop = UICtr::shareUICtr()->getLayerByKey(UILK_DuihuanLayer)) shop->setVisible(visible);
}

} // namespace

// --- a row -----------------------------------------------------------------------------------------

const char* DHJLCell::stateText(int state) {
    switch (state) {
    case 0: return "处理中";
    case 1: return "兑换成功";
    case 2: return "兑换失败";
    default: return "";
    }
}

DHJLCell* DHJLCell::createWithDHJLI(const DHJLItem& item) { return eng::createNode<DHJLCell>(item); }

// Fails for an order whose exchange id is not in the exchange list, since the prize name and type
// come from that row. onRecords adds only the cells it gets back non-null.
bool DHJLCell::initWithDHJLI(const DHJLItem& item) {
    const ExchangeConfig* row = ExchangeList::getExchangeById(item.exchangeId);
    if (!row || !eng::Node::init()) return false;
    exchangeId_ = item.exchangeId;
    orderNo_ = item.orderNo;
    setContentSize(eng::Size(750, 45));
    std::string contact = item.contact;
    // A contact of exactly 11 bytes on a type 5 prize, the e-mail kind of the order form, gets
    // dots to show it as shortened: "someone@exa" becomes "someone@exa...". Other lengths and
    // types stand as received.
    if (row->ExchangItemType == 5 && contact.size() == 11) contact += "...";
    // Keeps the first ten characters of the formatted time; substr takes a shorter string whole.
    const std::string date = UICtr::timeToString(static_cast<long>(item.orderTime)).substr(0, 10);
    const struct {
        float x;
        std::string text;
        const char* name;
    } kColumns[] = {{17, std::to_string(item.orderNo), "orderNo"},
                    {180, contact, "contact"},
                    {375, row->ExchangItemName, "prize"},
                    {540, stateText(item.state), "state"},
                    {704, date, "date"}};
    for (const auto& c : kColumns) {
        eng::Label* l = ScreenArt::label(c.text, 26);
        l->setName(c.name);
        l->setPosition(c.x, 22);
        addChild(l);
    }
    eng::Sprite* line = ScreenArt::sprite("dividingLine.png");
    line->setPosition(385, -5);
    addChild(line);
    return true;
}

// --- the panel ------------------------------------------------------------------------------------

DHJLPanel* DHJLPanel::create() { return eng::createNode<DHJLPanel>(); }

// The panel joins the scene and is activated, which adds its hall subscription, before the request
// goes out, so the reply finds a listener. The spinner runs from here until the reply or the close
// stops it.
DHJLPanel* DHJLPanel::openRecords() {
    showShop(false);
    DHJLPanel* panel = create();
    if (!panel) return nullptr;
    UICtr::shareUICtr()->getUIScene()->addChild(panel, SceneZ::kPanel);
    panel->activate();
    panel->spinner_->activate();
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_ExchangeRecords());
    return panel;
}

// Fails without a spinner because openRecords, hideSpinner and afterScale use spinner_ with no
// null test.
bool DHJLPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    const eng::Vec2 centre(kShow.width / 2, kShow.height / 2);
    eng::Sprite* bg = ScreenArt::sprite("backp_bg.png");
    bg->setPosition(centre);
    content->addChild(bg);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 4);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref*) { closeTouched(); })) {
        close->setName("recordsClose");
        close->setPosition(1011, 573);
        menu->addChild(close);
    }
    eng::Sprite* title = ScreenArt::sprite("font_dhjl.png");
    title->setPosition(165, 598);
    content->addChild(title);
    eng::Node* frame = ScreenArt::nine("s9_qingseBg.png", eng::Rect(10, 10, 70, 63), eng::Size(901, 397));
    frame->setPosition(centre.x, centre.y - 27);
    content->addChild(frame);
    const struct {
        const char* text;
        float x;
    } kTitles[] = {{"订单号", 165}, {"手机/QQ号/邮箱", 332}, {"兑换名称", 524}, {"订单状态", 691}, {"下单时间", 858}};
    for (const auto& t : kTitles) {
        eng::Label* l = ScreenArt::ttf(t.text, 25);
        l->enableOutline(eng::Color4B(5, 99, 173, 255), 2);
        l->setPosition(t.x, 520);
        content->addChild(l);
    }
    spinner_ = LoadingCircleLayer::createWithSize(eng::Size(901, 397), eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        // Half the size is taken off the frame's position to cover it from its corner: 540 - 450.5
        // = 89.5 across and 303 - 198.5 = 104.5 up.
        spinner_->setPosition(frame->getPosition().x - 901.f / 2, frame->getPosition().y - 397.f / 2);
        content->addChild(spinner_, 3);
        spinner_->setVisible(false);
    }
    return spinner_ != nullptr;
}

void DHJLPanel::activate() {
    // Cleared before anything else so that the next deactivate is not taken for a repeated one.
    closing_ = false;
    BaseTouchPanel::activate();
    hall_.add();
}

void DHJLPanel::deactivate() {
    // A second call during the 0.1 second shrink returns here, so the closing action and its
    // afterScale are not started twice.
    if (closing_) return;
    closing_ = true;
    // Unsubscribed before the shrink starts, so that a late reply does not rebuild the list in a
    // closing panel.
    hall_.remove();
    getContentNode()->runAction(
        ScreenArt::sequence({eng::ScaleTo::create(0.1f, 0.01f), eng::CallFunc::create([this] { afterScale(); })}));
}

void DHJLPanel::afterScale() {
    spinner_->deactivate();
    BaseTouchPanel::afterScale();
}

void DHJLPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

void DHJLPanel::closeTouched() {
    // Within this class only this path shows the shop again; deactivate by itself leaves it
    // hidden.
    showShop(true);
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

bool DHJLPanel::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<DHJLPanel>;
    static const Route kRoutes[] = {
        Route::reply<&DHJLPanel::onRecords, &DHJLPanel::hideSpinner>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void DHJLPanel::hideSpinner() { spinner_->deactivate(); }

// Builds the list anew from each reply instead of merging, so a repeated reply does not double the
// rows.
void DHJLPanel::onRecords(const NetCmd_ExchangeRecordsReply& reply) {
    if (list_) {
        list_->removeFromParent();
        list_ = nullptr;
        // The container sits inside the removed scroll view, so both pointers are dropped together
        // and getContainer does not hand out a stale node.
        container_ = nullptr;
    }
    // The cells are made before the container because its height depends on how many of them
    // succeeded; a skipped order leaves no gap.
    std::vector<DHJLCell*> rows;
    for (const DHJLItem& item : reply.items) {
        if (DHJLCell* cell = DHJLCell::createWithDHJLI(item)) rows.push_back(cell);
    }
    const float n = static_cast<float>(rows.size());
    container_ = eng::Node::create();
    container_->setContentSize(eng::Size(kListWidth, kRowStep * n + 10));
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setAnchorPoint(eng::Vec2(0.5f, 1));
        // Rows hang by their top edge, the first one highest. With three rows the container is 50
        // * 3 + 10 = 160 high and the tops lie at 168, 118 and 68.
        rows[i]->setPosition(405, kRowStep * (n - static_cast<float>(i)) + 18);
        container_->addChild(rows[i]);
    }
    list_ = eng::ui::ScrollView::create(eng::Size(kListWidth, kListHeight), container_);
    list_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list_->setAnchorPoint(eng::Vec2(0, 0));
    list_->setPosition(kShow.width / 2 - 420, kShow.height / 2 - 215);
    getContentNode()->addChild(list_, 2);
    // Starts the view at the newest end of the layout, the top row: the offset is the view height
    // less the container height. Three rows give 370 - 160 = 210, which lifts a short list to the
    // top edge; twenty give 370 - 1010 = -640.
    list_->setContentOffset(eng::Vec2(0, kListHeight - container_->getContentSize().height));
}
