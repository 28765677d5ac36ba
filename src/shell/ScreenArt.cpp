/*
 * Builds the nodes and actions that screens are made of, keeping no state of its own and reaching
 * pictures through the shared UICtr and MediaKit. Missing art is handled in two ways. Node makers
 * put a plain substitute in its place, so their result can be used without a check. Frame
 * animations become null instead, and that null passes through once, forever and loopedFrames
 * until runIf or sequence leaves it out. An effect therefore runs from frames through once or
 * forever into one of those two.
 */
#include "shell/ScreenArt.h"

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
#include "shell/MediaKit.h"
#include "shell/UICtr.h"

#include <string>
#include <vector>

eng::Sprite* ScreenArt::sprite(const char* name) {
    eng::Sprite* s = UICtr::shareUICtr()->createSpriteByName(name);
    return s ? s : eng::Sprite::create();
}

eng::Label* ScreenArt::label(const std::string& text, float size) {
    return eng::Label::createWithSystemFont(text, "Helvetica", size);
}

// The face is looked for in the writable folder, so it has to be there before the first call;
// until then the text appears in the system font at the same size.
eng::Label* ScreenArt::ttf(const std::string& text, float size) {
    const std::string font = eng::FileUtils::getInstance()->getWritablePath() + "fzcy.ttf";
    eng::Label* l = eng::Label::createWithTTF(text, font, size);
    return l ? l : label(text, size);
}

eng::Scale9Sprite* ScreenArt::nine(const char* name, const eng::Rect& insets, const eng::Size& size) {
    eng::Scale9Sprite* s = nullptr;
    if (eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName(name)) {
        s = eng::Scale9Sprite::createWithSpriteFrame(frame, insets);
    }
    if (!s) s = eng::Scale9Sprite::create();
    // Set on the substitute box too, so a missing picture does not change the layout around it.
    s->setPreferredSize(size);
    return s;
}

eng::Sprite* ScreenArt::pressedCopy(const char* name, float scale, float shiftX, float shiftY) {
    eng::Sprite* s = sprite(name);
    s->setScale(scale);
    const eng::Size sz = s->getContentSize();
    // The shift is a share of the content size: 0.5 and 0.5 on a picture of 120 x 60 place the
    // copy at (60, 30).
    s->setPosition(shiftX * sz.width, shiftY * sz.height);
    return s;
}

eng::Action* ScreenArt::loopedFrames(const char* pattern, int first, int last, float delay) {
    return forever(frames(pattern, first, last, delay));
}

eng::Animation* ScreenArt::frames(const char* pattern, int first, int last, float delay) {
    std::vector<std::string> names;
    // Frames may run backwards: first 5 and last 3 give 5, 4, 3. The end test comes after the
    // push, so both ends are included and first equal to last gives one frame.
    const int step = first <= last ? 1 : -1;
    for (int i = first;; i += step) {
        names.push_back(MediaKit::frameName(pattern, i));
        if (i == last) break;
    }
    eng::Animation* animation = MediaKit::animationOf(names, delay);
    return animation->getFrames().empty() ? nullptr : animation;
}

eng::ActionInterval* ScreenArt::once(eng::Animation* animation) {
    return animation ? eng::Animate::create(animation) : nullptr;
}

eng::ActionInterval* ScreenArt::forever(eng::Animation* animation) {
    return animation ? eng::RepeatForever::create(eng::Animate::create(animation)) : nullptr;
}

void ScreenArt::runIf(eng::Node* node, eng::Action* action) {
    if (action) node->runAction(action);
}

eng::ActionInterval* ScreenArt::sequence(std::initializer_list<eng::FiniteTimeAction*> steps) {
    eng::Vector<eng::FiniteTimeAction*> list;
    for (eng::FiniteTimeAction* step : steps) {
        // Lets callers list optional steps directly, such as once(frames(...)), without testing
        // each for null.
        if (step) list.pushBack(step);
    }
    return eng::Sequence::create(list);
}

eng::FiniteTimeAction* ScreenArt::showIt() {
    // CallFuncN passes in the node that runs the action, so the step needs no node when it is
    // made; hideIt and removeIt work the same way.
    return eng::CallFuncN::create([](eng::Node* n) { UICtr::shareUICtr()->showNode(n); });
}

eng::FiniteTimeAction* ScreenArt::hideIt() {
    return eng::CallFuncN::create([](eng::Node* n) { UICtr::shareUICtr()->hideNode(n); });
}

eng::FiniteTimeAction* ScreenArt::removeIt() {
    // Belongs at the end of a sequence, since the node has left its parent once this step has run.
    return eng::CallFuncN::create([](eng::Node* n) { UICtr::shareUICtr()->deleteNode(n); });
}

eng::FiniteTimeAction* ScreenArt::popIn() {
    eng::Vector<eng::FiniteTimeAction*> steps;
    // The six steps take 0.9 seconds together. The scales are absolute, so the node ends at 1.0
    // whatever its scale was before.
    for (float s : {1.15f, 0.96f, 1.05f, 0.98f, 1.01f, 1.0f}) steps.pushBack(eng::ScaleTo::create(0.15f, s));
    return eng::Sequence::create(steps);
}

eng::FiniteTimeAction* ScreenArt::sound(const char* file) {
    // Only the pointer is captured, so the name must stay valid until the step runs: a string
    // literal will do, the c_str() of a temporary will not.
    return eng::CallFunc::create([file] { UICtr::playEffect(file, false, false); });
}

eng::Label* ScreenArt::digits(const char* picture, int glyphW, int glyphH, const std::string& text) {
    const std::string file = eng::FileUtils::getInstance()->getWritablePath() + picture;
    eng::Label* l = eng::Label::createWithCharMap(file, glyphW, glyphH, '0');
    // The substitute uses half the glyph height as its font size, for example 20 for glyphs 40
    // high.
    if (!l) l = label("", static_cast<float>(glyphH) / 2);
    l->setString(text);
    return l;
}

// Moves the centre, one axis at a time. With w 200, side 10 and a screen 960 wide, x is held
// between 110 and 850. Each axis gets at most one correction, so the box and its margins have to
// fit the screen.
eng::Vec2 ScreenArt::keepOnScreen(eng::Vec2 p, float w, float h, const eng::Size& screen, float side, float bottom,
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

// The test for 0 avoids a division by zero in the remainder; rnd(6) gives 0 to 5.
unsigned ScreenArt::rnd(unsigned n) { return n == 0 ? 0 : eng::Random::next() % n; }

eng::Vec2 ScreenArt::middleOf(const eng::Node* node) {
    return eng::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2);
}
