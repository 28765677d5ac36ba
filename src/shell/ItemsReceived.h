#pragma once
// The items-received panel of the backpack, opened by the reward screens without naming its
// class: the composition root installs the function that opens one.
#include <vector>

namespace ItemsReceived {
using Opener = bool (*)(const std::vector<int>& ids, const std::vector<int>& counts,
                        const std::vector<int>& specialAwards);
void setOpener(Opener opener);
// Opens the panel for these items; false when no opener is installed or the panel was not made.
bool open(const std::vector<int>& ids, const std::vector<int>& counts, const std::vector<int>& specialAwards);
} // namespace ItemsReceived
