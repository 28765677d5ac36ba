// A full fishing-table frame: 200 fish on mixed paths (three-point swims, straight turns and
// ellipses), 160 bullets of the four seats in flight, the table's 0.02 s bullet update and its
// 0.05 s collision check, stepped at 0.02 s a frame. Goal: under 1 ms per frame. Prints the time
// per frame and the collision check's share of it.
#include <benchmark/benchmark.h>

#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "data/Player.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/EllipseMT.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/fish/RotateMoveTo.h"
#include "fishing/table/GameFishingLayer.h"
#include "shell/UICtr.h"
#include "support/PictureFixtures.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kFish = 200;
constexpr int kBullets = 160;
constexpr float kFrame = 0.02f;
constexpr float kCheckEvery = 0.05f;

unsigned g_nextBullet = 1;

// Bullets of all four seats spread over the lower and upper thirds, flying across the screen.
void topUpBullets(GameFishingLayer* table) {
    int inFlight = 0;
    for (int seat = 1; seat <= 4; ++seat) inFlight += static_cast<int>(table->getCannonByPos(seat)->getBullets().size());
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

void topUpFish(GameFishingLayer* table, int& nextId) {
    const eng::Size s = table->getTableScreenSize();
    for (int i = static_cast<int>(table->getFishVector().size()); i < kFish; ++i) {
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

void BM_TableFrame(benchmark::State& state) {
    installGameScreens();
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
    eng::Clock::setMillis(1700000000000);
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(1280, 720);
    director->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NO_BORDER);
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    UICtr::shareUICtr()->setScreenSize();
    for (const char* colour : {"Blue", "Purple", "Green", "Brown"}) {
        fh_test::addPlaceholderFrame(std::string("twoBullet") + colour + "1.png", 20, 50);
    }
    for (int type = 1; type <= 4; ++type) fh_test::addFishKind(type, 2, 50, 30, 80, 50);
    Player::currentPlayer()->setUserId(7001);

    GameFishingLayer* table = GameFishingLayer::create();
    scene->addChild(table);
    table->setServerPostion(3);
    table->activate();
    // The collision check is run and timed here at its 0.05 s rate instead of by its timer.
    table->setIsCrashCheckOn(false);
    int nextFish = 1;
    topUpFish(table, nextFish);
    topUpBullets(table);
    director->mainLoop(kFrame);

    using Clock = std::chrono::steady_clock;
    Clock::duration total{}, inCheck{};
    long frames = 0;
    float sinceCheck = 0;
    for (auto _ : state) {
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
        ++frames;
        // Caught fish and spent bullets are replaced outside the measured time.
        state.PauseTiming();
        topUpFish(table, nextFish);
        topUpBullets(table);
        state.ResumeTiming();
    }
    const double ms = std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(frames);
    const double share = total.count() > 0 ? 100.0 * static_cast<double>(inCheck.count()) / static_cast<double>(total.count()) : 0;
    std::printf("table frame: %.4f ms per frame (goal < 1 ms), collision check %.1f %% of it, %d fish, %d bullets\n",
                ms, share, kFish, kBullets);
    state.counters["ms_per_frame"] = ms;
    state.counters["collision_share_pct"] = share;
    table->deactivate();
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
}

BENCHMARK(BM_TableFrame)->Iterations(5000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
