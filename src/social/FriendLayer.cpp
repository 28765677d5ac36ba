#include "social/FriendLayer.h"

#include "shell/LobbyScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

FriendLayer* FriendLayer::create() { return eng::createNode<FriendLayer>(); }

bool FriendLayer::init() { return BaseTouchPanel::init(); }

void FriendLayer::updateApplyCount(int count) {
    applyCount_ = count;
    if (auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateFriendApplyNum(count);
}
