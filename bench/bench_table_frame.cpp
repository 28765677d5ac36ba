// A full fishing-table frame: 200 fish on mixed paths (three-point swims, straight turns and
// ellipses), 160 bullets of the four seats in flight, the table's 0.02 s bullet update and its
// 0.05 s collision check, stepped at 0.02 s a frame. Goals: 0.15 ms per frame and 200 heap
// allocations (the counter allocs_per_frame, which the load of a shared machine cannot blur).
// Its counters give the time per frame and the collision check's share of it. The same frame with the table
// full (its cap of fish, as a server flooding it with spawn pushes leaves it): 0.3 ms.
//
// The catch spike: 50 fish caught in one hit reply, with item drops, a chain fish that strikes
// the plain fish of its kind and the death shows of small, spinning and mid-size fish, handled
// through the table's dispatch. Goals: the frame that handles the reply and the worst frame of the
// shows that follow each under 1.5 ms. Prints both, the shows' mean frame and the allocations.
// The coin sheets are there as on a phone, so that every coin of the shows flies.
//
// The table's build frame: a fresh engine in the desktop host's picture mode (every picture the
// table asks for is missing and becomes a named placeholder, looked up through a writable folder
// and two resource folders), the table made, seated, opened and its first frame run. Goal: 8 ms.
// Its counter allocs_per_build counts the heap allocations of that frame.
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>

#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "data/FishTypeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/EllipseMT.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/fish/RotateMoveTo.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "net/msg/TableMsgs.h"
#include "shell/UICtr.h"
#include "support/PictureFixtures.h"
#include "support/Records.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

// Every heap allocation of the program is counted.
namespace {
long g_allocations = 0;
}

// The counting operators pair malloc with free throughout; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kFish = 200;
constexpr int kBullets = 160;
constexpr float kFrame = 0.02f;
constexpr float kCheckEvery = 0.05f;

unsigned g_nextBullet = 1;

// Bullets of all four seats spread over the lower and upper thirds, flying across the screen.
void topUpBullets(GameFishingLayer* table) {
    int inFlight = 0;
    for (int seat = 1; seat <= 4; ++seat)
        inFlight += static_cast<int>(table->getCannonByPos(seat)->getBullets().size());
    for (int i = inFlight; i < kBullets; ++i) {
        const int seat = 1 + i % 4;
        BulletSprite* b = BulletSprite::createBullet(10, static_cast<PlayerPos>(seat), BARREL_TWO, CANNON_NORMAL, 1);
        const unsigned id = g_nextBullet++;
        b->setID(id);
        const float rotation = -70.0f + static_cast<float>((i * 37) % 140);
        const float a = (90 - rotation) * 3.14159f / 180;
        b->setRotation(rotation);
        b->setPosition(40.0f + static_cast<float>((i * 97) % 1200), 40.0f + static_cast<float>((i * 53) % 640));
        eng::Action* move = eng::MoveBy::create(5, eng::Vec2(4000 * std::cos(a), 4000 * std::sin(a)));
        move->setTag(BulletSprite::kFlightTag);
        b->runAction(move);
        table->addChild(b, 5);
        table->getCannonByPos(seat)->getBullets().insert(id, b);
    }
}

void topUpFish(GameFishingLayer* table, int& nextId, int fishCount) {
    const eng::Size s = table->getTableScreenSize();
    for (int i = static_cast<int>(table->getFishVector().size()); i < fishCount; ++i) {
        const int id = nextId++;
        FishSprite* f = FishSprite::createFish(1 + id % 4, 0, id);
        if (!f) continue;
        const float x = static_cast<float>((id * 131) % static_cast<int>(s.width));
        const float y = static_cast<float>((id * 71) % static_cast<int>(s.height));
        f->setPosition(x, y);
        table->addFish(f);
        switch (id % 3) {
        case 0: f->swimByPosition({200, 100}, {400, -50}, {900, 100}, 60, 0, 0); break;
        case 1: f->runAction(RotateMoveTo::create(60, eng::Vec2(s.width - x, s.height - y))); break;
        default: f->runAction(EllipseMT::create(60, 300, 200)); break;
        }
    }
}

// A fresh engine with the screen of a 1280 x 720 phone and its running scene (with the host's
// placeholder pictures when asked).
eng::Scene* freshPhoneScene(bool placeholders = false) {
    installGameScreens();
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
    eng::Clock::setMillis(1700000000000);
    if (placeholders) eng::SpriteFrameCache::setPictureMode(eng::PictureMode::PLACEHOLDER);
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(1280, 720);
    director->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NO_BORDER);
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    UICtr::shareUICtr()->setScreenSize();
    return scene;
}

// A fresh engine with the small fish kinds 1 to 4 and me, and an open table with my server seat 3.
GameFishingLayer* openTable() {
    eng::Scene* scene = freshPhoneScene();
    for (const char* colour : {"Blue", "Purple", "Green", "Brown"}) {
        fh_test::addPlaceholderFrame(std::string("twoBullet") + colour + "1.png", 20, 50);
    }
    for (int type = 1; type <= 4; ++type) fh_test::addFishKind(type, 2, 50, 30, 80, 50);
    Player::currentPlayer()->setUserId(7001);

    GameFishingLayer* table = GameFishingLayer::create();
    scene->addChild(table);
    table->setServerPostion(3);
    table->activate();
    return table;
}

// The hall connection the table's hit reports go out on, up for the whole program: a table with
// no connection would measure its refusals instead of its sending.
bool connectHallToSink() {
    static bench::LoopbackSink sink;
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    if (hall->isConnected()) return true;
    hall->connect("127.0.0.1", sink.port(), false);
    for (int i = 0; i < 2000 && !hall->isConnected(); ++i) {
        hall->updateOnlineEvent();
        usleep(1000);
    }
    return hall->isConnected();
}

void closeTable(GameFishingLayer* table) {
    table->deactivate();
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
}

void BM_TableFrame(benchmark::State& state) {
    const int fishCount = static_cast<int>(state.range(0));
    GameFishingLayer* table = openTable();
    if (!connectHallToSink()) state.SkipWithError("no loopback hall connection");
    eng::Director* director = eng::Director::getInstance();
    // The collision check is run and timed here at its 0.05 s rate instead of by its timer.
    table->setIsCrashCheckOn(false);
    int nextFish = 1;
    topUpFish(table, nextFish, fishCount);
    topUpBullets(table);
    director->mainLoop(kFrame);

    using Clock = std::chrono::steady_clock;
    Clock::duration total{}, inCheck{};
    long frames = 0, allocations = 0;
    float sinceCheck = 0;
    for (auto _ : state) {
        const long allocsBefore = g_allocations;
        const Clock::time_point start = Clock::now();
        director->mainLoop(kFrame);
        sinceCheck += kFrame;
        if (sinceCheck >= kCheckEvery - 1e-4f) {
            sinceCheck = 0;
            table->setIsCrashCheckOn(true);
            const Clock::time_point c0 = Clock::now();
            table->checkCrash(kCheckEvery);
            inCheck += Clock::now() - c0;
            table->setIsCrashCheckOn(false);
        }
        total += Clock::now() - start;
        allocations += g_allocations - allocsBefore;
        ++frames;
        // Caught fish and spent bullets are replaced outside the measured time.
        state.PauseTiming();
        topUpFish(table, nextFish, fishCount);
        topUpBullets(table);
        state.ResumeTiming();
    }
    const bool ran = frames > 0;
    const double ms = ran ? std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(frames) : 0;
    const double share = total.count() > 0
                             ? 100.0 * static_cast<double>(inCheck.count()) / static_cast<double>(total.count())
                             : 0;
    const double allocsPerFrame = ran ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    const bool full = table->getFishVector().size() >= GameFishingLayer::kMaxFish;
    const double goalMs = full ? 0.3 : 0.15;
    const std::string figure = std::to_string(table->getFishVector().size()) + " fish" +
                               (full ? " (the table full)" : "") + ", " + std::to_string(kBullets) + " bullets";
    bench::reportGoal("table frame", (figure + ", frame").c_str(), ran, ms, goalMs, true, "ms");
    bench::reportGoal("table frame", (figure + ", allocations a frame").c_str(), ran, allocsPerFrame, 200, true, "");
    state.counters["ms_per_frame"] = ms;
    state.counters["allocs_per_frame"] = allocsPerFrame;
    state.counters["collision_share_pct"] = share;
    closeTable(table);
}

BENCHMARK(BM_TableFrame)
    ->Arg(kFish)
    ->Arg(static_cast<int>(GameFishingLayer::kMaxFish))
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

// A folder for the build's look-ups, made once: the writable folder and two resource folders,
// all without the table's art.
std::string buildFolders() {
    static std::string root;
    if (!root.empty()) return root;
    char pattern[] = "/tmp/fishhall-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    root = dir ? std::string(dir) + "/" : std::string();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (const char* sub : {"writable", "res1", "res2"}) files->createDirectory(root + sub);
    return root;
}

void BM_TableBuild(benchmark::State& state) {
    const std::string root = buildFolders();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(root + "writable");
    files->setSearchPaths({root + "res1", root + "res2"});
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Scene* scene = freshPhoneScene(true);
        eng::Director* director = eng::Director::getInstance();
        for (int type = 1; type <= 4; ++type) fh_test::addFishKind(type, 2, 50, 30, 80, 50);
        Player::currentPlayer()->setUserId(7001);
        director->mainLoop(kFrame);
        state.ResumeTiming();

        const long allocsBefore = g_allocations;
        const Clock::time_point start = Clock::now();
        GameFishingLayer* table = GameFishingLayer::create();
        scene->addChild(table);
        table->setServerPostion(3);
        table->activate();
        director->mainLoop(kFrame);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        allocations += g_allocations - allocsBefore;

        state.PauseTiming();
        closeTable(table);
        state.ResumeTiming();
    }
    const bool ran = !ms.empty();
    double median = 0;
    if (ran) {
        std::sort(ms.begin(), ms.end());
        median = ms[ms.size() / 2];
    }
    bench::reportGoal("table frame", "the table's build frame (median)", ran, median, 8, true, "ms");
    state.counters["build_ms_median"] = median;
    state.counters["allocs_per_build"] = ran ? static_cast<double>(allocations) / static_cast<double>(ms.size()) : 0;
}

BENCHMARK(BM_TableBuild)->Iterations(30)->Unit(benchmark::kMillisecond);

// The 50 caught fish of the spike, in the record's order: 40 small fish (types 1 to 4), one of
// them spinning to the cannon (a multiplier of 150), 8 mid-size fish (type 12), and a chain fish
// (type 6 with attach type 102) whose 6 plain fish of type 6 swim on the table; 10 of the small
// fish drop two items each.
constexpr int kCaught = 50;
constexpr int kChainFish = 1000;
constexpr int kLinked = 6;

NetCmd_HitFishReply spikeRecord() {
    NetCmd_HitFishReply rec;
    rec.gold = 100000;
    rec.level = 3;
    rec.shotLevel = 10;
    rec.kind = 0;
    for (int i = 0; i < kCaught - 1; ++i) {
        const int16_t ratio = i < 40 ? (i == 0 ? 150 : 5) : 20;
        rec.caught.push_back({static_cast<uint32_t>(1 + i), ratio});
    }
    rec.caught.push_back({kChainFish, 10});
    for (int i = 0; i < 10; ++i) rec.drops.push_back({static_cast<uint32_t>(2 + i), 402, 2});
    return rec;
}

void placeSpikeFish(GameFishingLayer* table) {
    auto put = [table](int id, int type, int attach, float x, float y) {
        if (FishSprite* f = FishSprite::createFish(type, attach, id)) {
            f->setPosition(x, y);
            table->addFish(f);
        }
    };
    for (int i = 0; i < kCaught - 1; ++i) {
        const int type = i < 40 ? 1 + i % 4 : 12;
        put(1 + i, type, 0, 150.0f + static_cast<float>((i * 97) % 1000), 150.0f + static_cast<float>((i * 53) % 450));
    }
    put(kChainFish, 6, 102, 640, 360);
    for (int k = 0; k < kLinked; ++k) put(kChainFish + 1 + k, 6, 0, 300.0f + 120.0f * static_cast<float>(k), 500);
}

// The silver and the six gold coin sheets (11 frames of 90.5 x 112) in a folder of packaged files
// for the run.
class CoinSheets {
public:
    CoinSheets() {
        char dir[] = "/tmp/fishhall-bench-XXXXXX";
        if (!mkdtemp(dir)) return;
        dir_ = dir;
        const std::vector<uint8_t> rgba(1000 * 112 * 4, 200);
        const std::vector<uint8_t> png = eng::PngWriter::encode(rgba.data(), 1000, 112);
        eng::FileUtils* files = eng::FileUtils::getInstance();
        for (int i = 0; i <= 6; ++i) {
            const std::string name = i == 0 ? "silvercoin.png" : "goldAnimation_" + std::to_string(i) + ".png";
            if (files->writeDataToFile(png, dir_ + "/" + name)) names_.push_back(name);
        }
        searchPaths_ = files->getSearchPaths();
        files->addSearchPath(dir_, true);
    }
    ~CoinSheets() {
        if (dir_.empty()) return;
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setSearchPaths(searchPaths_);
        for (const std::string& name : names_) files->removeFile(dir_ + "/" + name);
        files->removeDirectory(dir_);
    }
    CoinSheets(const CoinSheets&) = delete;
    CoinSheets& operator=(const CoinSheets&) = delete;

private:
    std::string dir_;
    std::vector<std::string> names_;
    std::vector<std::string> searchPaths_;
};

void BM_TableCatchSpike(benchmark::State& state) {
    const CoinSheets sheets;
    GameFishingLayer* table = openTable();
    table->playerComeIn(Player::currentPlayer(), 3, 10, CANNON_NORMAL, 1, 0);
    eng::Director* director = eng::Director::getInstance();
    fh_test::addFishKind(12, 2, 100, 60, 160, 100);
    fh_test::addFishKind(6, 2, 60, 40, 100, 60);
    FishTypeConfig* chain = fh_test::adoptFishRow(6, 2, 60, 40);
    chain->attachFishType = 102;
    auto* item = new ItemConfig();
    item->ItemID = 402;
    item->ResName = "item_402.png";
    ItemList::SharedItemList()->adopt(item);
    const std::vector<uint8_t> body = fh_test::bodyOf(spikeRecord());
    // Long enough for every show of the catch to end (the spinning copy's is the longest).
    constexpr int kShowFrames = static_cast<int>(14 / kFrame);

    using Clock = std::chrono::steady_clock;
    Clock::duration spikeTotal{}, spikeWorst{}, showTotal{}, showWorst{};
    long spikes = 0, showFrames = 0, spikeAllocs = 0, showAllocs = 0, showAllocsWorst = 0;
    // One catch and its shows before the measured ones: the first fills the picture caches.
    auto catchAndShow = [&](bool measured) {
        table->clearFishVector();
        placeSpikeFish(table);
        director->mainLoop(kFrame);
        const long allocsBefore = g_allocations;
        const Clock::time_point start = Clock::now();
        MsgParam param{7001, 0, body.data(), static_cast<int>(body.size()), nullptr};
        table->onMessage(NetCmd_HitFishReply::kId, param);
        director->mainLoop(kFrame);
        const Clock::duration spike = Clock::now() - start;
        const long replyAllocs = g_allocations - allocsBefore;
        for (int i = 0; i < kShowFrames; ++i) {
            const long frameAllocsBefore = g_allocations;
            const Clock::time_point f = Clock::now();
            director->mainLoop(kFrame);
            const Clock::duration frame = Clock::now() - f;
            if (!measured) continue;
            showTotal += frame;
            showWorst = std::max(showWorst, frame);
            showAllocs += g_allocations - frameAllocsBefore;
            showAllocsWorst = std::max(showAllocsWorst, g_allocations - frameAllocsBefore);
        }
        if (!measured) return;
        spikeAllocs += replyAllocs;
        spikeTotal += spike;
        spikeWorst = std::max(spikeWorst, spike);
        ++spikes;
        showFrames += kShowFrames;
    };
    catchAndShow(false);
    for (auto _ : state) catchAndShow(true);
    auto ms = [](Clock::duration d, long n) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(n);
    };
    const bool ran = spikes > 0;
    const double spikeMs = ran ? ms(spikeTotal, spikes) : 0;
    const double worstMs = ms(spikeWorst, 1);
    const double meanMs = ran ? ms(showTotal, showFrames) : 0;
    const double showWorstMs = ms(showWorst, 1);
    const double replyAllocs = ran ? static_cast<double>(spikeAllocs) / static_cast<double>(spikes) : 0;
    const double showAllocsMean = ran ? static_cast<double>(showAllocs) / static_cast<double>(showFrames) : 0;
    bench::reportGoal("table frame", "catch spike of 50 fish, the reply's frame", ran, spikeMs, 1.5, true, "ms");
    bench::reportGoal("table frame", "catch spike of 50 fish, worst frame of its shows", ran, showWorstMs, 1.5, true,
                      "ms");
    state.counters["show_allocs_worst"] = static_cast<double>(showAllocsWorst);
    state.counters["allocs_per_frame"] = replyAllocs;
    state.counters["show_allocs_per_frame"] = showAllocsMean;
    state.counters["spike_ms"] = spikeMs;
    state.counters["spike_worst_ms"] = worstMs;
    state.counters["show_frame_ms"] = meanMs;
    state.counters["show_frame_worst_ms"] = showWorstMs;
    closeTable(table);
}

BENCHMARK(BM_TableCatchSpike)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
