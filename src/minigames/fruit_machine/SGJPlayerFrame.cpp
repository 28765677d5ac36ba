#include "minigames/fruit_machine/SGJPlayerFrame.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "minigames/fruit_machine/SGJGameLayer.h"
#include "shell/ChouMaSprite.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace sgj {

namespace {

constexpr int kGoldItem = 102;
constexpr int kHeightTag = 41;
constexpr size_t kMaxChips = 100;
const int kChips[] = {100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10};

eng::Sprite* goldIcon() {
    const ItemConfig* row = ItemList::getItemById(kGoldItem);
    return ScreenArt::sprite(row ? row->ResName.c_str() : "");
}

eng::Color4B nameColour(int userType) {
    if (userType > 10) return eng::Color4B(255, 153, 0, 255);
    if (userType >= 1) return eng::Color4B(255, 0, 0, 255);
    return eng::Color4B(255, 255, 255, 255);
}

SGJGameLayer* table() { return UICtr::shareUICtr()->find<SGJGameLayer>(UILK_SGJGameLayer); }

} // namespace

SGJPlayerFrame* SGJPlayerFrame::createWithPos(int pos) {
    auto* frame = new SGJPlayerFrame();
    if (!frame->initWithPos(pos)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

bool SGJPlayerFrame::initWithPos(int pos) {
    if (!eng::Node::init()) return false;
    pos_ = pos;
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    plate_ = ScreenArt::sprite("sgj_pfOther.png");
    const eng::Size size = plate_->getContentSize();
    setContentSize(size);
    plate_->setPosition(size.width / 2, size.height / 2);
    addChild(plate_);

    playerItem_ = PlayerHeadItem::createWithPlayer(nullptr, nullptr, true, true);
    if (playerItem_) {
        playerItem_->setScale(0.5f);
        playerItem_->setPosition(42, size.height / 2);
        addChild(playerItem_, 3);
    }
    namePlate_ = ScreenArt::sprite("sgj_pfOtherFrame.png");
    namePlate_->setPosition(145, 58);
    addChild(namePlate_);
    maleSign_ = ScreenArt::sprite("room_nan.png");
    femaleSign_ = ScreenArt::sprite("roon_nv.png");
    for (eng::Sprite* sign : {maleSign_, femaleSign_}) {
        sign->setPosition(20, 16);
        sign->setVisible(false);
        namePlate_->addChild(sign);
    }
    nameL_ = ScreenArt::label("", 22);
    nameL_->setPosition(82, 16);
    nameL_->setName("name");
    namePlate_->addChild(nameL_);

    goldPlate_ = ScreenArt::sprite("sgj_pfOtherFrame.png");
    goldPlate_->setPosition(145, 22);
    addChild(goldPlate_);
    eng::Sprite* icon = goldIcon();
    icon->setScale(0.5f);
    icon->setPosition(15, 16);
    goldPlate_->addChild(icon);
    goldL_ = ScreenArt::label("", 20);
    goldL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    goldL_->setPosition(25, 16);
    goldL_->setName("gold");
    goldPlate_->addChild(goldL_);

    winPlate_ = ScreenArt::sprite("sgj_pfOtherWinGoldsFrame.png");
    winPlate_->setPosition(145, 22);
    winPlate_->setVisible(false);
    addChild(winPlate_);
    eng::Sprite* winPlateIcon = goldIcon();
    winPlateIcon->setScale(0.5f);
    winPlateIcon->setPosition(15, 16);
    winPlate_->addChild(winPlateIcon);
    winGoldsL_ = ScreenArt::label("", 20);
    winGoldsL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    winGoldsL_->setPosition(25, 16);
    winGoldsL_->setName("winGolds");
    winPlate_->addChild(winGoldsL_);

    // The result figures, in one row left of the frame.
    const float y = size.height / 2;
    winIcon_ = goldIcon();
    winIcon_->setPosition(-180, y);
    ticketIcon_ = ScreenArt::sprite("jqSmallIcon.png");
    ticketIcon_->setPosition(-350, y);
    expIcon_ = ScreenArt::sprite("expIcon.png");
    expIcon_->setPosition(-550, y);
    eng::Label** labels[] = {&winL_, &ticketL_, &expL_};
    eng::Sprite* icons[] = {winIcon_, ticketIcon_, expIcon_};
    const char* names[] = {"win", "tickets", "experience"};
    for (int i = 0; i < 3; ++i) {
        icons[i]->setVisible(false);
        addChild(icons[i]);
        *labels[i] = ScreenArt::label("", 30);
        (*labels[i])->setAnchorPoint(eng::Vec2(0, 0.5f));
        (*labels[i])->setPosition(icons[i]->getPositionX() + 30, y);
        (*labels[i])->setName(names[i]);
        addChild(*labels[i], 2);
    }

    bubble_ = ScreenArt::sprite("s9_talkBg.png");
    bubble_->setPosition(size.width / 2, size.height / 2);
    bubble_->setVisible(false);
    addChild(bubble_, 4);
    bubbleText_ = ScreenArt::label("", 25);
    bubbleText_->setPosition(ScreenArt::middleOf(bubble_));
    bubbleText_->setName("talk");
    bubble_->addChild(bubbleText_);

    blackMask_ = eng::LayerColor::create(eng::Color4B(0, 0, 0, 128), size.width, size.height);
    blackMask_->setPosition(0, 0);
    blackMask_->setName("blackMask");
    addChild(blackMask_, 5);
    return true;
}

Player* SGJPlayerFrame::getPlayer() const { return playerItem_ ? playerItem_->getPlayer() : nullptr; }

void SGJPlayerFrame::showBackground(bool mine) {
    plate_->setSpriteFrame(mine ? "sgj_pfSelf.png" : "sgj_pfOther.png");
    namePlate_->setSpriteFrame(mine ? "sgj_pfSelfFrame.png" : "sgj_pfOtherFrame.png");
    goldPlate_->setSpriteFrame(mine ? "sgj_pfSelfFrame.png" : "sgj_pfOtherFrame.png");
    winPlate_->setSpriteFrame(mine ? "sgj_pfSelfWinGoldsFrame.png" : "sgj_pfOtherWinGoldsFrame.png");
}

void SGJPlayerFrame::updatePlayer(Player* player) {
    if (playerItem_) playerItem_->updatePlayer(player);
    if (player) {
        nameL_->setString(player->getNickName());
        nameL_->setTextColor(nameColour(player->getUserType()));
        goldL_->setString(std::to_string(player->getGameGold()));
        if (player->getSex() == 2) femaleSign_->setVisible(true);
        if (player->getSex() == 1) maleSign_->setVisible(true);
        showBackground(player->getUserId() == Player::currentPlayer()->getUserId());
        namePlate_->setVisible(true);
        goldPlate_->setVisible(true);
        goldPlate_->setScaleY(1);
    } else {
        nameL_->setString("");
        goldL_->setString("");
        winGoldsL_->setString("");
        maleSign_->setVisible(false);
        femaleSign_->setVisible(false);
        showBackground(false);
        namePlate_->setVisible(false);
        goldPlate_->setVisible(false);
    }
    winPlate_->setVisible(false);
    current_.fill(0);
    last_.fill(0);
    lastSent_.fill(0);
}

void SGJPlayerFrame::updateGolds(int gold) {
    Player* p = getPlayer();
    if (!p) return;
    p->setGameGold(gold);
    goldL_->setString(std::to_string(gold));
}

void SGJPlayerFrame::updateYaFenVec(const BetVector& bets) {
    SGJGameLayer* t = table();
    const bool mine = t && t->getMyPos() == pos_;
    for (size_t i = 0; i < kBetCount; ++i) {
        const int value = static_cast<int>(bets[i]);
        lastSent_[i] = value;
        const int diff = saturateToInt(int64_t{value} - current_[i]);
        if (diff != 0 && !mine && t) {
            if (t->isZongYaFenShown()) {
                t->throwChoumaByValue(pos_, diff, static_cast<int>(i));
            } else {
                UICtr::playEffectAtWritePath("slwh_place_coin.mp3", false, false);
            }
        }
        current_[i] = value;
        if (t) t->addYaFen(pos_, diff, static_cast<int>(i));
    }
}

void SGJPlayerFrame::updateYaFenByIndex(int value, int index) {
    if (index >= 0 && index < static_cast<int>(kBetCount)) current_[static_cast<size_t>(index)] = value;
}

void SGJPlayerFrame::setYaFenVec(const BetVector& bets) {
    for (size_t i = 0; i < kBetCount; ++i) current_[i] = static_cast<int>(bets[i]);
}

void SGJPlayerFrame::xuya() {
    SGJGameLayer* t = table();
    if (!t || t->getMyPos() != pos_) return;
    for (size_t i = 0; i < kBetCount; ++i) {
        const int diff = saturateToInt(int64_t{last_[i]} - current_[i]);
        t->throwChoumaByValue(pos_, diff, static_cast<int>(i));
        current_[i] = last_[i];
        t->addYaFen(pos_, diff, static_cast<int>(i));
    }
}

void SGJPlayerFrame::qingling() {
    current_.fill(0);
    if (SGJGameLayer* t = table()) t->qingling();
}

void SGJPlayerFrame::initYafenData() {
    last_ = current_;
    current_.fill(0);
    lastSent_.fill(0);
}

bool SGJPlayerFrame::isCanQingLing() const {
    for (int b : current_) {
        if (b > 0) return true;
    }
    return false;
}

int SGJPlayerFrame::getHaveYaZhuNum() const {
    int64_t sum = 0;
    for (int b : current_) sum += b > 0 ? b : 0;
    return saturateToInt(sum);
}

bool SGJPlayerFrame::isCanXuYa() const {
    int64_t total = 0;
    for (int b : last_) total += b > 0 ? b : 0;
    return total >= 1 && int64_t{getHaveYaZhuNum()} + Player::currentPlayer()->getGameGold() >= total;
}

bool SGJPlayerFrame::isCanBack() const {
    for (int b : last_) {
        if (b > 0) return false;
    }
    return true;
}

int SGJPlayerFrame::winLabelValue() const { return std::atoi(winGoldsL_->getString().c_str()); }

void SGJPlayerFrame::countUp(eng::Label* label, int target, float delay, const std::string& key) {
    unschedule(key);
    const std::string prefix = "+";
    auto shown = std::make_shared<int>(0);
    label->setString(prefix + "0");
    schedule(
        [this, label, target, shown, prefix, key](float) {
            const int left = target - *shown;
            if (left <= 0) {
                label->setString(prefix + std::to_string(target));
                unschedule(key);
                return;
            }
            *shown += left < 31 ? 1 : left / 30;
            label->setString(prefix + std::to_string(*shown));
        },
        0.05f, eng::REPEAT_FOREVER, delay, key);
}

void SGJPlayerFrame::showWinInfo(int win, int tickets, int exp) {
    const eng::Color4B green(0, 255, 0, 255), red(255, 48, 48, 255);
    winIcon_->setVisible(true);
    if (win >= 0) {
        winL_->setTextColor(green);
        countUp(winL_, win, 0, "sgjWinCount");
    } else {
        winL_->setTextColor(red);
        winL_->setString(std::to_string(win));
    }
    ticketIcon_->setVisible(true);
    if (tickets >= 0) {
        ticketL_->setTextColor(green);
        countUp(ticketL_, tickets, 1.5f, "sgjTicketCount");
    } else {
        ticketL_->setTextColor(red);
        ticketL_->setString("0");
    }
    expIcon_->setVisible(true);
    if (exp >= 0) {
        expL_->setTextColor(green);
        countUp(expL_, exp, 3.0f, "sgjExpCount");
    } else {
        expL_->setTextColor(red);
        expL_->setString("0");
    }
    addChouMaAnimByValue(win);
    if (tickets > 0) addJQ();
    scheduleOnce([this](float dt) { stopShowAddGolds(dt); }, 7.0f, "sgjStopShowAddGolds");
}

void SGJPlayerFrame::stopShowAddGolds(float) {
    for (eng::Sprite* icon : {winIcon_, ticketIcon_, expIcon_}) icon->setVisible(false);
    for (const char* key : {"sgjWinCount", "sgjTicketCount", "sgjExpCount"}) unschedule(key);
    for (eng::Label* label : {winL_, ticketL_, expL_}) label->setString("");
    choumaIndex_ = 0;
}

void SGJPlayerFrame::showGoldsInfoByType(int type) {
    if (!getPlayer() || (type != 0 && type != 1)) return;
    eng::Sprite* show = type == 0 ? goldPlate_ : winPlate_;
    eng::Sprite* hide = type == 0 ? winPlate_ : goldPlate_;
    if (show->isVisible()) return;
    show->stopActionByTag(kHeightTag);
    hide->stopActionByTag(kHeightTag);
    show->setScaleY(0);
    eng::Action* grow = eng::Sequence::create(eng::DelayTime::create(0.2f), eng::Show::create(),
                                              eng::ScaleTo::create(0.2f, 1, 1), nullptr);
    grow->setTag(kHeightTag);
    show->runAction(grow);
    hide->setScaleY(1);
    hide->setVisible(true);
    eng::Action* shrink = eng::Sequence::create(eng::ScaleTo::create(0.2f, 1, 0), eng::Hide::create(), nullptr);
    shrink->setTag(kHeightTag);
    hide->runAction(shrink);
}

void SGJPlayerFrame::showAddWinGolds(int value) {
    if (!getPlayer()) return;
    eng::Label* figure = ScreenArt::digits(value >= 0 ? "sgj_greenNum.png" : "sgj_redNum.png", 23, 35,
                                           ":" + std::to_string(std::abs(static_cast<long long>(value))));
    if (!figure) return;
    figure->setName("addWinGolds");
    figure->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    figure->setPosition(getContentSize().width / 2, 20);
    addChild(figure, 4);
    figure->runAction(
        eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Vec2(0, 50)), eng::RemoveSelf::create(), nullptr));
}

void SGJPlayerFrame::addChouMaAnimByValue(int value) {
    // Largest first, launched smallest first; a rest below 10 adds nothing. A value from a server
    // launches at most kMaxChips chips (its largest ones).
    std::vector<int> chips;
    int rest = value;
    for (int d : kChips) {
        while (rest >= d && chips.size() < kMaxChips) {
            chips.push_back(d);
            rest -= d;
        }
    }
    for (auto it = chips.rbegin(); it != chips.rend(); ++it) addChouMaAnimByType(*it);
}

eng::Vec2 SGJPlayerFrame::chipStart() const {
    const float x = 353 + 15.0f * static_cast<float>(ScreenArt::rnd(21));
    const float dx = 503 - x;
    const float c = std::sqrt(std::max(0.0f, 22500 - dx * dx));
    const float off = (2 * c / 3) * static_cast<float>(ScreenArt::rnd(11)) / 10;
    return eng::Vec2(x, (ScreenArt::rnd(2) & 1) ? 350 - off : 350 + off);
}

void SGJPlayerFrame::addChouMaAnimByType(int type) {
    eng::Node* parent = getParent();
    ChouMaSprite* chip = ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(type));
    if (!parent || !chip) return;
    chip->setPosition(chipStart());
    parent->addChild(chip, 8);
    chip->runAction(eng::Sequence::create(eng::DelayTime::create(2 + 0.1f * static_cast<float>(choumaIndex_)),
                                          eng::MoveTo::create(0.4f, getPosition()), eng::CallFunc::create([] {
                                              UICtr::playEffectAtWritePath("fqzs_resultGoldSound.mp3", false, false);
                                          }),
                                          eng::RemoveSelf::create(), nullptr));
    ++choumaIndex_;
}

void SGJPlayerFrame::addJQ() {
    eng::Node* parent = getParent();
    if (!parent) return;
    eng::Sprite* ticket = ScreenArt::sprite("jiangquanFishIcon.png");
    ticket->setPosition(chipStart());
    parent->addChild(ticket, 8);
    ticket->runAction(eng::Sequence::create(eng::DelayTime::create(2), eng::MoveTo::create(0.4f, getPosition()),
                                            eng::RemoveSelf::create(), nullptr));
}

void SGJPlayerFrame::showTalkInfo(const std::string& text) {
    bubbleText_->setString(text);
    bubble_->stopAllActions();
    bubble_->setVisible(true);
    bubble_->setOpacity(0);
    bubble_->runAction(
        eng::Sequence::create(eng::FadeIn::create(0.2f), eng::DelayTime::create(3), eng::Hide::create(), nullptr));
}

} // namespace sgj
