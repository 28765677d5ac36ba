/*
 * Shows the blackjack rooms as cards in a menu and, on a touch, leaves the online server for the
 * login server with the chosen room noted in chooseType_. init builds the background, the close
 * button and up to four cards. blackjack_ is added in activate and removed in afterScale, which
 * also takes the panel out of the controller's layer map.
 */
#include "minigames/station/BJChooseRoomPanel.h"

#include <string>

#include "engine/base/Ref.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "minigames/station/BJRoomSprite.h"
#include "net/CLoginServer.h"
#include "net/COnlineServer.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(815, 480);
// One place for each room type 1..4, 197 apart, read as type - 1. A fifth room would need a fifth
// place here before the loop in init could go further.
const eng::Vec2 kRoomAt[] = {{112, 185}, {309, 185}, {506, 185}, {703, 185}};

} // namespace

BJChooseRoomPanel* BJChooseRoomPanel::create() { return eng::createNode<BJChooseRoomPanel>(); }

bool BJChooseRoomPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    // Room 1 counts as chosen until a card is touched.
    chooseType_ = 1;
    // The texture is loaded before the nine-slice that uses it is made; the red frame below keeps
    // the same order.
    UICtr::shareUICtr()->loadSingleTexture("s9_bjPanelBg.png");
    eng::Scale9Sprite* bg = ScreenArt::nine("s9_bjPanelBg.png", eng::Rect(85, 85, 70, 190), eng::Size(815, 375));
    bg->setAnchorPoint(eng::Vec2(0.5f, 0));
    bg->setPosition(kShow.width / 2, 0);
    contentNode_->addChild(bg);
    eng::Sprite* icon = ScreenArt::sprite("bjIconInTP.png");
    icon->setPosition(kShow.width / 2, 392);
    contentNode_->addChild(icon);

    eng::Menu* menu = eng::Menu::create();
    // With the menu at the origin, the positions of its items are plain coordinates of
    // contentNode_.
    menu->setPosition(0, 0);
    contentNode_->addChild(menu, 2);
    auto* close = eng::MenuItemSprite::create(ScreenArt::sprite("sg_closeBtn_n.png"),
                                              ScreenArt::sprite("sg_closeBtn_s.png"), [this](eng::Ref*) {
                                                  UICtr::playEffect("close_wnd.mp3", false, false);
                                                  deactivate();
                                              });
    close->setName("bjRoomsClose");
    close->setPosition(810, 370);
    menu->addChild(close);

    UICtr::shareUICtr()->loadSingleTexture("s9_redFrame.png");
    for (int type = 1; type <= 4; ++type) {
        // Two sprites of the same room are needed because the menu item holds one for each state,
        // and only the pressed one gets the red frame.
        BJRoomSprite* normal = BJRoomSprite::createWithInfo(type);
        BJRoomSprite* pressed = BJRoomSprite::createWithInfo(type);
        if (!normal || !pressed) {
            // The other cards are expected; without the first there is no room to offer.
            if (type == 1) return false;
            continue;
        }
        eng::Scale9Sprite* frame = ScreenArt::nine("s9_redFrame.png", eng::Rect(25, 25, 58, 48), eng::Size(215, 340));
        frame->setPosition(ScreenArt::middleOf(pressed));
        pressed->addChild(frame, -1);
        auto* item = eng::MenuItemSprite::create(normal, pressed, [this, type](eng::Ref*) { roomTouched(type); });
        item->setName("bjRoom" + std::to_string(type));
        // The place goes by type and not by a running count, so a missing card leaves a gap:
        // without room 3 nothing stands at x 506 and room 4 stays at 703.
        item->setPosition(kRoomAt[type - 1]);
        menu->addChild(item);
    }
    return true;
}

void BJChooseRoomPanel::activate() {
    // Pairs with the remove in afterScale; a change to one needs the same change to the other.
    blackjack_.add();
    BaseTouchPanel::activate();
}

void BJChooseRoomPanel::deactivate() { BaseTouchPanel::deactivate(); }

void BJChooseRoomPanel::afterScale() {
    // Done here and not in deactivate, so blackjack_ stays added while the panel is still closing.
    blackjack_.remove();
    // The map's reference may be the last one: the panel stays alive until its closing is done.
    eng::RefPtr<BJChooseRoomPanel> keep(this);
    UICtr* ctr = UICtr::shareUICtr();
    // The key may by now belong to another panel, and that one must stay in the map.
    if (ctr->getLayerByKey(UILK_BJChooseRoomPanel) == this) ctr->deleteLayerFromMapByKey(UILK_BJChooseRoomPanel);
    BaseTouchPanel::afterScale();
}

bool BJChooseRoomPanel::onMessage(int, MsgParam&) { return false; }

void BJChooseRoomPanel::roomTouched(int roomType) {
    UICtr::playEffectAtWritePath("bj_click_button.mp3", false, false);
    // The choice is stored before the connections change, so it is already in place when the login
    // server answers. The online connection is closed first, then the login connection is opened.
    chooseType_ = roomType;
    COnlineServer::sharedOnlineServer()->closeConnect();
    CLoginServer::sharedLoginServer()->connectToLoginServer();
}
