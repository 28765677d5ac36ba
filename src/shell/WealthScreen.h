#pragma once
// A screen that shows the player's gold or diamonds on its own and is told when a reward shown
// elsewhere (the lobby's opened gift boxes) changed them: the fishing table (layer key 5) shows
// them on its own seat's cannon, the crab game (key 73) its diamonds.
class WealthScreen {
public:
    // Shows the player model's gold and diamonds again.
    virtual void showPlayerWealth() = 0;

protected:
    ~WealthScreen() = default;
};
