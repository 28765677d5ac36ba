#include "platform/MiniGamePack.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "engine/base/Log.h"
#include "platform/DJZipArchive.h"

namespace fs = std::filesystem;

namespace {

const char* const kPacks[] = {"zip_bj_android_jianti.zip", "zip_slwh_android_jianti_1128_1538.zip",
                              "zip_fqzs_android_jianti_1128_1538.zip", "zip_sgj_android_jianti_1128_1538.zip"};

// Moves every file below `from` to the same place below `to`, folders made as needed. A file
// already there is unlinked first, so that the move does not make the file system write the new
// file out at once (its guard for files replaced by a rename).
bool moveTree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) return false;
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path rel = fs::relative(it->path(), from, ec);
        if (ec) return false;
        const fs::path target = to / rel;
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
            if (ec) return false;
            continue;
        }
        if (::unlink(target.c_str()) != 0 && errno != ENOENT) return false;
        if (std::rename(it->path().c_str(), target.c_str()) != 0) return false;
    }
    return !ec;
}

} // namespace

bool MiniGamePack::isKnownPack(const std::string& fileName) {
    for (const char* pack : kPacks)
        if (fileName == pack) return true;
    return false;
}

std::string MiniGamePack::stagingFolder(const std::string& targetFolder, const std::string& packName) {
    return targetFolder + "." + packName + ".unpack/";
}

bool MiniGamePack::unpack(const std::string& archivePath, const std::string& targetFolder,
                          const std::string& packName) {
    if (targetFolder.empty() || !isKnownPack(packName)) return false;
    const std::string staging = stagingFolder(targetFolder, packName);
    std::error_code ec;
    fs::remove_all(staging, ec);
    bool ok;
    {
        DJZipArchive archive;
        // The staging folder is new: each entry is checked whole in memory and written once.
        archive.setReplaceInPlace(true);
        ok = archive.unzipOpenFile(archivePath.c_str(), false) && archive.unzipFileToAndOverWrite(staging) &&
             archive.getRefusedEntries().empty();
    }
    if (ok) ok = moveTree(staging, targetFolder);
    fs::remove_all(staging, ec);
    eng::log("unpack %s: %s", packName.c_str(), ok ? "done" : "failed, nothing of it is kept");
    return ok;
}
