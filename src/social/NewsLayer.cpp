#include "social/NewsLayer.h"

#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

LobbyScreen* lobby() { return UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer); }

} // namespace

NewsLayer* NewsLayer::create() { return eng::createNode<NewsLayer>(); }

bool NewsLayer::init() {
    if (!BaseTouchPanel::init()) return false;
    spinner_ = LoadingCircleLayer::createWithSize(getContentSize(), eng::Color4B(0, 0, 0, 0));
    if (spinner_) {
        addChild(spinner_, 10);
        spinner_->deactivate();
    }
    return true;
}

void NewsLayer::updateNewXTXXNum(int count) {
    if (LobbyScreen* l = lobby()) {
        l->setUndelSysMsgNum(count);
        l->updateNewMsgNum();
    }
}

void NewsLayer::updateNewHYSXNum(int count) {
    if (LobbyScreen* l = lobby()) {
        l->setUndelFriPriMsgNum(count);
        l->updateNewMsgNum();
    }
}
