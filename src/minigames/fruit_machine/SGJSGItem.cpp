/*
 * Builds a ring cell or a special-prize sign as one sprite and runs its lamp. The two tables below
 * hold what differs between indexes, and createByIndex is the way in: it checks the range, then
 * initWithIndex picks the picture and lays the two lamp sprites on top, hidden. The static lookups
 * read the same cell table, so payout, bet button and sound can be asked for without making a
 * sprite. The lamp sprites carry their own actions: a timed flash replaces the flash before it,
 * and beSelected replaces whatever ran on them.
 */
#include "minigames/fruit_machine/SGJSGItem.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace sgj {

namespace {

// One row per ring cell: its picture, whether it is a small cell ("x3"), its multiple, the bet
// button it pays and its sound.
struct CellRow {
    const char* picture;
    bool small;
    int beilv;
    int bet; // -1: none
    const char* sound;
};

// The position in this table is the ring index, so rows can't be moved without moving the cells.
// The bet column indexes the rows of the bet buttons: cell 6 pays button 6 at 40, and cells 17 and
// 18 both pay button 7, at 50 and 100. The lucky cells 0 and 12 have no button, multiple or sound.
const CellRow kCells[SGJSGItem::kRingCells] = {
    {"sgj_jx_goodLuckBlue.png", false, 0, -1, nullptr},
    {"sgj_jx_pingguo.png", false, 5, 0, "sgj_chosen_apple_cn.mp3"},
    {"sgj_jx_cengzi.png", true, 3, 1, "sgj_chosen_orange_cn.mp3"},
    {"sgj_jx_cengzi.png", false, 10, 1, "sgj_chosen_orange_cn.mp3"},
    {"sgj_jx_lingdang.png", false, 20, 3, "sgj_chosen_bell_cn.mp3"},
    {"sgj_jx_77.png", true, 3, 6, "sgj_chosen_seven_cn.mp3"},
    {"sgj_jx_77.png", false, 40, 6, "sgj_chosen_seven_cn.mp3"},
    {"sgj_jx_pingguo.png", false, 5, 0, "sgj_chosen_apple_cn.mp3"},
    {"sgj_jx_mugua.png", true, 3, 2, "sgj_chosen_pawpaw_cn.mp3"},
    {"sgj_jx_mugua.png", false, 15, 2, "sgj_chosen_pawpaw_cn.mp3"},
    {"sgj_jx_xingxing.png", false, 30, 5, "sgj_chosen_star_cn.mp3"},
    {"sgj_jx_xingxing.png", true, 3, 5, "sgj_chosen_star_cn.mp3"},
    {"sgj_jx_goodLuckRed.png", false, 0, -1, nullptr},
    {"sgj_jx_pingguo.png", false, 5, 0, "sgj_chosen_apple_cn.mp3"},
    {"sgj_jx_lingdang.png", true, 3, 3, "sgj_chosen_bell_cn.mp3"},
    {"sgj_jx_cengzi.png", false, 10, 1, "sgj_chosen_orange_cn.mp3"},
    {"sgj_jx_lingdang.png", false, 20, 3, "sgj_chosen_bell_cn.mp3"},
    {"sgj_jx_bar50.png", false, 50, 7, "sgj_chosen_bar_cn.mp3"},
    {"sgj_jx_bar100.png", false, 100, 7, "sgj_chosen_bar_cn.mp3"},
    {"sgj_jx_pingguo.png", false, 5, 0, "sgj_chosen_apple_cn.mp3"},
    {"sgj_jx_pingguo.png", true, 3, 0, "sgj_chosen_apple_cn.mp3"},
    {"sgj_jx_mugua.png", false, 15, 2, "sgj_chosen_pawpaw_cn.mp3"},
    {"sgj_jx_xigua.png", false, 20, 4, "sgj_chosen_melon_cn.mp3"},
    {"sgj_jx_xigua.png", true, 3, 4, "sgj_chosen_melon_cn.mp3"},
};

// The signs of the prize kinds 1..12 (index 24..35).
const char* const kSigns[12] = {
    "sgj_jx_shanDian.png",       "sgj_jx_xiaoSanYuan.png",  "sgj_jx_daSanYuan.png", "sgj_jx_daSiXi.png",
    "sgj_jx_siHai.png",          "sgj_jx_liuLiuDaShun.png", "sgj_jx_qiXing.png",    "sgj_jx_baFang.png",
    "sgj_jx_jiuLianBaoDeng.png", "sgj_jx_xiaoMao.png",      "sgj_jx_daManGuan.png", "sgj_jx_emptyLucky.png",
};

// Marks the timed switch-off on both lamp sprites, so that a new flash can find and cancel the
// pending one.
constexpr int kLampAction = 21;

// The static lookups take any int and rely on this test before they touch kCells; signs and
// negative indexes get their neutral answers.
bool inRing(int index) { return index >= 0 && index < SGJSGItem::kRingCells; }

} // namespace

// The new item is handed to the autorelease pool, so the caller must add it to a parent or retain
// it to keep it. An item whose setup fails is deleted here and never reaches the pool.
SGJSGItem* SGJSGItem::createByIndex(int index) {
    if (index < 0 || index > kLastIndex) return nullptr;
    auto* item = new SGJSGItem();
    if (!item->initWithIndex(index)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

int SGJSGItem::getBeiLvByIndex(int index) { return inRing(index) ? kCells[index].beilv : 0; }

int SGJSGItem::betIndexOfCell(int index) { return inRing(index) ? kCells[index].bet : -1; }

const char* SGJSGItem::chosenSoundOf(int index) { return inRing(index) ? kCells[index].sound : nullptr; }

// The index must already be within 0..35, as createByIndex ensures, because both tables are read
// without another check.
bool SGJSGItem::initWithIndex(int index) {
    index_ = index;
    // Signs follow straight after the ring: index 24 reads kSigns[0] and index 35 reads
    // kSigns[11].
    if (index >= kRingCells) {
        // A special-prize sign: its picture alone, centred and enlarged.
        if (!initWithPicture(kSigns[index - kRingCells])) return false;
        setScale(1.3f);
        beilv_ = 0;
    } else {
        const char* frame = index == 0 ? "sgj_sgItemFrame_blue.png"
                                       : (index == 12 ? "sgj_sgItemFrame_red.png" : "sgj_sgItemFrame_n.png");
        if (!initWithPicture(frame)) return false;
        const CellRow& row = kCells[index];
        beilv_ = row.beilv;
        const eng::Size size = getContentSize();
        eng::Sprite* fruit = ScreenArt::sprite(row.picture);
        addChild(fruit);
        // The label's text is fixed and not taken from the row, so it is right only while each
        // small row has the multiple 3, as they do now. The fruit shrinks and moves up to leave
        // room for it.
        if (row.small) {
            fruit->setScale(0.7f);
            fruit->setPosition(size.width / 2, 45);
            eng::Label* x3 = ScreenArt::ttf("x3", 25);
            x3->setTextColor(eng::Color4B(0, 0, 0, 255));
            x3->setPosition(size.width / 2, 14);
            x3->setName("x3");
            addChild(x3);
        } else {
            fruit->setPosition(size.width / 2, size.height / 2);
        }
    }
    // From here on cells and signs are treated alike: both get the two lamp sprites, which isLit
    // and the lamp methods use without a null check.
    const eng::Vec2 middle = ScreenArt::middleOf(this);
    selectFrame_ = ScreenArt::sprite("sgj_sgItemFrame_s.png");
    selectFrame_->setPosition(middle);
    selectFrame_->setVisible(false);
    selectFrame_->setName("selectFrame");
    addChild(selectFrame_);
    lightSprite_ = ScreenArt::sprite("sgj_sgItemFrame_d.png");
    lightSprite_->setBlendFunc(eng::BlendFunc{eng::blend::ONE, eng::blend::ONE});
    lightSprite_->setPosition(middle);
    lightSprite_->setVisible(false);
    lightSprite_->setName("lightSprite");
    addChild(lightSprite_, 2);
    return true;
}

// A missing picture does not make the item fail: it falls back to a plain init, and only a failing
// sprite init returns false.
bool SGJSGItem::initWithPicture(const char* name) {
    eng::SpriteFrame* frame = MediaKit::getSpriteFrameByName(name);
    return frame ? initWithSpriteFrame(frame) : init();
}

// This is the state of the moment: while beSelected blinks the lamp, the answer changes every
// quarter of a second.
bool SGJSGItem::isLit() const { return selectFrame_->isVisible(); }

void SGJSGItem::showDengAsTime(float seconds) {
    for (eng::Sprite* s : {selectFrame_, lightSprite_}) {
        // Without this stop, the switch-off of an earlier flash would still run and cut the new
        // one short: a flash of 1 s begun 0.05 s after one of 0.06 s would go dark after about
        // 0.01 s.
        s->stopActionByTag(kLampAction);
        s->setVisible(true);
        eng::Action* off = eng::Sequence::create(eng::DelayTime::create(seconds), eng::Hide::create(), nullptr);
        off->setTag(kLampAction);
        s->runAction(off);
    }
}

void SGJSGItem::showDeng() { showDengAsTime(0.06f); }

void SGJSGItem::beSelected(bool on) {
    for (eng::Sprite* s : {selectFrame_, lightSprite_}) {
        // Stops all actions, not only the tagged one, because the blink has no tag and a pending
        // switch-off must not hide a lamp just selected.
        s->stopAllActions();
        s->setVisible(on);
        if (on) {
            s->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(0.25f), eng::Hide::create(),
                                      eng::DelayTime::create(0.25f), nullptr)));
        }
    }
}

void SGJSGItem::playEffectByDelay(float seconds) {
    // The lambda copies only the pointer, which stays valid for the delay because it points to a
    // string literal in kCells.
    const char* sound = chosenSoundOf(index_);
    if (!sound) return;
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create([sound] {
                                        UICtr::playEffectAtWritePath(sound, false, false);
                                    }),
                                    nullptr));
}

} // namespace sgj
