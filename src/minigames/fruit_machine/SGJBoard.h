#pragma once
// The board of the fruit-machine table: the backdrop, the ring of 24 lamp cells with its bulbs,
// the machine icon, the countdown panel, the total-bets box, the history strip, the eight fruit bet
// buttons, the waiting and no-win tips and the chat line's bar. The board builds these nodes on
// the table and keeps them; it needs nothing of the table but the node it stands on.
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "minigames/fruit_machine/SGJSGItem.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"

namespace eng {
class Label;
class Node;
class Scale9Sprite;
class Sprite;
class Touch;
namespace ui {
class ListView;
}
} // namespace eng

namespace sgj {

class SGJBoard {
public:
    // The backdrop, the board with the ring, the countdown and the total-bets box, the history
    // strip and the bet buttons, on `table`.
    void build(eng::Node* table);
    // The waiting and no-win tips and the chat line's bar (over the menus and boards built after
    // the board).
    void buildTips(eng::Node* table);

    // Cell 0..23 and bet button 0..7, else null; the bet button a cell pays on (null for the two
    // lucky cells).
    SGJSGItem* cell(int index) const;
    SGJXiaZhuItem* betButton(int index) const;
    SGJXiaZhuItem* betButtonOfCell(int cell) const;
    // Every cell unlit; with the bet buttons back from their blink too.
    void unlightCells();
    void unlightAll();
    // The stakes of every bet button back to 0.
    void clearStakes();
    // The bet buttons under the touches hold; all of them let go.
    void holdButtonsUnder(const std::vector<eng::Touch*>& touches);
    void releaseButtons();

    // The total-bets box and the buttons' totals (shown while betting).
    void showTotals(bool shown);
    bool totalsShown() const;
    void showMachineIcon(bool shown);
    // The icon's bounce at a betting start.
    void bounceMachineIcon();

    // The countdown panel shows with `title` (hidden for null).
    void titleCountdown(const char* title);
    void showCountdownPanel() const;
    void setCountdownTitle(const char* title) const;
    void showCountdown(const std::string& text) const;

    // The history strip: the snapshot's pictures (the last on top), one more entry on top (20 at
    // most), and the pictures newest first.
    void setHistory(const std::vector<uint8_t>& pictures);
    void addHistory(int picture);
    std::vector<int> historyPictures() const;

    eng::Scale9Sprite* totalsBox() const { return zongYaFenBg_; }
    void setTotalsBox(eng::Scale9Sprite* box) { zongYaFenBg_ = box; }
    eng::Label* countdownLabel() const { return countDownL_; }
    eng::Sprite* countdownTitle() const { return countDownTitle_; }
    eng::ui::ListView* historyList() const { return historyList_; }
    eng::Node* waitingTip() const { return waitingTip_; }
    eng::Node* noWinTip() const { return noWinTip_; }

private:
    eng::Vector<SGJSGItem*> cells_;
    eng::Vector<SGJXiaZhuItem*> betButtons_;
    eng::Scale9Sprite* zongYaFenBg_ = nullptr;
    eng::Node* waitingTip_ = nullptr;
    eng::Node* noWinTip_ = nullptr;
    eng::ui::ListView* historyList_ = nullptr;
    eng::Label* countDownL_ = nullptr;
    eng::Sprite* countDownPanel_ = nullptr;
    eng::Sprite* countDownTitle_ = nullptr;
    eng::Sprite* machineIcon_ = nullptr;
};

} // namespace sgj
