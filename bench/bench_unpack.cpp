// Unpacking a pack of 400 entries (20 folders of 20 files of 2 to 60 KB, deflated) into a fresh
// folder and over the files of the same pack, against the system's `unzip -o -q` of the same
// archive in the same run (started directly, with no shell between), each turn interleaved: the
// extractor alone (each file through its temporary file), the path of the start archive and the
// resource pack (the UI controller's unZIPFile: over the writable folder, staged whole, then moved
// in), and a mini-game pack's (staged and checked whole, then moved in, on the pack worker). Goal: at most 0.9 times
// unzip's wall time in every case. Without the `zip` and `unzip` tools nothing runs and nothing is
// judged.
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>

#include "engine/base/Director.h"
#include "engine/services/BackgroundQueue.h"
#include "engine/services/FileUtils.h"
#include "platform/DJZipArchive.h"
#include "platform/MiniGamePack.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int run(const std::string& command) { return std::system(command.c_str()); }

// Runs unzip itself (found on the PATH, no shell) and waits for it; its exit status.
int unzipInto(const std::string& pack, const std::string& folder) {
    std::vector<std::string> args = {"unzip", "-o", "-q", pack, "-d", folder};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "unzip", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The pack in a scratch folder; empty when it cannot be made.
std::string makePack() {
    char pattern[] = "/tmp/fishhall-bench-unpack-XXXXXX";
    if (!mkdtemp(pattern)) return {};
    const std::string dir = pattern;
    const std::string src = dir + "/src";
    for (int f = 0; f < 20; ++f) {
        const std::string folder = src + "/res" + std::to_string(f);
        if (run("mkdir -p " + folder) != 0) return {};
        for (int i = 0; i < 20; ++i) {
            const std::string path = folder + "/p" + std::to_string(i) + ".png";
            std::FILE* out = std::fopen(path.c_str(), "wb");
            if (!out) return {};
            const size_t size = 2048 + static_cast<size_t>((f * 20 + i) * 7919 % 60000);
            unsigned x = static_cast<unsigned>(f * 131 + i);
            for (size_t k = 0; k < size; ++k) {
                x = x * 1103515245u + 12345u;
                // Half noise, half runs: about as compressible as the game's pictures.
                std::fputc(static_cast<int>(k % 64 < 32 ? (x >> 16) & 0xff : 'a' + (k / 97) % 3), out);
            }
            std::fclose(out);
        }
    }
    if (run("cd " + src + " && zip -q -r ../pack.zip .") != 0) return {};
    return dir;
}

// Times `unpack` (the archive into the folder) against unzip, turn by turn.
template <class Unpack>
void againstUnzip(benchmark::State& state, const char* what, Unpack unpack) {
    const bool overExisting = state.range(0) != 0;
    if (std::system("command -v zip >/dev/null && command -v unzip >/dev/null") != 0) {
        state.SkipWithError("zip or unzip is missing");
        return;
    }
    const std::string dir = makePack();
    if (dir.empty()) {
        state.SkipWithError("the pack could not be made");
        return;
    }
    const std::string pack = dir + "/pack.zip";
    const std::string ours = dir + "/ours/", theirs = dir + "/theirs/";
    std::vector<double> ratios;
    double oursTotal = 0, theirsTotal = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!overExisting) run("rm -rf " + ours + " " + theirs);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        const bool ok = unpack(pack, ours);
        const double o = seconds(t0);
        t0 = std::chrono::steady_clock::now();
        const int rc = unzipInto(pack, theirs);
        const double t = seconds(t0);
        if (!ok || rc != 0) {
            state.SkipWithError("an unpack failed");
            break;
        }
        oursTotal += o;
        theirsTotal += t;
        ratios.push_back(o / t);
    }
    run("rm -rf " + dir);
    if (ratios.empty()) return;
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    const std::string figure = std::string(what) + (overExisting ? " over existing files" : " into a fresh folder") +
                               ", x unzip's wall time (median of " + std::to_string(ratios.size()) + " turns, " +
                               std::to_string(ratios.front()).substr(0, 4) + " to " +
                               std::to_string(ratios.back()).substr(0, 4) + ")";
    bench::reportGoal("unpack", figure.c_str(), true, median, 0.9, true, "x");
    state.counters["vs_unzip"] = median;
    state.counters["ours_ms"] = 1000 * oursTotal / static_cast<double>(ratios.size());
    state.counters["unzip_ms"] = 1000 * theirsTotal / static_cast<double>(ratios.size());
}

void BM_Unpack(benchmark::State& state) {
    againstUnzip(state, "unpack", [](const std::string& pack, const std::string& folder) {
        DJZipArchive archive;
        return archive.unzipOpenFile(pack.c_str(), false) && archive.unzipFileToAndOverWrite(folder);
    });
}

void BM_UnpackOverTheWritableFolder(benchmark::State& state) {
    againstUnzip(state, "unZIPFile", [](const std::string& pack, const std::string& folder) {
        eng::FileUtils::getInstance()->setWritablePath(folder);
        return DJZipArchive::unzipToWritablePath(pack, false);
    });
}

void BM_MiniGamePack(benchmark::State& state) {
    againstUnzip(state, "mini-game pack", [](const std::string& pack, const std::string& folder) {
        // As the game does it: on the pack worker, told on the next frame.
        bool whole = false;
        MiniGamePack::unpackInBackground(pack, folder, "zip_bj_android_jianti.zip", [&whole](bool ok) { whole = ok; });
        eng::BackgroundQueue::finishEverywhere();
        eng::Director::getInstance()->mainLoop(0);
        return whole;
    });
}

BENCHMARK(BM_Unpack)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackOverTheWritableFolder)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiniGamePack)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
