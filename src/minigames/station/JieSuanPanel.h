#pragma once
// The settlement of a blackjack round: one row per player with the points of each hand, its
// outcome and the gold won or lost; the banker's row first and marked. It stays open until the
// player closes it; it is not registered under a layer key.
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"

// One row, made from the table's text of it: "position,value,outcome,amount" or, for a split,
// "position,value1,outcome1,amount,value2,outcome2". Outcomes: 1 draw, 3 lose, any other win.
class JieSuanItem : public eng::Sprite {
public:
    // Null for a row of another field count or whose seat has no player.
    static JieSuanItem* createWithInfo(const std::string& row);
    bool initWithInfo(const std::string& row);
    void addZhuangIcon();
    int getClientPos() const { return position_; }

    const char* typeName() const override { return "JieSuanItem"; }

private:
    int position_ = 0;
};

class JieSuanPanel : public eng::Layer, public DRBasePanelDelegate {
public:
    static JieSuanPanel* create();
    bool init() override;

    void activate() override;
    void deactivate() override;
    // The rows of the table's settlement text, rows separated by "&".
    void showPlayer(const std::string& text);

    const char* typeName() const override { return "JieSuanPanel"; }
};
