#pragma once
// The match screens with the player's bar of trophies (layer keys 510 and 511).

class MatchBarScreen {
public:
    virtual void updateBarView() = 0;

protected:
    ~MatchBarScreen() = default;
};
