#pragma once
// A writable folder for the fuzz targets that read files: in memory (/dev/shm) where there is
// one, so that the atomic writes' syncs cost nothing, removed at exit. Its name carries the
// process id ("PREFIX.PID.XXXXXX"), so that a later run removes the folders of runs that ended
// without their exit handler (a crash, a kill or a time-out) while leaving those of runs still
// going.
#include "engine/services/FileUtils.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fuzzing {

// Removes the scratch folders of `prefix` under `base` whose process has ended.
inline void removeStaleFolders(const std::string& base, const std::string& prefix) {
    std::error_code ignored;
    const std::string start = prefix + ".";
    for (const auto& entry : std::filesystem::directory_iterator(base, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, start.size(), start) != 0 || !entry.is_directory(ignored)) continue;
        const size_t dot = name.find('.', start.size());
        const std::string digits = name.substr(start.size(), dot == std::string::npos ? 0 : dot - start.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) {
            continue;
        }
        const pid_t owner = static_cast<pid_t>(std::stol(digits));
        if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), ignored);
    }
}

// Makes the folder and sets it as the writable folder; its path with a trailing "/".
inline std::string scratchFolder(const char* prefix) {
    static std::unique_ptr<std::string> made;
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/" : "/tmp/";
    removeStaleFolders(base, prefix);
    std::string pattern = std::string(base) + prefix + "." + std::to_string(getpid()) + ".XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    made = std::make_unique<std::string>(pattern + "/");
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(*made, ignored);
    });
    eng::FileUtils::getInstance()->setWritablePath(*made);
    return *made;
}

// Removes everything inside the folder, keeping it.
inline void emptyFolder(const std::string& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

} // namespace fuzzing
