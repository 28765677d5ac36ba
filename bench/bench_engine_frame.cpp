// One engine frame under a busy table's load: 2,000 nodes each running a sequence of three
// actions (move, turn, scale; repeated so the load stays), 200 timers, and the scene traversal
// that a drawing backend does (visit in draw order, computing world transforms).
// Goal: the whole frame in under 0.5 ms. Each iteration is one frame: the reported time is the
// per-frame time; "frame_ms" says it in milliseconds. A last case measures short-lived effects.
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using namespace eng;

constexpr int kNodes = 2000;
constexpr int kTimers = 200;
constexpr float kFrame = 0.025f;

// The running scene with its load; a fresh engine per benchmark.
class FrameLoad {
public:
    FrameLoad() {
        Director::destroyInstance();
        director_ = Director::getInstance();
        Scene* scene = Scene::create();
        director_->runWithScene(scene);
        Random::seed(7);
        Node* table = Node::create();
        table->setContentSize(Size(1280, 720));
        scene->addChild(table);
        for (int i = 0; i < kNodes; ++i) {
            Node* fish = Node::create();
            fish->setContentSize(Size(64, 32));
            fish->setAnchorPoint(Vec2(0.5f, 0.5f));
            fish->setPosition(static_cast<float>(Random::range(0, 1280)), static_cast<float>(Random::range(0, 720)));
            fish->setRotation(static_cast<float>(Random::range(0, 359)));
            table->addChild(fish, Random::range(-2, 4));
            auto* swim = Sequence::create(MoveBy::create(1.0f, Vec2(40, 10)), RotateBy::create(0.5f, 30),
                                          ScaleTo::create(0.5f, 1.0f + static_cast<float>(i % 5) * 0.1f), nullptr);
            fish->runAction(RepeatForever::create(swim));
            if (i < kTimers) {
                fish->schedule([this](float) { ++timerCalls_; }, 0.02f + static_cast<float>(i % 10) * 0.01f,
                               "tick" + std::to_string(i));
            }
        }
        director_->mainLoop(kFrame); // drains the pool of the set-up
    }
    ~FrameLoad() { Director::destroyInstance(); }

    void step() { director_->mainLoop(kFrame); }

    // Visits the scene in draw order (negative z, the node, the rest) and returns a checksum of
    // the world positions so that nothing is optimised away.
    float traverse() {
        float sum = 0;
        visit(director_->getRunningScene(), AffineTransform::IDENTITY, sum);
        return sum;
    }

    long timerCalls() const { return timerCalls_; }

private:
    static void visit(Node* node, const AffineTransform& parent, float& sum) {
        if (!node->isVisible()) return;
        const AffineTransform world = parent.concat(node->getNodeToParentTransform());
        node->sortAllChildren();
        const auto& children = node->getChildren().raw();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], world, sum);
        sum += world.tx + world.ty; // "draw" the node
        for (; i < children.size(); ++i) visit(children[i], world, sum);
    }

    Director* director_ = nullptr;
    long timerCalls_ = 0;
};

// Runs `frame` once per iteration and reports the mean frame time in milliseconds.
template <typename F>
void runFrames(benchmark::State& state, F frame) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const std::chrono::duration<double, std::milli> total = std::chrono::steady_clock::now() - start;
    if (state.iterations() > 0) state.counters["frame_ms"] = total.count() / static_cast<double>(state.iterations());
}

void BM_EngineFrame(benchmark::State& state) {
    FrameLoad load;
    runFrames(state, [&] {
        load.step();
        benchmark::DoNotOptimize(load.traverse());
    });
    if (state.iterations() > 0) {
        bench::reportGoal("engine frame", "whole frame", true, state.counters["frame_ms"], 0.5, true, "ms");
    }
    if (state.iterations() > 0)
        state.counters["timer_calls_per_frame"] = static_cast<double>(load.timerCalls()) /
                                                  static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_ActionsAndTimers(benchmark::State& state) {
    FrameLoad load;
    runFrames(state, [&] { load.step(); });
}
BENCHMARK(BM_ActionsAndTimers)->Unit(benchmark::kMicrosecond);

void BM_SceneTraversal(benchmark::State& state) {
    FrameLoad load;
    runFrames(state, [&] { benchmark::DoNotOptimize(load.traverse()); });
}
BENCHMARK(BM_SceneTraversal)->Unit(benchmark::kMicrosecond);

// Short-lived effects as a table's hits make them: every frame 40 new nodes, each with two
// children, all running a short sequence that ends by removing the node (about 1,800 live at a
// time). Measures what the action manager spends on nodes that come and go: adding, stepping,
// finding and dropping their actions.
void BM_ShortLivedEffects(benchmark::State& state) {
    Director::destroyInstance();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    Node* table = Node::create();
    scene->addChild(table);
    auto spawn = [table] {
        for (int i = 0; i < 40; ++i) {
            Node* net = Node::create();
            net->setPosition(static_cast<float>(i * 30), 100);
            table->addChild(net, 6);
            net->runAction(Sequence::create(ScaleTo::create(0.04f, 1.02f), ScaleTo::create(0.06f, 0.97f),
                                            ScaleTo::create(0.09f, 1.01f), ScaleTo::create(0.11f, 1.02f),
                                            RemoveSelf::create(), nullptr));
            for (float life : {0.3f, 0.15f}) {
                Node* part = Node::create();
                net->addChild(part);
                part->runAction(Sequence::create(ScaleTo::create(life, 2.0f), RemoveSelf::create(), nullptr));
            }
        }
    };
    for (int i = 0; i < 20; ++i) {
        spawn();
        director->mainLoop(kFrame);
    }
    runFrames(state, [&] {
        spawn();
        director->mainLoop(kFrame);
    });
    Director::destroyInstance();
}
BENCHMARK(BM_ShortLivedEffects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
