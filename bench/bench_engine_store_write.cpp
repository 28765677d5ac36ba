// A store write during a frame: a key of the device store (60 keys, as a played device holds)
// changed and flushed, as a claim, a used item or a signed day does, and the frame that follows.
// Goal: the frame thread's share (the change, the flush and the frame) under 0.5 ms; the disk's
// sync happens off it. Reports the median and the worst of those frames.
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

namespace {

void BM_StoreWriteInAFrame(benchmark::State& state) {
    char pattern[] = "/tmp/fishhall-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string root = std::string(dir) + "/";
    eng::FileUtils::getInstance()->setWritablePath(root);
    eng::Director* director = eng::Director::getInstance();
    eng::UserDefault* store = eng::UserDefault::getInstance();
    for (int i = 0; i < 60; ++i) {
        store->setStringForKey("key " + std::to_string(i), "a value of a played device " + std::to_string(i));
    }
    store->flush();
    director->mainLoop(0.025f);

    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        store->setIntegerForKey("claimed", ++n);
        store->flush();
        director->mainLoop(0.025f);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // The next write comes frames later, once this one is on disk.
        state.PauseTiming();
        eng::UserDefault::destroyInstance();
        store = eng::UserDefault::getInstance();
        state.ResumeTiming();
    }
    const bool ran = !ms.empty();
    std::sort(ms.begin(), ms.end());
    const double median = ran ? ms[ms.size() / 2] : 0;
    const double worst = ran ? ms.back() : 0;
    bench::reportGoal("store write", "a store write's frame (median)", ran, median, 0.5, true, "ms");
    bench::reportGoal("store write", "a store write's frame (worst)", ran, worst, 2.5, true, "ms");
    state.counters["frame_ms_median"] = median;
    state.counters["frame_ms_worst"] = worst;
    eng::Director::destroyInstance();
    eng::FileUtils::getInstance()->removeDirectory(root);
}

BENCHMARK(BM_StoreWriteInAFrame)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
