#pragma once
// Frame animations of fish pictures by frame name. Frames come through the shell's lookup; a
// missing frame (strict picture mode) is left out.
#include <string>
#include <vector>

namespace eng {
class Animate;
class ActionInterval;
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

} // namespace fishanim
