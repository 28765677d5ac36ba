// The development HTTP server against the launched game on loopback: the start archive made from
// devassets/ unpacked at the first launch, the resource pack of a newer version downloaded with
// its progress on the loading screen, unpacked and its tables loaded, and not downloaded again on
// the next launch; the same version downloads nothing; every pack fault lets the start go on with
// what the device has, leaves no half-written file, and the next launch downloads the pack. At the
// table the neighbour's head picture comes over HTTP to its seat. The other paths as the game's
// HTTP client gets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/LotteryConfig.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Settings.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/StoreWriter.h"
#include "engine/services/UserDefault.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/RoomSprite.h"
#include "platform/CDownloadData.h"
#include "platform/DJZipArchive.h"
#include "shell/AppDelegate.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/PlayerHeadItem.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/DevServers.h"
#include "support/LaunchFixture.h"
#include "support/TempDir.h"
#include "support/devservers/DevHttp.h"

using namespace fh_test;
using namespace std::chrono_literals;

namespace {

const char* const kPassword = "Zq7#mP2!vL9@xR4$tW6^yB1&nC8*kD3%";
const char* const kPack = "data_androidGP.res";
const char* const kLotteryTable = "88f539c6f6b5d8aeacc727ab1b5a9a74"; // "lotteryConfig.txt" as stored

std::string assets() {
    const char* root = std::getenv("FISHHALL_SOURCE_DIR");
    return std::string(root ? root : ".") + "/devassets";
}

class HttpRoadTest : public ::testing::Test {
protected:
    void SetUp() override { prepare(); }
    void TearDown() override {
        if (GameFishingLayer* t = table(); t && t->isActivate()) t->deactivate();
        closeLaunch();
        http.reset();
    }

    // A fresh engine on the same device folder, with the start archive made from devassets/.
    void prepare() {
        prepareLaunch(device, package, kPassword);
        const std::vector<uint8_t> h = fake::makeStartArchive(assets(), kPassword);
        package.write("h", std::string(h.begin(), h.end()));
        Settings* s = Settings::shared();
        s->set("update.configTimeoutSeconds", 1);
        s->set("update.downloadTimeoutSeconds", 1);
        if (http) pointAt(*http);
    }
    void relaunch() {
        closeLaunch();
        prepare();
    }
    // Starts the HTTP server (replacing one before) and points the settings at it.
    void serve(int version, fake::HttpFault fault = fake::HttpFault::None, int paceMs = 0) {
        http.reset();
        fake::DevHttpOptions o;
        o.assets = assets();
        o.archivePassword = kPassword;
        o.resourceVersion = version;
        o.fault = fault;
        o.paceMs = paceMs;
        o.log = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            log.push_back(line);
        };
        http = std::make_unique<fake::DevHttp>(o);
        ASSERT_TRUE(http->listening());
        pointAt(*http);
    }
    static void pointAt(const fake::DevHttp& web) {
        Settings* s = Settings::shared();
        s->set("update.configServer", web.url(""));
        s->set("update.httpServer", web.url("/rira/"));
        s->set("update.smallGameDataUrl", web.url("/sg/"));
        s->set("shell.regionCheckUrl", web.url("/ig/f.php"));
        s->set("shell.headPicHostPattern", web.url("/"));
    }
    std::vector<std::string> logged() {
        std::lock_guard<std::mutex> lock(logMutex);
        return log;
    }
    bool loggedLine(const std::string& part) {
        const std::vector<std::string> lines = logged();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
    }

    // Steps frames until `done`, giving the HTTP worker time between them (bounded by wall time,
    // as the answers come in real time), and records each text the loading screen shows.
    bool pump(const std::function<bool()>& done, std::chrono::seconds limit = 20s,
              const std::function<void()>& eachFrame = {}) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            if (eachFrame) eachFrame();
            eng::Director::getInstance()->mainLoop(0.025f);
            if (LoadingToGameLayer* l = loading()) {
                const std::string text = l->describe();
                if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
            }
            std::this_thread::yield();
        }
        return done();
    }
    bool launchToTitle(const std::function<void()>& eachFrame = {}) {
        texts.clear();
        if (!app.applicationDidFinishLaunching()) return false;
        return pump([] { return title() && title()->isActivate(); }, 20s, eachFrame);
    }
    bool showed(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    // The loading texts after the update check: "正在加载数据......" gives way to the percent of the
    // local data in the same frame.
    bool showedLoading() const {
        return std::any_of(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("正在读取本地数据......", 0) == 0; });
    }
    bool showedDownload() const {
        return std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            return t.rfind("正在检查更新......", 0) == 0 && t.back() == '%';
        });
    }
    // The files of the device folder a failed write or unpack may leave: none may be left.
    // Temporary files left behind, once the store writer's writes in flight are done.
    std::vector<std::string> leftovers() const {
        eng::StoreWriter::getInstance()->finish();
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::recursive_directory_iterator(device.path())) {
            const std::string name = e.path().filename().string();
            if (name.find(".tmp") != std::string::npos || name.find(".part") != std::string::npos)
                found.push_back(name);
        }
        return found;
    }
    int storedPackVersion() const {
        const auto& store = CDownloadData::ShareCDownloadData()->getVersionStore();
        const auto it = store.find(kPack);
        return it == store.end() ? -1 : it->second;
    }
    bool hasFile(const std::string& name) const {
        return eng::FileUtils::getInstance()->isFileExist(device.path() + name);
    }

    static UICtr* ctr() { return UICtr::shareUICtr(); }
    static TitleLayer* title() { return ctr()->find<TitleLayer>(UILK_TitleLayer); }
    static LoadingToGameLayer* loading() { return ctr()->find<LoadingToGameLayer>(UILK_LoadingToGameLayer); }
    static ChooseRoomLayer* lobby() { return ctr()->find<ChooseRoomLayer>(UILK_ChooseRoomLayer); }
    static GameFishingLayer* table() { return ctr()->find<GameFishingLayer>(UILK_GameFishingLayer); }

    TempDir device;
    TempDir package;
    AppDelegate app;
    std::unique_ptr<fake::DevHttp> http;
    std::mutex logMutex;
    std::vector<std::string> log;
    std::vector<std::string> texts;
};

TEST_F(HttpRoadTest, ANewerPackIsDownloadedUnpackedAndLoadedOnceAndTheNextLaunchAsksOnly) {
    serve(2, fake::HttpFault::None, 20);
    ASSERT_TRUE(launchToTitle());

    // The start archive gave the sheets and the version store of pack 1; pack 2 came with its
    // progress on the loading screen, before the loading texts.
    EXPECT_TRUE(hasFile("ui_1.plist"));
    EXPECT_TRUE(hasFile("ui_1.png"));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "正在检查更新......");
    EXPECT_TRUE(showedDownload());
    EXPECT_TRUE(showedLoading());
    // The screen is sampled once a frame: the last percent may share its frame with the unpack.
    const auto download = std::find_if(texts.rbegin(), texts.rend(), [](const std::string& t) {
                              return t.rfind("正在检查更新......", 0) == 0 && t.back() == '%';
                          }).base();
    const auto loadingData = std::find_if(texts.begin(), texts.end(),
                                          [](const std::string& t) { return t.rfind("正在读取本地数据", 0) == 0; });
    EXPECT_LE(download, loadingData); // one past the last percent

    // Unpacked whole and its tables loaded: the lottery table and the server switches.
    EXPECT_EQ(device.read(kPack), std::string(http->pack().begin(), http->pack().end()));
    EXPECT_EQ(device.read(kLotteryTable), fake::readFolder(assets() + "/pack").at(kLotteryTable));
    ASSERT_EQ(LotteryList::getInstance()->size(), 1u);
    EXPECT_EQ(SCList::getConfigByName("isShowPlayerInfo")->scValue, "1");
    EXPECT_EQ(storedPackVersion(), 2);
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey(CDownloadData::kUnfinishedUnpackKey, ""), "");
    EXPECT_TRUE(leftovers().empty());
    EXPECT_EQ(http->count("/cfginfo.php"), 1u);
    EXPECT_EQ(http->count("/rira/data_androidGP.res"), 1u);
    EXPECT_TRUE(loggedLine("resource pack version 2"));

    // The next launch on the same device asks with version 2 and downloads nothing.
    std::filesystem::last_write_time(device.file(kPack), std::filesystem::file_time_type::min() + 24h);
    const auto stamp = std::filesystem::last_write_time(device.file(kPack));
    relaunch();
    AppDelegate again;
    texts.clear();
    ASSERT_TRUE(again.applicationDidFinishLaunching());
    ASSERT_TRUE(pump([] { return title() && title()->isActivate(); }));
    EXPECT_EQ(http->count("/rira/data_androidGP.res"), 2u);
    EXPECT_TRUE(loggedLine("304, the device has version 2"));
    EXPECT_FALSE(showedDownload());
    EXPECT_EQ(std::filesystem::last_write_time(device.file(kPack)), stamp);
    EXPECT_EQ(SCList::getConfigByName("isShowPlayerInfo")->scValue, "1") << "the pack's tables are still there";
}

TEST_F(HttpRoadTest, TheSameVersionDownloadsNothing) {
    serve(1);
    ASSERT_TRUE(launchToTitle());
    EXPECT_TRUE(loggedLine("304, the device has version 1"));
    EXPECT_FALSE(hasFile(kPack));
    EXPECT_FALSE(hasFile(kLotteryTable));
    EXPECT_FALSE(showedDownload());
    EXPECT_EQ(texts.front(), "正在检查更新......");
    EXPECT_TRUE(showedLoading());
    EXPECT_EQ(storedPackVersion(), 1);
}

// The start archive brings the room rules of every room the servers seat the player in (the
// newbee room 1) and of every match they list (21, 31, 61): the table is read from the writable
// folder only, so a development copy anywhere else would leave the rooms and matches without their
// rows (no titles, no entry coins, no start show).
TEST_F(HttpRoadTest, TheStartArchiveBringsTheRoomRulesOfEveryRoomAndMatchTheServersPlay) {
    serve(1);
    ASSERT_TRUE(launchToTitle());
    for (int room : {1, 21, 31, 61}) {
        const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(room, 1);
        ASSERT_NE(row, nullptr) << "room " << room;
        EXPECT_FALSE(row->Name.empty()) << "room " << room;
        EXPECT_EQ(row->ShootType, 1) << "room " << room;
    }
    // The matches play the start show at their entry time, the length of the servers' matches.
    EXPECT_EQ(NewRoomList::getConfigByRoomIdOnlineId(21, 1)->EntryTime, 60);
    EXPECT_EQ(NewRoomList::getConfigByRoomIdOnlineId(21, 1)->EntryCoins, 1000);
}

// Each fault of the pack download: the start goes on to the title screen with what the device has
// and the loading screen's texts; no half-written file stays; the next launch downloads the pack.
TEST_F(HttpRoadTest, EveryPackFaultStartsWithWhatTheDeviceHasAndTheNextLaunchDownloadsAgain) {
    struct Case {
        fake::HttpFault fault;
    };
    const Case cases[] = {{fake::HttpFault::NotFound},
                          {fake::HttpFault::ServerError},
                          {fake::HttpFault::Cut},
                          {fake::HttpFault::Stall},
                          {fake::HttpFault::BadZip}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fake::httpFaultName(c.fault));
        // Each case on an empty device.
        TearDown();
        for (const std::string& folder : {device.path(), package.path()}) {
            for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
        }
        SetUp();
        serve(2, c.fault);
        AppDelegate first;
        texts.clear();
        ASSERT_TRUE(first.applicationDidFinishLaunching());
        ASSERT_TRUE(pump([] { return title() && title()->isActivate(); }));
        EXPECT_EQ(texts.front(), "正在检查更新......");
        EXPECT_TRUE(showedLoading());
        EXPECT_TRUE(hasFile("ui_1.plist")) << "the start archive's files are there";
        EXPECT_FALSE(hasFile(kLotteryTable));
        EXPECT_FALSE(hasFile(kPack)) << "a pack that failed leaves no file";
        EXPECT_TRUE(leftovers().empty());
        EXPECT_EQ(storedPackVersion(), 1);
        EXPECT_TRUE(loggedLine(std::string("(fault ") + fake::httpFaultName(c.fault) + ")"));
        EXPECT_EQ(http->count("/rira/data_androidGP.res"), 1u) << "once per start";

        // The server mends: the next launch downloads and unpacks the pack.
        serve(2);
        relaunch();
        AppDelegate next;
        ASSERT_TRUE(next.applicationDidFinishLaunching());
        ASSERT_TRUE(pump([] { return title() && title()->isActivate(); }));
        EXPECT_EQ(http->count("/rira/data_androidGP.res"), 1u);
        EXPECT_TRUE(hasFile(kLotteryTable));
        EXPECT_EQ(storedPackVersion(), 2);
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey(CDownloadData::kUnfinishedUnpackKey, ""), "");
        EXPECT_TRUE(leftovers().empty());
    }
}

// The full road to the table with pack 2 (its switches show the players' own pictures): the
// neighbour at seat 4 has set a picture, which comes from the head-picture server and is drawn by
// the avatar widget at that seat.
TEST_F(HttpRoadTest, TheNeighboursHeadPictureComesOverHttpToItsSeat) {
    fake::DevServers servers;
    ASSERT_TRUE(servers.listening());
    Settings::shared()->set("net.loginPort", servers.loginPort());
    serve(2);
    const auto poll = [&] { servers.poll(0); };
    ASSERT_TRUE(launchToTitle(poll));
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    events->injectTap(1, eng::Vec2(640, 360));
    ASSERT_TRUE(pump([&] { return lobby() && lobby()->isActivate() && lobby()->getIsRoomIdle(); }, 20s, poll));
    RoomSprite* centred = nullptr;
    for (RoomSprite* card : {lobby()->getNewbeeRoom(), lobby()->getBeginnerRoom(), lobby()->getMiddleRoom(),
                             lobby()->getExpertRoom(), lobby()->getVipRoom()}) {
        if (card->getIsCanTouch()) centred = card;
    }
    ASSERT_NE(centred, nullptr);
    events->injectTap(1, centred->getParent()->convertToWorldSpace(centred->getPosition()));
    ASSERT_TRUE(pump([] { return table() && table()->isActivate(); }, 20s, poll));

    CannonSprite* seat = table()->getCannonByPos(4);
    ASSERT_NE(seat, nullptr);
    PlayerHeadItem* head = seat->getPlayerHI();
    ASSERT_NE(head, nullptr);
    const uint32_t neighbour = head->getPlayer() ? head->getPlayer()->getUserId() : 0;
    ASSERT_NE(neighbour, 0u);
    char path[48];
    std::snprintf(path, sizeof path, "/hi/%03u/%u_sm.png", (neighbour % 10000) / 10, neighbour);
    const std::string file = "hi/" + std::to_string(neighbour) + "_sm.png";
    ASSERT_TRUE(pump(
        [&] {
            eng::Sprite* picture = head->getHeadPicture();
            return hasFile(file) && picture && picture->getTexture() && !picture->getTexture()->isPlaceholder();
        },
        20s, poll));
    EXPECT_EQ(http->count(path), 1u);
    EXPECT_EQ(device.read(file), fake::headPicture(neighbour));
    eng::Sprite* picture = head->getHeadPicture();
    EXPECT_EQ(picture->getTexture(), eng::TextureCache::getInstance()->addImage(device.file(file)));
    EXPECT_EQ(picture->getParent(), head) << "drawn by the widget on the seat's plate";
    EXPECT_FLOAT_EQ(picture->getContentSize().width * picture->getScaleX(), 120.f);
    EXPECT_FLOAT_EQ(picture->getContentSize().height * picture->getScaleY(), 125.f);
}

// What the game's HTTP client gets from the other paths: the region check, pictures by user id,
// the two pages and the mini-game packs (which unpack without a password into the station's
// check lists).
TEST_F(HttpRoadTest, TheOtherPathsAnswerAsTheGameAsks) {
    serve(1);
    eng::Director::getInstance();
    struct Got {
        long code = -1;
        std::string body;
        std::string headers;
    };
    const auto get = [&](const std::string& path) {
        Got got;
        bool done = false;
        eng::HttpRequest* r = eng::HttpRequest::create();
        r->setUrl(http->url(path));
        r->setResponseCallback([&](eng::HttpClient*, eng::HttpResponse* resp) {
            got.code = resp->getResponseCode();
            got.body = resp->getResponseDataString();
            got.headers.assign(resp->getResponseHeader()->begin(), resp->getResponseHeader()->end());
            done = true;
        });
        eng::HttpClient::getInstance()->send(r);
        EXPECT_TRUE(pump([&] { return done; })) << path;
        return got;
    };

    Got region = get("/ig/f.php");
    EXPECT_EQ(region.code, 200);
    EXPECT_EQ(region.body, "");
    EXPECT_EQ(get("/hi/123/1234_sm.png").body, fake::headPicture(1234));
    EXPECT_EQ(get("/hi/000/7.png").body, fake::headPicture(7));
    EXPECT_EQ(get("/hi/124/1234_sm.png").code, 404) << "the folder does not match the id";
    // The exchange table's prize pictures, by screen-size folder.
    for (const char* name : {"prize_21.png", "prize_22.png", "prize_23.png", "prize_25.png"}) {
        const Got picture = get(std::string("/rira/1/1280/1100/") + name);
        EXPECT_EQ(picture.code, 200) << name;
        EXPECT_EQ(picture.body.compare(1, 3, "PNG"), 0) << name;
    }
    EXPECT_EQ(get("/rira/1/1280/1100/prize_99.png").code, 404) << "not in the exchange table";
    EXPECT_NE(get("/like/").body.find("<html"), std::string::npos);
    EXPECT_NE(get("/client/").body.find("<html"), std::string::npos);
    EXPECT_EQ(get("/nothing").code, 404);
    Got config = get("/cfginfo.php?userId=0&ud=&channelId=118&mac=&adid=&serial=");
    EXPECT_NE(config.body.find("\"resourceVersion\":1"), std::string::npos);

    const struct {
        const char* path;
        const char* firstChecked;
        const char* lastChecked;
    } packs[] = {{"/sg/bj/zip_bj_android_jianti.zip", "bj_1.plist", "bj_3.pvr.ccz"},
                 {"/sg/slwh/zip_slwh_android_jianti_1128_1538.zip", "slwh_1.plist", "slwh_10.pvr.ccz"},
                 {"/sg/fqzs/zip_fqzs_android_jianti_1128_1538.zip", "fqzs_1.plist", "fqzs_12.pvr.ccz"},
                 {"/sg/sgj/zip_sgj_android_jianti_1128_1538.zip", "sgj_1.pvr.ccz", "sgj_23.plist"}};
    for (const auto& p : packs) {
        SCOPED_TRACE(p.path);
        Got pack = get(p.path);
        ASSERT_EQ(pack.code, 200);
        TempDir into;
        into.write("pack.zip", pack.body);
        eng::FileUtils::getInstance()->setWritablePath(into.path());
        EXPECT_TRUE(DJZipArchive::unzipToWritablePath(into.file("pack.zip"), false));
        EXPECT_FALSE(into.read(p.firstChecked).empty());
        EXPECT_FALSE(into.read(p.lastChecked).empty());
        EXPECT_FALSE(into.read("sg_1.plist").empty());
    }
    EXPECT_EQ(get("/sg/bj/unknown.zip").code, 404);
}

// The pack routes answer as an HTTP server does: a range gets 206 with its Content-Range and
// length, or 416; a 304 names no length; a method other than GET gets 405.
TEST_F(HttpRoadTest, PackRoutesAnswerRangesConditionsAndMethodsAsAnHttpServerDoes) {
    serve(2);
    eng::Director::getInstance();
    const std::string packPath = std::string("/rira/") + kPack;
    const std::string sgPath = "/sg/bj/zip_bj_android_jianti.zip";
    const size_t size = http->pack().size();
    ASSERT_GT(size, 100u);
    struct Row {
        std::string path;
        std::vector<std::string> headers;
        bool post;
        long code;
        std::string contentRange; // "": none
        long length;              // -1: no Content-Length
        std::string body;         // checked for the pack's ranges
    };
    const std::string pack(http->pack().begin(), http->pack().end());
    const std::string whole = std::to_string(size);
    const Row rows[] = {
        {packPath, {"Range: bytes=10-19"}, false, 206, "bytes 10-19/" + whole, 10, pack.substr(10, 10)},
        {packPath,
         {"Range: bytes=100-"},
         false,
         206,
         "bytes 100-" + std::to_string(size - 1) + "/" + whole,
         static_cast<long>(size - 100),
         pack.substr(100)},
        {packPath,
         {"Range: bytes=-5"},
         false,
         206,
         "bytes " + std::to_string(size - 5) + "-" + std::to_string(size - 1) + "/" + whole,
         5,
         pack.substr(size - 5)},
        {packPath, {"Range: bytes=" + whole + "-"}, false, 416, "bytes */" + whole, 0, ""},
        {packPath, {"If-None-Match: \"2\""}, false, 304, "", -1, ""},
        {packPath, {}, true, 405, "", -2, ""},
        {sgPath, {"Range: bytes=0-3"}, false, 206, "", 4, "PK\3\4"},
        {sgPath, {"Range: bytes=99999999-"}, false, 416, "", 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path + (row.headers.empty() ? std::string(" POST") : " " + row.headers.front()));
        long code = -1;
        std::string headers;
        std::string body;
        bool done = false;
        eng::HttpRequest* r = eng::HttpRequest::create();
        r->setUrl(http->url(row.path));
        r->setHeaders(row.headers);
        if (row.post) {
            r->setRequestType(eng::HttpRequest::Type::POST);
            r->setRequestData("x");
        }
        r->setResponseCallback([&](eng::HttpClient*, eng::HttpResponse* resp) {
            code = resp->getResponseCode();
            body = resp->getResponseDataString();
            headers.assign(resp->getResponseHeader()->begin(), resp->getResponseHeader()->end());
            done = true;
        });
        eng::HttpClient::getInstance()->send(r);
        ASSERT_TRUE(pump([&] { return done; }));
        EXPECT_EQ(code, row.code) << headers;
        auto header = [&headers](const std::string& name) -> std::string {
            const size_t at = headers.find("\n" + name + ": ");
            if (at == std::string::npos) return "(none)";
            const size_t from = at + name.size() + 3;
            return headers.substr(from, headers.find('\r', from) - from);
        };
        if (!row.contentRange.empty()) {
            EXPECT_EQ(header("Content-Range"), row.contentRange);
        }
        if (row.length >= 0) {
            EXPECT_EQ(header("Content-Length"), std::to_string(row.length));
        } else if (row.length == -1) {
            EXPECT_EQ(header("Content-Length"), "(none)");
        }
        if (!row.body.empty()) {
            EXPECT_EQ(body, row.body);
        }
    }
}

} // namespace
