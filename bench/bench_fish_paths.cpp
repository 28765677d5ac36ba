// Fish paths at play: 200 fish on a mix of paths (configured lines, Bézier paths, fixed curves, the
// crab walk and about one in ten on formula curves), stepped at 40 frames a second for 10,000
// frames. Goals: under 0.3 ms per frame, and at least 2 million formula evaluations a second.
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>

#include "data/CConfigDataMgr.h"
#include "data/FishTypeConfig.h"
#include "data/SwimActionConfig.h"
#include "data/SwimLine2Config.h"
#include "data/SwimLineConfig.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/fish/FishTableDelegate.h"
#include "fishing/fish/SelfMupMT.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Spread evenly over the ten cases in spawn, so each kind of path gets 20 fish.
constexpr int kFish = 200;
constexpr int kFrames = 10000;
constexpr float kFrame = 0.025f;

// The least a fish needs from its table: fixed answers and a way to leave. A fish removed here is
// no longer a child, which lowers the "fish" counter read at the end.
class BenchTable : public eng::Layer, public FishTableDelegate {
public:
    eng::Node* getTableNode() override { return this; }
    bool isTableActive() const override { return true; }
    bool isTableTurned() const override { return false; }
    eng::Size getTableScreenSize() const override { return {1280, 720}; }
    int currentRoomBelongToRoomType() const override { return 1; }
    void removeFish(FishSprite* fish) override { fish->removeFromParent(); }
};

// Caches a blank picture under the name, so that the fish animations find their frames without
// picture files.
void addFrame(const std::string& name, int w, int h) {
    eng::Texture2D* texture = eng::Texture2D::createPlaceholder(name, w, h);
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, static_cast<float>(w),
                                                                                     static_cast<float>(h)));
    frame->setName(name);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

// Adds a fish kind together with the pictures it animates through. The loop makes as many frames
// as the row announces, numbered from 0: type 5 with 8 frames gets fish_5_0.png to fish_5_7.png.
// The row is handed to the list and not freed here.
void addFishType(int type, int frames) {
    auto* row = new FishTypeConfig();
    row->fishType = type;
    row->fishFrameNum = static_cast<short>(frames);
    row->fishCrashRect[2] = 60;
    row->fishCrashRect[3] = 30;
    FishList::SharedFishList()->adopt(row);
    for (int i = 0; i < frames; ++i)
        addFrame("fish_" + std::to_string(type) + "_" + std::to_string(i) + ".png", 80, 40);
}

// Returns the row after the list has adopted it, so the caller can go on filling in the
// coefficients of that same row. This has to be finished before a fish is put on the curve.
SwimLine2Config* addCurve(int id, int type) {
    auto* row = new SwimLine2Config();
    row->lineId = id;
    row->lineType = type;
    SwimLine2List::SharedSwimLine2List()->adopt(row);
    return row;
}

// Fills the lists that spawn and the formula benchmark draw on. The reset comes first so that the
// second benchmark to run does not add the same ids on top of the first one's rows. Each curve's
// id equals its type here, which is why the numbers passed in spawn read as either.
void buildTables() {
    CConfigDataMgr::resetAll();
    // Type 5 is used by every fish but the crab walkers, which are type 40; spawn relies on both
    // being present.
    addFishType(5, 8);
    addFishType(40, 8);
    SwimLine2Config* poly = addCurve(1, 1);
    poly->vx0 = 20;
    poly->coe1 = 0.3f;
    poly->coe2 = 0.001f;
    poly->coe3 = 1e-6f;
    SwimLine2Config* snail = addCurve(4, 4);
    snail->coe2 = 0.3f;
    addCurve(6, 6);
    SwimLine2Config* folium = addCurve(5, 5);
    folium->coe2 = 0.2f;
    SwimLine2Config* fly = addCurve(12, 12);
    fly->coe0 = 0.2f;
    fly->x0 = 60;
    // The two formula curves keep their expressions as text in paramT, one for each of two values.
    // At paramT 0 this one gives 0 for the first and 40 for the second. BM_FormulaEvaluations runs
    // this same curve on its own.
    SwimLine2Config* formula = addCurve(9, 9);
    formula->coe0Text = "paramT*4 + 30*sin(paramT/5)";
    formula->coe1Text = "40*cos(paramT/7) - paramT";
    SwimLine2Config* timed = addCurve(10, 10);
    timed->coe0Text = "paramT*3";
    timed->coe1Text = "20*sin(paramT)";
    timed->coe2 = 0.5f;
    timed->coe6 = 0.4f;

    // The action is stored under id 1 and the line below lists that id in its swimActions, so the
    // two ids must stay in step. Case 6 of spawn depends on both.
    auto* spin = new SwimActionConfig();
    spin->swimActionId = 1;
    spin->actionType = 4;
    spin->p1_x = 5000;
    spin->p1_y = 5000;
    spin->p2_x = 360;
    spin->repeatTime = 100;
    spin->swimTime = 8000;
    SwimActionList::SharedSwimActionList()->adopt(spin);
    auto* line = new SwimLineConfig();
    line->swimLineId = 1;
    line->swimActions = {1};
    SwimLineList::SharedSwimLineList()->adopt(line);
}

// Puts fish i on its path: 10% formula curves, the rest spread over the other kinds.
void spawn(BenchTable* table, int i) {
    // Must match case 7 of the switch below: these fish get their own type and a lower z order as
    // well as their own path.
    const bool crab = i % 10 == 7;
    // Ids start at 1, so fish 0 of the loop has id 1.
    FishSprite* fish = FishSprite::createFish(crab ? 40 : 5, 0, i + 1);
    // Fixed multipliers scatter the fish the same way on every run, over x 100 to 1099 and y 80 to
    // 639. Fish 30 starts at (210, 550).
    fish->setPosition(static_cast<float>(100 + (i * 37) % 1000), static_cast<float>(80 + (i * 53) % 560));
    table->addChild(fish, crab ? 2 : 3);
    // 260 s against the 250 s that are simulated, so a path given this life does not run out
    // midway and thin out the load.
    const float life = kFrames * kFrame + 10;
    switch (i % 10) {
    // Fish 0, 20, 40 and so on take formula curve 9, and fish 10, 30, 50 and so on take curve 10,
    // ten fish each.
    case 0: fish->swimByPosition({0, 0}, {0, 0}, {0, 0}, life, 0, i % 20 == 0 ? 9 : 10); break;
    // The last argument is the curve's id. No row has id 0, so with 0 the path is made from the
    // three points instead, as in cases 7 and 8.
    case 1: fish->swimByPosition({300, 400}, {600, -200}, {900, 100}, life, 0, 0); break;
    case 2: fish->swimByPosition({0, 0}, {0, 0}, {0, 0}, life, 0, 1); break;
    case 3: fish->swimByPosition({0, 0}, {0, 0}, {0, 0}, life, 0, 4); break;
    case 4: fish->swimByPosition({0, 0}, {0, 0}, {0, 0}, life, 0, 6); break;
    case 5: fish->swimByPosition({0, 0}, {0, 0}, {0, 1}, life, 0, 12); break;
    // Takes its path from the configured line rather than from points, so the life computed above
    // does not apply to it.
    case 6: fish->swimAsLineCfg(1, 1, 0, 0); break;
    case 7: fish->swimByPosition({0, 30000}, {30000, 30000}, {30000, 60000}, life, 0, 0); break;
    case 8: fish->swimByPosition({-200, 100}, {400, 300}, {100, -300}, life, 0, 0); break;
    default: fish->swimByPosition({0, 0}, {0, 0}, {0, 0}, life, 0, 5); break;
    }
}

// Both results are kept for main, which prints the goals after all benchmarks have ended. A
// benchmark that did not run leaves its value at 0.
double g_msPerFrame = 0;
double g_evaluationsPerSecond = 0;

void BM_FishPathsFrame(benchmark::State& state) {
    eng::Director::destroyInstance();
    eng::Director* director = eng::Director::getInstance();
    buildTables();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    auto* table = eng::createNode<BenchTable>();
    scene->addChild(table);
    // The table is announced before the first fish is created, so a fish that asks for the open
    // table during spawning gets this one.
    FishTableDelegate::setOpenTable(table);
    for (int i = 0; i < kFish; ++i) spawn(table, i);
    // An untimed first frame, which keeps left-over set-up work out of the mean.
    director->mainLoop(kFrame);

    // The evaluation count is a running total, so only the difference across the loop belongs to
    // this run. It is taken after the warm-up frame for that reason.
    const unsigned long long before = SelfMupMT::evaluations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) director->mainLoop(kFrame);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(state.iterations());
    g_msPerFrame = seconds * 1000.0 / frames;
    state.counters["ms_per_frame"] = g_msPerFrame;
    // Read after the loop: 200 means all fish stayed on the table for the whole run, and fewer
    // means the mean covers a lighter load.
    state.counters["fish"] = static_cast<double>(table->getChildrenCount());
    state.counters["formula_evals"] = static_cast<double>(SelfMupMT::evaluations() - before);

    // Cleared before the Director is destroyed, because the table goes with its scene and the
    // pointer would outlive it.
    FishTableDelegate::setOpenTable(nullptr);
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
}
BENCHMARK(BM_FishPathsFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// One formula motion updated as fast as it goes: two evaluations per update.
void BM_FormulaEvaluations(benchmark::State& state) {
    eng::Director::destroyInstance();
    eng::Director* director = eng::Director::getInstance();
    buildTables();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    // A duration of a million seconds at 0.001 s a step leaves about a billion steps, so the
    // motion keeps evaluating its formulas and does not reach its end during the loop.
    SelfMupMT* motion = SelfMupMT::create(1e6f, 9, false);
    // The motion is stepped by hand and not given to the node to run, so this reference is what
    // keeps it alive until the release after the loop.
    motion->retain();
    // Binds the motion to its node; this must come before the first step.
    motion->startWithTarget(node);
    const unsigned long long before = SelfMupMT::evaluations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) motion->step(1e-3f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double evaluations = static_cast<double>(SelfMupMT::evaluations() - before);
    // The library may call this function several times with growing iteration counts, and each
    // call overwrites the value, so main sees the last and longest run.
    g_evaluationsPerSecond = evaluations / seconds;
    // kIsRate makes the library divide by its own measured time, by default CPU time, so this
    // counter can differ slightly from the wall-clock rate used for the goal.
    state.counters["evaluations"] = benchmark::Counter(evaluations, benchmark::Counter::kIsRate);
    motion->release();
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
}
BENCHMARK(BM_FormulaEvaluations);

} // namespace

int main(int argc, char** argv) {
    eng::SpriteFrameCache::setPictureMode(eng::PictureMode::PLACEHOLDER);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::string figure = "frame with " + std::to_string(kFish) + " fish";
    bench::reportGoal("fish paths", figure.c_str(), g_msPerFrame > 0, g_msPerFrame, 0.3, true, "ms");
    // Here the figure must reach the goal, hence false. At two evaluations per update, 2 million a
    // second allows one microsecond for each step.
    bench::reportGoal("fish paths", "formula evaluations a second", g_evaluationsPerSecond > 0, g_evaluationsPerSecond,
                      2e6, false, "/s");
    return 0;
}
