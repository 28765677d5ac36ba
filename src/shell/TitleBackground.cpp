#include "shell/TitleBackground.h"

#include "engine/actions/CompositeActions.h"
#include "engine/base/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "shell/UICtr.h"

void placeAsScreen(eng::Layer* layer) {
    const eng::Size size = UICtr::shareUICtr()->getMyScreenSize();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    layer->setContentSize(size);
    layer->setPosition(win.width / 2, win.height / 2);
}

void addTitleBackground(eng::Layer* layer) {
    UICtr* ctr = UICtr::shareUICtr();
    const eng::Size size = ctr->getMyScreenSize();
    eng::Sprite* bg = ctr->createSpriteByName("titleLayerBg_l.png");
    if (!bg) return;
    bg->setAnchorPoint(eng::Vec2(0, 0));
    bg->setPosition(0, 0);
    bg->setScale(size.width / 1280, size.height / 720);
    if (eng::Sprite* right = ctr->createSpriteByName("titleLayerBg_r.png")) {
        right->setAnchorPoint(eng::Vec2(0, 0));
        right->setPosition(999, 0);
        bg->addChild(right);
    }
    layer->addChild(bg);
}

namespace {

// A sprite that plays `pattern` frames 1..last at 0.1 s each, forever.
void playFramesForever(eng::Sprite* sprite, const char* pattern, int last) {
    if (eng::ActionInterval* frames = UICtr::shareUICtr()->createAnimateAction(10, pattern, 1, last, 1)) {
        sprite->runAction(eng::RepeatForever::create(frames));
    }
}

} // namespace

void addTitleRaysAndWater(eng::Layer* layer, float waterY, float waterScaleY, int z) {
    UICtr* ctr = UICtr::shareUICtr();
    const eng::Size size = ctr->getMyScreenSize();
    const float rays[9][2] = {{0, 30},   {50, 15},   {100, 0},   {150, 0},  {200, -15},
                              {-50, 45}, {-100, 60}, {-150, 75}, {-200, 85}};
    for (const auto& ray : rays) {
        if (eng::Sprite* line = ctr->createSpriteByName("titleLine_1.png")) {
            line->setAnchorPoint(eng::Vec2(0, 1));
            line->setPosition(size.width / 2 + ray[0], size.height);
            line->setRotation(ray[1]);
            playFramesForever(line, "titleLine_%d.png", 3);
            layer->addChild(line, z);
        }
    }
    if (eng::Sprite* water = ctr->createSpriteByName("titleWater_1.png")) {
        water->setAnchorPoint(eng::Vec2(0.5f, 0));
        water->setPosition(size.width / 2, waterY);
        water->setScaleY(waterScaleY);
        playFramesForever(water, "titleWater_%d.png", 8);
        layer->addChild(water, z);
    }
}
