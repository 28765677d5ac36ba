#include "account/RealNameAuthentication.h"

#include "engine/scene/Node.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

RealNameAuthentication* RealNameAuthentication::create() { return eng::createNode<RealNameAuthentication>(); }

bool RealNameAuthentication::init() { return BaseTouchPanel::init(); }

void RealNameAuthentication::deactivate() {
    const bool wasOpen = isActivate();
    BaseTouchPanel::deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    // As with the message box of the chain: only a form closed over the open lobby hands it on,
    // not one closed with everything on the way back to the title.
    if (!wasOpen || !ctr->isLayerActive(UILK_ChooseRoomLayer)) return;
    std::string due = ctr->getIsPanelAppear();
    if (due.size() > 5) due[5] = '0';
    ctr->setIsPanelAppear(due);
    ctr->openPanelFromPriority();
}
