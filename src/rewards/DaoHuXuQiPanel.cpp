#include "rewards/DaoHuXuQiPanel.h"

#include "engine/scene/Node.h"

DaoHuXuQiPanel* DaoHuXuQiPanel::createDaoHuXuQiPanelWith(int itemCode) {
    return eng::createNode<DaoHuXuQiPanel>(itemCode);
}

bool DaoHuXuQiPanel::init(int itemCode) {
    if (!BaseTouchPanel::init()) return false;
    itemCode_ = itemCode;
    return true;
}
