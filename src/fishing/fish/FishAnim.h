#pragma once
// Frame animations of fish pictures by frame name. Frames come through the shell's lookup; a
// missing frame (strict picture mode) is left out.
#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class Animate;
class Animation;
class ActionInterval;
class SpriteFrame;
class Texture2D;
}

namespace fishanim {

// "fmt" filled with each number: fmt is a printf pattern with one %d ("fish_3_%d.png").
std::vector<std::string> names(const char* fmt, const std::vector<int>& numbers);
// "fmt" filled with (a, each number): fmt has two %d ("fish_%d_%d.png").
std::vector<std::string> names2(const char* fmt, int a, const std::vector<int>& numbers);
// 0, step, 2·step, … below `end`.
std::vector<int> range(int begin, int end, int step = 1);

eng::Animate* animate(const std::vector<std::string>& frameNames, float delay, unsigned loops = 1);
// The animation repeated for ever.
eng::ActionInterval* forever(const std::vector<std::string>& frameNames, float delay);

// The death shows of a big catch play the same few animations on dozens of sprites in one frame,
// so these are built once per open table (a table opened anew, or a fresh engine, builds them
// again, with the art then loaded) and shared by every sprite that plays them; each sprite still
// runs its own action. A list with a missing frame is not kept: the frame is looked for again
// next time.

// The frames of "fmt" filled with (a, each number) (fmt has two %d), `delay` each, played `loops`
// times.
eng::Animation* shared2(const char* fmt, int a, const std::vector<int>& numbers, float delay, unsigned loops = 1);
// The same for "fmt" with one %d, filled with each number.
eng::Animation* shared(const char* fmt, const std::vector<int>& numbers, float delay, unsigned loops = 1);
// The picture "fmt" filled with a (one %d); null when it is missing.
eng::SpriteFrame* picture(const char* fmt, int a);
// The texture of the file; null when it is missing.
eng::Texture2D* sheet(const char* file);
// Forgets them all (the open table changed).
void forgetShared();

// The frame an animation shows `within` (0 to 1) one loop, picked as its animation action picks
// it; for shows that play frames in an action of their own.
size_t frameAt(const eng::Animation& animation, float within);

} // namespace fishanim
