#include "account/RealNameAuthentication.h"

#include "account/AccountForm.h"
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
    AccountKit::clearDueDigit(5);
}
