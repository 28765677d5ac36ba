#pragma once
// The match hall (layer key 511).

class MatchHallScreen {
public:
    // Shows the hall's page `page` with the match kind `kind` selected.
    virtual void showCurrentNode(int page, int kind) = 0;

protected:
    ~MatchHallScreen() = default;
};
