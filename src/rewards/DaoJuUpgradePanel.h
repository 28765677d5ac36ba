#pragma once
// The upgrade of a special cannon for diamonds: the upgrade panel (layer key 31) shows the cannon
// at its level and the next with the price; on the hall server's consent the level-up show
// (key 33) runs for 3 s and gives way to the upgraded tip, whose closing leads back to the
// backpack with a fresh item list. The panel's code is the item id times 100 plus the level it has.
//
// The panel is a message delegate of the hall session while open and consumes only 44086; a
// backpack opened before it stands earlier in the list and answers the reply itself with the
// same show. A touch outside never closes the panel.
#include "rewards/CannonDelegatePanel.h"
#include "shell/BaseTouchPanel.h"
#include "shell/UpgradeScreen.h"
#include "shell/UpgradeShowScreen.h"

namespace eng {
class Label;
class Sprite;
}

class DaoJuUpgradePanel : public CannonDelegatePanel, public UpgradeScreen {
public:
    DaoJuUpgradePanel();
    // The panel before it is told the cannon (the layer registry builds it so).
    static DaoJuUpgradePanel* create();
    // Null unless the cannon-upgrade table has rows for the code and the code + 1 and the item
    // table has the item.
    static DaoJuUpgradePanel* createDaoJuUpgradePanelWith(int itemCode);
    using BaseTouchPanel::init;
    bool initDaoJuUpgradePanelWith(int itemCode);
    bool init(int itemCode) { return initDaoJuUpgradePanelWith(itemCode); }
    // Builds the panel's window for the code; a code without its rows leaves it empty and its
    // upgrade button does nothing.
    void setItemCode(int itemCode) override;

    // A panel told a code without its rows does not open: it leaves the map and the scene.
    void activate() override;
    bool onMessage(int id, MsgParam& param) override;

    void upgradeBtnTouched(eng::Ref* sender);
    void closeBtnTouched(eng::Ref* sender);
    // 3 s after a successful upgrade: the show gives way to the upgraded tip; the panel closes.
    void closeAnimationLayer(float dt);

    int getItemCode() const { return itemCode_; }
    int getCost() const { return cost_; }
    bool hasCannon() const { return window_ != nullptr; }
    const char* typeName() const override { return "DaoJuUpgradePanel"; }

private:
    void onUpgradeReply(MsgParam& param);

    int itemCode_ = 0;
    int cost_ = 0;
    eng::Node* window_ = nullptr;
};

// The level-up show: the cannon at its new level under three fireworks that burst in turn.
class DJUpgradeAnimation : public BaseTouchPanel, public UpgradeShowScreen {
public:
    static DJUpgradeAnimation* create();
    // Always made; empty when the item is unknown or the level is beyond its cannon's last.
    static DJUpgradeAnimation* creatDJUpgradeAnimationWith(int itemId, int level);
    using BaseTouchPanel::init;
    bool initDJUpgradeAnimationWith(int itemId, int level);
    bool init(int itemId, int level);

    void setCannon(int itemId, int level) override;
    void closeWithUpgradedTip(int itemCodeBefore) override;
    void deactivate() override;

    eng::Node* getPreview() const { return preview_; }
    eng::Sprite* getFirework(int i) const { return i >= 0 && i < 3 ? fireworks_[i] : nullptr; }
    const char* typeName() const override { return "DJUpgradeAnimation"; }

private:
    void clearShow();
    void burst(int i);

    eng::Node* preview_ = nullptr;
    eng::Sprite* fireworks_[3] = {};
    int delays_[3] = {};
};

// The tip after an upgrade: "您的 <old> 已升级为 <new>" with both levels' cannons. Its closing
// opens the backpack and asks for the item list.
class DJUpSucceedTipPanel : public BaseTouchPanel {
public:
    // Null unless the cannon-upgrade table has rows for the code (the level before) and code + 1
    // and the item table has the item.
    static DJUpSucceedTipPanel* creatDJUpSucceedTipPanelWith(int itemCode);
    using BaseTouchPanel::init;
    bool initDJUpSucceedTipPanelWith(int itemCode);
    bool init(int itemCode) { return initDJUpSucceedTipPanelWith(itemCode); }

    void activate() override;
    void deactivate() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    int getItemCode() const { return itemCode_; }
    const char* typeName() const override { return "DJUpSucceedTipPanel"; }

private:
    int itemCode_ = 0;
    eng::Node* frame_ = nullptr;
};
