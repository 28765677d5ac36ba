/*
 * Looks up the table, the lobby and the own cannon through UICtr at each call and keeps no
 * pointer, so a screen that is absent is skipped. The cannon lookup and the diamond refresh both
 * rest on the check that the table is active.
 */
#include "rewards/CannonPanelSteps.h"

#include <string>

#include "data/Player.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/COnlineServer.h"
#include "net/msg/HallMsgs.h"
#include "shell/LobbyScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace CannonPanelSteps {

GameFishingLayer* activeTable() {
    auto* table = dynamic_cast<GameFishingLayer*>(UICtr::shareUICtr()->getLayerByKey(UILK_GameFishingLayer));
    return table && table->isActivate() ? table : nullptr;
}

CannonSprite* ownCannon() {
    GameFishingLayer* table = activeTable();
    return table ? table->getMyCannon() : nullptr;
}

void openBackpackAndAskList() {
    UICtr::shareUICtr()->openPanel(UILK_PlayBackpackPanel);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_BackpackList());
}

void showDiamondShortTip() {
    const std::string text = UICtr::getMLWById(6018);
    UICtr* ctr = UICtr::shareUICtr();
    TipPanel::showTipPanel(text.c_str(), ctr, callfuncO_selector(&UICtr::tipDiamondNoEnough), TipPanelType_OKAtOnce);
}

// The cannon label takes the count held by Player, so a new diamond count must be stored there
// before this is called.
void refreshDiamondCounters() {
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* lobby = dynamic_cast<LobbyScreen*>(ctr->getLayerByKey(UILK_ChooseRoomLayer))) lobby->updateView();
    if (CannonSprite* mine = ownCannon()) mine->updateZS(Player::currentPlayer()->getDimondNum());
}

} // namespace CannonPanelSteps
