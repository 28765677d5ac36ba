/*
 * Builds one icon node in a single pass and leaves later changes to small setters. The item's
 * config row decides the picture: ids 501 to 571 get a live fish running an endless speed loop,
 * the others a sprite with a few touches by id range. The count plate, its count label and the
 * special mark are optional children, so the setters check their pointers and do nothing while a
 * child has not been made. Stopping the fish works by looking it up again by its tag.
 */
#include "shop/PlayBackpackSprite.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "fishing/fish/SwimFish.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace {

constexpr float kSide = 131;

// Both ends belong to the range. The answer also decides how ResName is read, as a pair of numbers
// or as a picture name.
bool isAssaultCannon(int id) { return id >= 501 && id <= 571; }

// Where the swimming fish of an assault cannon stands, by the cannon's group; false for the
// ids that keep the fish's own position.
bool fishPlace(int id, eng::Vec2& at) {
    // The four groups leave gaps at 518, 536 and 554. Those ids count as assault cannons but
    // return false here with the out parameter untouched, so the caller must not use it then.
    if (id >= 501 && id <= 517)
        at = eng::Vec2(62, 80);
    else if (id >= 519 && id <= 535)
        at = eng::Vec2(47, 75);
    else if (id >= 537 && id <= 553)
        at = eng::Vec2(40, 75);
    else if (id >= 555 && id <= 571)
        at = eng::Vec2(50, 75);
    else
        return false;
    return true;
}

// The swim of an icon's fish for ever: speeds and waits, two of them drawn once per icon.
void swimForEver(SwimFish* fish) {
    // Drawn outside the sequence, so every round repeats the same waits, while icons made together
    // can swim out of step. With a = 2 and b = 1.5 the waits are 3, 1.8, 2 and 1.12, a round of
    // 7.92.
    const float a = static_cast<float>(eng::Random::next() % 4);
    const float b = static_cast<float>(eng::Random::next() % 40) * 0.1f;
    auto speed = [fish](float s) { return eng::CallFunc::create([fish, s] { fish->setSwimSpeed(s); }); };
    fish->runAction(eng::RepeatForever::create(eng::Sequence::create(
        speed(0.3f), eng::DelayTime::create(1 + a), speed(0.5f), eng::DelayTime::create(b + 0.3f), speed(0.4f),
        eng::DelayTime::create(b + 0.5f), speed(0.25f), eng::DelayTime::create(1.12f), nullptr)));
}

} // namespace

PlayBackpackSprite* PlayBackpackSprite::createWithItemId(int itemId, bool withCountPlate, bool withValue) {
    return eng::initNode(new PlayBackpackSprite(), [&](PlayBackpackSprite* icon) {
        return icon->initWithItemId(itemId, withCountPlate, withValue);
    });
}

bool PlayBackpackSprite::initWithItemId(int itemId, bool withCountPlate, bool withValue) {
    const ItemConfig* item = ItemList::getItemById(itemId);
    // An unknown id stops here, before anything reads the row. Each later false return also ends
    // in no icon for the caller.
    if (!item || !init()) return false;
    itemId_ = itemId;
    setContentSize(eng::Size(kSide, kSide));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Vec2 centre(kSide / 2, kSide / 2);

    valueL_ = ScreenArt::ttf(std::to_string(item->CharmValue), 30);
    valueL_->setTextColor(eng::Color4B(255, 255, 0, 255));
    valueL_->enableOutline(eng::Color4B(5, 99, 173, 255), 1);
    valueL_->setPosition(centre);
    valueL_->setVisible(withValue);
    addChild(valueL_, 3);

    if (isAssaultCannon(itemId)) {
        std::vector<std::string> parts;
        // For these ids ResName holds two numbers split by a comma: "3,12" would call
        // createWithType(3, 12). Fewer than two parts fail the icon.
        CUtility::StringSplit(item->ResName.c_str(), ',', parts, false);
        if (parts.size() < 2) return false;
        SwimFish* fish = SwimFish::createWithType(std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()));
        if (!fish) return false;
        if (fish->getFishShadow()) fish->getFishShadow()->setVisible(false);
        fish->setRotation(-90);
        fish->setScale(0.75f);
        eng::Vec2 at;
        if (fishPlace(itemId, at)) fish->setPosition(at);
        // The tag is how setPXPItemStopAllActions finds the fish later, so it has to stay on this
        // child.
        addChild(fish, 1, kFishTag);
        swimForEver(fish);
        picture_ = fish;
    } else {
        eng::Sprite* picture = UICtr::shareUICtr()->createSpriteByName(item->ResName.c_str());
        if (!picture) return false;
        picture->setPosition(centre);
        addChild(picture, 1);
        picture_ = picture;
        // Empties the value text, so withValue shows a number only on assault-cannon icons.
        valueL_->setString("");
        if (itemId >= 102 && itemId <= 104) picture->setScale(1.43f);
        if (itemId >= 211 && itemId <= 217) picture->setRotation(30);
        if (itemId == 204) {
            eng::Sprite* warhead = ScreenArt::sprite("item_ssdw_zidan.png");
            warhead->setScale(0.65f);
            warhead->setPosition(centre);
            addChild(warhead, 2);
        }
        if (itemId >= 901 && itemId <= 915) {
            // The level comes from the id: 901 gives 1 and 915 gives 15. The label is a child of
            // the picture and so is placed in the picture's own coordinates.
            eng::Label* level = ScreenArt::ttf("等级 " + std::to_string(itemId - 900), 30);
            level->setName("level");
            level->setTextColor(eng::Color4B(255, 238, 71, 255));
            level->enableOutline(eng::Color4B(155, 0, 0, 255), 2);
            level->setPosition(picture->getContentSize().width / 2 - 5, 20);
            picture->addChild(level);
        }
    }

    // The special mark is made only here. An icon created without the plate can gain one later
    // through setSpriteBgVisible, but setSpecialAwardsIconVisible still has nothing to show.
    if (withCountPlate) {
        setSpriteBgVisible(true);
        specialMark_ = ScreenArt::sprite("qhqd_speAwardIcon.png");
        specialMark_->setAnchorPoint(eng::Vec2(1, 1));
        specialMark_->setPosition(kSide, kSide);
        specialMark_->setVisible(false);
        addChild(specialMark_, 2);
    }
    return true;
}

void PlayBackpackSprite::setSpriteBgVisible(bool show) {
    // The owned count is read once, when the plate is made; later changes must come through
    // setItemCount. Hiding a plate that was never made creates nothing.
    if (!plate_ && show) {
        plate_ = ScreenArt::sprite("back_itD.png");
        plate_->setPosition(kSide / 2, kSide / 2);
        addChild(plate_, -1);
        cntL_ = ScreenArt::label(std::to_string(Player::currentPlayer()->getNumfromBackpackById(itemId_)), 25);
        // Anchored at its right edge, so longer numbers grow to the left and stay on the plate's
        // corner.
        cntL_->setAnchorPoint(eng::Vec2(1, 0));
        cntL_->setPosition(125, 6);
        addChild(cntL_, 2);
    }
    // Only the plate is switched here. The count label is a child of the icon, not of the plate,
    // and has its own switch in setCntLVisible.
    if (plate_) plate_->setVisible(show);
}

void PlayBackpackSprite::setItemCount(int count) {
    if (cntL_) cntL_->setString(std::to_string(count));
}

void PlayBackpackSprite::setCntLVisible(bool show) {
    if (cntL_) cntL_->setVisible(show);
}

void PlayBackpackSprite::setSpecialAwardsIconVisible(bool show) {
    if (specialMark_) specialMark_->setVisible(show);
}

void PlayBackpackSprite::setPXPItemStopAllActions() {
    // An icon without a fish has no such child, so the cast gives null and the call does nothing.
    // Otherwise stopAllActions ends the loop started by swimForEver.
    if (auto* fish = dynamic_cast<SwimFish*>(getChildByTag(kFishTag))) {
        fish->stopAllActions();
        fish->fishStopAllAciton();
    }
}
