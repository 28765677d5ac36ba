#pragma once
// The items-received panel that a reward shows (the backpack's tip of ids, counts and special-award
// marks). The composition root installs the function that opens it, so that the screens that
// give rewards (the mail, the sign-in, the draw's chests, the free-gold centre) open it without
// naming the backpack's class.
#include <vector>

class ItemsReceived {
public:
    using Show = bool (*)(const std::vector<int>& ids, const std::vector<int>& counts, const std::vector<int>& marks);
    static void setShow(Show show);
    // Opens the panel over the scene; false when no function is installed or no panel was made.
    static bool show(const std::vector<int>& ids, const std::vector<int>& counts, const std::vector<int>& marks = {});
};
