/*
 * Looks up the art of the cannons and bullets by name and turns it into sprites, animations and
 * actions, passing sounds and the screen size on to the shell. Names are built first, then looked
 * up, so a missing picture shows up as null and is handed on: no frame gives no sprite, and no
 * animation gives no action. Nothing is kept between calls.
 */
#include "fishing/cannon/CannonArt.h"

#include "engine/actions/CompositeActions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/services/AudioEngine.h"
#include "fishing/fish/FishShell.h"
#include "shell/MediaKit.h"

#include <cstdio>

std::string CannonArt::name(const char* pattern, int n) { return MediaKit::frameName(pattern, n); }

// The pattern must take the text first and the number second. The result is cut at 127 characters.
std::string CannonArt::name(const char* pattern, const char* text, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, text, n);
    return buf;
}

eng::SpriteFrame* CannonArt::frame(const std::string& name) { return MediaKit::getSpriteFrameByName(name.c_str()); }

eng::Sprite* CannonArt::sprite(const std::string& name) {
    eng::SpriteFrame* f = frame(name);
    return f ? eng::Sprite::createWithSpriteFrame(f) : nullptr;
}

// The lookup comes before the change, so a sprite keeps its old picture when the new one is
// missing.
bool CannonArt::show(eng::Sprite* sprite, const std::string& name) {
    if (!sprite) return false;
    eng::SpriteFrame* f = frame(name);
    if (!f) return false;
    sprite->setSpriteFrame(f);
    return true;
}

eng::Animation* CannonArt::animation(const char* pattern, int first, int last, float delay) {
    std::vector<std::string> names;
    // Counts down when first is larger: 3 to 1 gives 3, 2, 1. The end is tested after the name is
    // added, so last is included and first == last gives one frame.
    const int step = first <= last ? 1 : -1;
    for (int i = first;; i += step) {
        names.push_back(name(pattern, i));
        if (i == last) break;
    }
    return animation(names, delay);
}

eng::Animation* CannonArt::animation(const std::vector<std::string>& names, float delay) {
    eng::Animation* anim = MediaKit::animationOf(names, delay);
    // An animation without frames becomes null here, so callers and the play functions below need
    // only one test.
    return anim->getFrames().empty() ? nullptr : anim;
}

eng::ActionInterval* CannonArt::playOnce(eng::Animation* animation) {
    return animation ? eng::Animate::create(animation) : nullptr;
}

eng::ActionInterval* CannonArt::playForever(eng::Animation* animation) {
    return animation ? eng::RepeatForever::create(eng::Animate::create(animation)) : nullptr;
}

eng::Label* CannonArt::digits(const char* atlas, int glyphW, int glyphH) {
    eng::Label* label = eng::Label::createWithCharMap(atlas, glyphW, glyphH, '0');
    // The empty label lets a caller set text without a null check.
    return label ? label : eng::Label::create();
}

const char* CannonArt::skillNamePicture(int type) {
    static const struct {
        int type;
        const char* picture;
    } kNames[] = {{5, "name_sdp.png"},   {10, "name_cltd.png"}, {14, "name_hsmc.png"}, {19, "name_wjxf.png"},
                  {20, "name_lktj.png"}, {22, "name_hyp.png"},  {24, "name_cxhl.png"}};
    for (const auto& n : kNames) {
        if (n.type == type) return n.picture;
    }
    return nullptr;
}

unsigned CannonArt::playEffect(const std::string& file, bool loop) { return FishShell::playEffect(file, loop); }

void CannonArt::stopEffect(unsigned id) { eng::AudioEngine::getInstance()->stopEffect(id); }

eng::Size CannonArt::screenSize() { return FishShell::getMyScreenSize(); }

bool CannonArt::isOnScreen(const eng::Vec2& p) {
    const eng::Size s = screenSize();
    return p.x >= 0 && p.x <= s.width && p.y >= 0 && p.y <= s.height;
}
