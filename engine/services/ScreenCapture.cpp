#include "engine/services/ScreenCapture.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/services/FileUtils.h"

namespace eng {

namespace {
ScreenCapture::Backend& backendSlot() {
    static ScreenCapture::Backend backend;
    return backend;
}
} // namespace

void ScreenCapture::setCaptureBackend(Backend backend) { backendSlot() = std::move(backend); }

bool ScreenCapture::hasCaptureBackend() { return static_cast<bool>(backendSlot()); }

void ScreenCapture::captureScreen(std::function<void(bool, const std::string&)> completion,
                                  const std::string& filename) {
    std::string path = FileUtils::isAbsolutePath(filename) ? filename
                                                           : FileUtils::getInstance()->getWritablePath() + filename;
    bool named = !filename.empty() && filename.back() != '/';
    Director::getInstance()->getScheduler()->runOnFrameThread([completion = std::move(completion), path, named] {
        bool ok = false;
        if (!named) {
            log("ScreenCapture: no file name given");
        } else if (!backendSlot()) {
            log("ScreenCapture: no drawing backend, %s not captured", path.c_str());
        } else {
            ok = backendSlot()(path);
            if (!ok) log("ScreenCapture: capture to %s failed", path.c_str());
        }
        if (completion) completion(ok, path);
    });
}

} // namespace eng
