/*
 * Builds a room's card in two stages and switches it between a bright and a dim look. Creation
 * gives the machine picture, the name and, for the VIP room, the badge; loadView later adds the
 * parts that depend on the room's row, and on a further call for another line it refreshes the
 * row's figures, the fish and the condition. Parts entered in tinted_ take the card's colour when
 * the look changes, while the halo and the glow are hidden instead. The frame loops are kept by
 * the card with a reference of its own, so that they can be stopped and started again with each
 * change of look.
 */
#include "lobby/RoomSprite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/FishTypeConfig.h"
#include "data/NewRoomConfig.h"
#include "data/SCConfig.h"
#include "data/VipLevelConfig.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "fishing/fish/SwimFish.h"

namespace {

constexpr float kNameY = 356;
const eng::Color3B kBright(255, 255, 255);
const eng::Color3B kDim(80, 80, 80);
const eng::Color4B kConditionColor(255, 240, 0, 255);

// What differs between the room types outside the config tables: pictures, outline colour, enter
// kind and switch digit.
struct KindLook {
    RoomType type;
    const char* name;
    const char* glow;
    eng::Color4B outline;
    int enterKind;
    int ticketDigit; // the digit of the "RIWP" switch that flags this room, counted from the units
};

const KindLook kLooks[] = {
    {NewbeeRoom, "font_shks.png", "room_jiqiguang.png", eng::Color4B(96, 96, 96, 255), 1, 4},
    {BeginnerRoom, "font_jcxy.png", "room_jiqiguang.png", eng::Color4B(0, 109, 27, 255), 2, 3},
    {MiddleRoom, "font_lkty.png", "room_jiqiguang.png", eng::Color4B(110, 76, 19, 255), 3, 2},
    {ExpertRoom, "font_dsnh.png", "room_jiqiguang.png", eng::Color4B(148, 0, 21, 255), 4, 1},
    {VipRoom, "room_nznh.png", "room_VipJiQi_sun.png", eng::Color4B(148, 0, 21, 255), 5, 0},
};

// A type without a row gets the first row's look, so callers can use the result unchecked.
const KindLook& lookOf(RoomType type) {
    for (const KindLook& l : kLooks) {
        if (l.type == type) return l;
    }
    return kLooks[0];
}

// A whole decimal number, or `fallback` when the text is empty or not one.
int switchNumber(const std::string& text, int fallback) {
    if (text.empty()) return fallback;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be a number: "12" gives 12, while "12a" stops at the letter and gives
    // the fallback.
    if (*end != '\0' || v < -2147483647L || v > 2147483647L) return fallback;
    return static_cast<int>(v);
}

} // namespace

// The card is deleted by hand on failure because it has not been handed to the autorelease pool
// yet. On success the caller must add it to a parent or retain it to keep it.
RoomSprite* RoomSprite::createWithType(RoomType type) {
    auto* card = new RoomSprite();
    if (!card->initWithType(type)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

// Gives back the references makeFrameLoop took.
RoomSprite::~RoomSprite() {
    if (lightsLoop_) lightsLoop_->release();
    if (bubblesLoop_) bubblesLoop_->release();
}

bool RoomSprite::initWithType(RoomType type) {
    roomType_ = type;
    if (!initWithSpriteFrameName(type == VipRoom ? "room_VipJiQi.png" : "room_jiqi.png")) return false;
    isLoaded_ = false;
    isCanTouch_ = false;
    // The resting height to which bob returns the card.
    spritePositionY_ = 0;
    if (type == VipRoom) addVipBadge();
    addPart(lookOf(type).name, eng::Vec2(getContentSize().width / 2, kNameY), 2, true);
    return true;
}

std::string RoomSprite::describe() const {
    return "room " + std::to_string(roomId_) + " kind " + std::to_string(static_cast<int>(roomType_)) +
           (isCanTouch_ ? " centred" : "") + (conditionText_.empty() ? "" : " " + conditionText_);
}

int RoomSprite::getEnterKind() const { return lookOf(roomType_).enterKind; }

// Text that is no number, or a number outside 1 to 13, gives level 7: both an empty value and "14"
// do.
int RoomSprite::vipRoomLevel() {
    const int v = switchNumber(SCList::getConfigByName("vipRoomCondition")->scValue, 0);
    return v >= 1 && v <= 13 ? v : 7;
}

// -1 is readRow's mark for a missing row and gives no text. Up to 4999 the room counts as
// unlimited, 5000 to 9999 is written out in full, and from 10000 on the amount is in whole units
// of ten thousand, rounded down: 25000 gives "2万以上".
std::string RoomSprite::conditionTextFor(int entryCoins) {
    if (entryCoins == -1) return std::string();
    if (entryCoins <= 4999) return "无限制";
    char amount[32];
    if (entryCoins < 10000) {
        std::snprintf(amount, sizeof amount, "%d", entryCoins);
    } else {
        std::snprintf(amount, sizeof amount, "%d万", entryCoins / 10000);
    }
    return std::string(amount) + "以上";
}

// Returns null when the sprite cannot be made, so callers test the result before using it. A
// tinted part is remembered by plain pointer and must be taken out of tinted_ if it is ever
// removed from the card.
eng::Sprite* RoomSprite::addPart(const std::string& frame, const eng::Vec2& at, int z, bool tinted) {
    eng::Sprite* part = eng::Sprite::createWithSpriteFrameName(frame);
    if (!part) return nullptr;
    part->setPosition(at);
    addChild(part, z);
    if (tinted) tinted_.push_back(part);
    return part;
}

void RoomSprite::addVipBadge() {
    const std::string& text = SCList::getConfigByName("vipRoomCondition")->scValue;
    const int v = switchNumber(text, 0);
    // No badge for a value outside 1 to 13, unlike vipRoomLevel, which falls back to 7.
    if (v < 1 || v > 13) return;
    std::string plate = "vipLevel_Icon_7_8_9.png";
    if (const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(v)) {
        // The row's plate is used if its frame is in the cache; otherwise the default plate stays.
        if (!row->StatusPlate.empty() && eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(row->StatusPlate))
            plate = row->StatusPlate;
    }
    eng::Sprite* badge = addPart(plate, eng::Vec2(86, 84), 0, true);
    if (!badge) return;
    const eng::Size bs = badge->getContentSize();
    if (eng::Label* digits = eng::Label::createWithCharMap("vipLevel.png", 24, 35, '0')) {
        digits->setString(std::to_string(v));
        digits->setPosition(bs.width / 2, bs.height / 2 + 5);
        badge->addChild(digits, 100);
        // The digits do not go through addPart, so they are entered in the tint list here; the
        // same goes for the mark below.
        tinted_.push_back(digits);
        // Levels 11, 12 and 13 show a mark in place of the number. The range check above keeps v -
        // 11 within 0 to 2, the table's three entries.
        if (v >= 11) {
            digits->setVisible(false);
            const char* marks[] = {"vipLevel_s.png", "vipLevel_ss.png", "vipLevel_sss.png"};
            if (eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(marks[v - 11])) {
                mark->setPosition(bs.width / 2, bs.height / 2 + 5);
                badge->addChild(mark, 100);
                tinted_.push_back(mark);
            }
        }
    }
}

// Plays second, first, second without end, so at a delay of 0.1 s the second frame stays for 0.2 s
// and the first for 0.1 s. Frames that are not found are left out, and with none at all the result
// is null.
eng::Action* RoomSprite::makeFrameLoop(const char* first, const char* second, float delay) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    eng::Vector<eng::SpriteFrame*> list;
    for (const char* name : {second, first, second}) {
        if (eng::SpriteFrame* f = frames->getSpriteFrameByName(name)) list.pushBack(f);
    }
    if (list.empty()) return nullptr;
    eng::Action* loop = eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::createWithSpriteFrames(list, delay)));
    // Without this reference the action would be destroyed when applyLook stops it, and could not
    // be run again.
    loop->retain();
    return loop;
}

// The figures are reset first so that nothing from a previous line's row stays when the new line
// has none.
void RoomSprite::readRow(unsigned int roomId, unsigned short onlineId) {
    roomId_ = roomId;
    onlineId_ = onlineId;
    busrtCoins_ = 0;
    entryCoins_ = 0;
    bossId_ = 0;
    if (const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(static_cast<int>(roomId), onlineId)) {
        busrtCoins_ = row->BusrtCoins;
        entryCoins_ = row->EntryCoins;
        bossId_ = row->BossId;
    } else {
        // No row: a card without limits, showing no condition.
        entryCoins_ = -1;
    }
    conditionText_ = conditionTextFor(entryCoins_);
    // The VIP room's condition replaces the coin text, with or without a row: "9" gives "VIP9以上"
    // and an empty value "VIP7以上".
    if (roomType_ == VipRoom) {
        const std::string& v = SCList::getConfigByName("vipRoomCondition")->scValue;
        conditionText_ = "VIP" + (v.empty() ? std::string("7") : v) + "以上";
    }
}

// The boss fish, sized by its crash rectangle.
void RoomSprite::addBossFish() {
    const float w = getContentSize().width;
    if (SwimFish* fish = SwimFish::createWithType(bossId_, 0)) {
        const FishTypeConfig* type = FishList::getFishConfigByTypeAndAFType(bossId_, 0);
        // A missing type or a side that is not positive counts as 1, which keeps the divisions
        // below from dividing by zero.
        const float cw = type && type->fishCrashRect[2] > 0 ? type->fishCrashRect[2] : 1.0f;
        const float ch = type && type->fishCrashRect[3] > 0 ? type->fishCrashRect[3] : 1.0f;
        fish->setRotation(90);
        // Dividing a target size by the crash rectangle's side makes fish of different sizes look
        // alike: in the newbee room a side of 400 gives scale 0.5, so it measures 200 on the card.
        // The expert room turns its fish the other way and measures the other side; the VIP room
        // uses a fixed scale.
        switch (roomType_) {
        case NewbeeRoom:
            fish->setPosition(w / 2, 255);
            fish->setScale(200 / ch);
            break;
        case BeginnerRoom:
            fish->setPosition(w / 2, 250);
            fish->setScale(180 / ch);
            break;
        case MiddleRoom:
            fish->setPosition(w / 2, 255);
            fish->setScale(120 / ch);
            break;
        case ExpertRoom:
            fish->setRotation(-90);
            fish->setPosition(w / 2 + 10, 255);
            fish->setScale(170 / cw);
            break;
        case VipRoom:
            fish->setPosition(w / 2 + 10, 260);
            fish->setScale(0.75f);
            break;
        }
        addChild(fish, 3);
        bossFish_ = fish;
        tinted_.push_back(fish);
        // On a refill the card may already be dimmed, so the new fish takes its present colour. On
        // the first load isLoaded_ is still false here.
        if (isLoaded_) fish->setColor(getColor());
    }
}

void RoomSprite::loadView(unsigned int roomId, unsigned short onlineId) {
    if (isLoaded_) {
        // Only a login on another line refills the card: the row of that line's room decides the
        // figures, the boss fish and the condition; the card's other parts and its look stay.
        if (onlineId == onlineId_) return;
        readRow(roomId, onlineId);
        if (bossFish_) {
            // The pointer leaves the tint list before the fish leaves the card; applyLook would
            // otherwise colour a node that may no longer exist.
            tinted_.erase(std::remove(tinted_.begin(), tinted_.end(), bossFish_), tinted_.end());
            bossFish_->removeFromParent();
            bossFish_ = nullptr;
        }
        addBossFish();
        if (condition_) condition_->setString(conditionText_);
        return;
    }
    readRow(roomId, onlineId);
    const eng::Size s = getContentSize();
    const float w = s.width, h = s.height;

    addBossFish();
    // Set after the boss fish has been added, since addBossFish reads the flag to tell a refill
    // from the first load.
    isLoaded_ = true;

    lights_ = addPart("room_jiqideng1.png", eng::Vec2(w / 2, h / 2 - 32), 0, true);
    if (lights_) {
        lightsLoop_ = makeFrameLoop("room_jiqideng1.png", "room_jiqideng2.png", 0.1f);
        if (lightsLoop_) lights_->runAction(lightsLoop_);
    }

    // Kept out of tinted_ because applyLook changes its text colour instead.
    condition_ = eng::Label::createWithTTF(conditionText_, "fzcy.ttf", 30);
    if (condition_) {
        condition_->setTextColor(kConditionColor);
        condition_->enableOutline(lookOf(roomType_).outline, 2);
        condition_->setPosition(w / 2 + 21, 73);
        addChild(condition_);
    }

    // Not tinted: applyLook hides it on a dim card. It makes one turn in 6 s.
    halo_ = addPart("room_spriteTx.png", eng::Vec2(w / 2 - 1, h / 2 + 25), 0, false);
    if (halo_) {
        halo_->setScale(0.8f);
        halo_->runAction(eng::RepeatForever::create(eng::RotateBy::create(6, 360)));
    }
    // The lock shows from the start, while the bao part below begins hidden; the two setters
    // further down change that.
    lock_ = addPart("room_s.png", eng::Vec2(w / 2, h / 2), 2, true);
    if (lock_) lock_->setName("lock");
    bao_ = addPart("room_bao.png", eng::Vec2(w / 2, h / 2), 2, true);
    if (bao_) bao_->setName("bao");
    if (bao_) {
        bao_->setScale(0.8f);
        bao_->setVisible(false);
    }
    bubbles_ = addPart("room_jiqibb1.png", eng::Vec2(w / 2, 156), 4, true);
    if (bubbles_) {
        bubblesLoop_ = makeFrameLoop("room_jiqibb1.png", "room_jiqibb2.png", 0.2f);
        if (bubblesLoop_) bubbles_->runAction(bubblesLoop_);
    }
    glow_ = addPart(lookOf(roomType_).glow, eng::Vec2(w / 2, h / 2), 0, false);
    if (glow_) {
        // One second out and one second back in, for as long as the card exists.
        glow_->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::FadeTo::create(1, 0), eng::FadeTo::create(1, 255))));
    }
    addPart("room_jiqiAnying.png", eng::Vec2(w / 2, 12), 0, false);

    // "RIWP": one decimal digit per room, ten-thousands for the newbee room down to units for VIP.
    const int riwp = switchNumber(SCList::getConfigByName("RIWP")->scValue, 0);
    // Dividing by ten ticketDigit times brings the room's digit to the units. With 10010 the
    // newbee room (4 divisions) gets 1 and the expert room (1 division) 1001, whose last digit is
    // 1, so both show the icon; the middle room (2 divisions) gets 100 and shows none.
    int digit = riwp;
    for (int i = 0; i < lookOf(roomType_).ticketDigit; ++i) digit /= 10;
    if (riwp > 0 && digit % 10 == 1) addPart("jiangquanIcon.png", eng::Vec2(w - 51, h - 50), 2, true);

    // Alongside whatever slide the carousel is running.
    bob(0.5f, false);
}

// Does nothing before loadView has made the lock, and such an early call is not remembered.
void RoomSprite::suoIsOrNoVisible(bool visible) {
    if (lock_) lock_->setVisible(visible);
}

void RoomSprite::baoIsOrNoVisible(bool visible) {
    if (bao_) bao_->setVisible(visible);
}

// Starts an endless move 5 points up and down. With fromRest the running bobs end first and the
// card goes back to its resting height; a bob cut off halfway, say at 3 points, would otherwise
// leave the card that much higher each time.
void RoomSprite::bob(float secondsPerMove, bool fromRest) {
    // Only the bob starts again: a slide of the carousel, the centred card's scale and its sound
    // that end in the same frame as the expert card's slide run to their end.
    if (fromRest) {
        while (getActionByTag(kBobTag)) stopActionByTag(kBobTag);
        setPositionY(static_cast<float>(spritePositionY_));
    }
    eng::Action* loop = eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(secondsPerMove, eng::Vec2(0, 5)), eng::MoveBy::create(secondsPerMove, eng::Vec2(0, -5))));
    // The tag is how the next call finds this loop among the card's other actions.
    loop->setTag(kBobTag);
    runAction(loop);
}

// Colours the card and its tinted parts, then deals separately with those that do not follow the
// tint.
void RoomSprite::applyLook(bool bright) {
    const eng::Color3B tint = bright ? kBright : kDim;
    setColor(tint);
    for (eng::Node* part : tinted_) part->setColor(tint);
    if (halo_) halo_->setVisible(bright);
    if (glow_) glow_->setVisible(bright);
    if (condition_) condition_->setTextColor(bright ? kConditionColor : eng::Color4B(80, 80, 80, 255));
    struct {
        eng::Sprite* part;
        eng::Action* loop;
    } loops[] = {{lights_, lightsLoop_}, {bubbles_, bubblesLoop_}};
    for (auto& l : loops) {
        if (!l.part || !l.loop) continue;
        // Stopped even when the card turns bright, because the same action object must not be
        // started while it is still running. A dim card's lights and bubbles stay on the frame
        // they had reached.
        l.part->stopAction(l.loop);
        if (bright) l.part->runAction(l.loop);
    }
}

// The centred card bobs faster, 0.3 s a move against 0.5 s for the others.
void RoomSprite::roomCanTouched() {
    isCanTouch_ = true;
    applyLook(true);
    bob(0.3f, true);
}

void RoomSprite::roomNotCanTouched() {
    isCanTouch_ = false;
    applyLook(false);
    // Alongside whatever slide the carousel is running.
    bob(0.5f, true);
}
