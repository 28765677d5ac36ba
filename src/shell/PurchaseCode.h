#pragma once
// The number handed to a store purchase: which channel the client came from, how it pays, on
// which screen the purchase started and what it buys, one group of decimal places each.
class LayerRegistry;

class PurchaseCode {
public:
    // client number * 1000000 + pay-mode number * 10000 + position number * 100 + item number.
    static int code(int channelId, const char* payMode, const char* itemId, int position);
    // 2 for the pay mode "GPPAY", 0 for any other.
    static int payModeNumber(const char* payMode);
    // Where the purchase starts, read from the screens open in `layers`.
    static int position(const LayerRegistry& layers);
};
