// The settings file: dotted keys, typed reads with defaults, and files that cannot be used.
#include <gtest/gtest.h>

#include "data/Settings.h"
#include "support/TempDir.h"

#include <cstdlib>

namespace {

// Loads JSON files into the shared Settings object and reads them back by dotted keys such as
// net.loginPort. Values loaded from a file and values put in with set share one tree, so either
// can replace the other. The object outlives each test, so TearDown clears it.
class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override { Settings::shared()->clear(); }
    Settings* s = Settings::shared();
    fh_test::TempDir tmp;
};

TEST_F(SettingsTest, ReadsDottedKeysWithTypedDefaults) {
    ASSERT_TRUE(s->loadFile(tmp.write("s.json", R"({"net": {"loginPort": 8989, "hosts": ["a", "b"], "ratio": 0.5,
                                                "debug": true, "host": "127.0.0.1"}})")));
    EXPECT_EQ(s->getInt("net.loginPort", 1), 8989);
    EXPECT_EQ(s->getString("net.host", "x"), "127.0.0.1");
    EXPECT_DOUBLE_EQ(s->getDouble("net.ratio", 0), 0.5);
    // A whole number can be read as a double, but a text is not converted to a number, nor a
    // number to a text.
    EXPECT_DOUBLE_EQ(s->getDouble("net.loginPort", 0), 8989);
    EXPECT_TRUE(s->getBool("net.debug", false));
    EXPECT_EQ(s->getStrings("net.hosts"), (std::vector<std::string>{"a", "b"}));
    // A single text is accepted where a list is asked for and becomes a list of one.
    EXPECT_EQ(s->getStrings("net.host"), std::vector<std::string>{"127.0.0.1"});
    // Absent keys and other types give the default.
    EXPECT_EQ(s->getInt("net.host", 7), 7);
    EXPECT_EQ(s->getString("net.loginPort", "d"), "d");
    // The path goes on below a number, which has no members, so it counts as absent.
    EXPECT_EQ(s->getInt("net.loginPort.deeper", 3), 3);
    EXPECT_EQ(s->getInt("nothing", 4), 4);
    EXPECT_TRUE(s->getStrings("nothing").empty());

    s->set("data.xorKey", 33);
    // Replaces one value inside net; the other keys of that object must survive, as the check of
    // net.host shows.
    s->set("net.loginPort", 1234);
    EXPECT_EQ(s->getInt("data.xorKey", 0), 33);
    EXPECT_EQ(s->getInt("net.loginPort", 0), 1234);
    EXPECT_EQ(s->getString("net.host", ""), "127.0.0.1");
}

TEST_F(SettingsTest, UnusableFilesKeepWhatWasLoaded) {
    // This value must still be there after all four failed loads, which shows that a file replaces
    // the settings only once it has been accepted.
    s->set("data.xorKey", 5);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s->loadFile(tmp.file("missing.json")));
    EXPECT_FALSE(s->loadFile(tmp.write("bad.json", "{\"data\": ")));
    EXPECT_FALSE(s->loadFile(tmp.write("list.json", "[1, 2]")));
    EXPECT_FALSE(s->loadFile(tmp.write("cut.json", "{\n  \"a\": 1,\n  \"b\":\n}\n")));
    // Ends the capture and returns everything written since it began, so the messages of all four
    // loads are in one text.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("missing.json"), std::string::npos);
    EXPECT_EQ(s->getInt("data.xorKey", 0), 5);
    // A file that does not parse says where the parser stopped, on one line.
    const size_t cut = log.find("cut.json");
    ASSERT_NE(cut, std::string::npos);
    const std::string line = log.substr(cut, log.find('\n', cut) - cut);
    // In this file the value of "b" is missing, so the parser stops at the closing brace, the
    // first character of the fourth line.
    EXPECT_NE(line.find("line 4, column 1"), std::string::npos) << line;
    EXPECT_NE(log.find("list.json is not a JSON object"), std::string::npos) << log;
}

TEST_F(SettingsTest, ShippedFileHoldsTheDataAndPlatformDefaults) {
    const char* root = std::getenv("FISHHALL_SOURCE_DIR");
    if (!root) root = "."; // ctest runs the tests from the source folder
    ASSERT_TRUE(s->loadFile(std::string(root) + "/config/fishhall.json"));
    EXPECT_EQ(s->getInt("data.xorKey", -1), 90);
    // Only the length of the salt is checked, so its value does not appear in the test.
    EXPECT_EQ(s->getString("data.fileDigestSalt", "").size(), 12u);
    EXPECT_EQ(s->getString("platform.activityClass", ""), "com/tavek/quobrix/AppActivity");
}

} // namespace
