#include "social/SendGift.h"

#include "net/msg/RewardMsgs.h"

SendGift* SendGift::create() { return eng::createNode<SendGift>(); }

bool SendGift::init() { return BaseTouchPanel::init(); }

void SendGift::refreshLayer(const Rece_GetShareState* state) {
    if (!state) return;
    for (int i = 0; i < 3; ++i) counters_[i] = state->counters[i];
}
