#pragma once
// The renewal panel of an expired timed cannon (layer key 27). Its code is the cannon's item id
// times 100 plus the level in use. Opened with activate() once added to the scene.
#include "shell/BaseTouchPanel.h"
#include "shell/ScreenInterfaces.h"

class DaoHuXuQiPanel : public BaseTouchPanel, public RenewalScreen {
public:
    static DaoHuXuQiPanel* createDaoHuXuQiPanelWith(int itemCode);
    // The panel before it is told the cannon (the layer registry builds it so).
    static DaoHuXuQiPanel* create();
    using BaseTouchPanel::init;
    bool init(int itemCode);
    void setItemCode(int itemCode) override { itemCode_ = itemCode; }

    int getItemCode() const { return itemCode_; }
    const char* typeName() const override { return "DaoHuXuQiPanel"; }

private:
    int itemCode_ = 0;
};
