/*
 * Builds a card node from layered sprites and swaps its face when the value changes.
 * createWithValue runs initWithValue, which sets up the background and the hidden back once and
 * then hands the value to setPokerValue. That method clears the old face through removeFace before
 * it draws a number with two suits or a single joker picture. The back is a layer of its own above
 * the face, and drawing a face does not hide it.
 */
#include "minigames/station/PokerSprite.h"

#include <string>

#include "engine/base/Types.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/FileUtils.h"
#include "minigames/station/BJTipPanel.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace {

constexpr float kNumberCell = 57;
const char* const kSuits[] = {"diamond.png", "club.png", "heart.png", "spade.png"};

} // namespace

PokerSprite* PokerSprite::createWithValue(int value) {
    auto* card = new PokerSprite();
    if (!card->initWithValue(value)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool PokerSprite::initWithValue(int value) {
    if (!eng::Node::init()) return false;
    eng::Sprite* bg = ScreenArt::sprite("pokerBg.png");
    setContentSize(bg->getContentSize());
    bg->setPosition(ScreenArt::middleOf(this));
    bg->setName("pokerBg");
    addChild(bg);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    back_ = ScreenArt::sprite("pokerBack.png");
    back_->setPosition(ScreenArt::middleOf(this));
    back_->setName("pokerBack");
    back_->setVisible(false);
    addChild(back_, 2);
    // Has to come after back_ is created, because the value 200 leads to showBackSprite, which
    // uses back_.
    setPokerValue(value);
    eng::Sprite* shadow = ScreenArt::sprite("pokerShadow.png");
    shadow->setPosition(ScreenArt::middleOf(this));
    shadow->setVisible(false);
    addChild(shadow, 2);
    setScale(0.8f);
    return true;
}

void PokerSprite::removeFace() {
    // The pointers are cleared together with the removal, since the parent may hold the last
    // reference to these sprites.
    for (eng::Sprite** face : {&number_, &cornerSuit_, &bigSuit_}) {
        if (*face) (*face)->removeFromParent();
        *face = nullptr;
    }
}

void PokerSprite::setPokerValue(int value) {
    if (value > kFaceDown) {
        const std::string text = "PokerSprite::setPokerValue invalid value " + std::to_string(value);
        UICtr::MyLog(text.c_str());
        BJTipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    removeFace();
    value_ = value;
    if (value == kFaceDown) {
        showBackSprite();
        return;
    }
    if (value >= kSmallJoker) {
        const char* joker = value == kBigJoker ? "bigJoker.png" : value == kSmallJoker ? "smallJoker.png" : nullptr;
        if (!joker) return;
        number_ = ScreenArt::sprite(joker);
        number_->setPosition(ScreenArt::middleOf(this));
        addChild(number_);
        return;
    }
    const int rank = value / 10;
    const int suit = value % 10;
    // Only the ranks and suits of the sheet have a picture.
    if (rank < 1 || rank > 13 || suit < 1 || suit > 4) return;
    const std::string sheet = eng::FileUtils::getInstance()->getWritablePath() + "pokerNumList.png";
    // Rank times 10 is even, so the suit alone decides the row: suits 1 and 3 take row 0, suits 2
    // and 4 row 1. For 123, the queen of hearts, the cell starts at x 11 * 57 = 627 and y 0.
    const float row = static_cast<float>((value + 1) % 2);
    number_ = eng::Sprite::create(sheet,
                                  eng::Rect((rank - 1) * kNumberCell, row * kNumberCell, kNumberCell, kNumberCell));
    // When the sheet gives no sprite, an empty one takes its place, so the calls below have a node
    // and the suits still appear.
    if (!number_) number_ = eng::Sprite::create();
    number_->setPosition(30, 152);
    addChild(number_);
    cornerSuit_ = ScreenArt::sprite(kSuits[suit - 1]);
    cornerSuit_->setScale(0.5f);
    cornerSuit_->setPosition(30, 110);
    addChild(cornerSuit_);
    bigSuit_ = ScreenArt::sprite(kSuits[suit - 1]);
    bigSuit_->setPosition(80, 45);
    addChild(bigSuit_);
}

// The jokers yield 16 and 17 here.
int PokerSprite::getNumValue() const { return value_ == kFaceDown ? kFaceDown : value_ / 10; }

void PokerSprite::setBackSpriteVisible(bool visible) { back_->setVisible(visible); }

bool PokerSprite::isBackShown() const { return back_->isVisible(); }
