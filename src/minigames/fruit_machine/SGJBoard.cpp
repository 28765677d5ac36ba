/*
 * Builds the fruit machine's scenery once and then changes it on request: lamps, bet buttons,
 * totals, countdown and history. build must run before the other methods, since they use the nodes
 * it stores without a null test; buildTips adds the two tips and the chat bar later. Cells and bet
 * buttons are kept in index order, so a position in the vector is also the cell's or button's
 * number. The board decides nothing about the round: stakes are kept in the bet buttons, and
 * whether the totals show is read back from the box itself.
 */
#include "minigames/fruit_machine/SGJBoard.h"

#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "minigames/fruit_machine/SGJPanels.h"
#include "minigames/fruit_machine/SGJSGItem.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace sgj {

namespace {

const eng::Color4B kYellow(255, 232, 118, 255);
// The history keeps this many entries.
constexpr size_t kHistoryLength = 20;

// The ring runs clockwise from the right side: down to cell 3, left along the bottom to 9, up to
// 15, right along the top to 20, then down from the corner cell 21. Steps are 94 across and 74
// down, and the offsets make the sides join: cell 3 is at (705, 183), cell 4 at (611, 183), and
// cell 23 at y 479 is one step above cell 0 at 405.
eng::Vec2 cellPosition(int i) {
    if (i <= 3) return {705.0f, 405.0f - 74.0f * i};
    if (i <= 9) return {987.0f - 94.0f * i, 183.0f};
    if (i <= 15) return {141.0f, 74.0f * i - 483.0f};
    if (i <= 20) return {94.0f * i - 1269.0f, 627.0f};
    return {705.0f, 2181.0f - 74.0f * i};
}

// The box starts hidden and its owner shows it. The text sits at (230, 52.5), the middle of the
// 460 x 105 box.
eng::Scale9Sprite* tipBox(int text, int z, eng::Node* parent) {
    eng::Scale9Sprite* box = ScreenArt::nine("s9_tipBg.png", eng::Rect(20, 20, 20, 20), eng::Size(460, 105));
    box->setPosition(503, 390);
    eng::Label* l = ScreenArt::label(UICtr::getMLWById(text), 26);
    l->setPosition(230, 52.5f);
    l->setName("text");
    box->addChild(l);
    box->setVisible(false);
    parent->addChild(box, z);
    return box;
}

// A history entry: the picture at 0.7 in a 60 x 54 item.
eng::ui::Layout* historyItem(SGJSGItem* cell) {
    eng::ui::Layout* item = eng::ui::Layout::create();
    item->setContentSize(eng::Size(60, 54));
    cell->setScale(0.7f);
    cell->setPosition(30, 27);
    item->addChild(cell);
    return item;
}

} // namespace

// Meant to run once: the cell and button vectors only grow, and a second run would add a new set
// behind the first.
void SGJBoard::build(eng::Node* table) {
    eng::Scale9Sprite* bg = ScreenArt::nine("sgj_s9_gameLayerBigBg.png", eng::Rect(185, 310, 65, 20),
                                            eng::Size(1280, 720));
    bg->setPosition(640, 360);
    table->addChild(bg, -1);
    eng::Scale9Sprite* board = ScreenArt::nine("sgj_s9_gameLayerBg.png", eng::Rect(202, 110, 70, 55),
                                               eng::Size(846, 680));
    // With the anchor at the lower left corner, a place on the board is its place on the table
    // less 80 in x: cell 0 at x 705 stands at 785 on the table.
    board->setAnchorPoint(eng::Vec2(0, 0));
    board->setPosition(80, 0);
    board->setName("board");
    table->addChild(board, 2);

    for (int i = 0; i < SGJSGItem::kRingCells; ++i) {
        SGJSGItem* cell = SGJSGItem::createByIndex(i);
        cell->setPosition(cellPosition(i));
        board->addChild(cell, 1);
        cells_.pushBack(cell);
    }
    // Ten rows of bulbs from y 652 down to 157, the left and right bulb of a row in the same
    // colour, with the four colours repeating down the side.
    for (int k = 0; k < 10; ++k) {
        for (float x : {77.0f, 770.0f}) {
            ColorDengPao* bulb = ColorDengPao::createWithColor(k % 4);
            bulb->setPosition(x, 652.0f - 55.0f * k);
            board->addChild(bulb);
        }
    }
    // x 423 is half the board's width of 846 and also midway between the ring's columns at 141 and
    // 705.
    eng::Sprite* rectBg = ScreenArt::sprite("sgj_sgRectBg.png");
    rectBg->setPosition(423, 404);
    board->addChild(rectBg);
    machineIcon_ = ScreenArt::sprite("sgj_sgjIcon.png");
    machineIcon_->setPosition(423, 404);
    machineIcon_->setName("machineIcon");
    board->addChild(machineIcon_);

    // Title and digits are children of the panel, so hiding the panel hides both.
    countDownPanel_ = ScreenArt::sprite("sgj_daojishiBg.png");
    countDownPanel_->setPosition(614, 543);
    countDownPanel_->setName("countDownPanel");
    board->addChild(countDownPanel_, 2);
    countDownTitle_ = ScreenArt::sprite("sgj_font_xiazhushijian.png");
    countDownTitle_->setPosition(ScreenArt::middleOf(countDownPanel_) + eng::Vec2(0, 30));
    countDownPanel_->addChild(countDownTitle_);
    countDownL_ = ScreenArt::ttf("00", 35);
    countDownL_->setPosition(ScreenArt::middleOf(countDownPanel_));
    countDownL_->setName("countDown");
    countDownPanel_->addChild(countDownL_);

    zongYaFenBg_ = ScreenArt::nine("sgj_s9_yafenBg.png", eng::Rect(10, 10, 10, 10), eng::Size(727, 90));
    zongYaFenBg_->setAnchorPoint(eng::Vec2(0, 0));
    zongYaFenBg_->setPosition(60, 88);
    zongYaFenBg_->setName("zongYaFen");
    board->addChild(zongYaFenBg_, 2);
    eng::Label* title = ScreenArt::ttf(UICtr::getMLWById(3007), 28);
    title->setTextColor(kYellow);
    title->setPosition(40, 64);
    zongYaFenBg_->addChild(title);
    eng::Label* hint = ScreenArt::ttf(UICtr::getMLWById(3002), 24);
    hint->setPosition(100, 115);
    board->addChild(hint, 2);

    eng::Sprite* historyTitle = ScreenArt::sprite("sgj_lsjlFontBg.png");
    historyTitle->setPosition(898, 650);
    eng::Sprite* historyFont = ScreenArt::sprite("sgj_font_lishijilu.png");
    historyFont->setPosition(ScreenArt::middleOf(historyTitle));
    historyTitle->addChild(historyFont);
    table->addChild(historyTitle, 2);
    historyList_ = eng::ui::ListView::create();
    historyList_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    historyList_->setBounceEnabled(true);
    // The strip is as wide as one history item. At most eight whole items of height 54 fit into
    // 450; older ones are reached by scrolling.
    historyList_->setContentSize(eng::Size(60, 450));
    historyList_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    historyList_->setPosition(eng::Vec2(898, 395));
    historyList_->setName("history");
    table->addChild(historyList_, 2);

    // Bet buttons run from right to left: button 0 at x 826, button 7 at 252. Their order 3 puts
    // them above the total-bets box, which has 2.
    for (int j = 0; j < SGJXiaZhuItem::kCount; ++j) {
        SGJXiaZhuItem* b = SGJXiaZhuItem::createByIndex(j);
        b->setPosition(826.0f - 82.0f * j, 60);
        b->setName("bet" + std::to_string(j));
        board->addChild(b, 3);
        betButtons_.pushBack(b);
    }
}

// Both tips stand at the same place, so the waiting tip, with the higher order 8, covers the
// no-win tip when both show.
void SGJBoard::buildTips(eng::Node* table) {
    waitingTip_ = tipBox(3009, 8, table);
    waitingTip_->setName("waitingTip");
    noWinTip_ = tipBox(5002, 7, table);
    noWinTip_->setName("noWinTip");

    // The chat line's bar at the top, under the table frame's last-chat line.
    eng::Sprite* bar = ScreenArt::sprite("sgj_talkBg.png");
    bar->setPosition(640, 705);
    // Stretches the bar to a width of 1005 whatever the picture's own width; a picture without
    // width keeps scale 1, which avoids a division by zero.
    bar->setScaleX(bar->getContentSize().width > 0 ? 1005 / bar->getContentSize().width : 1);
    table->addChild(bar, 2);
    eng::Scale9Sprite* inputBg = ScreenArt::nine("sgj_s9_inputBg.png", eng::Rect(10, 10, 10, 10), eng::Size(790, 38));
    inputBg->setPosition(640, 700);
    table->addChild(inputBg, 2);
}

// The index is tested against the ring's fixed size, not the vector's, so this too needs a built
// board.
SGJSGItem* SGJBoard::cell(int index) const {
    return index >= 0 && index < SGJSGItem::kRingCells ? cells_.at(static_cast<size_t>(index)) : nullptr;
}

SGJXiaZhuItem* SGJBoard::betButton(int index) const {
    return index >= 0 && index < SGJXiaZhuItem::kCount ? betButtons_.at(static_cast<size_t>(index)) : nullptr;
}

// Any index outside 0..7 becomes null in betButton, so a cell without a button needs no case of
// its own here.
SGJXiaZhuItem* SGJBoard::betButtonOfCell(int cell) const { return betButton(SGJSGItem::betIndexOfCell(cell)); }

void SGJBoard::unlightCells() {
    for (SGJSGItem* c : cells_) c->beSelected(false);
}

void SGJBoard::unlightAll() {
    unlightCells();
    for (SGJXiaZhuItem* b : betButtons_) b->beNormal();
}

// Sets the figures only; giving gold back is up to the caller.
void SGJBoard::clearStakes() {
    for (SGJXiaZhuItem* b : betButtons_) {
        b->setMyYaZhu(0);
        b->setTotalYaZhu(0);
    }
}

void SGJBoard::holdButtonsUnder(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* t : touches) {
        for (SGJXiaZhuItem* b : betButtons_) {
            // A bounding box is in the coordinates of the button's parent, so the touch is brought
            // there before the test. Several fingers can hold several buttons at once.
            const eng::Vec2 p = b->getParent()->convertToNodeSpace(t->getLocation());
            if (b->getBoundingBox().containsPoint(p)) b->beHold();
        }
    }
}

// No record is kept of which buttons are held, so every one is told to let go.
void SGJBoard::releaseButtons() {
    for (SGJXiaZhuItem* b : betButtons_) b->unHold();
}

void SGJBoard::showTotals(bool shown) {
    zongYaFenBg_->setVisible(shown);
    for (SGJXiaZhuItem* b : betButtons_) b->getZongYFNumBg()->setVisible(shown);
}

bool SGJBoard::totalsShown() const { return zongYaFenBg_->isVisible(); }

void SGJBoard::showMachineIcon(bool shown) { machineIcon_->setVisible(shown); }

// Stopping the running actions keeps two bounces from pulling at the scale together. The nine
// steps of 0.1 s take 0.9 s, and the last one, {1, 1}, leaves the icon at its normal size.
void SGJBoard::bounceMachineIcon() {
    machineIcon_->setVisible(true);
    machineIcon_->stopAllActions();
    const float bounce[9][2] = {{0.55f, 0.72f},   {1.14f, 1.04f},   {0.81f, 1.32f},
                                {1.056f, 0.913f}, {0.975f, 1.043f}, {1.023f, 0.972f},
                                {0.991f, 1.028f}, {1.008f, 0.992f}, {1, 1}};
    eng::Vector<eng::FiniteTimeAction*> steps;
    for (const auto& b : bounce) steps.pushBack(eng::ScaleTo::create(0.1f, b[0], b[1]));
    machineIcon_->runAction(eng::Sequence::create(steps));
}

// For null the panel hides and the old title stays on it; showCountdownPanel would bring it back
// with that title.
void SGJBoard::titleCountdown(const char* title) {
    countDownPanel_->setVisible(title != nullptr);
    if (title) countDownTitle_->setSpriteFrame(title);
}

void SGJBoard::showCountdownPanel() const { countDownPanel_->setVisible(true); }

// Changes the picture only, not whether the panel shows. It can be const because the node changes,
// not the board's pointer to it.
void SGJBoard::setCountdownTitle(const char* title) const { countDownTitle_->setSpriteFrame(title); }

void SGJBoard::showCountdown(const std::string& text) const { countDownL_->setString(text); }

void SGJBoard::setHistory(const std::vector<uint8_t>& pictures) {
    historyList_->removeAllItems();
    // Each entry goes on top of the ones before it: the last entry ends at the top.
    std::vector<eng::ui::Widget*> history;
    // Walks from the newest to the oldest: {3, 5, 9} is gathered as 9, 5, 3 and handed to the list
    // in one call.
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) {
        SGJSGItem* cell = SGJSGItem::createByIndex(*picture);
        // A picture number that gives no cell is left out, and the others close up.
        if (!cell) continue;
        history.push_back(historyItem(cell));
    }
    historyList_->insertCustomItems(history, 0);
}

// New entries go in at index 0, so the last item is the oldest. It is removed before the
// insertion, which brings a full strip of 20 to 19 and then back to 20.
void SGJBoard::addHistory(int picture) {
    if (historyList_->getItems().size() >= kHistoryLength)
        historyList_->removeItem(static_cast<ssize_t>(historyList_->getItems().size()) - 1);
    SGJSGItem* cell = SGJSGItem::createByIndex(picture);
    if (!cell) return;
    // The picture stays hidden for 1 s while the swap animation plays over its place; at 0.05 s a
    // frame that ends just before the picture appears.
    cell->setVisible(false);
    cell->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::Show::create(), nullptr));
    eng::ui::Layout* item = historyItem(cell);
    eng::Sprite* swap = ScreenArt::sprite("sgj_tihuanInJL_00.png");
    swap->setPosition(30, 27);
    item->addChild(swap, 1);
    swap->runAction(ScreenArt::sequence(
        {ScreenArt::once(ScreenArt::frames("sgj_tihuanInJL_%02d.png", 0, 18, 0.05f)), eng::RemoveSelf::create()}));
    historyList_->insertCustomItem(item, 0);
}

std::vector<int> SGJBoard::historyPictures() const {
    std::vector<int> out;
    for (eng::ui::Widget* item : historyList_->getItems()) {
        for (eng::Node* child : item->getChildren()) {
            // An item may still hold the swap sprite beside its cell, so the cast picks out the
            // cell. An entry counts from its insertion, even while its picture is hidden.
            if (auto* cell = dynamic_cast<SGJSGItem*>(child)) out.push_back(cell->getIndex());
        }
    }
    return out;
}

} // namespace sgj
