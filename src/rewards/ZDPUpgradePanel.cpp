/*
 * Shows what a bomb cannon costs in fragments against what the player holds, and sends the
 * exchange request. The init method checks the tables, builds the layout and writes both counts
 * into labels once. The upgrade button compares the current holding with the price again before it
 * sends anything, and the panel then stays open until an answer comes through onMessage to
 * onBombReply. A successful answer closes it and hands over to the backpack.
 */
#include "rewards/ZDPUpgradePanel.h"

#include <string>

#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "rewards/CannonDelegatePanel.h"
#include "shell/BackpackScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {
const eng::Size kShow(1080, 720);
const eng::Size kFrame(700, 435);
const eng::Color4B kOutline(9, 0, 70, 255);
} // namespace

ZDPUpgradePanel::ZDPUpgradePanel() : CannonDelegatePanel(UILK_ZDPUpgradePanel) {}

ZDPUpgradePanel* ZDPUpgradePanel::createZDPUpgradePanelWith(int itemCode) {
    return eng::createNode<ZDPUpgradePanel>(itemCode);
}

// The price is kept in the CharmValue column of the fragment item's own row, so changing that row
// changes both the missing count and the button's check. Without the row the price counts as 0.
int ZDPUpgradePanel::fragmentsNeeded() {
    const ItemConfig* fragments = ItemList::getItemById(kFragmentItem);
    return fragments ? fragments->CharmValue : 0;
}

bool ZDPUpgradePanel::initZDPUpgradePanelWith(int itemCode) {
    // The table checks come first, so an unknown code fails before the base panel is set up. Code
    // 1301 needs upgrade rows 1301 and 1302 and item 1301 / 100 = 13. The rest of the method can
    // then rely on the code being known.
    if (!CannonUpgradeList::getCannonById(itemCode) || !CannonUpgradeList::getCannonById(itemCode + 1) ||
        !ItemList::getItemById(itemCode / 100) || !BaseTouchPanel::init()) {
        return false;
    }
    itemCode_ = itemCode;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    eng::Node* frame = ScreenArt::nine("backp_tishi.png", eng::Rect(25, 72, 115, 50), kFrame);
    frame->setPosition(kShow.width / 2, kShow.height / 2);
    getContentNode()->addChild(frame);
    eng::Label* title = ScreenArt::ttf(UICtr::getMLWById(6013), 30);
    title->enableOutline(kOutline, 2);
    title->setPosition(kFrame.width / 2 - 5, 390);
    frame->addChild(title);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    frame->addChild(menu, 3);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref* s) { closeBtnTouched(s); })) {
        close->setName("close");
        close->setPosition(663, 404);
        menu->addChild(close);
    }
    const std::string buttonText = UICtr::getMLWById(6014);
    if (auto* up = MyMenuItemSprite::createByType(MMIS_LARGE_RED, buttonText.c_str(), nullptr,
                                                  [this](eng::Ref* s) { upgradeBtnTouched(s); })) {
        up->setName("upgrade");
        up->setPosition(kFrame.width / 2 - 5, 40);
        menu->addChild(up);
    }
    eng::Sprite* plate = ScreenArt::sprite("back_itD.png");
    plate->setPosition(kFrame.width / 4, kFrame.height / 2);
    frame->addChild(plate);
    const eng::Size p = plate->getContentSize();
    eng::Sprite* bomb = ScreenArt::sprite("zdp_pg_w_0.png");
    bomb->setScale(0.95f);
    bomb->setPosition(p.width / 2, p.height / 2 + 10);
    plate->addChild(bomb);
    eng::Sprite* corner = ScreenArt::sprite("suipian.png");
    corner->setAnchorPoint(eng::Vec2(1, 1));
    corner->setPosition(p.width, p.height);
    plate->addChild(corner);

    // A snapshot taken while the panel is built; nothing in this class rewrites the two labels
    // afterwards.
    const int owned = Player::currentPlayer()->getNumfromBackpackById(kFragmentItem);
    const int missing = owned > 99 ? 0 : fragmentsNeeded() - owned;
    // Both captions share one line, 35 units below the plate's lower edge, and start from a point
    // a quarter of the way across the plate. With a plate 100 wide, x0 is 175 - 50 + 25 = 150, so
    // the held count at dx 70 begins at 220 and the missing count at dx 445 begins at 595.
    const float x0 = plate->getPositionX() - p.width / 2 + p.width / 4;
    const float y = plate->getPositionY() - p.height / 2 - 35;
    auto text = [&](const std::string& s, float dx, bool yellow, bool leftAnchored) {
        eng::Label* l = ScreenArt::ttf(s, 28);
        l->enableOutline(kOutline, 2);
        if (yellow) l->setColor(eng::Color3B(255, 255, 0));
        // Numbers are anchored at their left edge, so extra digits grow away from the icon instead
        // of over it.
        if (leftAnchored) l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(x0 + dx, y);
        frame->addChild(l);
        return l;
    };
    auto icon = [&](float dx) {
        eng::Sprite* s = ScreenArt::sprite("suipian.png");
        s->setScale(0.5f);
        s->setPosition(x0 + dx, y);
        frame->addChild(s);
    };
    text(UICtr::getMLWById(6016), 13, false, false);
    icon(40);
    ownedL_ = text(std::to_string(owned), 70, true, true);
    text(UICtr::getMLWById(6017), 380, false, false);
    icon(427);
    missingL_ = text(std::to_string(missing), 445, true, true);

    eng::Sprite* cannon = ScreenArt::sprite("zhadanpao.png");
    cannon->setScale(1.1f);
    cannon->setPosition(3 * kFrame.width / 4, kFrame.height / 2);
    frame->addChild(cannon);
    eng::Sprite* arrow = ScreenArt::sprite("back_tishiJt.png");
    arrow->setPosition(kFrame.width / 2 - 5, kFrame.height / 2);
    frame->addChild(arrow);
    return true;
}

void ZDPUpgradePanel::upgradeBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // The holding is read anew here, not taken from the label, because it may have changed since
    // the panel was built. Too few fragments end in a tip and no request; holding exactly the
    // price is enough.
    if (Player::currentPlayer()->getNumfromBackpackById(kFragmentItem) < fragmentsNeeded()) {
        CannonPanelSteps::showFragmentsShortTip();
        return;
    }
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_BombCannonUpgrade());
}

void ZDPUpgradePanel::closeBtnTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

bool ZDPUpgradePanel::onMessage(int id, MsgParam& param) {
    using Route = MessageRoute<ZDPUpgradePanel>;
    static const Route kRoutes[] = {
        {HallMsg::BombCannonUpgrade, &ZDPUpgradePanel::onBombReply},
    };
    return routeMessage(*this, kRoutes, id, param);
}

void ZDPUpgradePanel::onBombReply(MsgParam& param) {
    // Status 9174 is paired with the same tip as the local check, so a shortage looks alike
    // whichever side finds it. A true result means the refusal has been dealt with, and the panel
    // stays open.
    if (CannonPanelSteps::showRefusal(param.status, 9174, &CannonPanelSteps::showFragmentsShortTip)) return;
    setVisible(false);
    CannonPanelSteps::refreshDiamondCounters();
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    // The backpack is opened before the list is requested, so the screen is already there when the
    // answer arrives. The request goes out even if no screen came back.
    if (auto* pack = ctr->openPanel<BackpackScreen>(UILK_PlayBackpackPanel)) pack->showCannonItemById(kBombCannonItem);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_BackpackList());
}
