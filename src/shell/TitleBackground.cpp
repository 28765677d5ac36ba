#include "shell/TitleBackground.h"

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
