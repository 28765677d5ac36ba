#include "platform/MiniGamePack.h"

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "platform/DJZipArchive.h"

namespace {

const char* const kPacks[] = {"zip_bj_android_jianti.zip", "zip_slwh_android_jianti_1128_1538.zip",
                              "zip_fqzs_android_jianti_1128_1538.zip", "zip_sgj_android_jianti_1128_1538.zip"};

} // namespace

bool MiniGamePack::isKnownPack(const std::string& fileName) {
    for (const char* pack : kPacks)
        if (fileName == pack) return true;
    return false;
}

bool MiniGamePack::unpack(const std::string& archivePath, const std::string& targetFolder,
                          const std::string& packName) {
    if (targetFolder.empty() || !isKnownPack(packName)) return false;
    DJZipArchive archive;
    archive.setStageWhole(true);
    bool ok = archive.unzipOpenFile(archivePath.c_str(), false) && archive.unzipFileToAndOverWrite(targetFolder);
    if (ok) {
        ok = archive.commitStaged();
    } else {
        archive.discardStaged();
    }
    // Art the look-ups found missing may be among the files now moved in.
    eng::FileUtils::getInstance()->purgeCachedEntries();
    eng::log("unpack %s: %s", packName.c_str(), ok ? "done" : "failed, nothing of it is kept");
    return ok;
}
