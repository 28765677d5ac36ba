/*
 * Builds the forest party's bet board: fifteen cells, the repeat and clear buttons, four chips for
 * the room and the ear that slides the board. A tap on a cell asks kForestCells for the room
 * status, cap and chosen chip, and a placed bet then goes back to the board for the flying chips
 * and to the table for the seat's numbers. Bets reported from outside come in through addYaFen,
 * updateAllYaZhu and throwChoumaByValue. Board and table find each other through UICtr by key, so
 * a lookup may give null. setRoomType has to run before the board is used, as build leaves the
 * chips hidden.
 */
#include "minigames/forest_party/SLWHXiaZhuPanel.h"

#include <algorithm>
#include <string>

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "minigames/betting/BettingGame.h"
#include "minigames/forest_party/SLWHGameLayer.h"
#include "minigames/forest_party/SLWHSprites.h"
#include "net/SLWHOnline.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace slwh {

namespace {

// Cells 0..11 are colour * 4 + animal, and 12..14 are banker, player and tie. Green panda, for
// example, is 1 * 4 + 2 = 6.
constexpr int kCellCount = 15;
constexpr float kBoardW = 752;
constexpr float kBoardH = 535;

// Rows follow AnimalColor (red, green, yellow), with the fourth row for the side bets. The second
// index is 0 for the normal picture and 1 for the pressed one. kRowRects uses the same row order.
const char* const kRowBoards[4][2] = {{"xzp_redBoard_n.png", "xzp_redBoard_s.png"},
                                      {"xzp_greenBoard_n.png", "xzp_greenBoard_s.png"},
                                      {"xzp_yellowBoard_n.png", "xzp_yellowBoard_s.png"},
                                      {"xzp_blueBoard_n.png", "xzp_blueBoard_s.png"}};
const char* const kRowRects[4] = {"s9_redRect.png", "s9_greenRect.png", "s9_yellowRect.png", "s9_blueRect.png"};
const char* const kSideWords[3] = {"slwh_font_zhuang.png", "slwh_font_xian.png", "slwh_font_he.png"};
// The twelve chip buttons: three sets of four.
const int kChipValues[12] = {10, 20, 50, 100, 100, 200, 500, 1000, 1000, 2000, 5000, 10000};

void effect(const char* name) { UICtr::playEffectAtWritePath(name, false, false); }

eng::Label* caption(const std::string& text, float size) {
    eng::Label* l = ScreenArt::ttf(text, size);
    l->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    return l;
}

// The first chip set of a room: 0, 4 or 8.
int firstSlotOf(int roomType) {
    if (roomType == 1) return 0;
    if (roomType == 2) return 4;
    return 8;
}

} // namespace

// Null when no table is registered or when the registered one is not active, so callers need one
// check. Code below that calls find directly accepts an inactive table too.
SLWHGameLayer* openTable() {
    auto* table = UICtr::shareUICtr()->find<SLWHGameLayer>(UILK_SLWHGameLayer);
    return table && table->isActivate() ? table : nullptr;
}

// The same rule for the board: a registered but inactive board counts as absent.
SLWHXiaZhuPanel* openBoard() {
    auto* board = UICtr::shareUICtr()->find<SLWHXiaZhuPanel>(UILK_SLWHXiaZhuPanel);
    return board && board->isActivate() ? board : nullptr;
}

// --- a cell -----------------------------------------------------------------------------------------

namespace {

// What a cell's bet asks of the open board (key 102) and the table (key 101).
class ForestCells : public betting::BetCellGame {
public:
    // Fills the state for one bet, or returns false when the board is not open or no table is
    // registered. The chip is read afresh on each call, so a change of chip counts from the next
    // bet.
    bool betState(State& out) const override {
        SLWHXiaZhuPanel* board = openBoard();
        SLWHGameLayer* table = UICtr::shareUICtr()->find<SLWHGameLayer>(UILK_SLWHGameLayer);
        if (!board || !table) return false;
        out.betting = table->getRoomStatus() == RS_Betting;
        const SLWHRoomCfg* room = SLWHRoomList::getConfigByType(table->getRoomType());
        // Tells a room without a config apart from a room whose limit is 0, since cap is 0 in both
        // cases.
        out.capped = room != nullptr;
        out.cap = room ? room->UpperBets : 0;
        out.chip = board->getAddYaZhuNum();
        return true;
    }
    // Runs once a bet has been accepted. It makes the clear button usable, throws the chips from
    // the player's own seat and hands the new gold and own stake to the table. The cell's index
    // ties the three together.
    void betPlaced(betting::BetCell& cell, int amount, int myBet, int goldLeft) const override {
        SLWHXiaZhuPanel* board = openBoard();
        SLWHGameLayer* table = UICtr::shareUICtr()->find<SLWHGameLayer>(UILK_SLWHGameLayer);
        if (!board || !table) return;
        if (board->getQinglingBtn()) board->getQinglingBtn()->setEnabled(true);
        board->throwChoumaByValue(table->getMyPos(), amount, cell.getIndex());
        table->ownSeatBet(goldLeft, myBet, cell.getIndex());
    }
};

// Holds no data, so one object serves all cells. The cells are given its address in Look, so it
// has to outlive them, which static storage ensures.
const ForestCells kForestCells;

} // namespace

// Null when initWithInfo refuses the row or kind. The failed cell is deleted directly because it
// has not been handed to the autorelease pool yet; deleting it after autorelease would free it
// twice.
YaZhuMenuItem* YaZhuMenuItem::createWithInfo(int colourRow, int kind, int index) {
    auto* cell = new YaZhuMenuItem();
    if (!cell->initWithInfo(colourRow, kind, index)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Takes row 1..4 and kind 0..6. Kinds 0..3 are animals and 4..6 the side words, so 4..6 do not
// mean the golden figures that AnimalType gives those numbers. The range check comes first because
// both values index picture tables.
bool YaZhuMenuItem::initWithInfo(int colourRow, int kind, int index) {
    if (colourRow < 1 || colourRow > 4 || kind < 0 || kind > 6) return false;
    const char* const* boards = kRowBoards[colourRow - 1];
    const char* rect = kRowRects[colourRow - 1];
    Look look;
    look.normal = ScreenArt::sprite(boards[0]);
    look.selected = ScreenArt::sprite(boards[1]);
    if (kind <= AT_Lion) {
        look.figure = AnimalSprite::createWithType(static_cast<AnimalType>(kind));
        if (look.figure) look.figure->setPosition(40, 105);
    } else {
        look.figure = ScreenArt::sprite(kSideWords[kind - 4]);
        look.figure->setPosition(40, 90);
    }
    look.figureHolder = look.figure;
    look.figureZ = 2;
    look.odds.caption = 3001;
    look.odds.captionAt = eng::Vec2(132, 104);
    look.odds.captionAnchor = eng::Vec2(1, 0.5f);
    look.odds.captionOpacity = 160;
    look.odds.box = rect;
    look.odds.at = eng::Vec2(130, 76);
    look.odds.boxAnchor = eng::Vec2(1, 0.5f);
    look.odds.fontSize = 20;
    look.odds.rightInBox = true;
    look.odds.start = "";
    // The player's own stake and the cell's total share one look; caption and height are set apart
    // below, at 47 and 19.
    for (Number* n : {&look.mine, &look.total}) {
        n->captionOpacity = 160;
        n->box = rect;
        n->nine = true;
        n->insets = eng::Rect(7, 7, 35, 12);
        n->size = eng::Size(90, 26);
    }
    look.mine.caption = 3002;
    look.mine.captionAt = eng::Vec2(40, 47);
    look.mine.at = eng::Vec2(130, 47);
    look.total.caption = 3007;
    look.total.captionAt = eng::Vec2(40, 19);
    look.total.at = eng::Vec2(130, 19);
    look.game = &kForestCells;
    look.errorSound = "slwh_error.mp3";
    return initWithLook(look, index, 0);
}

// Animal cells answer a pulse with two rounds of the happy face. For a side-word cell the cast
// gives null and nothing plays.
void YaZhuMenuItem::onPulse() {
    if (auto* animal = dynamic_cast<AnimalSprite*>(getFigure())) animal->showFace(AnimalSprite::FaceHappy, 2);
}

// --- the board --------------------------------------------------------------------------------------

SLWHXiaZhuPanel* SLWHXiaZhuPanel::create() { return eng::createNode<SLWHXiaZhuPanel>(); }

SLWHXiaZhuPanel::~SLWHXiaZhuPanel() = default;

// The anchor is the middle of the top edge, so the board's y is the height of its top and moveTo
// slides it by that edge. The anchor has to count for positions, hence the first call.
bool SLWHXiaZhuPanel::init() {
    if (!eng::Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setContentSize(eng::Size(kBoardW, kBoardH));
    setAnchorPoint(eng::Vec2(0.5f, 1));
    build();
    return true;
}

// Creates the children once; the later methods use the buttons, arrow and cells without creating
// them. Chips fly at z 5, above the buttons at 2 and the cells at 1.
void SLWHXiaZhuPanel::build() {
    // Taller than the board: centred at 217.5 with height 635, it reaches from -100 to 535, so its
    // top meets the board's top and 100 units hang below.
    eng::Scale9Sprite* bg = ScreenArt::nine("s9_slwhXiaZhuBg.png", eng::Rect(222, 165, 48, 40), eng::Size(750, 635));
    bg->setPosition(376, 217.5f);
    addChild(bg);

    earBtn_ = eng::MenuItemSprite::create(ScreenArt::sprite("xzp_earBtn_n.png"), ScreenArt::sprite("xzp_earBtn_s.png"),
                                          [this](eng::Ref*) { earTouched(); });
    earBtn_->setName("slwhEarBtn");
    earArrow_ = ScreenArt::sprite("xzp_sanjiaoxing.png");
    earArrow_->setPosition(110, 20);
    // The arrow's rotation doubles as the board's state: 180 is lowered, 0 is raised. getIsPanelUp
    // reads it, so the arrow must not be turned for other reasons.
    earArrow_->setRotation(180);
    earBtn_->addChild(earArrow_);
    earLabel_ = caption(UICtr::getMLWById(3004), 28);
    earLabel_->setPosition(60, 20);
    earBtn_->addChild(earLabel_);
    eng::Menu* earMenu = eng::Menu::create(earBtn_, nullptr);
    earMenu->setPosition(0, 0);
    earBtn_->setPosition(125, 497);
    addChild(earMenu, 2);

    xuyaBtn_ = eng::MenuItemSprite::create(ScreenArt::sprite("xzp_greenBtn_n.png"),
                                           ScreenArt::sprite("xzp_greenBtn_s.png"),
                                           ScreenArt::sprite("xzp_colorBtn_d.png"),
                                           [this](eng::Ref*) { xuyaTouched(); });
    xuyaBtn_->setName("slwhXuyaBtn");
    xuyaBtn_->setPosition(490, 442);
    eng::Label* xuyaText = caption(UICtr::getMLWById(3005), 30);
    xuyaText->setPosition(75, 30);
    xuyaBtn_->addChild(xuyaText);
    qinglingBtn_ = eng::MenuItemSprite::create(ScreenArt::sprite("xzp_redBtn_n.png"),
                                               ScreenArt::sprite("xzp_redBtn_s.png"),
                                               ScreenArt::sprite("xzp_colorBtn_d.png"),
                                               [this](eng::Ref*) { qinglingTouched(); });
    qinglingBtn_->setName("slwhQinglingBtn");
    qinglingBtn_->setPosition(645, 442);
    eng::Label* clearText = caption(UICtr::getMLWById(3006), 30);
    clearText->setPosition(75, 30);
    qinglingBtn_->addChild(clearText);
    eng::Menu* buttons = eng::Menu::create(xuyaBtn_, qinglingBtn_, nullptr);
    buttons->setPosition(0, 0);
    // The three sets share four places through i % 4, so they overlap and just one set may be
    // visible. Slot 6, for example, sits at x = 75 + 75 * 2 = 225, as slots 2 and 10 do.
    for (int i = 0; i < 12; ++i) {
        const int value = kChipValues[i];
        ChouMaSprite* normal = ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(value));
        ChouMaSprite* pressed = ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(value));
        // A chip without a picture gets an empty sprite, so its button still exists and the slot
        // numbers keep matching kChipValues.
        eng::MenuItemSprite* chip =
            eng::MenuItemSprite::create(normal ? static_cast<eng::Node*>(normal) : eng::Sprite::create(),
                                        pressed ? static_cast<eng::Node*>(pressed) : eng::Sprite::create(),
                                        [this, i](eng::Ref*) { chipTouched(i); });
        chip->setPosition(75.0f + 75.0f * static_cast<float>(i % 4), 440);
        chip->setVisible(false);
        chip->setColor(eng::Color3B(100, 100, 100));
        chipBtns_.pushBack(chip);
        buttons->addChild(chip);
    }
    addChild(buttons, 2);

    cellMenu_ = eng::Menu::create();
    cellMenu_->setPosition(0, 0);
    cellMenu_->setEnabled(false); // the table hands the cells their touches
    addChild(cellMenu_, 1);
    // The x values run from right to left: the rabbit column is at 514 and the lion column at 100.
    // The side cells stand at 652, to the right of the rabbits.
    const float xs[4] = {514, 376, 238, 100};
    const float ys[3] = {340, 210, 80};
    for (int index = 0; index < kCellCount; ++index) {
        YaZhuMenuItem* cell = nullptr;
        if (index < 12) {
            // Index 6 gives row 6 / 4 + 1 = 2 (green) and kind 6 % 4 = 2 (panda).
            cell = YaZhuMenuItem::createWithInfo(index / 4 + 1, index % 4, index);
            if (cell) cell->setPosition(xs[index % 4], ys[index / 4]);
        } else {
            // Indexes 12..14 become kinds 4..6 on the blue row, so index 13 is kind 5, the player
            // word.
            cell = YaZhuMenuItem::createWithInfo(4, index - 8, index);
            if (cell) cell->setPosition(652, ys[index - 12]);
        }
        if (!cell) continue;
        cell->setName("slwhCell" + std::to_string(index));
        cells_.pushBack(cell);
        cellMenu_->addChild(cell);
    }
}

void SLWHXiaZhuPanel::activate() {
    session_.add();
    active_ = true;
    setVisible(true);
}

// Undoes activate and takes the board out of its parent. The map entry is dropped just when it
// still names this board, so another board registered under the key stays.
void SLWHXiaZhuPanel::deactivate() {
    session_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getLayerByKey(UILK_SLWHXiaZhuPanel) == this) ctr->deleteLayerFromMapByKey(UILK_SLWHXiaZhuPanel);
    active_ = false;
    setVisible(false);
    // The parent may hold the last reference, so this one keeps the board alive through
    // removeFromParent; autorelease gives it back later, after the running method has returned.
    retain();
    removeFromParent();
    autorelease();
}

// Takes no message itself and reports each as unhandled; its data comes through the methods below.
bool SLWHXiaZhuPanel::onMessage(int, MsgParam&) { return false; }

// Null for a slot outside the list, which is also the case before build.
eng::MenuItemSprite* SLWHXiaZhuPanel::getChipBtn(int slot) const {
    return slot >= 0 && slot < static_cast<int>(chipBtns_.size()) ? chipBtns_.at(static_cast<size_t>(slot)) : nullptr;
}

// Null unless all fifteen cells exist. If one could not be made, the later ones would sit at
// shifted places in the list and an index would name the wrong cell.
YaZhuMenuItem* SLWHXiaZhuPanel::cellAt(int index) const {
    return cells_.size() == kCellCount && index >= 0 && index < kCellCount ? cells_.at(static_cast<size_t>(index))
                                                                           : nullptr;
}

std::vector<int> SLWHXiaZhuPanel::chipsOf(int roomType) {
    const int first = firstSlotOf(roomType);
    return {kChipValues[first], kChipValues[first + 1], kChipValues[first + 2], kChipValues[first + 3]};
}

// Swaps the visible chip set and selects its smallest chip. For type 2, slots 4..7 appear and the
// chosen value becomes 100. The type is also kept for splitting thrown amounts.
void SLWHXiaZhuPanel::setRoomType(int roomType) {
    roomType_ = roomType;
    for (eng::MenuItemSprite* chip : chipBtns_) chip->setVisible(false);
    const int first = firstSlotOf(roomType);
    for (int i = first; i < first + 4; ++i) getChipBtn(i)->setVisible(true);
    showChosenChip(first);
}

// Lights one chip, dims the other three of its set and makes its value the current one. Slot 6
// gives first = 6 - 2 = 4, so slots 4..7 are repainted and the value is 500. The slot must be
// 0..11, as it is not checked here.
void SLWHXiaZhuPanel::showChosenChip(int slot) {
    const int first = slot - slot % 4;
    for (int i = first; i < first + 4; ++i) {
        getChipBtn(i)->setColor(i == slot ? eng::Color3B(255, 255, 255) : eng::Color3B(100, 100, 100));
    }
    addYaZhuNum_ = kChipValues[slot];
}

void SLWHXiaZhuPanel::chipTouched(int slot) {
    if (!getChipBtn(slot)) return;
    effect("slwh_cm_chg.mp3");
    showChosenChip(slot);
}

// Reports the side the board is heading for, since moveTo turns the arrow before the slide begins.
// The exact comparison works because the rotation is set to the literal values 0 and 180. False
// before build.
bool SLWHXiaZhuPanel::getIsPanelUp() const { return earArrow_ && earArrow_->getRotation() == 0; }

void SLWHXiaZhuPanel::moveTo(bool up) {
    earArrow_->setRotation(up ? 0 : 180);
    earLabel_->setString(UICtr::getMLWById(up ? 3003 : 3004));
    // Ends a slide still under way; otherwise two moves would set the position at once after a
    // quick second tap.
    stopActionByTag(kMoveTag);
    eng::Action* move = eng::MoveTo::create(0.1f, eng::Vec2(getPositionX(), up ? kRaisedY : kLoweredY));
    move->setTag(kMoveTag);
    runAction(move);
}

// Asking for the side already shown does nothing, so a running slide is not restarted.
void SLWHXiaZhuPanel::setPanelUp(bool up) {
    if (up == getIsPanelUp()) return;
    moveTo(up);
}

// The ear is dead, without a sound, while the table's gray layer is visible. Without an open table
// it still slides the board.
void SLWHXiaZhuPanel::earTouched() {
    SLWHGameLayer* table = openTable();
    if (table && table->getGrayLayer() && table->getGrayLayer()->isVisible()) return;
    effect("slwh_button.mp3");
    moveTo(!getIsPanelUp());
}

void SLWHXiaZhuPanel::xuyaTouched() {
    SLWHGameLayer* table = UICtr::shareUICtr()->find<SLWHGameLayer>(UILK_SLWHGameLayer);
    if (!table || table->getRoomStatus() != RS_Betting) {
        effect("slwh_error.mp3");
        return;
    }
    effect("slwh_button.mp3");
    table->ownSeatRepeat();
    qinglingBtn_->setEnabled(true);
}

// Works during betting; in other states it just plays the error sound. The table does the clearing
// through ownSeatClear, and the button then stays off until a bet or a repeat enables it again.
void SLWHXiaZhuPanel::qinglingTouched() {
    SLWHGameLayer* table = UICtr::shareUICtr()->find<SLWHGameLayer>(UILK_SLWHGameLayer);
    if (!table || table->getRoomStatus() != RS_Betting) {
        effect("slwh_error.mp3");
        return;
    }
    effect("slwh_button.mp3");
    table->ownSeatClear();
    qinglingBtn_->setEnabled(false);
}

// Null odds show as 0 on each cell; otherwise the array must hold fifteen values in cell order.
void SLWHXiaZhuPanel::initBeiLv(const uint16_t* odds) {
    if (cells_.size() != kCellCount) return;
    for (int i = 0; i < kCellCount; ++i) cellAt(i)->setBeiLv(odds ? odds[i] : 0);
}

// Needs fifteen totals in cell order and does not accept null. Each is widened before it is
// narrowed, so 3000000000 is held at 2147483647 and does not turn negative.
void SLWHXiaZhuPanel::updateAllYaZhu(const uint32_t* totals) {
    if (cells_.size() != kCellCount) return;
    for (int i = 0; i < kCellCount; ++i) cellAt(i)->setTotalYaZhu(saturateToInt(int64_t{totals[i]}));
}

int SLWHXiaZhuPanel::getBeiLvByIndex(int index) const {
    YaZhuMenuItem* cell = cellAt(index);
    return cell ? cell->getBeiLvNum() : 0;
}

// Golden figures use their animal's odds: golden panda 6 becomes 2, and in yellow that is cell 2 *
// 4 + 2 = 10. Colour 3 passes the check and reaches the side cells: animals 0..2 give cells
// 12..14, while the lion gives 15, which has no cell and returns 0.
int SLWHXiaZhuPanel::getBeiLvByTypeAndColor(AnimalType type, AnimalColor colour) const {
    const int animal = type >= AT_GoldenRabbit && type <= AT_GoldenLion ? type - 4 : type;
    if (animal < 0 || animal > 3 || colour < 0 || colour > 3) return 0;
    return getBeiLvByIndex(colour * 4 + animal);
}

// Books one bet on a cell's total and, for the player's own seat, also moves the amount from the
// gold to the own stake. A closed table or an unknown index drops the bet whole, so the numbers
// stay in step. No chips fly from here.
void SLWHXiaZhuPanel::addYaFen(PlayerPos pos, int amount, int index) {
    SLWHGameLayer* table = openTable();
    YaZhuMenuItem* cell = cellAt(index);
    if (!table || !cell) return;
    // Bets from the server may be any 32-bit value: the sums are held to what an int keeps.
    cell->setTotalYaZhu(saturateToInt(int64_t{cell->getTotalYaZhuNum()} + amount));
    if (pos == table->getMyPos()) {
        table->ownSeatGolds(saturateToInt(int64_t{Player::currentPlayer()->getGameGold()} - amount));
        cell->setMyYaZhu(saturateToInt(int64_t{cell->getMyYaZhuNum()} + amount));
    }
}

// Takes the player's own bets back from each cell: the total shrinks by them, the gold grows by
// them and the table's entry becomes 0. Other players' stakes stay in the total. Without a table
// the cells are still cleared, but no gold is credited.
void SLWHXiaZhuPanel::qingling() {
    SLWHGameLayer* table = UICtr::shareUICtr()->find<SLWHGameLayer>(UILK_SLWHGameLayer);
    for (YaZhuMenuItem* cell : cells_) {
        // Read before setMyYaZhu(0) below, as both the total and the gold need the old stake. A
        // cell without a bet passes through with 0.
        const int mine = cell->getMyYaZhuNum();
        cell->setTotalYaZhu(saturateToInt(int64_t{cell->getTotalYaZhuNum()} - mine));
        if (table) {
            // The gold is read again for each cell, so the refunds add up because ownSeatGolds is
            // called before the next cell reads it.
            table->ownSeatGolds(saturateToInt(int64_t{Player::currentPlayer()->getGameGold()} + mine));
            table->ownSeatBetEntry(0, cell->getIndex());
        }
        cell->setMyYaZhu(0);
    }
}

// Clears odds, totals and own stakes for display. Unlike qingling it gives no gold back, so it
// does not cancel bets.
void SLWHXiaZhuPanel::resetData() {
    const uint16_t zeros[kCellCount] = {};
    initBeiLv(zeros);
    for (YaZhuMenuItem* cell : cells_) {
        cell->setTotalYaZhu(0);
        cell->setMyYaZhu(0);
    }
    qinglingBtn_->setEnabled(false);
}

void SLWHXiaZhuPanel::throwChoumaByValue(PlayerPos pos, int amount, int index) {
    // The largest chip that fits at each step, down to the smallest; a bet of any size from the
    // server throws at most betting::kMaxChipsPerFlight chips, never one node per unit.
    const std::vector<int> chips = chipsOf(roomType_);
    // chipsOf lists the smallest first and the split wants the largest first, so the order is
    // turned. In room type 1, 180 becomes 100, 50, 20 and 10.
    const int largestFirst[4] = {chips[3], chips[2], chips[1], chips[0]};
    const std::vector<int> split = betting::splitIntoChips(amount, largestFirst, 4);
    // Thrown largest first, as the amount is taken apart.
    for (auto chip = split.rbegin(); chip != split.rend(); ++chip) {
        throwChoumaByType(pos, static_cast<CHOU_MA_TYPE>(*chip), index);
    }
}

// Flies one chip from a seat to the cell in 0.2 s, leaves it there for 0.1 s and lets it remove
// itself. An unknown chip value or cell index throws nothing.
void SLWHXiaZhuPanel::throwChoumaByType(PlayerPos pos, CHOU_MA_TYPE chip, int index) {
    ChouMaSprite* sprite = ChouMaSprite::createWithType(chip);
    YaZhuMenuItem* cell = cellAt(index);
    if (!sprite || !cell) return;
    addChild(sprite, 5);
    cell->showTouchAnim();
    const float s = UICtr::shareUICtr()->getMyScreenSize().width;
    const float b = getContentSize().width;
    const float ys[3] = {396, 208, 20};
    eng::Vec2 start(0, 0);
    // Seat places in the board's own coordinates, taking the board as centred across the screen: b
    // / 2 is the middle, and the seats lie 90 in from the screen's edges. On a screen 1280 wide
    // the left seats start at 90 - 640 + 376 = -174 and the right ones at 926. A position outside
    // 1..6 starts at the board's lower left corner.
    if (pos >= 1 && pos <= 3) start = eng::Vec2(90 - s / 2 + b / 2, ys[pos - 1]);
    if (pos >= 4 && pos <= 6) start = eng::Vec2(s / 2 - 90 + b / 2, ys[pos - 4]);
    sprite->setPosition(start);
    sprite->setName("slwhFlyingChip");
    sprite->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, cell->getPosition()),
                                            eng::DelayTime::create(0.1f), eng::RemoveSelf::create(), nullptr));
}

} // namespace slwh
