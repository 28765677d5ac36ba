/*
 * Collects the reset callbacks that lists register on construction and runs them in that order on
 * request.
 */
#include "data/ConfigList.h"

namespace {

std::vector<std::function<void()>>& resets() {
    // Created on first use, so a list built during static initialisation can already register.
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void ConfigListRegistry::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ConfigListRegistry::resetAll() {
    for (auto& reset : resets()) reset();
}
