// The new-player pack: the offer with its four item slots and cannon, or the daily collection.
#include "rewards/QzlbPanel.h"

#include <string>
#include <vector>

#include "data/NewbieGiftCfg.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/msg/RewardMsgs.h"
#include "shell/CannonPreview.h"
#include "shell/ScreenArt.h"
#include "shell/ShopScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(1080, 720);
constexpr int kCannons[5] = {3, 5, 7, 8, 9};
const eng::Color4B kOutline(153, 0, 0, 255);

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '#')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

template <class T>
T at(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T();
}

} // namespace

int QzlbPanel::giftIndexOf(int giftId) { return giftId >= 956 && giftId <= 960 ? giftId - 955 : 3; }

QzlbPanel* QzlbPanel::create() { return eng::createNode<QzlbPanel>(); }

bool QzlbPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    return true;
}

void QzlbPanel::setOffer(int mode, int giftId, int days) {
    mode_ = mode == 1 ? 1 : 0;
    index_ = giftIndexOf(giftId);
    days_ = days;
    eng::Node* content = getContentNode();
    content->removeAllChildren();
    daysL_ = nullptr;
    const NewbieGiftCfg* row = NewbieGift::getNBGiftById(index_);
    hasRow_ = row != nullptr;
    if (!row) return;
    eng::Sprite* bg = ScreenArt::sprite("hpyl_bg.png");
    bg->setScale(2);
    bg->setPosition(kShow.width / 2, kShow.height / 2 - 40);
    content->addChild(bg);
    eng::Sprite* title = ScreenArt::sprite("qzlb_title_content.png");
    title->setPosition(kShow.width / 2, kShow.height - 30);
    content->addChild(title);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 2);
    auto* close = eng::MenuItemSprite::create(ScreenArt::sprite("wy_clostBtn_n.png"),
                                              ScreenArt::sprite("wy_clostBtn_s.png"),
                                              [this](eng::Ref*) { closeTouched(); });
    close->setName("CloseBtn");
    close->setPosition(1020, 620);
    menu->addChild(close);
    auto* action = eng::MenuItemSprite::create(ScreenArt::sprite("wy_blueBtn_n.png"),
                                               ScreenArt::sprite("wy_blueBtn_s.png"),
                                               [this](eng::Ref*) { actionTouched(); });
    action->setName("qzlbAction");
    action->setPosition(mode_ == 0 ? eng::Vec2(830, 100) : eng::Vec2(kShow.width / 2, 100));
    menu->addChild(action);
    eng::Label* actionL = ScreenArt::ttf(UICtr::getMLWById(mode_ == 0 ? 6007 : 6006), 33);
    actionL->enableOutline(kOutline, 2);
    actionL->setPosition(ScreenArt::middleOf(action));
    action->addChild(actionL);
    const float y = mode_ == 0 ? 220.f : 410.f;
    for (size_t i = 0; i < 4; ++i) {
        eng::Sprite* slot = ScreenArt::sprite("qzlb_gift_down_bg.png");
        const float w = slot->getContentSize().width;
        slot->setPosition(195 + static_cast<float>(i) * (w + 20), y);
        content->addChild(slot);
        const std::string text = mode_ == 0 ? at(row->ItemDescs, i) : at(split(at(row->ItemUpDesc, 0)), i);
        if (mode_ == 0) {
            eng::Sprite* pic = ScreenArt::sprite(at(row->ItemDownPics, i).c_str());
            pic->setScale(0.85f);
            pic->setPosition(ScreenArt::middleOf(slot) + eng::Vec2(0, 23));
            slot->addChild(pic);
        }
        eng::Label* l = ScreenArt::ttf(text, 28);
        l->enableOutline(kOutline, 2);
        l->setPosition(ScreenArt::middleOf(slot) - eng::Vec2(0, 46));
        slot->addChild(l);
    }
    if (mode_ == 0) {
        if (eng::Node* cannon = CannonPreview::create(kCannons[index_ - 1], 10)) {
            cannon->setPosition(305, 370);
            content->addChild(cannon, 3);
        }
        float x = 125;
        const std::vector<std::string> segments = split(row->CannonDesc);
        for (size_t i = 0; i < segments.size(); ++i) {
            eng::Label* l = ScreenArt::ttf(segments[i], 28);
            l->enableOutline(kOutline, 2);
            if (i % 2 == 1) l->setColor(eng::Color3B(255, 255, 0));
            l->setAnchorPoint(eng::Vec2(0, 0.5f));
            l->setPosition(x, 330);
            content->addChild(l);
            x += l->getContentSize().width;
        }
    } else {
        daysL_ = ScreenArt::ttf(std::to_string(days_) + ";<", 47);
        daysL_->setName("qzlbDays");
        daysL_->setPosition(kShow.width / 2 - 102, kShow.height - 73);
        content->addChild(daysL_);
    }
}

void QzlbPanel::activate() {
    closing_ = false;
    hallMessages_.add();
    BaseTouchPanel::activate();
    // A pack the new-player gift table does not know has nothing to show.
    if (!hasRow_) deactivate();
}

void QzlbPanel::deactivate() {
    if (closing_) return;
    closing_ = true;
    hallMessages_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getLayerByKey(UILK_QzlbPanel) == this) ctr->deleteLayerFromMapByKey(UILK_QzlbPanel);
    BaseTouchPanel::deactivate();
}

void QzlbPanel::afterScale() {
    eng::RefPtr<QzlbPanel> keep(this);
    hallMessages_.remove();
    BaseTouchPanel::afterScale();
}

void QzlbPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

void QzlbPanel::actionTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    if (mode_ == 0) {
        if (index_ < 1 || index_ > 5) {
            TipPanel::showTipPanel(UICtr::getMLWById(499).c_str(), nullptr, nullptr, TipPanelType_OK);
            return;
        }
        if (auto* shop = UICtr::shareUICtr()->find<ShopScreen>(UILK_ShopPanel))
            shop->buyProduct(std::to_string(105 + index_));
        return;
    }
    NetCmd_NewPlayerGiftOffer collect;
    collect.action = 1;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(collect);
    deactivate();
}

void QzlbPanel::closeTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    // The next panel due after login or after leaving a fishing room.
    UICtr::shareUICtr()->starterOfferDone();
}
