#include "fishing/fish/FishAnim.h"

#include "engine/actions/CompositeActions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrame.h"
#include "fishing/fish/FishShell.h"

#include <cstdio>

namespace fishanim {

std::vector<std::string> names(const char* fmt, const std::vector<int>& numbers) {
    std::vector<std::string> out;
    out.reserve(numbers.size());
    char buf[128];
    for (int n : numbers) {
        std::snprintf(buf, sizeof buf, fmt, n);
        out.emplace_back(buf);
    }
    return out;
}

std::vector<std::string> names2(const char* fmt, int a, const std::vector<int>& numbers) {
    std::vector<std::string> out;
    out.reserve(numbers.size());
    char buf[128];
    for (int n : numbers) {
        std::snprintf(buf, sizeof buf, fmt, a, n);
        out.emplace_back(buf);
    }
    return out;
}

std::vector<int> range(int begin, int end, int step) {
    std::vector<int> out;
    if (step <= 0) return out;
    for (int i = begin; i < end; i += step) out.push_back(i);
    return out;
}

eng::Animate* animate(const std::vector<std::string>& frameNames, float delay, unsigned loops) {
    eng::Vector<eng::SpriteFrame*> frames;
    for (const std::string& name : frameNames) {
        if (eng::SpriteFrame* f = FishShell::getSpriteFrameByName(name)) frames.pushBack(f);
    }
    return eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, delay, loops));
}

eng::ActionInterval* forever(const std::vector<std::string>& frameNames, float delay) {
    return eng::RepeatForever::create(animate(frameNames, delay));
}

} // namespace fishanim
