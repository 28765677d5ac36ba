#include "fishing/table/TableArt.h"

#include "engine/actions/CompositeActions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/services/FileUtils.h"
#include "shell/UICtr.h"

#include <cstdio>

eng::Sprite* TableArt::sprite(const char* name) {
    eng::Sprite* s = UICtr::shareUICtr()->createSpriteByName(name);
    return s ? s : eng::Sprite::create();
}

eng::Label* TableArt::label(const std::string& text, float size) {
    return eng::Label::createWithSystemFont(text, "Helvetica", size);
}

eng::Label* TableArt::ttf(const std::string& text, float size) {
    const std::string font = eng::FileUtils::getInstance()->getWritablePath() + "fzcy.ttf";
    eng::Label* l = eng::Label::createWithTTF(text, font, size);
    return l ? l : label(text, size);
}

eng::Scale9Sprite* TableArt::nine(const char* name, const eng::Rect& insets, const eng::Size& size) {
    eng::Scale9Sprite* s = nullptr;
    if (eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName(name)) {
        s = eng::Scale9Sprite::createWithSpriteFrame(frame, insets);
    }
    if (!s) s = eng::Scale9Sprite::create();
    s->setPreferredSize(size);
    return s;
}

eng::Sprite* TableArt::pressedCopy(const char* name, float scale, float shiftX, float shiftY) {
    eng::Sprite* s = sprite(name);
    s->setScale(scale);
    const eng::Size sz = s->getContentSize();
    s->setPosition(shiftX * sz.width, shiftY * sz.height);
    return s;
}

eng::Action* TableArt::loopedFrames(const char* pattern, int first, int last, float delay) {
    eng::Vector<eng::SpriteFrame*> frames;
    char name[64];
    for (int i = first; i <= last; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName(name)) frames.pushBack(f);
    }
    if (frames.empty()) return nullptr;
    return eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, delay)));
}

void TableArt::runIf(eng::Node* node, eng::Action* action) {
    if (action) node->runAction(action);
}

eng::Vec2 TableArt::middleOf(const eng::Node* node) {
    return eng::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2);
}
