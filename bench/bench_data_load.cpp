// Start-up loading of every table, cache and the switch file, end to end, on a folder sized like a
// live game (5,000 items, 20,000 language rows, every cache) and on multiples of it, to show that
// the time grows linearly with the rows. Goal: the live size in under 50 ms.
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>

#include "data/CConfigDataMgr.h"
#include "data/GiftConfig.h"
#include "data/ItemConfig.h"
#include "data/MulLanguageCfg.h"
#include "engine/services/FileUtils.h"
#include "platform/PlatformAPI.h"
#include "tests/support/DataFixtures.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string makeFolder() {
    char pattern[] = "/tmp/fishhall-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? std::string(dir) + "/" : std::string();
}

void removeFolder(const std::string& dir) { eng::FileUtils::getInstance()->removeDirectory(dir); }

void BM_LoadEveryTable(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const std::string root = makeFolder();
    fh_test::DataFolders dirs{root + "writable/", root + "package/"};
    ::mkdir(dirs.writable.c_str(), 0755);
    ::mkdir(dirs.package.c_str(), 0755);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(dirs.writable);
    files->setSearchPaths({dirs.package});

    fh_test::GameTableSizes sizes;
    sizes.items = 5000 * scale;
    sizes.languageRows = 20000 * scale;
    sizes.cacheRows = 2000 * scale;
    fh_test::makeGameTables(dirs, sizes);
    // The two tables each start consumes, put back before every run.
    const std::string gifts = fh_test::readFile(dirs.stored("giftConfig.txt"));
    const std::string awards = fh_test::readFile(dirs.stored("matchAwardConfig.txt"));

    int64_t rows = 0;
    double loadSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CConfigDataMgr::resetAll();
        dirs.putStored("giftConfig.txt", gifts);
        dirs.putStored("matchAwardConfig.txt", awards);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();

        CConfigDataMgr* mgr = CConfigDataMgr::SharedPetDataConfigMgr();
        mgr->setPlatformTables(PlatformAPI::getPlatformTables());
        mgr->loadMulLanguageCfg();
        mgr->LoadFromBinary();
        const int loaded = mgr->loadNativeConfig();
        mgr->checkData();
        if (loaded != 1) state.SkipWithError("a table did not load");
        rows = static_cast<int64_t>(ItemList::SharedItemList()->size() + MulLanguageList::getInstance()->size());
        benchmark::DoNotOptimize(rows);
        loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (scale == 1 && state.iterations() > 0) {
        bench::reportGoal("data load", "every table at the live size", true,
                          1000 * loadSeconds / static_cast<double>(state.iterations()), 50, true, "ms");
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetComplexityN(scale);
    CConfigDataMgr::resetAll();
    removeFolder(root);
}

BENCHMARK(BM_LoadEveryTable)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
