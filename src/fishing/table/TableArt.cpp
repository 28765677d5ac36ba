#include "fishing/table/TableArt.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/FileUtils.h"
#include "fishing/cannon/CannonArt.h"
#include "shell/UICtr.h"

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

// The shift is a fraction of the unscaled content size, because setScale leaves getContentSize as
// it was: with shiftX 0.05 a picture 200 wide stands at x 10, whatever its scale.
eng::Sprite* TableArt::pressedCopy(const char* name, float scale, float shiftX, float shiftY) {
    eng::Sprite* s = sprite(name);
    s->setScale(scale);
    const eng::Size sz = s->getContentSize();
    s->setPosition(shiftX * sz.width, shiftY * sz.height);
    return s;
}

eng::Action* TableArt::loopedFrames(const char* pattern, int first, int last, float delay) {
    return forever(frames(pattern, first, last, delay));
}

eng::Animation* TableArt::frames(const char* pattern, int first, int last, float delay) {
    return CannonArt::animation(pattern, first, last, delay);
}

eng::ActionInterval* TableArt::once(eng::Animation* animation) {
    return CannonArt::playOnce(animation);
}

eng::ActionInterval* TableArt::forever(eng::Animation* animation) {
    return CannonArt::playForever(animation);
}

void TableArt::runIf(eng::Node* node, eng::Action* action) {
    if (action) node->runAction(action);
}

// Leaves out null steps, so a caller can write an optional step inline as a condition. In the
// null-terminated form of Sequence::create a null in the middle would end the list and drop every
// step after it.
eng::ActionInterval* TableArt::sequence(std::initializer_list<eng::FiniteTimeAction*> steps) {
    eng::Vector<eng::FiniteTimeAction*> list;
    for (eng::FiniteTimeAction* step : steps) {
        if (step) list.pushBack(step);
    }
    return eng::Sequence::create(list);
}

eng::FiniteTimeAction* TableArt::showIt() {
    return eng::CallFuncN::create([](eng::Node* n) { UICtr::shareUICtr()->showNode(n); });
}

eng::FiniteTimeAction* TableArt::hideIt() {
    return eng::CallFuncN::create([](eng::Node* n) { UICtr::shareUICtr()->hideNode(n); });
}

eng::FiniteTimeAction* TableArt::removeIt() {
    return eng::CallFuncN::create([](eng::Node* n) { UICtr::shareUICtr()->deleteNode(n); });
}

// Swings around full size and settles on it, six steps of 0.15 s or 0.9 s in all. The scales are
// absolute, so a node that had a scale of its own ends at 1.
eng::FiniteTimeAction* TableArt::popIn() {
    eng::Vector<eng::FiniteTimeAction*> steps;
    for (float s : {1.15f, 0.96f, 1.05f, 0.98f, 1.01f, 1.0f}) steps.pushBack(eng::ScaleTo::create(0.15f, s));
    return eng::Sequence::create(steps);
}

// The action keeps the pointer, not a copy of the name, so `file` must live until the sound plays;
// pass a string literal.
eng::FiniteTimeAction* TableArt::sound(const char* file) {
    return eng::CallFunc::create([file] { UICtr::playEffect(file, false, false); });
}

eng::Label* TableArt::digits(const char* picture, int glyphW, int glyphH, const std::string& text) {
    const std::string file = eng::FileUtils::getInstance()->getWritablePath() + picture;
    eng::Label* l = eng::Label::createWithCharMap(file, glyphW, glyphH, '0');
    if (!l) l = label("", static_cast<float>(glyphH) / 2);
    l->setString(text);
    return l;
}

// Clamps the centre of a w by h box. With w 200, side 70 and a screen 1280 wide, x stays within
// 170 to 1110. The left and bottom edges are tested first, so a box too large for the screen is
// held to those.
eng::Vec2 TableArt::keepOnScreen(eng::Vec2 p, float w, float h, const eng::Size& screen, float side, float bottom,
                                 float top) {
    if (p.x < w / 2 + side) {
        p.x = w / 2 + side;
    } else if (p.x + w / 2 + side > screen.width) {
        p.x = screen.width - w / 2 - side;
    }
    if (p.y < h / 2 + bottom) {
        p.y = h / 2 + bottom;
    } else if (p.y + h / 2 + top > screen.height) {
        p.y = screen.height - h / 2 - top;
    }
    return p;
}

// Yields 0 to n - 1; the test for 0 avoids a division by zero.
unsigned TableArt::rnd(unsigned n) { return n == 0 ? 0 : eng::Random::next() % n; }

eng::Vec2 TableArt::middleOf(const eng::Node* node) {
    return eng::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2);
}
