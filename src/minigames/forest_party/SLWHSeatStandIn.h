#pragma once
// A seat of the forest-party table until the betting games' seat frame joins this build: the
// seated player, the three bet vectors and the last round's figures, with the seat frame's names.
#include <array>
#include <cstdint>

#include "data/Player.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "net/msg/SLWHMsgs.h"

namespace slwh {

class PlayerFrame : public eng::Node {
public:
    static PlayerFrame* createWithPos(int pos);
    int getPos() const { return pos_; }
    Player* getPlayer() const { return player_.get(); }
    void updatePlayer(Player* player);
    void updateGolds(int gold);
    void updateYaFenVec(const uint32_t* bets);
    void updateYaFenByIndex(int value, int index);
    void initYafenData();
    void updateLastUpdateYFVec() { sent_ = bets_; }
    bool isNeedUpdateYaFenVec() const { return bets_ != sent_; }
    bool isCanQingLing() const;
    bool isCanXuYa() const;
    bool isCanBack() const;
    void xuya();
    void qingling();
    void showWinInfo(int win, int tickets, int exp);
    const std::array<int, kSLWHBetCount>& getYaFenVec() const { return bets_; }
    int getLastWin() const { return lastWin_; }
    int getWinShows() const { return winShows_; }

    const char* typeName() const override { return "slwh::PlayerFrame"; }

private:
    int pos_ = 0;
    eng::RefPtr<Player> player_;
    std::array<int, kSLWHBetCount> bets_{};
    std::array<int, kSLWHBetCount> last_{};
    std::array<int, kSLWHBetCount> sent_{};
    int lastWin_ = 0;
    int winShows_ = 0;
};

} // namespace slwh
