/*
 * Turns touches and holds on one bet target into bets and shows the sums on the cell. initWithLook
 * copies the game's rules from the Look and builds the pictures and numbers. A tap, the start of a
 * hold and the repeat timer then all end in beTouched, which asks game_ for the current state and
 * either refuses or adds the amount to mine_ and total_. The cell changes only its own numbers;
 * betPlaced hands the amount, the new own bet and the gold left to the game.
 */
#include "minigames/betting/BetCell.h"

#include <algorithm>
#include <cstdint>

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "shell/ScreenArt.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"

namespace betting {

namespace {

// beNormal and beSelected stop the blink by this tag, so other actions on the cell or its figure
// keep running.
constexpr int kBlinkTag = 31;
constexpr int kGoldShortText = 1003;
const eng::Color4B kOutline(85, 17, 14, 255);

eng::Action* blink() {
    eng::Action* a = eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeTo::create(0.3f, 120), eng::FadeTo::create(0.3f, 255), eng::DelayTime::create(0.5f), nullptr));
    a->setTag(kBlinkTag);
    return a;
}

} // namespace

bool BetCell::initWithLook(const Look& look, int index, int odds) {
    if (!look.normal || !initWithNormalSprite(look.normal, look.selected, nullptr, [this](eng::Ref*) { beTouched(0); }))
        return false;
    index_ = index;
    beiLv_ = odds;
    game_ = look.game;
    // A null sound becomes an empty string, since a std::string must not be built from a null
    // pointer.
    errorSound_ = look.errorSound ? look.errorSound : "";
    pressSound_ = look.pressSound ? look.pressSound : "";
    refusalEndsHold_ = look.refusalEndsHold;
    pulseOnBet_ = look.pulseOnBet;
    pulseFigure_ = look.pulseFigure;
    blinks_ = look.blinks;
    // Must be set before the addNumber calls, which read it to decide whether they still have to
    // add the caption.
    captionsFirst_ = look.captionsFirst;
    if (look.minSize.width > 0 && getContentSize().width < look.minSize.width) setContentSize(look.minSize);
    figure_ = look.figure;
    if (look.figureHolder) addChild(look.figureHolder, look.figureZ);
    if (look.captionsFirst) {
        for (const Number* n : {&look.odds, &look.mine, &look.total}) addCaption(*n);
    }
    // Only the total's box is kept; the boxes of the other two numbers go to this throwaway
    // pointer.
    eng::Node* unused = nullptr;
    oddsLabel_ = addNumber(look.odds, &unused);
    myLabel_ = addNumber(look.mine, &unused);
    totalLabel_ = addNumber(look.total, &totalBox_);
    return true;
}

void BetCell::addCaption(const Number& n) {
    if (n.caption == 0) return;
    eng::Label* c = ScreenArt::ttf(UICtr::getMLWById(n.caption), 25);
    c->enableOutline(kOutline, 2);
    c->setAnchorPoint(n.captionAnchor);
    c->setPosition(n.captionAt);
    if (n.captionOpacity != 255) c->setOpacity(n.captionOpacity);
    addChild(c);
}

eng::Label* BetCell::addNumber(const Number& n, eng::Node** boxOut) {
    // Without captionsFirst each caption stands just before its box.
    if (!captionsFirst_) addCaption(n);
    eng::Node* parent = this;
    if (n.box) {
        eng::Node* box = nullptr;
        if (n.nine) {
            eng::Scale9Sprite* nine = ScreenArt::nine(n.box, n.insets, n.size);
            if (n.size.width <= 0) nine->setPreferredSize(nine->getOriginalSize());
            box = nine;
        } else {
            box = ScreenArt::sprite(n.box);
        }
        box->setAnchorPoint(n.boxAnchor);
        box->setPosition(n.at);
        addChild(box, n.boxZ);
        parent = box;
        *boxOut = box;
    }
    eng::Label* label = n.ttf ? ScreenArt::ttf(n.start, n.fontSize) : ScreenArt::label(n.start, n.fontSize);
    if (n.outlined) label->enableOutline(kOutline, 2);
    if (n.colour != eng::Color4B(255, 255, 255, 255)) label->setTextColor(n.colour);
    if (n.name) label->setName(n.name);
    if (!n.box) {
        label->setPosition(n.at);
    } else if (n.rightInBox) {
        label->setAnchorPoint(eng::Vec2(1, 0.5f));
        label->setPosition(parent->getContentSize().width - 5, parent->getContentSize().height / 2);
    } else {
        label->setPosition(ScreenArt::middleOf(parent));
    }
    parent->addChild(label);
    return label;
}

void BetCell::setBeiLv(int odds) {
    beiLv_ = odds;
    if (oddsLabel_) oddsLabel_->setString(std::to_string(odds));
}

void BetCell::setMyYaZhu(int bet) {
    mine_ = bet;
    if (myLabel_) myLabel_->setString(std::to_string(bet));
}

void BetCell::setTotalYaZhu(int bet) {
    total_ = bet;
    if (totalLabel_) totalLabel_->setString(std::to_string(bet));
}

void BetCell::beHold() {
    selected();
    // Set before the first bet so that a refusal inside it can clear the flag through unHold; set
    // afterwards, a refused hold would go on to start the timer.
    held_ = true;
    beTouched(0);
    // A first bet that was refused ended the hold (where the game's refusals end it).
    if (!held_) return;
    schedule(&BetCell::repeatBet, kRepeat, 10000, kFirstRepeat);
}

void BetCell::repeatBet(float dt) { beTouched(dt); }

void BetCell::unHold() {
    unselected();
    held_ = false;
    unschedule(&BetCell::repeatBet);
}

void BetCell::beNormal() {
    unHold();
    if (!blinks_) return;
    for (eng::Node* n : {static_cast<eng::Node*>(this), figure_}) {
        if (!n) continue;
        n->stopActionByTag(kBlinkTag);
        // Stopping the blink in mid-fade leaves an opacity between 120 and 255, so full opacity is
        // set again.
        n->setOpacity(255);
    }
}

void BetCell::beSelected() {
    for (eng::Node* n : {static_cast<eng::Node*>(this), figure_}) {
        if (!n) continue;
        n->stopActionByTag(kBlinkTag);
        n->runAction(blink());
    }
}

void BetCell::refuse(bool goldTip) {
    if (refusalEndsHold_) unHold();
    UICtr::playEffectAtWritePath(errorSound_.c_str(), false, false);
    if (goldTip) {
        TipPanel::showTipPanel(UICtr::getMLWById(kGoldShortText).c_str(), UICtr::shareUICtr(),
                               callfuncO_selector(&UICtr::tipGoldNoEnough), TipPanelType_OKAtOnce);
    }
}

void BetCell::beTouched(float) {
    BetCellGame::State state;
    if (!game_ || !game_->betState(state)) return;
    if (!state.betting || (state.capped && mine_ >= state.cap)) {
        refuse(false);
        return;
    }
    if (!state.capped) eng::log("betting: no room row, the bet on cell %d has no cap", index_);
    // A chip of no value bets nothing: there is nothing to buy, so no gold tip either.
    if (state.chip <= 0) {
        refuse(false);
        return;
    }
    const int gold = Player::currentPlayer()->getGameGold();
    if (gold < state.chip) {
        refuse(true);
        return;
    }
    if (!pressSound_.empty()) UICtr::playEffectAtWritePath(pressSound_.c_str(), false, false);
    int amount = state.chip;
    // The last bet below the cap is cut to what is left: with a cap of 1200, 1000 already on the
    // cell and a chip of 500, it adds 200. The subtraction is done in 64 bits so that it cannot
    // overflow.
    if (state.capped) amount = std::min(amount, saturateToInt(int64_t{state.cap} - mine_));
    amount = std::min(amount, gold);
    setMyYaZhu(saturateToInt(int64_t{mine_} + amount));
    setTotalYaZhu(saturateToInt(int64_t{total_} + amount));
    if (pulseOnBet_) showTouchAnim();
    // Called after the cell's own numbers are updated, since the game gets the cell itself and
    // mine_ must already include this bet.
    game_->betPlaced(*this, amount, mine_, saturateToInt(int64_t{gold} - amount));
}

void BetCell::showTouchAnim() {
    UICtr::playEffectAtWritePath("slwh_place_coin.mp3", false, false);
    if (!pulseFigure_ || !figure_) return;
    // A held cell bets every 0.1 s but a pulse lasts 0.4 s, so each bet cuts the running pulse
    // short. Going back to scale 1 first keeps the figure from starting at a half-grown size.
    figure_->stopAllActions();
    figure_->setScale(1);
    figure_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.3f), eng::DelayTime::create(0.1f),
                                             eng::ScaleTo::create(0.15f, 1.0f), nullptr));
    onPulse();
}

} // namespace betting
