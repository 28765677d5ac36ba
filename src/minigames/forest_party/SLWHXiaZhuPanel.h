#pragma once
// The forest party's bet board (layer key 102): fifteen cells (the twelve animal-and-colour cells,
// index colour x 4 + animal, then banker, player and tie), the room's four chips, repeat and clear,
// and the ear that raises and lowers the board. The table (key 101) builds and places it, raises and
// lowers it with the round, feeds it odds and totals and routes the touches to its cells: a held
// cell bets once at once and then every 0.1 s after 0.5 s, within the room's cap per cell and the
// player's gold.
#include <vector>

#include "engine/base/Vector.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "minigames/betting/BetBoard.h"
#include "minigames/betting/BetCell.h"
#include "minigames/forest_party/SLWHTypes.h"
#include "net/CDrenakServerDelg.h"
#include "shell/ChouMaSprite.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
class Menu;
class Sprite;
} // namespace eng

namespace slwh {

class SLWHGameLayer;

// A cell of the board: the betting games' bet cell with the forest party's look. A refused bet
// returns it to normal; a bet pulses its figure (an animal also smiles), with no press sound.
class YaZhuMenuItem : public betting::BetCell {
public:
    // Colour rows 1 red, 2 green, 3 yellow, 4 blue; kinds 0..3 the animals, 4 banker, 5 player,
    // 6 tie. Null for other values.
    static YaZhuMenuItem* createWithInfo(int colourRow, int kind, int index);
    bool initWithInfo(int colourRow, int kind, int index);

    const char* typeName() const override { return "slwh::YaZhuMenuItem"; }

private:
    void onPulse() override;
};

class SLWHXiaZhuPanel : public eng::Layer,
                        public DRBasePanelDelegate,
                        public CDrenakServerDelg,
                        public betting::BetBoard {
public:
    static constexpr int kMoveTag = 888;
    static constexpr float kRaisedY = 610;
    static constexpr float kLoweredY = 150;

    static SLWHXiaZhuPanel* create();
    bool init() override;

    void activate() override;
    void deactivate() override;
    // Registered on the forest-party session while open; consumes nothing.
    bool onMessage(int id, MsgParam& param) override;

    virtual int getAddYaZhuNum() const { return addYaZhuNum_; }
    virtual void setAddYaZhuNum(int chip) { addYaZhuNum_ = chip; }
    virtual eng::MenuItemSprite* getXuyaBtn() const { return xuyaBtn_; }
    virtual eng::MenuItemSprite* getQinglingBtn() const { return qinglingBtn_; }
    virtual eng::MenuItemSprite* getEarBtn() const { return earBtn_; }
    virtual eng::Menu* getYfBoardMenu() const { return cellMenu_; }

    // Shows the room's four chips (1: 10..100, 2: 100..1000, 3 and 4: 1000..10000), the first
    // chosen.
    void setRoomType(int roomType);
    int getRoomType() const { return roomType_; }
    void setPanelUp(bool up);
    bool getIsPanelUp() const;
    // What the seat frames ask: the board is up; the seats' bets count while the board is open.
    bool isBoardUp() const override { return getIsPanelUp(); }
    bool takesSeatBets() const override { return isActivate(); }
    // The ear: nothing while the table's grey layer shows; else the board goes up or down.
    void earTouched();
    void chipTouched(int slot);
    void xuyaTouched();
    void qinglingTouched();

    // Only with fifteen cells.
    void initBeiLv(const uint16_t* odds);
    void updateAllYaZhu(const uint32_t* totals);
    int getBeiLvByIndex(int index) const;
    // Golden animals count as their animal; 0 for a kind or colour above 3.
    int getBeiLvByTypeAndColor(AnimalType type, AnimalColor colour) const;
    // A seat's bet on a cell grew by `amount` (while the table is open).
    void addYaFen(PlayerPos pos, int amount, int index) override;
    // The own bets taken back: the totals lose them, the gold returns.
    void qingling() override;
    void resetData();
    // The chips of `amount` (the room's denominations, largest first) and one chip from a seat to a
    // cell.
    void throwChoumaByValue(PlayerPos pos, int amount, int index) override;
    void throwChoumaByType(PlayerPos pos, CHOU_MA_TYPE chip, int index);
    // The room's denominations, smallest first.
    static std::vector<int> chipsOf(int roomType);

    const eng::Vector<YaZhuMenuItem*>& getCells() const { return cells_; }
    YaZhuMenuItem* cellAt(int index) const;
    eng::Label* getEarLabel() const { return earLabel_; }
    eng::Sprite* getEarArrow() const { return earArrow_; }
    eng::MenuItemSprite* getChipBtn(int slot) const;

    const char* typeName() const override { return "slwh::SLWHXiaZhuPanel"; }
    ~SLWHXiaZhuPanel() override;

private:
    void build();
    void moveTo(bool up);
    void showChosenChip(int slot);

    int addYaZhuNum_ = 0;
    int roomType_ = 1;
    eng::Vector<YaZhuMenuItem*> cells_;
    eng::Vector<eng::MenuItemSprite*> chipBtns_;
    eng::Sprite* earArrow_ = nullptr;
    eng::Label* earLabel_ = nullptr;
    eng::MenuItemSprite* xuyaBtn_ = nullptr;
    eng::MenuItemSprite* qinglingBtn_ = nullptr;
    eng::MenuItemSprite* earBtn_ = nullptr;
    eng::Menu* cellMenu_ = nullptr;
    SessionSubscription session_{this, &SessionSubscription::forestParty};
};

// The registered table and board, or null.
SLWHGameLayer* openTable();
SLWHXiaZhuPanel* openBoard();

} // namespace slwh
