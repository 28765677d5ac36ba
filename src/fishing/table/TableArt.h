#pragma once
// How the table and its parts make their nodes: pictures by frame or file name through the UI
// controller (an empty sprite when one is missing, so that the table still builds), labels in the
// system font or the game's TrueType face, nine-slice boxes, the pressed look of a button picture
// and looped frame animations.
#include "engine/base/Types.h"

#include <string>

namespace eng {
class Action;
class Label;
class Node;
class Scale9Sprite;
class Sprite;
}

class TableArt {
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
    // Runs the action when there is one.
    static void runIf(eng::Node* node, eng::Action* action);
    // The centre of a node's content, in its own space.
    static eng::Vec2 middleOf(const eng::Node* node);
};
