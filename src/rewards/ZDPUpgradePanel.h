#pragma once
// The bomb cannon made from fragments (layer key 80): the fragments held and missing beside the
// bomb cannon, and a button that turns them in (44115). On success the backpack opens on the bomb
// cannon with a fresh item list. A message delegate of the hall session while open that consumes
// only 44115; a touch outside never closes it.
#include "rewards/CannonDelegatePanel.h"

namespace eng {
class Label;
}

class ZDPUpgradePanel : public CannonDelegatePanel {
public:
    ZDPUpgradePanel();
    static constexpr int kFragmentItem = 411;
    static constexpr int kBombCannonItem = 13;
    static constexpr int kBombCannonCode = 1301;

    // The bomb cannon's panel (the layer registry builds it so).
    static ZDPUpgradePanel* create() { return createZDPUpgradePanelWith(kBombCannonCode); }
    // Null unless the cannon-upgrade table has rows for the code and the code + 1 and the item
    // table has the item.
    static ZDPUpgradePanel* createZDPUpgradePanelWith(int itemCode);
    using BaseTouchPanel::init;
    bool initZDPUpgradePanelWith(int itemCode);
    bool init(int itemCode) { return initZDPUpgradePanelWith(itemCode); }

    bool onMessage(int id, MsgParam& param) override;

    void upgradeBtnTouched(eng::Ref* sender);
    void closeBtnTouched(eng::Ref* sender);

    int getItemCode() const { return itemCode_; }
    eng::Label* getOwnedL() const { return ownedL_; }
    eng::Label* getMissingL() const { return missingL_; }
    const char* typeName() const override { return "ZDPUpgradePanel"; }

private:
    void onBombReply(MsgParam& param);
    static int fragmentsNeeded();

    int itemCode_ = 0;
    eng::Label* ownedL_ = nullptr;
    eng::Label* missingL_ = nullptr;
};
