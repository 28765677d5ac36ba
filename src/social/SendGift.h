#pragma once
// The share and gift-code panel (layer key 77), opened afresh from the lobby's fold-out row. It
// shows the counters of the share state that the lobby hands on.
#include <cstdint>

#include "shell/BaseTouchPanel.h"
#include "shell/ShareScreen.h"

class SendGift : public BaseTouchPanel, public ShareScreen {
public:
    static SendGift* create();
    bool init() override;

    // A null state changes nothing.
    void refreshLayer(const Rece_GetShareState* state) override;
    uint32_t getCounter(int i) const { return i >= 0 && i < 3 ? counters_[i] : 0; }

    const char* typeName() const override { return "SendGift"; }

private:
    uint32_t counters_[3] = {};
};
