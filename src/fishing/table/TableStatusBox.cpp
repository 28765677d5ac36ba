/*
 * Shows the phone's state and the quality of the connection at the top edge of the table, and
 * measures that quality on my own shots. build() has to run first, since it makes the nodes the
 * show methods write into. A shot enters the ring through recordShot(), onShotReplied() times its
 * reply, and takeNetworkTip() later sums up the ring and empties it. The ring's times share one
 * clock, milliseconds modulo 1 000 000 000, so a send time handed in must come from that clock
 * too.
 */
#include "fishing/table/TableStatusBox.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "platform/PlatformAPI.h"
#include "shell/ScreenArt.h"

#include <cstdio>
#include <string>

namespace {

// The remainder starts again at 0 about every 11.6 days. Two stamps of one round give the true
// difference (1000 - 700 = 300 ms); across the restart it is negative, which lies in none of the
// ping ranges, and the box keeps its last reading.
int64_t msModBillion() { return eng::Clock::nowMillis() % 1000000000; }

void clearSlot(ShotRing& ring, int i) {
    ring.pingBulletIds[i] = 0;
    ring.pingSendTimes[i] = 0;
    ring.pingReplyTimes[i] = 0;
}

} // namespace

// The background comes first because the other nodes hang on it and are placed in its own 157 x 64
// space. It is anchored at its bottom edge: with H = 720 it stands at y = 666 and reaches up to
// 730, so its top 10 units lie above the screen.
void TableStatusBox::build(eng::Node* table, float W, float H) {
    PhoneInfoBg = TableArt::nine("telphoneInfoBg.png", eng::Rect(13, 13, 131, 6), eng::Size(157, 64));
    PhoneInfoBg->setAnchorPoint({0.5f, 0});
    PhoneInfoBg->setPosition(W / 2, H - 64 + 10);
    table->addChild(PhoneInfoBg, 8);
    TimeL = TableArt::label("", 22);
    TimeL->setTextColor(eng::Color4B(108, 213, 59, 255));
    TimeL->setAnchorPoint({0, 0.5f});
    TimeL->setPosition(8, 38);
    PhoneInfoBg->addChild(TimeL, 3);
    eng::Sprite* battery = TableArt::sprite("batteryIcon.png");
    battery->setAnchorPoint({0, 0.5f});
    battery->setPosition(73, 38);
    PhoneInfoBg->addChild(battery, 3);
    BatteryPT = eng::ProgressTimer::create(TableArt::sprite("battery_ratio.png"));
    BatteryPT->setType(eng::ProgressTimer::Type::BAR);
    // A midpoint at the left end and a change rate in x alone make the bar grow rightwards at its
    // full height.
    BatteryPT->setMidpoint({0, 0.5f});
    BatteryPT->setBarChangeRate({1, 0});
    BatteryPT->setPosition(2, 2);
    battery->addChild(BatteryPT, 3);
    WifiS = TableArt::sprite("wifiIcon.png");
    WifiS->setAnchorPoint({0, 0.5f});
    WifiS->setPosition(115, 40);
    PhoneInfoBg->addChild(WifiS, 3);
    NetTypeS = TableArt::sprite("2g_3gIcon.png");
    NetTypeS->setAnchorPoint({0, 0.5f});
    NetTypeS->setPosition(115, 40);
    // Both network icons stand on the same spot, so one of them has to be hidden; showNetwork()
    // keeps them opposite.
    NetTypeS->setVisible(false);
    PhoneInfoBg->addChild(NetTypeS, 3);
    PingS = TableArt::sprite("ping_green.png");
    PingS->setScale(0.15f);
    PingS->setPosition(35, 15);
    PhoneInfoBg->addChild(PingS);
    PingL = TableArt::label("ping 0", 16);
    PingL->setTextColor(eng::Color4B(0, 255, 0, 255));
    PingL->setAnchorPoint({0, 0.5f});
    PingL->setPosition(55, 18);
    PhoneInfoBg->addChild(PingL);
    buildRemainingShots();
}

// Needs PhoneInfoBg, so build() calls it last. The bar stays hidden until
// showRemainingShotsBar(true). Its x is 83, as 157 / 2 is a whole-number 78.
void TableStatusBox::buildRemainingShots() {
    RemainBulletBg = TableArt::sprite("syzd_di.png");
    RemainBulletBg->setPosition(157 / 2 + 5, -50);
    const eng::Size rb = RemainBulletBg->getContentSize();
    eng::Label* caption = TableArt::label("剩余子弹:", 20);
    caption->setPosition(rb.width / 2, rb.height / 2 + 30);
    RemainBulletBg->addChild(caption, 3);
    eng::Sprite* icon = TableArt::sprite("syzd_Icon.png");
    icon->setPosition(0, rb.height / 2);
    RemainBulletBg->addChild(icon, 2);
    RemainBulletPT = eng::ProgressTimer::create(TableArt::sprite("syzd_jindutiao.png"));
    RemainBulletPT->setType(eng::ProgressTimer::Type::BAR);
    RemainBulletPT->setAnchorPoint({0, 0.5f});
    RemainBulletPT->setMidpoint({0, 0.5f});
    RemainBulletPT->setBarChangeRate({1, 0});
    RemainBulletPT->setPosition(6, rb.height / 2);
    RemainBulletPT->setPercentage(100);
    RemainBulletBg->addChild(RemainBulletPT);
    RemainBulletL = TableArt::label("", 20);
    RemainBulletL->setAnchorPoint({0.5f, 0.5f});
    RemainBulletL->setPosition(rb.width / 2, rb.height / 2);
    RemainBulletBg->addChild(RemainBulletL, 3);
    RemainBulletBg->setVisible(false);
    PhoneInfoBg->addChild(RemainBulletBg, 3);
}

void TableStatusBox::showClock() {
    const std::tm t = eng::Clock::localTime();
    char text[8];
    // The remainders hold each number to two digits, so the text takes five characters and its
    // terminator.
    std::snprintf(text, sizeof text, "%02d:%02d", t.tm_hour % 100, t.tm_min % 100);
    TimeL->setString(text);
}

void TableStatusBox::showBattery() {
    const float level = PlatformAPI::getBatterLevel();
    if (level < 0) return; // the device does not tell: the bar keeps what it shows
    // The level is a share of 1, the bar wants percent: 0.8 fills it to 80.
    BatteryPT->setPercentage(level * 100);
}

void TableStatusBox::showNetwork() {
    const bool wifi = PlatformAPI::checkNetType() == 2;
    WifiS->setVisible(wifi);
    NetTypeS->setVisible(!wifi);
}

// The null checks let a count arrive before build() has run. The number is written even when the
// maximum is 0; only the bar needs the division, done in double because 30 / 200 in whole numbers
// would give 0 instead of 15 percent.
void TableStatusBox::showRemainingShots(int count, int maximum) {
    if (RemainBulletL) RemainBulletL->setString(std::to_string(count));
    if (!RemainBulletPT) return;
    if (maximum == 0) {
        eng::log("GameFishingLayer: the room's maximum shots is 0; the shots bar keeps its fill");
        return;
    }
    RemainBulletPT->setPercentage(static_cast<float>(static_cast<double>(count) / maximum * 100));
}

void TableStatusBox::showRemainingShotsBar(bool shown) { RemainBulletBg->setVisible(shown); }

// The caller chooses the slot and must keep it within 0..49. Clearing the reply time matters when
// a slot is used again: the old reply would otherwise count for the new shot.
void TableStatusBox::recordShot(int slot, unsigned bulletId, int64_t sendTime) {
    ring.pingBulletIds[slot] = bulletId;
    ring.pingSendTimes[slot] = sendTime;
    ring.pingReplyTimes[slot] = 0;
}

void TableStatusBox::onShotReplied(unsigned bulletId) {
    for (int i = 0; i < ShotRing::kSize; ++i) {
        if (ring.pingBulletIds[i] != bulletId) continue;
        const int64_t now = msModBillion();
        const int64_t ping = now - ring.pingSendTimes[i];
        const char* frame = nullptr;
        eng::Color4B colour;
        if (ping >= 1 && ping <= 499) {
            frame = "ping_green.png";
            colour = eng::Color4B(0, 255, 0, 255);
        } else if (ping >= 501 && ping <= 999) {
            frame = "ping_yellow.png";
            colour = eng::Color4B(255, 255, 0, 255);
        } else if (ping > 1000) {
            frame = "ping_red.png";
            colour = eng::Color4B(255, 0, 0, 255);
        }
        if (frame) {
            PingS->setSpriteFrame(std::string(frame));
            char text[20] = {};
            std::snprintf(text, sizeof text, "ping  %lld", static_cast<long long>(ping));
            PingL->setString(text);
            PingL->setTextColor(colour);
        }
        // After the first reply the slot stays taken, so that takeNetworkTip() can count the shot
        // as answered. A second reply empties it, and the shot drops out of that count.
        if (ring.pingReplyTimes[i] == 0) {
            ring.pingReplyTimes[i] = now;
        } else {
            clearSlot(ring, i);
        }
        return;
    }
}

const char* TableStatusBox::takeNetworkTip() {
    const int64_t now = msModBillion();
    int answered = 0;
    int lost = 0;
    int64_t total = 0;
    for (int i = 0; i < ShotRing::kSize; ++i) {
        // An empty slot (no shot recorded since the last check) is neither answered nor lost.
        const bool recorded = ring.pingSendTimes[i] != 0 || ring.pingBulletIds[i] != 0;
        if (recorded && ring.pingReplyTimes[i] != 0) {
            ++answered;
            total += ring.pingReplyTimes[i] - ring.pingSendTimes[i];
        } else if (recorded && now - ring.pingSendTimes[i] > 6000) {
            ++lost;
        }
        clearSlot(ring, i);
    }
    if (lost >= 10) return "您的网络貌似出了点问题...";
    // The average is taken only with more than 10 answers, which also rules out a division by
    // zero. It is a whole number: 11 answers in 2199 ms give 199 and no tip, 2200 ms give 200 and
    // the slow tip.
    if (answered > 10 && (lost >= 2 || total / answered > 199)) return "您的网络有点慢，请在更加流畅的网络下进行游戏";
    return nullptr;
}
