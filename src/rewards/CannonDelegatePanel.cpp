/*
 * Runs the shared closing of the cannon panels and the steps they take around a hall request.
 * activate re-arms closing_ and joins the hall delegates; deactivate undoes both registrations at
 * once and leaves the rest to afterScale when the shrink ends. The helpers look screens up by
 * layer key on each call and keep no pointers.
 */
#include "rewards/CannonDelegatePanel.h"

#include <string>

#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "fishing/cannon/CannonSprite.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "shell/LobbyScreen.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

void CannonDelegatePanel::activate() {
    closing_ = false;
    hallMessages_.add();
    BaseTouchPanel::activate();
}

void CannonDelegatePanel::deactivate() {
    // closing_ stays set until the next activate, so a second tap during the shrink starts nothing
    // twice.
    if (closing_) return;
    closing_ = true;
    UICtr* ctr = UICtr::shareUICtr();
    // Held while the map lets go of it: the scene may be all that keeps it afterwards.
    eng::RefPtr<CannonDelegatePanel> keep(this);
    // The key may already belong to another panel, whose entry must stay.
    if (ctr->getLayerByKey(key_) == this) ctr->deleteLayerFromMapByKey(key_);
    hallMessages_.remove();
    getContentNode()->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.01f),
                                                      eng::CallFunc::create([this] { afterScale(); }), nullptr));
}

void CannonDelegatePanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

namespace CannonPanelSteps {

TableScreen* activeTable() {
    auto* table = UICtr::shareUICtr()->find<TableScreen>(UILK_GameFishingLayer);
    // A table that is registered but not active counts as none, so callers need only a null test.
    return table && table->isActivate() ? table : nullptr;
}

CannonSprite* ownCannon() {
    TableScreen* table = activeTable();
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

void showFragmentsShortTip() {
    const std::string text = UICtr::getMLWById(6015);
    TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK);
}

bool showRefusal(uint32_t status, uint32_t shortage, void (*shortageBox)()) {
    // Zero means accepted: no box is shown and the caller carries on with the reply.
    if (status == 0) return false;
    if (status == shortage) {
        shortageBox();
    } else {
        TipPanel::showTPWithErrNo(static_cast<int>(status), nullptr, nullptr, TipPanelType_OK);
    }
    return true;
}

void refreshDiamondCounters() {
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* lobby = ctr->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
    // The label takes the count held by the player now, so store the new balance before calling
    // this.
    if (CannonSprite* mine = ownCannon()) mine->updateZS(Player::currentPlayer()->getDimondNum());
}

} // namespace CannonPanelSteps
