/*
 * Keeps one function pointer for the whole program and forwards open() to it; while the pointer is
 * null, open() returns false.
 */
#include "shell/ItemsReceived.h"

namespace ItemsReceived {
namespace {
Opener& installed() {
    static Opener opener = nullptr;
    return opener;
}
} // namespace

void setOpener(Opener opener) { installed() = opener; }

bool open(const std::vector<int>& ids, const std::vector<int>& counts, const std::vector<int>& specialAwards) {
    Opener opener = installed();
    return opener && opener(ids, counts, specialAwards);
}
} // namespace ItemsReceived
