#pragma once
// The banker choice of the blackjack table (layer key 46): when several players grabbed the banker
// role, a reel of their names spins and stops on the banker the server chose; then the panel closes
// and the table, when it is still open, shows its banker.
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"

class Player;

// One row of the reel: a player's avatar, sex and name.
class XuanZhuangItem : public eng::Sprite {
public:
    static XuanZhuangItem* createWithPlayer(Player* player);
    bool initWithPlayer(Player* player);
    // The chosen row turns red.
    void beXuanZhong();
    bool isChosen() const { return chosen_; }
    int getUserId() const { return userId_; }

    const char* typeName() const override { return "XuanZhuangItem"; }

private:
    bool chosen_ = false;
    int userId_ = 0;
};

class XuanzhuangPanel : public eng::Layer, public DRBasePanelDelegate {
public:
    static constexpr float kRowHeight = 60;
    static constexpr int kRows = 18;

    static XuanzhuangPanel* create();
    bool init() override;

    void activate() override;
    void deactivate() override;

    // The reel of the candidates (2 to 5, else nothing) stopping on the one of `bankerUserId`.
    void updateXuanZhuangNode(const std::vector<Player*>& candidates, int bankerUserId);
    void runXuanzhuangAniamtion();
    void showXuanzZhongItem() {}

    eng::Node* getReel() const { return reel_; }
    float getReelDistance() const { return reelDistance_; }
    float getStopOffset() const { return stopOffset_; }
    // The row that stops between the gold lines (null before a reel is built).
    XuanZhuangItem* getChosenRow() const { return chosenRow_; }

    const char* typeName() const override { return "XuanzhuangPanel"; }

private:
    void afterScale();

    eng::Node* reel_ = nullptr;
    float reelDistance_ = 300;
    float stopOffset_ = 120;
    XuanZhuangItem* chosenRow_ = nullptr;
};
