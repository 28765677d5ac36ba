#include "social/PlayerInfoPanel_2.h"

#include "shell/PlayerHeadItem.h"

PlayerInfoPanel_2* PlayerInfoPanel_2::create() { return eng::createNode<PlayerInfoPanel_2>(); }

bool PlayerInfoPanel_2::init() { return BaseTouchPanel::init(); }

void PlayerInfoPanel_2::activateWithPlayer(Player* player) {
    setShownPlayer(player);
    activate();
}

void PlayerInfoPanel_2::OnBHICompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response || !player_) return;
    PlayerHeadItem::keepDownloadedPicture(response, player_->getUserId(), true);
}
