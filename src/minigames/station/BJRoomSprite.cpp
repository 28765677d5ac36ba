/*
 * Builds one blackjack room card on top of its background picture, whose size becomes the card's
 * size and the frame for placing the title and the stake. The room type picks the pictures from a
 * local table and the figures from the room table.
 */
#include "minigames/station/BJRoomSprite.h"

#include <cstdio>

#include "data/ItemConfig.h"
#include "data/MiniGameRoomCfg.h"
#include "engine/graphics/Label.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace {

struct RoomLook {
    const char* background;
    const char* title;
};
// By room type 1..4.
const RoomLook kLooks[] = {
    {"bj_rt_clzd.png", "bj_font_chulaizadao.png"},
    {"bj_rt_jrjj.png", "bj_font_jianrujiajin.png"},
    {"bj_rt_dxys.png", "bj_rt_dexinyingshou.png"},
    {"bj_rt_xyls.png", "bj_font_xingyunliushui.png"},
};
constexpr int kGoldItem = 102;

} // namespace

BJRoomSprite* BJRoomSprite::createWithInfo(int roomType) {
    return eng::initNode(new BJRoomSprite(), [&](BJRoomSprite* card) { return card->initWithInfo(roomType); });
}

bool BJRoomSprite::initWithInfo(int roomType) {
    // The range check comes first because kLooks is indexed with roomType - 1: type 4 reads entry
    // 3, the last one.
    if (roomType < 1 || roomType > 4) return false;
    const BJRoomCfg* row = BJRoomList::getConfigByType(roomType);
    eng::SpriteFrame* background = UICtr::shareUICtr()->getSpriteFrameByName(kLooks[roomType - 1].background);
    // A failure here returns before any child is added and while roomType_ is still 0.
    if (!row || !background || !eng::Sprite::init()) return false;
    roomType_ = roomType;
    eng::Sprite* bg = eng::Sprite::createWithSpriteFrame(background);
    const eng::Size size = bg->getContentSize();
    setContentSize(size);
    bg->setPosition(size.width / 2, size.height / 2);
    addChild(bg);

    eng::Sprite* title = ScreenArt::sprite(kLooks[roomType - 1].title);
    title->setAnchorPoint(eng::Vec2(0.5f, 1));
    title->setPosition(size.width / 2, size.height - 5);
    addChild(title);

    const ItemConfig* gold = ItemList::getItemById(kGoldItem);
    // The item may be missing from the item table, so its picture name is read only behind the
    // null check.
    eng::Sprite* goldIcon = ScreenArt::sprite(gold ? gold->ResName.c_str() : "");
    goldIcon->setPosition(30, 50);
    goldIcon->setScale(0.6f);
    addChild(goldIcon, 2);

    char text[48];
    std::snprintf(text, sizeof text, ">%d", row->RoomBtmLim);
    eng::Label* minimum = ScreenArt::label(text, 25);
    minimum->setName("minGold");
    minimum->setPosition(110, 50);
    addChild(minimum);
    std::snprintf(text, sizeof text, "底注: %d", row->RoomDiZhu);
    eng::Label* stake = ScreenArt::label(text, 25);
    stake->setName("baseStake");
    stake->setPosition(size.width / 2, 20);
    addChild(stake);
    return true;
}
