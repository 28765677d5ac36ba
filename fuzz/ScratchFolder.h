#pragma once
// A writable folder for the fuzz targets that read files: in memory (/dev/shm) where there is
// one, so that the atomic writes' syncs cost nothing, removed at exit.
#include "engine/services/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fuzzing {

// Makes the folder and sets it as the writable folder; its path with a trailing "/".
inline std::string scratchFolder(const char* prefix) {
    static std::unique_ptr<std::string> made;
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/" : "/tmp/";
    std::string pattern = std::string(base) + prefix + ".XXXXXX";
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
