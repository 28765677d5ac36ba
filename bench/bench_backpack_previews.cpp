// A fishing-table frame (100 fish on straight turns, the table's timers) with the backpack built,
// opened once and closed, against the same frame without a backpack. The backpack holds a card
// with a live cannon preview for each of seven special cannons; closed, their waves, bursts and
// collision checks are paused, so the frame costs what it costs without the backpack. Goal: the
// frame with the closed backpack within 5 % (or 0.01 ms) of the frame without. Prints both.
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>

#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/fish/RotateMoveTo.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/COnlineServer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/PictureFixtures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kFish = 100;
constexpr float kFrame = 0.025f;
constexpr int kCannons[] = {3, 5, 7, 8, 9, 13};

void addItem(int id, int type) {
    auto* row = new ItemConfig();
    row->ItemID = id;
    row->ItemType = type;
    row->ItemName = "item" + std::to_string(id);
    row->ResName = "item_" + std::to_string(id) + ".png";
    ItemList::SharedItemList()->adopt(row);
}

// A fresh engine, the special cannons with their levels, the preview waves' fish kinds and an
// open table with 100 fish.
GameFishingLayer* openTable() {
    installGameScreens();
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
    eng::Clock::setMillis(1700000000000);
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(1280, 720);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setScreenSize();
    director->runWithScene(ctr->getUIScene());
    addItem(2, 14);
    for (int id : kCannons) addItem(id, 14);
    addItem(103, 0);
    for (int id : {2, 3, 5, 7, 8, 9, 13}) {
        for (int level = 1; level <= (id == 2 ? 7 : 10); ++level) {
            auto* row = new CannonUpgradeConfig();
            row->ItemID = id * 100 + level;
            row->Name = "cannon";
            row->ItemDesc = "a#b";
            row->EffectType = id == 9 ? 0.5f : 3;
            row->ResName = "cannon_" + std::to_string(row->ItemID) + ".png";
            CannonUpgradeList::getInstance()->adopt(row);
        }
    }
    for (int type : {1, 3, 5, 7, 8, 16}) fh_test::addFishKind(type, 2, 80, 80, 80, 80);
    Player::currentPlayer()->setUserId(7001);
    GameFishingLayer* table = GameFishingLayer::create();
    ctr->insertLayerToScene(UILK_GameFishingLayer, table, 0);
    table->setServerPostion(3);
    table->activate();
    for (int id = 1; id <= kFish; ++id) {
        FishSprite* f = FishSprite::createFish(1, 0, id);
        if (!f) continue;
        f->setPosition(static_cast<float>((id * 131) % 1280), static_cast<float>((id * 71) % 720));
        table->addFish(f);
        f->runAction(RotateMoveTo::create(600, eng::Vec2(640, 360)));
    }
    return table;
}

double frameMs(benchmark::State& state) {
    eng::Director* director = eng::Director::getInstance();
    using Clock = std::chrono::steady_clock;
    Clock::duration total{};
    long frames = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        director->mainLoop(kFrame);
        total += Clock::now() - start;
        ++frames;
    }
    return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(frames);
}

double g_withoutMs = 0;

void BM_TableFrameWithoutBackpack(benchmark::State& state) {
    openTable();
    g_withoutMs = frameMs(state);
    state.counters["ms_per_frame"] = g_withoutMs;
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
}

void BM_TableFrameWithClosedBackpack(benchmark::State& state) {
    openTable();
    UICtr* ctr = UICtr::shareUICtr();
    ctr->openPlayerBackpack(nullptr);
    for (int i = 0; i < 40; ++i) eng::Director::getInstance()->mainLoop(kFrame);
    if (auto* pack = dynamic_cast<DRBasePanelDelegate*>(ctr->getLayerByKey(UILK_PlayBackpackPanel))) pack->deactivate();
    for (int i = 0; i < 40; ++i) eng::Director::getInstance()->mainLoop(kFrame);
    const double ms = frameMs(state);
    const double allowed = std::max(g_withoutMs * 1.05, g_withoutMs + 0.01);
    bench::reportGoal("backpack previews", "table frame after the backpack was opened and closed",
                      state.iterations() > 0, ms, allowed, true, "ms");
    state.counters["ms_per_frame"] = ms;
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
}

} // namespace

BENCHMARK(BM_TableFrameWithoutBackpack)->Iterations(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableFrameWithClosedBackpack)->Iterations(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
