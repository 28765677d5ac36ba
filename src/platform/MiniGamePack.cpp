#include "platform/MiniGamePack.h"

#include <memory>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/services/BackgroundQueue.h"
#include "engine/services/FileUtils.h"
#include "platform/DJZipArchive.h"

namespace {

const char* const kPacks[] = {"zip_bj_android_jianti.zip", "zip_slwh_android_jianti_1128_1538.zip",
                              "zip_fqzs_android_jianti_1128_1538.zip", "zip_sgj_android_jianti_1128_1538.zip"};

// The packs' worker. It goes with the engine that made it: the engine waits for the pack being
// unpacked, and what the game would have been told is dropped.
eng::BackgroundQueue* packQueue() {
    static eng::BackgroundQueue* queue = nullptr;
    if (!queue) {
        static bool hooked = false;
        if (!hooked) {
            eng::Director::addResetHook([] {
                if (!queue) return;
                queue->dropCompletions();
                delete queue;
                queue = nullptr;
            });
            hooked = true;
        }
        queue = new eng::BackgroundQueue();
    }
    return queue;
}

// Extracts and moves in the whole pack, or keeps nothing of it. Touches only the files: it runs
// on the worker.
bool extractWhole(DJZipArchive& archive, const std::string& archivePath, const std::string& targetFolder) {
    archive.setStageWhole(true);
    if (archive.unzipOpenFile(archivePath.c_str(), false) && archive.unzipFileToAndOverWrite(targetFolder))
        return archive.commitStaged();
    archive.discardStaged();
    return false;
}

// On the frame thread, once the pack's files are where they end up.
void settle(const std::string& packName, bool ok) {
    // Art the look-ups found missing may be among the files now moved in.
    eng::FileUtils::getInstance()->purgeCachedEntries();
    eng::log("unpack %s: %s", packName.c_str(), ok ? "done" : "failed, nothing of it is kept");
}

} // namespace

bool MiniGamePack::isKnownPack(const std::string& fileName) {
    for (const char* pack : kPacks)
        if (fileName == pack) return true;
    return false;
}

void MiniGamePack::unpackInBackground(const std::string& archivePath, const std::string& targetFolder,
                                      const std::string& packName, std::function<void(bool ok)> done) {
    const bool known = !targetFolder.empty() && isKnownPack(packName);
    // The extractor reads its settings here, on the frame thread.
    auto archive = known ? std::make_shared<DJZipArchive>() : nullptr;
    packQueue()->post([archive, archivePath,
                       targetFolder] { return archive && extractWhole(*archive, archivePath, targetFolder); },
                      [known, packName, done = std::move(done)](bool ok) {
                          if (known) settle(packName, ok);
                          if (done) done(ok);
                      });
}
