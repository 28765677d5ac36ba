// The desktop host's command line: values, scripted input and the mistakes it refuses.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "HostOptions.h"

namespace {

// Stands in for main's arguments: the program's name goes first, as argv[0], and the given
// arguments follow. The array gets no closing null pointer, so the parser has to go by the count
// alone.
HostOptions parse(std::initializer_list<const char*> args) {
    std::vector<std::string> text{"fishhall"};
    text.insert(text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers are taken only once text has its final size. Another string added after this
    // could move the strings and leave argv pointing at freed memory.
    for (std::string& s : text) argv.push_back(s.data());
    return parseHostOptions(static_cast<int>(argv.size()), argv.data());
}

using Kind = HostOptions::Input::Kind;

TEST(HostOptions, ReadsEveryOption) {
    // Options without a value stand directly before other options here, so one that swallowed its
    // neighbour would show: if --tree took the next argument, frameStats would stay false. The
    // option --resources is given twice because its values add up, in order, instead of the last
    // one winning.
    const HostOptions o = parse({"--frames",
                                 "400",
                                 "--fast",
                                 "--settings",
                                 "s.json",
                                 "--writable",
                                 "/tmp/dev",
                                 "--resources",
                                 "a",
                                 "--resources",
                                 "b",
                                 "--frame",
                                 "1920x1080",
                                 "--tree",
                                 "--frame-stats",
                                 "--screenshot",
                                 "shots/t@2.5.png@3.5",
                                 "--game-clock",
                                 "/tmp/clock",
                                 "--until-last-shot",
                                 "--check-options"});
    // An assertion, not an expectation: parsing stops at the first mistake, so after an error the
    // fields below would only fail one after another without telling more.
    ASSERT_EQ(o.error, "");
    EXPECT_EQ(o.frames, 400);
    EXPECT_TRUE(o.fast);
    EXPECT_EQ(o.settingsPath, "s.json");
    EXPECT_EQ(o.writablePath, "/tmp/dev");
    EXPECT_EQ(o.resourcePaths, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o.frameWidth, 1920);
    EXPECT_EQ(o.frameHeight, 1080);
    EXPECT_TRUE(o.showTree);
    EXPECT_TRUE(o.frameStats);
    EXPECT_EQ(o.gameClockPath, "/tmp/clock");
    EXPECT_TRUE(o.untilLastShot);
    EXPECT_TRUE(o.checkOnly);
    // The last '@' splits the file from the time, so a file name may hold one.
    ASSERT_EQ(o.screenshots.size(), 1u);
    EXPECT_EQ(o.screenshots[0].file, "shots/t@2.5.png");
    EXPECT_FLOAT_EQ(o.screenshots[0].seconds, 3.5f);
}

TEST(HostOptions, ScriptedInputKeepsItsKindPointTimeAndOrder) {
    // The times are out of order on purpose: 0 and 1 come after 8, and the inputs must stay in the
    // order of the command line, not be sorted by time. The point -10.5,20 begins with a dash yet
    // has to be read as the value of --tap, not as an option; a coordinate may be negative, a time
    // may not.
    const HostOptions o = parse(
        {"--tap", "640,360@4", "--back@6.5", "--background@7", "--foreground@8", "--tap", "-10.5,20@0", "--back@1"});
    ASSERT_EQ(o.error, "");
    // The loop and the point checks below index up to 5, so a shorter list has to end the test
    // here.
    ASSERT_EQ(o.inputs.size(), 6u);
    const Kind kinds[] = {Kind::TAP, Kind::BACK, Kind::BACKGROUND, Kind::FOREGROUND, Kind::TAP, Kind::BACK};
    const float times[] = {4, 6.5f, 7, 8, 0, 1};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(o.inputs[i].kind, kinds[i]);
        EXPECT_FLOAT_EQ(o.inputs[i].seconds, times[i]);
    }
    EXPECT_FLOAT_EQ(o.inputs[0].x, 640);
    EXPECT_FLOAT_EQ(o.inputs[0].y, 360);
    EXPECT_FLOAT_EQ(o.inputs[4].x, -10.5f);
    EXPECT_FLOAT_EQ(o.inputs[4].y, 20);
}

// Typed keys keep their text up to the last '@', which may itself hold one.
TEST(HostOptions, TypedKeysKeepTheirTextAndTime) {
    const HostOptions o = parse({"--type", "tester01@9", "--type", "p@ss@10.5"});
    ASSERT_EQ(o.error, "");
    ASSERT_EQ(o.inputs.size(), 2u);
    EXPECT_EQ(o.inputs[0].kind, Kind::TYPE);
    EXPECT_EQ(o.inputs[0].text, "tester01");
    EXPECT_FLOAT_EQ(o.inputs[0].seconds, 9);
    EXPECT_EQ(o.inputs[1].text, "p@ss");
    EXPECT_FLOAT_EQ(o.inputs[1].seconds, 10.5f);
}

// A Java-layer callback keeps its name, its argument up to the last '@' (commas and colons
// included) and its time; the store's answer is one of three.
TEST(HostOptions, JavaCallbacksKeepTheirNameArgumentAndTime) {
    // In onQLTMError:a:b@c@2 the last '@' cuts off the time 2, then the first ':' ends the name,
    // which leaves a:b@c as the argument. A callback without a colon, like setHeadIcon@12, gets an
    // empty argument.
    const HostOptions o = parse({"--java", "setHeadIcon@12", "--java", "updateDownFilePro:40,zip_bj.zip@3.5", "--java",
                                 "onGetDateInfo:1990-02-03@1", "--java", "onQLTMError:a:b@c@2", "--store", "cancel"});
    ASSERT_EQ(o.error, "");
    ASSERT_EQ(o.inputs.size(), 4u);
    const struct {
        const char* name;
        const char* argument;
        float seconds;
    } expected[] = {{"setHeadIcon", "", 12},
                    {"updateDownFilePro", "40,zip_bj.zip", 3.5f},
                    {"onGetDateInfo", "1990-02-03", 1},
                    {"onQLTMError", "a:b@c", 2}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(o.inputs[i].kind, Kind::JAVA);
        EXPECT_EQ(o.inputs[i].text, expected[i].name);
        EXPECT_EQ(o.inputs[i].argument, expected[i].argument);
        EXPECT_FLOAT_EQ(o.inputs[i].seconds, expected[i].seconds);
    }
    EXPECT_EQ(o.storeAnswer, "cancel");
    // Without --store the answer is "purchase", not an empty string.
    EXPECT_EQ(parse({}).storeAnswer, "purchase");
}

TEST(HostOptions, AHoldKeepsItsPointStartAndDuration) {
    const HostOptions o = parse({"--tap", "640,490@8", "--hold", "640,500@10.5+4"});
    ASSERT_EQ(o.error, "");
    ASSERT_EQ(o.inputs.size(), 2u);
    const HostOptions::Input& hold = o.inputs[1];
    EXPECT_EQ(hold.kind, Kind::HOLD);
    EXPECT_FLOAT_EQ(hold.x, 640);
    EXPECT_FLOAT_EQ(hold.y, 500);
    EXPECT_FLOAT_EQ(hold.seconds, 10.5f);
    EXPECT_FLOAT_EQ(hold.duration, 4);
}

TEST(HostOptions, DefaultsLeaveTheHostToChoose) {
    const HostOptions o = parse({});
    EXPECT_EQ(o.error, "");
    // -1 means that no frame count was given; a negative count such as -3 is refused on the
    // command line.
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.fast);
    EXPECT_TRUE(o.settingsPath.empty());
    EXPECT_TRUE(o.writablePath.empty());
    EXPECT_TRUE(o.inputs.empty());
}

TEST(HostOptions, RefusesMalformedArguments) {
    // Each row is a command line of its own. Some rows are there for values a plain number parser
    // would let through: "nan" is not less than zero, so a test for negative times alone misses
    // it, and "+2" or "-1" after the separator reads as a valid number. Others, like --backs@3 and
    // setHeadIconNow@3, begin with a known name and are refused only if names are compared whole.
    const std::vector<std::vector<const char*>> cases = {
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-3"},
        {"--frame", "1280"},
        {"--frame", "0x720"},
        {"--screenshot", "title.png"},
        {"--screenshot", "@3"},
        {"--screenshot", "title.png@"},
        {"--screenshot", "title.png@-1"},
        {"--screenshot", "title.png@nan"},
        {"--tap", "640@3"},
        {"--tap", "640,360"},
        {"--tap", "640,@3"},
        {"--tap", ",360@3"},
        {"--tap", "6x0,360@3"},
        {"--tap", "640,360@soon"},
        {"--hold", "640,360@3"},
        {"--hold", "640,360@3+"},
        {"--hold", "640,360@+2"},
        {"--hold", "640,360@3+-1"},
        {"--hold", "640+2,360@3"},
        {"--hold", "640@3+2"},
        {"--back"},
        {"--back@"},
        {"--back@-2"},
        {"--background@x"},
        {"--foreground"},
        {"--backs@3"},
        {"--type"},
        {"--type", "abc"},
        {"--type", "@3"},
        {"--type", "abc@soon"},
        {"--java"},
        {"--java", "setHeadIcon"},
        {"--java", "@3"},
        {"--java", ":x@3"},
        {"--java", "set-Head@3"},
        {"--java", "setHeadIcon@later"},
        {"--java", "setHeadIconNow@3"},
        {"--java", "paySucces@3"},
        {"--game-clock"},
        {"--store"},
        {"--store", "refund"},
        {"--unknown"},
    };
    for (const auto& args : cases) {
        // The arguments are built here again because parse() takes an initializer list, which
        // cannot be made from a vector at run time.
        std::vector<std::string> text{"fishhall"};
        text.insert(text.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& s : text) argv.push_back(s.data());
        const HostOptions o = parseHostOptions(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(text.back());
        EXPECT_NE(o.error, "");
        // The error "help" marks a request for the usage, not a mistake, so a malformed line must
        // not end up with it.
        EXPECT_NE(o.error, "help");
    }
    EXPECT_EQ(parse({"--help"}).error, "help");
    // Parsing stops at the first mistake.
    EXPECT_TRUE(parse({"--tap", "1,2", "--back@1"}).inputs.empty());
}

// Every option of the usage's synopsis has a line of its own that says what it does.
TEST(HostOptions, HelpDescribesEveryOption) {
    const std::string help = hostUsage();
    // The synopsis is everything before the first line that starts with two spaces and an option;
    // the descriptions begin there.
    const std::string synopsis = help.substr(0, help.find("\n  --"));
    std::vector<std::string> names;
    std::vector<bool> timed; // the "--name@SECONDS" options
    for (size_t at = synopsis.find("[--"); at != std::string::npos; at = synopsis.find("[--", at + 1)) {
        // The name runs from the dashes to the first space, '@' or ']'. An entry like
        // [--back@SECONDS] thus gives --back and counts as timed.
        const size_t end = synopsis.find_first_of(" @]", at + 1);
        names.push_back(synopsis.substr(at + 1, end - at - 1));
        timed.push_back(synopsis[end] == '@' && synopsis[end - 1] != ' ');
    }
    // Guards the loop below: if the synopsis changed its form and no names were found, the loop
    // would pass without checking anything.
    EXPECT_GE(names.size(), 19u) << synopsis;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        // The space after the name keeps --frame from being satisfied by the line of
        // --frame-stats.
        EXPECT_NE(help.find("\n  " + names[i] + " "), std::string::npos) << help;
        // The option is one the parser takes.
        const std::string given = timed[i] ? names[i] + "@1" : names[i];
        // An option that needs a value fails here too, as it is given alone, so only the words
        // "unknown option" count as a failure. They have to match the parser's own message for a
        // name it does not know.
        const HostOptions o = parse({given.c_str()});
        EXPECT_EQ(o.error.find("unknown option"), std::string::npos) << o.error;
    }
}

} // namespace
