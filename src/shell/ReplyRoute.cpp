/*
 * Shows the fallback box for refusals that no owner step answered.
 */
#include "shell/ReplyRoute.h"

#include "shell/TipPanel.h"

void ScreenReplyKit::showRefusal(uint32_t status) {
    TipPanel::showTPWithErrNo(static_cast<int>(status), nullptr, nullptr, TipPanelType_OK);
}
