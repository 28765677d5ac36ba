#pragma once
// The tiles of the free-gold centre: a day of the login streak (DailyLoginItem) and an online-time
// box (MRZXItem). Each shows its title, its gold and, while its reward waits, a light and a button
// over the whole tile.
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace eng {
class Label;
class MenuItemSprite;
class Sprite;
} // namespace eng
struct MsgParam;

// 0: claimable today, 1: claimed, 2: not yet due.
enum DLI_Status { DLI_CLAIMABLE = 0, DLI_CLAIMED = 1, DLI_NOT_DUE = 2 };

class DailyLoginItem : public eng::Node {
public:
    static constexpr int kDays = 7;
    // The gold of day 1..7 from the global parameters (0 when a row is missing).
    static int goldOfDay(int day);

    // Null for a day outside 1..7.
    static DailyLoginItem* createWithDay(int day, int status);
    using eng::Node::init;
    bool initWithDay(int day, int status);
    bool init(int day, int status) { return initWithDay(day, status); }

    // The claim's answer (44054): its texts, the month's state asked again, the gold flown and the
    // claimed look.
    void onClaimReply(MsgParam& param);

    int getDay() const { return day_; }
    int getStatus() const { return status_; }
    int getGold() const { return gold_; }
    eng::MenuItemSprite* getButton() const { return button_; }
    const char* typeName() const override { return "DailyLoginItem"; }

private:
    void build();

    int day_ = 0;
    int status_ = DLI_NOT_DUE;
    int gold_ = 0;
    eng::MenuItemSprite* button_ = nullptr;
};

// 0: claimable, 1: claimed, 2: not yet due.
enum MRZXI_Status { MRZXI_CLAIMABLE = 0, MRZXI_CLAIMED = 1, MRZXI_NOT_DUE = 2 };
// 1..7 the boxes of 5, 10 and 30 minutes and 1, 2, 3 and 5 hours online; 8 the VIP special reward.
enum MRZXI_Type { MRZXI_VIP = 8 };

class MRZXItem : public eng::Node {
public:
    static constexpr int kTypes = 8;
    // The base gold of a box (1..7) from its server switch, times the VIP level + 1.
    static int goldOfType(int type, int vipLevel);

    // Null for a type outside 1..8. The button calls `onClaim` with the tile's type.
    static MRZXItem* createWithTypeAndSta(int type, int status);
    using eng::Node::init;
    bool initWithTypeAndSta(int type, int status);
    bool init(int type, int status) { return initWithTypeAndSta(type, status); }
    void setStatus(int status);
    void setOnClaim(std::function<void(int)> onClaim) { onClaim_ = std::move(onClaim); }

    int getType() const { return type_; }
    int getStatus() const { return status_; }
    int getGoldNum() const { return gold_; }
    // Also rewrites the number the tile shows.
    void setGoldNum(int gold);
    bool getIsLingquJb() const { return gotGold_; }
    void setBoolIsLingquJb(bool got) { gotGold_ = got; }
    const char* typeName() const override { return "MRZXItem"; }

private:
    void build();

    int type_ = 0;
    int status_ = MRZXI_NOT_DUE;
    int gold_ = 0;
    bool gotGold_ = false;
    eng::Label* goldL_ = nullptr;
    std::function<void(int)> onClaim_;
};
