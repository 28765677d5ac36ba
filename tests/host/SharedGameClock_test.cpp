// The game clock a fast host shares with the development servers: one file, two mappings.
#include <gtest/gtest.h>

#include <fstream>

#include "SharedGameClock.h"
#include "support/TempDir.h"

namespace {

TEST(SharedGameClock, TwoMappingsOfOneFileSeeEachOthersTimes) {
    fh_test::TempDir tmp;
    // A file shorter than the clock (an empty one made beforehand) is lengthened with zeros.
    const std::string path = tmp.write("clock", "");
    SharedGameClock host, servers;
    ASSERT_TRUE(host.open(path));
    ASSERT_TRUE(servers.open(path));
    EXPECT_EQ(servers.hostMillis(), 0);

    // Servers that have not said a word yet are waited for.
    host.setHostMillis(1000);
    EXPECT_TRUE(host.serversBehind());
    servers.setNextDueMillis(SharedGameClock::kNothingDue);
    servers.setServersMillis(servers.hostMillis());
    EXPECT_FALSE(host.serversBehind());

    // A push due by the host's time holds the host until the servers have run up to it; one due
    // later does not.
    servers.setNextDueMillis(1500);
    host.setHostMillis(1400);
    EXPECT_FALSE(host.serversBehind());
    host.setHostMillis(1500);
    EXPECT_TRUE(host.serversBehind());
    servers.setServersMillis(1500);
    EXPECT_FALSE(host.serversBehind());

    // A second host on the same file finds the first's time.
    SharedGameClock later;
    ASSERT_TRUE(later.open(path));
    EXPECT_EQ(later.hostMillis(), 1500);
}

TEST(SharedGameClock, AFolderOrAMissingFolderCannotBeTheClock) {
    fh_test::TempDir tmp;
    SharedGameClock clock;
    EXPECT_FALSE(clock.open(tmp.path()));
    EXPECT_FALSE(clock.open(tmp.file("no/such/folder/clock")));
    EXPECT_FALSE(clock.isOpen());
}

} // namespace
