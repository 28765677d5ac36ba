#include <gtest/gtest.h>

#include "engine/base/Director.h"

namespace {

int g_ran = 0;

// A service made while the director resets registers its own reset hook, as UserDefault does when
// a screen that closes flushes it: the list grows under the loop that runs it. Every hook runs,
// the late ones too, and none runs from a list that has moved.
TEST(DirectorResetTest, HooksAddedWhileTheHooksRunRunToo) {
    g_ran = 0;
    eng::Director::getInstance();
    eng::Director::addResetHook([] {
        ++g_ran;
        // Enough new hooks to move the list's storage while this one still runs.
        for (int i = 0; i < 64; ++i) eng::Director::addResetHook([] { ++g_ran; });
    });
    eng::Director::destroyInstance();
    EXPECT_EQ(g_ran, 65);
}

} // namespace
