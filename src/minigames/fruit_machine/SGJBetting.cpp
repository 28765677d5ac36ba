/*
 * Puts the betting controls on the table and turns taps and servers' bets into stakes, gold
 * figures and flying chips. buildMenus comes first, as the other methods use its buttons without a
 * null test; showChipSet then reveals one room's chips and chooses the first. Stakes live on the
 * board's bet buttons, not here: addYaFen raises them, qingling takes mine back, and the throw
 * methods only draw. Repeat and clear taps go to my seat's frame, which the host looks up anew
 * each time.
 */
#include "minigames/fruit_machine/SGJBetting.h"

#include <string>

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "minigames/fruit_machine/SGJBoard.h"
#include "minigames/fruit_machine/SGJPlayerFrame.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"
#include "shell/ChouMaSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace sgj {

namespace {

// The chip sets of the four room types, and the x of a set's first chip.
const int kChipSets[4][4] = {
    {10, 20, 50, 100}, {100, 200, 500, 1000}, {1000, 2000, 5000, 10000}, {5000, 10000, 20000, 50000}};
constexpr float kChipX = 908;

eng::MenuItemSprite* button(const char* normal, const char* selected, const char* disabled, const char* caption,
                            const eng::MenuItem::Callback& onTap) {
    // Each call makes its own caption sprite, since a node can have only one parent and the
    // button's two or three pictures each need one.
    auto withCaption = [caption](const char* picture) {
        eng::Sprite* s = ScreenArt::sprite(picture);
        if (caption) {
            eng::Sprite* c = ScreenArt::sprite(caption);
            c->setPosition(ScreenArt::middleOf(s));
            s->addChild(c);
        }
        return s;
    };
    return eng::MenuItemSprite::create(withCaption(normal), withCaption(selected),
                                       disabled ? withCaption(disabled) : nullptr, onTap);
}

// A value from a server is thrown as at most this many chips.
constexpr int kMaxThrownChips = 100;

} // namespace

// The callbacks capture this object, so it must outlive the buttons it puts on the table.
void SGJBetting::buildMenus(eng::Node* table) {
    mainMenu_ = eng::Menu::create();
    mainMenu_->setPosition(0, 0);
    mainMenu_->setName("mainMenu");
    table->addChild(mainMenu_, 3);
    backBtn_ = button("sgj_backBtn_n.png", "sgj_backBtn_s.png", "sgj_backBtn_d.png", nullptr,
                      [this](eng::Ref* s) { host_.backTouched(s); });
    backBtn_->setPosition(152, 695);
    backBtn_->setName("backBtn");
    eng::MenuItemSprite* settings = button("sgj_setBtn_n.png", "sgj_setBtn_s.png", nullptr, nullptr,
                                           [this](eng::Ref* s) { settingsTouched(s); });
    settings->setPosition(1130, 695);
    settings->setName("settingsBtn");
    eng::MenuItemSprite* recharge = button("sgj_chongzhiBtn_n.png", "sgj_chongzhiBtn_s.png", nullptr,
                                           "sgj_font_chongzhi.png", [this](eng::Ref* s) { rechargeTouched(s); });
    recharge->setPosition(155, 55);
    recharge->setName("rechargeBtn");
    for (eng::MenuItem* item : {static_cast<eng::MenuItem*>(backBtn_), static_cast<eng::MenuItem*>(settings),
                                static_cast<eng::MenuItem*>(recharge)}) {
        mainMenu_->addChild(item);
    }
    // The four sets lie on the same four places and all start hidden. A slot is set x 4 + place:
    // set 2, place 1 is slot 9, the 2000 chip at x 908 + 70.5 = 978.5.
    for (int set = 0; set < 4; ++set) {
        for (int c = 0; c < 4; ++c) {
            const int slot = set * 4 + c;
            const auto type = static_cast<CHOU_MA_TYPE>(kChipSets[set][c]);
            eng::Node* normal = ChouMaSprite::createWithType(type);
            eng::Node* selected = ChouMaSprite::createWithType(type);
            // An empty sprite stands in when a chip has no picture, so that all sixteen slots hold
            // a button and showChipSet can go through them without a null test.
            if (!normal) normal = eng::Sprite::create();
            if (!selected) selected = eng::Sprite::create();
            eng::MenuItemSprite* chip = eng::MenuItemSprite::create(normal, selected,
                                                                    [this, slot](eng::Ref*) { chipTouched(slot); });
            chip->setPosition(kChipX + 70.5f * c, 120);
            chip->setVisible(false);
            // The set number is part of the name because a value can occur in two sets: chip100_1
            // and chip100_2.
            chip->setName("chip" + std::to_string(kChipSets[set][c]) + "_" + std::to_string(set + 1));
            mainMenu_->addChild(chip);
            chipBtns_[static_cast<size_t>(slot)] = chip;
        }
    }
    xuyaBtn_ = button("sgj_xuyaBtn_n.png", "sgj_xuyaBtn_s.png", "sgj_qinglingBtn_d.png", "sgj_font_xuya.png",
                      [this](eng::Ref* s) { xuyaTouched(s); });
    xuyaBtn_->setPosition(988, 28);
    xuyaBtn_->setName("xuyaBtn");
    mainMenu_->addChild(xuyaBtn_);
    qinglingBtn_ = button("sgj_qinglingBtn_n.png", "sgj_qinglingBtn_s.png", "sgj_qinglingBtn_d.png",
                          "sgj_font_qingling.png", [this](eng::Ref* s) { qinglingTouched(s); });
    qinglingBtn_->setPosition(1118, 28);
    qinglingBtn_->setName("qinglingBtn");
    mainMenu_->addChild(qinglingBtn_);
}

// Hiding all sixteen first means a type outside 1..4 leaves no chip showing; the chosen value then
// stays as it was. Type 3 shows slots 8..11 and chooses slot 8, so the next bet is 1000. The
// choice goes through chipTouched and therefore also plays its sound.
void SGJBetting::showChipSet(int type) {
    for (eng::MenuItemSprite* chip : chipBtns_) chip->setVisible(false);
    if (type < 1 || type > 4) return;
    for (int c = 0; c < 4; ++c) chipBtns_[static_cast<size_t>((type - 1) * 4 + c)]->setVisible(true);
    chipTouched((type - 1) * 4);
}

// Slot 6 is set 1, place 2, so the chosen value becomes 500. The other chips of that set are
// dimmed, in both their normal and pressed pictures, so that a press doesn't brighten an unchosen
// one.
void SGJBetting::chipTouched(int slot) {
    if (slot < 0 || slot >= 16) return;
    const int set = slot / 4;
    UICtr::playEffectAtWritePath("fqzs_switchbet.mp3", false, false);
    for (int c = 0; c < 4; ++c) {
        eng::MenuItemSprite* chip = chipBtns_[static_cast<size_t>(set * 4 + c)];
        const bool chosen = set * 4 + c == slot;
        for (eng::Node* image : {chip->getNormalImage(), chip->getSelectedImage()}) {
            if (image) image->setColor(chosen ? eng::Color3B(255, 255, 255) : eng::Color3B(100, 100, 100));
        }
    }
    addYaZhuNum_ = kChipSets[set][slot % 4];
}

eng::MenuItemSprite* SGJBetting::chipButton(int slot) const {
    return slot >= 0 && slot < 16 ? chipBtns_[static_cast<size_t>(slot)] : nullptr;
}

void SGJBetting::rechargeTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    UICtr::shareUICtr()->tipGoldNoEnough(nullptr);
}

void SGJBetting::settingsTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    host_.openTableSettings();
}

// Any seat's bet raises the button's total, but only mine changes my stake and the gold shown on
// my frame. With 1000 gold, a bet of 200 hands the frame 800. The sums are made in 64 bits so that
// they can't overflow before saturateToInt brings them back to int.
void SGJBetting::addYaFen(int pos, int value, int index) {
    SGJXiaZhuItem* b = board_.betButton(index);
    if (!b) return;
    b->setTotalYaZhu(saturateToInt(int64_t{b->getTotalYaZhuNum()} + value));
    if (pos == host_.mySeat()) {
        if (SGJPlayerFrame* mine = host_.seatFrame(host_.mySeat()))
            mine->updateGolds(saturateToInt(int64_t{Player::currentPlayer()->getGameGold()} - value));
        b->setMyYaZhu(saturateToInt(int64_t{b->getMyYaZhuNum()} + value));
    }
}

// Draws the bet only; the stakes change in addYaFen. Room types other than 1, 2 and 4 use the
// third set. In room type 1 a value of 180 flies as 100, 50, 20 and 10, while in room type 4 a
// value of 6000000 stops after 100 chips of 50000. Zero or less throws nothing.
void SGJBetting::throwChoumaByValue(int pos, int value, int index) {
    int set = host_.roomType() == 1 ? 0 : (host_.roomType() == 2 ? 1 : (host_.roomType() == 4 ? 3 : 2));
    int rest = value;
    // A value from a server is thrown as at most kMaxThrownChips chips.
    for (int thrown = 0; rest > 0 && thrown < kMaxThrownChips; ++thrown) {
        int chip = 0;
        for (int c = 3; c >= 0; --c) {
            if (kChipSets[set][c] <= rest) {
                chip = kChipSets[set][c];
                break;
            }
        }
        // A rest below the smallest chip ends the throw: 185 in room type 1 leaves 5 undrawn.
        if (chip == 0) break;
        throwChoumaByType(pos, chip, index);
        rest -= chip;
    }
}

void SGJBetting::throwChoumaByType(int pos, int chip, int index) {
    SGJXiaZhuItem* b = board_.betButton(index);
    SGJPlayerFrame* from = host_.seatFrame(pos);
    ChouMaSprite* sprite = ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(chip));
    if (!b || !from || !sprite) return;
    sprite->setName("thrownChip");
    sprite->setPosition(1000, from->getPositionY());
    host_.chipLayer()->addChild(sprite, 3);
    b->showTouchAnim();
    // The button stands on the board and the chip on the table, so the target goes through world
    // space: button 0 at (826, 60) on the board is (906, 60) on the table.
    const eng::Vec2 to = host_.chipLayer()->convertToNodeSpace(b->getParent()->convertToWorldSpace(b->getPosition()));
    // The chip removes itself 0.3 s after the start, so nobody has to keep or clear it.
    sprite->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, to), eng::DelayTime::create(0.1f),
                                            eng::RemoveSelf::create(), nullptr));
}

// Only my stake leaves each total, so the other seats' bets stay: a total of 500 with 200 of mine
// becomes 300. The gold is read again for each button rather than once before the loop. A second
// call finds stakes of 0 and changes no figure.
void SGJBetting::qingling() {
    SGJPlayerFrame* mine = host_.seatFrame(host_.mySeat());
    Player* me = Player::currentPlayer();
    for (int j = 0; j < SGJXiaZhuItem::kCount; ++j) {
        SGJXiaZhuItem* b = board_.betButton(j);
        const int stake = b->getMyYaZhuNum();
        b->setTotalYaZhu(saturateToInt(int64_t{b->getTotalYaZhuNum()} - stake));
        if (mine) mine->updateGolds(saturateToInt(int64_t{me->getGameGold()} + stake));
        if (mine) mine->updateYaFenByIndex(0, b->getIndex());
        b->setMyYaZhu(0);
    }
}

// Bets can be repeated only in room status 0; any other status gives the error sound. Afterwards
// there may be stakes to take back, so clear is switched on.
void SGJBetting::xuyaTouched(eng::Ref*) {
    if (host_.roomStatus() != 0) {
        UICtr::playEffectAtWritePath("fqzs_errorEffect.mp3", false, false);
        return;
    }
    UICtr::playEffectAtWritePath("slwh_button.mp3", false, false);
    if (SGJPlayerFrame* mine = host_.seatFrame(host_.mySeat())) mine->xuya();
    qinglingBtn_->setEnabled(true);
}

// Has the same status rule as repeat. Clear goes off after use and comes back through a repeat or
// enableBetButtons.
void SGJBetting::qinglingTouched(eng::Ref*) {
    if (host_.roomStatus() != 0) {
        UICtr::playEffectAtWritePath("fqzs_errorEffect.mp3", false, false);
        return;
    }
    UICtr::playEffectAtWritePath("slwh_button.mp3", false, false);
    if (SGJPlayerFrame* mine = host_.seatFrame(host_.mySeat())) mine->qingling();
    qinglingBtn_->setEnabled(false);
}

// With no frame for my seat both buttons go off.
void SGJBetting::enableBetButtons() {
    SGJPlayerFrame* mine = host_.seatFrame(host_.mySeat());
    qinglingBtn_->setEnabled(mine && mine->isCanQingLing());
    xuyaBtn_->setEnabled(mine && mine->isCanXuYa());
}

void SGJBetting::disableBetButtons() {
    qinglingBtn_->setEnabled(false);
    xuyaBtn_->setEnabled(false);
}

// Drops every seat's stakes without returning gold, unlike qingling. The repeat button keeps its
// state.
void SGJBetting::cleanYaFenData() {
    board_.clearStakes();
    qinglingBtn_->setEnabled(false);
}

} // namespace sgj
