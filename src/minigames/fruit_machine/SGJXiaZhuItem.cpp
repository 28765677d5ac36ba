#include "minigames/fruit_machine/SGJXiaZhuItem.h"

#include <algorithm>

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "minigames/fruit_machine/SGJGameLayer.h"
#include "minigames/fruit_machine/SGJPlayerFrame.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace sgj {

namespace {

struct ButtonRow {
    int beilv;
    const char* fruit;
    const char* sound;
};

const ButtonRow kButtons[SGJXiaZhuItem::kCount] = {
    {5, "sgj_jx_pingguo.png", "sgj_press_apple.mp3"}, {10, "sgj_jx_cengzi.png", "sgj_press_orange.mp3"},
    {15, "sgj_jx_mugua.png", "sgj_press_pawpaw.mp3"}, {20, "sgj_jx_lingdang.png", "sgj_press_bell.mp3"},
    {20, "sgj_jx_xigua.png", "sgj_press_melon.mp3"},  {30, "sgj_jx_xingxing.png", "sgj_press_star.mp3"},
    {40, "sgj_jx_77.png", "sgj_press_seven.mp3"},     {100, "sgj_barbarbar.png", "sgj_press_bar.mp3"},
};

constexpr int kBlinkTag = 31;
constexpr const char* kError = "fqzs_errorEffect.mp3";

eng::Sprite* buttonImage(const char* picture, const char* fruit, float fruitY, eng::Sprite** fruitOut) {
    eng::Sprite* image = ScreenArt::sprite(picture);
    eng::Sprite* f = ScreenArt::sprite(fruit);
    f->setScale(0.6f);
    f->setPosition(image->getContentSize().width / 2, fruitY);
    image->addChild(f);
    if (fruitOut) *fruitOut = f;
    return image;
}

eng::Action* blink() {
    eng::Action* a = eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeTo::create(0.3f, 120), eng::FadeTo::create(0.3f, 255), eng::DelayTime::create(0.5f), nullptr));
    a->setTag(kBlinkTag);
    return a;
}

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
    const ButtonRow& row = kButtons[index];
    eng::Sprite* normal = buttonImage("sgj_sgBtn_n.png", row.fruit, 52, &fruitNormal_);
    eng::Sprite* selected = buttonImage("sgj_sgBtn_s.png", row.fruit, 44, nullptr);
    if (!initWithNormalSprite(normal, selected, nullptr, [this](eng::Ref*) { beTouched(0); })) return false;
    index_ = index;
    beilv_ = row.beilv;
    pressSound_ = row.sound;
    const float w = getContentSize().width;

    eng::Label* odds = ScreenArt::ttf(std::to_string(row.beilv), 25);
    odds->setTextColor(eng::Color4B(255, 232, 118, 255));
    odds->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    odds->setPosition(w / 2 + 2, 2);
    addChild(odds);

    eng::Sprite* myBg = ScreenArt::sprite("sgj_yafenBg.png");
    myBg->setPosition(w / 2 - 1, 92);
    addChild(myBg, -1);
    myLabel_ = ScreenArt::label("0", 20);
    myLabel_->setPosition(ScreenArt::middleOf(myBg));
    myLabel_->setName("myYaZhu");
    myBg->addChild(myLabel_);

    zongYFNumBg_ = ScreenArt::sprite("sgj_yafenBg.png");
    zongYFNumBg_->setPosition(w / 2 - 1, 132);
    addChild(zongYFNumBg_, -1);
    totalLabel_ = ScreenArt::label("888888", 20);
    totalLabel_->setTextColor(eng::Color4B(255, 232, 118, 255));
    totalLabel_->setPosition(ScreenArt::middleOf(zongYFNumBg_));
    totalLabel_->setName("totalYaZhu");
    zongYFNumBg_->addChild(totalLabel_);
    return true;
}

void SGJXiaZhuItem::beHold() {
    selected();
    held_ = true;
    beTouched(0);
    schedule(&SGJXiaZhuItem::repeatBet, 0.1f, 10000, 0.5f);
}

void SGJXiaZhuItem::repeatBet(float dt) { beTouched(dt); }

void SGJXiaZhuItem::unHold() {
    unselected();
    held_ = false;
    unschedule(&SGJXiaZhuItem::repeatBet);
}

void SGJXiaZhuItem::beNormal() {
    unHold();
    for (eng::Node* n : {static_cast<eng::Node*>(this), static_cast<eng::Node*>(fruitNormal_)}) {
        n->stopActionByTag(kBlinkTag);
        n->setOpacity(255);
    }
}

void SGJXiaZhuItem::beSelected() {
    for (eng::Node* n : {static_cast<eng::Node*>(this), static_cast<eng::Node*>(fruitNormal_)}) {
        n->stopActionByTag(kBlinkTag);
        n->runAction(blink());
    }
}

void SGJXiaZhuItem::beTouched(float) {
    UICtr* ctr = UICtr::shareUICtr();
    auto* table = ctr->find<SGJGameLayer>(UILK_SGJGameLayer);
    if (!table) return;
    if (table->getRoomStatus() != 0) {
        UICtr::playEffectAtWritePath(kError, false, false);
        return;
    }
    const SGJRoomCfg* room = SGJRoomList::getConfigByType(table->getRoomType());
    if (!room) {
        UICtr::MyLog(("sgj: no room row " + std::to_string(table->getRoomType())).c_str());
        UICtr::playEffectAtWritePath(kError, false, false);
        return;
    }
    if (myYaZhu_ >= room->UpperBets) {
        UICtr::playEffectAtWritePath(kError, false, false);
        return;
    }
    Player* me = Player::currentPlayer();
    const int chip = table->getAddYaZhuNum();
    if (me->getGameGold() < chip) {
        UICtr::playEffectAtWritePath(kError, false, false);
        TipPanel::showTipPanel(UICtr::getMLWById(1003).c_str(), ctr, callfuncO_selector(&UICtr::tipGoldNoEnough),
                               TipPanelType_OKAtOnce);
        return;
    }
    UICtr::playEffectAtWritePath(pressSound_.c_str(), false, false);
    const int amount = std::min({chip, saturateToInt(int64_t{room->UpperBets} - myYaZhu_), me->getGameGold()});
    setMyYaZhu(saturateToInt(int64_t{myYaZhu_} + amount));
    setTotalYaZhu(saturateToInt(int64_t{totalYaZhu_} + amount));
    if (table->getQinglingBtn()) table->getQinglingBtn()->setEnabled(true);
    table->throwChoumaByValue(table->getMyPos(), amount, index_);
    if (SGJPlayerFrame* mine = table->getPFByPos(table->getMyPos())) {
        mine->updateGolds(saturateToInt(int64_t{me->getGameGold()} - amount));
        mine->updateYaFenByIndex(myYaZhu_, index_);
    }
}

void SGJXiaZhuItem::setMyYaZhu(int value) {
    myYaZhu_ = value;
    myLabel_->setString(std::to_string(value));
}

void SGJXiaZhuItem::setTotalYaZhu(int value) {
    totalYaZhu_ = value;
    totalLabel_->setString(std::to_string(value));
}

void SGJXiaZhuItem::showTouchAnim() { UICtr::playEffectAtWritePath("slwh_place_coin.mp3", false, false); }

} // namespace sgj
