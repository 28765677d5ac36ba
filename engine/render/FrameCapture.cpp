/*
 * Draws the running scene to a canvas and saves it as a PNG, at once or after a countdown of game
 * time. Scheduled pictures wait in one process-wide list; scheduling registers a frame observer if
 * none is active, and its callback counts the waiting pictures down, writes those due and
 * unregisters itself when none is left. The list has no lock, so scheduling, cancelling and frame
 * callbacks belong on one thread.
 */
#include "engine/render/FrameCapture.h"

#include <memory>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/services/ScreenCapture.h"

namespace eng {

namespace {
struct Pending {
    std::string path;
    float remaining;
    FrameCapture::Done done;
};

struct State {
    std::vector<Pending> pending;
    int observer = 0; // the director's frame observer id while one is registered
    bool hookAdded = false;
};

State& state() {
    static State s;
    return s;
}

// A frame step may fall a hair short of a time given in seconds.
constexpr float kTimeSlack = 1e-4f;
} // namespace

Renderer& FrameCapture::renderer() {
    static std::unique_ptr<Renderer> r(new Renderer());
    return *r;
}

Canvas FrameCapture::captureFrame() { return renderer().renderScene(Director::getInstance()->getRunningScene()); }

bool FrameCapture::writeScreenshot(const std::string& fullPath) {
    if (fullPath.empty()) return false;
    return PngWriter::writeFile(captureFrame(), fullPath);
}

void FrameCapture::installCaptureBackend() { ScreenCapture::setCaptureBackend(&FrameCapture::writeScreenshot); }

void FrameCapture::scheduleScreenshot(const std::string& fullPath, float seconds, Done done) {
    State& s = state();
    // The flag is never cleared, so the reset hook is registered once per process, however many
    // pictures are scheduled.
    if (!s.hookAdded) {
        s.hookAdded = true;
        // The director's reset ends its observers; the pending pictures go with them.
        Director::addResetHook([] {
            state().pending.clear();
            state().observer = 0;
        });
    }
    // A negative or NaN delay becomes 0, which falls due at the next onFrame.
    s.pending.push_back({fullPath, seconds > 0 ? seconds : 0, std::move(done)});
    if (!s.observer) s.observer = Director::getInstance()->addFrameObserver([](Scene*) { onFrame(); });
}

size_t FrameCapture::pendingScreenshots() { return state().pending.size(); }

void FrameCapture::cancelScreenshots() {
    State& s = state();
    s.pending.clear();
    if (s.observer) Director::getInstance()->removeFrameObserver(s.observer);
    s.observer = 0;
}

void FrameCapture::onFrame() {
    State& s = state();
    const float dt = Director::getInstance()->getDeltaTime();
    std::vector<Pending> due;
    for (size_t i = 0; i < s.pending.size();) {
        Pending& p = s.pending[i];
        // With 0.5 s left and steps of 0.25 the picture falls due on the second call, when 0 <=
        // kTimeSlack.
        p.remaining -= dt;
        if (p.remaining <= kTimeSlack) {
            due.push_back(std::move(p));
            // The next entry slides into slot i, so i stays put.
            s.pending.erase(s.pending.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // Settled before the callbacks run: a `done` that schedules again finds observer 0 and
    // registers afresh.
    if (s.pending.empty() && s.observer) {
        Director::getInstance()->removeFrameObserver(s.observer);
        s.observer = 0;
    }
    if (due.empty()) return;
    // One drawing serves every picture due in this frame.
    Canvas frame = captureFrame();
    for (Pending& p : due) {
        bool ok = PngWriter::writeFile(frame, p.path);
        if (ok) log("screenshot %s", p.path.c_str());
        if (p.done) p.done(ok, p.path);
    }
}

} // namespace eng
