// Archives as the standard tools make them: Info-ZIP's zip (and Python's zipfile for a name zip
// will not store) packs one small tree in each shape; the extractor must give the tree and modes
// Info-ZIP's unzip gives, or refuse the archive with its reason. Skipped where zip is absent; the
// comparison with unzip is made where unzip is there.
#include <gtest/gtest.h>

#include "data/Settings.h"
#include "engine/services/FileUtils.h"
#include "platform/DJZipArchive.h"
#include "support/TempDir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kPassword = "Zq7#mP2!vL9@xR4$";

bool have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

bool run(const std::string& command) { return std::system(("LC_ALL=C.UTF-8 " + command).c_str()) == 0; }

// Each file and folder below `root`: its content ("/" for a folder) and its permission bits.
std::map<std::string, std::pair<std::string, unsigned>> treeOf(const std::string& root) {
    std::map<std::string, std::pair<std::string, unsigned>> tree;
    if (!fs::exists(root)) return tree;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        struct stat st;
        if (stat(item.path().c_str(), &st) != 0) continue;
        std::string content = "/";
        if (item.is_regular_file()) {
            // Its size and a digest: a difference shows without printing the bytes.
            std::ifstream in(item.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            content = std::to_string(bytes.str().size()) + " bytes, digest " +
                      std::to_string(std::hash<std::string>()(bytes.str()));
        }
        tree[fs::relative(item.path(), root).string()] = {content, static_cast<unsigned>(st.st_mode & 0777)};
    }
    return tree;
}

class PeerArchives : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have("zip")) GTEST_SKIP() << "Info-ZIP zip is not installed";
        // unzip restores the modes the archive stores, the extractor makes 0644/0755 under the
        // mask: under the common mask the two agree.
        oldMask = umask(022);
        Settings::shared()->set("update.archivePassword", kPassword);
        const std::string src = dir.file("src/");
        dir.write("src/a.txt", std::string(15000, 'a') + "end");
        std::string binary;
        for (int i = 0; i < 3000; ++i) binary.push_back(static_cast<char>((i * 7919) >> 3));
        dir.write("src/sub/b.bin", binary);
        dir.write("src/sub/deeper/c.txt", "deep");
        dir.write("src/名字.txt", "a UTF-8 name");
        for (const auto& item : fs::recursive_directory_iterator(src))
            fs::permissions(item.path(), item.is_directory() ? fs::perms(0755) : fs::perms(0644));
    }
    void TearDown() override {
        if (oldMask != static_cast<mode_t>(-1)) umask(oldMask);
        Settings::shared()->clear();
        eng::FileUtils::destroyInstance();
    }

    fh_test::TempDir dir;
    mode_t oldMask = static_cast<mode_t>(-1);
};

TEST_F(PeerArchives, EachShapeUnpacksAsUnzipUnpacksItOrIsRefusedWithItsReason) {
    const std::string escaping =
        "python3 -c \"import zipfile,sys\n"
        "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
        "for name, data in [('../evil.txt', 'x'), ('a.txt', 'a' * 15000 + 'end'), ('sub/b.bin', open('sub/b.bin', "
        "'rb').read())]:\n"
        "    i = zipfile.ZipInfo(name)\n"
        "    i.external_attr = 0o100644 << 16\n"
        "    i.compress_type = zipfile.ZIP_DEFLATED\n"
        "    z.writestr(i, data)\n"
        "\" ";
    struct Row {
        const char* what;
        std::string make; // run in the source folder with the archive's path after it
        bool sealed;
        bool unpacks;
        const char* reason;  // the log line's text when refused
        const char* skipped; // an entry the extractor leaves out, which unzip writes in its own way
    };
    const Row rows[] = {
        {"deflated, with a UTF-8 name", "zip -q -r -X", false, true, "", nullptr},
        {"stored", "zip -q -r -X -0", false, true, "", nullptr},
        {"sizes in data descriptors", "zip -q -r -X -fd", false, true, "", nullptr},
        {"forced ZIP64", "zip -q -r -X -fz", false, true, "", nullptr},
        {"forced ZIP64, stored", "zip -q -r -X -fz -0", false, true, "", nullptr},
        {"sealed with the password", std::string("zip -q -r -X -P '") + kPassword + "'", true, true, "", nullptr},
        {"an entry leaving the folder", escaping, false, true, "", "evil.txt"},
        {"a bzip2 entry", "zip -q -r -X -Z bzip2", false, false, "compression method 12, which is not supported",
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string archive = dir.file(std::string("made-") + std::to_string(&row - rows) + ".zip");
        if (row.make.rfind("python3", 0) == 0 && !have("python3")) continue;
        ASSERT_TRUE(run("cd '" + dir.file("src") + "' && " + row.make + " '" + archive + "' " +
                        (row.make.rfind("zip", 0) == 0 ? "." : "")));
        const std::string ours = dir.file("ours" + std::to_string(&row - rows) + "/");

        DJZipArchive extractor;
        ASSERT_TRUE(extractor.unzipOpenFile(archive.c_str(), row.sealed));
        testing::internal::CaptureStderr();
        const bool unpacked = extractor.unzipFileToAndOverWrite(ours);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(unpacked, row.unpacks) << log;
        if (!row.unpacks) {
            EXPECT_NE(log.find(row.reason), std::string::npos) << log;
            EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
            continue;
        }
        auto got = treeOf(ours);
        if (row.skipped) {
            EXPECT_EQ(extractor.getRefusedEntries(), std::vector<std::string>{std::string("../") + row.skipped});
            EXPECT_FALSE(fs::exists(dir.file(row.skipped)));
        }
        // The source tree, and unzip's own result where unzip is there.
        auto expected = treeOf(dir.file("src"));
        if (row.skipped) {
            expected.erase("sub/deeper");
            expected.erase("sub/deeper/c.txt");
            expected.erase("名字.txt");
        }
        EXPECT_EQ(got, expected);
        if (have("unzip")) {
            const std::string theirs = dir.file("theirs" + std::to_string(&row - rows));
            run("unzip -qq -o " + std::string(row.sealed ? "-P '" + std::string(kPassword) + "' " : "") + "-d '" +
                theirs + "' '" + archive + "' 2>/dev/null");
            auto unzipped = treeOf(theirs);
            if (row.skipped) unzipped.erase(row.skipped);
            EXPECT_EQ(got, unzipped);
        }
    }
}

} // namespace
