/*
 * Runs the bet board, a dimmed layer whose picture slides down from above the screen and back. A
 * press on an item goes through betting::BetCell to kBirdsCells, which reads the betting state and
 * cap from the table and the chip value from the board, then reports the placed bet to the board
 * and the own seat's frame. Bets of the seats come in through addYaFen, and whole totals through
 * updateAllYaZhu. Repeat and clear go the other way round: the button calls the seat's frame,
 * which calls back into addYaFen or qingling here. setRoomType must run before the first bet,
 * since the chip value is 0 until then.
 */
#include "minigames/betting/FQZSXiaZhuPanel.h"

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/ui/ListView.h"
#include "minigames/betting/FQZSGameLayer.h"
#include "minigames/betting/PlayerFrame.h"
#include "shell/ChouMaSprite.h"
#include "shell/ScreenArt.h"
#include "shell/Selectors.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace fqzs {

namespace {

// The pictures of one colour of bet item: its plate, the plate while pressed, the ground behind
// the animal and the box behind the figures.
struct Family {
    const char* bg;
    const char* pressed;
    const char* iconBg;
    const char* box;
};
const Family kGold{"fqzs_xzItemGoldBg.png", "fqzs_xzItemGoldBg_s.png", "fqzs_xzItemGoldIconBg.png",
                   "s9_fqzs_goldRect.png"};
const Family kBlue{"fqzs_xzItemBlueBg.png", "fqzs_xzItemBlueBg_s.png", "fqzs_xzItemBlueIconBg.png",
                   "s9_fqzs_blueRect.png"};
const Family kViolet{"fqzs_xzItemZiBg.png", "fqzs_xzItemZiBg_s.png", "fqzs_xzItemZiIconBg.png", "s9_fqzs_ziRect.png"};
const Family kSilver{"fqzs_xzItemYinBg.png", "fqzs_xzItemYinBg_s.png", "fqzs_xzItemYinIconBg.png",
                     "s9_fqzs_yinRect.png"};

// Starting odds and colour of one bet item.
struct Slot {
    int odds;
    const Family* family;
};
// The place in this table is the item index, which initWithInfo also casts to AnimalType to choose
// the picture, so the order must follow that enum. Item 3, for example, starts at odds 36 in the
// silver look.
const Slot kSlots[FQZSXiaZhuPanel::kItems] = {{0, &kGold},    {2, &kBlue},    {2, &kViolet}, {36, &kSilver},
                                              {24, &kBlue},   {12, &kBlue},   {6, &kBlue},   {4, &kBlue},
                                              {24, &kViolet}, {12, &kViolet}, {6, &kViolet}, {4, &kViolet}};

// Row r - 1 belongs to room type r. Each row must run from smallest to largest: setRoomType picks
// the first as the default chip, and throwChoumaByValue reads the row backwards. The values also
// serve as CHOU_MA_TYPE, so a new one needs its chip sprite.
const std::array<int, 4> kRoomChips[4] = {
    {10, 20, 50, 100}, {100, 200, 500, 1000}, {1000, 2000, 5000, 10000}, {5000, 10000, 20000, 50000}};

const eng::Rect kBoxInsets(10, 10, 50, 12);
// Only the width is compared with the loaded picture; if that falls short, both measures are taken
// from here.
const eng::Size kMinBoard(1000, 660);
const eng::Size kMinItem(170, 150);
const eng::Color4B kOutline(85, 17, 14, 255);

// Table and board are looked up at each use instead of being kept, because either may be gone by
// then. Callers have to allow for null.
FQZSGameLayer* table() { return UICtr::shareUICtr()->find<FQZSGameLayer>(UILK_FQZSGameLayer); }
FQZSXiaZhuPanel* board() { return UICtr::shareUICtr()->find<FQZSXiaZhuPanel>(UILK_FQZSXiaZhuPanel); }

// What an item's bet asks of the open board (key 202) and the table (key 201).
class BirdsCells : public betting::BetCellGame {
public:
    // Returns false, with out untouched, when there is no open board or no table to bet on.
    bool betState(State& out) const override {
        FQZSXiaZhuPanel* b = board();
        FQZSGameLayer* t = table();
        if (!b || !b->isActivate() || !t) return false;
        out.betting = t->getRoomStatus() == betting::GameLayer::kBetting;
        const BettingRoomCfg* room = FQZSRoomList::getConfigByType(t->getRoomType());
        // Tells a real limit from the filler 0 that cap gets when the room has no config row.
        out.capped = room != nullptr;
        out.cap = room ? room->UpperBets : 0;
        out.chip = b->getAddYaZhuNum();
        return true;
    }
    // Follows up a bet the cell has accepted. The amount is only what was added now and drives the
    // flying chips, while myBet replaces the seat's stored bet for this slot, because
    // updateYaFenByIndex overwrites and does not add.
    void betPlaced(betting::BetCell& cell, int amount, int myBet, int goldLeft) const override {
        FQZSXiaZhuPanel* b = board();
        FQZSGameLayer* t = table();
        if (!b || !t) return;
        if (b->getQinglingBtn()) b->getQinglingBtn()->setEnabled(true);
        b->throwChoumaByValue(t->getMyPos(), amount, cell.getIndex());
        if (betting::PlayerFrame* mine = t->myFrame()) {
            mine->updateGolds(goldLeft);
            mine->updateYaFenByIndex(myBet, cell.getIndex());
        }
    }
};

// One object without state serves all items. Each look keeps its address, so it has to live as
// long as the program.
const BirdsCells kBirdsCells;

} // namespace

// Type 2 gives {100, 200, 500, 1000}. The fallback also covers the board before setRoomType, when
// its room type is still 0.
const std::array<int, 4>& chipsOfRoom(int roomType) {
    return kRoomChips[roomType >= 1 && roomType <= 4 ? roomType - 1 : 2];
}

// --- a bet item ----------------------------------------------------------------------------------

YaZhuMenuItem* YaZhuMenuItem::createWithInfo(int index) {
    return eng::initNode(new YaZhuMenuItem(), [&](YaZhuMenuItem* item) { return item->initWithInfo(index); });
}

// The range is checked first because the index addresses kSlots directly.
bool YaZhuMenuItem::initWithInfo(int index) {
    if (index < 0 || index >= FQZSXiaZhuPanel::kItems) return false;
    const Slot& slot = kSlots[index];
    const Family& family = *slot.family;
    Look look;
    look.normal = ScreenArt::sprite(family.bg);
    look.selected = ScreenArt::sprite(family.pressed);
    look.minSize = kMinItem;
    eng::Sprite* iconBg = ScreenArt::sprite(family.iconBg);
    iconBg->setPosition(47, 115);
    eng::Sprite* picture = ScreenArt::sprite(lookOf(static_cast<AnimalType>(index)).picture);
    // The picture is a child of its ground, so the middle is given in the ground's own
    // coordinates.
    picture->setPosition(ScreenArt::middleOf(iconBg));
    iconBg->addChild(picture);
    look.figure = picture;
    look.figureHolder = iconBg;
    look.captionsFirst = true;
    // Each row points into look, so the loop below fills the odds, the own bet and the total in
    // place. The rows differ only in caption, height, font size and box size.
    const struct {
        Number* number;
        int caption;
        eng::Vec2 captionAt;
        float y, fontSize;
        eng::Size box;
    } numbers[3] = {{&look.odds, 3001, eng::Vec2(162, 135), 100, 20, eng::Size()},
                    {&look.mine, 3002, eng::Vec2(45, 63), 63, 25, eng::Size(110, 35)},
                    {&look.total, 3007, eng::Vec2(45, 29), 29, 25, eng::Size(110, 35)}};
    for (const auto& n : numbers) {
        n.number->caption = n.caption;
        n.number->captionAt = n.captionAt;
        n.number->box = family.box;
        n.number->nine = true;
        n.number->insets = kBoxInsets;
        n.number->size = n.box;
        n.number->at = eng::Vec2(162, n.y);
        // Anchored at the right edge at x 162, so the three boxes line up on the right whatever
        // their widths.
        n.number->boxAnchor = eng::Vec2(1, 0.5f);
        n.number->fontSize = n.fontSize;
        n.number->rightInBox = true;
    }
    // The gold shark shows no odds until the table passes the server's.
    look.odds.start = index == GoldShark ? "" : std::to_string(slot.odds);
    look.game = &kBirdsCells;
    look.errorSound = "fqzs_errorEffect.mp3";
    look.pressSound = "fqzs_yafenItem.mp3";
    // The odds go in as a number as well as text, so the start text can be empty without touching
    // the value.
    if (!initWithLook(look, index, slot.odds)) return false;
    setName("betItem" + std::to_string(index));
    return true;
}

// --- the board -----------------------------------------------------------------------------------

FQZSXiaZhuPanel* FQZSXiaZhuPanel::create() { return eng::createNode<FQZSXiaZhuPanel>(); }

// The listener's callbacks hold a bare pointer to this board, and it may be registered on the
// table's node, which can outlive the board. It therefore has to be taken out by hand.
FQZSXiaZhuPanel::~FQZSXiaZhuPanel() {
    if (listener_ && getEventDispatcher()) getEventDispatcher()->removeEventListener(listener_.get());
}

// Builds the whole board once, hidden and parked above the screen; activate and deactivate only
// move and show it.
bool FQZSXiaZhuPanel::init() {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 125), 1080, 720)) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content_ = ScreenArt::sprite("fqzs_xiazhuBg.png");
    content_->setName("betBoard");
    // The board's places are those of its picture; without the picture the board keeps its size.
    if (content_->getContentSize().width < kMinBoard.width) content_->setContentSize(kMinBoard);
    content_->setAnchorPoint(eng::Vec2(0.5f, 0));
    // With the anchor at the bottom edge, y 720 puts the picture just above the 720 high layer,
    // out of sight until activate slides it down.
    content_->setPosition(540, 720);
    addChild(content_);

    itemMenu_ = eng::Menu::create();
    itemMenu_->setPosition(0, 0);
    // The menu only holds the items and takes no touches itself. Presses come from the board's own
    // multi-touch listener, which calls beHold and beNormal.
    itemMenu_->setEnabled(false);
    for (int i = 0; i < kItems; ++i) {
        YaZhuMenuItem* item = YaZhuMenuItem::createWithInfo(i);
        // Three rows of four. Item 6 is in column 2 of row 1, so it sits at x 205 + 344 = 549 and
        // y 475 - 160 = 315.
        item->setPosition(205 + 172.0f * static_cast<float>(i % 4), 475 - 160.0f * static_cast<float>(i / 4));
        itemMenu_->addChild(item);
        // Kept in index order, since getItem takes the place in this list for the item index.
        items_.pushBack(item);
    }
    content_->addChild(itemMenu_, 2);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    const float chipX[] = {148, 218.5f, 289, 359.5f};
    // The chips of all four rooms are made now, stacked on the same four places and hidden.
    // setRoomType later shows one room's set, so a room change creates nothing.
    for (int room = 1; room <= 4; ++room) {
        for (int slot = 0; slot < 4; ++slot) {
            const int value = kRoomChips[room - 1][static_cast<size_t>(slot)];
            eng::Node* normal = ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(value));
            eng::Node* pressed = ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(value));
            // An empty sprite stands in where a value has no chip picture, so chips_ has no null
            // entry. setRoomType and chipTouched use its entries unchecked.
            if (!normal) normal = eng::Sprite::create();
            if (!pressed) pressed = eng::Sprite::create();
            // Room and slot are captured by value, as the loop variables are gone when the chip is
            // touched.
            eng::MenuItemSprite* chip = eng::MenuItemSprite::create(normal, pressed, [this, room, slot](eng::Ref*) {
                chipTouched(room, slot);
            });
            // The room is part of the name because a value can occur in two rooms, such as 1000 in
            // rooms 2 and 3.
            chip->setName("chip" + std::to_string(value) + "_" + std::to_string(room));
            chip->setPosition(chipX[slot], 600);
            chip->setVisible(false);
            menu->addChild(chip);
            // Four places per room: slot 1 of room 3 goes to 2 * 4 + 1 = 9. setRoomType and
            // chipTouched use the same sum.
            chips_[static_cast<size_t>((room - 1) * 4 + slot)] = chip;
        }
    }
    // Makes a button with a caption from the text table and adds it to the menu. It captures by
    // reference, which holds only because it is called within init.
    auto captionedButton = [&](const char* n, const char* s, int text, const eng::Vec2& at, auto callback) {
        eng::MenuItemSprite* b = eng::MenuItemSprite::create(ScreenArt::sprite(n), ScreenArt::sprite(s),
                                                             ScreenArt::sprite("fqzs_colorBtn_d.png"), callback);
        eng::Label* caption = ScreenArt::ttf(UICtr::getMLWById(text), 35);
        caption->enableOutline(kOutline, 2);
        caption->setPosition(ScreenArt::middleOf(b));
        b->addChild(caption);
        b->setPosition(at);
        menu->addChild(b);
        return b;
    };
    xuya_ = captionedButton("fqzs_greenbtn_n.png", "fqzs_greenbtn_s.png", 4001, eng::Vec2(608, 600),
                            [this](eng::Ref* s) { xuyaTouched(s); });
    xuya_->setName("betRepeat");
    qingling_ = captionedButton("fqzs_redbtn_n.png", "fqzs_redbtn_s.png", 4002, eng::Vec2(750, 600),
                                [this](eng::Ref* s) { qinglingTouched(s); });
    qingling_->setName("betClear");
    eng::MenuItemSprite* close = eng::MenuItemSprite::create(ScreenArt::sprite("fqzs_BCBI_n.png"),
                                                             ScreenArt::sprite("fqzs_BCBI_s.png"),
                                                             [this](eng::Ref* s) { closeBtnTouched(s); });
    close->setName("betClose");
    eng::Sprite* cross = ScreenArt::sprite("fqzs_BCBI_close.png");
    cross->setPosition(ScreenArt::middleOf(close));
    close->addChild(cross);
    close->setPosition(863, 525);
    menu->addChild(close);
    content_->addChild(menu, 2);

    // "18" is just a starting text. The code here never counts it down; getDaojishiL hands the
    // label out for that.
    countdown_ = ScreenArt::digits("fqzs_daojishiNum.png", 75, 100, "18");
    countdown_->setName("betCountdown");
    countdown_->setScale(0.5f);
    countdown_->setPosition(content_->getContentSize().width / 2 + 1, 605);
    content_->addChild(countdown_, 3);
    setVisible(false);
    return true;
}

// Null for a negative index or one past the last item, so callers can pass on an index from
// outside without testing it.
YaZhuMenuItem* FQZSXiaZhuPanel::getItem(int index) const {
    return index >= 0 && static_cast<size_t>(index) < items_.size() ? items_.at(static_cast<size_t>(index)) : nullptr;
}

// The table's record list takes no touches while the board is open, so a drag on the board does
// not scroll it too.
void FQZSXiaZhuPanel::setHistoryTouch(bool enabled) {
    if (FQZSGameLayer* t = table()) {
        if (t->getKjRecordListView()) t->getKjRecordListView()->setTouchEnabled(enabled);
    }
}

// Does nothing on a board that is already open. It may be called while the board is still sliding
// out: stopAllActions then drops the rest of that slide together with its hiding step.
void FQZSXiaZhuPanel::activate() {
    if (active_) return;
    active_ = true;
    setVisible(true);
    // The listener exists only while the board is open, and is made afresh at each opening.
    if (!listener_) {
        listener_ = eng::RefPtr<eng::EventListenerTouchAllAtOnce>(eng::EventListenerTouchAllAtOnce::create());
        listener_->onTouchesBegan = [this](const std::vector<eng::Touch*>& t, eng::Event*) { onTouchesBegan(t); };
        listener_->onTouchesEnded = [this](const std::vector<eng::Touch*>& t, eng::Event*) { onTouchesEnded(t); };
        // A cancelled touch counts as a lifted finger; otherwise a held item would stay held.
        listener_->onTouchesCancelled = [this](const std::vector<eng::Touch*>& t, eng::Event*) { onTouchesEnded(t); };
        // Registered on the table's node when there is a table, and on the board itself otherwise.
        eng::Node* owner = table() ? static_cast<eng::Node*>(table()) : this;
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), owner);
    }
    const float h = content_->getContentSize().height;
    content_->stopAllActions();
    content_->setPositionY(720);
    // Slides 20 too far and springs back. With a height of 660 the bottom edge goes from 720 to 40
    // in 0.15 s, then up to 60 in 0.05 s.
    content_->runAction(
        eng::EaseInOut::create(eng::Sequence::create(eng::MoveTo::create(0.15f, eng::Vec2(540, 720 - h - 20)),
                                                     eng::MoveTo::create(0.05f, eng::Vec2(540, 720 - h)), nullptr),
                               1.0f));
    setHistoryTouch(false);
}

// Clears active_ first, because afterScale hides the layer at the end of the slide only if the
// board is still closed.
void FQZSXiaZhuPanel::deactivate() {
    active_ = false;
    if (listener_) {
        getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
    // Lets go of held items, which would otherwise keep betting while the board slides away, with
    // no listener left to release them.
    for (YaZhuMenuItem* item : items_) item->beNormal();
    const float h = content_->getContentSize().height;
    content_->stopAllActions();
    // Starts from wherever the picture stands now, so closing in the middle of the opening slide
    // does not jump. The layer is hidden only after the picture has left.
    content_->runAction(eng::Sequence::create(
        eng::EaseInOut::create(eng::Sequence::create(eng::MoveTo::create(0.05f, eng::Vec2(540, 720 - h - 20)),
                                                     eng::MoveTo::create(0.15f, eng::Vec2(540, 720)), nullptr),
                               1.0f),
        eng::CallFunc::create([this] { afterScale(); }), nullptr));
    setHistoryTouch(true);
}

// A board that has been opened again in the meantime stays visible.
void FQZSXiaZhuPanel::afterScale() {
    if (!active_) setVisible(false);
}

void FQZSXiaZhuPanel::closeBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    deactivate();
}

// Shows the chips of one room and selects the smallest. Type 4 shows places 12 to 15 and sets the
// chip to 5000. Any other type hides all chips and leaves the stored room and chip value as they
// were.
void FQZSXiaZhuPanel::setRoomType(int roomType) {
    for (eng::MenuItemSprite* chip : chips_) chip->setVisible(false);
    if (roomType < 1 || roomType > 4) return;
    roomType_ = roomType;
    for (int slot = 0; slot < 4; ++slot) {
        eng::MenuItemSprite* chip = chips_[static_cast<size_t>((roomType - 1) * 4 + slot)];
        chip->setVisible(true);
        // The colour tints the sprite: white shows it unchanged, grey darkens the chips that are
        // not chosen.
        chip->setColor(slot == 0 ? eng::Color3B::WHITE : eng::Color3B(100, 100, 100));
    }
    chip_ = kRoomChips[roomType - 1][0];
}

void FQZSXiaZhuPanel::chipTouched(int roomType, int slot) {
    UICtr::playEffectAtWritePath("fqzs_switchbet.mp3", false, false);
    for (int s = 0; s < 4; ++s) {
        chips_[static_cast<size_t>((roomType - 1) * 4 + s)]->setColor(s == slot ? eng::Color3B::WHITE
                                                                                : eng::Color3B(100, 100, 100));
    }
    // betState hands this value to the items, so the choice counts from the next bet on.
    chip_ = kRoomChips[roomType - 1][static_cast<size_t>(slot)];
}

// Repeats the last round's bets. The seat's frame does the work and reports each slot back through
// addYaFen; outside the betting time only the error sound plays.
void FQZSXiaZhuPanel::xuyaTouched(eng::Ref*) {
    FQZSGameLayer* t = table();
    if (!t || t->getRoomStatus() != betting::GameLayer::kBetting) {
        UICtr::playEffectAtWritePath("fqzs_errorEffect.mp3", false, false);
        return;
    }
    UICtr::playEffectAtWritePath("slwh_button.mp3", false, false);
    if (betting::PlayerFrame* mine = t->myFrame()) mine->xuya();
    qingling_->setEnabled(true);
}

// Takes back the player's bets by way of the seat's frame, which empties its own record and then
// calls qingling on the board.
void FQZSXiaZhuPanel::qinglingTouched(eng::Ref*) {
    FQZSGameLayer* t = table();
    if (!t || t->getRoomStatus() != betting::GameLayer::kBetting) {
        UICtr::playEffectAtWritePath("fqzs_errorEffect.mp3", false, false);
        return;
    }
    UICtr::playEffectAtWritePath("slwh_button.mp3", false, false);
    if (betting::PlayerFrame* mine = t->myFrame()) mine->qingling();
    // Stays off until a new bet or a repeat turns it on again.
    qingling_->setEnabled(false);
}

// Empties the own bets and totals; the odds and the chosen chip stay.
void FQZSXiaZhuPanel::resetData() {
    for (YaZhuMenuItem* item : items_) {
        item->setMyYaZhu(0);
        item->setTotalYaZhu(0);
    }
    qingling_->setEnabled(false);
}

// Sets the totals in one go and leaves the own bets alone. A list with fewer than twelve entries
// is ignored as a whole, and a value too large for an int is held to its limit.
void FQZSXiaZhuPanel::updateAllYaZhu(const std::vector<uint32_t>& totals) {
    if (items_.size() != kItems || totals.size() < static_cast<size_t>(kItems)) return;
    for (int i = 0; i < kItems; ++i) getItem(i)->setTotalYaZhu(saturateToInt(totals[static_cast<size_t>(i)]));
}

void FQZSXiaZhuPanel::setJinShaBeiLv(int odds) {
    if (YaZhuMenuItem* shark = getItem(GoldShark)) shark->setBeiLv(odds);
}

// 0 when there is no item for the kind.
int FQZSXiaZhuPanel::getBeiLvByType(AnimalType kind) const {
    const YaZhuMenuItem* item = getItem(kind);
    return item ? item->getBeiLvNum() : 0;
}

// Applies a change of one seat's bet, which may be negative when a repeat lowers a slot. Each seat
// moves the total; only the own seat also moves gold and own bet. With total 300, own bet 100 and
// gold 1000, an own amount of 50 gives 350, 150 and 950.
void FQZSXiaZhuPanel::addYaFen(int seat, int amount, int index) {
    FQZSGameLayer* t = table();
    YaZhuMenuItem* item = getItem(index);
    if (!t || !t->isActivate() || !item) return;
    // Bets from the server may be any 32-bit value: the sums are held to what an int keeps.
    item->setTotalYaZhu(saturateToInt(int64_t{item->getTotalYaZhuNum()} + amount));
    if (seat != t->getMyPos()) return;
    if (betting::PlayerFrame* mine = t->myFrame()) {
        mine->updateGolds(saturateToInt(int64_t{Player::currentPlayer()->getGameGold()} - amount));
    }
    item->setMyYaZhu(saturateToInt(int64_t{item->getMyYaZhuNum()} + amount));
}

// Gives the player's own bets back, item by item. With total 500, own bet 200 and gold 1000 an
// item ends at total 300 and own bet 0, with gold at 1200.
void FQZSXiaZhuPanel::qingling() {
    FQZSGameLayer* t = table();
    betting::PlayerFrame* mine = t ? t->myFrame() : nullptr;
    for (YaZhuMenuItem* item : items_) {
        item->setTotalYaZhu(saturateToInt(int64_t{item->getTotalYaZhuNum()} - item->getMyYaZhuNum()));
        if (mine) {
            // The gold is read again for each item, so the refunds add up as long as the frame's
            // player is the current player object that updateGolds writes to.
            mine->updateGolds(saturateToInt(int64_t{Player::currentPlayer()->getGameGold()} + item->getMyYaZhuNum()));
            mine->updateYaFenByIndex(0, item->getIndex());
        }
        // Must come last, because the total and the refund above are both worked out from the own
        // bet.
        item->setMyYaZhu(0);
    }
}

// Shows an amount as flying chips of the board's room; no bet or gold changes here.
void FQZSXiaZhuPanel::throwChoumaByValue(int seat, int amount, int index) {
    const std::array<int, 4>& room = chipsOfRoom(roomType_);
    const int largestFirst[] = {room[3], room[2], room[1], room[0]};
    std::vector<int> chips = betting::splitIntoChips(amount, largestFirst, 4);
    // The split yields smallest first; the board throws the largest first.
    std::reverse(chips.begin(), chips.end());
    for (int chip : chips) throwChoumaByType(seat, chip, index);
}

// Throws one chip from the seat's side to an item. Nothing happens for an unknown item or a value
// without a chip sprite.
void FQZSXiaZhuPanel::throwChoumaByType(int seat, int chip, int index) {
    YaZhuMenuItem* item = getItem(index);
    ChouMaSprite* sprite = ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(chip));
    if (!item || !sprite) return;
    item->showTouchAnim();
    const float w = getContentSize().width;
    const float ys[] = {575, 395, 215};
    // Seats 1 to 3 are on the left from top to bottom, 4 to 6 on the right. Seat 5 gives row 1, so
    // its chip starts at x 990, y 395 on the 1080 wide layer. Seat 0 gives -1, which the next line
    // turns into the top row.
    const int row = (seat - 1) % 3;
    sprite->setPosition(seat <= 3 ? w / 2 - 450 : w / 2 + 450, ys[row < 0 ? 0 : row]);
    addChild(sprite, 3);
    // The item's position counts in the menu, which sits at 0,0 in the picture, so the picture can
    // convert it. The result is then brought into the layer, where the chip flies.
    const eng::Vec2 to = content_->convertToWorldSpace(item->getPosition() + eng::Vec2(65, 10));
    sprite->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, convertToNodeSpace(to)),
                                            eng::DelayTime::create(0.1f), eng::RemoveSelf::create(), nullptr));
}

// Holds the item under each new finger, so several items can be held at once.
void FQZSXiaZhuPanel::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    if (!active_) return;
    for (eng::Touch* touch : touches) {
        // Kept in layer coordinates because the picture's bounding box is in those too; the items
        // are tested in menu coordinates instead.
        lastBegan_ = convertToNodeSpace(touch->getLocation());
        if (!content_->getBoundingBox().containsPoint(lastBegan_)) continue;
        const eng::Vec2 inMenu = itemMenu_->convertToNodeSpace(touch->getLocation());
        for (YaZhuMenuItem* item : items_) {
            if (item->getBoundingBox().containsPoint(inMenu)) item->beHold();
        }
    }
}

void FQZSXiaZhuPanel::onTouchesEnded(const std::vector<eng::Touch*>& touches) {
    if (!active_ || touches.empty()) return;
    // Tests where the last touch began, not where it ended, so a finger that slid off the board
    // still releases the items.
    if (!content_->getBoundingBox().containsPoint(lastBegan_)) return;
    for (YaZhuMenuItem* item : items_) item->beNormal();
}

} // namespace fqzs
