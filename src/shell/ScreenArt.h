#pragma once
// How the screens and the table's parts make their nodes: pictures by frame or file name through the
// media kit (an empty sprite when one is missing, so that a screen still builds), labels in the
// system font or the game's TrueType face, nine-slice boxes, the pressed look of a button picture
// and looped frame animations.
#include "engine/base/Types.h"

#include <initializer_list>
#include <string>

namespace eng {
class Action;
class ActionInterval;
class Animation;
class FiniteTimeAction;
class Label;
class Node;
class Scale9Sprite;
class Sprite;
} // namespace eng

class ScreenArt {
public:
    // The picture, or an empty sprite when it is missing.
    static eng::Sprite* sprite(const char* name);
    static eng::Label* label(const std::string& text, float size);
    // A label in the game's TrueType face, or the system font when the face is missing.
    static eng::Label* ttf(const std::string& text, float size);
    // A nine-slice box of the picture at `size`; an empty box when the picture is missing.
    static eng::Scale9Sprite* nine(const char* name, const eng::Rect& insets, const eng::Size& size);
    // The pressed look of a button: the same picture scaled and shifted by a fraction of its size.
    static eng::Sprite* pressedCopy(const char* name, float scale, float shiftX, float shiftY);
    // Frames `pattern` first..last at `delay` each, repeated forever; null when no frame exists.
    static eng::Action* loopedFrames(const char* pattern, int first, int last, float delay);
    // The same frames as an animation, or null; an effect builds it once and plays copies.
    static eng::Animation* frames(const char* pattern, int first, int last, float delay);
    // The animation played once / forever (a new action each call); null for a null animation.
    static eng::ActionInterval* once(eng::Animation* animation);
    static eng::ActionInterval* forever(eng::Animation* animation);
    // Runs the action when there is one.
    static void runIf(eng::Node* node, eng::Action* action);
    // A sequence of the steps that exist (null steps are left out).
    static eng::ActionInterval* sequence(std::initializer_list<eng::FiniteTimeAction*> steps);
    // Action callbacks on the node they run on: shown, hidden, removed from its parent.
    static eng::FiniteTimeAction* showIt();
    static eng::FiniteTimeAction* hideIt();
    static eng::FiniteTimeAction* removeIt();
    // Six scale steps of 0.15 s that make a banner pop in (1.15, 0.96, 1.05, 0.98, 1.01, 1.0).
    static eng::FiniteTimeAction* popIn();
    // A sound effect as an action step.
    static eng::FiniteTimeAction* sound(const char* file);
    // A digit label from a character-map picture of the writable folder ('0' first), showing `text`.
    static eng::Label* digits(const char* picture, int glyphW, int glyphH, const std::string& text);
    // Keeps a box of w x h centred at p inside the screen W x H with the margins given
    // (left/right, bottom, top).
    static eng::Vec2 keepOnScreen(eng::Vec2 p, float w, float h, const eng::Size& screen, float side, float bottom,
                                  float top);
    // A fresh random number below n (0 for n = 0).
    static unsigned rnd(unsigned n);
    // The centre of a node's content, in its own space.
    static eng::Vec2 middleOf(const eng::Node* node);
};

// The name the fishing table and its parts know these helpers by.
using TableArt = ScreenArt;
