#pragma once
// The steps that the renewal and upgrade panels of the special cannons share: where they find the
// open fishing table, the way back to the backpack, the diamond shortage box and the refresh of
// the diamond counters after the hall server charged diamonds.
class CannonSprite;
class GameFishingLayer;

namespace CannonPanelSteps {
// The fishing table when it is registered and open, else null.
GameFishingLayer* activeTable();
// The local seat's cannon at the open table, else null.
CannonSprite* ownCannon();
// Opens the backpack (made when absent) and asks the hall server for the item list.
void openBackpackAndAskList();
// The box of language text 6018 whose OK opens the shop on its diamond page.
void showDiamondShortTip();
// The lobby's counters and, at the open table, the own seat's diamond label.
void refreshDiamondCounters();
} // namespace CannonPanelSteps
