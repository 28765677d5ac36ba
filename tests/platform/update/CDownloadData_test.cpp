// The download manager against the loopback HTTP server: the start-up update on every road it
// can take, single files and pictures, the update-list pass and the version store.
#include <gtest/gtest.h>

#include "data/CConfigDataMgr.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"
#include "platform/CDownloadData.h"
#include "support/DataFixtures.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "support/Workers.h"
#include "support/ZipBuilder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>

namespace {

using namespace std::chrono_literals;
using fh_test::HttpReply;
using fh_test::ZipBuilder;

const char* const kPassword = "Zq7#mP2!vL9@xR4$tW6^yB1&nC8*kD3%";
const int64_t kNow = 1700000000123; // the engine clock during every test

class DownloadTest : public fh_test::EngineTest {
protected:
    // A fresh writable folder, server and engine each time, so that a table of cases can start
    // each case over with TearDown() and SetUp().
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::make_unique<fh_test::TempDir>();
        web = std::make_unique<fh_test::HttpTestServer>();
        starts = 0;
        loaded.clear();
        eng::Clock::setMillis(kNow);
        eng::FileUtils::getInstance()->setWritablePath(dir->path());
        Settings::shared()->set("update.configServer", web->url(""));
        Settings::shared()->set("update.httpServer", web->url("/rira/"));
        Settings::shared()->set("update.archivePassword", kPassword);
        Settings::shared()->set("update.configTimeoutSeconds", 1);
        Settings::shared()->set("update.downloadTimeoutSeconds", 1);
        eng::EventDispatcher* events = director->getEventDispatcher();
        events->addCustomEventListener(CDownloadData::kStartLoadingEvent, [this](eng::EventCustom*) { ++starts; });
        events->addCustomEventListener(CDownloadData::kFileLoadedEvent, [this](eng::EventCustom* e) {
            loaded.push_back(static_cast<const char*>(e->getUserData()));
        });
        web->route("/cfginfo.php", HttpReply(200, "unused answer"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        web.reset();
        dir.reset();
        CDownloadData::setScreenWidthProvider(nullptr);
        CConfigDataMgr::resetAll();
        Settings::shared()->clear();
        eng::FileUtils::destroyInstance();
        eng::Clock::useRealTime();
    }

    // Steps frames until `done` holds, the HTTP worker kept in step with them (each frame waits
    // for its transfers); gives up after 400 frames.
    bool runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 400; ++i) {
            step();
            if (done()) return true;
            fh_test::finishBackgroundWork();
        }
        return false;
    }
    // Every request sent has completed; then a few frames more, so that a late second event shows.
    void settle() {
        EXPECT_TRUE(runUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }));
        step(5);
    }

    // The resource pack: encrypted with the archive password, a folder and two files.
    static std::string makePack() {
        std::vector<uint8_t> bytes = ZipBuilder()
                                         .password(kPassword)
                                         .dir("ui/")
                                         .file("ui/button.png", "button picture")
                                         .file("fishConfig.txt", "fish\ttable\n")
                                         .bytes();
        return std::string(bytes.begin(), bytes.end());
    }

    const std::string pack = makePack();
    std::unique_ptr<fh_test::TempDir> dir;
    std::unique_ptr<fh_test::HttpTestServer> web;
    int starts = 0;
    std::vector<std::string> loaded;
};

TEST_F(DownloadTest, StartUpUpdateUnpacksThePackThenStartsLoadingOnce) {
    eng::UserDefault::getInstance()->setIntegerForKey("UserId", 77);
    web->route("/rira/data_androidGP.res", HttpReply(200, pack));

    CDownloadData::ShareCDownloadData()->CheckUpdate();
    ASSERT_TRUE(runUntil([this] { return starts > 0; }));
    settle();

    EXPECT_EQ(starts, 1);
    EXPECT_EQ(dir->read("ui/button.png"), "button picture");
    EXPECT_EQ(dir->read("fishConfig.txt"), "fish\ttable\n");
    EXPECT_EQ(dir->read("data_androidGP.res"), pack) << "stored under its name without the suffix";

    const auto requests = web->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/cfginfo.php?userId=77&ud=&channelId=118&mac=&adid=&serial=");
    EXPECT_EQ(requests[1].target, "/rira/data_androidGP.res?v=1700000000");
}

TEST_F(DownloadTest, EveryFailureStillStartsLoadingExactlyOnce) {
    // A pack whose one entry inflates past the bound set below.
    const std::vector<uint8_t> inflating =
        ZipBuilder().password(kPassword).file("ui/button.png", std::string(5000, 'z')).bytes();
    // A pack whose files unpack but whose last entry is damaged.
    const std::string last(300, 'z');
    std::vector<uint8_t> damagedLast = ZipBuilder()
                                           .password(kPassword)
                                           .file("ui/button.png", "button picture")
                                           .password("")
                                           .file("last.txt", last, false)
                                           .bytes();
    std::search(damagedLast.begin(), damagedLast.end(), last.begin(), last.end())[100] ^= 0x5a;
    struct Case {
        const char* what;
        HttpReply config;
        HttpReply pack;
        bool packIsFolder; // the pack's name is taken by a folder, so it cannot be written
        int bound;         // "update.maxPackBytes"; 0: the default
    };
    const std::vector<Case> cases = {
        {"pack answers 404", HttpReply(200), HttpReply::status(404), false, 0},
        {"pack times out", HttpReply(200), HttpReply(200, pack).after(3s), false, 0},
        {"pack connection dropped", HttpReply(200), HttpReply::drop(), false, 0},
        {"pack cut off mid-body", HttpReply(200), HttpReply(200, pack).cutAfter(200), false, 0},
        {"pack does not unpack", HttpReply(200), HttpReply(200, "not a zip archive"), false, 0},
        {"pack damaged after its first file", HttpReply(200), HttpReply::bytes(damagedLast), false, 0},
        {"pack cannot be written", HttpReply(200), HttpReply(200, pack), true, 0},
        {"configuration query and pack both time out", HttpReply(200).after(3s), HttpReply(200, pack).after(3s), false,
         0},
        {"pack larger than the bound", HttpReply(200), HttpReply(200, pack), false, static_cast<int>(pack.size()) - 1},
        {"an entry larger than the bound", HttpReply(200), HttpReply::bytes(inflating), false, 4999},
        {"pack compressed in transit unasked", HttpReply(200), HttpReply(200, pack).header("Content-Encoding", "gzip"),
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.bound > 0) Settings::shared()->set("update.maxPackBytes", c.bound);
        web->route("/cfginfo.php", c.config);
        web->route("/rira/data_androidGP.res", c.pack);
        if (c.packIsFolder) dir->write("data_androidGP.res/inside", "x");

        CDownloadData::ShareCDownloadData()->CheckUpdate();
        ASSERT_TRUE(runUntil([this] { return starts > 0; }));
        settle();

        EXPECT_EQ(starts, 1);
        EXPECT_EQ(web->requestCount("/rira/data_androidGP.res"), 1u) << "the pack follows the query whatever it got";
        // Nothing of the pack is left: no file, no part of one, no empty folder.
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(dir->file("ui/button.png")));
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(dir->file("ui")));
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(dir->file("data_androidGP.res")));
        for (const std::string& f : eng::FileUtils::getInstance()->listFiles(dir->path())) {
            const bool known = c.packIsFolder && f.find("data_androidGP.res/") != std::string::npos;
            EXPECT_TRUE(known || f.find("data_androidGP") == std::string::npos) << "left behind: " << f;
        }
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey(CDownloadData::kUnfinishedUnpackKey), "");
    }
}

// A pack unpacked over the files of an older one, its extractor killed half-way: the files staged
// so far have replaced no old one, the next start unpacks the pack again before anything loads,
// and every file is then the pack's, whole, with no staged copy left beside it.
TEST_F(DownloadTest, AnUnpackKilledHalfWayOverOldFilesIsRedoneWhole) {
    constexpr int kEntries = 300;
    auto content = [](int i, char fill) { return std::string(32 * 1024 + static_cast<size_t>(i), fill); };
    auto name = [](int i) { return "res/f" + std::to_string(i) + ".bin"; };
    ZipBuilder zip;
    zip.password(kPassword);
    for (int i = 0; i < kEntries; ++i) {
        zip.file(name(i), content(i, static_cast<char>('a' + i % 20)));
        dir->write(name(i), content(i + 7, 'o'));
    }
    const std::vector<uint8_t> bytes = zip.bytes();
    dir->write("data_androidGP.res", std::string(bytes.begin(), bytes.end()));
    web->route("/cfginfo.php", HttpReply::drop());
    web->route("/rira/data_androidGP.res", HttpReply::drop());
    const std::string watched = dir->file(name(20) + ".part");
    const std::string watchedNew = content(20, static_cast<char>('a' + 20 % 20));

    // This run is killed once the 21st file's new bytes are staged, with most of the pack to go.
    EXPECT_EXIT(
        {
            eng::UserDefault::getInstance()->setStringForKey(CDownloadData::kUnfinishedUnpackKey, "data_androidGP.res");
            eng::UserDefault::getInstance()->flush();
            std::thread killer([&] {
                for (;;) {
                    std::FILE* f = std::fopen(watched.c_str(), "rb");
                    std::string now(watchedNew.size() + 1, '\0');
                    const size_t n = f ? std::fread(&now[0], 1, now.size(), f) : 0;
                    if (f) std::fclose(f);
                    if (n == watchedNew.size() && now.compare(0, n, watchedNew) == 0) std::raise(SIGKILL);
                }
            });
            killer.detach();
            CDownloadData::ShareCDownloadData()->CheckUpdate();
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    int oldFiles = 0;
    for (int i = 0; i < kEntries; ++i) oldFiles += dir->read(name(i)) == content(i + 7, 'o') ? 1 : 0;
    EXPECT_EQ(oldFiles, kEntries) << "a staged file replaced its old one before the pack was whole";

    // The next start.
    eng::UserDefault::destroyInstance();
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey(CDownloadData::kUnfinishedUnpackKey),
              "data_androidGP.res");
    CDownloadData::ShareCDownloadData()->CheckUpdate();
    for (int i = 0; i < kEntries; ++i) {
        ASSERT_EQ(dir->read(name(i)), content(i, static_cast<char>('a' + i % 20))) << name(i);
        ASSERT_FALSE(eng::FileUtils::getInstance()->isFileExist(dir->file(name(i) + ".part"))) << name(i);
    }
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey(CDownloadData::kUnfinishedUnpackKey), "");
    ASSERT_TRUE(runUntil([this] { return starts > 0; }));
    settle();
}

// The pack's version comes in its ETag: once unpacked whole it is remembered, the next start-up
// names it with If-None-Match, and a 304 starts the loading with what the device has. A pack that
// does not unpack leaves the remembered version as it was. The download's progress is announced
// before loading starts.
TEST_F(DownloadTest, AnUnpackedPackVersionIsNamedNextTimeAndA304DownloadsNothing) {
    std::string served = pack;
    std::string etag = "\"7\"";
    web->route("/rira/data_androidGP.res", [&](const fh_test::HttpRecordedRequest& req) {
        const auto asked = req.headers.find("if-none-match");
        if (asked != req.headers.end() && asked->second == etag) return HttpReply(304);
        return HttpReply(200, served).header("ETag", etag);
    });
    std::vector<std::pair<int, int>> progress; // percent, starts so far
    director->getEventDispatcher()->addCustomEventListener(
        CDownloadData::kDownloadProgressEvent,
        [&](eng::EventCustom* e) { progress.emplace_back(*static_cast<int*>(e->getUserData()), starts); });
    CDownloadData* manager = CDownloadData::ShareCDownloadData();

    manager->CheckUpdate();
    ASSERT_TRUE(runUntil([this] { return starts == 1; }));
    settle();
    EXPECT_EQ(dir->read("ui/button.png"), "button picture");
    EXPECT_EQ(manager->getVersionStore().at("data_androidGP.res"), 7);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), std::make_pair(100, 0)) << "the whole pack, before loading starts";
    EXPECT_EQ(web->requests().back().headers.count("if-none-match"), 0u) << "nothing unpacked yet to name";

    // The next start-up names version 7 and gets 304: nothing is written or unpacked.
    dir->write("ui/button.png", "changed on the device");
    manager->CheckUpdate();
    ASSERT_TRUE(runUntil([this] { return starts == 2; }));
    settle();
    EXPECT_EQ(web->requests().back().headers.at("if-none-match"), "\"7\"");
    EXPECT_EQ(dir->read("ui/button.png"), "changed on the device");
    EXPECT_EQ(dir->read("data_androidGP.res"), pack);

    // Version 8 that does not unpack is not remembered; the store still says 7, on the device too.
    etag = "\"8\"";
    served = "not a zip archive";
    manager->CheckUpdate();
    ASSERT_TRUE(runUntil([this] { return starts == 3; }));
    settle();
    EXPECT_EQ(manager->getVersionStore().at("data_androidGP.res"), 7);
    manager->LoadFromBinary();
    EXPECT_EQ(manager->getVersionStore().at("data_androidGP.res"), 7);
}

// The download time-out ("update.downloadTimeoutSeconds", here 1 s) is a stall: a pack that keeps
// coming slowly for longer arrives and is unpacked; one that stops for longer is not.
TEST_F(DownloadTest, APackThatKeepsComingArrivesAndAStalledOneDoesNot) {
    struct Case {
        const char* what;
        HttpReply reply;
        bool arrives;
    };
    const Case cases[] = {
        {"ten pieces 300 ms apart", HttpReply(200, pack).trickle(10, 300ms), true},
        {"half, then 2.5 s of nothing", HttpReply(200, pack).trickle(2, 2500ms), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        web->route("/rira/data_androidGP.res", c.reply);
        CDownloadData::ShareCDownloadData()->CheckUpdate();
        ASSERT_TRUE(runUntil([this] { return starts > 0; }));
        settle();
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(dir->read("ui/button.png"), c.arrives ? "button picture" : "");
        EXPECT_EQ(eng::FileUtils::getInstance()->isFileExist(dir->file("data_androidGP.res")), c.arrives);
    }
}

// The pack's version is the final answer's ETag, weak or strong; a redirect's ETag is no version.
TEST_F(DownloadTest, ThePackVersionIsTheFinalAnswersETag) {
    struct Case {
        const char* what;
        const char* redirectEtag; // null: no redirect
        const char* etag;         // null: none
        int version;              // -1: none recorded
    };
    const Case cases[] = {
        {"strong", nullptr, "\"4\"", 4},
        {"weak", nullptr, "W/\"3\"", 3},
        {"a redirect's ETag, the pack's own", "\"99\"", "\"5\"", 5},
        {"a redirect's ETag, the pack without one", "\"99\"", nullptr, -1},
        {"not a number", nullptr, "\"abc\"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        HttpReply answer(200, pack);
        if (c.etag) answer.header("ETag", c.etag);
        web->route("/rira/pack/data_androidGP.res", answer);
        if (c.redirectEtag) {
            web->route(
                "/rira/data_androidGP.res",
                HttpReply(302).header("Location", "/rira/pack/data_androidGP.res").header("ETag", c.redirectEtag));
        } else {
            web->route("/rira/data_androidGP.res", answer);
        }
        CDownloadData* manager = CDownloadData::ShareCDownloadData();
        manager->CheckUpdate();
        ASSERT_TRUE(runUntil([this] { return starts > 0; }));
        settle();
        EXPECT_EQ(dir->read("ui/button.png"), "button picture");
        const auto known = manager->getVersionStore().find("data_androidGP.res");
        EXPECT_EQ(known == manager->getVersionStore().end() ? -1 : known->second, c.version);
    }
}

// A pack whose unpack was killed half-way is unpacked again from the downloaded copy at the next
// start, before anything loads, even when no server answers.
TEST_F(DownloadTest, APackLeftHalfUnpackedIsUnpackedAgainBeforeLoading) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    const std::string key = CDownloadData::kUnfinishedUnpackKey;

    // The last run was killed while unpacking a whole pack; this launch reaches no server.
    store->setStringForKey(key, "data_androidGP.res");
    dir->write("data_androidGP.res", pack);
    dir->write("ui/button.png", "the older button");
    web->route("/cfginfo.php", HttpReply::drop());
    web->route("/rira/data_androidGP.res", HttpReply::drop());
    starts = 0;
    CDownloadData::ShareCDownloadData()->CheckUpdate();
    EXPECT_EQ(dir->read("ui/button.png"), "button picture") << "unpacked again before the loading starts";
    EXPECT_EQ(dir->read("fishConfig.txt"), "fish\ttable\n");
    EXPECT_EQ(store->getStringForKey(key), "") << "a whole unpack is not done again";
    ASSERT_TRUE(runUntil([this] { return starts > 0; }));
    settle();
    EXPECT_EQ(starts, 1);

    // A pack named but gone is forgotten.
    store->setStringForKey(key, "data_androidGP.res");
    ASSERT_TRUE(eng::FileUtils::getInstance()->removeFile(dir->file("data_androidGP.res")));
    starts = 0;
    CDownloadData::ShareCDownloadData()->CheckUpdate();
    EXPECT_EQ(store->getStringForKey(key), "");
    ASSERT_TRUE(runUntil([this] { return starts > 0; }));
    settle();
}

TEST_F(DownloadTest, SingleFilesAreStoredAndAnnounced) {
    web->route("/rira/10/1280/UserAgreement.txt", HttpReply(200, "agreement"));
    web->route("/rira/10/1080/notes.txt", HttpReply(200, "small screen notes"));
    web->route("/rira/10/1280/gone.txt", HttpReply::status(404));
    CDownloadData* downloads = CDownloadData::ShareCDownloadData();

    downloads->GetDataByFileName("UserAgreement.txt");
    downloads->GetDataByFileName("gone.txt");
    downloads->GetDataByFileName("../escape.txt");
    settle();
    EXPECT_EQ(dir->read("UserAgreement.txt"), "agreement");
    EXPECT_EQ(loaded, std::vector<std::string>{"UserAgreement.txt"}) << "a failed file is not announced";
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(dir->file("gone.txt")));
    EXPECT_EQ(web->requests().size(), 2u) << "a name that is not bare is not even requested";
    EXPECT_TRUE(downloads->getVersionStore().empty());
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(dir->file("allFiles.aps")));

    CDownloadData::setScreenWidthProvider([] { return 1080.f; });
    downloads->GetDataByFileName("notes.txt");
    settle();
    EXPECT_EQ(dir->read("notes.txt"), "small screen notes");
    EXPECT_EQ(starts, 0);
}

TEST_F(DownloadTest, PicturesAreStoredUnderTheirName) {
    web->route("/rira/10/1280/1100/gift.png", HttpReply(200, "gift picture"));
    CDownloadData* downloads = CDownloadData::ShareCDownloadData();
    downloads->GetPicFromNet(1100, "gift.png");
    downloads->GetPicFromNet(1100, "missing.png");
    downloads->GetPicFromNet(1100, "sub/evil.png");
    settle();
    EXPECT_EQ(dir->read("gift.png"), "gift picture");
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(dir->file("missing.png")));
    EXPECT_EQ(web->requests().size(), 2u);
    EXPECT_TRUE(loaded.empty());
}

// The update table as the server sends it: a cache of (fileId, fileName, version) rows.
std::string updateTable(const std::vector<std::tuple<int, std::string, int>>& rows) {
    fh_test::BytesBuilder b;
    b.i32(static_cast<int64_t>(rows.size()));
    for (const auto& r : rows) b.i32(std::get<0>(r)).text(std::get<1>(r)).i32(std::get<2>(r));
    return b.bytes();
}

std::string versionStore(const std::vector<std::pair<std::string, int>>& entries, size_t count) {
    fh_test::BytesBuilder b;
    b.i32(static_cast<int64_t>(count));
    for (const auto& e : entries) b.text(e.first).i32(e.second);
    return b.bytes();
}

TEST_F(DownloadTest, UpdateListFetchesNewerFilesAndRecordsTheirVersions) {
    dir->write("allFiles.aps", versionStore({{"b.txt", 2}, {"c.txt", 1}}, 2));
    web->route("/rira/10/1280/updateFileListConfig.aps",
               HttpReply(200, updateTable({{1, "a.txt", 99}, {2, "a.txt", 5}, {3, "b.txt", 2}, {4, "c.txt", 3}})));
    web->route("/rira/10/1280/a.txt.5", HttpReply(200, "a, version 5"));
    web->route("/rira/10/1280/c.txt.3", HttpReply(200, "c, version 3"));
    CDownloadData* downloads = CDownloadData::ShareCDownloadData();
    ASSERT_EQ(downloads->getVersionStore().size(), 2u);

    downloads->RequestUpdateFile();
    settle();
    EXPECT_TRUE(downloads->isUpdateListDone());
    // The first row is skipped; b.txt is not newer than the store.
    EXPECT_EQ(downloads->getUpdateList(), (std::map<std::string, int>{{"a.txt", 5}, {"c.txt", 3}}));
    EXPECT_EQ(dir->read("a.txt"), "a, version 5");
    EXPECT_EQ(dir->read("c.txt"), "c, version 3");
    EXPECT_EQ(loaded, (std::vector<std::string>{"a.txt.5", "c.txt.3"}));
    EXPECT_EQ(dir->read("allFiles.aps"), versionStore({{"a.txt", 5}, {"b.txt", 2}, {"c.txt", 3}}, 3));
    EXPECT_EQ(starts, 0) << "the file downloads, not the pass, end this road";

    const auto sent = web->requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].target, "/rira/10/1280/updateFileListConfig.aps?v=1700000000");
}

TEST_F(DownloadTest, UpdateListRoadsThatStartLoading) {
    struct Case {
        const char* what;
        HttpReply reply;
    };
    const std::vector<Case> cases = {
        {"the list fails", HttpReply::status(404)},
        {"nothing is newer", HttpReply(200, updateTable({{1, "head", 0}, {2, "b.txt", 2}}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        dir->write("allFiles.aps", versionStore({{"b.txt", 2}}, 1));
        web->route("/rira/10/1280/updateFileListConfig.aps", c.reply);
        CDownloadData::ShareCDownloadData()->RequestUpdateFile();
        settle();
        EXPECT_EQ(starts, 1);
        EXPECT_TRUE(CDownloadData::ShareCDownloadData()->getUpdateList().empty());
    }
}

TEST_F(DownloadTest, VersionStoreReadsWhatIsThereAndWritesInNameOrder) {
    struct Case {
        const char* what;
        std::string file;
        std::map<std::string, int> expected;
    };
    const std::string whole = versionStore({{"zeta.png", 3}, {"alpha.txt", 7}, {"mid.plist", 1}}, 3);
    const std::vector<Case> cases = {
        {"no entries", versionStore({}, 0), {}},
        {"entries in any order", whole, {{"alpha.txt", 7}, {"mid.plist", 1}, {"zeta.png", 3}}},
        {"a count larger than the entries", versionStore({{"a", 1}}, 1000000), {{"a", 1}}},
        {"cut inside the last entry", whole.substr(0, whole.size() - 3), {{"alpha.txt", 7}, {"zeta.png", 3}}},
        {"shorter than the count", "\x01\x00", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir->write("allFiles.aps", c.file);
        CDownloadData* downloads = CDownloadData::ShareCDownloadData();
        downloads->LoadFromBinary();
        EXPECT_EQ(downloads->getVersionStore(), c.expected);
    }

    dir->write("allFiles.aps", whole);
    CDownloadData* downloads = CDownloadData::ShareCDownloadData();
    downloads->LoadFromBinary();
    downloads->SaveToBinary();
    EXPECT_EQ(dir->read("allFiles.aps"), versionStore({{"alpha.txt", 7}, {"mid.plist", 1}, {"zeta.png", 3}}, 3));

    std::remove(dir->file("allFiles.aps").c_str());
    downloads->LoadFromBinary();
    EXPECT_TRUE(downloads->getVersionStore().empty()) << "a missing store is empty";
}

} // namespace
