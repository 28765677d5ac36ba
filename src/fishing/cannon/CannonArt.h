#pragma once
// Pictures, frame animations and sounds of the cannons and bullets, by the names the art uses.
// Pictures are looked up as the shell does it (the frame cache, then a single picture file of that
// name); a missing picture gives null and the caller leaves that part out.
#include "engine/base/Types.h"

#include <string>
#include <vector>

namespace eng {
class ActionInterval;
class Animation;
class Label;
class Sprite;
class SpriteFrame;
}

class CannonArt {
public:
    // printf-style name of a frame ("sdbn_%d.png" with 3).
    static std::string name(const char* pattern, int n);
    static std::string name(const char* pattern, const char* text, int n);

    static eng::SpriteFrame* frame(const std::string& name);
    // A new sprite showing the frame; null when it is missing.
    static eng::Sprite* sprite(const std::string& name);
    // Shows the frame on the sprite; false (sprite unchanged) when it is missing.
    static bool show(eng::Sprite* sprite, const std::string& name);

    // The frames pattern % first .. last (in either direction), `delay` seconds each; null when
    // none of them exists.
    static eng::Animation* animation(const char* pattern, int first, int last, float delay);
    static eng::Animation* animation(const std::vector<std::string>& names, float delay);
    // The animation played once / for ever (null without frames).
    static eng::ActionInterval* playOnce(eng::Animation* animation);
    static eng::ActionInterval* playForever(eng::Animation* animation);

    // A digit label of a character-map picture ('0' first); an empty label when it is missing.
    static eng::Label* digits(const char* atlas, int glyphW, int glyphH);
    // The skill-name picture of a skill or cannon kind (5, 10, 14, 19, 20, 22, 24); null for others.
    static const char* skillNamePicture(int type);

    // A sound effect (played as ".ogg"); returns its id.
    static unsigned playEffect(const std::string& file, bool loop = false);
    static void stopEffect(unsigned id);

    // Screen size in design points.
    static eng::Size screenSize();
    // Whether a point is on the screen (edges included).
    static bool isOnScreen(const eng::Vec2& p);
};
