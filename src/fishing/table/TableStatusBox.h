#pragma once
// The phone-status box at the top centre of the table: the local clock, the battery bar, the
// network icon (Wi-Fi or mobile) and the ping of my last answered shot, with the remaining-shots
// bar of the bullet-limited rooms hanging under it. It keeps the ring of my last shots that the
// ping and the network-quality tip are measured on.
#include <cstdint>

namespace eng {
class Label;
class Node;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
}

// My last shots in turn: bullet id, send time and reply time (milliseconds modulo 1 000 000 000;
// a reply time of 0 means no reply yet). A slot with id and send time 0 is empty.
struct ShotRing {
    static constexpr int kSize = 50;
    unsigned pingBulletIds[kSize] = {};
    int64_t pingSendTimes[kSize] = {};
    int64_t pingReplyTimes[kSize] = {};
};

class TableStatusBox {
public:
    // Builds the box on the table (z-order 8) for a screen of W x H.
    void build(eng::Node* table, float W, float H);

    // The clock "hh:mm" of the local time.
    void showClock();
    // The battery bar from the platform's charge level (kept when the device does not tell).
    void showBattery();
    // Wi-Fi shows the Wi-Fi icon, any other network the mobile icon.
    void showNetwork();
    // The remaining-shots bar: the count and its share of the day's maximum.
    void showRemainingShots(int count, int maximum);
    void showRemainingShotsBar(bool shown);

    // Enters a shot in slot `slot` of the ring.
    void recordShot(int slot, unsigned bulletId, int64_t sendTime);
    // The reply to my shot: the first slot holding its bullet id gives the ping shown in the box;
    // the first reply marks the slot, a second one frees it.
    void onShotReplied(unsigned bulletId);
    // The network-quality tip the ring calls for (null when none), counting answered, lost and
    // slow shots; every slot is cleared.
    const char* takeNetworkTip();
    ShotRing& getShotRing() { return ring; }

    eng::Scale9Sprite* getPhoneInfoBg() const { return PhoneInfoBg; }
    eng::Label* getTimeL() const { return TimeL; }
    eng::ProgressTimer* getBatteryPT() const { return BatteryPT; }
    eng::Sprite* getWifiS() const { return WifiS; }
    eng::Sprite* getNetTypeS() const { return NetTypeS; }
    eng::Sprite* getPingS() const { return PingS; }
    eng::Label* getPingL() const { return PingL; }
    eng::Sprite* getRemainBulletBg() const { return RemainBulletBg; }
    eng::ProgressTimer* getRemainBulletPT() const { return RemainBulletPT; }
    eng::Label* getRemainBulletL() const { return RemainBulletL; }

private:
    void buildRemainingShots();

    ShotRing ring;
    eng::Scale9Sprite* PhoneInfoBg = nullptr;
    eng::Label* TimeL = nullptr;
    eng::ProgressTimer* BatteryPT = nullptr;
    eng::Sprite* WifiS = nullptr;
    eng::Sprite* NetTypeS = nullptr;
    eng::Sprite* PingS = nullptr;
    eng::Label* PingL = nullptr;
    eng::Sprite* RemainBulletBg = nullptr;
    eng::ProgressTimer* RemainBulletPT = nullptr;
    eng::Label* RemainBulletL = nullptr;
};
