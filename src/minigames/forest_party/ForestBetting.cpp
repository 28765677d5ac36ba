/*
 * Connects the forest table with its bet board: it creates and registers the board, passes the
 * table's touches to the cells and switches the repeat and clear buttons. Until build has run,
 * board_ is null and the other calls have no effect.
 */
#include "minigames/forest_party/ForestBetting.h"

#include "engine/events/Touch.h"
#include "engine/menu/Menu.h"
#include "minigames/betting/PlayerFrame.h"
#include "minigames/forest_party/SLWHXiaZhuPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace slwh {

SLWHXiaZhuPanel* ForestBetting::build(eng::Node& table) {
    board_ = SLWHXiaZhuPanel::create();
    board_->setPosition(table.getContentSize().width / 2, SLWHXiaZhuPanel::kLoweredY);
    table.addChild(board_, 4);
    UICtr::shareUICtr()->insertLayerToMap(UILK_SLWHXiaZhuPanel, board_);
    board_->activate();
    return board_;
}

bool ForestBetting::touches(const eng::Node& table, const std::vector<eng::Touch*>& touches, bool began) {
    if (!table.isVisibleInTree() || !board_) return false;
    for (eng::Touch* touch : touches) {
        const eng::Vec2 at = table.convertToNodeSpace(touch->getLocation());
        if (!board_->getBoundingBox().containsPoint(at)) continue;
        // Cell boxes are in the menu's space while the board's box is in the table's, so each
        // touch is converted once for each test.
        const eng::Vec2 inMenu = board_->getYfBoardMenu()->convertToNodeSpace(touch->getLocation());
        for (YaZhuMenuItem* cell : board_->getCells()) {
            if (!began) {
                cell->beNormal();
            } else if (cell->getBoundingBox().containsPoint(inMenu)) {
                cell->beHold();
            }
        }
    }
    // True means the table was taking touches, even if none of them hit the board.
    return true;
}

// A null seat disables both buttons, just as being outside the betting phase does.
void ForestBetting::enableOwnButtons(bool betting, const betting::PlayerFrame* mine) {
    if (!board_) return;
    board_->getXuyaBtn()->setEnabled(betting && mine && mine->isCanXuYa());
    board_->getQinglingBtn()->setEnabled(betting && mine && mine->isCanQingLing());
}

} // namespace slwh
