// Leaving the foreground and coming back, as the UI controller tells the screens: a purchase under
// way asks the shop first, then the open game screens in their order, the first of some ending the
// round, then the matchmaking room; a return without a move to the background tells nobody.
#include "ShellTest.h"

#include <string>
#include <vector>

using namespace fh_test;

namespace {
class AppLifeTest : public ShellTest {};
} // namespace

TEST_F(AppLifeTest, TheOpenGameScreensAreToldOfTheBackgroundAndTheReturnInTheirOrder) {
    using Calls = std::vector<std::string>;
    const struct Case {
        const char* what;
        std::vector<int> registered;
        bool inGame;
        bool buying;
        Calls background;
        Calls foreground;
    } cases[] = {
        {"the fishing table alone, not the matchmaking room",
         {5, 101, 403},
         true,
         false,
         {"5:onAppEnterBg"},
         {"5:onAppEnterFg"}},
        {"the forest party ends the round", {101, 201, 403}, true, false, {"101:onAppEnterBg"}, {"101:onAppEnterFg"}},
        {"birds and beasts go on to the fruit machine on the way out, not on the way back",
         {201, 301, 403},
         true,
         false,
         {"201:onAppEnterBg", "301:onAppEnterBg", "403:onAppEnterBg"},
         {"201:onAppEnterFg"}},
        {"the fruit machine lets the matchmaking room be told",
         {301, 403},
         true,
         false,
         {"301:onAppEnterBg", "403:onAppEnterBg"},
         {"301:onAppEnterFg", "403:onAppEnterFg"}},
        {"out of a game only the matchmaking room", {5, 403}, false, false, {"403:onAppEnterBg"}, {"403:onAppEnterFg"}},
        {"a purchase under way asks the shop first",
         {8, 5},
         true,
         true,
         {"8:getRechargeFeedback", "5:onAppEnterBg"},
         {"5:onAppEnterFg"}},
        {"no purchase: the shop is not asked", {8}, true, false, {}, {}},
    };
    Calls log; // outlives each case's screens, which the next set-up closes
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        log.clear();
        for (int key : c.registered) addRecording(key, false, &log);
        ctr->setIsInGameLayer(c.inGame);
        ctr->setIsBuying(c.buying ? 1700000000000 : 0);

        ctr->onAppEnterBg();
        EXPECT_EQ(log, c.background);
        log.clear();
        // Only a return after a move to the background is told (the background callback marks it).
        ctr->onAppEnterFg();
        EXPECT_TRUE(log.empty());
        ctr->setOnWindowFocusChanged(true);
        ctr->onAppEnterFg();
        EXPECT_EQ(log, c.foreground);
        EXPECT_FALSE(ctr->getOnWindowFocusChanged());
        log.clear();
        ctr->onAppEnterFg();
        EXPECT_TRUE(log.empty()) << "a second return tells nobody";
        ctr->setIsBuying(0);
    }
    TearDown();
    SetUp();
}
