/*
 * Turns a chip's face value into a sprite: createWithType runs initWithType, which looks the
 * picture up through pictureOf and loads it.
 */
#include "shell/ChouMaSprite.h"

#include "shell/UICtr.h"

namespace {

struct Chip {
    CHOU_MA_TYPE type;
    const char* picture;
};

// A denomination without a row here cannot be created, since pictureOf finds nothing for it.
const Chip kChips[] = {
    {CHOU_MA_10, "cm_10.png"},     {CHOU_MA_20, "cm_20.png"},   {CHOU_MA_50, "cm_50.png"},
    {CHOU_MA_100, "cm_100.png"},   {CHOU_MA_200, "cm_200.png"}, {CHOU_MA_500, "cm_500.png"},
    {CHOU_MA_1K, "cm_1k.png"},     {CHOU_MA_2K, "cm_2k.png"},   {CHOU_MA_5K, "cm_5k.png"},
    {CHOU_MA_10K, "cm_10k.png"},   {CHOU_MA_20K, "cm_20k.png"}, {CHOU_MA_50K, "cm_50k.png"},
    {CHOU_MA_100K, "cm_100k.png"},
};

} // namespace

const char* ChouMaSprite::pictureOf(CHOU_MA_TYPE type) {
    for (const Chip& chip : kChips)
        if (chip.type == type) return chip.picture;
    return nullptr;
}

ChouMaSprite* ChouMaSprite::createWithType(CHOU_MA_TYPE type) {
    return eng::initNode(new ChouMaSprite(), [&](ChouMaSprite* chip) { return chip->initWithType(type); });
}

bool ChouMaSprite::initWithType(CHOU_MA_TYPE type) {
    const char* picture = pictureOf(type);
    if (!picture) return false;
    type_ = type;
    UICtr* ctr = UICtr::shareUICtr();
    // Loaded before the lookup below, which asks for the frame by the same name.
    ctr->loadSingleTexture(picture);
    eng::SpriteFrame* frame = ctr->getSpriteFrameByName(picture);
    return frame && initWithSpriteFrame(frame);
}
