#include "engine/services/StoreWriter.h"

#include <unistd.h>

#include <cerrno>

#include <memory>
#include <mutex>

#include "engine/base/Director.h"
#include "engine/services/FileUtils.h"

namespace eng {

namespace {
std::unique_ptr<StoreWriter>& instanceSlot() {
    static std::unique_ptr<StoreWriter> instance;
    return instance;
}
std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}
} // namespace

StoreWriter* StoreWriter::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) {
        static bool hooked = false;
        if (!hooked) {
            // A fresh engine starts after every store of the last one is on disk.
            Director::addResetHook([] { StoreWriter::destroyInstance(); });
            hooked = true;
        }
        slot.reset(new StoreWriter());
    }
    return slot.get();
}

void StoreWriter::destroyInstance() {
    std::unique_ptr<StoreWriter> writer;
    {
        std::lock_guard<std::mutex> lock(instanceMutex());
        writer = std::move(instanceSlot());
    }
    writer.reset();
}

void StoreWriter::write(const std::string& fullPath, std::string bytes, Done done) {
    queue_.post([fullPath,
                 bytes = std::move(bytes)] { return FileUtils::replaceFile(fullPath, bytes.data(), bytes.size()); },
                std::move(done), fullPath);
}

void StoreWriter::remove(const std::string& fullPath, Done done) {
    queue_.post([fullPath] { return ::unlink(fullPath.c_str()) == 0 || errno == ENOENT; }, std::move(done), fullPath);
}

} // namespace eng
