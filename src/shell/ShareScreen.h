#pragma once
// The share and gift-code panel (layer key 77): shows the three counters of a share state.

struct Rece_GetShareState;

class ShareScreen {
public:
    virtual void refreshLayer(const Rece_GetShareState* state) = 0;

protected:
    ~ShareScreen() = default;
};
