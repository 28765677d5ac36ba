/*
 * Sets up a fruit bet button: a table row gives its multiple, fruit and press sound, and
 * initWithIndex turns that into the Look that the shared bet cell works from. The cell reaches the
 * fruit table through kFruitButtons, which answers whether and how much may be bet and passes a
 * placed bet on to the table and my seat frame. That object finds the table anew at each call and
 * does nothing when it is not open.
 */
#include "minigames/fruit_machine/SGJXiaZhuItem.h"

#include "data/MiniGameRoomCfg.h"
#include "engine/graphics/Sprite.h"
#include "minigames/fruit_machine/SGJGameLayer.h"
#include "minigames/fruit_machine/SGJPlayerFrame.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace sgj {

namespace {

struct ButtonRow {
    int beilv;
    const char* fruit;
    const char* sound;
};

// The position is the bet index that the ring cells name as their button, so the order must agree
// with kCells: row 3 is the bell, which cells 4, 14 and 16 pay. The multiple here is the button's
// printed one; a small cell pays only 3, and the bar also has a cell of 50.
const ButtonRow kButtons[SGJXiaZhuItem::kCount] = {
    {5, "sgj_jx_pingguo.png", "sgj_press_apple.mp3"}, {10, "sgj_jx_cengzi.png", "sgj_press_orange.mp3"},
    {15, "sgj_jx_mugua.png", "sgj_press_pawpaw.mp3"}, {20, "sgj_jx_lingdang.png", "sgj_press_bell.mp3"},
    {20, "sgj_jx_xigua.png", "sgj_press_melon.mp3"},  {30, "sgj_jx_xingxing.png", "sgj_press_star.mp3"},
    {40, "sgj_jx_77.png", "sgj_press_seven.mp3"},     {100, "sgj_barbarbar.png", "sgj_press_bar.mp3"},
};

const eng::Color4B kGoldText(255, 232, 118, 255);

// The fruit belongs to the returned image as its child. fruitOut hands out a plain pointer to it,
// valid only as long as the image keeps that child, and may be null.
eng::Sprite* buttonImage(const char* picture, const char* fruit, float fruitY, eng::Sprite** fruitOut) {
    eng::Sprite* image = ScreenArt::sprite(picture);
    eng::Sprite* f = ScreenArt::sprite(fruit);
    f->setScale(0.6f);
    f->setPosition(image->getContentSize().width / 2, fruitY);
    image->addChild(f);
    if (fruitOut) *fruitOut = f;
    return image;
}

// What a button's bet asks of the fruit table (key 301), which is its own board.
class FruitButtons : public betting::BetCellGame {
public:
    bool betState(State& out) const override {
        // The button holds no pointer to the table, so a table closed in the meantime gives a
        // plain false and not a dangling access.
        auto* table = UICtr::shareUICtr()->find<SGJGameLayer>(UILK_SGJGameLayer);
        if (!table) return false;
        out.betting = table->getRoomStatus() == 0;
        const SGJRoomCfg* room = SGJRoomList::getConfigByType(table->getRoomType());
        // Without a room configuration the bet counts as uncapped; the cap of 0 is then only a
        // filler, not a limit of nothing.
        out.capped = room != nullptr;
        out.cap = room ? room->UpperBets : 0;
        out.chip = table->getAddYaZhuNum();
        return true;
    }
    void betPlaced(betting::BetCell& cell, int amount, int myBet, int goldLeft) const override {
        auto* table = UICtr::shareUICtr()->find<SGJGameLayer>(UILK_SGJGameLayer);
        if (!table) return;
        if (table->getQinglingBtn()) table->getQinglingBtn()->setEnabled(true);
        // The thrown chip shows this one bet, while the seat frame below is given myBet and the
        // gold left.
        table->throwChoumaByValue(table->getMyPos(), amount, cell.getIndex());
        if (SGJPlayerFrame* mine = table->getPFByPos(table->getMyPos())) {
            mine->updateGolds(goldLeft);
            mine->updateYaFenByIndex(myBet, cell.getIndex());
        }
    }
};

// One object serves all the buttons. It has no state of its own, and being static it outlives the
// cells that keep its address.
const FruitButtons kFruitButtons;

} // namespace

SGJXiaZhuItem* SGJXiaZhuItem::createByIndex(int index) {
    if (index < 0 || index >= kCount) return nullptr;
    auto* item = new SGJXiaZhuItem();
    if (!item->initWithIndex(index)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool SGJXiaZhuItem::initWithIndex(int index) {
    // Reads the row unchecked; createByIndex has already refused anything outside 0..7.
    const ButtonRow& row = kButtons[index];
    eng::Sprite* fruit = nullptr;
    Look look;
    look.normal = buttonImage("sgj_sgBtn_n.png", row.fruit, 52, &fruit);
    // The fruit sits 8 lower than in the normal image, so it seems to sink with the press. Only
    // the normal image's fruit becomes the figure.
    look.selected = buttonImage("sgj_sgBtn_s.png", row.fruit, 44, nullptr);
    look.figure = fruit;
    const float w = look.normal->getContentSize().width;
    look.odds.at = eng::Vec2(w / 2 + 2, 2);
    look.odds.outlined = true;
    look.odds.colour = kGoldText;
    look.odds.start = std::to_string(row.beilv);
    // Sets what my stake and the total have in common; the place, name and colour that differ
    // follow below.
    for (Number* n : {&look.mine, &look.total}) {
        n->box = "sgj_yafenBg.png";
        n->boxZ = -1;
        n->ttf = false;
        n->fontSize = 20;
    }
    look.mine.at = eng::Vec2(w / 2 - 1, 92);
    look.mine.name = "myYaZhu";
    look.total.at = eng::Vec2(w / 2 - 1, 132);
    look.total.colour = kGoldText;
    look.total.start = "888888";
    look.total.name = "totalYaZhu";
    look.game = &kFruitButtons;
    look.errorSound = "fqzs_errorEffect.mp3";
    look.pressSound = row.sound;
    look.refusalEndsHold = false;
    look.pulseOnBet = false;
    look.pulseFigure = false;
    look.blinks = true;
    return initWithLook(look, index, row.beilv);
}

} // namespace sgj
