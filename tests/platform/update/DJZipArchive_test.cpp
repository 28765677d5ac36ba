// The zip extractor against archives built on the spot: plain and encrypted packs, folders,
// overwriting, damaged archives and entry names that try to leave the target folder.
#include <gtest/gtest.h>

#include "data/Settings.h"
#include "engine/services/FileUtils.h"
#include "platform/DJZipArchive.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

using fh_test::TempDir;
using fh_test::ZipBuilder;

// Builds zip archives in temporary folders, runs them through DJZipArchive and checks both the
// result and what is on disk afterwards. A test either opens an archive and extracts it into a
// named folder, or calls the static unzipToWritablePath(), which takes its target from FileUtils.
// The password and the size bound reach the extractor through the shared Settings rather than as
// arguments, so they have to be set before the extraction. The failure tests look at the disk as
// well as the result: old files keep their content and no ".part" file stays.
const char* const kPassword = "Zq7#mP2!vL9@xR4$tW6^yB1&nC8*kD3%";

// True for a file and for a folder alike; whatever makes stat() fail counts as absent.
bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The mode is looked at only after stat() succeeded, because a failed call leaves `st` unset.
bool isDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The member folder serves tests with a single scenario. Table tests make a TempDir for each row
// instead, so that files left by one row can neither satisfy nor break the checks of the next.
class ZipTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::shared()->set("update.archivePassword", kPassword); }
    // Settings and FileUtils are shared by the whole process: without this a password, size bound
    // or writable path set in one test would still hold in the next.
    void TearDown() override {
        Settings::shared()->clear();
        eng::FileUtils::destroyInstance();
    }

    // Writes `zip` as dir/"pack.res", opens it and extracts it into dir/"out/" (which the
    // extractor creates); returns the extraction's result.
    static bool extract(const TempDir& dir, const ZipBuilder& zip, bool usePassword, DJZipArchive& archive) {
        const std::string path = dir.file("pack.res");
        // These are EXPECTs because ASSERT_TRUE returns without a value and does not compile in a
        // function that returns bool. A failed open is therefore reported and the extraction is
        // still tried.
        EXPECT_TRUE(zip.write(path));
        EXPECT_TRUE(archive.unzipOpenFile(path.c_str(), usePassword));
        // The archive belongs to the caller, who can still ask it for the refused entries after
        // the extraction.
        return archive.unzipFileToAndOverWrite(dir.file("out/"));
    }

    TempDir tmp;
};

// One row: what is packed, how it is opened, and what has to be below out/ afterwards.
struct Case {
    const char* what;
    ZipBuilder zip;
    const char* password; // the setting
    // Separate from the setting, since a password can be configured while the archive is opened
    // without using it.
    bool usePassword;
    // True in every row, the one with hostile names included: a skipped name does not fail the
    // archive.
    bool result;
    std::map<std::string, std::string> files; // below out/
    std::vector<std::string> folders;         // below out/
    // Names as they are spelled in the archive and in archive order, since the whole vector is
    // compared.
    std::vector<std::string> refused;
};

TEST_F(ZipTest, ExtractsEachKindOfArchive) {
    // The length is given because the first byte is NUL; without it the string would end there and
    // be empty.
    const std::string binary("\0\1\2\xff", 4);
    // 20000 is no multiple of 4096: four full chunks make 16384 bytes and a fifth carries the
    // remaining 3616, so the short last chunk is covered too.
    const std::string big(20000, 'q'); // several 4 KiB chunks
    // A false third argument to file() stores the entry uncompressed; otherwise it is deflated.
    // Several rows open unencrypted entries with a password in use, which must not get in the way.
    const std::vector<Case> cases = {
        {"plain archive",
         ZipBuilder().file("a.txt", "alpha").file("b.bin", binary, false).file("big", big),
         kPassword,
         false,
         true,
         {{"a.txt", "alpha"}, {"b.bin", binary}, {"big", big}},
         {},
         {}},
        {"password, the right one",
         ZipBuilder().password(kPassword).file("s.txt", "secret").file("t.txt", "x", false).file("big", big),
         kPassword,
         true,
         true,
         {{"s.txt", "secret"}, {"t.txt", "x"}, {"big", big}},
         {},
         {}},
        {"folder entries, then files in them",
         ZipBuilder().dir("a/").dir("a/b/").file("a/b/c.png", "png").file("a/d", "d"),
         kPassword,
         true,
         true,
         {{"a/b/c.png", "png"}, {"a/d", "d"}},
         {"a", "a/b"},
         {}},
        {"files in folders that have no entry of their own",
         ZipBuilder().file("x/y/z.txt", "deep"),
         kPassword,
         true,
         true,
         {{"x/y/z.txt", "deep"}},
         {"x/y"},
         {}},
        {"an empty file",
         ZipBuilder().file("empty.txt", "").file("after.txt", "after"),
         kPassword,
         true,
         true,
         {{"empty.txt", ""}, {"after.txt", "after"}},
         {},
         {}},
        {"an empty password setting opens entries without one",
         ZipBuilder().file("p.txt", "plain"),
         "",
         true,
         true,
         {{"p.txt", "plain"}},
         {},
         {}},
        {"hostile names are skipped while the rest extracts",
         ZipBuilder()
             .file("ok1.txt", "1")
             .file("../x", "evil")
             .file("/etc/x", "evil")
             .file("a\\..\\b", "evil")
             .file("C:/x", "evil")
             .file("d/../../y", "evil")
             .file("..", "evil")
             .file("ok2.txt", "2"),
         kPassword,
         true,
         true,
         {{"ok1.txt", "1"}, {"ok2.txt", "2"}},
         {},
         {"../x", "/etc/x", "a\\..\\b", "C:/x", "d/../../y", ".."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Settings::shared()->set("update.archivePassword", c.password);
        // A new extractor for each row, so the refused names can only come from this row's
        // archive.
        DJZipArchive archive;
        EXPECT_EQ(extract(dir, c.zip, c.usePassword, archive), c.result);
        for (const auto& f : c.files) EXPECT_TRUE(dir.read("out/" + f.first) == f.second) << f.first;
        for (const auto& d : c.folders) EXPECT_TRUE(isDir(dir.file("out/" + d))) << d;
        EXPECT_EQ(archive.getRefusedEntries(), c.refused);
        // Nothing escaped, and no temporary file stayed behind.
        for (const char* stray : {"x", "y", "out/etc", "out/b", "out/d", "out/ok1.txt.part"}) {
            // The places where a mishandled name would show: "../x" lands in "x" and "d/../../y"
            // in "y", beside out/. "out/etc" appears if "/etc/x" merely loses its slash, "out/b"
            // if backslashes are resolved as separators, and "out/d" if a folder is made before
            // the name is refused.
            EXPECT_FALSE(exists(dir.file(stray))) << stray;
        }
    }
}

TEST_F(ZipTest, WrongOrMissingPasswordLeavesExistingFilesWhole) {
    // One deflated and one stored entry. Only a.txt has an older copy in the target, so the test
    // covers both replacing a file and creating one.
    const ZipBuilder zip = ZipBuilder().password(kPassword).file("a.txt", "new a").file("b.txt", "new b", false);
    struct {
        const char* what;
        const char* password;
        bool usePassword;
    } cases[] = {
        {"wrong password", "not the password", true},
        {"password switched off", kPassword, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("out/a.txt", "old a");
        Settings::shared()->set("update.archivePassword", c.password);
        DJZipArchive archive;
        // The check byte of this encryption lets about one wrong password in 256 through by
        // chance, so the test asks for failure without saying at which step it comes.
        EXPECT_FALSE(extract(dir, zip, c.usePassword, archive));
        EXPECT_EQ(dir.read("out/a.txt"), "old a");
        EXPECT_FALSE(exists(dir.file("out/b.txt")));
        EXPECT_FALSE(exists(dir.file("out/a.txt.part")));
    }
}

// Made by Info-ZIP's zip with -P and the password above cut to "Zq7#mP2!": a plain folder entry
// "d/", then "d/i.txt" ("info-zip made this") and the empty "e.txt", both encrypted with their
// CRC after the data, so the password check byte is the high byte of the file time.
const unsigned char kInfoZipArchive[] = {
    0x50, 0x4b, 0x03, 0x04, 0x0a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3d, 0x43, 0x9a, 0x5d, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x64, 0x2f, 0x50, 0x4b, 0x03, 0x04, 0x0a, 0x00,
    0x09, 0x00, 0x00, 0x00, 0x3d, 0x43, 0x9a, 0x5d, 0x18, 0x85, 0x03, 0x40, 0x1e, 0x00, 0x00, 0x00, 0x12, 0x00, 0x00,
    0x00, 0x07, 0x00, 0x00, 0x00, 0x64, 0x2f, 0x69, 0x2e, 0x74, 0x78, 0x74, 0xc8, 0xcd, 0x48, 0xfa, 0x2c, 0xee, 0x94,
    0xb6, 0x76, 0xd9, 0xc6, 0x8c, 0x5e, 0x7d, 0xb7, 0x80, 0xba, 0xc4, 0x02, 0x89, 0x89, 0x47, 0x2f, 0x4c, 0xb3, 0x78,
    0x0a, 0x32, 0x4c, 0xfb, 0x50, 0x4b, 0x07, 0x08, 0x18, 0x85, 0x03, 0x40, 0x1e, 0x00, 0x00, 0x00, 0x12, 0x00, 0x00,
    0x00, 0x50, 0x4b, 0x03, 0x04, 0x0a, 0x00, 0x09, 0x00, 0x00, 0x00, 0x3d, 0x43, 0x9a, 0x5d, 0x00, 0x00, 0x00, 0x00,
    0x0c, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x65, 0x2e, 0x74, 0x78, 0x74, 0xe3, 0xeb,
    0x1c, 0x43, 0x6e, 0x6f, 0x00, 0xdf, 0x4a, 0xec, 0x22, 0x17, 0x50, 0x4b, 0x07, 0x08, 0x00, 0x00, 0x00, 0x00, 0x0c,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x50, 0x4b, 0x01, 0x02, 0x1e, 0x03, 0x0a, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x3d, 0x43, 0x9a, 0x5d, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0xed, 0x41, 0x00, 0x00, 0x00, 0x00, 0x64, 0x2f, 0x50, 0x4b,
    0x01, 0x02, 0x1e, 0x03, 0x0a, 0x00, 0x09, 0x00, 0x00, 0x00, 0x3d, 0x43, 0x9a, 0x5d, 0x18, 0x85, 0x03, 0x40, 0x1e,
    0x00, 0x00, 0x00, 0x12, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
    0xa4, 0x81, 0x20, 0x00, 0x00, 0x00, 0x64, 0x2f, 0x69, 0x2e, 0x74, 0x78, 0x74, 0x50, 0x4b, 0x01, 0x02, 0x1e, 0x03,
    0x0a, 0x00, 0x09, 0x00, 0x00, 0x00, 0x3d, 0x43, 0x9a, 0x5d, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xa4, 0x81, 0x73, 0x00,
    0x00, 0x00, 0x65, 0x2e, 0x74, 0x78, 0x74, 0x50, 0x4b, 0x05, 0x06, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x03, 0x00,
    0x98, 0x00, 0x00, 0x00, 0xb2, 0x00, 0x00, 0x00, 0x00, 0x00,
};

// These bytes do not come from ZipBuilder, so a misreading of the format that builder and
// extractor had in common would show here.
TEST_F(ZipTest, ReadsAnArchiveEncryptedByAStandardZipTool) {
    // Replaces the fixture's password before the archive is opened, because this archive was
    // encrypted with the shorter one.
    Settings::shared()->set("update.archivePassword", "Zq7#mP2!");
    const std::string path = tmp.write("infozip.zip", std::string(reinterpret_cast<const char*>(kInfoZipArchive),
                                                                  sizeof kInfoZipArchive));
    DJZipArchive archive;
    ASSERT_TRUE(archive.unzipOpenFile(path.c_str(), true));
    EXPECT_TRUE(archive.unzipFileToAndOverWrite(tmp.file("out/")));
    EXPECT_EQ(tmp.read("out/d/i.txt"), "info-zip made this");
    // Checked by existence, since reading a missing file also gives an empty string.
    EXPECT_TRUE(exists(tmp.file("out/e.txt")));
}

TEST_F(ZipTest, OverwritesWhatIsThere) {
    tmp.write("out/a/b.png", "old picture");
    tmp.write("out/keep.txt", "untouched");
    DJZipArchive archive;
    // The folder entry "a/" meets a folder that is already there, which must not count as an
    // error. The extraction merges into the target: a file the archive does not name stays.
    EXPECT_TRUE(extract(tmp, ZipBuilder().dir("a/").file("a/b.png", "new picture"), true, archive));
    EXPECT_EQ(tmp.read("out/a/b.png"), "new picture");
    EXPECT_EQ(tmp.read("out/keep.txt"), "untouched");
}

TEST_F(ZipTest, ArchivesThatDoNotOpenOrHoldNothing) {
    DJZipArchive archive;
    EXPECT_FALSE(archive.unzipFileToAndOverWrite(tmp.path())) << "nothing open yet";

    // Starts with the signature of a local file header but has no end record, which a zip reader
    // looks for first.
    const std::string corrupt = tmp.write("corrupt.res", "PK\3\4 this is not really a zip archive at all");
    EXPECT_FALSE(archive.unzipOpenFile(corrupt.c_str(), true));
    EXPECT_FALSE(archive.unzipOpenFile(tmp.file("missing.res").c_str(), true));
    EXPECT_FALSE(archive.unzipOpenFile(nullptr, true));
    // After three failed opens the same object must still behave as if nothing were open.
    EXPECT_FALSE(archive.unzipFileToAndOverWrite(tmp.path()));

    // A real archive cut short loses its directory at the end and does not open.
    const std::vector<uint8_t> whole = ZipBuilder().file("a.txt", std::string(3000, 'a')).bytes();
    // 3000 equal bytes deflate to very little, so the size is checked before 30 bytes are taken
    // off the end.
    ASSERT_GT(whole.size(), 100u);
    // The end record takes 22 bytes when there is no archive comment, so cutting 30 removes it and
    // the last 8 bytes of the entry list before it.
    const std::string cut = tmp.write("cut.res", std::string(whole.begin(), whole.end() - 30));
    EXPECT_FALSE(archive.unzipOpenFile(cut.c_str(), true));

    // An empty archive unpacks nothing and says so (minizip already refuses to open it).
    const std::string empty = tmp.file("empty.res");
    ASSERT_TRUE(ZipBuilder().write(empty));
    // Either step may refuse. When the open fails, && skips the extraction and the expression is
    // false already.
    EXPECT_FALSE(archive.unzipOpenFile(empty.c_str(), true) && archive.unzipFileToAndOverWrite(tmp.file("out/")));
}

TEST_F(ZipTest, DamagedEntryDataFailsWithoutGarblingTheTarget) {
    // One entry "second.txt"; its data starts after the 30-byte local header and the name (and,
    // when encrypted, the 12-byte encryption header). One byte inside it is changed.
    const std::string content(300, 's');
    struct {
        const char* what;
        ZipBuilder zip;
        // Offset of the first data byte: 30 for the header and 10 for "second.txt" make 40, and
        // the encryption header brings it to 52.
        size_t dataStart;
    } cases[] = {
        {"plain, stored: the CRC fails", ZipBuilder().file("second.txt", content, false), 40},
        {"encrypted, deflated: inflating or the CRC fails",
         ZipBuilder().password(kPassword).file("second.txt", content), 52},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::vector<uint8_t> bytes = c.zip.bytes();
        ASSERT_GT(bytes.size(), c.dataStart + 4);
        // XOR with a nonzero value is certain to change the byte: in the stored case the third
        // 's', 0x73, becomes 0x29. In the encrypted case the 12-byte header stays intact, so the
        // password check still passes and the damage shows only in the data.
        bytes[c.dataStart + 2] ^= 0x5a;
        dir.write("out/second.txt", "previous");
        const std::string path = dir.write("damaged.res", std::string(bytes.begin(), bytes.end()));

        DJZipArchive archive;
        // The entry list at the end is undamaged, so opening has to succeed and the failure has to
        // come from the extraction.
        ASSERT_TRUE(archive.unzipOpenFile(path.c_str(), true));
        EXPECT_FALSE(archive.unzipFileToAndOverWrite(dir.file("out/")));
        // The CRC can be judged only after the last byte, so the old file survives only if the new
        // data is kept apart from it until then.
        EXPECT_EQ(dir.read("out/second.txt"), "previous");
        EXPECT_FALSE(exists(dir.file("out/second.txt.part")));
    }
}

TEST_F(ZipTest, CreateDirectoryAcceptsAnExistingFolderOnly) {
    EXPECT_TRUE(DJZipArchive::createDirectory(tmp.file("new").c_str()));
    EXPECT_TRUE(isDir(tmp.file("new")));
    struct stat st;
    ASSERT_EQ(stat(tmp.file("new").c_str(), &st), 0);
    // umask() can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    // The mask of the environment takes its bits away: 022 leaves 0755, while 077 leaves 0700. The
    // & 0777 drops the file type bits from st_mode.
    EXPECT_EQ(st.st_mode & 0777, 0755u & ~mask);
    EXPECT_TRUE(DJZipArchive::createDirectory(tmp.file("new").c_str()));
    const std::string file = tmp.write("plain", "x");
    // The name is taken here as well, but by a plain file, so "already exists" alone is not enough
    // for success.
    EXPECT_FALSE(DJZipArchive::createDirectory(file.c_str()));
    // Only the last level is created; a missing parent is a failure.
    EXPECT_FALSE(DJZipArchive::createDirectory(tmp.file("no/such/parent").c_str()));
}

TEST_F(ZipTest, UnpacksOverTheWritableFolder) {
    eng::FileUtils::getInstance()->setWritablePath(tmp.path());
    ASSERT_TRUE(ZipBuilder().password(kPassword).file("ui/one.png", "1").write(tmp.file("h")));
    EXPECT_TRUE(DJZipArchive::unzipToWritablePath(tmp.file("h"), true));
    EXPECT_EQ(tmp.read("ui/one.png"), "1");
    EXPECT_FALSE(DJZipArchive::unzipToWritablePath(tmp.file("missing"), true));

    EXPECT_FALSE(exists(tmp.file("ui/one.png.part")));

    eng::FileUtils::getInstance()->setWritablePath("");
    // The same archive unpacked above, so only the writable path can make the difference.
    EXPECT_FALSE(DJZipArchive::unzipToWritablePath(tmp.file("h"), true)) << "no folder to unpack into";
}

// An archive that lists one name twice over the writable folder: the later entry wins, as with a
// plain unzip, and the old file is replaced, not lost.
TEST_F(ZipTest, ANameListedTwiceTakesTheLaterEntry) {
    eng::FileUtils::getInstance()->setWritablePath(tmp.path());
    tmp.write("ui/a.txt", "old");
    TempDir download;
    // Both entries lead to the same target and the same ".part" name, so the second has to take
    // the place of the first without failing.
    ASSERT_TRUE(ZipBuilder().file("ui/a.txt", "first").file("ui/a.txt", "second").write(download.file("pack.res")));
    EXPECT_TRUE(DJZipArchive::unzipToWritablePath(download.file("pack.res"), false));
    EXPECT_EQ(tmp.read("ui/a.txt"), "second");
    EXPECT_FALSE(exists(tmp.file("ui/a.txt.part")));
}

// Without the setting an entry may inflate to 64 MB: one byte more fails the archive, and nothing
// of it is written.
TEST_F(ZipTest, AnEntryPastTheDefaultBoundFailsTheArchive) {
    DJZipArchive archive;
    // That is 67108865 bytes of zeros, which deflate to a tiny fraction of that: the archive is
    // small and only the inflated size passes the bound.
    EXPECT_FALSE(extract(tmp, ZipBuilder().file("huge.bin", std::string((64 << 20) + 1, '\0')), false, archive));
    EXPECT_FALSE(exists(tmp.file("out/huge.bin")));
    EXPECT_FALSE(exists(tmp.file("out/huge.bin.part")));
}

// A pack that fails at its last entry over the writable folder is applied not at all: the entries
// before it do not replace the old files, and no file or folder of it stays.
TEST_F(ZipTest, APackThatFailsPartWayOverTheWritableFolderLeavesNothingOfIt) {
    const std::string last(300, 'z');
    const struct {
        const char* what;
        bool damaged;
        // Goes into "update.maxPackBytes". 200 lets the earlier entries through, which have 11
        // bytes at most, and stops the last one with its 300.
        int bound;
    } cases[] = {
        {"the last entry damaged", true, 64 << 20},
        {"the last entry past the bound", false, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir device;
        // The pack lies outside the device folder, so the listing below shows only what the
        // extraction left there.
        TempDir download;
        eng::FileUtils::getInstance()->setWritablePath(device.path());
        Settings::shared()->set("update.maxPackBytes", c.bound);
        device.write("ui/old.png", "old picture");
        std::vector<uint8_t> bytes = ZipBuilder()
                                         .file("ui/old.png", "new picture")
                                         .file("fresh/deep/a.png", "a")
                                         .file("ui/new.png", "b")
                                         .file("last.txt", last, false)
                                         .bytes();
        if (c.damaged) {
            // The last entry is stored uncompressed, so its 300 bytes stand in the archive as they
            // are and can be found by searching.
            const auto at = std::search(bytes.begin(), bytes.end(), last.begin(), last.end());
            // Without a match the write below would go past the end of the vector.
            ASSERT_NE(at, bytes.end());
            // Turns one 'z', 0x7a, into a space, 0x20. The sizes in the headers still fit, so it
            // is the CRC that gives the damage away.
            at[100] ^= 0x5a;
        }
        const std::string pack = download.write("pack.res", std::string(bytes.begin(), bytes.end()));

        EXPECT_FALSE(DJZipArchive::unzipToWritablePath(pack, false));
        EXPECT_EQ(device.read("ui/old.png"), "old picture");
        std::vector<std::string> left;
        // The walk lists folders too, so an empty "fresh" or "fresh/deep" left behind would show.
        for (const auto& item : std::filesystem::recursive_directory_iterator(device.path()))
            left.push_back(item.path().string().substr(device.path().size()));
        // A directory is walked in no fixed order, so the names are sorted before the comparison.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"ui", "ui/old.png"}));
    }
}

} // namespace
