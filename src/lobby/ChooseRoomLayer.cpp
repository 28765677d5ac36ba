#include "lobby/ChooseRoomLayer.h"

#include <string>

#include "data/Player.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "lobby/RoomSprite.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

ChooseRoomLayer* ChooseRoomLayer::create() { return eng::createNode<ChooseRoomLayer>(); }

bool ChooseRoomLayer::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size size = UICtr::shareUICtr()->getMyScreenSize();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setContentSize(size);
    setPosition(win.width / 2, win.height / 2);
    for (int i = 0; i < 5; ++i) {
        rooms_[i] = RoomSprite::create();
        rooms_[i]->setPosition(size.width * (i + 1) / 6, size.height / 2);
        addChild(rooms_[i]);
    }
    return true;
}

void ChooseRoomLayer::activate() {
    active_ = true;
    setVisible(true);
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getIsLeaveFishGameRoom()) {
        ctr->setIsLeaveRoomPanelAppear(Player::currentPlayer()->getIsHaoPing() == 0 ? "01" : "00");
        ctr->leaveGameAppearPanel();
    }
    if (auto* loading = dynamic_cast<LoadingToGameLayer*>(ctr->getLayerByKey(UILK_LoadingToGameLayer))) {
        loading->startLoadResInGame();
    }
    eng::log("ChooseRoomLayer: the lobby is open");
}

void ChooseRoomLayer::deactivate() {
    active_ = false;
    setVisible(false);
}

void ChooseRoomLayer::updateHeadItem() {}

std::string ChooseRoomLayer::describe() const { return active_ ? "open" : "closed"; }
