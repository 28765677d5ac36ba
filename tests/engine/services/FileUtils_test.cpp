// Search paths, atomic writes and property lists of FileUtils, on a scratch folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/services/FileUtils.h"
#include "support/TempDir.h"

using eng::FileUtils;
using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

namespace {

// Sets up three places a name can be found in: a writable folder and two search paths, "packA"
// before "packB". Files put there with tmp.write do not go through FileUtils, so a test can change
// the disk without the engine knowing.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files = FileUtils::getInstance();
        // Set without a closing slash, as is the first search path below, while the second has
        // one. The first test expects each to read back with exactly one.
        files->setWritablePath(tmp.file("writable"));
        // The tests write straight into this folder, and FileUtils does not create the folders
        // above a file it writes.
        files->createDirectory(files->getWritablePath());
        files->setSearchPaths({tmp.file("packA"), tmp.file("packB/")});
    }
    // Drops the instance with its search paths and remembered misses, so the next test begins with
    // neither.
    void TearDown() override { FileUtils::destroyInstance(); }

    // Relies on each log message ending in one newline, so the number of newlines is the number of
    // messages.
    int countLogLines(const std::string& captured) {
        return static_cast<int>(std::count(captured.begin(), captured.end(), '\n'));
    }

    fh_test::TempDir tmp;
    FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, LooksUpTheWritableFolderFirstThenSearchPathsInOrder) {
    EXPECT_EQ(files->getWritablePath(), tmp.file("writable/"));
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{tmp.file("packA/"), tmp.file("packB/")}));

    tmp.write("packB/a.png", "B");
    // Each of the next writes adds the same name in a place that ranks higher, behind the engine's
    // back, and the answer must change at once. So a name that was found is not pinned to its
    // first place, unlike a missing name.
    EXPECT_EQ(files->fullPathForFilename("a.png"), tmp.file("packB/a.png"));
    tmp.write("packA/a.png", "A");
    EXPECT_EQ(files->fullPathForFilename("a.png"), tmp.file("packA/a.png"));
    tmp.write("writable/a.png", "W"); // a downloaded update wins over the packaged file
    EXPECT_EQ(files->fullPathForFilename("a.png"), tmp.file("writable/a.png"));
    EXPECT_EQ(files->getStringFromFile("a.png"), "W");

    // true puts the new path ahead of the existing ones, which is why "front" beats "packA" below.
    // Both files are written before the name is first asked for, so no remembered miss gets in the
    // way.
    files->addSearchPath(tmp.file("front"), true);
    tmp.write("front/b.txt", "F");
    tmp.write("packA/b.txt", "A");
    EXPECT_EQ(files->getStringFromFile("b.txt"), "F");

    EXPECT_EQ(files->fullPathForFilename("missing.png"), "");
    EXPECT_EQ(files->fullPathForFilename(""), "");
    // An absolute path comes back as it is, without a check that the file exists; a relative name
    // that is not found gives an empty string.
    EXPECT_EQ(files->fullPathForFilename("/no/such/file"), "/no/such/file");
}

// A name no folder holds is looked up once: a file that appears behind the engine's back stays
// unseen until the engine is told (its own writes, renames and folders, new search paths, or
// purgeCachedEntries from whoever wrote files by other means).
TEST_F(FileUtilsTest, AMissingNameIsRememberedUntilFilesChangeThroughTheEngine) {
    // Each entry is one way for the engine to learn of a change. None of them touches the missing
    // file itself, so all the remembered misses have to be dropped, not just the one for the
    // changed path. Setting the same search paths or writable folder again counts as well.
    const struct Case {
        const char* what;
        std::function<void(const std::string& name)> tell;
    } cases[] = {
        {"a file written", [&](const std::string&) { files->writeStringToFile("x", tmp.file("writable/other")); }},
        {"a file renamed",
         [&](const std::string&) {
             // Written by other means first, so that the rename is the only step the engine sees.
             tmp.write("packB/scratch", "x");
             files->renameFile(tmp.file("packB/scratch"), tmp.file("packB/scratch2"));
         }},
        {"a folder made", [&](const std::string&) { files->createDirectory(tmp.file("writable/sub")); }},
        {"the search paths set", [&](const std::string&) { files->setSearchPaths(files->getSearchPaths()); }},
        {"a search path added", [&](const std::string&) { files->addSearchPath(tmp.file("packC")); }},
        {"the writable folder set", [&](const std::string&) { files->setWritablePath(files->getWritablePath()); }},
        {"a purge", [&](const std::string&) { files->purgeCachedEntries(); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh name for each case: an earlier one would already have been found, and its miss
        // could not be tested again.
        const std::string name = "art/missing" + std::to_string(n++) + ".png";
        EXPECT_EQ(files->fullPathForFilename(name), "");
        tmp.write("packB/" + name, "unpacked by other means");
        EXPECT_EQ(files->fullPathForFilename(name), "") << "the miss is remembered";
        // The existence check shares the remembered misses, so it also denies a file that is on
        // the disk by now.
        EXPECT_FALSE(files->isFileExist(name));
        c.tell(name);
        EXPECT_EQ(files->fullPathForFilename(name), tmp.file("packB/" + name));
        EXPECT_TRUE(files->isFileExist(name));
    }
}

TEST_F(FileUtilsTest, ReportsExistenceSizeAndContent) {
    // The length is given because the data starts with a zero byte; built from the literal alone,
    // the string would be empty.
    tmp.write("packA/sub/data.bin", std::string("\x00\x01\xff", 3));
    EXPECT_TRUE(files->isFileExist("sub/data.bin"));
    // A folder is not a file: each of the two checks answers only for its own kind, and both go
    // through the search paths.
    EXPECT_FALSE(files->isFileExist("sub"));
    EXPECT_TRUE(files->isDirectoryExist("sub"));
    EXPECT_EQ(files->getFileSize("sub/data.bin"), 3);
    // -1 sets a missing file apart from an empty one, whose size is 0.
    EXPECT_EQ(files->getFileSize("nothing"), -1);
    EXPECT_EQ(files->getDataFromFile("sub/data.bin"), (std::vector<uint8_t>{0x00, 0x01, 0xff}));
    // Starts with a byte in it to show that a failed read clears the buffer and does not leave old
    // content to be taken for the file's.
    std::vector<uint8_t> out{9};
    EXPECT_FALSE(files->readFile("nothing", out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(files->getStringFromFile("nothing"), "");
}

TEST_F(FileUtilsTest, WritesReplaceAtomicallyAndFailuresLeaveNoDebris) {
    std::string dir = files->getWritablePath();
    std::string target = dir + "state.txt";
    ASSERT_TRUE(files->writeStringToFile("first", target));
    // The new content is shorter than the old, so writing over the file in place without cutting
    // it would leave "secst".
    ASSERT_TRUE(files->writeDataToFile({'s', 'e', 'c'}, target));
    EXPECT_EQ(files->getStringFromFile(target), "sec");

    {
        // A disk that fills up half-way through: the old content stays whole.
        fh_test::FileSizeLimit nearlyFull(1000);
        // 5000 bytes against a limit of 1000, so the write fails part of the way. The target must
        // not be touched before the new content is complete.
        EXPECT_FALSE(files->writeStringToFile(std::string(5000, 'x'), target));
    }
    EXPECT_EQ(files->getStringFromFile(target), "sec");

    // A folder standing where the file should go: the write fails and the folder stays intact.
    ASSERT_TRUE(files->createDirectory(dir + "blocked/inner"));
    // The final rename cannot put a file where a folder stands, so this failure comes at the last
    // step, after the temporary file has been written.
    EXPECT_FALSE(files->writeStringToFile("x", dir + "blocked"));
    EXPECT_TRUE(files->isDirectoryExist(dir + "blocked/inner"));
    // Missing folders above the target are an error and are not created on the way.
    EXPECT_FALSE(files->writeStringToFile("x", dir + "no/such/folder/f.txt"));
    EXPECT_FALSE(files->writeStringToFile("x", ""));

    // The full listing is the check for debris: a temporary file left by any of the failed writes
    // would show up as a third entry.
    EXPECT_EQ(files->listFiles(dir), (std::vector<std::string>{dir + "blocked/", dir + "state.txt"}));
}

// What a write killed between its temporary file and the rename leaves is removed at start-up;
// files that only look alike stay.
TEST_F(FileUtilsTest, StaleTemporariesAreRemovedAndLookAlikesStay) {
    const std::string dir = files->getWritablePath();
    ASSERT_TRUE(files->createDirectory(dir + "hi/7"));
    // The pattern is a name, ".tmp", digits, a dash and digits up to the end, here also two
    // folders down.
    const std::vector<std::string> stale = {"UserDefault.xml.tmp4242-0", "hi/7/7001.png.tmp17-12", "a.tmp1-2"};
    // Each of these misses one part: no numbers at all, no second number, no first number, a
    // letter after the last digit, nothing in front of ".tmp", or no ".tmp" in the name.
    const std::vector<std::string> kept = {"state.txt",  "notes.tmp", "x.tmp12-",     "y.tmp-3",
                                           "z.tmp12-3a", ".tmp1-2",   "hi/7/7001.png"};
    for (const std::string& name : stale) ASSERT_TRUE(files->writeStringToFile("half", dir + name));
    for (const std::string& name : kept) ASSERT_TRUE(files->writeStringToFile("whole", dir + name));
    EXPECT_EQ(files->removeStaleTemporaries(dir), 3);
    for (const std::string& name : stale) EXPECT_FALSE(files->isFileExist(dir + name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(files->isFileExist(dir + name)) << name;
    // A folder that does not exist counts as having nothing to remove.
    EXPECT_EQ(files->removeStaleTemporaries(dir + "none"), 0);

    // Without the folders below, and on past a folder that cannot be read.
    ASSERT_TRUE(files->writeStringToFile("half", dir + "hi/7/7002.png.tmp1-1"));
    ASSERT_TRUE(files->writeStringToFile("half", dir + "b.tmp1-3"));
    // false keeps to the folder itself: "b.tmp1-3" goes, while the one in "hi/7" stays for the
    // next step.
    EXPECT_EQ(files->removeStaleTemporaries(dir, false), 1);
    EXPECT_TRUE(files->isFileExist(dir + "hi/7/7002.png.tmp1-1"));
    ASSERT_TRUE(files->createDirectory(dir + "hi/0closed"));
    ASSERT_TRUE(files->writeStringToFile("half", dir + "hi/0closed/c.tmp1-4"));
    std::filesystem::permissions(dir + "hi/0closed", std::filesystem::perms::none);
    // Permission bits do not hold back root, so the expected numbers depend on who runs the test:
    // root removes the files in both folders, 2, and anyone else only the one in "hi/7", 1.
    const bool root = ::geteuid() == 0; // the owner of every folder reads it anyway
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(files->removeStaleTemporaries(dir + "hi/"), root ? 2 : 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Opened again so that the scratch folder can be deleted at the end of the test.
    std::filesystem::permissions(dir + "hi/0closed", std::filesystem::perms::owner_all);
    EXPECT_FALSE(files->isFileExist(dir + "hi/7/7002.png.tmp1-1"));
    // Only a user who was really kept out gets the log line, so it is not asked of root.
    if (!root) {
        EXPECT_NE(err.find("could not be cleaned"), std::string::npos) << err;
    }
}

TEST_F(FileUtilsTest, RenamesRemovesAndCreatesFolders) {
    std::string dir = files->getWritablePath();
    ASSERT_TRUE(files->createDirectory(dir + "hi/a/b"));
    EXPECT_TRUE(files->createDirectory(dir + "hi/a/b")); // already there is fine
    ASSERT_TRUE(files->writeStringToFile("p", dir + "hi/a/b/1.png"));
    // The rename moves the file two folders up, so it works across folders and not just on the
    // name.
    ASSERT_TRUE(files->renameFile(dir + "hi/a/b/1.png", dir + "hi/1.png"));
    EXPECT_FALSE(files->isFileExist(dir + "hi/a/b/1.png"));
    EXPECT_EQ(files->getStringFromFile(dir + "hi/1.png"), "p");
    EXPECT_FALSE(files->renameFile(dir + "hi/none", dir + "hi/other"));

    EXPECT_FALSE(files->removeDirectory(dir + "hi/1.png")); // not a folder: left alone
    EXPECT_TRUE(files->removeFile(dir + "hi/1.png"));
    // A second removal gives false: the result tells whether a file was removed, not whether the
    // name is free.
    EXPECT_FALSE(files->removeFile(dir + "hi/1.png"));
    // "hi" still holds "a/b", so the folder is removed with all that is below it.
    EXPECT_TRUE(files->removeDirectory(dir + "hi"));
    EXPECT_FALSE(files->isDirectoryExist(dir + "hi"));
}

TEST_F(FileUtilsTest, PropertyListRoundTripKeepsNestedValuesAndText) {
    // A map that ends up inside another map, which shows that nesting is kept below the first
    // level. The outer map covers the texts that are easy to lose: markup characters, spaces at
    // the ends, and carriage returns, which an XML reader turns into line feeds unless they are
    // written as character references.
    ValueMap frame{{"rotated", Value(false)}, {"offset", Value("{0,-2}")}, {"spriteSize", Value(64)}};
    ValueMap map{
        {"1234_sm", Value("1558688400.000000")},
        {"名字", Value("金币 ×100 🐟 <b>&amp;\"'</b>")},
        {"empty", Value("")},
        {"spaces", Value("  two  lines\n here \t")},
        {"line ends", Value("a\r\nb\rc\n")},
        {"count", Value(-42)},
        {"bigTime", Value(1558688400123.0)},
        {"ratio", Value(0.1)},
        {"on", Value(true)},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(ValueMap{})})},
        {"frames", Value(ValueMap{{"fish_01.png", Value(frame)}})},
    };
    std::string path = files->getWritablePath() + "HITdic.plist";
    ASSERT_TRUE(files->writeValueMapToFile(map, path));
    ValueMap back = files->getValueMapFromFile(path);
    EXPECT_EQ(Value(back), Value(map));
    // Thirteen digits, beyond 32 bits and beyond the six digits that default number formatting
    // prints, so the value must be written in full.
    EXPECT_EQ(back["bigTime"].asDouble(), 1558688400123.0);
}

// Control characters XML cannot hold are left out of the file, so that any XML reader reads it
// (Python's plistlib and xml.etree where python3 is there) and reads what the project reads back;
// integers beyond 32 bits keep their value.
TEST_F(FileUtilsTest, AStoreWithControlCharactersAndWideIntegersReadsTheSameEverywhere) {
    // A reader or writer that passes the number through a double would come back with ...992
    // instead of ...993.
    const long long wide = 9007199254740993LL; // 2^53 + 1: no double holds it
    // The string is split after each escape because a hex escape takes all the hex digits that
    // follow: "\x01b" would be one character, not two.
    const ValueMap map{
        {"name", Value(std::string("a\x01"
                                   "b\x08"
                                   "c\x1f"
                                   "\td\ne\rf"))},
        {"key\x02", Value("x")},
        {"wide", Value(wide)},
        {"negative", Value(-wide)},
        {"small", Value(7)},
    };
    const std::string path = files->getWritablePath() + "UserDefault.xml";
    ASSERT_TRUE(files->writeValueMapToFile(map, path));
    const std::string text = files->getStringFromFile(path);
    for (char c : text) {
        // Made unsigned first: where char is signed, bytes from 0x80 up are negative and would
        // wrongly fail the comparison with 0x20.
        const auto u = static_cast<unsigned char>(c);
        EXPECT_TRUE(u >= 0x20 || c == '\t' || c == '\n' || c == '\r') << "byte " << static_cast<int>(u);
    }
    ValueMap back = files->getValueMapFromFile(path);
    // The three control characters are gone, while tab, line feed and carriage return stay, as XML
    // allows them.
    EXPECT_EQ(back["name"].asString(), "abc\td\ne\rf");
    // Keys are stripped the same way, so "key" followed by the byte 2 is found again as "key".
    EXPECT_EQ(back["key"].asString(), "x");
    EXPECT_EQ(back["wide"].asInt64(), wide);
    EXPECT_EQ(back["negative"].asInt64(), -wide);
    // Asked for as a 32-bit number, the wide value stops at the largest int and does not wrap
    // round to something unrelated.
    EXPECT_EQ(back["wide"].asInt(), INT_MAX);
    EXPECT_EQ(back["small"], Value(7));

    // Without python3 the test ends here as passed; the checks above have already run.
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) return;
    // The script asserts the same values as above, so Python leaves with a code other than 0 on
    // any difference, and that code is what the last check reads.
    const std::string script = tmp.write("read.py", R"(import plistlib, sys, xml.etree.ElementTree as ET
ET.parse(sys.argv[1])
with open(sys.argv[1], 'rb') as f:
    d = plistlib.load(f)
assert d['name'] == 'abc\td\ne\rf', repr(d['name'])
assert d['key'] == 'x'
assert d['wide'] == 9007199254740993 and d['negative'] == -9007199254740993 and d['small'] == 7
)");
    // The quotes keep each path one argument of the shell even if it has spaces in it.
    EXPECT_EQ(std::system(("python3 '" + script + "' '" + path + "'").c_str()), 0);
}

TEST_F(FileUtilsTest, ReadsAHandWrittenPropertyList) {
    tmp.write("packA/sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
    <dict>
        <key>frames</key>
        <dict>
            <key>a.png</key>
            <dict>
                <key>frame</key>
                <string>{{2,2},{30,40}}</string>
                <key>rotated</key>
                <true/>
            </dict>
        </dict>
        <key>metadata</key>
        <dict>
            <key>format</key>
            <integer>2</integer>
            <key>scale</key>
            <real>1.5</real>
            <key>orphan</key>
        </dict>
        <key>stamp</key><date>2019-05-01T08:30:00Z</date>
    </dict>
</plist>
)");
    ValueMap m = files->getValueMapFromFile("sheet.plist");
    // Refers into m, which must stay alive while a and meta are used. at throws on a missing key,
    // which fails the test instead of adding an empty entry.
    const ValueMap& a = m["frames"].asValueMap().at("a.png").asValueMap();
    EXPECT_EQ(a.at("frame").asString(), "{{2,2},{30,40}}");
    EXPECT_TRUE(a.at("rotated").asBool());
    const ValueMap& meta = m["metadata"].asValueMap();
    EXPECT_EQ(meta.at("format"), Value(2));
    EXPECT_EQ(meta.at("scale"), Value(1.5));
    // A key with no value after it is dropped alone; the entries before it in the same dictionary
    // stay.
    EXPECT_EQ(meta.count("orphan"), 0u);
    // A date is kept as its text and not turned into a time.
    EXPECT_EQ(m["stamp"].asString(), "2019-05-01T08:30:00Z");

    // A list may be the root too, and is then read with the vector form.
    tmp.write("packA/list.plist", "<plist><array><integer>3</integer><string>x</string></array></plist>");
    EXPECT_EQ(files->getValueVectorFromFile("list.plist"), (ValueVector{Value(3), Value("x")}));
}

TEST_F(FileUtilsTest, BrokenPropertyListGivesEmptyResultAndOneLogLine) {
    // Covers no file, an empty one, one cut short, one that is not XML, tags that do not match,
    // and two well-formed lists without a dictionary as their root. All give an empty map, so a
    // caller can't tell them apart by the result; only the log does.
    struct Case {
        const char* name;
        const char* content; // nullptr: no file at all
    } cases[] = {
        {"missing.plist", nullptr},
        {"empty.plist", ""},
        {"truncated.plist", "<plist><dict><key>a</key><string>b</str"},
        {"notxml.plist", "\x89PNG\r\n\x1a\n binary"},
        {"unbalanced.plist", "<plist><dict></array></plist>"},
        {"arrayroot.plist", "<plist><array><true/></array></plist>"},
        {"noroot.plist", "<plist version=\"1.0\"></plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case without content writes nothing, so the name is truly missing.
        if (c.content) tmp.write(std::string("packA/") + c.name, c.content);
        ::testing::internal::CaptureStderr();
        ValueMap m = files->getValueMapFromFile(c.name);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(m.empty());
        // One line for each failure, naming the file, even where a parser could complain at
        // several points.
        EXPECT_EQ(countLogLines(err), 1) << err;
        EXPECT_NE(err.find(c.name), std::string::npos) << err;
    }
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(files->getValueVectorFromFile("missing.plist").empty());
    EXPECT_EQ(countLogLines(::testing::internal::GetCapturedStderr()), 1);
}

TEST_F(FileUtilsTest, DeeplyNestedPropertyListIsRefusedNotFollowedIntoTheStack) {
    std::string deep = "<plist>";
    // None of the 20000 arrays is closed, so a reader that calls itself for each level would go
    // that deep before it met the end of the text.
    for (int i = 0; i < 20000; ++i) deep += "<array>";
    tmp.write("packA/deep.plist", deep);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(files->getValueMapFromFile("deep.plist").empty());
    EXPECT_EQ(countLogLines(::testing::internal::GetCapturedStderr()), 1);
}

// A store the program keeps itself: whatever damaged it, the entries that still read are kept and
// the damaged file is moved aside once, so that the next write does not make the loss final.
TEST_F(FileUtilsTest, ADamagedStoreKeepsWhatReadsAndIsMovedAside) {
    // The cases below damage this text at known places. They count on the entries being written in
    // the order a to e, as a cut keeps what stands before it.
    const std::string whole = FileUtils::valueMapToXml({{"a", Value("one")},
                                                        {"b", Value(2)},
                                                        {"c", Value(true)},
                                                        {"d", Value(ValueMap{{"x", Value(1)}})},
                                                        {"e", Value("five & <six>")}});
    std::string brokenTag = whole;
    // The first closing integer tag belongs to "b", so only "b" is lost; the integer inside "d"
    // comes later and stays whole.
    brokenTag.replace(brokenTag.find("</integer>"), 10, "</integr>");
    std::string dictTag = whole;
    // Index 3 of "<dict>" is the c, which gives "<dixt>". The first such tag opens the outer
    // dictionary, yet all five entries inside it are still read.
    dictTag[dictTag.find("<dict>") + 3] = 'x'; // one byte of the outer dictionary's tag
    std::string randomBytes = whole;
    // Overwrites twelve bytes from just after the "<" of the key tag of "c", which covers the key
    // and its closing tag. The values run from 0x80 to 0xCD, so none is a markup character, and
    // reading picks up again at "d".
    for (size_t i = 0; i < 12; ++i) randomBytes[whole.find("<key>c") + 1 + i] = static_cast<char>(0x80 + i * 7);
    struct Case {
        const char* name;
        std::string content;
        // The keys that must survive, in the order of the map. A cut inside the text of "e" loses
        // "e" altogether: half a value is not kept.
        std::vector<std::string> kept;
    } cases[] = {
        {"broken tag", brokenTag, {"a", "c", "d", "e"}},
        {"cut", whole.substr(0, whole.find("<key>d")), {"a", "b", "c"}},
        {"cut inside a value", whole.substr(0, whole.find("five")), {"a", "b", "c", "d"}},
        {"random bytes", randomBytes, {"a", "b", "d", "e"}},
        {"a damaged dictionary tag", dictTag, {"a", "b", "c", "d", "e"}},
        {"no dictionary", "\x89PNG\r\n\x1a\n binary", {}},
        {"a folder", "", {}},
    };
    const std::string path = files->getWritablePath() + "store.plist";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty content marks the case where a folder stands at the store's path. It gets a folder
        // inside, so moving it aside has to take along what it holds.
        if (c.content.empty()) {
            ASSERT_TRUE(files->createDirectory(path + "/inside"));
        } else {
            ASSERT_TRUE(files->writeStringToFile(c.content, path));
        }
        ::testing::internal::CaptureStderr();
        ValueMap read;
        EXPECT_EQ(files->readStore(path, read), FileUtils::StoreRead::Damaged);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(countLogLines(err), 1) << err;
        std::vector<std::string> keys;
        for (const auto& entry : read) keys.push_back(entry.first);
        EXPECT_EQ(keys, c.kept);
        // Asked with count first, because operator[] would add the missing key to read, which is
        // written back and compared further down.
        if (read.count("e")) {
            EXPECT_EQ(read["e"].asString(), "five & <six>");
        }
        if (read.count("d")) {
            EXPECT_EQ(read["d"].asValueMap().at("x").asInt(), 1);
        }
        // The damaged file is kept aside, and the store's own name is free for a whole write.
        EXPECT_FALSE(files->isFileExist(path) || files->isDirectoryExist(path));
        // The damaged thing keeps its kind under the new name, so it is looked for as a file and
        // as a folder.
        EXPECT_TRUE(files->isFileExist(path + ".bad-1") || files->isDirectoryExist(path + ".bad-1"));
        EXPECT_TRUE(files->writeValueMapToFile(read, path));
        ValueMap again;
        // What was saved reads back as Whole, so the damage is reported once and not again at the
        // next start. This holds for an empty map too, in the cases that keep nothing.
        EXPECT_EQ(files->readStore(path, again), FileUtils::StoreRead::Whole);
        EXPECT_EQ(again, read);
        // Both names are cleared so that the next case starts without a store and its damaged file
        // gets the number 1 again.
        files->removeFile(path);
        if (!files->removeFile(path + ".bad-1")) files->removeDirectory(path + ".bad-1");
    }
    ValueMap none;
    // A store that was never written is told apart from a damaged one, so a first start does not
    // look like a loss.
    EXPECT_EQ(files->readStore(path, none), FileUtils::StoreRead::Missing);
}

} // namespace
