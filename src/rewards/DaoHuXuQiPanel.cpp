#include "rewards/DaoHuXuQiPanel.h"

#include "engine/scene/Node.h"

DaoHuXuQiPanel* DaoHuXuQiPanel::createDaoHuXuQiPanelWith(int itemCode) {
    return eng::createNode<DaoHuXuQiPanel>(itemCode);
}

DaoHuXuQiPanel* DaoHuXuQiPanel::create() { return createDaoHuXuQiPanelWith(0); }

bool DaoHuXuQiPanel::init(int itemCode) {
    if (!BaseTouchPanel::init()) return false;
    setItemCode(itemCode);
    return true;
}
