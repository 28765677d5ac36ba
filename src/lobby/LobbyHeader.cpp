/*
 * Builds the lobby's header once and afterwards only rewrites its texts, colours and icon
 * visibility. build() creates the nodes, with the avatar in the menu passed in and the rest in the
 * lobby, and leaves the texts empty; refresh() then fills them from the current player. It must
 * run first, since refresh() and the gold and diamond methods use the labels without a null check.
 * The gold counter's text is also state of its own: it may differ from the player model, and
 * shownGold() reads it back.
 */
#include "lobby/LobbyHeader.h"

#include <cstdlib>
#include <string>

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "lobby/ChooseRoomLayer.h"
#include "shell/ItemIcon.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"

namespace {

constexpr int kGoldItem = 102;
constexpr int kDiamondItem = 103;
const eng::Color4B kWhite(255, 255, 255, 255);
const eng::Color4B kBlack(0, 0, 0, 255);
const eng::Color4B kRed(255, 0, 0, 255);
const eng::Color4B kRedOutline(235, 40, 0, 255);
const eng::Color4B kOrange(255, 153, 0, 255);
// The VIP levels from which the name shows in red, and in orange.
constexpr int kRedFrom = 1;
constexpr int kOrangeFrom = 11;

} // namespace

void LobbyHeader::build(eng::Menu* menu, bool narrow) {
    Player* me = Player::currentPlayer();
    headItem_ = PlayerHeadItem::createWithPlayer(
        me, [this](eng::Ref* sender) { lobby_.buttons().avatarTouched(sender); }, false, true);
    // The avatar alone may be null, here and in updateHeadItem(); the header then works without
    // it.
    if (headItem_) {
        headItem_->setName("headItem");
        headItem_->setScale(0.8f);
        headItem_->setPosition(75, 650);
        menu->addChild(headItem_);
    }
    nameL_ = ScreenArt::label("", kFontSize);
    nameL_->setName("nameL");
    // Anchored at its left edge, so a longer name grows to the right from x 145.
    nameL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    nameL_->setPosition(145, 690);
    lobby_.addChild(nameL_, 5);
    sexIconMale_ = ScreenArt::sprite("room_nan.png");
    sexIconFemale_ = ScreenArt::sprite("roon_nv.png");
    // Both icons share one place and start hidden; refresh() shows at most one, and neither for a
    // sex other than 1 or 2.
    for (eng::Sprite* icon : {sexIconMale_, sexIconFemale_}) {
        icon->setPosition(160, 640);
        icon->setVisible(false);
        lobby_.addChild(icon, 5);
    }
    goldNumL_ = addCounter(kGoldPlateX, ItemIcon::picture(kGoldItem), true);
    goldNumL_->setName("goldNumL");
    diamondNumL_ = addCounter(kDiamondPlateX, ItemIcon::picture(kDiamondItem), true);
    diamondNumL_->setName("diamondNumL");
    // In the narrow arrangement the label still exists on a hidden plate, so refresh() can set its
    // text in either case.
    djNumL_ = addCounter(kTicketPlateX, ScreenArt::sprite("jiangquanFishIcon.png"), !narrow);
    djNumL_->setName("DjNumL");
}

eng::Label* LobbyHeader::addCounter(float plateX, eng::Sprite* icon, bool shown) {
    eng::Sprite* plate = ScreenArt::sprite("backp_jbd.png");
    plate->setPosition(plateX, kPlateY);
    plate->setVisible(shown);
    lobby_.addChild(plate, 5);
    icon->setPosition(0, plate->getContentSize().height / 2);
    // Icon and number are children of the plate, so hiding the plate hides them too.
    plate->addChild(icon, 1);
    eng::Label* number = ScreenArt::label("", kFontSize);
    number->setPosition(ScreenArt::middleOf(plate));
    plate->addChild(number, 1);
    return number;
}

void LobbyHeader::refresh() {
    Player* me = Player::currentPlayer();
    showGold(me->getGameGold());
    showDiamonds(me->getDimondNum());
    djNumL_->setString(std::to_string(me->getJiangquanNum()));
    nameL_->setString(me->getPlayName());
    colourName(me->getUserType());
    sexIconMale_->setVisible(me->getSex() == 1);
    sexIconFemale_->setVisible(me->getSex() == 2);
    updateHeadItem();
}

void LobbyHeader::colourName(int vipLevel) {
    // Effects of the previous level go first: the white branch sets no glow, so an old one would
    // stay.
    nameL_->disableEffect();
    nameL_->setSystemFontSize(kFontSize);
    // The higher threshold is tested first: level 11 is orange, 10 red, 0 white.
    if (vipLevel >= kOrangeFrom) {
        nameL_->setTextColor(kOrange);
        nameL_->enableGlow(kWhite);
        nameL_->enableOutline(kOrange, 1);
    } else if (vipLevel >= kRedFrom) {
        nameL_->setTextColor(kRed);
        nameL_->enableGlow(kWhite);
        nameL_->enableOutline(kRedOutline, 1);
    } else {
        nameL_->setTextColor(kWhite);
        nameL_->enableOutline(kBlack, 1);
    }
}

void LobbyHeader::updateHeadItem() {
    if (headItem_) headItem_->updatePlayer(Player::currentPlayer());
}

namespace {

// The number a counter shows, its text read as a decimal number.
int shownNumber(const eng::Label* label) {
    // An empty text reads as 0, and a number beyond int is held to its limit.
    return saturateToInt(static_cast<int64_t>(std::strtoll(label->getString().c_str(), nullptr, 10)));
}

} // namespace

// LobbyMessages::onFreeGold takes the flying amount from this: 500 shown and 800 after the claim
// let 300 fly.
int LobbyHeader::shownGold() const { return shownNumber(goldNumL_); }

int LobbyHeader::shownDiamonds() const { return shownNumber(diamondNumL_); }

void LobbyHeader::showGold(int gold) { goldNumL_->setString(std::to_string(gold)); }

void LobbyHeader::showDiamonds(int diamonds) { diamondNumL_->setString(std::to_string(diamonds)); }
