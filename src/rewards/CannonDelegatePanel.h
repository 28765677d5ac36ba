#pragma once
// What the renewal and upgrade panels of the special cannons share: their base (a hall delegate
// while open that closes with a quick shrink and ignores touches outside), where they find the
// open fishing table, the way back to the backpack, the boxes of a refused request and the
// refresh of the diamond counters after the hall server charged diamonds.
#include <cstdint>

#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

class CannonSprite;
class TableScreen;

class CannonDelegatePanel : public BaseTouchPanel, public CDrenakServerDelg {
public:
    // Joins the hall session's delegates, then opens.
    void activate() override;
    // Once per opening: out of the layer map and the delegates, then a shrink to 0.01 in 0.1 s
    // and afterScale.
    void deactivate() override;
    // A touch outside never closes the panel.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

protected:
    explicit CannonDelegatePanel(int key) : key_(key) {}

private:
    int key_;
    bool closing_ = false;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
};

namespace CannonPanelSteps {
// The fishing table when it is registered and open, else null.
TableScreen* activeTable();
// The local seat's cannon at the open table, else null.
CannonSprite* ownCannon();
// Opens the backpack (made when absent) and asks the hall server for the item list.
void openBackpackAndAskList();
// The box of language text 6018 whose OK opens the shop on its diamond page.
void showDiamondShortTip();
// The box of language text 6015: too few fragments.
void showFragmentsShortTip();
// A reply refused by the hall: the status `shortage` shows its own box, any other non-zero status
// the generic one. True for a refusal.
bool showRefusal(uint32_t status, uint32_t shortage, void (*shortageBox)());
// The lobby's counters and, at the open table, the own seat's diamond label.
void refreshDiamondCounters();
} // namespace CannonPanelSteps
