#pragma once
// A seat of the fruit-machine table (positions 1..6, a column at the right): the seated player's
// avatar, name plate and gold plate (or, during a round's result, the win-gold plate), the seat's
// three bet vectors, the result figures with their count-up, the chips that fly to the seat and
// a dimming mask for seats that sit out a round.
#include <array>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "net/msg/SGJMsgs.h"

class Player;
class PlayerHeadItem;

namespace eng {
class Label;
class LayerColor;
class Sprite;
} // namespace eng

namespace sgj {

class SGJPlayerFrame : public eng::Node {
public:
    static SGJPlayerFrame* createWithPos(int pos);

    virtual PlayerHeadItem* getPlayerItem() const { return playerItem_; }
    virtual void setPlayerItem(PlayerHeadItem* item) { playerItem_ = item; }
    virtual eng::Label* getWinGoldsL() const { return winGoldsL_; }
    virtual void setWinGoldsL(eng::Label* label) { winGoldsL_ = label; }
    virtual eng::LayerColor* getBlackMask() const { return blackMask_; }
    virtual void setBlackMask(eng::LayerColor* mask) { blackMask_ = mask; }

    int getPos() const { return pos_; }
    // The seated player, or null.
    Player* getPlayer() const;

    // Binds the seat to a player (null: empty); all three bet vectors become zero.
    void updatePlayer(Player* player);
    // The seated player's gold (nothing on an empty seat).
    void updateGolds(int gold);
    // The server's view of this seat's bets; another seat's changes are thrown onto the buttons.
    void updateYaFenVec(const BetVector& bets);
    void updateYaFenByIndex(int value, int index);
    // The running round's bets as the draw reports them (nothing thrown, no totals changed).
    void setYaFenVec(const BetVector& bets);
    // My seat only: the previous round's bets placed again.
    void xuya();
    void qingling();
    void initYafenData();
    void updateLastYaFen() { last_ = current_; }
    void updateLastUpdateYFVec() { lastSent_ = current_; }
    bool isNeedUpdateYaFenVec() const { return current_ != lastSent_; }
    bool isCanQingLing() const;
    int getHaveYaZhuNum() const;
    bool isCanXuYa() const;
    bool isCanBack() const;
    const std::array<int, kBetCount>& getYaFenVec() const { return current_; }

    // A round's result: the gold won (negative: lost), the tickets and the experience.
    void showWinInfo(int win, int tickets, int exp);
    void stopShowAddGolds(float dt);
    // 0: the gold plate; 1: the win-gold plate.
    void showGoldsInfoByType(int type);
    // A rising figure of a change in the winnings.
    void showAddWinGolds(int value);
    // The chips worth `value` flying to the seat, smallest first.
    void addChouMaAnimByValue(int value);
    void addChouMaAnimByType(int type);
    void addJQ();
    // A chat text in the seat's bubble for 3 s.
    void showTalkInfo(const std::string& text);
    // The winnings as the win label shows them.
    int winLabelValue() const;

    const char* typeName() const override { return "sgj::SGJPlayerFrame"; }

private:
    bool initWithPos(int pos);
    void showBackground(bool mine);
    void countUp(eng::Label* label, int target, float delay, const std::string& key);
    eng::Vec2 chipStart() const;

    int pos_ = 0;
    std::array<int, kBetCount> current_{};
    std::array<int, kBetCount> last_{};
    std::array<int, kBetCount> lastSent_{};
    int choumaIndex_ = 0;
    PlayerHeadItem* playerItem_ = nullptr;
    eng::Sprite* plate_ = nullptr;
    eng::Sprite* namePlate_ = nullptr;
    eng::Sprite* goldPlate_ = nullptr;
    eng::Sprite* winPlate_ = nullptr;
    eng::Sprite* maleSign_ = nullptr;
    eng::Sprite* femaleSign_ = nullptr;
    eng::Label* nameL_ = nullptr;
    eng::Label* goldL_ = nullptr;
    eng::Label* winGoldsL_ = nullptr;
    eng::Sprite* winIcon_ = nullptr;
    eng::Sprite* ticketIcon_ = nullptr;
    eng::Sprite* expIcon_ = nullptr;
    eng::Label* winL_ = nullptr;
    eng::Label* ticketL_ = nullptr;
    eng::Label* expL_ = nullptr;
    eng::Sprite* bubble_ = nullptr;
    eng::Label* bubbleText_ = nullptr;
    eng::LayerColor* blackMask_ = nullptr;
};

} // namespace sgj
