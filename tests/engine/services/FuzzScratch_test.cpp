// The fuzz targets' scratch folders: a run removes the folders that runs which ended without
// their exit handler left behind, and keeps those of runs still going and of other targets.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fuzz/ScratchFolder.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(FuzzScratch, OnlyTheFoldersOfEndedRunsOfTheSameTargetAreRemoved) {
    fh_test::TempDir base;
    // A process that has ended: its id names a stale folder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string ended = std::to_string(child), running = std::to_string(getpid());
    const fs::path root(base.path());
    for (const std::string& name :
         {"fuzz_store." + ended + ".aB3dE9", "fuzz_store." + running + ".Xy12Zq", "fuzz_other." + ended + ".aB3dE9",
          std::string("fuzz_store.Qw8rTy"), "fuzz_store." + ended}) {
        fs::create_directories(root / name / "inside");
    }
    fuzzing::removeStaleFolders(base.path(), "fuzz_store");
    EXPECT_FALSE(fs::exists(root / ("fuzz_store." + ended + ".aB3dE9")));
    EXPECT_TRUE(fs::exists(root / ("fuzz_store." + running + ".Xy12Zq"))) << "a run still going";
    EXPECT_TRUE(fs::exists(root / ("fuzz_other." + ended + ".aB3dE9"))) << "another target's";
    EXPECT_TRUE(fs::exists(root / "fuzz_store.Qw8rTy")) << "a name without a process id";
    EXPECT_TRUE(fs::exists(root / ("fuzz_store." + ended))) << "a name without its random part";
}
