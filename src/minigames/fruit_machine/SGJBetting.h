#pragma once
// The betting of the fruit-machine table: the main menu (back, settings, recharge, the sixteen
// chip buttons of the four room types, repeat and clear), the chosen chip, the stakes every seat's
// bets put on the bet buttons and the chips thrown onto them. The part builds and keeps the menu;
// of the table it needs the seats' frames, my seat, the room status and type, the node the
// thrown chips fly over and the table's own answers to the back and settings buttons.
#include <array>

namespace eng {
class Menu;
class MenuItemSprite;
class Node;
class Ref;
} // namespace eng

namespace sgj {

class SGJBoard;
class SGJPlayerFrame;

// What the betting needs of the table.
class SGJBettingHost {
public:
    // The frame of seat 1..6, else null.
    virtual SGJPlayerFrame* seatFrame(int seat) const = 0;
    virtual int mySeat() const = 0;
    virtual int roomStatus() const = 0;
    virtual int roomType() const = 0;
    // The node the thrown chips fly over (the table).
    virtual eng::Node* chipLayer() = 0;
    // The back button: the table asks whether to leave.
    virtual void backTouched(eng::Ref* sender) = 0;
    // The settings button: the table opens its settings panel.
    virtual void openTableSettings() = 0;

protected:
    ~SGJBettingHost() = default;
};

class SGJBetting {
public:
    static constexpr int kChipSlots = 16;

    SGJBetting(SGJBettingHost& host, SGJBoard& board) : host_(host), board_(board) {}

    // The main menu and its buttons on `table`.
    void buildMenus(eng::Node* table);
    // Only the chip set of room type 1..4 shows, its first chip chosen (none for another type).
    void showChipSet(int type);
    void chipTouched(int slot);

    // `value` more on bet button `index` from `seat` (mine: off my gold and onto my stake).
    void addYaFen(int seat, int value, int index);
    // `value` thrown from `seat` as the room's chips, largest first (at most a bounded number).
    void throwChoumaByValue(int seat, int value, int index);
    void throwChoumaByType(int seat, int chip, int index);
    // My stakes leave the bet buttons and go back to my gold.
    void qingling();
    // Every stake cleared; the clear button off.
    void cleanYaFenData();
    // Repeat and clear as my frame allows, or both off.
    void enableBetButtons();
    void disableBetButtons();

    void xuyaTouched(eng::Ref* sender);
    void qinglingTouched(eng::Ref* sender);
    void rechargeTouched(eng::Ref* sender);
    void settingsTouched(eng::Ref* sender);

    int chip() const { return addYaZhuNum_; }
    void setChip(int value) { addYaZhuNum_ = value; }
    eng::MenuItemSprite* chipButton(int slot) const;
    eng::Menu* menu() const { return mainMenu_; }
    eng::MenuItemSprite* backButton() const { return backBtn_; }
    eng::MenuItemSprite* xuyaButton() const { return xuyaBtn_; }
    eng::MenuItemSprite* qinglingButton() const { return qinglingBtn_; }
    void setQinglingButton(eng::MenuItemSprite* button) { qinglingBtn_ = button; }

private:
    SGJBettingHost& host_;
    SGJBoard& board_;
    int addYaZhuNum_ = 0;
    std::array<eng::MenuItemSprite*, kChipSlots> chipBtns_{};
    eng::Menu* mainMenu_ = nullptr;
    eng::MenuItemSprite* backBtn_ = nullptr;
    eng::MenuItemSprite* xuyaBtn_ = nullptr;
    eng::MenuItemSprite* qinglingBtn_ = nullptr;
};

} // namespace sgj
