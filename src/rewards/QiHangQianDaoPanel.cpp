#include "rewards/QiHangQianDaoPanel.h"

#include "engine/base/Ref.h"
#include "shell/UICtr.h"

QiHangQianDaoPanel* QiHangQianDaoPanel::create() { return eng::createNode<QiHangQianDaoPanel>(); }

bool QiHangQianDaoPanel::init() { return BaseTouchPanel::init(); }

void QiHangQianDaoPanel::afterScale() {
    // The panel may go with its parent: keep it until the chain has moved on.
    eng::RefPtr<QiHangQianDaoPanel> keep(this);
    BaseTouchPanel::afterScale();
    UICtr::shareUICtr()->openPanelFromPriority();
}
